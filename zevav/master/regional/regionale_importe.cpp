/*
 * Imports regional lists from text files into their database tables and then rereads the lists.
 * ImpVadroEGebiete expects a fixed column order and writes all rows or none; importiere takes its
 * columns from the table description and its operations from an SSpaltenliste. Both open the file,
 * empty the list in memory, parse under a decimal comma and fill records, and only then turn to
 * the database, so a faulty file stops before a row is written.
 */
#include "zevav/master/regional/regionale_importe.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/transaktion.h"
#include "zevav/master/regional/cerdschlussgebiet_v.h"
#include "zevav/master/regional/coskilnetz_gemeinden_v.h"
#include "zevav/master/regional/cvadro_gemeinden_v.h"
#include "zevav/master/regional/cvadro_nc_v.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"
#include "zevav/master/regional/regionalliste_lesen.h"

#include <QCoreApplication>

namespace {

// The text is the lookup key in the translation context regionale_importe, so changing a literal
// also detaches it from its translation; without an entry Qt returns the text itself.
CQString tr_i(const char* text) { return CQString(QCoreApplication::translate("regionale_importe", text)); }

void fehler(const char* kontext, const CQString& text) { protokolliere_meldung(2, nullptr, CQString(kontext), text); }
void info(const CQString& text) { CQCat::gib_instanz()->info(text); }

void box_kritisch(const CQString& text)
{
    melde_kritisch(gib_hauptwidget(), gib_programmname(), text);
}
void box_info(const CQString& text)
{
    CQMessageBox::information(gib_hauptwidget(), gib_programmname(), text);
}

// Returns only with the file open. Both imports call it before they empty their list, so a
// CQFehler raised here leaves the loaded data as it was.
void oeffne(CQIODatei& datei, const CQString& pfad, const char* kontext)
{
    if (!datei.oeffne(true, false, true, false, false))
        throw CQFehler(E_EINGABEFEHLER, nullptr, CQString(kontext),
                       tr_i("Kann Datei '%1' nicht zum Lesen oeffnen!").arg(pfad));
}

// Logs the reader's lines; a refused file: the box naming file and line,
// then the log window. True when the file was read without fault.
bool pruefe_gelesen(const regionalliste::SErgebnis& e, const CQString& pfad, const char* kontext,
                    const char* lesefehler)
{
    // Logged before the fault is tested, so messages about a file that was read without fault
    // reach the log as well.
    for (const regionalliste::SMeldung& m : e.meldungen)
        protokolliere_meldung(m.typ, nullptr, CQString(kontext), m.text);
    if (!e.fehlerhaft) return true;
    box_kritisch(CQString(tr_i(lesefehler) + QLatin1Char('\n') +
                          tr_i("Datei %1, Zeile %2").arg(pfad).arg(e.fehlerzeile)));
    zeige_protokollfenster();
    return false;
}

// A data line needs its year and its key.
void pruefe_schluessel(regionalliste::SErgebnis& e, const regionalliste::SDatensatz& satz, bool vollstaendig,
                       const CQString& daten_fehler)
{
    if (vollstaendig) return;
    if (!e.fehlerhaft) e.fehlerzeile = satz.zeile;
    e.fehlerhaft = true;
    e.meldungen.push_back({2, tr_i("Fehler: Jahr oder Schlüssel fehlt in Zeile %1").arg(satz.zeile)});
    e.meldungen.push_back({2, daten_fehler});
}

// The order is that of the columns in the file. ImpVadroEGebiete reads the values by position,
// t[0] for the year up to t[12] for edbe_srwv_pl, so a column added or moved here needs the same
// change there, in the size of t and in mindestens.
const unsigned int kEgebietSpalten[] = {edbe_jahr,  edbe_nummer, edbe_egebiet, edbe_netz_nr, edbe_anzlv,
                                        edbe_srlv,  edbe_sron,   edbe_anzstat, edbe_kabel,   edbe_ltg,
                                        edbe_srwv,  edbe_srlv_pl, edbe_srwv_pl};

// A column added to kEgebietSpalten falls to gleitkomma, so a text or whole-number column needs
// its own case here.
regionalliste::EArt egebiet_art(unsigned int spalte)
{
    switch (spalte) {
    case edbe_jahr:
    case edbe_anzlv:
    case edbe_anzstat: return regionalliste::EArt::ganzzahl;
    case edbe_nummer:
    case edbe_egebiet:
    case edbe_netz_nr: return regionalliste::EArt::text;
    default: return regionalliste::EArt::gleitkomma;
    }
}

// Obtains an id, collects the fields and runs one insert or update. It returns false at the first
// failure and leaves the undoing to the caller's transaction.
bool schreibe_egebiet(CCDataBase& db, const CErdschlussGebiete& g)
{
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_vadro_egebiet);
    const CQString id_spalte = CIDataBase::gib_spaltenname_vadro_egebiet(edbe_stid);
    // Table and column names become part of the SQL text itself, so all of them are checked before
    // NeuerDatensatz touches the table.
    if (!ist_sql_name(tabelle) || !ist_sql_name(id_spalte)) return false;
    for (unsigned int s : kEgebietSpalten)
        if (!ist_sql_name(CIDataBase::gib_spaltenname_vadro_egebiet(s))) return false;
    int id = -1;
    bool einfuegen = true;
    // A non-empty return is an error. einfuegen then chooses the statement: true builds an insert
    // that carries the id, false an update of the row with that id.
    if (!db.NeuerDatensatz(tabelle, id_spalte, id, einfuegen).isEmpty()) return false;
    CSqlFelder f;
    if (einfuegen) CIDataBase::beginne_insert(f, id);
    const auto sp = [](unsigned s) { return CIDataBase::gib_spaltenname_vadro_egebiet(s); };
    // The value 99999999 fits in an int, so it survives the way from als_ganzzahl through int and
    // back to unsigned.
    const auto zahl = [](int wert) { return static_cast<unsigned int>(wert); };
    schreibe_feld_uint(einfuegen, f, sp(edbe_jahr), zahl(g.gib_jahr()));
    CIDataBase::schreibe_feld_text(einfuegen, f, sp(edbe_nummer), 0, g.gib_nummer());
    CIDataBase::schreibe_feld_text(einfuegen, f, sp(edbe_egebiet), 0, g.gib_egebiet());
    CIDataBase::schreibe_feld_text(einfuegen, f, sp(edbe_netz_nr), 0, g.gib_netz_nr());
    schreibe_feld_uint(einfuegen, f, sp(edbe_anzlv), zahl(g.gib_anzlv()));
    CIDataBase::schreibe_feld_double(einfuegen, f, sp(edbe_srlv), g.gib_srlv());
    CIDataBase::schreibe_feld_double(einfuegen, f, sp(edbe_sron), g.gib_sron());
    schreibe_feld_uint(einfuegen, f, sp(edbe_anzstat), zahl(g.gib_anzstat()));
    CIDataBase::schreibe_feld_double(einfuegen, f, sp(edbe_kabel), g.gib_kabel());
    CIDataBase::schreibe_feld_double(einfuegen, f, sp(edbe_ltg), g.gib_ltg());
    CIDataBase::schreibe_feld_double(einfuegen, f, sp(edbe_srwv), g.gib_srwv());
    CIDataBase::schreibe_feld_double(einfuegen, f, sp(edbe_srlv_pl), g.gib_srlv_pl());
    CIDataBase::schreibe_feld_double(einfuegen, f, sp(edbe_srwv_pl), g.gib_srwv_pl());
    const CQString sql = einfuegen ? CIDataBase::gib_insert_text(f, tabelle, id_spalte)
                                   : CIDataBase::gib_update_text(f, tabelle, id_spalte, id);
    CSqlAbfrage abfrage(db.passe_sql_an(sql, f), f, &db);
    if (abfrage.isActive()) return true;
    CIDataBase::melde_sql_fehler(abfrage, sql, f, nullptr, CQString("ImpVadroEGebiete"), tabelle);
    return false;
}

// The table of the description exists; with create, a missing one is made.
bool tabelle_da(unsigned int nummer, bool anlegen)
{
    CIDataBase* zevav = gib_zevav_datenbank();
    CCDataBase* db = CIDataBase::gib_datenbank();
    CDBDatenstruktur* struktur = zevav != nullptr ? zevav->gib_datenstruktur() : nullptr;
    CDBTabelle* beschreibung = struktur != nullptr ? struktur->gib_tabelle(nummer) : nullptr;
    if (db == nullptr || beschreibung == nullptr) return false;
    const CQString name = struktur->gib_tabellenname(nummer);
    if (!ist_sql_name(name)) return false;
    // The record count doubles as the test for existence: 0 is an empty table that exists, a
    // negative count is taken as a missing one.
    if (db->gib_anzahl_records(name, true, CQString()) >= 0) return true;
    if (!anlegen) return false;
    const CQString id_spalte = beschreibung->gib_spaltenname(beschreibung->gib_id_spalte());
    return db->TabelleAnlegen(name, beschreibung, nullptr, id_spalte, true);
}

}  // namespace

void ImpVadroEGebiete(const CQString& pfad)
{
    const char* kontext = "ImpVadroEGebiete";
    CQIODatei datei(pfad);
    oeffne(datei, pfad, kontext);
    // The writing loop below takes its rows from this same list, so it must be empty before the
    // first neu; areas loaded earlier would otherwise be treated as rows of the file.
    CErdschlussGebiete::loesche_alle();
    // Must be in force before the first als_gleitkomma call and stay so until the last;
    // komma.beende() ends it ahead of the database work.
    CDezimaltrennzeichenWechsel komma(',');
    regionalliste::SLayout layout;
    layout.fest = true;
    for (unsigned int s : kEgebietSpalten)
        layout.spalten.push_back({CIDataBase::gib_spaltenname_vadro_egebiet(s), s, egebiet_art(s)});
    layout.mindestens = 13;
    layout.kopf_fehler = tr_i("Keine Daten für E-Gebiete gelesen");
    layout.daten_fehler = tr_i("Nicht alle Daten für E-Gebiete gelesen");
    regionalliste::SErgebnis e = regionalliste::lies(datei, pfad, layout);
    for (const regionalliste::SDatensatz& satz : e.saetze) {
        CQString t[13];
        // w.first is the position in layout.spalten and so the index in kEgebietSpalten. A value
        // the row does not supply stays an empty string.
        for (const auto& w : satz.werte) t[w.first] = w.second;
        const auto ganz = [](const CQString& x) { return static_cast<int>(regionalliste::als_ganzzahl(x)); };
        const auto gleit = [](const CQString& x) { return regionalliste::als_gleitkomma(x); };
        // A year of 99999999 or an empty edbe_nummer counts as missing. The call changes the
        // messages and the fault state of e but not e.saetze, so the loop over it stays valid.
        pruefe_schluessel(e, satz, regionalliste::als_ganzzahl(t[0]) != 99999999u && !t[1].isEmpty(),
                          layout.daten_fehler);
        // The arguments do not follow the file's order: t[2] comes before t[1], and t[10] to t[12]
        // come before t[7] to t[9]. Check against kEgebietSpalten before changing either side.
        CErdschlussGebiete::neu(0, ganz(t[0]), t[2], t[1], t[3], ganz(t[4]), gleit(t[5]), gleit(t[6]), gleit(t[10]),
                                gleit(t[11]), gleit(t[12]), ganz(t[7]), gleit(t[8]), gleit(t[9]));
    }
    // Tested after the loop, so the log names every row without year or key and not just the
    // first.
    if (!pruefe_gelesen(e, pfad, kontext, "Fehler beim Lesen der E-Gebietsdaten!\nKeine/nicht alle Daten gelesen"))
        return;
    komma.beende();

    CCDataBase* db = CIDataBase::gib_datenbank();
    // A missing table is created only while the automatic table check is on; otherwise it ends the
    // import here.
    if (db == nullptr || !tabelle_da(edbt_vadro_egebiet, CIDataBase::ist_automatische_tabellenpruefung())) {
        box_kritisch(tr_i("Fehler beim Anlegen auf Erdschlussgebietstabelle !"));
        zeige_protokollfenster();
        return;
    }
    // All rows or none: a failed row leaves the table as it was.
    CTransaktion transaktion(db);
    const std::vector<CErdschlussGebiete*> gebiete = CErdschlussGebiete::gib_liste();
    for (const CErdschlussGebiete* g : gebiete) {
        const CQString jahr(QString::number(g->gib_jahr()));
        // A stored pair of year and number is skipped, not updated. A file with 2 stored and 3 new
        // areas adds 3 rows.
        if (CErdschlussGebiet_V::ist_in_DB_vorhanden(jahr, g->gib_nummer())) {
            info(tr_i("E-Gebiet %1 im Jahr %2 bereits in DB enthalten!").arg(g->gib_nummer(), jahr));
            zeige_protokollfenster();
            continue;
        }
        if (!schreibe_egebiet(*db, *g)) {
            // Rolled back before the box opens, so the transaction is not held while the user
            // reads it.
            transaktion.verwirf();
            box_kritisch(tr_i("Fehler beim Schreiben auf Erdschlussgebietstabelle !"));
            zeige_protokollfenster();
            return;
        }
    }
    // The commit can still fail after every row was accepted, so success is reported only past
    // this point.
    if (!transaktion.bestaetige()) {
        box_kritisch(tr_i("Fehler beim Schreiben auf Erdschlussgebietstabelle !"));
        zeige_protokollfenster();
        return;
    }
    box_info(tr_i("Erdschlussgebietstabelle importiert!"));
    info(tr_i("Erdschlussgebiete neu Einlesen"));
    CErdschlussGebiet_V::lese_gebiete();
}

namespace regionale_importe {

// Unlike ImpVadroEGebiete this creates no table and opens no transaction: rows are stored one by
// one, and a failed row does not stop the ones after it.
void importiere(const CQString& pfad, const SSpaltenliste& l)
{
    CQIODatei datei(pfad);
    oeffne(datei, pfad, l.kontext);
    l.leere();
    CDezimaltrennzeichenWechsel komma(',');
    CIDataBase* zevav = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = zevav != nullptr ? zevav->gib_datenstruktur() : nullptr;
    const CDBTabelle* beschreibung = struktur != nullptr ? struktur->gib_tabelle(l.tabelle) : nullptr;
    regionalliste::SLayout layout;
    if (beschreibung != nullptr) {
        // The position in layout.spalten matters, as the values read refer back to it. A new table
        // column is picked up from the description without a change here, provided its data type
        // has a case below.
        for (unsigned int s : beschreibung->gib_enumeratoren()) {
            // A column whose data type has no case keeps ohne: it stays in the layout, but its
            // value is dropped when the records are filled.
            regionalliste::EArt art = regionalliste::EArt::ohne;
            switch (beschreibung->gib_datentyp(s)) {
            case 18: art = regionalliste::EArt::text; break;
            case 4: art = regionalliste::EArt::gleitkomma; break;
            case 8: art = regionalliste::EArt::ganzzahl; break;
            default: break;
            }
            layout.spalten.push_back({beschreibung->gib_spaltenname(s), s, art});
        }
    }
    layout.mindestens = l.mindestens;
    layout.kopf_fehler = tr_i(l.kopf_fehler);
    layout.daten_fehler = tr_i(l.daten_fehler);
    regionalliste::SErgebnis e = regionalliste::lies(datei, pfad, layout);
    // Borrowed pointers: l.neu has already appended each record to the page's own list, so nothing
    // is deleted here.
    std::vector<CSpaltenwertDatensatz*> saetze;
    for (const regionalliste::SDatensatz& satz : e.saetze) {
        CSpaltenwertDatensatz* r = l.neu();
        bool jahr = false;
        bool schluessel = false;
        for (const auto& w : satz.werte) {
            // w.first is a position in the layout, while the record's setters want the column's
            // enumerator; sp supplies it.
            const regionalliste::SSpalte& sp = layout.spalten[static_cast<size_t>(w.first)];
            switch (sp.art) {
            case regionalliste::EArt::text: r->setze_string(sp.enumerator, w.second); break;
            case regionalliste::EArt::gleitkomma:
                r->setze_double(sp.enumerator, regionalliste::als_gleitkomma(w.second));
                break;
            case regionalliste::EArt::ganzzahl:
                r->setze_uint(sp.enumerator, regionalliste::als_ganzzahl(w.second));
                break;
            case regionalliste::EArt::ohne: break;
            }
        }
        // Year and key are read back from the record, because the file's header decides where
        // their columns stand.
        jahr = r->gib_uint(l.jahr_spalte) != 99999999u;
        schluessel = !r->gib_string(l.schluessel_spalte).isEmpty();
        pruefe_schluessel(e, satz, jahr && schluessel, layout.daten_fehler);
        saetze.push_back(r);
    }
    if (!pruefe_gelesen(e, pfad, l.kontext, l.lesefehler)) return;
    komma.beende();

    if (!tabelle_da(l.tabelle, false)) {
        // The name is needed for the message only; without a data structure a question mark takes
        // its place.
        const CQString name = struktur != nullptr ? struktur->gib_tabellenname(l.tabelle) : CQString("?");
        box_kritisch(tr_i("Datenbanktabelle %1 nicht vorhanden !").arg(name));
        zeige_protokollfenster();
        return;
    }
    bool mit_fehlern = false;
    for (CSpaltenwertDatensatz* r : saetze) {
        const CQString jahr(QString::number(r->gib_uint(l.jahr_spalte)));
        const CQString schluessel = r->gib_string(l.schluessel_spalte);
        if (l.vorhanden(jahr, schluessel)) {
            // The texts take the key as %1 and the year as %2, the reverse of the argument order
            // of vorhanden.
            info(tr_i(l.schon_da).arg(schluessel, jahr));
            zeige_protokollfenster();
            continue;
        }
        // A non-empty text means failure. Only the fact is kept, so the closing box can say that
        // rows failed but not which ones.
        if (!l.speichere(r).isEmpty()) mit_fehlern = true;
    }
    box_info(tr_i(mit_fehlern ? l.mit_fehlern : l.fertig));
    info(tr_i(l.neu_einlesen));
    // Runs after failed rows too, so the list is read from what the table really holds.
    l.lies();
}

// The texts are stored untranslated; importiere passes them through tr_i when it uses them.
SSpaltenliste vadro_gemeinden()
{
    SSpaltenliste l;
    l.kontext = "ImpVADROGemeinden";
    l.tabelle = 21;
    l.mindestens = 12;
    l.jahr_spalte = e_vadrogem_i_jahr;
    l.schluessel_spalte = e_vadrogem_s_sap_tp;
    l.kopf_fehler = "Keine Daten für VADRO Gemeinden gelesen";
    l.daten_fehler = "Nicht alle Daten für Gemeinden gelesen";
    l.lesefehler = "Fehler beim Lesen der Gemeinden!\nKeine/nicht alle Daten gelesen";
    l.schon_da = "Gemeinde (SAT_TP) %1 im Jahr %2 bereits in DB enthalten!";
    l.mit_fehlern = "Achtung : Fehler beim Importieren der Gemeindetabelle !";
    l.fertig = "Gemeindetabelle importiert!";
    l.neu_einlesen = "Gemeinden neu Einlesen";
    l.leere = &CVADRO_Gemeinden::loesche_alle;
    l.neu = []() -> CSpaltenwertDatensatz* {
        auto* g = new CVADROGemeinde();
        CVADRO_Gemeinden::fuege_hinzu(g);
        return g;
    };
    l.vorhanden = [](const CQString& j, const CQString& k) { return CVADRO_Gemeinden_V::ist_in_DB_vorhanden(j, k); };
    // The cast holds only because neu of the same binding creates a CVADROGemeinde; change the two
    // together.
    l.speichere = [](CSpaltenwertDatensatz* r) {
        return CVADRO_Gemeinden_V::db_aktion(static_cast<CVADROGemeinde*>(r), 1);
    };
    l.lies = &CVADRO_Gemeinden_V::lese_gemeinden;
    return l;
}

// Starts from the VADRO binding and replaces what differs. Table, year and key columns and the
// remaining texts are shared, so changing them in vadro_gemeinden acts here as well.
SSpaltenliste oskil_gemeinden()
{
    SSpaltenliste l = vadro_gemeinden();
    l.kontext = "ImpGemeinden";
    l.mindestens = 8;
    l.kopf_fehler = "Keine Daten für OskilNetz Gemeinden gelesen";
    l.leere = &COskilNetz_Gemeinden::loesche_alle;
    l.neu = []() -> CSpaltenwertDatensatz* {
        auto* g = new COskilNetzGemeinde();
        COskilNetz_Gemeinden::fuege_hinzu(g);
        return g;
    };
    l.vorhanden = [](const CQString& j, const CQString& k) { return COskilNetz_Gemeinden_V::ist_in_DB_vorhanden(j, k); };
    // Has to be replaced along with neu: the inherited version would cast to CVADROGemeinde, which
    // is not the type created above.
    l.speichere = [](CSpaltenwertDatensatz* r) {
        return COskilNetz_Gemeinden_V::db_aktion(static_cast<COskilNetzGemeinde*>(r), 1);
    };
    l.lies = &COskilNetz_Gemeinden_V::lese_gemeinden;
    return l;
}

// Built from a blank SSpaltenliste, so each member needs a value: an operation left out would be
// an empty std::function, and calling it throws std::bad_function_call.
SSpaltenliste vadro_nc()
{
    SSpaltenliste l;
    l.kontext = "ImpVADRONC";
    l.tabelle = 23;
    l.mindestens = 11;
    l.jahr_spalte = e_vadronc_i_jahr;
    l.schluessel_spalte = e_vadronc_s_nc;
    l.kopf_fehler = "Keine Daten für VADRO Kundencenter gelesen";
    l.daten_fehler = "Nicht alle Daten für Kundencenter gelesen";
    l.lesefehler = "Fehler beim Lesen der Netzcenter!\nKeine/nicht alle Daten gelesen";
    l.schon_da = "Kundencenter %1 im Jahr %2 bereits in DB enthalten!";
    l.mit_fehlern = "Achtung : Fehler beim Importieren der Kundencentertabelle !";
    l.fertig = "Kundencentertabelle importiert!";
    l.neu_einlesen = "Kundencenter neu Einlesen";
    l.leere = &CVADRO_NCs::loesche_alle;
    l.neu = []() -> CSpaltenwertDatensatz* {
        auto* n = new CVADRONC();
        CVADRO_NCs::fuege_hinzu(n);
        return n;
    };
    l.vorhanden = [](const CQString& j, const CQString& k) { return CVADRO_NC_V::ist_in_DB_vorhanden(j, k); };
    l.speichere = [](CSpaltenwertDatensatz* r) { return CVADRO_NC_V::db_aktion(static_cast<CVADRONC*>(r), 1); };
    l.lies = &CVADRO_NC_V::lese_nc;
    return l;
}

}  // namespace regionale_importe

// The three entry points differ only in their binding; a CQFehler from opening the file passes
// through to the caller.
void ImpVADROGemeinden(const CQString& datei) { regionale_importe::importiere(datei, regionale_importe::vadro_gemeinden()); }
void ImpGemeinden(const CQString& datei) { regionale_importe::importiere(datei, regionale_importe::oskil_gemeinden()); }
void ImpVADRONC(const CQString& datei) { regionale_importe::importiere(datei, regionale_importe::vadro_nc()); }
