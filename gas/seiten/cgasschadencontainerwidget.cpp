/*
 * Lists the damages of one gas fault as rows in a scroll area and writes edits straight into the
 * model. The head asks for a new damage and a row asks for its own removal, both by signal; the
 * page answers by changing the fault, adding or dropping the row and numbering the rows again. A
 * row lends the input interfaces of its two popups to its damage, so this link has to be cut
 * before the row or the damage goes. A new row keeps its signals blocked until setze_schaden has
 * run.
 */
#include "gas/seiten/cgasschadencontainerwidget.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/cunfall_hilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/guihilfen.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <memory>

namespace {

QString tr_item(const char* text) { return QCoreApplication::translate("ui_schadenitem", text); }
QString tr_kopf(const char* text) { return QCoreApplication::translate("ui_schadenkopf", text); }
QString tr_seite(const char* text) { return QCoreApplication::translate("CGasSchadenContainerWidget", text); }

// May yield null when no catalogue of that name is found, so callers test the result before they
// hand it to a popup.
CGasInfoBasis* katalog(const CQString& name) { return CGasInfoBasis::finde_katalog(name); }
// Filling the popup and showing the stored code both go through this name. Were they to differ, a
// code would be looked up in another catalogue than the one on offer.
CQString ortkatalog() { return CQString(ist_oesterreich_variante() ? "Werkstoff_OE" : "Schadensort"); }
CQString ursachenkatalog() { return CQString(ist_oesterreich_variante() ? "Grund_OE" : "Schadensursache"); }

// Decides in one place whether the three code columns are shown. The constructor hides the labels
// by it and setze_schaden fills them by it, so the two always agree.
bool mit_codes() { return gib_ovmisc_kundenversion() == 3; }

// Display name of a damage column in the gas database's table description.
QString spaltenname(int spalte)
{
    // Database, structure and table may each be absent, and every step passes a null on. The
    // result is then an empty string, and a label built from it by the constructor reads just ":".
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    CDBTabelle* tabelle = struktur ? struktur->gib_tabelle(e_t_gasschadensort) : nullptr;
    return tabelle ? QString(tabelle->gib_gui_name(spalte)) : QString();
}

// The parent passed in owns the label and deletes it. The caller still has to put it into a
// layout.
QLabel* label(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setMaximumHeight(24);
    return l;
}

}  // namespace

// ---- head

CSchadenkopf_widget::CSchadenkopf_widget(QWidget* parent, const char*, Qt::WindowFlags fl) : QWidget(parent, fl)
{
    setObjectName(QStringLiteral("ui_schadenkopf"));
    resize(776, 71);
    setMinimumHeight(28);
    auto* gitter = new QGridLayout(this);
    gitter->setSpacing(3);
    gitter->setContentsMargins(3, 3, 3, 3);
    fneuerSchadenButton = new QPushButton(tr_kopf("Neuen Schaden einfügen"), this);
    fneuerSchadenButton->setObjectName(QStringLiteral("fneuerSchadenButton"));
    fneuerSchadenButton->setToolTip(tr_kopf("Fgt einen neuen Fehlerort ein"));
    gitter->addWidget(fneuerSchadenButton, 0, 0);
    gitter->addItem(new QSpacerItem(632, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    // Row 1, spanning both columns, so the line runs below the button and the stretching spacer
    // alike.
    gitter->addWidget(gib_unfall_linie(this), 1, 0, 1, 2);
    connect(fneuerSchadenButton, &QPushButton::clicked, this, &CSchadenkopf_widget::neuerSchaden);
}

// Turns the click into the head's own signal, so the page connects to the head and needs no
// knowledge of the button.
void CSchadenkopf_widget::neuerSchaden() { emit neuer_schaden_signal(); }

// ---- row

CSchadenitem_widget::CSchadenitem_widget(QWidget* parent, const char*, Qt::WindowFlags fl) : QWidget(parent, fl)
{
    // Has to come first: the code below dereferences the labels, popups and button that are
    // created in there.
    baue_formular();
    // Silences the signals this row emits, not those of its children. Until setze_schaden lifts
    // the block, a click on the delete button reaches entferne_item but no removal request leaves
    // the row.
    blockSignals(true);
    if (mit_codes()) {
        Lcode2->setText(spaltenname(e_go_s_code2) + QLatin1Char(':'));
        Lcode3->setText(spaltenname(e_go_s_code3) + QLatin1Char(':'));
        Lcode4->setText(spaltenname(e_go_s_code4) + QLatin1Char(':'));
    } else {
        // Name and value labels are hidden in pairs. Their placeholder texts from baue_formular,
        // such as "Lcode2", would otherwise stay visible.
        for (QLabel* l : {Lcode2, Wcode2, Lcode3, Wcode3, Lcode4, Wcode4}) l->hide();
    }
    // Both popups share one slot, which tells them apart by the pointer the signal carries.
    connect(fSOAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &CSchadenitem_widget::auswahl_geandert_slot);
    connect(fSUAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &CSchadenitem_widget::auswahl_geandert_slot);
    connect(fdeleteButton, &QPushButton::clicked, this, &CSchadenitem_widget::entferne_item);
    fSOAuswahl->leere_menue();
    // Without a catalogue the popup keeps its emptied menu and still gets its prompt text.
    if (CGasInfoBasis* k = katalog(ortkatalog())) fSOAuswahl->setze_infobasis(k);
    fSOAuswahl->setze_beschreibung(CQString(tr_item("- Bitte Auswahl Schadensort -")));
    fSUAuswahl->leere_menue();
    if (CGasInfoBasis* k = katalog(ursachenkatalog())) fSUAuswahl->setze_infobasis(k);
    fSUAuswahl->setze_beschreibung(CQString(tr_item("- Bitte Auswahl Schadensursache -")));
    fdeleteButton->setIcon(gib_icon_minicross());
    setMinimumSize(645, 97);
}

CSchadenitem_widget::~CSchadenitem_widget()
{
    // The damage holds interfaces of popups that are children of this row and die right after this
    // body. Both links are therefore taken back here. After vergiss_schaden or
    // setze_schaden(nullptr) the pointer is null and no damage is touched.
    if (fschaden) {
        fschaden->setze_eingabe_schadensort(nullptr);
        fschaden->setze_eingabe_schadensursache(nullptr);
    }
}

void CSchadenitem_widget::baue_formular()
{
    setObjectName(QStringLiteral("ui_schadenitem"));
    resize(713, 122);
    // Outer grid: column 1 holds the number above the delete button, column 2 the vertical line
    // over both rows, column 3 the fields, and column 4 a spacer that takes the spare width. Row 2
    // closes the entry with a horizontal line.
    auto* gitter = new QGridLayout(this);
    gitter->setSpacing(3);
    gitter->setContentsMargins(3, 3, 3, 3);
    gitter->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0);
    fnrLabel = label(this, "fnrLabel", tr_item("Nr"));
    fnrLabel->setMinimumWidth(16);
    gitter->addWidget(fnrLabel, 0, 1);
    auto* linie2 = new QFrame(this);
    linie2->setObjectName(QStringLiteral("line2"));
    linie2->setFrameShape(QFrame::VLine);
    linie2->setFrameShadow(QFrame::Plain);
    linie2->setMinimumSize(2, 50);
    gitter->addWidget(linie2, 0, 2, 2, 1);

    auto* innen = new QGridLayout;
    innen->setSpacing(3);
    LSO = label(this, "LSO", tr_item("Schadensort SO"));
    fSOAuswahl = new CPopupAuswahl(this);
    fSOAuswahl->setObjectName(QStringLiteral("fSOAuswahl"));
    Lcode3 = label(this, "Lcode3", tr_item("Lcode3"));
    Wcode3 = label(this, "Wcode3", tr_item("Wcode3"));
    LSU = label(this, "LSU", tr_item("Schadensursache SU"));
    fSUAuswahl = new CPopupAuswahl(this);
    fSUAuswahl->setObjectName(QStringLiteral("fSUAuswahl"));
    // Strong focus lets the popups be reached by tab key as well as by mouse click.
    for (CPopupAuswahl* a : {fSOAuswahl, fSUAuswahl}) {
        a->setMinimumSize(400, 24);
        a->setFocusPolicy(Qt::StrongFocus);
    }
    innen->addWidget(LSO, 0, 0);
    innen->addWidget(fSOAuswahl, 0, 1);
    innen->addWidget(Lcode3, 0, 2);
    innen->addWidget(Wcode3, 0, 3);
    innen->addWidget(LSU, 1, 0);
    innen->addWidget(fSUAuswahl, 1, 1);
    auto* hbox = new QHBoxLayout;
    hbox->setObjectName(QStringLiteral("hboxLayout"));
    hbox->setSpacing(3);
    Lcode2 = label(this, "Lcode2", tr_item("Lcode2"));
    Wcode2 = label(this, "Wcode2", tr_item("Wcode2"));
    Lcode4 = label(this, "Lcode4", tr_item("Lcode4"));
    Wcode4 = label(this, "Wcode4", tr_item("Wcode4"));
    hbox->addWidget(Lcode2);
    hbox->addWidget(Wcode2);
    hbox->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hbox->addWidget(Lcode4);
    hbox->addWidget(Wcode4);
    // The codes 2 and 4 share a nested row below both popups, while code 3 stands to the right of
    // the damage place. Spanning two columns keeps their widths from stretching the label column.
    innen->addLayout(hbox, 2, 0, 1, 2);
    gitter->addLayout(innen, 0, 3, 2, 1);

    fdeleteButton = new QPushButton(this);
    fdeleteButton->setObjectName(QStringLiteral("fdeleteButton"));
    fdeleteButton->setToolTip(tr_item("Löschen des Fehlerortes"));
    fdeleteButton->setFlat(true);
    fdeleteButton->setFixedSize(16, 16);
    gitter->addWidget(fdeleteButton, 1, 1);
    gitter->addItem(new QSpacerItem(130, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    auto* abschluss = new QFrame(this);
    abschluss->setObjectName(QStringLiteral("abschlussline"));
    abschluss->setFrameShape(QFrame::HLine);
    abschluss->setFrameShadow(QFrame::Plain);
    gitter->addWidget(abschluss, 2, 1, 1, 3);
}

// Binds the row to a damage, or releases it when given null. The order matters: the old damage
// loses its links first, then the new one gets them, then the stored codes are shown.
void CSchadenitem_widget::setze_schaden(CGasSchaden* schaden)
{
    // Passing the same damage again skips the release and simply refreshes links and texts. The
    // old damage must still exist here, because it is called.
    if (fschaden && fschaden != schaden) {
        fschaden->setze_eingabe_schadensort(nullptr);
        fschaden->setze_eingabe_schadensursache(nullptr);
    }
    fschaden = schaden;
    if (fschaden) {
        fschaden->setze_eingabe_schadensort(fSOAuswahl->gib_eingabeinterface());
        fschaden->setze_eingabe_schadensursache(fSUAuswahl->gib_eingabeinterface());
        // A catalogue error is logged and swallowed, so the row remains usable. If the first popup
        // throws, the second is not filled either, since both calls share this block.
        try {
            zeige_gas_katalogcode(fSOAuswahl, ortkatalog(), fschaden->gib_string(e_go_s_so));
            zeige_gas_katalogcode(fSUAuswahl, ursachenkatalog(), fschaden->gib_string(e_go_s_su));
        } catch (CFehlerBasis&) {
            CQCat::gib_instanz()->debug(QStringLiteral("Exception in CSchadenitem_widget. line:%1").arg(98).toStdString());
        }
        if (mit_codes()) {
            Wcode2->setText(fschaden->gib_string(e_go_s_code2));
            Wcode3->setText(fschaden->gib_string(e_go_s_code3));
            Wcode4->setText(fschaden->gib_string(e_go_s_code4));
        }
    }
    // Ends the block set in the constructor, for a null damage as well. From here on the row can
    // ask for its removal.
    blockSignals(false);
}

void CSchadenitem_widget::setze_nummer(int nummer)
{
    fnummer = nummer;
    fnrLabel->setText(QString::number(nummer));
}

void CSchadenitem_widget::setze_loeschsperre(bool gesperrt)
{
    // Nothing to do if the button already has the wanted state: enabled and gesperrt false gives
    // true == true and returns. Otherwise state and icon change together, so the cross always
    // matches what a click can do.
    if (fdeleteButton->isEnabled() == !gesperrt) return;
    fdeleteButton->setEnabled(!gesperrt);
    fdeleteButton->setIcon(gesperrt ? gib_icon_minicrossdisabled() : gib_icon_minicross());
}

// Writes the chosen text into the column that belongs to the popup. The row's own signals are
// blocked meanwhile and released at the end, after success as after a caught error.
void CSchadenitem_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    blockSignals(true);
    if (!fschaden) {
        // The logger made by erzeuge belongs to the caller here, and the unique_ptr frees it when
        // the branch ends.
        std::unique_ptr<CQCat> log(CQCat::erzeuge("Orvesta.CSchadenitem_widget"));
        log->fatal(CQString(tr_item("Kein Schaden uebergeben!") + QStringLiteral(" line:%1").arg(135)));
    } else {
        try {
            if (aauswahl == fSOAuswahl)
                fschaden->setze_schadensort(fSOAuswahl->gib_text(), false);
            else if (aauswahl == fSUAuswahl)
                fschaden->setze_schadensursache(fSUAuswahl->gib_text(), false);
        } catch (CFehlerBasis&) {
            // The setter threw, so the choice is wiped and the popup does not go on showing a
            // value that may not have been stored.
            if (aauswahl) aauswahl->setze_text(CQString());
            CQCat::gib_instanz()->debug(QStringLiteral("Exception in CSchadenitem_widget. line:%1").arg(156).toStdString());
        }
    }
    blockSignals(false);
}

// Sends the row itself along, because one slot of the page serves all rows. The row does not
// delete itself; the page decides that.
void CSchadenitem_widget::entferne_item() { emit entferne_item_signal(this); }

// ---- page

CGasSchadenContainerWidget::CGasSchadenContainerWidget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setObjectName(name && *name ? QString::fromUtf8(name) : QStringLiteral("CGasSchadenContainerWidget"));
    auto* gitter = new QGridLayout(this);
    gitter->setSpacing(gib_layout_abstand());
    const int rand = gib_layout_rand();
    gitter->setContentsMargins(rand, rand, rand, rand);
    fkopf = new CSchadenkopf_widget(this);
    gitter->addWidget(fkopf, 0, 0);
    connect(fkopf, &CSchadenkopf_widget::neuer_schaden_signal, this, &CGasSchadenContainerWidget::neuer_schaden_slot);
    fscroll = new QScrollArea(this);
    fscroll->setWidgetResizable(true);
    // Created without a parent, as setWidget below hands it over to the scroll area, which then
    // owns it.
    fliste = new QWidget;
    fliste->setObjectName(QStringLiteral("fliste"));
    fbox = new QVBoxLayout(fliste);
    // Expanding and last in the box, the spacer takes the free height and pushes the rows to the
    // top.
    fspacer = new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Expanding);
    fbox->addItem(fspacer);
    fscroll->setWidget(fliste);
    fliste->show();
    QPalette palette;
    // Either way the viewport gets the normal window colour, so the list does not stand out from
    // the page; only the means of setting it differs.
    if (ist_thema_aktiv()) {
        palette.setColor(fscroll->viewport()->backgroundRole(), palette.color(QPalette::Window));
        fscroll->viewport()->setPalette(palette);
    } else {
        setze_hintergrundfarbe(fscroll->viewport(), palette.color(QPalette::Window));
    }
    gitter->addWidget(fscroll, 1, 0);
    languageChange();
}

// This body runs before QWidget deletes the child rows. Pointers forgotten here keep the row
// destructors from calling into damages that no longer exist.
CGasSchadenContainerWidget::~CGasSchadenContainerWidget()
{
    // A closed form is deleted later: the fault and its damages may be gone.
    if (!CGasStoerung::ist_geladen(fstoerung))
        for (CSchadenitem_widget* item : fitems) item->vergiss_schaden();
}

void CGasSchadenContainerWidget::languageChange() { setWindowTitle(tr_seite("CGasSchadenContainerWidget")); }

// Called again with the same fault, the page keeps its rows. A fault without damages has no rows,
// so it is read again on each call.
void CGasSchadenContainerWidget::fuelle(CGasStoerung* stoerung)
{
    // The rows are built once; the form fills the page once.
    if (stoerung != fstoerung || fitems.isEmpty()) setze_stoerung(stoerung);
}

// Replaces the shown fault. With null it logs and returns before anything is touched, so the
// present rows and fault stay. Otherwise the loop takes the first row until none is left; it ends
// because entferne_schaden_widget removes the row from fitems.
void CGasSchadenContainerWidget::setze_stoerung(CGasStoerung* astoerung)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(QStringLiteral("! astoerung:%1").arg(114).toStdString());
        return;
    }
    // Another fault: the rows of the previous one go first.
    while (!fitems.isEmpty()) entferne_schaden_widget(fitems.front());
    fstoerung = astoerung;
    baue_items_auf();
}

void CGasSchadenContainerWidget::baue_items_auf()
{
    for (CGasSchaden* schaden : fstoerung->gib_schaeden()) fuege_schaden_item_ein(schaden);
    nummeriere_items();
}

// The row gets its damage before it is connected and listed, so any row found in fitems has been
// through setze_schaden, which also lifted its signal block.
void CGasSchadenContainerWidget::fuege_schaden_item_ein(CGasSchaden* schaden)
{
    auto* item = new CSchadenitem_widget(fliste);
    item->setze_schaden(schaden);
    connect(item, &CSchadenitem_widget::entferne_item_signal, this, &CGasSchadenContainerWidget::entferne_item_slot);
    fitems.append(item);
    item->show();
    fbox->addWidget(item, 0);
    // addWidget puts the row behind the spacer. Taking the spacer out, which does not delete it,
    // and adding it again restores the order: A, spacer, B becomes A, B, spacer.
    fbox->removeItem(fspacer);
    fbox->addItem(fspacer);
}

// Runs after each change to the list, so the numbers follow the position without gaps: if the
// second of three rows goes, the former number 3 becomes 2.
void CGasSchadenContainerWidget::nummeriere_items()
{
    if (fitems.size() == 1) {
        fitems.front()->setze_nummer(1);
        return;
    }
    int n = 0;
    for (CSchadenitem_widget* item : fitems) {
        item->setze_loeschsperre(false);
        item->setze_nummer(++n);
    }
}

// The fault creates the damage and the page merely shows it. Without a fault a click on the head
// has no effect.
void CGasSchadenContainerWidget::neuer_schaden_slot()
{
    if (!fstoerung) return;
    fuege_schaden_item_ein(fstoerung->neuer_schaden(false));
    nummeriere_items();
}

// Removes the row alone; the damage stays in the fault, which lets setze_stoerung use this to
// clear the page. Null or a foreign row is not in fitems and gives false with a log entry.
bool CGasSchadenContainerWidget::entferne_schaden_widget(CSchadenitem_widget* aitem)
{
    if (!fitems.contains(aitem)) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("entferne_schaden_widget: aitem ") + tr_seite("ist nicht Bestandteil dieses Widgets!")));
        return false;
    }
    fitems.removeOne(aitem);
    // The row lets go of its damage now: the damage may go before the row.
    aitem->setze_schaden(nullptr);
    // Takes the row out of the layout only. It remains a child of fliste until the deferred
    // deletion, hence the hiding below.
    fbox->removeWidget(aitem);
    aitem->close();
    aitem->hide();
    // Runs inside the row's own signal: freed once that returned.
    aitem->deleteLater();
    return true;
}

void CGasSchadenContainerWidget::entferne_item_slot(CSchadenitem_widget* item)
{
    if (fitems.isEmpty() || !fstoerung) return;
    // Fetched first, because entferne_schaden_widget sets the row's pointer to null.
    CGasSchaden* schaden = item ? item->gib_schaden() : nullptr;
    // A row not on this page leaves its damage alone.
    if (!entferne_schaden_widget(item)) return;
    // By now the row has cut its links, so the fault can drop the damage without leaving a popup
    // tied to it.
    fstoerung->entferne_schaden(schaden, false);
    nummeriere_items();
}

// The argument is true when writing is allowed, despite the method's name. Only the head is
// switched here, and without a fault it simply follows the argument.
void CGasSchadenContainerWidget::setze_schreibgeschuetzt(bool schreiben)
{
    if (fstoerung && fstoerung->ist_geplant())
        fkopf->setEnabled(false);
    else
        fkopf->setEnabled(schreiben);
}
