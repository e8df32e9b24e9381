/*
 * Decides between stage rows and stage table while the base class is being built, then puts the
 * row area into the scroll area. Header and mode are handed in afterwards through their setters,
 * and write protection goes on to the mode once there is one.
 */
#include "wasser/entry/cwasserunterbrechcontainerwidget.h"

#include "wasser/entry/cwasserunterbrechungmodus.h"
#include "wasser/entry/cwasserunterbrkopf_widget.h"
#include "wasser/model/cwasserstoerung.h"

#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/guihilfen.h"

#include <QPalette>
#include <QScrollArea>

#include <new>

unsigned gib_wasser_anzahl_vu_in_liste() { return gib_uint_einstellung("/Privat/Anzahl VU in Liste"); }

namespace {

bool ist_wasser_tabellenmodus(const CWasserStoerung* astoerung, bool aeinzeln)
{
    // No fault counts as zero stages. With a limit of 5, four stages give rows and five give the
    // table; aeinzeln gives rows whatever the count.
    const unsigned stufen = astoerung ? static_cast<unsigned>(astoerung->gib_versorgungsstufen().size()) : 0u;
    return !aeinzeln && stufen >= gib_wasser_anzahl_vu_in_liste();
}

}  // namespace

CWasserUnterbrechContainerWidget::CWasserUnterbrechContainerWidget(QWidget* eltern, const CQString& name,
                                                                   Qt::WindowFlags flags, CWasserStoerung* astoerung,
                                                                   bool aeinzeln)
    : CSektorUnterbrechContainer(eltern, name, flags, ist_wasser_tabellenmodus(astoerung, aeinzeln),
                                 QStringLiteral("finnen")),
      fstoerung(astoerung)
{
    setObjectName(QStringLiteral("CWasserUnterbrechContainerWidget"));
    if (QScrollArea* scroll = gib_scrollbereich()) {
        scroll->setWidget(gib_zeilenbereich());
        setze_hintergrundfarbe(scroll->viewport(), QPalette().color(QPalette::Window));
    }
    // Called from the constructor, so this class's own version runs, not an override in a derived
    // class.
    languageChange();
}

void CWasserUnterbrechContainerWidget::setze_kopf(CWasserUnterbrkopf_widget* akopf)
{
    fkopf = akopf;
    setze_kopfwidget(akopf);
}

void CWasserUnterbrechContainerWidget::setze_modus(CWasserUnterbrechungModus* amodus)
{
    if (!amodus) throw std::bad_alloc();
    fmodus = amodus;
}

void CWasserUnterbrechContainerWidget::setze_schreibgeschuetzt(bool bwrite)
{
    // Without a mode the call has no effect and is not remembered for a later one.
    if (fmodus) fmodus->setze_schreibgeschuetzt(bwrite);
}

void CWasserUnterbrechContainerWidget::languageChange() { setWindowTitle(tr("CWasserUnterbrechContainerWidget")); }
