/*
 * Builds the page with the list of damages of one water fault: a header with an add button above a
 * scroll area with one row per damage. setze_stoerung stores the fault and appends a row for each
 * damage it holds. The header's button reaches neuer_schaden_slot, which takes a new damage from
 * the fault and then appends its row; a row's delete signal reaches entferne_item_slot, which
 * drops the row first and its damage afterwards. Both changes end in nummeriere_items, which
 * numbers the rows in the order of fitems. The fault is only pointed to and must outlive its use
 * here.
 */
#include "wasser/entry/cwasserschadencontainerwidget.h"

#include "wasser/entry/cwasserschadenitem_widget.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <ostream>

namespace {

// The first argument is the translation context: these texts are looked up under
// "ui_wasserschadenkopf", so a changed context would no longer find their translations.
QString tr_kopf(const char* text) { return QCoreApplication::translate("ui_wasserschadenkopf", text); }
QString tr_seite(const char* text) { return QCoreApplication::translate("CWasserSchadenContainerWidget", text); }

}  // namespace

ORV_KLASSE_DEF(CWasserSchadenContainerWidget, CObjekt)

void ui_wasserschadenkopf::setupUi(QWidget* formular)
{
    formular->setObjectName(QStringLiteral("ui_wasserschadenkopf"));
    formular->resize(776, 78);
    formular->setMinimumHeight(28);
    gridLayout = new QGridLayout(formular);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    fneuerSchadenButton = new QPushButton(formular);
    fneuerSchadenButton->setObjectName(QStringLiteral("fneuerSchadenButton"));
    gridLayout->addWidget(fneuerSchadenButton, 0, 0);
    gridLayout->addItem(new QSpacerItem(632, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    line5 = new QFrame(formular);
    line5->setObjectName(QStringLiteral("line5"));
    line5->setFrameShape(QFrame::HLine);
    line5->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line5, 1, 0, 1, 2);
    retranslateUi(formular);
}

void ui_wasserschadenkopf::retranslateUi(QWidget* formular)
{
    formular->setWindowTitle(tr_kopf("ui_wasserschadenkopf"));
    fneuerSchadenButton->setText(tr_kopf("Neuen Schaden einfügen"));
    fneuerSchadenButton->setToolTip(tr_kopf("Fgt einen neuen Fehlerort ein"));
}

// The click goes through neuerSchaden to neuer_schaden_signal, so the page connects to the header
// and need not know its button.
CWasserSchadenkopf_widget::CWasserSchadenkopf_widget(QWidget* parent, const CQString&, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setupUi(this);
    connect(fneuerSchadenButton, &QPushButton::clicked, this, &CWasserSchadenkopf_widget::neuerSchaden);
}

void CWasserSchadenkopf_widget::neuerSchaden() { emit neuer_schaden_signal(); }

CWasserSchadenContainerWidget::CWasserSchadenContainerWidget(QWidget* parent, const CQString& name,
                                                             Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    if (name.isEmpty())
        setObjectName(QStringLiteral("CWasserSchadenContainerWidget"));
    fgrid = new QGridLayout(this);
    fgrid->setSpacing(gib_layout_abstand());
    const int rand = gib_layout_rand();
    fgrid->setContentsMargins(rand, rand, rand, rand);
    fkopf = new CWasserSchadenkopf_widget(this, CQString("CWasserSchadenkopf_widget"));
    fgrid->addWidget(fkopf, 0, 0);
    fscroll = new QScrollArea(this);
    fscroll->setWidgetResizable(true);
    // Created without a parent because fscroll takes ownership in setWidget. Qt wants the layout
    // in place before setWidget is called, so fbox is built first.
    finnen = new QWidget;
    finnen->setObjectName(QStringLiteral("fliste"));
    fbox = new QVBoxLayout(finnen);
    // The expanding spacer takes the free height below the rows, so a few rows stay at the top
    // instead of being spread over the whole area.
    fspacer = new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Expanding);
    fbox->addItem(fspacer);
    fscroll->setWidget(finnen);
    QPalette palette;
    // Both branches give the viewport the window colour of the default palette; they differ only
    // in how it is applied.
    if (ist_thema_aktiv()) {
        palette.setColor(fscroll->viewport()->backgroundRole(), palette.color(QPalette::Window));
        fscroll->viewport()->setPalette(palette);
    } else {
        setze_hintergrundfarbe(fscroll->viewport(), palette.color(QPalette::Window));
    }
    fgrid->addWidget(fscroll, 1, 0);
    connect(fkopf, &CWasserSchadenkopf_widget::neuer_schaden_signal, this,
            &CWasserSchadenContainerWidget::neuer_schaden_slot);
    languageChange();
}

CWasserSchadenContainerWidget::~CWasserSchadenContainerWidget() = default;

void CWasserSchadenContainerWidget::ausgabe(std::ostream& os) const
{
    os << "CWasserSchadenContainerWidget " << fitems.size();
}

void CWasserSchadenContainerWidget::languageChange()
{
    setWindowTitle(QStringLiteral("CWasserSchadenContainerWidget"));
}

void CWasserSchadenContainerWidget::setze_stoerung(CWasserStoerung* astoerung)
{
    // A null fault is logged and the fault set before stays in place, with its rows.
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(QStringLiteral("! astoerung:%1").arg(112).toStdString());
        return;
    }
    fstoerung = astoerung;
    fuelle_liste();
}

void CWasserSchadenContainerWidget::fuelle_liste()
{
    if (!fstoerung || fstoerung->gib_schaeden().empty())
        return;
    for (CWasserSchaden* schaden : fstoerung->gib_schaeden())
        fuege_item_hinzu(schaden);
    nummeriere_items();
}

void CWasserSchadenContainerWidget::fuege_item_hinzu(CWasserSchaden* schaden)
{
    // The row is a child of finnen, the widget inside the scroll area, and gets this page as its
    // container, through which it reaches the form.
    auto* item = new CWasserSchadenitem_widget(finnen, CQString("Schaden"), this);
    item->setze_schaden(schaden);
    connect(item, &CWasserSchadenitem_widget::entferne_item_signal, this,
            &CWasserSchadenContainerWidget::entferne_item_slot);
    fitems.append(item);
    item->show();
    fbox->addWidget(item, 0);
    // The new row was added behind the spacer. Taking the spacer out and adding it again makes it
    // the last entry once more; removeItem does not delete it, so the same object can be reused.
    fbox->removeItem(fspacer);
    fbox->addItem(fspacer);
}

void CWasserSchadenContainerWidget::nummeriere_items()
{
    if (fitems.size() == 1) {
        fitems.front()->setze_nummer(1);
        return;
    }
    // Numbers always run from 1 without gaps: if the second of three rows goes, the rows 1 and 3
    // that remain become 1 and 2.
    int n = 1;
    for (CWasserSchadenitem_widget* item : fitems) {
        item->sperre_loeschen(false);
        item->setze_nummer(n++);
    }
}

void CWasserSchadenContainerWidget::neuer_schaden_slot()
{
    // A read-only fault keeps its damages.
    if (!fstoerung || fstoerung->ist_schreibgeschuetzt())
        return;
    // The damage is created in the fault first, since a row needs one to show.
    fuege_item_hinzu(fstoerung->neuer_schaden(false));
    nummeriere_items();
}

void CWasserSchadenContainerWidget::entferne_schaden_widget(CWasserSchadenitem_widget* aitem)
{
    // With no rows there is nothing to remove and nothing is logged. A pointer that is not in a
    // filled list, null included, is logged and left untouched.
    if (fitems.isEmpty())
        return;
    if (!fitems.contains(aitem)) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("entferne_schaden_widget: aitem ") +
                                             tr_seite("ist nicht Bestandteil dieses Widgets!")));
        return;
    }
    fitems.removeOne(aitem);
    // The row lets go of its damage before the damage is deleted.
    aitem->setze_schaden(nullptr);
    fbox->removeWidget(aitem);
    aitem->close();
    aitem->hide();
    // Called from the row's own signal: freed once that has returned.
    aitem->deleteLater();
}

void CWasserSchadenContainerWidget::entferne_item_slot(CWasserSchadenitem_widget* aitem)
{
    // Without a fault there is no damage to take out, so only the row goes. An unknown or null row
    // also ends up here, and entferne_schaden_widget does the logging.
    if (!fstoerung || !aitem || !fitems.contains(aitem)) {
        entferne_schaden_widget(aitem);
        return;
    }
    if (fstoerung->ist_schreibgeschuetzt())
        return;
    // Must be read before the row is removed: entferne_schaden_widget sets the row's damage to
    // null, and the fault would then keep the damage.
    CWasserSchaden* schaden = aitem->gib_schaden();
    entferne_schaden_widget(aitem);
    if (schaden) {
        try {
            fstoerung->entferne_schaden(schaden, false);
        } catch (const CQFehler& fehler) {
            // A slot must not throw: the damage was not the fault's, only the row goes.
            CQCat::gib_instanz()->error(CQString(QStringLiteral("entferne_item_slot: ") + fehler.gib_text()));
        }
    }
    nummeriere_items();
}

// Switches only the header with its add button. The rows stay enabled; a delete on a read-only
// fault is stopped in entferne_item_slot.
void CWasserSchadenContainerWidget::setze_editierbar(bool editierbar) { fkopf->setEnabled(editierbar); }
