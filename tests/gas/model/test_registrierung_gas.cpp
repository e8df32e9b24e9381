/*
 * Keeps the expected gas settings and gas catalogue names in two tables and compares them with
 * what registriere_gas_einstellungen sets up. A settings row ends in a lambda that returns the
 * setting's address; the getter is called inside the lambda, so filling the table touches no
 * setting. The first test makes the full comparison in a child process and hands it
 * pruefe_kataloge for the names. The second counts the rows per type code, and the third follows
 * the catalogue register as it is built up and taken down. A new setting needs a row at its place
 * in the construction order and a higher count for its type.
 */
#include "gas/model/registrierung_gas.h"

#include "gas/model/cgasinfobasis.h"

#include "tests/support/katalogpruefung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SEintrag = orvesta::test::SKatalogEintrag;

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
    {"/Orvesta/Gas/GIS_Import_Anzeige", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_gas_gis_import_anzeige()); }},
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

// Compares the register of the CGasInfoBasis catalogues with katalognamen and gives the outcome
// back as text. The first test passes it on as a plain function, so it takes no arguments and
// reads the expected names from the array above. It is meant for a child process, where a failed
// EXPECT would not reach the result of the parent's test; a returned text is something the caller
// can act on.
std::string pruefe_kataloge()
{
    // The names are not unique: Druckstufe stands at index 0 and again at index 8, Schadensursache
    // at index 24 and again at index 40. A name alone does not identify a catalogue, so the
    // position in the array matters and the array must not be sorted or stripped of duplicates.
    // The two getters bear the names of the outer entries, index 0 and index 44. A catalogue added
    // in between needs only its name in the array; one added at either end also calls for a
    // different getter here.
    return orvesta::test::pruefe_katalogregister<CGasInfoBasis>(katalognamen, gib_gaskatalog_druckstufe,
                                                        gib_gaskatalog_fehlerursache_huvanto);
}

}  // namespace

// Only an exit code comes back from this check. The settings constructed in the child process
// vanish with it, so they cannot disturb later tests of the same binary, and a difference is
// noticed only if it ends the child with a code other than 0. Two of the 93 rows stand out: the
// DB-Passwort settings of /Gas-DB and /Gas-DB_Zusatz are the only ones with true in the fifth
// field, which has to stay with them when rows are copied or moved.
TEST(RegistrierungGas, KatalogVollstaendigUndKorrekt)
{
    // In this style googletest starts the test binary again for the child and runs just this test
    // in it, so the child begins with no setting constructed. The style "fast" would fork on
    // Linux, and the child would inherit everything that earlier tests had already registered,
    // which would spoil a check of the construction order. The flag must be set before
    // EXPECT_EXIT, because it is read there. Googletest restores its flags after each test, so the
    // other tests keep their own style.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_EXIT requires the statement to end the process itself; if the helper simply returned,
    // the test would fail even without a difference. Code 0 is the good case, while another code
    // or an end by signal fails. Registration is passed as a function and not called beforehand,
    // which leaves its moment to the helper. A call placed above this line would run in the
    // restarted child too, since that executes the test body from its beginning, and the settings
    // would then no longer be fresh.
    EXPECT_EXIT(orvesta::test::pruefe_registrierung_in_frischem_programm(katalog, registriere_gas_einstellungen, pruefe_kataloge),
                ::testing::ExitedWithCode(0), "");
}

// Guards the table itself, since katalog is the only input. The four numbers add up to 8 + 1 + 73
// + 11 = 93, the number of rows, so no row carries a type code outside 2 to 5. A lost row lowers
// one number; a row changed from type 4 to type 5 shifts two of them, to 72 and 12. A wrong path
// or default text leaves the counts as they are and is a matter for the comparison in the child
// process.
TEST(RegistrierungGas, AnzahlJeTyp)
{
    // The result is indexed by the type code itself, not by a running position: anzahl[2] is the
    // count for code 2. Code 5 is the highest in the table, so it must be a valid index of the
    // result.
    const auto anzahl = orvesta::test::anzahl_je_typ(katalog);
    // Type 2 covers Gas_Baumtab, Gas_Erfassungsjahr, the two DB-Port rows, SYNC Timer,
    // Erfassungsmodus, Auswahlart and Monate. These are whole numbers: the dock tests set
    // Gas_Erfassungsjahr with the unsigned value 2024u. The default still stands in the table as
    // text, for example "3" for Monate.
    EXPECT_EQ(anzahl[2], 8);
    // The single row of type 3 is "GasNetzfilter Typ". Its default "0" looks like that of several
    // type 2 and type 5 rows, so the type code cannot be read off the default and has to be
    // entered deliberately.
    EXPECT_EQ(anzahl[3], 1);
    // Type 4 is the text type; the dock tests set such a setting with a CQString. It also includes
    // rows whose default looks like a number or a time: "-1" for Gas_ToolbarEingeblendet, "0" for
    // plausi_classes and "01.01.2008 00:00:00" for both ends of the time range. Counting them by
    // their looks would give too low a number.
    EXPECT_EQ(anzahl[4], 73);
    // Type 5 holds the yes/no settings, such as Druckstufe, which the dock tests set to E_JA.
    // Seven of the rows default to "1" and four to "0". Erfassungsmodus also defaults to "1" but
    // belongs to type 2, so it is not counted here.
    EXPECT_EQ(anzahl[5], 11);
}

// Here the helper is called directly, without EXPECT_EXIT, so the registration takes place in the
// test process itself. The first test stays independent of it even when the tests are shuffled or
// repeated, because its child starts from a new process each time.
TEST(RegistrierungGas, KatalogregisterFolgtAufbauUndAbbau)
{
    // The class appears twice, as template argument and as the text "CGasInfoBasis". The compiler
    // checks only the first, so a renamed class needs the text changed by hand. Registration is
    // again passed uncalled, which lets the helper look at the register before and after it. Of
    // the getters, only the one for the catalogue at index 0 is needed.
    orvesta::test::pruefe_katalogregister_aufbau_abbau<CGasInfoBasis>(registriere_gas_einstellungen, katalognamen,
        "gas_statistik.inf", "CGasInfoBasis", gib_gaskatalog_druckstufe);
}
