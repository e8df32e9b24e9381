/*
 * Checks that the settings and catalogues registered by the water sector agree with two hand-kept
 * tables, katalog and katalognamen. The first test hands both tables and the registration function
 * to a shared checker that runs in a child process, the second works on katalog alone and pins its
 * size per type, and the third hands katalognamen and the registration function to a checker for
 * the catalogue register. Rows of katalog hold a lambda instead of a pointer, so filling the table
 * calls no accessor; an accessor runs once its lambda is called. The order of rows in both tables
 * counts as part of what is expected.
 */
#include "wasser/model/registrierung_wasser.h"

#include "wasser/model/cwasserinfobasis.h"

#include "tests/support/katalogpruefung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SEintrag = orvesta::test::SKatalogEintrag;

// The catalogue of the water sector, in the order of construction.
const SEintrag katalog[] = {
    {"/Privat/Wasser_Baumtab", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_baumtab()); }},
    {"/Privat/Wasser_Erfassungsjahr", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_erfassungsjahr()); }},
    {"/Privat/Wasser_ToolbarEingeblendet", 4, "-1", "1 wenn die Toolbar eingeblendet ist", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_toolbareingeblendet()); }},
    {"/Wasser-DB/MSSQL-Format_Zeit", 4, "yyyy-MM-dd", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_mssql_format_zeit()); }},
    {"/Wasser-DB/DB-Host", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_host()); }},
    {"/Wasser-DB/DB-Name", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_name()); }},
    {"/Wasser-DB/DB-Port", 2, "99999999", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_port()); }},
    {"/Wasser-DB/DB-Treiber", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_treiber()); }},
    {"/Wasser-DB/DB-User", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_user()); }},
    {"/Wasser-DB/DB-Passwort", 4, "", "Kennwort des Datenbank Benutzers", true, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_passwort()); }},
    {"/Wasser/DocUploadFolder", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_docuploadfolder()); }},
    {"/Orvesta/Wasser/evu_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_evu_zuletzt_verwendet()); }},
    {"/Orvesta/Wasser/netz_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_netz_zuletzt_verwendet()); }},
    {"/Orvesta/Wasser/plausi_classes", 4, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_plausi_classes()); }},
    {"/Orvesta/Wasser/Erfassungsmodus", 2, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_erfassungsmodus()); }},
    {"/Orvesta/Wasser/Datenuebername_vom_Anrufer", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_datenuebername_vom_anrufer()); }},
    {"/Orvesta/Wasser/Meldungen", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_meldungen()); }},
    {"/Privat/Wasser/mitGenerationWerkstoffgruppen", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_mitgenerationwerkstoffgruppen()); }},
    {"/Privat/Wasser/Druckstufe", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_druckstufe()); }},
    {"/Orvesta/Wasser/Leitsystem", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_leitsystem()); }},
    {"/Privat/Wasser/Dirs/ExpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_expnetzxml()); }},
    {"/Privat/Wasser/Dirs/ExpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_expstoexml()); }},
    {"/Privat/Wasser/Dirs/ExpErhebung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_experhebung()); }},
    {"/Privat/Wasser/Dirs/ImpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_impnetzxml()); }},
    {"/Privat/Wasser/Dirs/ImpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_impstoexml()); }},
    {"/Privat/WasserFilter/Filter aktiv", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_filter_aktiv()); }},
    {"/Privat/WasserFilter/Auswahlart", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_auswahlart()); }},
    {"/Privat/WasserFilter/Monate", 2, "3", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_monate()); }},
    {"/Privat/WasserFilter/Zukuenftige_Stoerungen_beruecksichtigen", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_zukuenftige_stoerungen_beruecksichtigen()); }},
    {"/Privat/WasserFilter/Zeitbereich von", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_zeitbereich_von()); }},
    {"/Privat/WasserFilter/Zeitbereich bis", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_zeitbereich_bis()); }},
    {"/Privat/WasserNetzfilter/WasserNetzfilter aktiv", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wassernetzfilter_wassernetzfilter_aktiv()); }},
    {"/Privat/WasserNetzfilter/Netze", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wassernetzfilter_netze()); }},
    {"/Privat/DVGW_WASSER_Ausgabeordner", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dvgw_wasser_ausgabeordner()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Stoeliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_stoeliste()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Stoeliste_HM", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_stoeliste_hm()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Stoeliste_Filter", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_stoeliste_filter()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Netz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_netz()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Netz_13", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_netz_13()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/VUliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_vuliste()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Schadenliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_schadenliste()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Schadenliste_13", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_schadenliste_13()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWRohre", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwrohre()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWArmatur", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwarmatur()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWAnschlussltg", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwanschlussltg()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Leitungsnetz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_leitungsnetz()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWbebau", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwbebau()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWbefezu", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwbefezu()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWbehave", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwbehave()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Anschlussnetz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_anschlussnetz()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Leitungen", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_leitungen()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_FeZu", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_fezu()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_HaVe", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_have()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Anschluss", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_anschluss()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Anle", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_anle()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Bauteil", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_bauteil()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Bau", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_bau()); }},
};

// The catalogues in registry order.
const char* const katalognamen[] = {
    "Druckstufe",
    "Stoerungsanlass",
    "Schadensort",
    "Schadensort_13",
    "Schadensort_A",
    "Schadensort_B",
    "Schadensursache",
};

// Wraps the catalogue check in a plain function without arguments, so that the first test can pass
// it on by name and have it run inside the child process instead of here. The result is handed
// back unchanged as text for the caller to judge.
std::string pruefe_kataloge()
{
    // The two accessors are named after the first and the last entry of katalognamen, "Druckstufe"
    // and "Schadensursache". Whoever puts a new catalogue at either end of that list has to change
    // the matching accessor here as well; one added in the middle needs only its name in the list.
    return orvesta::test::pruefe_katalogregister<CWasserInfoBasis>(katalognamen, gib_wasserkatalog_druckstufe,
                                                        gib_wasserkatalog_schadensursache);
}

}  // namespace

// Compares the registered settings with katalog in a process of its own. Registration works on
// state that outlives a single test, so a check in the shared process could see what another test
// left behind. What the child registers stays in the child's memory and does not reach the tests
// that run afterwards in the parent.
TEST(RegistrierungWasser, KatalogVollstaendigUndKorrekt)
{
    // The "threadsafe" style starts the test binary afresh for the child and runs this test again
    // up to the EXPECT_EXIT, so the child begins with newly initialised statics. The "fast" style
    // would only fork, and the child would inherit whatever had been registered before. The flag
    // has to be set ahead of EXPECT_EXIT to take effect. GoogleTest restores its flags after each
    // test, so the setting does not carry over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The checked statement has to end the process itself with exit code 0; if it merely returned,
    // GoogleTest would count that as a failure, as it would another exit code or death by a
    // signal. The empty pattern matches any error output, so the exit code alone decides.
    // Assertions that fail in the child are not counted in the parent, which is why the result has
    // to travel through the exit code.
    EXPECT_EXIT(orvesta::test::pruefe_registrierung_in_frischem_programm(katalog, registriere_wasser_einstellungen, pruefe_kataloge),
                ::testing::ExitedWithCode(0), "");
}

// Guards the table itself: the registration function is not passed in, so a failure here points to
// an edit of katalog. The expected counts add up to 6 + 0 + 44 + 7 = 57, the number of rows.
// Adding, removing or retyping a setting means changing the counts along with the row.
TEST(RegistrierungWasser, AnzahlJeTyp)
{
    // The index is the type number from the second field of a row. Because the result is const,
    // indexing cannot create a missing element, so it has to hold one for type 3 too, although no
    // row uses that type.
    const auto anzahl = orvesta::test::anzahl_je_typ(katalog);
    // The six rows are Wasser_Baumtab, Wasser_Erfassungsjahr, DB-Port, Erfassungsmodus, Auswahlart
    // and Monate.
    EXPECT_EQ(anzahl[2], 6);
    EXPECT_EQ(anzahl[3], 0);
    // The type cannot be read off the third field: Wasser_ToolbarEingeblendet with "-1" and
    // plausi_classes with "0" look numeric but are rows of type 4 and count here.
    EXPECT_EQ(anzahl[4], 44);
    // All seven rows of this type have "0" or "1" in the third field.
    EXPECT_EQ(anzahl[5], 7);
}

// Takes the registration function itself as an argument, so the checker decides when it is called.
// Unlike the first test, no child process is set up here.
TEST(RegistrierungWasser, KatalogregisterFolgtAufbauUndAbbau)
{
    // The class is given twice, as template argument and as text. The compiler checks only the
    // first, so renaming the class means changing the string by hand.
    orvesta::test::pruefe_katalogregister_aufbau_abbau<CWasserInfoBasis>(registriere_wasser_einstellungen, katalognamen,
        "wasser_statistik.inf", "CWasserInfoBasis", gib_wasserkatalog_druckstufe);
}
