/*
 * Two modal dialogs link damages to a fault location: the first shows the linked numbers and
 * offers unlinking, creating and displaying, the second offers the network's damages that have no
 * fault yet. All damage data comes through the hook table of gib_fehlerort_items(), whose entries
 * may be empty, so they are tested before use. A link has two sides, the fault entry at the damage
 * and the number in the fault location's record. The damage side is written first, and the record
 * changes only if that did not fail. registriere_schadensdialoge() puts the dialog and two
 * look-ups into the same table.
 */
#include "zevav/entry/cfoschadensliste.h"

#include "zevav/entry/fehlerort_items.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QTableView>

#include <optional>

namespace {

using SSchaden = SFehlerortItems::SSchaden;

// The pointer lives in a function-local static handed out by reference, so the getter and the
// setter below work on the same variable. It does not own the widget and does not notice its
// destruction.
QWidget*& schadensbaum()
{
    static QWidget* baum = nullptr;
    return baum;
}

// Free functions have no tr() of their own, so the texts of both dialogs that are built here are
// looked up in the context "CFOSchadensliste".
QString tr_dialog(const char* text)
{
    return QCoreApplication::translate("CFOSchadensliste", text);
}

// The button belongs to the dialog as its child. It has no text until retranslateUi() runs.
QPushButton* knopf(QDialog* dialog, const char* name)
{
    auto* b = new QPushButton(dialog);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Holds the table's place in the form until baue_tabelle() puts the real table there.
QTableView* platzhalter(QDialog* dialog)
{
    auto* t = new QTableView(dialog);
    t->setObjectName(QStringLiteral("tableView"));
    return t;
}

// The application's standard spacing and margin in place of the form's.
void standardabstaende(QGridLayout* layout)
{
    layout->setSpacing(gib_layout_abstand());
    const int rand = gib_layout_rand();
    layout->setContentsMargins(rand, rand, rand, rand);
}

// The four columns of both tables; column 1 holds dates.
CQTableView* baue_tabelle(QDialog* dialog, QGridLayout* layout, QTableView* platz, int spalten,
                          CSpaltenTypen& typen)
{
    // The placeholder is only hidden and taken out of the layout, which frees its cell. It remains
    // a child of the dialog and goes with it.
    platz->hide();
    layout->removeWidget(platz);
    auto* t = new CQTableView(dialog, 0);
    t->setObjectName(QStringLiteral("CQTableView"));
    // Several rows can be marked, but waehle_schaden() takes just the first one that leads to a
    // damage.
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const char* titel : {"Schadennummer", "Datum", "ID der Komponente", "Schadenort"})
        t->fuege_spalte_an(CQString(tr_dialog(titel)), -1);
    t->horizontalHeader()->setStretchLastSection(true);
    // spalten must cover the button row below: 6 for the first dialog, 9 for the second.
    layout->addWidget(t, 0, 0, 1, spalten);
    // The list belongs to the caller, and its address is later passed to the table's rows, so it
    // has to outlive them. Clearing it first keeps a single entry for column 1.
    typen.clear();
    typen.append(qMakePair(1, 14));
    return t;
}

// Day and month get two digits and the year four, so 5 March 2021 becomes "05.03.2021". An invalid
// date gives an empty text and thus a blank cell.
CQString datum_text(const CZeitVDN& datum)
{
    if (datum.ist_ungueltig()) return CQString();
    return CQString(QString::asprintf("%02d.%02d.%04d", datum.gib_tag(), datum.gib_monat(), datum.gib_jahr()));
}

void fuege_zeile_an(CQTableView* t, const CSpaltenTypen* typen, const CQString& nummer, const CQString& datum,
                    const CQString& komponente, const CQString& ort)
{
    // The column numbers follow the order of the titles in baue_tabelle(). The damage number must
    // stay in column 0, because waehle_schaden() reads it back from there.
    auto* zeile = new CTabellenZeile();
    zeile->tabellenzeile_anlegen(t, typen, false);
    zeile->tabellenzeile_setze_text(0, nummer);
    zeile->tabellenzeile_setze_text(1, datum);
    zeile->tabellenzeile_setze_text(2, komponente);
    zeile->tabellenzeile_setze_text(3, ort);
}

void fuege_schaden_an(CQTableView* t, const CSpaltenTypen* typen, const SSchaden& s)
{
    fuege_zeile_an(t, typen, s.nummer, datum_text(s.datum), s.komponente, s.ort);
}

// Null for a missing location as well as for a location without a fault, so callers test one
// pointer for both cases.
CStoerung* stoerung_von(const CVDNFehlerort* fehlerort)
{
    return fehlerort ? fehlerort->gib_stoerung() : nullptr;
}

// Rows from top to bottom in view order; the first selected one whose
// number names a damage of the fault's network (exact text). ohne_verknuepfte
// passes linked damages over and goes on with the next one of that number.
std::optional<SSchaden> waehle_schaden(const CQTableView* t, const CStoerung& st, bool ohne_verknuepfte)
{
    // The table holds nothing but texts, so the damage is looked up again by its number in a list
    // freshly fetched from the hook. A selected row without a match does not end the search: with
    // rows 0 and 2 selected and no damage for row 0, row 2 decides.
    const SFehlerortItems& hooks = gib_fehlerort_items();
    if (!hooks.gib_schaeden_zum_netz || !t->selectionModel()) return std::nullopt;
    const std::vector<SSchaden> schaeden = hooks.gib_schaeden_zum_netz(st);
    const int zeilen = t->model() ? t->model()->rowCount() : 0;
    for (int r = 0; r < zeilen; ++r) {
        // One selected cell is enough for its row to count as selected.
        if (!t->selectionModel()->rowIntersectsSelection(r, QModelIndex())) continue;
        const QString nummer = t->gib_zellwert(r, 0).toString();
        for (const SSchaden& s : schaeden) {
            if (s.nummer != nummer) continue;
            if (ohne_verknuepfte && !s.stoerungsnummer.isEmpty()) continue;
            return s;
        }
    }
    return std::nullopt;
}

bool hat_schadendatenbank()
{
    // An unset hook counts as "no database". Links are then kept in the fault location's record
    // alone.
    const SFehlerortItems& hooks = gib_fehlerort_items();
    return hooks.hat_schadendatenbank && hooks.hat_schadendatenbank();
}

// An error of the damage database: log, log window, critical box.
void melde_schadenfehler(const CQString& text)
{
    // The wait cursor has to go before the message box waits for the user.
    setze_wartecursor(false);
    CQCat::gib_instanz()->error(text);
    zeige_protokollfenster();
    melde_kritisch(gib_hauptwidget(), gib_programmname(), text, KNOPF_OK, KNOPF_OK);
}

// For actions whose hook is not set. The calling slots return right after it and leave the record
// as it is.
void melde_kein_schadensmodul(QWidget* eltern)
{
    melde_warnung(eltern, gib_programmname(),
                  CQString(tr_dialog("Das Schadensmodul ist nicht verfügbar: es gibt keine Schäden zum Anzeigen "
                                     "oder Verknüpfen.")),
                  KNOPF_OK, KNOPF_OK);
}

// Sets the damage's fault number where the damage database is there. False
// (after the report) when the write failed.
bool trage_ein(const SSchaden& s, const CStoerung& st)
{
    const SFehlerortItems& hooks = gib_fehlerort_items();
    // Without a database or a hook there is nothing to write, and true lets the caller go on and
    // link in the record alone.
    if (!hat_schadendatenbank() || !hooks.trage_stoerung_ein) return true;
    const CQString fehler = hooks.trage_stoerung_ein(s, st.gib_o());
    // The hook answers with an error text, so empty means success.
    if (fehler.isEmpty()) return true;
    melde_schadenfehler(fehler);
    return false;
}

}  // namespace

// ---- forms ----

void ui_FOSchadensliste::setupUi(QDialog* dialog)
{
    // A name set by the caller beforehand is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("FOSchadensliste"));
    dialog->resize(660, 415);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    tableView = platzhalter(dialog);
    gridLayout->addWidget(tableView, 0, 0, 1, 6);
    AbbruchButton = knopf(dialog, "AbbruchButton");
    gridLayout->addWidget(AbbruchButton, 1, 0);
    VerknuepfLoeschButton = knopf(dialog, "VerknuepfLoeschButton");
    gridLayout->addWidget(VerknuepfLoeschButton, 1, 1);
    VerknuepfButton = knopf(dialog, "VerknuepfButton");
    gridLayout->addWidget(VerknuepfButton, 1, 2);
    NeuButtonMitVorbelegung = knopf(dialog, "NeuButtonMitVorbelegung");
    gridLayout->addWidget(NeuButtonMitVorbelegung, 1, 3);
    NeuButtonOhneVorbelegung = knopf(dialog, "NeuButtonOhneVorbelegung");
    gridLayout->addWidget(NeuButtonOhneVorbelegung, 1, 4);
    ZeigeButton = knopf(dialog, "ZeigeButton");
    gridLayout->addWidget(ZeigeButton, 1, 5);
    // Has to come last, since retranslateUi() accesses all the buttons created above.
    retranslateUi(dialog);
}

void ui_FOSchadensliste::retranslateUi(QDialog* dialog)
{
    // The form's texts have a translation context of their own, apart from that of the dialog
    // class. The function sets texts only, so it can be called again after a change of language.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_FOSchadensliste", text); };
    dialog->setWindowTitle(tr("Schadenauswahl"));
    AbbruchButton->setText(tr("Abbruch"));
    AbbruchButton->setToolTip(tr("Beenden des Menüs"));
    VerknuepfLoeschButton->setText(tr("Verknüpfung löschen"));
    VerknuepfLoeschButton->setToolTip(tr("Verknüpfung mit dem Schaden entfernen"));
    VerknuepfButton->setText(tr("Verknüpfen"));
    VerknuepfButton->setToolTip(tr("Schaden mit dem Fehlerort verknüfen"));
    NeuButtonMitVorbelegung->setText(tr("Neuer Schaden\n\nMIT Vorbelegung"));
    NeuButtonMitVorbelegung->setToolTip(tr("Schaden neu erzeugen mit Vorbelegung von Daten aus Störung"));
    NeuButtonOhneVorbelegung->setText(tr("Neuer Schaden\n\nOHNE Vorbelegung"));
    NeuButtonOhneVorbelegung->setToolTip(tr("Schaden neu erzeugen. KEINE Vorbelegung mit Daten aus Störung."));
    ZeigeButton->setText(tr("Anzeigen"));
    ZeigeButton->setToolTip(tr("Schadensmaske aufrufen"));
}

void ui_Schadensliste::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("Schadensliste"));
    dialog->resize(714, 399);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    tableView = platzhalter(dialog);
    gridLayout->addWidget(tableView, 0, 0);
    AbbruchButton = knopf(dialog, "AbbruchButton");
    gridLayout->addWidget(AbbruchButton, 1, 0);
    // The two expanding spacers take up the spare width and keep the buttons at the left and right
    // edges. The layout owns them.
    spacer1 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer1, 1, 1);
    spacer2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer2, 1, 6);
    VerknuepfButton = knopf(dialog, "VerknuepfButton");
    gridLayout->addWidget(VerknuepfButton, 1, 7);
    retranslateUi(dialog);
}

void ui_Schadensliste::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_Schadensliste", text); };
    dialog->setWindowTitle(tr("Schadensliste"));
    AbbruchButton->setText(tr("Abbruch"));
    AbbruchButton->setToolTip(tr("Beenden des Menüs"));
    VerknuepfButton->setText(tr("Verknüpfen"));
    VerknuepfButton->setToolTip(tr("Schaden mit dem Fehlerort verknüfen"));
}

// ---- helpers ----

QWidget* gib_schadensbaum() { return schadensbaum(); }

// Null signs the tree off, and neuer_schaden() then skips the rebuild.
void setze_schadensbaum(QWidget* baum) { schadensbaum() = baum; }

// True also guarantees that the location and its fault are not null, which the slots rely on when
// they dereference both afterwards. The slots ask again although the buttons are already disabled
// accordingly, since the protection can change while a dialog is open.
bool darf_schaeden_verknuepfen(const CVDNFehlerort* fehlerort)
{
    const CStoerung* st = stoerung_von(fehlerort);
    return st && !st->ist_schreibgeschuetzt() && !ist_stoerung_schreibschutz_global();
}

void registriere_schadensdialoge()
{
    // The lambdas capture nothing and fetch the table anew on each call, so the other hooks may be
    // set before or after this registration.
    SFehlerortItems& items = gib_fehlerort_items();
    items.zeige_schadensliste = [](CVDNFehlerort* fehlerort, QWidget* eltern) {
        // The constructor sets WA_DeleteOnClose, so the dialog is gone when exec() returns and the
        // pointer must not be used after that.
        auto* dialog = new CFOSchadensliste(fehlerort, eltern, CQString("FoSchadensliste"));
        dialog->exec();
    };
    // The item's damage text and the container's release of a removed
    // location's links, through the same damage look-ups as the dialogs.
    items.gib_schadenort_text = [](const CStoerung& stoerung, const CQString& nummer, CQString& text) {
        const SFehlerortItems& hooks = gib_fehlerort_items();
        // When the answer is false, text stays untouched. True means that the damage was found,
        // even if its location text is empty.
        if (!hooks.finde_schaden) return false;
        const std::optional<SSchaden> s = hooks.finde_schaden(stoerung, nummer);
        if (s) text = s->ort;
        return s.has_value();
    };
    items.loese_schaden = [](const CStoerung& stoerung, const CQString& nummer) {
        const SFehlerortItems& hooks = gib_fehlerort_items();
        // An empty answer means "no error". It covers a successful removal as well as the cases
        // with nothing to do: no hook, no database or an unknown number.
        if (!hooks.finde_schaden || !hat_schadendatenbank() || !hooks.loesche_stoerungseintrag) return CQString();
        const std::optional<SSchaden> s = hooks.finde_schaden(stoerung, nummer);
        return s ? hooks.loesche_stoerungseintrag(*s) : CQString();
    };
}

// ---- "Schadenauswahl" ----

CFOSchadensliste::CFOSchadensliste(CVDNFehlerort* fehlerort, QWidget* parent, const CQString& name)
    : QDialog(parent)
{
    (void)name;
    fsignale_blockiert = true;
    // This blocks the dialog's own signals, not those of its child widgets.
    blockSignals(true);
    setAttribute(Qt::WA_DeleteOnClose);
    fform.setupUi(this);
    standardabstaende(fform.gridLayout);
    ftabelle = baue_tabelle(this, fform.gridLayout, fform.tableView, 6, fspaltentypen);
    ftabelle->setze_spaltenbreiten();
    connect(fform.AbbruchButton, &QPushButton::clicked, this, &CFOSchadensliste::abbruch_slot);
    connect(fform.VerknuepfLoeschButton, &QPushButton::clicked, this, &CFOSchadensliste::loescheVerknuefung_slot);
    connect(fform.VerknuepfButton, &QPushButton::clicked, this, &CFOSchadensliste::verknuef_slot);
    connect(fform.NeuButtonMitVorbelegung, &QPushButton::clicked, this,
            &CFOSchadensliste::neuerSchaden_mitVorblegung_slot);
    connect(fform.NeuButtonOhneVorbelegung, &QPushButton::clicked, this,
            &CFOSchadensliste::neuerSchaden_ohneVorblegung_slot);
    connect(fform.ZeigeButton, &QPushButton::clicked, this, &CFOSchadensliste::maske_slot);
    blockSignals(false);
    fsignale_blockiert = false;
    // Binding has to wait until the form and the table exist: setze_knoepfe() accesses the buttons
    // and zeige_schaeden() empties ftabelle.
    setze_fehlerort(fehlerort);
    zeige_schaeden();
}

// Deleting the table here takes it out of the dialog's children, so Qt does not delete it a second
// time. It also goes while fspaltentypen, whose address its rows were given, still exists.
CFOSchadensliste::~CFOSchadensliste() { delete ftabelle; }

// The record is not owned, and null is allowed: it disables the writing buttons. The table is not
// refilled here, so zeige_schaeden() has to follow.
void CFOSchadensliste::setze_fehlerort(CVDNFehlerort* fehlerort)
{
    ffehlerort = fehlerort;
    setze_knoepfe();
}

void CFOSchadensliste::setze_knoepfe()
{
    // Showing and cancelling change no link, so those two buttons stay usable for a
    // write-protected fault.
    const bool schreiben = darf_schaeden_verknuepfen(ffehlerort);
    for (QPushButton* b : {fform.VerknuepfLoeschButton, fform.VerknuepfButton, fform.NeuButtonMitVorbelegung,
                           fform.NeuButtonOhneVorbelegung})
        b->setEnabled(schreiben);
}

void CFOSchadensliste::zeige_schaeden()
{
    // The table is rebuilt from the numbers in the record, so each change to them needs another
    // call.
    ftabelle->loesche_alle_zeilen();
    const CStoerung* st = stoerung_von(ffehlerort);
    const SFehlerortItems& hooks = gib_fehlerort_items();
    // Without the damage module nothing can be said about a number.
    if (!st || !hooks.finde_schaden) return;
    const QStringList nummern = ffehlerort->gib_schaedennr();
    for (const QString& nr : nummern) {
        const std::optional<SSchaden> s = hooks.finde_schaden(*st, CQString(nr));
        // A number without a damage still gets a row, with the notice in the component column:
        // "4711" shows "Schaden '4711' in DB nicht vorhanden". The entry in the record thus stays
        // visible.
        if (s)
            fuege_schaden_an(ftabelle, &fspaltentypen, *s);
        else
            fuege_zeile_an(ftabelle, &fspaltentypen, CQString(nr), CQString(),
                           CQString(tr("Schaden '%1' in DB nicht vorhanden").arg(nr)), CQString());
    }
}

void CFOSchadensliste::maske_slot()
{
    const SFehlerortItems& hooks = gib_fehlerort_items();
    // Both hooks are needed, one to turn the selected row into a damage and one to show it. There
    // is no check for write permission, as nothing is written here.
    if (!hooks.gib_schaeden_zum_netz || !hooks.zeige_schadenmaske) {
        melde_kein_schadensmodul(this);
        return;
    }
    const CStoerung* st = stoerung_von(ffehlerort);
    if (!st) return;
    // Linked damages must not be passed over here, since the rows of this table are the linked
    // ones.
    const std::optional<SSchaden> s = waehle_schaden(ftabelle, *st, false);
    if (!s) return;
    hooks.zeige_schadenmaske(*s);
    close();
}

void CFOSchadensliste::neuerSchaden_mitVorblegung_slot() { neuer_schaden(true); }

void CFOSchadensliste::neuerSchaden_ohneVorblegung_slot() { neuer_schaden(false); }

// Both "new" buttons end here and differ only in the flag. Once the creation hook has run, the
// dialog closes whatever the outcome; without the hook it stays open after the warning.
void CFOSchadensliste::neuer_schaden(bool mit_vorbelegung)
{
    if (!darf_schaeden_verknuepfen(ffehlerort)) return;
    const SFehlerortItems& hooks = gib_fehlerort_items();
    if (!hooks.erzeuge_schaden) {
        melde_kein_schadensmodul(this);
        return;
    }
    const std::optional<SSchaden> s = hooks.erzeuge_schaden(*ffehlerort, mit_vorbelegung, this);
    if (s) {
        const CStoerung* st = stoerung_von(ffehlerort);
        // The number enters the record only after trage_ein() succeeded. If that fails, the error
        // has been reported and the new damage stays out of the record.
        if (st && trage_ein(*s, *st)) {
            ffehlerort->fuege_schadennr_hinzu(s->nummer);
            zeige_schaeden();
            // The rebuild needs both a registered tree and its hook. If either is absent, the link
            // made above still stands.
            if (QWidget* baum = gib_schadensbaum(); baum && hooks.baue_schadensbaum_neu)
                hooks.baue_schadensbaum_neu(baum);
        }
    }
    close();
}

void CFOSchadensliste::verknuef_slot()
{
    if (!darf_schaeden_verknuepfen(ffehlerort)) return;
    if (!gib_fehlerort_items().gib_schaeden_zum_netz) {
        melde_kein_schadensmodul(this);
        return;
    }
    // The list is a child of this dialog and is destroyed along with it. exec() returns only after
    // the list has closed, so the refresh below already shows a new link; after a cancel it shows
    // the old state again.
    auto* liste = new CSchadensliste(ffehlerort, this, CQString("Schadensliste"));
    liste->exec();
    zeige_schaeden();
}

void CFOSchadensliste::loescheVerknuefung_slot()
{
    if (!darf_schaeden_verknuepfen(ffehlerort)) return;
    const SFehlerortItems& hooks = gib_fehlerort_items();
    if (!hooks.gib_schaeden_zum_netz) {
        melde_kein_schadensmodul(this);
        return;
    }
    // The fault can be dereferenced here because darf_schaeden_verknuepfen() has already ruled out
    // null.
    const std::optional<SSchaden> s = waehle_schaden(ftabelle, *stoerung_von(ffehlerort), false);
    if (!s) return;
    // The damage side is cleared only with a complete identifier, a database and the hook.
    // Otherwise just the number in the record is removed.
    if (s->kennung_vollstaendig && hat_schadendatenbank() && hooks.loesche_stoerungseintrag) {
        const CQString fehler = hooks.loesche_stoerungseintrag(*s);
        // The list keeps the number while the damage still names the fault.
        if (!fehler.isEmpty()) {
            melde_schadenfehler(fehler);
            zeige_schaeden();
            return;
        }
    }
    ffehlerort->entferne_schadennr(s->nummer);
    zeige_schaeden();
}

void CFOSchadensliste::abbruch_slot() { close(); }

// ---- "Schadensliste" ----

CSchadensliste::CSchadensliste(CVDNFehlerort* fehlerort, QWidget* parent, const CQString& name) : QDialog(parent)
{
    (void)name;
    fform.setupUi(this);
    standardabstaende(fform.gridLayout);
    // Nine columns let the table span the buttons in columns 0 and 7 together with the spacers
    // between them.
    ftabelle = baue_tabelle(this, fform.gridLayout, fform.tableView, 9, fspaltentypen);
    connect(fform.AbbruchButton, &QPushButton::clicked, this, &CSchadensliste::abbruch_slot);
    connect(fform.VerknuepfButton, &QPushButton::clicked, this, &CSchadensliste::verknuepf_slot);
    setze_fehlerort(fehlerort);
    zeige_schaeden();
}

// As in the first dialog, the table goes before the column types its rows refer to.
CSchadensliste::~CSchadensliste() { delete ftabelle; }

void CSchadensliste::setze_fehlerort(CVDNFehlerort* fehlerort)
{
    ffehlerort = fehlerort;
    // Null is allowed and disables linking, as does a write-protected fault.
    fform.VerknuepfButton->setEnabled(darf_schaeden_verknuepfen(ffehlerort));
}

void CSchadensliste::zeige_schaeden()
{
    ftabelle->loesche_alle_zeilen();
    const CStoerung* st = stoerung_von(ffehlerort);
    const SFehlerortItems& hooks = gib_fehlerort_items();
    // Damages that already name a fault are left out: of three with the fault numbers "", "12" and
    // "", two rows appear. Without the hook the table stays empty.
    if (st && hooks.gib_schaeden_zum_netz)
        for (const SSchaden& s : hooks.gib_schaeden_zum_netz(*st))
            if (s.stoerungsnummer.isEmpty()) fuege_schaden_an(ftabelle, &fspaltentypen, s);
    // Has to follow the filling, because the widths are taken from the cell contents.
    ftabelle->resizeColumnsToContents();
    ftabelle->setze_sortierindikator(0);
}

void CSchadensliste::abbruch_slot() { close(); }

void CSchadensliste::verknuepf_slot()
{
    if (!darf_schaeden_verknuepfen(ffehlerort)) return;
    const CStoerung* st = stoerung_von(ffehlerort);
    // A number can occur at more than one damage. If "17" belongs to a linked damage and to a free
    // one, true makes the search pass over the first and return the free one.
    const std::optional<SSchaden> s = waehle_schaden(ftabelle, *st, true);
    // Without a usable selection the dialog stays open for another try.
    if (!s) return;
    // A failed write leaves the list as it was: no link on one side only.
    if (trage_ein(*s, *st)) ffehlerort->fuege_schadennr_hinzu(s->nummer);
    // Closes after a failed write too, as trage_ein() has already reported the error. The calling
    // dialog then refreshes its own table.
    close();
}
