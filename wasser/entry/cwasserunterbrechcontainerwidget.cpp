#include "wasser/entry/cwasserunterbrechcontainerwidget.h"

#include "wasser/entry/cwasserunterbrechungmodus.h"
#include "wasser/entry/cwasserunterbrkopf_widget.h"
#include "wasser/model/cwasserstoerung.h"

#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/guihilfen.h"

#include <QGridLayout>
#include <QPalette>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <new>

unsigned gib_wasser_anzahl_vu_in_liste() { return gib_uint_einstellung("/Privat/Anzahl VU in Liste"); }

CWasserUnterbrechContainerWidget::CWasserUnterbrechContainerWidget(QWidget* eltern, const CQString& name,
                                                                   Qt::WindowFlags flags, CWasserStoerung* astoerung,
                                                                   bool aeinzeln)
    : CWidget(eltern, name, flags), feltern(eltern), fstoerung(astoerung)
{
    setObjectName(QStringLiteral("CWasserUnterbrechContainerWidget"));
    const unsigned stufen = astoerung ? static_cast<unsigned>(astoerung->gib_versorgungsstufen().size()) : 0u;
    flistenmodus = !aeinzeln && stufen >= gib_wasser_anzahl_vu_in_liste();
    fgrid = new QGridLayout(this);
    fgrid->setSpacing(3);
    fgrid->setContentsMargins(3, 3, 3, 3);
    if (!flistenmodus) {
        fscroll = new QScrollArea(this);
        fscroll->setObjectName(QStringLiteral("fscroll"));
        fscroll->setWidgetResizable(true);
        finnen = new QWidget(fscroll);
        finnen->setObjectName(QStringLiteral("finnen"));
        fzeilenbox = new QVBoxLayout(finnen);
        fzeilenbox->setSpacing(1);
        fzeilenbox->setContentsMargins(1, 1, 1, 1);
        finnen->show();
        fspacer = new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Expanding);
        fzeilenbox->addItem(fspacer);
        fscroll->setWidget(finnen);
        setze_hintergrundfarbe(fscroll->viewport(), QPalette().color(QPalette::Window));
        fgrid->addWidget(fscroll, 1, 0);
    } else {
        finnen = new QWidget(this);
        finnen->setObjectName(QStringLiteral("finnen"));
        fgrid->addWidget(finnen, 1, 0);
    }
    languageChange();
}

void CWasserUnterbrechContainerWidget::setze_kopf(CWasserUnterbrkopf_widget* akopf)
{
    fkopf = akopf;
    if (akopf) fgrid->addWidget(akopf, 0, 0);
}

void CWasserUnterbrechContainerWidget::fuege_zeile_hinzu(QWidget* azeile)
{
    if (!fscroll || !azeile) return;
    azeile->show();
    fzeilenbox->removeItem(fspacer);
    fzeilenbox->addWidget(azeile, 0);
    fzeilenbox->addItem(fspacer);
    if (fscroll->widget() != finnen) fscroll->setWidget(finnen);
}

void CWasserUnterbrechContainerWidget::setze_modus(CWasserUnterbrechungModus* amodus)
{
    if (!amodus) throw std::bad_alloc();
    fmodus = amodus;
}

void CWasserUnterbrechContainerWidget::setze_schreibgeschuetzt(bool bwrite)
{
    if (fmodus) fmodus->setze_schreibgeschuetzt(bwrite);
}

void CWasserUnterbrechContainerWidget::languageChange() { setWindowTitle(tr("CWasserUnterbrechContainerWidget")); }
