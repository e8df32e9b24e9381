/*
 * Drives the list pages of regional tables from a table description. The functions in namespace
 * regional build the SQL, read rows into records, look for an existing key and write or delete one
 * record. The page class shows the records in a sorted table below their input fields. baue_seite
 * has to run first, as it creates the widgets the other methods use. aktualisiere_liste then
 * reloads and selects a row, which fills the fields and sets faktuell, the record a change acts
 * on. Adding, changing and deleting end in such a reload, so record pointers must not be kept
 * across them.
 */
#include "zevav/master/regional/regional_seite.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/cqlabel.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/regionaltabellen_db.h"
#include "zevav/db/transaktion.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"
#include "zevav/model/cstoerungen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>

namespace {

QGridLayout* neues_raster(QWidget* eltern)
{
    auto* raster = new QGridLayout(eltern);
    raster->setSpacing(3);
    raster->setContentsMargins(3, 3, 3, 3);
    return raster;
}

// The table entry of the global electricity description; null without.
const CDBTabelle* gib_beschreibung(unsigned int tabelle)
{
    CIDataBase* zevav = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = zevav != nullptr ? zevav->gib_datenstruktur() : nullptr;
    return struktur != nullptr ? struktur->gib_tabelle(tabelle) : nullptr;
}

// Without a loaded description a substitute text comes back, so the result must pass ist_sql_name
// before it goes into SQL, as the functions below make sure.
CQString tabellenname(unsigned int tabelle)
{
    CIDataBase* zevav = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = zevav != nullptr ? zevav->gib_datenstruktur() : nullptr;
    return struktur != nullptr ? struktur->gib_tabellenname(tabelle) : CQString("?tab?");
}

void melde_name_ungueltig(const SRegionalTabelle& t, const char* methode, const QString& name)
{
    protokolliere_meldung(E_FATALER_FEHLER, t.klasse, CQString(methode),
                          CQString(QCoreApplication::translate("regional", "Ungültiger Name in der "
                                                                           "Tabellenbeschreibung: %1")
                                       .arg(name)));
}

}  // namespace

// ---- the operations driven by the description

namespace regional {

// Empty, negative, non-numeric and too large input all give REGIONAL_NICHT_GESETZT, so the caller
// cannot tell a missing value from a wrong one: " 12 " gives 12, "-3" gives the marker.
unsigned int lese_uint(const QString& text)
{
    bool ok = false;
    const unsigned int wert = text.trimmed().toUInt(&ok);
    return ok ? wert : REGIONAL_NICHT_GESETZT;
}

double lese_double(const QString& text)
{
    bool ok = false;
    const QString getrimmt = text.trimmed();
    double wert = CQString(getrimmt).toDouble(&ok);
    // The fields turn a decimal point into a comma whatever the locale.
    if (!ok && getrimmt.count(QLatin1Char(',')) == 1)
        wert = CQString(QString(getrimmt).replace(QLatin1Char(','), QLatin1Char('.'))).toDouble(&ok);
    return ok ? wert : static_cast<double>(REGIONAL_NICHT_GESETZT);
}

// Returns an empty text rather than a partial statement when a name fails the check or no column
// is readable. The columns follow the order of gib_enumeratoren, filtered by ist_lesbar.
// lese_liste repeats this walk to match values to columns by position, so both loops must be
// changed together.
CQString gib_lese_sql(const SRegionalTabelle& t, const CDBTabelle& beschreibung, const CQString& name,
                      const std::set<int>* jahre)
{
    if (!ist_sql_name(name)) return CQString();
    QStringList spalten;
    for (unsigned int spalte : beschreibung.gib_enumeratoren()) {
        if (!regionaltabellen::ist_lesbar(beschreibung.gib_datentyp(spalte))) continue;
        const CQString s = beschreibung.gib_spaltenname(spalte);
        if (!ist_sql_name(s)) return CQString();
        spalten << s;
    }
    if (spalten.isEmpty()) return CQString();
    QString sql = QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM %1").arg(name);
    // A null pointer means no year filter. A set that is passed must hold at least one year,
    // because the chop below relies on a trailing "OR "; lese_liste returns early for an empty
    // one.
    if (jahre != nullptr) {
        const CQString jahr = beschreibung.gib_spaltenname(t.jahr_spalte);
        if (!ist_sql_name(jahr)) return CQString();
        sql += QStringLiteral(" WHERE ( ");
        for (int j : *jahre) sql += QStringLiteral(" (%1 = %2) OR ").arg(jahr).arg(j);
        // Removes the last "OR ": for 2020 and 2021 the loop leaves "(jahr = 2020) OR (jahr =
        // 2021) OR ", and the final three characters go. The bracket opened above is still open
        // here.
        sql.chop(3);
    }
    // Whichever branch ends the statement also closes the bracket of the year filter. ASC belongs
    // to the second sort column; the first is ascending by SQL's default.
    if (t.sortierung1 != 0) {
        const CQString s1 = beschreibung.gib_spaltenname(t.sortierung1);
        const CQString s2 = beschreibung.gib_spaltenname(t.sortierung2);
        if (!ist_sql_name(s1) || !ist_sql_name(s2)) return CQString();
        sql += QStringLiteral("%1 ORDER BY %2,%3 ASC;").arg(jahre != nullptr ? QStringLiteral(" )") : QString(), s1, s2);
    } else if (jahre != nullptr) {
        sql += QStringLiteral(" );");
    }
    return CQString(sql);
}

// Returns the number of records read. Failures also give 0, so the result alone does not tell an
// error from an empty table. The callbacks leave the record type and its container to the caller:
// neu supplies a record, and after haenge_an this function keeps no pointer to it.
int lese_liste(const SRegionalTabelle& t, bool nur_bekannte_jahre, const QString& lesefehler,
               const std::function<void()>& leere, const std::function<CSpaltenwertDatensatz*()>& neu,
               const std::function<void(CSpaltenwertDatensatz*)>& haenge_an)
{
    std::set<int> jahre;
    if (nur_bekannte_jahre) jahre = CStoerungen::gib_jahre_mit_stoerungen(CQString());
    // Called before any of the checks, so a failed read ends with the cleared list and not with
    // the previous contents.
    leere();
    // Needed because no valid year condition can be formed from an empty set.
    if (nur_bekannte_jahre && jahre.empty()) return 0;
    const CDBTabelle* beschreibung = gib_beschreibung(t.tabelle);
    CCDataBase* db = gib_zevav_datenbank() != nullptr ? CIDataBase::gib_datenbank() : nullptr;
    if (beschreibung == nullptr || db == nullptr) return 0;
    const CQString name = tabellenname(t.tabelle);
    CQString sql = gib_lese_sql(t, *beschreibung, name, nur_bekannte_jahre ? &jahre : nullptr);
    if (sql.isEmpty()) {
        melde_name_ungueltig(t, t.leser, name);
        return 0;
    }
    sql = db->passe_sql_an(sql);
    // The statement runs in the constructor, which is why the state is checked at once.
    CSqlAbfrage abfrage(sql, db, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString(lesefehler));
        CIDataBase::melde_sql_fehler(abfrage, sql, t.klasse, CQString(t.leser), name);
        return 0;
    }
    // An entry's position here equals its position in the SELECT list, and the description need
    // not be asked again for every row.
    std::vector<std::pair<unsigned int, unsigned int>> spalten;  // enumerator, kind
    for (unsigned int spalte : beschreibung->gib_enumeratoren()) {
        const unsigned int typ = beschreibung->gib_datentyp(spalte);
        if (regionaltabellen::ist_lesbar(typ)) spalten.emplace_back(spalte, typ);
    }
    int anzahl = 0;
    while (abfrage.next()) {
        CSpaltenwertDatensatz* satz = neu();
        int k = 0;
        for (const auto& [spalte, typ] : spalten) {
            // k advances before the kind is examined, so a kind without a case leaves the
            // following columns aligned.
            const QVariant wert = abfrage.value(k++);
            switch (typ) {
            case 1: satz->setze_bool(spalte, CIDataBase::gib_sql_bool(wert, false)); break;
            case 4: satz->setze_double(spalte, CIDataBase::gib_sql_double(wert)); break;
            case 5: satz->setze_int(spalte, CIDataBase::gib_sql_int(wert)); break;
            // Read as signed and then converted, so a stored -1 arrives as 4294967295.
            case 8: satz->setze_uint(spalte, static_cast<unsigned int>(CIDataBase::gib_sql_int(wert))); break;
            // Besides the column value this sets the record's own id, by which db_aktion later
            // finds the row to change or delete.
            case 17: {
                const int rid = CIDataBase::gib_sql_int(wert);
                satz->setze_uint(spalte, static_cast<unsigned int>(rid));
                satz->setze_rid(rid);
                break;
            }
            case 18: satz->setze_string(spalte, CIDataBase::gib_sql_string(wert)); break;
            case 21: satz->setze_zeit(spalte, CIDataBase::gib_sql_zeit(wert)); break;
            default: break;
            }
        }
        haenge_an(satz);
        ++anzahl;
    }
    return anzahl;
}

// Asks the database and not the loaded list, so rows left out by the year filter count as well.
// auswahl_spalte only gives the SELECT something to return; the answer is whether a row comes
// back. A failed query or a missing description gives false, just like an absent key. There is no
// early return, so the wait cursor is reset on each of these ways.
bool ist_in_db_vorhanden(const SRegionalTabelle& t, const CQString& ajahr, const CQString& schluessel,
                         unsigned int auswahl_spalte)
{
    setze_wartecursor(true);
    bool vorhanden = false;
    const CDBTabelle* beschreibung = gib_beschreibung(t.tabelle);
    CCDataBase* db = gib_zevav_datenbank() != nullptr ? CIDataBase::gib_datenbank() : nullptr;
    if (beschreibung != nullptr && db != nullptr) {
        const CQString name = tabellenname(t.tabelle);
        const CQString auswahl = beschreibung->gib_spaltenname(auswahl_spalte);
        const CQString jahr = beschreibung->gib_spaltenname(t.jahr_spalte);
        const CQString schluessel_spalte = beschreibung->gib_spaltenname(t.schluessel_spalte);
        if (!ist_sql_name(name) || !ist_sql_name(auswahl) || !ist_sql_name(jahr) || !ist_sql_name(schluessel_spalte)) {
            melde_name_ungueltig(t, "ist_in_DB_vorhanden", name);
        } else {
            bool ok = false;
            const int j = ajahr.toInt(&ok);
            CSqlFelder werte;
            // Text that is no whole number is searched as the not-set marker, the same one
            // lese_uint puts into a record for such text.
            werte.binde(ok ? j : static_cast<int>(REGIONAL_NICHT_GESETZT));
            werte.binde(QString(schluessel));
            const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=? AND %4=?;")
                                   .arg(auswahl, name, jahr, schluessel_spalte));
            CSqlAbfrage abfrage(db->passe_sql_an(sql, werte), werte, db, true);
            if (abfrage.isActive())
                vorhanden = abfrage.next();
            else
                CIDataBase::melde_sql_fehler(abfrage, sql, werte, t.klasse, CQString("ist_in_DB_vorhanden"), name);
        }
    }
    setze_wartecursor(false);
    return vorhanden;
}

// aktion 0 deletes, 1 adds and 2 updates the row with the record's id; larger values are refused.
// An empty result means success, anything else is an error text. Names go into the SQL only after
// the check, values are collected in felder and bound.
CQString db_aktion(const SRegionalTabelle& t, CSpaltenwertDatensatz* satz, unsigned int aktion,
                   const QString& speicherfehler)
{
    CCDataBase* db = gib_zevav_datenbank() != nullptr ? CIDataBase::gib_datenbank() : nullptr;
    if (db == nullptr) {
        const CQString text(QCoreApplication::translate("regional", "Datenbank nicht verbunden"));
        CQCat::gib_instanz()->error(text);
        zeige_protokollfenster();
        return text;
    }
    // Built ahead of the null check, so a missing record still gives a message, with an empty key
    // in it.
    const CQString fehler(speicherfehler.arg(satz != nullptr ? QString(satz->gib_string(t.schluessel_spalte))
                                                             : QString()));
    const CDBTabelle* beschreibung = gib_beschreibung(t.tabelle);
    const CQString name = tabellenname(t.tabelle);
    const CQString id_spalte = beschreibung != nullptr ? beschreibung->gib_spaltenname(t.id_spalte) : CQString();
    if (satz == nullptr || aktion > 2 || beschreibung == nullptr || !ist_sql_name(name) || !ist_sql_name(id_spalte)) {
        if (beschreibung != nullptr && (!ist_sql_name(name) || !ist_sql_name(id_spalte)))
            melde_name_ungueltig(t, "db_aktion", name);
        CQCat::gib_instanz()->error(fehler);
        zeige_protokollfenster();
        return fehler;
    }

    // A row that holds only its new id is completed in the same transaction.
    CTransaktion transaktion(db);
    CSqlFelder felder;
    CQString sql;
    if (aktion == 0) {
        felder.binde(satz->frid);
        sql = CQString(QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(name, id_spalte));
    } else {
        bool einfuegen = false;
        int id = satz->frid;
        if (aktion == 1) {
            // Fills id and einfuegen by reference. Either the row already exists with nothing but
            // its id and is completed by an UPDATE, or einfuegen is set and a single INSERT writes
            // all fields.
            const CQString antwort = db->NeuerDatensatz(name, id_spalte, id, einfuegen);
            if (!antwort.isEmpty()) return antwort;
            // The id is kept twice, as record id and as column value, and both have to agree for
            // later updates and deletions.
            satz->setze_rid(id);
            satz->setze_uint(t.id_spalte, static_cast<unsigned int>(id));
            if (einfuegen) CIDataBase::beginne_insert(felder, id);
        } else {
            // An update writes this column first, and the loop below skips it so that it is not
            // set twice. An unusable name is an error here, whereas in the loops such a column is
            // left out and the rest is still saved.
            const CQString fuehr = beschreibung->gib_spaltenname(t.fuehr_spalte);
            if (!ist_sql_name(fuehr)) {
                melde_name_ungueltig(t, "db_aktion", fuehr);
                CQCat::gib_instanz()->error(fehler);
                zeige_protokollfenster();
                return fehler;
            }
            ::schreibe_feld_uint(false, felder, fuehr, satz->gib_uint(t.fuehr_spalte), true);
        }
        // The id is left out of the fields: an insert received it through beginne_insert, an
        // update is given it separately below.
        for (unsigned int spalte : beschreibung->gib_ids_uint()) {
            if (spalte == t.id_spalte || (aktion == 2 && spalte == t.fuehr_spalte)) continue;
            const CQString s = beschreibung->gib_spaltenname(spalte);
            if (!ist_sql_name(s)) continue;
            ::schreibe_feld_uint(einfuegen, felder, s, satz->gib_uint(spalte), true);
        }
        for (unsigned int spalte : beschreibung->gib_ids_double()) {
            const CQString s = beschreibung->gib_spaltenname(spalte);
            if (!ist_sql_name(s)) continue;
            CIDataBase::schreibe_feld_double(einfuegen, felder, s, satz->gib_double(spalte));
        }
        for (unsigned int spalte : beschreibung->gib_ids_string()) {
            const CQString s = beschreibung->gib_spaltenname(spalte);
            if (!ist_sql_name(s)) continue;
            // The length limit comes from the description, otherwise from the database's default
            // for kind 18, the one lese_liste reads as text.
            const int laenge = beschreibung->gib_groesse(spalte, db->gib_standardlaenge(18));
            CIDataBase::schreibe_feld_text(einfuegen, felder, s, laenge, satz->gib_string(spalte));
        }
        sql = einfuegen ? CIDataBase::gib_insert_text(felder, name, id_spalte)
                        : CIDataBase::gib_update_text(felder, name, id_spalte, id);
    }
    CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db, true);
    // The commit is attempted only if the statement ran, and a failure of either one leads to the
    // rollback.
    if (!abfrage.isActive() || !transaktion.bestaetige()) {
        transaktion.verwirf();
        CQCat::gib_instanz()->error(fehler);
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, t.klasse, CQString("db_aktion"), name);
        zeige_protokollfenster();
        return fehler;
    }
    return CQString();
}

}  // namespace regional

// ---- the page frame

CRegionalListenSeite::CRegionalListenSeite(QWidget* eltern, const CQString& name, const SRegionalTabelle& tabelle,
                                           const char* kontext)
    : CWidget(eltern, name, Qt::WindowFlags()), ftabelle(tabelle), fkontext(kontext)
{
}

CRegionalListenSeite::~CRegionalListenSeite() = default;

// Texts are looked up in the translation context the derived page gave to the constructor, so two
// pages can translate the same source text differently.
QString CRegionalListenSeite::tr_s(const char* text) const { return QCoreApplication::translate(fkontext, text); }

// The inputs are copied first and the copies then receive their field pointers, so gib_feld finds
// a field only after this has run. The first entry of ansicht belongs to the ID column (spalte 0),
// since aktualisiere_liste hides table column 0 outside SQL debugging.
void CRegionalListenSeite::baue_seite(const std::vector<SEingabe>& eingaben, int knopfspalte,
                                      const std::vector<SAnsichtsspalte>& ansicht)
{
    feingaben = eingaben;
    fspalten = ansicht;
    fraster = neues_raster(this);

    ftabs = new QTabWidget(this);
    fbearbeiten = new QWidget(ftabs);
    fbearbeiten_raster = neues_raster(fbearbeiten);
    for (SEingabe& e : feingaben) {
        auto* label = new CQLabel(tr_s(e.label), fbearbeiten);
        e.feld = new CLineEdit(fbearbeiten, CQString());
        label->setBuddy(e.feld);
        label->resize(label->sizeHint());
        // Every line of a label of several lines gets the font's full height.
        const int zeilen = static_cast<int>(QString(tr_s(e.label)).count(QLatin1Char('\n'))) + 1;
        label->setMinimumSize(label->sizeHint().expandedTo(QSize(0, label->fontMetrics().height() * zeilen)));
        fbearbeiten_raster->addWidget(label, 0, e.rasterspalte);
        fbearbeiten_raster->addWidget(e.feld, 1, e.rasterspalte);
    }
    fhinzufuegen = new CPushButton(tr_s("Hinzufügen"), fbearbeiten, CQString());
    faendern = new CPushButton(tr_s("&Ändern"), fbearbeiten, CQString());
    floeschen = new CPushButton(tr_s("&Löschen"), fbearbeiten, CQString());
    fhinzufuegen->setToolTip(tr_s("Neues Gebiet in der Datenbank anlegen"));
    floeschen->setToolTip(tr_s("Gebiet löschen\n(oder rechte Maustaste in Liste)"));
    faendern->setToolTip(tr_s("Änderungen übernehmen und in Datenbank speichern"));
    for (CPushButton* k : {fhinzufuegen, faendern, floeschen}) k->resize(k->sizeHint());
    fbearbeiten_raster->addWidget(fhinzufuegen, 0, knopfspalte);
    fbearbeiten_raster->addWidget(faendern, 1, knopfspalte);
    fbearbeiten_raster->addWidget(floeschen, 0, knopfspalte + 1);
    ftabs->addTab(fbearbeiten, tr_s("Bearbeiten"));
    fraster->addWidget(ftabs, 0, 0);

    const int anzahl = static_cast<int>(fspalten.size());
    fmodell = new QStandardItemModel(0, anzahl, this);
    fsortierung = new QSortFilterProxyModel(this);
    fsortierung->setSourceModel(fmodell);
    // Keeps the proxy from sorting at each inserted row; aktualisiere_liste sorts once when all
    // rows are in.
    fsortierung->setDynamicSortFilter(false);
    fansicht = new CQTableView(this, anzahl);
    // A right click acts as a click on the row too and is remembered, so that waehle_zeile_aus can
    // open the context menu afterwards.
    fansicht->setze_rechtsklick_klickt(true);
    rechteseite::merke_rechtsklicks(fansicht);
    fansicht->setze_modelle(fmodell, fsortierung);
    for (int i = 0; i < anzahl; ++i) {
        const SAnsichtsspalte& s = fspalten[static_cast<size_t>(i)];
        fansicht->setze_spalte(i, s.spalte == 0 ? CQString("ID") : CQString(tr_s(s.kopf)), s.breite);
    }
    fraster->addWidget(fansicht, 1, 0);
    fansicht->setze_spaltenbreiten();
    // Has to follow the general width setting, which would otherwise override the minimums.
    passe_feste_breiten_an();
    fraster->setRowStretch(0, 0);
    fraster->setRowStretch(1, 1);
}

void CRegionalListenSeite::passe_feste_breiten_an()
{
    // The widths are minimums: a column is as wide as its heading and cells.
    for (size_t i = 0; i < fspalten.size(); ++i) {
        const int spalte = static_cast<int>(i);
        // A negative width marks a column without a minimum, which keeps the width it has.
        if (fspalten[i].breite < 0) continue;
        fansicht->resizeColumnToContents(spalte);
        const int noetig = qMax(fansicht->horizontalHeader()->sectionSizeHint(spalte), fansicht->columnWidth(spalte));
        // With a minimum of 60, contents needing 85 give 85, and contents needing 40 leave the
        // column at 60.
        fansicht->setColumnWidth(spalte, qMax(fspalten[i].breite, noetig));
    }
}

// muster is the longest text expected in the field. With a limit of 50 and a pattern 60 pixels
// wide the field may grow to 72, because 12 pixels are added for the frame and margins. A column
// without a field is ignored.
void CRegionalListenSeite::begrenze_feld(unsigned int spalte, int breite, int hoehe, const QString& muster)
{
    CLineEdit* feld = gib_feld(spalte);
    if (feld == nullptr) return;
    // The size is a limit that still shows the widest value the field takes.
    const int noetig = feld->fontMetrics().horizontalAdvance(muster) + 12;
    feld->setMaximumSize(qMax(breite, noetig), qMax(hoehe, feld->minimumSizeHint().height()));
}

// Null means the column has no input field. pruefe_hinzufuegen uses the result unchecked, so a
// page has to define fields for the year and the key.
CLineEdit* CRegionalListenSeite::gib_feld(unsigned int spalte) const
{
    for (const SEingabe& e : feingaben)
        if (e.spalte == spalte) return e.feld;
    return nullptr;
}

CRegionalListenSeite::SEingabe* CRegionalListenSeite::gib_eingabe(unsigned int spalte)
{
    for (SEingabe& e : feingaben)
        if (e.spalte == spalte) return &e;
    return nullptr;
}

// Gives write access to the text remembered for a field. A column without a field gets a shared
// scratch text that is emptied at each call: reading it gives an empty text and writing to it is
// lost, which spares callers a null check. Do not hold the reference for such a column across
// another call.
CQString& CRegionalListenSeite::gemerkt(unsigned int spalte)
{
    static CQString leer;
    SEingabe* e = gib_eingabe(spalte);
    if (e == nullptr) {
        leer = CQString();
        return leer;
    }
    return e->gemerkt;
}

// A column's place in fspalten is also its index in the table. -1 means that the column is not
// shown.
int CRegionalListenSeite::gib_ansichtsspalte(unsigned int spalte) const
{
    for (size_t i = 0; i < fspalten.size(); ++i)
        if (fspalten[i].spalte == spalte) return static_cast<int>(i);
    return -1;
}

// True stands for a selected stored record: it can be changed or deleted, but not added again
// until pruefe_hinzufuegen sees another year or key.
void CRegionalListenSeite::aktiviere_buttons(bool b)
{
    fhinzufuegen->setze_aktiv(!b);
    faendern->setze_aktiv(b);
    floeschen->setze_aktiv(b);
}

// Finds the row to select by the year and key now in the fields, not by the old pointer, which may
// be gone once lies has run. After an addition the fields still hold the new year and key, so the
// new row ends up selected.
void CRegionalListenSeite::aktualisiere_liste()
{
    fansicht->loesche_alle_zeilen();
    fansicht->setColumnHidden(0, gib_sql_debug() <= 0);
    lies();
    CLineEdit* jahr_feld = gib_feld(ftabelle.jahr_spalte);
    CLineEdit* schluessel_feld = gib_feld(ftabelle.schluessel_spalte);
    const CQString jahr_text = jahr_feld != nullptr ? jahr_feld->gib_text() : CQString();
    const CQString schluessel = schluessel_feld != nullptr ? schluessel_feld->gib_text() : CQString();
    gemerkt(ftabelle.jahr_spalte) = jahr_text;
    gemerkt(ftabelle.schluessel_spalte) = schluessel;
    bool ok = false;
    int jahr = jahr_text.toInt(&ok);
    // A year field without a number thus matches records whose year is not set, since both sides
    // become the same int.
    if (!ok) jahr = static_cast<int>(REGIONAL_NICHT_GESETZT);

    faktuell = nullptr;
    const std::vector<CSpaltenwertDatensatz*> saetze = gib_datensaetze();
    for (CSpaltenwertDatensatz* satz : saetze) {
        QList<QVariant> werte;
        for (const SAnsichtsspalte& s : fspalten) {
            // Numbers go in as numbers and not as text, so that sorting can put 9 before 10.
            if (s.spalte == 0)
                werte << 0;
            else if (s.art == Text)
                werte << QString(satz->gib_string(s.spalte));
            else if (s.art == Zahl)
                werte << satz->gib_uint(s.spalte);
            else
                werte << satz->gib_double(s.spalte);
        }
        const bool treffer = static_cast<int>(satz->gib_uint(ftabelle.jahr_spalte)) == jahr &&
                             satz->gib_string(ftabelle.schluessel_spalte) == schluessel;
        if (treffer) faktuell = satz;
        fansicht->fuege_zeile_an(werte, treffer, false);
    }
    fansicht->passe_spaltenbreiten_an(false);
    passe_feste_breiten_an();
    const int jahr_spalte = gib_ansichtsspalte(ftabelle.jahr_spalte);
    fansicht->setze_sortierindikator(jahr_spalte);
    // The indicator sorts only when it moves: the new rows are sorted here.
    fsortierung->sort(jahr_spalte, fansicht->horizontalHeader()->sortIndicatorOrder());
    // Without a match the first row is taken. This has to come after the sort, since row 0 refers
    // to the sorted view while front() is the first in list order. The two can be different
    // records; waehle_zeile_aus looks faktuell up again from the selected row when that row has a
    // year.
    if (faktuell == nullptr && !saetze.empty()) {
        faktuell = saetze.front();
        fansicht->waehle_zeile(0, true);
    }
    if (faktuell != nullptr) waehle_zeile_aus();
}

// Gives the first selected row in the order of the sorted view, or -1. The number is valid only
// until the next sort or reload. mit_jahr passes over rows whose year cell is not a number, which
// a deletion needs to identify its record.
int CRegionalListenSeite::gib_gewaehlte_zeile(bool mit_jahr) const
{
    const QItemSelectionModel* auswahl = fansicht->selectionModel();
    if (auswahl == nullptr) return -1;
    const int jahr_spalte = gib_ansichtsspalte(ftabelle.jahr_spalte);
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (!auswahl->rowIntersectsSelection(zeile, QModelIndex())) continue;
        if (mit_jahr) {
            bool ok = false;
            fansicht->gib_zellwert(zeile, jahr_spalte).toString().toInt(&ok);
            if (!ok) continue;
        }
        return zeile;
    }
    return -1;
}

void CRegionalListenSeite::waehle_zeile_aus()
{
    const int zeile = gib_gewaehlte_zeile(false);
    if (zeile >= 0) {
        // Takes all remembered texts from the table before the first field is written, so that
        // anything reacting to a field already finds the complete new set.
        for (SEingabe& e : feingaben) {
            const int spalte = gib_ansichtsspalte(e.spalte);
            if (spalte >= 0) e.gemerkt = CQString(fansicht->gib_zellwert(zeile, spalte).toString());
        }
        CLineEdit* jahr_feld = gib_feld(ftabelle.jahr_spalte);
        CLineEdit* schluessel_feld = gib_feld(ftabelle.schluessel_spalte);
        {
            // With signals on, writing the year or the key could set off the check that offers the
            // add button, although the user has typed nothing. The block ends before the buttons
            // are set.
            const QSignalBlocker sperre_jahr(jahr_feld);
            const QSignalBlocker sperre_schluessel(schluessel_feld);
            // A field may write a number its own way (decimal comma): it
            // remembers what it shows.
            for (SEingabe& e : feingaben) {
                e.feld->setze_text(e.gemerkt);
                e.gemerkt = e.feld->gib_text();
            }
        }
        bool ok = false;
        const int jahr = gemerkt(ftabelle.jahr_spalte).toInt(&ok);
        // The record is looked up by year and key because the row number follows the sorting of
        // the view, not the order of the list.
        if (ok) faktuell = suche(jahr, gemerkt(ftabelle.schluessel_spalte));
        aktiviere_buttons(true);
    }
    // Stands outside the condition, so a remembered right click is used up even when no row is
    // selected and does not show up at a later selection.
    if (rechteseite::nimm_rechtsklick(fansicht)) zeige_kontextmenue();
}

void CRegionalListenSeite::zeige_kontextmenue()
{
    // The old menu may still be handling the event that led here, so it is deleted later and not
    // at once.
    if (fkontextmenue != nullptr) fkontextmenue->deleteLater();
    fkontextmenue = new CQMenu(this);
    auto* aktion = new CAction(gib_icon_minicross(), tr_s("Löschen"), fkontextmenue);
    aktion->setStatusTip(text_kontext_statustip());
    aktion->setToolTip(text_kontext_tooltip());
    connect(aktion, &QAction::triggered, this, [this]() { fuehre_loeschen_aus(); });
    fkontextmenue->addAction(aktion);
    // popup returns immediately, so the menu has to outlive this method; it stays in fkontextmenue
    // until the next one replaces it.
    fkontextmenue->popup(fansicht->gib_kontextposition());
}

// Each call compares with the texts of the call before. If 2020 is remembered and the field shows
// 2021, adding is enabled and 2021 is remembered; another call without an edit disables it again.
// fuehre_aendern_aus compares with the same remembered texts, so a year or key that has passed
// through here does not count as a change there.
void CRegionalListenSeite::pruefe_hinzufuegen()
{
    CLineEdit* jahr_feld = gib_feld(ftabelle.jahr_spalte);
    CLineEdit* schluessel_feld = gib_feld(ftabelle.schluessel_spalte);
    const CQString jahr = jahr_feld->gib_text();
    const CQString schluessel = schluessel_feld->gib_text();
    fhinzufuegen->setze_aktiv(!(jahr == gemerkt(ftabelle.jahr_spalte) &&
                                schluessel == gemerkt(ftabelle.schluessel_spalte)));
    gemerkt(ftabelle.schluessel_spalte) = schluessel;
    gemerkt(ftabelle.jahr_spalte) = jahr;
}

bool CRegionalListenSeite::frage(const QString& text)
{
    return rechteseite::frage_ja_nein(this, gib_programmname(), CQString(text));
}

void CRegionalListenSeite::warne(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, this);
    QPushButton* ok = box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Ties the Escape key and the closing of the window to the only button.
    box.setEscapeButton(ok);
    box.exec();
}

// Unreadable numbers are not refused: the record receives the not-set marker instead. The kind of
// the input decides which setter is used and must fit the column's kind in the table description.
void CRegionalListenSeite::uebernimm_feld(CSpaltenwertDatensatz* satz, const SEingabe& e) const
{
    const QString text = e.feld->gib_text();
    switch (e.art) {
    case Text: satz->setze_string(e.spalte, CQString(text)); break;
    case Zahl: satz->setze_uint(e.spalte, regional::lese_uint(text)); break;
    case Dezimal: satz->setze_double(e.spalte, regional::lese_double(text)); break;
    }
}

// Does nothing, without a message, while name, key or year is empty. The fields for key and year
// are therefore known to exist when the duplicate check reads them.
void CRegionalListenSeite::fuehre_hinzufuegen_aus()
{
    for (unsigned int spalte : {ftabelle.name_spalte, ftabelle.schluessel_spalte, ftabelle.jahr_spalte}) {
        CLineEdit* feld = gib_feld(spalte);
        if (feld == nullptr || feld->gib_text().isEmpty()) return;
    }
    if (!frage(text_frage_hinzufuegen())) return;
    if (ist_vorhanden(gib_feld(ftabelle.jahr_spalte)->gib_text(), gib_feld(ftabelle.schluessel_spalte)->gib_text())) {
        warne(tr_s("Fehler beim Ändern"), text_doppelt());
        return;
    }
    faktuell = neuer_datensatz();
    for (const SEingabe& e : feingaben) uebernimm_feld(faktuell, e);
    schreibe(faktuell, 1);
    // Runs whatever schreibe returned, so the table shows what is stored and faktuell is set anew.
    aktualisiere_liste();
}

// Takes over only fields whose text differs from the remembered one. As the remembered text is
// what the field itself displayed, a value shown as "3,5" is not mistaken for an edit because of
// its comma. If nothing differs, neither the database nor the list is touched.
void CRegionalListenSeite::fuehre_aendern_aus()
{
    setze_wartecursor(true);
    if (faktuell != nullptr) {
        bool geaendert = false;
        for (const SEingabe& e : feingaben) {
            if (e.feld->gib_text() == e.gemerkt) continue;
            uebernimm_feld(faktuell, e);
            geaendert = true;
        }
        if (geaendert) {
            schreibe(faktuell, 2);
            aktualisiere_liste();
        }
    }
    setze_wartecursor(false);
}

// Goes by the selected row and not by faktuell. Year and key come from the table cells, and the
// record is looked up only after the question, so no record pointer is held while the dialog is
// open.
void CRegionalListenSeite::fuehre_loeschen_aus()
{
    const int zeile = gib_gewaehlte_zeile(true);
    if (zeile < 0) return;
    const int jahr = fansicht->gib_zellwert(zeile, gib_ansichtsspalte(ftabelle.jahr_spalte)).toString().toInt();
    const CQString schluessel(fansicht->gib_zellwert(zeile, gib_ansichtsspalte(ftabelle.schluessel_spalte)).toString());
    const QString name = fansicht->gib_zellwert(zeile, gib_ansichtsspalte(ftabelle.name_spalte)).toString();
    if (!frage(text_frage_loeschen(name, schluessel, jahr))) return;
    CSpaltenwertDatensatz* satz = suche(jahr, schluessel);
    // An empty result means the row was deleted, and only then is success reported. A record no
    // longer found is passed over, and the reload below follows in both cases.
    if (satz != nullptr && schreibe(satz, 0).isEmpty()) {
        CQCat::gib_instanz()->info(CQString(text_geloescht(schluessel, jahr)));
        zeige_protokollfenster();
    }
    aktualisiere_liste();
}
