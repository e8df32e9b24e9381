/*
 * Answers queries about substations, circuits, stations, transformers, staff and activities from
 * database tables and keeps the results in one process-wide SDaten. lese_daten comes first: it
 * fixes the customer centre and fills the code-to-name map of one level, which gib_uw_zu_kennung
 * and gib_kennung_zu_uw then search without a query. The centre name it stores is bound by
 * gib_egebiet_liste, gib_uwnam, gib_stkabk and exist_stat, so their answers depend on the last
 * load. Lists are returned as references into SDaten, so a later call can change a list handed out
 * earlier. Type and activity tables are read on request and then kept.
 */
#include "zevav/master/imports/vadro_stationen.h"

#include "zevav/master/lookups/vadro_abfrage.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/servicegruppen.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <optional>
#include <set>

ORV_KLASSE_DEF(CVadro_stationen, CObjekt)

namespace {

// Columns of the two transformer tables.
enum : unsigned int {
    // The values are the identifiers that CTabellennamen::spalte turns into column names. The
    // import descriptions count through the same numbers, for example 475 to 492 for the
    // medium-voltage table, so a changed value here must be changed there too.
    edbmstr_kc = 475,
    edbmstr_uw = 476,
    edbmstr_uwkenn = 477,
    edbmstr_egebiet = 478,
    edbmstr_spg = 479,
    edbmstr_skr = 480,
    edbmstr_gemeindeschluessel = 481,
    edbmstr_gemeinde = 482,
    edbmstr_tsname = 483,
    edbmstr_tsnummer = 484,
    edbmstr_tstyp = 485,
    edbmstr_trafo = 486,
    edbmstr_trafotyp = 487,
    edbmstr_leistung = 488,
    edbmstr_kundenname = 489,
    edbmstr_kundennummer = 490,
    edbmstr_branche = 491,
    edbmstr_plz = 492,
    edbhstr_kc = 494,
    edbhstr_uw = 495,
    edbhstr_uwkenn = 496,
    edbhstr_spg = 498,
    edbhstr_skr = 499,
    edbhstr_trafo = 502,
    edbhstr_trafotyp = 503,
    edbhstr_leistung = 504,
    edbc_servicegrp = 453,
    edbc_gservice = 454,
    edbk_gservice = 457,
    edbk_worker = 458,
};

// Shared state behind the static methods. Some members are caches with a key (the maps, areas and
// circuits), others are mere result buffers that are refilled on each call (stationen, trafos,
// mitarbeiter, gservices).
struct SDaten {
    // Holds the id of the centre whose map is complete, or -1. It is set only after a successful
    // read, so a valid id vouches for the map.
    int ms_geladen = -1;
    int hs_geladen = -1;
    // Bound as the centre in later queries, so it must change together with the forgetting of the
    // remembered lists, as lese_daten does.
    CQString kundencenter;
    std::map<QString, QString> ms_umspannwerke;
    std::map<QString, QString> hs_umspannwerke;
    // Key of egebiete: the list belongs to this substation name and to the centre that was current
    // when it was read.
    QString letztes_uw_egebiet;
    QString letztes_uw_stkbez;
    // The level belongs to the remembered substation: the same name stands
    // for different circuits in the two tables. None: any level.
    std::optional<bool> letztes_stkbez_ms;
    QStringList egebiete;
    QList<QPair<QString, QString>> stromkreise;
    QStringList stationen;
    QStringList trafos;
    QStringList mitarbeiter;
    QStringList gservices;
    QStringList taetigkeiten_ns;
    QStringList taetigkeiten_ms;
    std::map<CQString, bool> trafotypen;
    std::map<CQString, bool> stationstypen;
};

// The instance is built on the first call, so it can be used without regard to the order in which
// static objects of the program are initialised.
SDaten& daten()
{
    static SDaten d;
    return d;
}

QString tr_text(const char* text) { return QCoreApplication::translate("CVadro_stationen", text); }

// Returns the map itself and not a copy, because lese_daten fills it through this reference.
std::map<QString, QString>& tabelle(bool ms) { return ms ? daten().ms_umspannwerke : daten().hs_umspannwerke; }

// The lists of the remembered substations go with them, so that an empty
// name finds no list of another substation.
void vergiss_letzte_uw()
{
    SDaten& d = daten();
    d.letztes_uw_egebiet.clear();
    d.egebiete.clear();
    d.letztes_uw_stkbez.clear();
    d.letztes_stkbez_ms.reset();
    d.stromkreise.clear();
}

// One type table into the map; an error text on failure.
CQString lese_typen(std::map<CQString, bool>& karte, const char* sql, const char* funktion, const char* tabelle,
                    const char* fehler)
{
    // A filled map counts as loaded. A table that yields no usable row leaves the map empty and is
    // therefore read again on the next call.
    if (!karte.empty()) return CQString();
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return CQString(tr_text("%1: keine Verbindung zur Datenbank").arg(QLatin1String(funktion)));
    const CSqlFelder werte;
    setze_wartecursor(true);
    CSqlAbfrage abfrage{CQString(sql), werte, db, true};
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, CVadro_stationen::klassen_id(),
                                     CQString(funktion), CQString(tabelle));
        // The wait cursor has to be taken back on this early exit as well as after the loop,
        // otherwise it would stay on after an error.
        setze_wartecursor(false);
        return CQString(tr_text(fehler));
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 2, false);
        if (!abfrage.isValid()) continue;
        // Column 1 is the type and column 2 the relevance, so the SELECT of each caller must keep
        // the order id, type, relevance. Trimming makes "T1 " and "T1" the same key, and the later
        // row then decides the value.
        const CQString typ = CIDataBase::gib_sql_wert(abfrage.value(1)).trimmed();
        if (typ.isEmpty()) continue;
        const QVariant relevant = abfrage.value(2);
        // A search for the digit, not a comparison: "1" and "01" give true, "0" and an empty text
        // give false.
        karte[typ] = !relevant.isNull() && relevant.toString().contains(QLatin1Char('1'));
    }
    setze_wartecursor(false);
    return CQString();
}

}  // namespace

CQString CVadro_stationen::lese_taetigkeiten()
{
    SDaten& d = daten();
    // The low-voltage list alone serves as the mark for both lists. That works because a
    // successful read puts an empty entry in front, so the list is not empty even when no activity
    // matched.
    if (!d.taetigkeiten_ns.isEmpty()) return CQString();
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return CQString(tr_text("lese_taetigkeiten: Fehler: Datenbank ist nicht verbunden!"));
    const CQString sql("SELECT id, taetigkeit, spg FROM ux_taetigkeit");
    const CSqlFelder werte;
    setze_wartecursor(true);
    CSqlAbfrage abfrage{sql, werte, db, true};
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, klassen_id(), CQString("lese_taetigkeiten"),
                                     CQString("ux_taetigkeit"));
        setze_wartecursor(false);
        return CQString(tr_text("lese_taetigkeiten: Fehler beim Zugriff auf Daten der Tätigkeiten"));
    }
    // The sets order the activities and drop duplicates before anything is written to the shared
    // lists.
    std::set<QString> ns;
    std::set<QString> ms;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 2, false);
        if (!abfrage.isValid()) continue;
        const QString taetigkeit = QString(CIDataBase::gib_sql_wert(abfrage.value(1))).trimmed();
        if (taetigkeit.isEmpty()) continue;
        const QString spg = CIDataBase::gib_sql_wert(abfrage.value(2));
        // The two tests are independent and case-sensitive: an spg of "NS/MS" puts the activity in
        // both lists, "ns" in neither.
        if (spg.contains(QLatin1String("NS"))) ns.insert(taetigkeit);
        if (spg.contains(QLatin1String("MS"))) ms.insert(taetigkeit);
    }
    // Assigned only after the query has succeeded, so the error exits above leave both lists empty
    // and the next call tries again.
    d.taetigkeiten_ns = QStringList{QString()};
    d.taetigkeiten_ms = QStringList{QString()};
    for (const QString& t : ns) d.taetigkeiten_ns << t;
    for (const QString& t : ms) d.taetigkeiten_ms << t;
    setze_wartecursor(false);
    return CQString();
}

// The caller gets the shared list itself. Emptying it would make lese_taetigkeiten read the table
// again.
QStringList& CVadro_stationen::ftaetigkeiten_ns() { return daten().taetigkeiten_ns; }
QStringList& CVadro_stationen::ftaetigkeiten_ms() { return daten().taetigkeiten_ms; }

CQString CVadro_stationen::lese_trafotypen()
{
    return lese_typen(daten().trafotypen, "SELECT id, trafotyp, vdnrelevant FROM ux_trafotyp", "lese_trafotypen",
                      "ux_trafotyp", "lese_trafotypen: Fehler beim Zugriff auf Daten der Trafotypen");
}

CQString CVadro_stationen::lese_stationstypen()
{
    return lese_typen(daten().stationstypen, "SELECT id, stationstyp, vdnrelevant FROM ux_stationstyp",
                      "lese_stationstypen", "ux_stationstyp",
                      "lese_stationstypen: Fehler beim Zugriff auf Daten der Stationstypen");
}

void CVadro_stationen::vergiss_typen()
{
    // Clearing is enough to force a new read, since lese_typen looks only at whether the map is
    // empty.
    daten().trafotypen.clear();
    daten().stationstypen.clear();
}

const std::map<CQString, bool>& CVadro_stationen::gib_trafotypen() { return daten().trafotypen; }
const std::map<CQString, bool>& CVadro_stationen::gib_stationstypen() { return daten().stationstypen; }

bool CVadro_stationen::ist_trafotyp_vdnrelevant(const CQString& typ)
{
    // Uses find and not the index operator, which would insert unknown types. An entry inserted
    // into an empty map would make lese_typen take it for loaded.
    const auto it = daten().trafotypen.find(typ);
    return it != daten().trafotypen.end() && it->second;
}

bool CVadro_stationen::ist_stationstyp_vdnrelevant(const CQString& typ)
{
    const auto it = daten().stationstypen.find(typ);
    return it != daten().stationstypen.end() && it->second;
}

int& CVadro_stationen::ms_geladen() { return daten().ms_geladen; }

int& CVadro_stationen::hs_geladen() { return daten().hs_geladen; }

const CQString& CVadro_stationen::gib_kundencenter() { return daten().kundencenter; }

bool CVadro_stationen::ist_geladen(int kundencenter_id, bool mittelspannung)
{
    // With -1 this is true as long as nothing is loaded for the level, because -1 is also the
    // initial mark. lese_daten therefore tests for -1 on its own.
    return kundencenter_id == (mittelspannung ? daten().ms_geladen : daten().hs_geladen);
}

// Leaves the loaded mark alone. Whoever calls this must also set ms_geladen to -1, otherwise
// lese_daten takes the emptied map for loaded and returns at once.
void CVadro_stationen::loesche_ms_trafodaten()
{
    daten().ms_umspannwerke.clear();
    vergiss_letzte_uw();
}

void CVadro_stationen::loesche_hs_trafodaten()
{
    daten().hs_umspannwerke.clear();
    // The remembered lists are not kept per level, so clearing the high-voltage map also drops
    // areas and circuits that came from the medium-voltage table.
    vergiss_letzte_uw();
}

// Replaces the map of one level and leaves the map of the other untouched. The steps are: take
// over the centre's name, invalidate the level, query, and mark as loaded only at the end.
CQString CVadro_stationen::lese_daten(int kundencenter_id, bool mittelspannung)
{
    if (kundencenter_id == -1 || ist_geladen(kundencenter_id, mittelspannung)) return CQString();
    SDaten& d = daten();
    // The table is searched by the text of the id, not by the id. The name is stored before the
    // query and stays stored if the query fails.
    d.kundencenter = gib_schluesseltext(kundencenter_id);
    if (mittelspannung) {
        // The mark falls before the map is emptied and is not set again on failure, so a failed
        // read is repeated on the next call with the same id.
        d.ms_geladen = -1;
        loesche_ms_trafodaten();
    } else {
        d.hs_geladen = -1;
        loesche_hs_trafodaten();
    }
    const vadro::CTabellennamen n(mittelspannung ? edbt_vadro_ms_trafo : edbt_vadro_hs_trafo);
    const QString kc = n.spalte(mittelspannung ? edbmstr_kc : edbhstr_kc);
    const QString uw = n.spalte(mittelspannung ? edbmstr_uw : edbhstr_uw);
    const QString kenn = n.spalte(mittelspannung ? edbmstr_uwkenn : edbhstr_uwkenn);
    // The multi-argument arg replaces each occurrence of a place marker, so %1 to %3 serve both
    // the column list and the GROUP BY. The callback relies on the order centre, name, code.
    const QString sql = QStringLiteral("SELECT %1, %2, %3, COUNT(*) FROM %4 WHERE %1 = ? GROUP BY %1, %3, %2")
                            .arg(kc, uw, kenn, n.tabelle());
    std::map<QString, QString>& karte = tabelle(mittelspannung);
    const bool ok = vadro::frage(klassen_id(), "lese_daten", n, sql, {QString(d.kundencenter)}, 4,
                                 [&karte](const QSqlQuery& q) {
                                     // Rows without a code are passed over. If one code occurs
                                     // with two names, the grouping yields two rows and the one
                                     // delivered last stays in the map.
                                     const QString code = vadro::wert(q, 2);
                                     if (!code.isEmpty()) karte[code] = vadro::wert(q, 1);
                                 });
    if (!ok) {
        // Rows may have been entered before the failure, and a half-filled map must not remain.
        karte.clear();
        return CQString(tr_text("lese_daten: Fehler beim Zugriff auf Trafodaten"));
    }
    (mittelspannung ? d.ms_geladen : d.hs_geladen) = kundencenter_id;
    return CQString();
}

const std::map<QString, QString>& CVadro_stationen::gib_uw_tabelle_ms() { return daten().ms_umspannwerke; }

const std::map<QString, QString>& CVadro_stationen::gib_uw_tabelle() { return daten().hs_umspannwerke; }

CQString CVadro_stationen::gib_uw_zu_kennung(const CQString& kennung, bool mittelspannung)
{
    const std::map<QString, QString>& karte = tabelle(mittelspannung);
    const auto it = karte.find(kennung);
    return it == karte.end() ? CQString() : CQString(it->second);
}

CQString CVadro_stationen::gib_kennung_zu_uw(const CQString& uw, bool mittelspannung)
{
    // The map is keyed by code, so finding a name means walking through it. With "A1" and "A2"
    // both named "Nord", "Nord" gives "A1".
    for (const auto& [code, name] : tabelle(mittelspannung))
        if (name == uw) return CQString(code);
    return CQString();
}

const QStringList& CVadro_stationen::gib_egebiet_liste(const CQString& uw)
{
    SDaten& d = daten();
    // The remembered name is empty at the start and after vergiss_letzte_uw. An empty substation
    // therefore gets the empty list here without a query.
    if (d.letztes_uw_egebiet == uw) return d.egebiete;
    d.letztes_uw_egebiet = uw;
    d.egebiete.clear();
    const vadro::CTabellennamen n(edbt_vadro_ms_trafo);
    const QString gebiet = n.spalte(edbmstr_egebiet);
    // The centre is part of the condition but not of the remembered key. This holds because
    // lese_daten forgets the remembered substation whenever it takes over another centre.
    const QString sql = QStringLiteral("SELECT %1, COUNT(*) FROM %2 WHERE %3 = ? AND %4 = ? GROUP BY %1")
                            .arg(gebiet, n.tabelle(), n.spalte(edbmstr_kc), n.spalte(edbmstr_uw));
    std::set<QString> gebiete;
    vadro::frage(klassen_id(), "gib_egebiet_liste", n, sql, {QString(d.kundencenter), QString(uw)}, 2,
                 [&gebiete](const QSqlQuery& q) {
                     const QString g = vadro::wert(q, 0);
                     if (!g.isEmpty()) gebiete.insert(g);
                 });
    for (const QString& g : gebiete) d.egebiete << g;
    return d.egebiete;
}

const QList<QPair<QString, QString>>& CVadro_stationen::gib_stkbez_liste(const CQString& uw, bool mittelspannung)
{
    SDaten& d = daten();
    // Both name and level must match. After "Nord" for medium voltage, "Nord" for the other level
    // is read anew. With no level remembered the name is empty too, so an empty name returns the
    // empty list for either level.
    if (d.letztes_uw_stkbez == uw && (!d.letztes_stkbez_ms || *d.letztes_stkbez_ms == mittelspannung))
        return d.stromkreise;
    d.letztes_uw_stkbez = uw;
    d.letztes_stkbez_ms = mittelspannung;
    d.stromkreise.clear();
    const vadro::CTabellennamen n(mittelspannung ? edbt_vadro_ms_trafo : edbt_vadro_hs_trafo);
    const QString skr = n.spalte(mittelspannung ? edbmstr_skr : edbhstr_skr);
    const QString spg = n.spalte(mittelspannung ? edbmstr_spg : edbhstr_spg);
    // The condition names only the substation. Unlike the areas, the circuits are not limited to
    // the centre of the last lese_daten.
    const QString sql = QStringLiteral("SELECT %1, %2, COUNT(*) FROM %3 WHERE %4 = ? GROUP BY %1, %2")
                            .arg(skr, spg, n.tabelle(), n.spalte(mittelspannung ? edbmstr_uw : edbhstr_uw));
    // Pairs are ordered by circuit first and voltage second, as text: (K1, 10), (K1, 20), (K2,
    // 10). A pair lacking either part is left out.
    std::set<std::pair<QString, QString>> paare;
    vadro::frage(klassen_id(), "gib_stkbez_liste", n, sql, {QString(uw)}, 2, [&paare](const QSqlQuery& q) {
        const QString kreis = vadro::wert(q, 0);
        const QString spannung = vadro::wert(q, 1);
        if (!kreis.isEmpty() && !spannung.isEmpty()) paare.insert({kreis, spannung});
    });
    for (const auto& [kreis, spannung] : paare) d.stromkreise << qMakePair(kreis, spannung);
    return d.stromkreise;
}

const QStringList& CVadro_stationen::gib_stat_popliste(const CQString& uw, const CQString& skr, bool mittelspannung)
{
    SDaten& d = daten();
    // Cleared before the level is tested, so a call for another level does not return the stations
    // of an earlier call.
    d.stationen.clear();
    if (!mittelspannung) return d.stationen;
    const vadro::CTabellennamen n(edbt_vadro_ms_trafo);
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND %5 = ?")
                            .arg(n.spalte(edbmstr_tsname), n.spalte(edbmstr_tsnummer), n.tabelle(),
                                 n.spalte(edbmstr_uw), n.spalte(edbmstr_skr));
    std::set<QString> eintraege;
    vadro::frage(klassen_id(), "gib_stat_popliste", n, sql, {QString(uw), QString(skr)}, 1,
                 [&eintraege](const QSqlQuery& q) {
                     // Name and number are joined before they enter the set, so two stations of
                     // the same name but different numbers remain two entries.
                     eintraege.insert(vadro::wert(q, 0) + QLatin1Char('\t') + vadro::wert(q, 1));
                 });
    for (const QString& e : eintraege) d.stationen << e;
    return d.stationen;
}

// Builds one text line per transformer. The column lists below fix the field order, which anything
// that splits the lines at the TAB depends on.
const QStringList& CVadro_stationen::gib_trafos(const CQString& uwkenn, const CQString& skr, bool mittelspannung)
{
    SDaten& d = daten();
    d.trafos.clear();
    const vadro::CTabellennamen n(mittelspannung ? edbt_vadro_ms_trafo : edbt_vadro_hs_trafo);
    // The order here is the order of the fields in the finished line, not that of the table. A
    // column inserted in the middle shifts the fields after it.
    const std::initializer_list<unsigned int> ms = {
        edbmstr_tsname,  edbmstr_tsnummer, edbmstr_leistung, edbmstr_tstyp,      edbmstr_trafo,
        edbmstr_trafotyp, edbmstr_gemeindeschluessel, edbmstr_gemeinde, edbmstr_uwkenn, edbmstr_egebiet,
        edbmstr_spg,     edbmstr_skr,      edbmstr_kundenname, edbmstr_kundennummer, edbmstr_branche};
    const std::initializer_list<unsigned int> hs = {edbhstr_trafo, edbhstr_trafotyp, edbhstr_leistung,
                                                    edbhstr_uwkenn, edbhstr_spg,      edbhstr_skr};
    QStringList spalten;
    for (unsigned int s : mittelspannung ? ms : hs) spalten << n.spalte(s);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                            .arg(spalten.join(QStringLiteral(", ")), n.tabelle(),
                                 n.spalte(mittelspannung ? edbmstr_uwkenn : edbhstr_uwkenn),
                                 n.spalte(mittelspannung ? edbmstr_skr : edbhstr_skr));
    const int anzahl = spalten.size();
    // The medium-voltage line ends with an empty sixteenth field.
    const int felder = mittelspannung ? anzahl + 1 : anzahl;
    std::set<QString> zeilen;
    const bool ok = vadro::frage(klassen_id(), "gib_trafos", n, sql, {QString(uwkenn), QString(skr)}, anzahl,
                                 [&](const QSqlQuery& q) {
                                     QStringList werte;
                                     for (int i = 0; i < anzahl; ++i) werte << vadro::wert(q, i);
                                     while (werte.size() < felder) werte << QString();
                                     zeilen.insert(werte.join(QLatin1Char('\t')));
                                 });
    // Returning before the empty entry is added lets a caller tell the cases apart: no entry means
    // the query failed, a single empty entry means that no transformer matched.
    if (!ok) return d.trafos;
    d.trafos << QString();
    for (const QString& z : zeilen) d.trafos << z;
    return d.trafos;
}

CStationsgemeinde CVadro_stationen::gib_station_gemeinde(const CQString& tsnummer)
{
    CStationsgemeinde ort;
    const vadro::CTabellennamen n(edbt_vadro_ms_trafo);
    const QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
                            .arg(n.spalte(edbmstr_plz), n.spalte(edbmstr_gemeindeschluessel),
                                 n.spalte(edbmstr_gemeinde), n.tabelle(), n.spalte(edbmstr_tsnummer));
    // The callback is run for further rows too, so the flag keeps the first one. The query has no
    // ORDER BY, so the database decides which row is first. Without a row the three fields stay
    // empty.
    bool gefunden = false;
    vadro::frage(klassen_id(), "gib_uwnam", n, sql, {QString(tsnummer)}, 3, [&](const QSqlQuery& q) {
        if (gefunden) return;
        gefunden = true;
        ort.fplz = CQString(vadro::wert(q, 0, true));
        ort.fgemeindeschluessel = CQString(vadro::wert(q, 1, true));
        ort.fgemeinde = CQString(vadro::wert(q, 2, true));
    });
    return ort;
}

namespace {

// The trimmed value of the first row of "SELECT spalte FROM MV WHERE kc = ?
// AND bedingung = ?" for the centre of the last lese_daten; gefunden tells
// whether there was a row.
QString erster_wert_im_kundencenter(const char* funktion, unsigned int spalte, unsigned int bedingung,
                                    const CQString& wert, bool* gefunden = nullptr)
{
    // Fixed to the medium-voltage table, so spalte and bedingung must be identifiers of that
    // table.
    const vadro::CTabellennamen n(edbt_vadro_ms_trafo);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                            .arg(n.spalte(spalte), n.tabelle(), n.spalte(edbmstr_kc), n.spalte(bedingung));
    QString ergebnis;
    bool erste = true;
    vadro::frage(CVadro_stationen::klassen_id(), funktion, n, sql,
                 {QString(daten().kundencenter), QString(wert)}, 1, [&](const QSqlQuery& q) {
                     if (!erste) return;
                     erste = false;
                     ergebnis = vadro::wert(q, 0);
                 });
    // An empty result can mean no row or a row with an empty value. Only this flag separates the
    // two.
    if (gefunden) *gefunden = !erste;
    return ergebnis;
}

}  // namespace

CQString CVadro_stationen::gib_uwnam(const CQString& skr)
{
    return CQString(erster_wert_im_kundencenter("gib_uwnam", edbmstr_uw, edbmstr_skr, skr));
}

CQString CVadro_stationen::gib_stkabk(const CQString& skr, bool mittelspannung)
{
    // The helper knows only the medium-voltage table, so other levels are answered before it is
    // reached.
    if (!mittelspannung) return CQString();
    return CQString(erster_wert_im_kundencenter("gib_stkabk", edbmstr_tsname, edbmstr_skr, skr));
}

bool CVadro_stationen::exist_stat(const CQString& tsname)
{
    bool gefunden = false;
    // Selected and compared column are the same, as only the existence of a row matters and the
    // returned text is ignored.
    erster_wert_im_kundencenter("exist_stat", edbmstr_tsname, edbmstr_tsname, tsname, &gefunden);
    return gefunden;
}

const QStringList& CVadro_stationen::gib_mitarbeiter(const CQString& gservice)
{
    SDaten& d = daten();
    d.mitarbeiter.clear();
    if (gservice.isEmpty()) return d.mitarbeiter;
    const vadro::CTabellennamen n(edbt_vadro_gmitarbeiter);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(n.spalte(edbk_worker), n.tabelle(), n.spalte(edbk_gservice));
    // The set sorts the names and keeps each once, so the query needs neither DISTINCT nor ORDER
    // BY.
    std::set<QString> namen;
    vadro::frage(klassen_id(), "gib_mitarbeiter", n, sql, {QString(gservice)}, 1, [&namen](const QSqlQuery& q) {
        const QString name = vadro::wert(q, 0);
        if (!name.isEmpty()) namen.insert(name);
    });
    for (const QString& name : namen) d.mitarbeiter << name;
    return d.mitarbeiter;
}

const QStringList& CVadro_stationen::gib_gservice(const CQString& servicegrp)
{
    SDaten& d = daten();
    d.gservices.clear();
    if (servicegrp.isEmpty()) return d.gservices;
    const vadro::CTabellennamen n(edbt_vadro_gservice);
    const QString spalte = n.spalte(edbc_gservice);
    // Here the database sorts, and a list instead of a set takes the rows, which keeps their order
    // and their duplicates.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1")
                            .arg(spalte, n.tabelle(), n.spalte(edbc_servicegrp));
    QStringList gefunden;
    const bool ok = vadro::frage(klassen_id(), "gib_gservice", n, sql, {QString(servicegrp)}, 1,
                                 [&gefunden](const QSqlQuery& q) { gefunden << vadro::wert(q, 0); });
    // Rows are gathered in a local list first, so a query that fails midway gives the empty list
    // and not a part of the services.
    if (ok) d.gservices = gefunden;
    return d.gservices;
}
