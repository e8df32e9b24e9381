// The water network and fault lists: the rows the user may read as new
// records, through the network filter, the fault filter's time window and
// the per-network rights.
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_zeilenhilfen.h"
#include "wasser/db/wasser_filtereinstellungen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "users/rechte/caclright.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_zugriffe.h"

#include <QDate>

#include <memory>

using wasser_db::tr;

namespace {

SSektorNetzfilter lies_netzfilter()
{
    // The ids are fetched only if the filter is on. The callers read it once before their query,
    // so one list is filtered by one state throughout.
    SSektorNetzfilter filter;
    filter.aktiv = ist_netzfilter_aktiv();
    if (filter.aktiv)
        filter.ids = gib_wassernetzfilter_netzids();
    return filter;
}

// A key that names networks: complete, or at least with a network number.
bool ist_brauchbar(const CWasserSchluessel* schluessel)
{
    // A null key is not usable, and neither is an incomplete one without a network number. Callers
    // then build their query without a key condition, which reads every network or fault.
    return schluessel && (schluessel->ist_vollstaendig() || !schluessel->gib_netz_nr().isEmpty());
}

}  // namespace

// Reads the networks matching the key, or all of them without a usable key, and then drops those
// excluded by the filter or the read rights. The caller owns the returned objects. The list is
// also empty without a connection or after a failed query, so an empty list alone does not prove
// there are no networks.
std::vector<CWasserNetz*> CWasserDataBase::gib_dbnetze(const CWasserSchluessel* schluessel)
{
    std::vector<CWasserNetz*> netze;
    if (!ist_verbunden())
        return netze;
    const CQString tabelle = gib_tabellenname(e_t_wassernetze);
    const auto spalte = [&](unsigned int s) { return gib_spaltenname(e_t_wassernetze, s); };
    CSqlFelder werte;
    // The rows are read by position below: id is 0, year 3, operator 4, number 5, name 6, pressure
    // level 7, check status 8. A column inserted in the middle would shift all those after it.
    CQString sql = CQString("SELECT ") +
                   gib_sektor_spaltenliste(gib_tabelle(e_t_wassernetze),
                                           {e_wn_r_id, e_wn_g_anwenderid, e_wn_b_lock, e_wn_i_jahr, e_wn_s_evunr,
                                            e_wn_s_netz_nr, e_wn_s_netzname, e_wn_s_druckstufe, e_wn_i_pstatus}) +
                   CQString(" FROM ") + tabelle;
    const bool mit_schluessel = ist_brauchbar(schluessel);
    if (mit_schluessel) {
        // The three calls share werte with the year bound after them. Their order matches the
        // order of the conditions in the WHERE text, and both have to be changed together or
        // values land at the wrong placeholder.
        const QString netznr = wasser_db::gleich_text(spalte(e_wn_s_netz_nr), schluessel->gib_netz_nr(), werte);
        const QString evunr = wasser_db::gleich_text(spalte(e_wn_s_evunr), schluessel->gib_evunr(), werte);
        const QString stufe =
            wasser_db::gleich_text(spalte(e_wn_s_druckstufe), schluessel->gib_druckstufen_kz(), werte);
        werte.binde(QVariant(static_cast<int>(schluessel->gib_jahr())));
        sql += CQString(QStringLiteral(" WHERE (%1 AND %2 AND %3 AND %4=?)")
                            .arg(netznr, evunr, stufe, spalte(e_wn_i_jahr)));
    }
    sql += CQString(";");
    const SSektorNetzfilter netzfilter = lies_netzfilter();
    CSqlAbfrage abfrage(sql, werte, fVerbindung, true);
    // A failed query gives the user a short message and the details separately, then the still
    // empty list.
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Lesen der Netze aus der Datenbank!")));
        zeige_sql_fehler(abfrage, sql, werte, wasserdatabase_klasse(), CQString("gib_dbnetze"), tabelle);
        return netze;
    }
    CCDataBase& v = *fVerbindung;
    while (abfrage.next()) {
        v.protokolliere_sql_zeile(abfrage, 7, false);
        const CQString evunummer = v.gib_text(abfrage.value(4));
        const CQString netznummer = v.gib_text(abfrage.value(5));
        const CQString druckstufe = v.gib_text(abfrage.value(7));
        const int jahr = v.gib_int(abfrage.value(3));
        const int id = v.gib_int(abfrage.value(0));
        // Applied to the rows in memory, not in the SQL, and before the rights check, so a network
        // that is filtered out causes no entry about missing read rights.
        if (!netzfilter.passt(id))
            continue;
        if (!CAclRight::bdarf_lesen(id)) {
            logge_sektor_ohne_leserecht(
                tr("Netz %1 %2 %3: keine Leserechte").arg(QString::number(jahr), evunummer, netznummer));
            continue;
        }
        CWasserSchluessel neu(CSektorDatensatz::kNichtGesetzt, evunummer, netznummer, jahr);
        neu.setze_druckstufe_aus_kz(druckstufe);
        // With a search key the network takes over the caller's key as it is; otherwise it gets
        // the one built from the row. The column values below come from the row in both cases,
        // except the year, which is taken from the key.
        auto netz = std::make_unique<CWasserNetz>(mit_schluessel ? *schluessel : neu);
        netz->setze_id(id);
        // Writing the network and writing its faults are separate rights, so a user may edit
        // faults in a network that is itself read-only for them.
        netz->setze_netz_schreibrecht(CAclRight::bdarf_nschreiben(id));
        netz->setze_stoerung_schreibrecht(CAclRight::bdarf_sschreiben(id));
        netz->setze_netzname(v.gib_text(abfrage.value(6)));
        netz->setze_int(e_wn_i_jahr, static_cast<int>(netz->gib_jahr()));
        netz->setze_string(e_wn_s_evunr, evunummer);
        netz->setze_string(e_wn_s_netz_nr, netznummer);
        netz->setze_string(e_wn_s_druckstufe, druckstufe);
        netz->setze_pruefstatus(v.gib_int(abfrage.value(8)), true);
        // Until here the unique_ptr holds the network; now ownership passes to the list and so to
        // the caller.
        netze.push_back(netz.release());
    }
    return netze;
}

// Gives the condition for the report time, or an empty text if there is no connection or no
// window. With where_offen the caller has already begun a WHERE with an open bracket, and a
// non-empty condition must continue and close it.
CQString CWasserDataBase::gib_zeitbedingung(bool where_offen, CSqlFelder& werte)
{
    SSektorStoerungsfilterZeitraum zeitraum;
    if (!fVerbindung || !gib_wasserfilter_zeitraum(QDate::currentDate(), zeitraum))
        return CQString();
    return gib_sektor_zeitfilter_bedingung(*fVerbindung, gib_spaltenname(e_t_wasserstoerungen, e_ws_v_meld_zeit),
                                           zeitraum, where_offen, werte);
}

// A number counts only together with a usable key; without one, neither restricts the list. The
// caller owns the returned faults, which carry just the list columns. The rest is loaded by the
// overload that takes a fault, as the import does.
std::vector<CWasserStoerung*> CWasserDataBase::gib_dbstoerungen(const CWasserSchluessel* schluessel,
                                                                const CQString& nummer, bool mit_zeitfenster)
{
    std::vector<CWasserStoerung*> liste;
    if (!ist_verbunden())
        return liste;
    const CQString tabelle = gib_tabellenname(e_t_wasserstoerungen);
    const auto spalte = [&](unsigned int s) { return gib_spaltenname(e_t_wasserstoerungen, s); };
    CSqlFelder werte;
    QStringList bedingungen;
    const bool gruppe = ist_brauchbar(schluessel);
    if (gruppe) {
        const CWasserNetz* netz = CWasserNetze::gib_netz(*schluessel);
        // Only a loaded network with a positive id narrows the search. If it is missing but a
        // number is given, the number alone selects, across all networks.
        if (netz && netz->gib_id() > 0) {
            bedingungen << QStringLiteral("%1=?").arg(spalte(e_ws_g_netzid));
            werte.binde(QVariant(netz->gib_id()));
        }
        if (!nummer.isEmpty()) {
            bedingungen << QStringLiteral("%1=?").arg(spalte(e_ws_s_nummer));
            werte.binde(QVariant(QString(nummer)));
        }
        // A key whose network is not loaded, without a number, names no
        // fault: not all of them.
        if (bedingungen.isEmpty())
            return liste;
    }
    CQString bedingung;
    // The bracket stays open on purpose. Either the time condition closes it or the branch below
    // does: " WHERE (a=? AND b=?" plus ")" when there is no window.
    if (gruppe)
        bedingung = CQString(QStringLiteral(" WHERE (") + bedingungen.join(QStringLiteral(" AND ")));
    // The window applies only to lists without a number, so a fault asked for by number is found
    // however old it is. Its values are bound after those of the key, just as its text follows
    // theirs.
    const CQString zeit = nummer.isEmpty() && mit_zeitfenster && !ist_wasserfilter_aus()
                              ? gib_zeitbedingung(gruppe, werte)
                              : CQString();
    if (!zeit.isEmpty())
        bedingung += zeit;
    else if (gruppe)
        bedingung += CQString(")");
    // Again read by position, from the id at 0 to the year at 9; keep the order in step with the
    // reads below.
    const CQString sql = CQString("SELECT ") +
                         gib_sektor_spaltenliste(gib_tabelle(e_t_wasserstoerungen),
                                                 {e_ws_r_id, e_ws_s_nummer, e_ws_g_netzid, e_ws_b_lock,
                                                  e_ws_s_ersteller, e_ws_s_aktuellanwender, e_ws_v_erstelldatum,
                                                  e_ws_v_aktuelldatum, e_ws_i_pstatus, e_ws_i_jahr}) +
                         CQString(" FROM ") + tabelle + bedingung + CQString(";");
    const SSektorNetzfilter netzfilter = lies_netzfilter();
    CSqlAbfrage abfrage(sql, werte, fVerbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Lesen der Störungen aus der Datenbank!")));
        zeige_sql_fehler(abfrage, sql, werte, wasserdatabase_klasse(), CQString("gib_dbstoerungen"), tabelle);
        return liste;
    }
    CCDataBase& v = *fVerbindung;
    // Stands in as the key for faults whose network is not loaded. It is created outside the loop
    // because the rows refer to it.
    const CWasserSchluessel meldung(gib_meldungsnetz());
    CSektorStoerungsrechte rechte;
    while (abfrage.next()) {
        v.protokolliere_sql_zeile(abfrage, 8, false);
        const CQString stoerungsnummer = v.gib_text(abfrage.value(1));
        const int netzid = v.gib_int(abfrage.value(2));
        if (!netzfilter.passt(netzid))
            continue;
        const int jahr = v.gib_int(abfrage.value(9));
        CWasserNetz* netz = CWasserNetze::gib_netz_zur_id(netzid);
        const CWasserSchluessel& schluessel_der_stoerung = netz ? netz->gib_schluessel() : meldung;
        // The right depends on the network id stored with the fault, so it is checked even if that
        // network is not loaded.
        if (!rechte.darf_lesen(netzid)) {
            logge_sektor_ohne_leserecht(tr("Stoerung %1 %2 %3 %4: keine Leserechte")
                                            .arg(QString::number(jahr), schluessel_der_stoerung.gib_evunr(),
                                                 stoerungsnummer, QString::number(netzid)));
            continue;
        }
        auto stoerung = std::make_unique<CWasserStoerung>(schluessel_der_stoerung);
        stoerung->setze_schreibrecht(rechte.darf_schreiben(netzid));
        stoerung->setze_nummer(stoerungsnummer);
        stoerung->setze_id(v.gib_int(abfrage.value(0)));
        stoerung->setze_lock(v.gib_x_flag(abfrage.value(3)));
        stoerung->setze_ersteller(v.gib_text(abfrage.value(4)));
        stoerung->setze_aktuellanwender(v.gib_text(abfrage.value(5)));
        stoerung->setze_erstelldatum(v.gib_zeit(abfrage.value(6)));
        stoerung->setze_aktuelldatum(v.gib_zeit(abfrage.value(7)));
        stoerung->setze_pstatus(v.gib_int(abfrage.value(8)), true);
        stoerung->setze_jahr(jahr);
        // Without a loaded network the fault at least keeps the network id from the row, so the
        // link is not lost.
        if (netz)
            stoerung->setze_netz(netz);
        else
            stoerung->setze_int(e_ws_g_netzid, netzid);
        liste.push_back(stoerung.release());
    }
    return liste;
}
