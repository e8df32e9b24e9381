/*
 * Edits the yearly list of earth-fault areas on one page: a form with two tabs above a sortable
 * table. Rows are read from the database into the shared list CErdschlussGebiete, shown in the
 * table, and copied from the selected row into the fields and the fg_ members, which remember the
 * row as loaded. Year and number together identify an area; adding, changing and deleting work
 * with that pair, and each success reads everything again through aktualisiere_liste. Typing a
 * year, number or name looks for the matching row. As filling the fields fires the same signals as
 * typing, code that loads them blocks signals first.
 */
#include "zevav/master/regional/cerdschlussgebiet_v.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/cqlabel.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/regionaltabellen_db.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/transaktion.h"
#include "zevav/master/regional/regional_formhilfen.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"
#include "zevav/model/cstoerungen.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>

#include <set>

namespace {

// Created once at the first call and then reused; it names this page's class in the SQL error
// reports.
KlassenId seitenklasse()
{
    static const KlassenId record = orv_erzeuge_record("C_CErdschlussGebiet_V");
    return record;
}

// Table and column names cannot be bound as values and go straight into the statement text. That
// is why the methods check them with ist_sql_name before building a statement.
CQString tabelle() { return CIDataBase::gib_tabellenname(edbt_vadro_egebiet); }
CQString spalte(unsigned nummer) { return CIDataBase::gib_spaltenname_vadro_egebiet(nummer); }

// The names of the statement are plain SQL names of the description.
bool namen_gueltig(const std::initializer_list<CQString>& namen)
{
    for (const CQString& n : namen)
        if (!ist_sql_name(n)) return false;
    return true;
}

// Text that is not a plain non-negative decimal number, such as "", "abc" or "-3", gives 99999999
// instead of 0, so an empty field is not mistaken for a count of zero.
unsigned int als_zahl(const QString& text)
{
    bool ok = false;
    const unsigned int wert = text.toUInt(&ok, 10);
    return ok ? wert : 99999999u;
}

// The table shows decimals with the program's separator, so a field loaded
// from a row may hold a decimal comma.
double als_dezimal(const QString& text)
{
    bool ok = false;
    double wert = CQString(text).toDouble(&ok);
    // Second attempt for texts the first conversion refuses: "12,5" is read as 12.5. If this fails
    // too, the result is 99999999, as in als_zahl.
    if (!ok) wert = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? wert : 99999999.0;
}

// Six significant digits without trailing zeros: 12.50 becomes "12.5".
QString als_text(double wert) { return QString::number(wert, 'g', 6); }

}  // namespace

// Only builds the form. The table has no rows until aktualisiere_liste has run.
CErdschlussGebiet_V::CErdschlussGebiet_V(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    baue_formular();
    show();
}

CErdschlussGebiet_V::~CErdschlussGebiet_V() = default;

void CErdschlussGebiet_V::baue_formular()
{
    flayout = rechteseite::neues_gitter(this);
    ftabs = new QTabWidget(this);
    flayout->addWidget(ftabs, 0, 0);

    auto* bearbeiten = new QWidget(ftabs);
    QGridLayout* raster = rechteseite::neues_gitter(bearbeiten);
    // Kept as a member because ist_jahr_gueltig asks it too; the validators below are needed only
    // by the fields.
    fjahr_validator = new QIntValidator(2000, 2050, this);
    auto* ganz = new QIntValidator(this);
    ganz->setBottom(0);
    auto* dezimal = new QDoubleValidator(this);
    dezimal->setBottom(0.0);
    dezimal->setDecimals(2);
    dezimal->setNotation(QDoubleValidator::StandardNotation);
    // Puts a label in row 0 and its field in row 1 of the same column, and makes the field the
    // label's buddy so that a shortcut in the label would reach it. An object name is set only
    // where one is given.
    const auto feld = [&](int spalte, const char* label, const char* name) {
        auto* l = new CQLabel(tr(label), bearbeiten);
        auto* f = new CLineEdit(bearbeiten, CQString(name));
        if (name[0] != '\0') f->setObjectName(QString::fromLatin1(name));
        l->setBuddy(f);
        raster->addWidget(l, 0, spalte);
        raster->addWidget(f, 1, spalte);
        return f;
    };
    fjahr = feld(0, "Jahr", "");
    regional::begrenze(fjahr, 35, 20, QStringLiteral("2050"));
    fjahr->setValidator(fjahr_validator);
    fnummer = feld(1, "Nummer", "iNummer");
    fnummer->setMaxLength(80);
    // Keys are texts: "1.2" stays as typed.
    fnummer->setze_dezimalpunkt_lassen(true);
    auto* l_egebiet = new CQLabel(tr("Erdschlussgebiet"), bearbeiten);
    fegebiet = new CComboBox(true, bearbeiten, CQString("egebiet"));
    fegebiet->setObjectName(QStringLiteral("egebiet"));
    fegebiet->setMinimumSize(180, 20);
    l_egebiet->setBuddy(fegebiet);
    raster->addWidget(l_egebiet, 0, 2);
    raster->addWidget(fegebiet, 1, 2);
    fnetznr = feld(3, "Netznr.", "iNetzNr");
    fnetznr->setze_dezimalpunkt_lassen(true);
    {
        // Each step may yield null, so the form can also be built without a database; the network
        // number then simply has no length limit.
        CIDataBase* zevav = gib_zevav_datenbank();
        CDBDatenstruktur* struktur = zevav != nullptr ? zevav->gib_datenstruktur() : nullptr;
        CDBTabelle* t = struktur != nullptr ? struktur->gib_tabelle(edbt_vadro_egebiet) : nullptr;
        int laenge = 0;
        if (t != nullptr) {
            laenge = t->gib_groesse(edbe_netz_nr, 0);
            CCDataBase* db = CIDataBase::gib_datenbank();
            // The column's own size comes first. If the description gives none, the database's
            // standard length for the column's data type is used.
            if (laenge <= 0 && db != nullptr) laenge = db->gib_standardlaenge(t->gib_datentyp(edbe_netz_nr));
        }
        // 0 would forbid every character: then no limit.
        if (laenge > 0) fnetznr->setMaxLength(laenge);
    }
    fanzlv = feld(4, "Anz. LV", "");
    regional::begrenze(fanzlv, 55, 20, QStringLiteral("999999"));
    fanzlv->setValidator(ganz);
    fsron = feld(5, "Sr ON-Tr.", "");
    fsrlv = feld(6, "Sr LV-Tr.", "");
    fsrwv = feld(7, "Sr WV-Tr.", "");
    fsrlv_pl = feld(8, "Sr LV-Pl.", "");
    fsrwv_pl = feld(9, "Sr WV-Pl.", "");
    fanzstat = feld(10, "Anz. St.", "");
    fanzstat->setValidator(ganz);
    fkabel = feld(11, "Kabell.", "");
    fltg = feld(12, "Ltg.l.", "");
    // One validator object serves all these fields. It belongs to the page, so it lives as long as
    // they do.
    for (CLineEdit* f : {fsron, fsrlv, fsrwv, fsrlv_pl, fsrwv_pl, fkabel, fltg}) f->setValidator(dezimal);
    for (CLineEdit* f : {fsron, fsrlv, fsrwv, fsrlv_pl, fsrwv_pl, fanzstat, fkabel, fltg})
        regional::begrenze(f, 45, 20, QStringLiteral("9999,99"));
    fhinzufuegen = new CPushButton(tr("Hinzufügen"), bearbeiten, CQString("hinzufuegen"));
    fhinzufuegen->setToolTip(tr("Neues Gebiet in der Datenbank anlegen"));
    faendern = new CPushButton(tr("&Ändern"), bearbeiten, CQString("aendern"));
    faendern->setToolTip(tr("Änderungen übernehmen und in Datenbank speichern"));
    floeschen = new CPushButton(tr("&Löschen"), bearbeiten, CQString("loeschen"));
    floeschen->setToolTip(tr("Gebiet löschen\n(oder rechte Maustaste in Liste)"));
    raster->addWidget(fhinzufuegen, 0, 13);
    raster->addWidget(faendern, 1, 13);
    raster->addWidget(floeschen, 0, 14);
    ftabs->addTab(bearbeiten, tr("Bearbeiten"));

    auto* suchen = new QWidget(ftabs);
    QGridLayout* sraster = rechteseite::neues_gitter(suchen);
    auto* l_such = new CQLabel(tr("E-Gebiet"), suchen);
    fsuch_egebiet = new CComboBox(true, suchen, CQString("egebiet"));
    fsuch_egebiet->setObjectName(QStringLiteral("egebiet"));
    // Stays disabled until zeige_gebiete has filled the table, since there is nothing to search
    // before.
    fsuch_egebiet->setEnabled(false);
    l_such->setBuddy(fsuch_egebiet);
    fsuchen = new CPushButton(tr("&Suchen"), suchen, CQString("suchen"));
    sraster->addWidget(l_such, 0, 0);
    sraster->addWidget(fsuch_egebiet, 1, 0);
    sraster->addWidget(fsuchen, 1, 6);
    ftabs->addTab(suchen, tr("Suchen"));

    fmodell = new QStandardItemModel(0, sp_anzahl, this);
    fsortierung = new QSortFilterProxyModel(this);
    fsortierung->setSourceModel(fmodell);
    // Keeps the proxy from sorting again on its own while rows are being appended; the order
    // changes only when a sort is asked for. Row numbers in the methods below run over this proxy,
    // not over fmodell.
    fsortierung->setDynamicSortFilter(false);
    ftabelle = new CQTableView(this, sp_anzahl);
    ftabelle->setObjectName(QStringLiteral("egebiet_tabelle"));
    ftabelle->setze_modelle(fmodell, fsortierung);
    // Lets a right click reach tabrowSelected like a left one; that method then asks
    // nimm_rechtsklick whether to open the menu.
    ftabelle->setze_rechtsklick_klickt(true);
    rechteseite::merke_rechtsklicks(ftabelle);
    // The order must match the sp_ column numbers and the cell list in zeige_gebiete, as both
    // headings and cells are placed by position.
    const struct {
        const char* kopf;
        int breite;
    } spalten[sp_anzahl] = {{"ID", 40},         {"Jahr", 40},       {"Nummer", -1},     {"Erdschlussgebiet", -1},
                            {"Netznr.", -1},    {"Anz. LV", 60},    {"Sr ON-Tr.", 60},  {"Sr LV-Tr.", 60},
                            {"Sr WV-Tr.", 60},  {"Sr LV-Pl.", 60},  {"Sr WV-Pl.", 60},  {"Anz. Stat.", 60},
                            {"Kabell.", 60},    {"Ltg.l.", 60}};
    for (int k = 0; k < sp_anzahl; ++k)
        ftabelle->setze_spalte(k, k == sp_id ? CQString("ID") : CQString(tr(spalten[k].kopf)), spalten[k].breite);
    flayout->addWidget(ftabelle, 1, 0);
    ftabelle->setze_spaltenbreiten();
    flayout->setRowStretch(0, 0);
    // Spare height goes to the table, while the tabs keep their own height.
    flayout->setRowStretch(1, 1);

    // activated comes only from a choice by the user, but editTextChanged and textChanged also
    // fire when code sets the text. This is why the loading methods block fegebiet, fjahr and
    // fnummer.
    connect(fegebiet, QOverload<int>::of(&QComboBox::activated), this, &CErdschlussGebiet_V::changeEGebiet);
    connect(fegebiet, &QComboBox::editTextChanged, this, &CErdschlussGebiet_V::changeEGebiettext);
    connect(fjahr, &QLineEdit::textChanged, this, &CErdschlussGebiet_V::changeJahr);
    connect(fnummer, &QLineEdit::textChanged, this, &CErdschlussGebiet_V::changeNummer);
    connect(faendern, &QPushButton::clicked, this, &CErdschlussGebiet_V::changeEntry);
    connect(fhinzufuegen, &QPushButton::clicked, this, &CErdschlussGebiet_V::addEntry);
    connect(floeschen, &QPushButton::clicked, this, &CErdschlussGebiet_V::deleteEntry);
    connect(ftabelle, &QTableView::clicked, this, &CErdschlussGebiet_V::tabrowSelected);
    connect(fsuchen, &QPushButton::clicked, this, &CErdschlussGebiet_V::findEntries);
    connect(fsuch_egebiet, QOverload<int>::of(&QComboBox::activated), this, &CErdschlussGebiet_V::changeSuchEGebiet);
}

// Refills the shared list and returns the number of areas. The list is emptied first, so after a
// missing connection, no years or a failed read it is empty rather than outdated; the result is 0
// in each of these cases.
int CErdschlussGebiet_V::lese_gebiete()
{
    CErdschlussGebiete::loesche_alle();
    if (!CImport::ist_datenbank_verbunden()) return 0;
    const std::set<int> jahre = CStoerungen::gib_jahre_mit_stoerungen(CQString());
    if (jahre.empty()) return 0;
    std::vector<regionaltabellen::SErdschlussgebiet> zeilen;
    if (!regionaltabellen::lies_erdschlussgebiete(jahre, zeilen)) return 0;
    // The arguments go by position, with srlv before sron, which differs from the order of the
    // table columns.
    for (const regionaltabellen::SErdschlussgebiet& z : zeilen)
        CErdschlussGebiete::neu(z.stid, z.jahr, z.egebiet, z.nummer, z.netz_nr, z.anzlv, z.srlv, z.sron, z.srwv,
                                z.srlv_pl, z.srwv_pl, z.anzstat, z.kabel, z.ltg);
    return static_cast<int>(zeilen.size());
}

bool CErdschlussGebiet_V::ist_in_DB_vorhanden(const CQString& ajahr, const CQString& anummer)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    // False covers more than "not there": it is also the answer without a database, with an
    // unusable name, or when the query fails. Only a failed query is reported.
    if (db == nullptr || !namen_gueltig({tabelle(), spalte(edbe_jahr), spalte(edbe_nummer)})) return false;
    setze_wartecursor(true);
    CSqlFelder werte;
    // Bound in the order of the question marks: year first, then number. The number is compared as
    // text, so "1" and "01" are different areas.
    werte.binde(static_cast<qlonglong>(als_zahl(ajahr)));
    werte.binde(QString(anummer));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? AND %3 = ?;")
                           .arg(spalte(edbe_jahr), tabelle(), spalte(edbe_nummer)));
    CSqlAbfrage abfrage(db->passe_sql_an(sql, werte), werte, db, true);
    bool vorhanden = false;
    if (!abfrage.isActive())
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, seitenklasse(), CQString("ist_in_DB_vorhanden"), tabelle());
    else
        vorhanden = abfrage.next();
    setze_wartecursor(false);
    return vorhanden;
}

// An empty argument means the year in the field. A partly typed year such as "20" is only
// Intermediate for the validator and counts as invalid, so the search does not start while the
// year is still being typed.
bool CErdschlussGebiet_V::ist_jahr_gueltig(const CQString& text) const
{
    QString jahr = text.isEmpty() ? fjahr->text() : QString(text);
    if (jahr.isEmpty()) return false;
    // validate takes its text and position by reference and may change them, hence the local
    // copies.
    int position = 0;
    return fjahr_validator->validate(jahr, position) == QValidator::Acceptable;
}

// True stands for an existing area, which can be changed or deleted; false for a new one, which
// can only be added. The two states exclude each other.
void CErdschlussGebiet_V::aktiviere_buttons(bool b)
{
    fhinzufuegen->setze_aktiv(!b);
    faendern->setze_aktiv(b);
    floeschen->setze_aktiv(b);
}

void CErdschlussGebiet_V::aktualisiere_liste()
{
    setze_wartecursor(true);
    lese_gebiete();
    {
        // Clearing and filling fegebiet would otherwise fire changeEGebiettext, which overwrites
        // the number field while the list is being rebuilt.
        const QSignalBlocker s1(fnummer), s2(fjahr), s3(fegebiet);
        fegebiet->clear();
        fsuch_egebiet->clear();
        // The set gives each name once and in order: an area kept for both 2020 and 2021 appears
        // as a single entry.
        std::set<QString> namen;
        for (const CErdschlussGebiete* g : CErdschlussGebiete::gib_liste()) namen.insert(g->gib_egebiet());
        for (const QString& n : namen) {
            fegebiet->fuege_eintrag_ein(CQString(n));
            fsuch_egebiet->fuege_eintrag_ein(CQString(n));
        }
    }
    setze_wartecursor(false);
    zeige_gebiete();
}

// Rebuilds the table from the shared list without reading the database. Year and number still in
// the fields are looked up again, so the area last worked on is found after a change; if it is
// gone, the first row is taken.
void CErdschlussGebiet_V::zeige_gebiete()
{
    setze_wartecursor(true);
    {
        const QSignalBlocker s1(fnummer), s2(fjahr), s3(fegebiet);
        ftabelle->loesche_alle_zeilen();
        // The ID column appears only with SQL debugging on. Its cells hold a fixed 0, not the
        // database id, so no method may identify a row by it.
        ftabelle->setColumnHidden(sp_id, gib_sql_debug() < 1);
        fg_nummer = fnummer->gib_text();
        fg_jahr = fjahr->gib_text();
        const int jahr = static_cast<int>(als_zahl(fg_jahr));
        bool getroffen = false;
        const auto& liste = CErdschlussGebiete::gib_liste();
        for (const CErdschlussGebiete* g : liste) {
            const bool treffer = g->gib_jahr() == jahr && g->gib_nummer() == fg_nummer;
            ftabelle->fuege_zeile_an({0, g->gib_jahr(), QString(g->gib_nummer()), QString(g->gib_egebiet()),
                                      QString(g->gib_netz_nr()), g->gib_anzlv(), g->gib_sron(), g->gib_srlv(),
                                      g->gib_srwv(), g->gib_srlv_pl(), g->gib_srwv_pl(), g->gib_anzstat(),
                                      g->gib_kabel(), g->gib_ltg()},
                                     treffer, false);
            if (!treffer) continue;
            getroffen = true;
            fg_egebiet = g->gib_egebiet();
            fg_netznr = g->gib_netz_nr();
            fg_anzlv = CQString(QString::number(g->gib_anzlv()));
            fg_anzstat = CQString(QString::number(g->gib_anzstat()));
            fg_sron = CQString(als_text(g->gib_sron()));
            fg_srlv = CQString(als_text(g->gib_srlv()));
            fg_srwv = CQString(als_text(g->gib_srwv()));
            fg_srlv_pl = CQString(als_text(g->gib_srlv_pl()));
            fg_srwv_pl = CQString(als_text(g->gib_srwv_pl()));
            fg_kabel = CQString(als_text(g->gib_kabel()));
            fg_ltg = CQString(als_text(g->gib_ltg()));
        }
        ftabelle->passe_spaltenbreiten_an(false);
        ftabelle->resizeColumnsToContents();
        ftabelle->setze_sortierindikator(sp_jahr);
        if (!getroffen && !liste.empty()) ftabelle->waehle_zeile(0, true);
        // Loads the selected row into the fields. It also replaces the fg_ values set in the loop
        // by the texts as the fields show them, which changeEntry needs for its comparison. With
        // an empty list the fields stay as they are.
        if (!liste.empty()) tabrowSelected(QModelIndex());
        fsuchen->setEnabled(true);
        aktiviere_buttons(true);
        fsuch_egebiet->setEnabled(true);
        fsuch_egebiet->setFocus();
    }
    setze_wartecursor(false);
}

// Goes by the table's selection and ignores the index, so it can be called with an empty one after
// selecting a row in code. With several rows selected, the first in the current sort order is
// loaded.
void CErdschlussGebiet_V::tabrowSelected(const QModelIndex& /*index*/)
{
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    for (int zeile = 0; auswahl != nullptr && zeile < fsortierung->rowCount(); ++zeile) {
        if (!auswahl->isRowSelected(zeile, QModelIndex())) continue;
        const auto zelle = [&](int s) { return CQString(ftabelle->gib_zellwert(zeile, s).toString()); };
        fg_jahr = zelle(sp_jahr);
        fg_egebiet = zelle(sp_egebiet);
        fg_nummer = zelle(sp_nummer);
        fg_netznr = zelle(sp_netznr);
        fg_anzlv = zelle(sp_anzlv);
        fg_srlv_pl = zelle(sp_srlv_pl);
        fg_srwv_pl = zelle(sp_srwv_pl);
        fg_srlv = zelle(sp_srlv);
        fg_srwv = zelle(sp_srwv);
        fg_sron = zelle(sp_sron);
        fg_anzstat = zelle(sp_anzstat);
        fg_kabel = zelle(sp_kabel);
        fg_ltg = zelle(sp_ltg);
        // Without these blockers, setting the number or year would fire changeNummer, which calls
        // this method again. When zeige_gebiete is the caller the signals are already blocked, and
        // the inner blockers restore that state, so they remain blocked until the outer ones end.
        const QSignalBlocker s1(fnummer), s2(fjahr), s3(fegebiet);
        fegebiet->setze_aktuellen_text(fg_egebiet);
        fsuch_egebiet->setze_aktuellen_text(fg_egebiet);
        fjahr->setze_text(fg_jahr);
        fnummer->setze_text(fg_nummer);
        fnetznr->setze_text(fg_netznr);
        fanzlv->setze_text(fg_anzlv);
        fsrlv_pl->setze_text(fg_srlv_pl);
        fsrwv_pl->setze_text(fg_srwv_pl);
        fsrlv->setze_text(fg_srlv);
        fsrwv->setze_text(fg_srwv);
        fsron->setze_text(fg_sron);
        fanzstat->setze_text(fg_anzstat);
        fkabel->setze_text(fg_kabel);
        fltg->setze_text(fg_ltg);
        // The number fields show decimals with the program's separator: the
        // row is remembered as the fields show it.
        const std::pair<CQString*, CLineEdit*> zahlen[] = {
            {&fg_anzlv, fanzlv},   {&fg_srlv_pl, fsrlv_pl}, {&fg_srwv_pl, fsrwv_pl}, {&fg_srlv, fsrlv},
            {&fg_srwv, fsrwv},     {&fg_sron, fsron},       {&fg_anzstat, fanzstat}, {&fg_kabel, fkabel},
            {&fg_ltg, fltg}};
        for (const auto& z : zahlen) *z.first = z.second->gib_text();
        break;
    }
    if (rechteseite::nimm_rechtsklick(ftabelle)) {
        // The menu lives on the stack and owns its action. exec returns only once it is closed, so
        // both exist as long as they are needed. deleteEntry works on the selection, which is the
        // row loaded above.
        CQMenu menue(this);
        auto* aktion = new CAction(gib_icon_minicross(), tr("Löschen"), &menue);
        aktion->setStatusTip(tr("Löschen E-Gebiet"));
        aktion->setToolTip(tr("Erdschlussgebiet aus Liste entfernen"));
        connect(aktion, &QAction::triggered, this, &CErdschlussGebiet_V::deleteEntry);
        menue.addAction(aktion);
        menue.exec(ftabelle->gib_kontextposition());
    }
}

// Adds the area in the fields as a new row. Without a valid year, a number and a name it does
// nothing, and it asks before it touches the database. Other fields may be empty; their numbers
// are then stored as 99999999.
void CErdschlussGebiet_V::addEntry()
{
    const CQString nummer = fnummer->gib_text();
    const CQString egebiet(fegebiet->currentText());
    if (!ist_jahr_gueltig() || nummer.isEmpty() || egebiet.isEmpty()) return;
    const CQString jahr_text = fjahr->gib_text();
    if (!rechteseite::frage_ja_nein(this, gib_programmname(),
                                    CQString(tr("Erdschlussgebiet %1 '%2' für Jahr %3 hinzufügen?")
                                                 .arg(nummer, egebiet, jahr_text))))
        return;
    setze_wartecursor(true);
    const unsigned jahr = als_zahl(jahr_text);
    // Year and number must stay unique, because changeEntry and deleteEntry address a row by this
    // pair alone.
    if (ist_in_DB_vorhanden(jahr_text, nummer)) {
        setze_wartecursor(false);
        melde_warnung(this, CQString(tr("Fehler beim Ändern")),
                      CQString(tr("E-Gebiet %1 im Jahr %2 bereits in DB enthalten!").arg(nummer, jahr_text)));
        return;
    }
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr || !namen_gueltig({tabelle(), spalte(edbe_stid)})) {
        setze_wartecursor(false);
        return;
    }
    // The new id and its values in one transaction: a failed write leaves
    // no row holding only the id.
    CTransaktion transaktion(db);
    int id = -1;
    bool einfuegen = true;
    // A non-empty result is an error text. On success id holds the new key, and einfuegen tells
    // whether the row still has to be inserted or already exists and must be updated.
    if (!db->NeuerDatensatz(tabelle(), spalte(edbe_stid), id, einfuegen).isEmpty()) {
        setze_wartecursor(false);
        return;
    }
    CSqlFelder felder;
    // For an insert the id has to be the first column; the calls below then append name and value
    // together, so the order of columns and bound values agrees.
    if (einfuegen) CIDataBase::beginne_insert(felder, id);
    schreibe_feld_uint(einfuegen, felder, spalte(edbe_jahr), jahr);
    CIDataBase::schreibe_feld_text(einfuegen, felder, spalte(edbe_nummer), 0, nummer);
    CIDataBase::schreibe_feld_text(einfuegen, felder, spalte(edbe_egebiet), 0, egebiet);
    CIDataBase::schreibe_feld_text(einfuegen, felder, spalte(edbe_netz_nr), 0, fnetznr->gib_text());
    schreibe_feld_uint(einfuegen, felder, spalte(edbe_anzlv), als_zahl(fanzlv->text()));
    CIDataBase::schreibe_feld_double(einfuegen, felder, spalte(edbe_srlv), als_dezimal(fsrlv->text()));
    CIDataBase::schreibe_feld_double(einfuegen, felder, spalte(edbe_sron), als_dezimal(fsron->text()));
    schreibe_feld_uint(einfuegen, felder, spalte(edbe_anzstat), als_zahl(fanzstat->text()));
    CIDataBase::schreibe_feld_double(einfuegen, felder, spalte(edbe_kabel), als_dezimal(fkabel->text()));
    CIDataBase::schreibe_feld_double(einfuegen, felder, spalte(edbe_ltg), als_dezimal(fltg->text()));
    CIDataBase::schreibe_feld_double(einfuegen, felder, spalte(edbe_srwv), als_dezimal(fsrwv->text()));
    CIDataBase::schreibe_feld_double(einfuegen, felder, spalte(edbe_srlv_pl), als_dezimal(fsrlv_pl->text()));
    CIDataBase::schreibe_feld_double(einfuegen, felder, spalte(edbe_srwv_pl), als_dezimal(fsrwv_pl->text()));
    // Checks the column names before they enter the statement text. The loop relies on the numbers
    // of the columns written above lying between edbe_jahr and edbe_srwv_pl; a new column outside
    // that range needs its own check.
    for (unsigned s = edbe_jahr; s <= edbe_srwv_pl; ++s)
        if (!ist_sql_name(spalte(s))) {
            transaktion.verwirf();
            setze_wartecursor(false);
            return;
        }
    const CQString sql = einfuegen ? CIDataBase::gib_insert_text(felder, tabelle(), spalte(edbe_stid))
                                   : CIDataBase::gib_update_text(felder, tabelle(), spalte(edbe_stid), id);
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
    // Both the statement and the commit must succeed. The list is read again only afterwards, so
    // it shows the stored state.
    if (abfrage.isActive() && transaktion.bestaetige()) {
        setze_wartecursor(false);
        aktualisiere_liste();
        return;
    }
    // Rolled back before the message appears, so the transaction does not stay open while the user
    // reads it.
    transaktion.verwirf();
    CIDataBase::melde_sql_fehler(abfrage, sql, felder, seitenklasse(), CQString("addEntry"), tabelle());
    setze_wartecursor(false);
    melde_kritisch(this, gib_programmname(), CQString(tr("Fehler beim Zugriff auf Tabelle Erdschlussgebiete !")));
    zeige_protokollfenster();
}

// Writes the fields over the remembered row. Unlike addEntry it does not ask first, but it returns
// without a write when nothing differs.
void CErdschlussGebiet_V::changeEntry()
{
    const CQString nummer = fnummer->gib_text();
    const CQString egebiet(fegebiet->currentText());
    if (!ist_jahr_gueltig() || nummer.isEmpty() || egebiet.isEmpty()) return;
    // Compares texts, not numbers. This works because tabrowSelected stored the fg_ values as the
    // fields display them; with raw cell texts, "12.5" against "12,5" would look like a change.
    const std::pair<CQString, const CQString*> vergleich[] = {
        {egebiet, &fg_egebiet},           {nummer, &fg_nummer},           {fnetznr->gib_text(), &fg_netznr},
        {fjahr->gib_text(), &fg_jahr},    {fanzlv->gib_text(), &fg_anzlv}, {fsron->gib_text(), &fg_sron},
        {fsrlv->gib_text(), &fg_srlv},    {fsrwv->gib_text(), &fg_srwv},   {fsrlv_pl->gib_text(), &fg_srlv_pl},
        {fsrwv_pl->gib_text(), &fg_srwv_pl}, {fanzstat->gib_text(), &fg_anzstat}, {fkabel->gib_text(), &fg_kabel},
        {fltg->gib_text(), &fg_ltg}};
    bool gleich = true;
    for (const auto& v : vergleich) gleich = gleich && v.first == *v.second;
    if (gleich) return;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr || !namen_gueltig({tabelle()})) return;
    for (unsigned s = edbe_jahr; s <= edbe_srwv_pl; ++s)
        if (!ist_sql_name(spalte(s))) return;
    CSqlFelder felder;
    CIDataBase::schreibe_feld_text(false, felder, spalte(edbe_nummer), 0, nummer);
    schreibe_feld_uint(false, felder, spalte(edbe_jahr), als_zahl(fjahr->text()));
    CIDataBase::schreibe_feld_text(false, felder, spalte(edbe_egebiet), 0, egebiet);
    CIDataBase::schreibe_feld_text(false, felder, spalte(edbe_netz_nr), 0, fnetznr->gib_text());
    schreibe_feld_uint(false, felder, spalte(edbe_anzlv), als_zahl(fanzlv->text()));
    CIDataBase::schreibe_feld_double(false, felder, spalte(edbe_srlv), als_dezimal(fsrlv->text()));
    CIDataBase::schreibe_feld_double(false, felder, spalte(edbe_sron), als_dezimal(fsron->text()));
    schreibe_feld_uint(false, felder, spalte(edbe_anzstat), als_zahl(fanzstat->text()));
    CIDataBase::schreibe_feld_double(false, felder, spalte(edbe_kabel), als_dezimal(fkabel->text()));
    CIDataBase::schreibe_feld_double(false, felder, spalte(edbe_ltg), als_dezimal(fltg->text()));
    CIDataBase::schreibe_feld_double(false, felder, spalte(edbe_srwv), als_dezimal(fsrwv->text()));
    CIDataBase::schreibe_feld_double(false, felder, spalte(edbe_srlv_pl), als_dezimal(fsrlv_pl->text()));
    CIDataBase::schreibe_feld_double(false, felder, spalte(edbe_srwv_pl), als_dezimal(fsrwv_pl->text()));
    // The row is found by the remembered number and year, not by the fields, which already hold
    // the new values. These two must be bound last, since their question marks follow those of the
    // SET part.
    felder.binde(QString(fg_nummer));
    felder.binde(static_cast<qlonglong>(als_zahl(fg_jahr)));
    // mid(1) drops the first character of the column list, so spalten() has to begin with its
    // separator; otherwise the first column name would be damaged.
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND %4 = ?;")
                           .arg(tabelle(), QString(felder.spalten()).mid(1), spalte(edbe_nummer),
                                spalte(edbe_jahr)));
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
    if (abfrage.isActive()) {
        aktualisiere_liste();
        return;
    }
    CIDataBase::melde_sql_fehler(abfrage, sql, felder, seitenklasse(), CQString("changeEntry"), tabelle());
    melde_kritisch(this, gib_programmname(), CQString(tr("Fehler beim Zugriff auf Erdschlussgebiettabelle !")));
    zeige_protokollfenster();
}

// Serves the button as well as the context menu. It deletes one area, even if a search has
// selected several rows.
void CErdschlussGebiet_V::deleteEntry()
{
    QItemSelectionModel* auswahl = ftabelle->selectionModel();
    int gefunden = -1;
    for (int zeile = 0; auswahl != nullptr && zeile < fsortierung->rowCount(); ++zeile) {
        if (!auswahl->isRowSelected(zeile, QModelIndex())) continue;
        bool ok = false;
        // Only ok matters here: a selected row whose year cell is no whole number is passed over.
        ftabelle->gib_zellwert(zeile, sp_jahr).toString().toInt(&ok);
        if (ok) {
            gefunden = zeile;
            break;
        }
    }
    if (gefunden < 0) return;
    // The values are copied out of the table before the question is asked, so the row named in the
    // dialog is the one deleted.
    const QString egebiet = ftabelle->gib_zellwert(gefunden, sp_egebiet).toString();
    const QString nummer = ftabelle->gib_zellwert(gefunden, sp_nummer).toString();
    const int jahr = ftabelle->gib_zellwert(gefunden, sp_jahr).toString().toInt();
    if (!rechteseite::frage_ja_nein(this, gib_programmname(),
                                    CQString(tr("Erdschlussgebiet '%1' Nummer %2 für Jahr %3 endgültig löschen?")
                                                 .arg(egebiet, nummer)
                                                 .arg(jahr))))
        return;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr || !namen_gueltig({tabelle(), spalte(edbe_nummer), spalte(edbe_jahr)})) return;
    setze_wartecursor(true);
    CSqlFelder werte;
    // Number first, then year, as the question marks in the statement stand; ist_in_DB_vorhanden
    // uses the opposite order.
    werte.binde(nummer);
    werte.binde(jahr);
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?;")
                           .arg(tabelle(), spalte(edbe_nummer), spalte(edbe_jahr)));
    CSqlAbfrage abfrage(db->passe_sql_an(sql, werte), werte, db);
    if (abfrage.isActive()) {
        CQCat::gib_instanz()->info(CQString(tr(" '%1' Nummer %2 für Jahr %3 gelöscht").arg(egebiet, nummer).arg(jahr)));
        setze_wartecursor(false);
        aktualisiere_liste();
        return;
    }
    setze_wartecursor(false);
    zeige_protokollfenster();
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, seitenklasse(), CQString("deleteEntry"), tabelle());
    melde_kritisch(this, gib_programmname(), CQString(tr("Fehler beim Zugriff auf Erdschlussgebiettabelle !")));
}

void CErdschlussGebiet_V::findEntries()
{
    const QString text = fsuch_egebiet->currentText();
    // Finds the text anywhere in the name and minds upper and lower case: "Nord" matches "Nordost"
    // but not "nord". An empty search text is contained in every name and so selects all rows.
    const auto trifft = [&](int zeile) {
        return ftabelle->gib_zellwert(zeile, sp_egebiet).toString().contains(text, Qt::CaseSensitive);
    };
    bool gefunden = false;
    // A first pass only checks for a hit, so an unsuccessful search leaves sorting and selection
    // as they were.
    for (int zeile = 0; zeile < fsortierung->rowCount() && !gefunden; ++zeile) gefunden = trifft(zeile);
    if (!gefunden) return;
    // Must come before the second loop, because sorting changes the row numbers that waehle_zeile
    // is given.
    ftabelle->setze_sortierindikator(sp_egebiet);
    bool erste = true;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (!trifft(zeile)) continue;
        ftabelle->waehle_zeile(zeile, erste);
        // Called for the first hit only, so the fields show that one while the further hits are
        // just marked.
        if (erste) tabrowSelected(ftabelle->gib_index(zeile));
        erste = false;
    }
}

// Choosing a name to search for does nothing yet: "&Suchen" starts the search.
void CErdschlussGebiet_V::changeSuchEGebiet(int /*index*/) {}

// activated also comes when the same entry is chosen again, where the text does not change and
// editTextChanged stays silent.
void CErdschlussGebiet_V::changeEGebiet(int /*index*/) { changeEGebiettext(); }

// Compares the displayed texts exactly, so the number "1" does not find "01".
bool CErdschlussGebiet_V::passt(int zeile, const QString& jahr, const QString& nummer) const
{
    return ftabelle->gib_zellwert(zeile, sp_jahr).toString() == jahr &&
           ftabelle->gib_zellwert(zeile, sp_nummer).toString() == nummer;
}

// Finds the number belonging to a name in the chosen year and selects its rows. It runs on each
// change of the text, so nothing happens while the year is incomplete or the name is empty.
void CErdschlussGebiet_V::changeEGebiettext()
{
    const CQString egebiet(fegebiet->currentText());
    if (!ist_jahr_gueltig() || egebiet.isEmpty()) return;
    fg_egebiet = egebiet;
    fg_jahr = fjahr->gib_text();
    const int jahr = static_cast<int>(als_zahl(fg_jahr));
    fg_nummer = CErdschlussGebiete::gib_nummer_zu_name(jahr, egebiet);
    // Signals are not blocked here: a changed number fires changeNummer, which loads the matching
    // row into the other fields.
    fnummer->setze_text(fg_nummer);
    const QString jahr_text = fg_jahr;
    const QString nummer = fg_nummer;
    bool erste = true;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (!passt(zeile, jahr_text, nummer)) continue;
        ftabelle->waehle_zeile(zeile, erste);
        erste = false;
    }
}

// The year is half of the key, so a new year needs the same lookup as a new number.
void CErdschlussGebiet_V::changeJahr() { changeNummer(); }

void CErdschlussGebiet_V::changeNummer()
{
    if (!ist_jahr_gueltig() || fnummer->text().isEmpty()) return;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (!passt(zeile, fjahr->text(), fnummer->text())) continue;
        ftabelle->waehle_zeile(zeile, true);
        // Selecting in code is no click, so the row has to be loaded explicitly. The loop ends
        // right after, because the fields it compares with have just been rewritten.
        tabrowSelected(ftabelle->gib_index(zeile));
        return;
    }
    // No row has this year and number, so the entry can only be a new area. With 2021 and "7" not
    // in the table, adding becomes possible and changing and deleting are switched off.
    aktiviere_buttons(false);
}
