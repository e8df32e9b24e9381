/*
 * Checks the registration of the gas settings and catalogues against two hand-kept tables, one
 * with a row per control variable and one with the catalogue names in order. The full comparison
 * runs in a child process: it registers the foundation, counts, registers the gas part, gathers
 * the deviations as text and turns them into an exit code that the death test reads. The other two
 * tests stay in the ordinary process; one only counts table rows, the other works on the shared
 * catalogue registry. A new setting needs a row and a raised count for its type, a new catalogue
 * its name at the right position.
 */
#include "gas/registrierung_gas.h"

#include "gas/cgasinfobasis.h"

#include "foundation/core/cstring.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/registrierung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace {

// One expected control variable. vergleiche_katalog finds the registered object by the key and
// holds the other fields against it, so a row states in full what the registration has to yield
// for that key.
struct SEintrag {
    // Compared literally, so case, blanks and slashes count, as in "/Gas-DB_Zusatz/SYNC Timer". A
    // key may stand in the table only once.
    const char* schluessel;
    int typ;  // value-type code of the descriptor
    // Written the way defaulttext prints it: numbers in decimal, yes/no as "1" or "0", texts
    // unchanged. The "1" of a type 5 row therefore means yes, while the "1" of Erfassungsmodus is
    // a number.
    const char* defaultwert;
    // An empty text is an expectation too: a variable that has a help text although its row has
    // none is reported.
    const char* hilfetext;
    // Set for the two DB-Passwort rows. It is compared only where the object is a CQStringSteuer,
    // so setting it on a row of another class would go unnoticed.
    bool kennwort;
    // Returns the object the public accessor gives out. The cast to the common base lets accessors
    // of different value types share one signature, and the lambdas capture nothing, so they
    // convert to plain function pointers. The accessor is called only during the comparison, not
    // while the table is set up.
    const CVariableBasis* (*zugriff)();
};

// The catalogue of the gas sector, in the order of construction.
const SEintrag katalog[] = {
    {"/Privat/Gas_ToolbarEingeblendet", 4, "-1", "1 wenn die Toolbar eingeblendet ist", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_toolbareingeblendet()); }},
    {"/Privat/Gas_Baumtab", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_baumtab()); }},
    {"/Privat/Gas_Erfassungsjahr", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_erfassungsjahr()); }},
    {"/Gas-DB/DB-Name", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_db_name()); }},
    {"/Gas-DB/DB-Host", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_db_host()); }},
    {"/Gas-DB/DB-User", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_db_user()); }},
    {"/Gas-DB/DB-Passwort", 4, "", "Kennwort des Datenbank Benutzers", true, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_db_passwort()); }},
    {"/Gas-DB/DB-Treiber", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_db_treiber()); }},
    {"/Gas-DB/MSSQL-Format_Zeit", 4, "yyyy-MM-dd", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_mssql_format_zeit()); }},
    {"/Gas-DB/DB-Port", 2, "99999999", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_db_port()); }},
    {"/Gas/DocUploadFolder", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_docuploadfolder()); }},
    {"/Gas-DB/allesEinlesenbeiVerbindungDB", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_alleseinlesenbeiverbindungdb()); }},
    {"/Gas-DB_Zusatz/DB-Name", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_zusatz_db_name()); }},
    {"/Gas-DB_Zusatz/DB-Host", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_zusatz_db_host()); }},
    {"/Gas-DB_Zusatz/DB-User", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_zusatz_db_user()); }},
    {"/Gas-DB_Zusatz/DB-Passwort", 4, "", "Kennwort des Datenbank Benutzers", true, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_zusatz_db_passwort()); }},
    {"/Gas-DB_Zusatz/DB-Treiber", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_zusatz_db_treiber()); }},
    {"/Gas-DB_Zusatz/MSSQL-Format_Zeit", 4, "yyyy-MM-dd", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_zusatz_mssql_format_zeit()); }},
    {"/Gas-DB_Zusatz/DB-Schemaname", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_zusatz_db_schemaname()); }},
    {"/Gas-DB_Zusatz/DB-Port", 2, "99999999", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_zusatz_db_port()); }},
    {"/Gas-DB_Zusatz/SYNC Timer", 2, "3600000", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_db_zusatz_sync_timer()); }},
    {"/Orvesta/Gas/evu_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_evu_zuletzt_verwendet()); }},
    {"/Orvesta/Gas/netz_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_netz_zuletzt_verwendet()); }},
    {"/Orvesta/Gas/Erfassungsmodus", 2, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_erfassungsmodus()); }},
    {"/Orvesta/Gas/plausi_classes", 4, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_plausi_classes()); }},
    {"/Privat/Gas-Dirs/ImpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_dirs_impnetzxml()); }},
    {"/Privat/Gas-Dirs/ImpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_dirs_impstoexml()); }},
    {"/Privat/Gas-Dirs/ImpStoeSAP", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_dirs_impstoesap()); }},
    {"/Privat/Gas-Dirs/ExpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_dirs_expnetzxml()); }},
    {"/Privat/Gas-Dirs/ExpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_dirs_expstoexml()); }},
    {"/Privat/Gas-Dirs/ExpErhebung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_dirs_experhebung()); }},
    {"/Privat/Gas-Dirs/ExpTagesbericht", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_dirs_exptagesbericht()); }},
    {"/Privat/Meldungen", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_meldungen()); }},
    {"/Privat/Gasversorgungsgebiet", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasversorgungsgebiet()); }},
    {"/Orvesta/Gas/Datenuebername_vom_Anrufer", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_datenuebername_vom_anrufer()); }},
    {"/Orvesta/Gas/Schadenserfassung", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_schadenserfassung()); }},
    {"/Orvesta/Gas/Altdatenerfassung", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_altdatenerfassung()); }},
    {"/Orvesta/Gas/Intergraph_Import_Anzeige", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_intergraph_import_anzeige()); }},
    {"/Orvesta/Gas/Leitsystem", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_leitsystem()); }},
    {"/Orvesta/Gas/Druckstufe", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_druckstufe()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Meldliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_meldliste()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Meldliste_HM", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_meldliste_hm()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Stoeliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_stoeliste()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Stoeliste_HM", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_stoeliste_hm()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Stoeliste_Filter", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_stoeliste_filter()); }},
    {"/Privat/GasFilter/Filter aktiv", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasfilter_filter_aktiv()); }},
    {"/Privat/GasFilter/Auswahlart", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasfilter_auswahlart()); }},
    {"/Privat/GasFilter/Monate", 2, "3", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasfilter_monate()); }},
    {"/Privat/GasFilter/Zeitbereich von", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasfilter_zeitbereich_von()); }},
    {"/Privat/GasFilter/Zeitbereich bis", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasfilter_zeitbereich_bis()); }},
    {"/Privat/GasFilter/Zukuenftige_Stoerungen_beruecksichtigen", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasfilter_zukuenftige_stoerungen_beruecksichtigen()); }},
    {"/Privat/GasNetzfilter/Netze", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasnetzfilter_netze()); }},
    {"/Privat/GasNetzfilter/Jahre", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasnetzfilter_jahre()); }},
    {"/Privat/GasNetzfilter/GasNetzfilter Typ", 3, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasnetzfilter_gasnetzfilter_typ()); }},
    {"/Privat/GasNetzfilter/GasNetzfilter aktiv", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasnetzfilter_gasnetzfilter_aktiv()); }},
    {"/Privat/BNA_GAS_Ausgabeordner", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_bna_gas_ausgabeordner()); }},
    {"/Privat/GasConfigordner", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gasconfigordner()); }},
    {"/Privat/DVGW_GAS_Ausgabeordner", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_dvgw_gas_ausgabeordner()); }},
    {"/Privat/BNAGASDatei", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_bnagasdatei()); }},
    {"/Privat/KontierungsfilterGas/Abrechungsnummer", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_kontierungsfiltergas_abrechungsnummer()); }},
    {"/Privat/KontierungsfilterGas/Abrechungsbeschreibung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_kontierungsfiltergas_abrechungsbeschreibung()); }},
    {"/Privat/KontierungsfilterGas/Nummer", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_kontierungsfiltergas_nummer()); }},
    {"/Privat/KontierungsfilterGas/Kontierungsbeschreibung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_kontierungsfiltergas_kontierungsbeschreibung()); }},
    {"/Privat/KontierungsfilterGas/Verantwortlich", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_kontierungsfiltergas_verantwortlich()); }},
    {"/Privat/auto_gasvu_beginn_huvanto", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auto_gasvu_beginn_huvanto()); }},
    {"/Privat/auto_gasvu_ende_huvanto", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auto_gasvu_ende_huvanto()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Netz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_netz()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Odorierung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_odorierung()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/StoelisteKunde", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_stoelistekunde()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/StoelisteLTGHAS", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_stoelisteltghas()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/StoelisteAnlage", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_stoelisteanlage()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Disqual", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_disqual()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/DVGW_Vlth", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_dvgw_vlth()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/DVGW_Alth", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_dvgw_alth()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/DVGW_Hlth", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_dvgw_hlth()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/DVGW_H16lth", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_dvgw_h16lth()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/VUliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_vuliste()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Schadenliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_schadenliste()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Geruchsmeldungen", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_geruchsmeldungen()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Ereignisse_KU", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_ereignisse_ku()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Ereignisse_GTA", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_ereignisse_gta()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Ereignisse_LTG", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_ereignisse_ltg()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Bestand_HA", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_bestand_ha()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Bestand_GAL", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_bestand_gal()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Bestand_GAL16", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_bestand_gal16()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/Bestand_GTA", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_bestand_gta()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/OEVGW_HAL1", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_oevgw_hal1()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/OEVGW_HAL2", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_oevgw_hal2()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/OEVGW_MOP1", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_oevgw_mop1()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/OEVGW_MOP2", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_oevgw_mop2()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/PlausiStoerung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_plausistoerung()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/PlausiNetz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_plausinetz()); }},
    {"/Privat/Auswertung_Gas/Konfiguration/PlausiOdo", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_auswertkonf_plausiodo()); }},
};

// The catalogues in registry order.
const char* const katalognamen[] = {
    "Druckstufe",
    "Meldungsinhalt",
    "Alarmplan",
    "Stoerungsanlass",
    "Stoerungsanlass_Pelm",
    "Stoerungsanlass_Huvanto",
    "Stoerungsauswirkung",
    "Versorgungsunterbrechung",
    "Druckstufe",
    "Unfall/Schaden",
    "Unfallort",
    "Unfallart",
    "Unfallart_OE",
    "Versorgungsart",
    "Unfallursache_E",
    "Unfallursache_K",
    "Unfallursache_OE",
    "Anlagenart_E",
    "Anlagenart_K",
    "Anlagenteile",
    "Anlagenart_OE",
    "Rohrmaterial",
    "Rohrmaterial_OE",
    "Nennweite",
    "Schadensursache",
    "Stoerungsort",
    "MOP",
    "Nominaldurchmesser",
    "Material",
    "Baujahr",
    "Ereignisursache",
    "Erstmeldung",
    "Leckagegroesse",
    "Bauteil",
    "Speicherart",
    "Armaturengruppe",
    "Molchstation",
    "Betriebsgelaende",
    "Gebaeudeart",
    "Schadensort",
    "Schadensursache",
    "Grund_OE",
    "Werkstoff_OE",
    "Druckstufe_OE",
    "Fehlerursache_HUVANTO",
};

// Gives the typed view of a control variable, or a null pointer when its value type is not exactly
// T. A variable of unsigned int does not pass as int, which is why defaulttext asks for both.
template <class T>
const CVariableSteuer<T>* als(const CVariableBasis* v)
{
    return dynamic_cast<const CVariableSteuer<T>*>(v);
}

// Default as text: yes/no as "1"/"0"; false when the class does not fit.
bool defaulttext(const CVariableBasis* v, std::string& ziel)
{
    // The value types are tried in turn, and the first cast that fits decides how the default is
    // printed. The default is read through a pointer, so the variable must have one.
    if (const auto* b = als<EBool>(v)) {
        // A value that is neither yes nor no becomes "?". No row has that as its default, so such
        // a variable is reported as a deviation and does not pass for a no.
        ziel = *b->gib_defaultwert() == E_JA ? "1" : (*b->gib_defaultwert() == E_NEIN ? "0" : "?");
    } else if (const auto* u = als<unsigned int>(v)) {
        // For /Gas-DB/DB-Port the number 99999999 becomes the text "99999999" and equals the row.
        // Both integer branches print alike, so the text does not tell them apart; the type code
        // of the row is compared separately.
        ziel = std::to_string(*u->gib_defaultwert());
    } else if (const auto* i = als<int>(v)) {
        ziel = std::to_string(*i->gib_defaultwert());
    } else if (const auto* s = als<std::string>(v)) {
        ziel = *s->gib_defaultwert();
    } else {
        // The target text stays untouched here, so the caller must look at the result before using
        // it.
        return false;
    }
    return true;
}

// Compares the registered control variables with the table and returns one line per deviation, or
// an empty text when all fits. It goes on after a deviation, so that one run of the child process
// shows them all. The argument is the number of variables before the gas registration; both
// registrations must have run by now.
std::string vergleiche_katalog(size_t vorher)
{
    std::ostringstream fehler;
    const CSteuervariablenListe& liste = CVariableBasis::gib_steuervariablen();
    const size_t anzahl = sizeof(katalog) / sizeof(katalog[0]);
    std::set<std::string> schluessel;
    for (const SEintrag& e : katalog) {
        // Entered before the lookup, so that a missing variable does not also count as a doubled
        // key.
        schluessel.insert(e.schluessel);
        const auto it = liste.find(e.schluessel);
        if (it == liste.end()) {
            fehler << e.schluessel << ": fehlt\n";
            // Without an object there is nothing to compare, and the iterator must not be
            // dereferenced.
            continue;
        }
        const CVariableBasis* v = it->second;
        // Compares addresses, not contents. An accessor that handed out a second object with the
        // same key and default would pass the other checks, yet a value set through it would not
        // reach the registered variable.
        if (v != e.zugriff()) fehler << e.schluessel << ": anderes Objekt als der Zugriff\n";
        if (v->gib_typ() != e.typ) fehler << e.schluessel << ": Typ " << v->gib_typ() << "\n";
        std::string text;
        // An unknown class is reported on its own; the text is still empty then, and comparing it
        // would add a misleading message about the default.
        if (!defaulttext(v, text))
            fehler << e.schluessel << ": unerwartete Klasse\n";
        else if (text != e.defaultwert)
            fehler << e.schluessel << ": Default \"" << text << "\"\n";
        if (v->gib_scope() != CLIENT_AND_SERVER)
            fehler << e.schluessel << ": Scope " << v->gib_scope() << "\n";
        // The key is held twice, as the key of the list and inside the object. The lookup proves
        // only the first, so the second is compared here.
        if (v->gib_schluessel() != e.schluessel)
            fehler << e.schluessel << ": Schluessel \"" << v->gib_schluessel() << "\"\n";
        if (v->gib_hilfetext().als_std_string() != e.hilfetext)
            fehler << e.schluessel << ": Hilfetext \"" << v->gib_hilfetext().als_std_string() << "\"\n";
        // Registration may set up defaults but no values. Having no value at all and having an
        // empty one are both accepted.
        if (!v->hat_keinen_wert() && !v->ist_leer(true)) fehler << e.schluessel << ": hat schon einen Wert\n";
        const auto* q = dynamic_cast<const CQStringSteuer*>(v);
        // Holds in both directions: a type 4 variable must be a CQStringSteuer, and a variable of
        // another type must not be one.
        if ((q != nullptr) != (e.typ == 4)) fehler << e.schluessel << ": Klasse CQStringSteuer\n";
        // The pointer is null for the other classes, so the password mark is read only where it
        // exists.
        if (q && q->ist_kennwort() != e.kennwort) fehler << e.schluessel << ": Kennwort\n";
        // Goes by the value type and not by the type code; variables of other value types are not
        // asked whether they can be changed.
        if (const auto* s = als<std::string>(v); s && !s->ist_aenderbar())
            fehler << e.schluessel << ": nicht aenderbar\n";
    }
    // Two rows with the same key would find the same object and could both pass. The set keeps one
    // of them, so its size falls behind the number of rows.
    if (schluessel.size() != anzahl) fehler << "doppelte Schluessel im Katalog\n";
    // Catches what the loop cannot see: a variable that was registered but has no row. With 40
    // variables before and 93 rows the list must hold 133; one extra makes it 134 and is reported
    // as 94 instead of 93.
    if (liste.size() != vorher + anzahl)
        fehler << "Anzahl " << liste.size() - vorher << " statt " << anzahl << "\n";
    return fehler.str();
}

// Runs in a process of its own: the list of control variables is program-wide.
void pruefe_in_frischem_programm()
{
    // The foundation's keys come first; none of ours may clash with them.
    registriere_foundation_einstellungen();
    // Must be read between the two registrations, since the gas part is measured as the growth
    // from here.
    const size_t vorher = CVariableBasis::gib_steuervariablen().size();
    registriere_gas_einstellungen();
    registriere_gas_einstellungen();  // a second call registers nothing
    // Comparing after the second call makes a doubled registration visible, because the total is
    // checked as well as the single variables.
    std::string fehler = vergleiche_katalog(vorher);
    const auto& kataloge = CGasInfoBasis::gib_kataloge();
    const size_t n = sizeof(katalognamen) / sizeof(katalognamen[0]);
    // Only noted and not fatal, so that the names below are still compared and show where the
    // lists drift apart.
    if (kataloge.size() != n) fehler += "Kataloge: " + std::to_string(kataloge.size()) + "\n";
    // Runs over the part both lists have in common, so neither is read past its end when the sizes
    // differ. Positions are compared because names repeat: Druckstufe stands at 1 and 9,
    // Schadensursache at 25 and 41, and a search by name would find only the first of each.
    for (size_t i = 0; i < n && i < kataloge.size(); ++i) {
        if (kataloge[i]->gib_name() != QString::fromUtf8(katalognamen[i]))
            fehler += "Katalog " + std::to_string(i + 1) + ": " + kataloge[i]->gib_name().toStdString() + "\n";
        // Registration only creates the catalogues; their entries have to wait for a separate
        // load. The messages count from 1, so index 0 is reported as "Katalog 1".
        if (kataloge[i]->ist_geladen()) fehler += "Katalog " + std::to_string(i + 1) + ": geladen\n";
    }
    // Name and position alone would also fit a different object called Druckstufe, so the ends of
    // the registry are compared by address. The check for an empty registry comes first because
    // front() and back() need an element.
    if (!kataloge.empty() && &gib_gaskatalog_druckstufe() != kataloge.front()) fehler += "erster Katalog: anderes Objekt\n";
    if (!kataloge.empty() && &gib_gaskatalog_fehlerursache_huvanto() != kataloge.back()) fehler += "letzter Katalog: anderes Objekt\n";
    // The exit code says only that something differs; the details reach the parent process through
    // the error stream, which the death test captures and shows when it fails.
    std::fputs(fehler.c_str(), stderr);
    // _Exit does not promise to flush open streams, so the text is pushed out before it.
    std::fflush(stderr);
    // Ends the process at once, without exit handlers or destructors of static objects, so nothing
    // in the teardown can alter the result. The code is 0 for no deviation and 1 otherwise.
    std::_Exit(fehler.empty() ? 0 : 1);
}

}  // namespace

TEST(RegistrierungGas, KatalogVollstaendigUndKorrekt)
{
    // In this style the child starts the test program anew and runs only this test, so its lists
    // begin empty. A plain fork would inherit what another test had registered: the count before
    // would already include the gas variables, the growth would be 0 instead of 93, and the
    // comparison would fail.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern matches whatever the child prints, so the exit code alone decides.
    EXPECT_EXIT(pruefe_in_frischem_programm(), ::testing::ExitedWithCode(0), "");
}

// Looks at the table only, without any registration. It guards against a row being dropped, added
// or given another type by mistake; the four counts add up to 93 rows.
TEST(RegistrierungGas, AnzahlJeTyp)
{
    int anzahl[6] = {};
    // The type code serves as the index, so it must lie between 0 and 5; a row with a higher code
    // needs a larger array.
    for (const SEintrag& e : katalog) ++anzahl[e.typ];
    EXPECT_EQ(anzahl[2], 8);
    EXPECT_EQ(anzahl[3], 1);
    EXPECT_EQ(anzahl[4], 73);
    EXPECT_EQ(anzahl[5], 11);
}

// Catalogues enter the registry when constructed and leave it when destroyed. The test follows
// this with two local catalogues and must leave the registry as it found it, because other tests
// in the process share it.
TEST(RegistrierungGas, KatalogregisterFolgtAufbauUndAbbau)
{
    // Needed because the test may run alone. If the catalogues are already registered, the call
    // changes nothing.
    registriere_gas_einstellungen();
    const size_t vorher = CGasInfoBasis::gib_kataloge().size();
    ASSERT_EQ(vorher, sizeof(katalognamen) / sizeof(katalognamen[0]));
    EXPECT_EQ(CGasInfoBasis::gib_katalogdatei(), QString("gas_statistik.inf"));
    EXPECT_EQ(gib_klassenname(CGasInfoBasis::klassen_id()), "CGasInfoBasis");
    // Asks with the class id of CObjekt, not of CGasInfoBasis, so the type test has to accept a
    // base class too.
    EXPECT_TRUE(gib_gaskatalog_druckstufe().ist_typ(CObjekt::klassen_id()));
    {
        // The name must not belong to a shipped catalogue; otherwise the search below would find
        // that one instead of the local object.
        CGasInfoBasis neu{CQString("Nicht_im_Programm")};
        ASSERT_EQ(CGasInfoBasis::gib_kataloge().size(), vorher + 1);
        // New catalogues go to the end, so the positions of the existing ones stay as they are.
        EXPECT_EQ(CGasInfoBasis::gib_kataloge().back(), &neu);
        EXPECT_EQ(CGasInfoBasis::finde_katalog(CQString("Nicht_im_Programm")), &neu);
        // A second catalogue of a known name: references find the first one.
        CGasInfoBasis zweiter{CQString(katalognamen[0])};
        ASSERT_EQ(CGasInfoBasis::gib_kataloge().size(), vorher + 2);
        // Three catalogues now bear the name Druckstufe, at positions 1, 9 and 47. The search has
        // to return the one at position 1, so a later namesake cannot draw existing references to
        // itself.
        EXPECT_EQ(CGasInfoBasis::finde_katalog(CQString(katalognamen[0])), &gib_gaskatalog_druckstufe());
    }
    // Both local catalogues were destroyed at the end of the block, the second before the first,
    // so 45 must remain.
    EXPECT_EQ(CGasInfoBasis::gib_kataloge().size(), vorher);
    // A leftover entry would be a dangling pointer to a destroyed local object, so the search must
    // come back empty.
    EXPECT_EQ(CGasInfoBasis::finde_katalog(CQString("Nicht_im_Programm")), nullptr);
}
