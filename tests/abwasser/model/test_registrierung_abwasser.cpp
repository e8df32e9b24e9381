/*
 * Lists the expected settings of the sewage sector in a table and tests the registration against
 * it. Each row joins a path, a type number, a default text, a description and a flag with a lambda
 * that returns the variable's address. The lambdas capture nothing and run when called, so
 * building the table at program start fetches no setting. One test hands the table and the
 * registration function to a shared check in a child process, the other tallies the table by type
 * number. A new setting therefore needs both a row at its place in the order and a raised count.
 */
#include "abwasser/model/registrierung_abwasser.h"

#include "tests/support/katalogpruefung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SEintrag = orvesta::test::SKatalogEintrag;

// The catalogue of the sewage sector, in the order of construction.
const SEintrag katalog[] = {
    {"/Privat/Abwasser_Baumtab", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_baumtab()); }},
    {"/Privat/Abwasser_Erfassungsjahr", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_erfassungsjahr()); }},
    {"/Privat/Abwasser_ToolbarEingeblendet", 4, "-1", "1 wenn die Toolbar eingeblendet ist", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_toolbareingeblendet()); }},
    {"/Abwasser-DB/DB-Treiber", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_db_db_treiber()); }},
    {"/Abwasser-DB/DB-Host", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_db_db_host()); }},
    {"/Abwasser-DB/DB-Name", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_db_db_name()); }},
    {"/Abwasser-DB/DB-Port", 2, "99999999", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_db_db_port()); }},
    {"/Abwasser-DB/DB-User", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_db_db_user()); }},
    {"/Abwasser-DB/DB-Passwort", 4, "", "Kennwort des Datenbank Benutzers", true, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_db_db_passwort()); }},
    {"/Abwasser-DB/MSSQL-Format_Zeit", 4, "yyyy-MM-dd", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_db_mssql_format_zeit()); }},
    {"/Abwasser/DocUploadFolder", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_docuploadfolder()); }},
    {"/Orvesta/Abwasser/evu_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_evu_zuletzt_verwendet()); }},
    {"/Orvesta/Abwasser/netz_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_netz_zuletzt_verwendet()); }},
    {"/Orvesta/Abwasser/Datenuebername_vom_Anrufer", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_datenuebername_vom_anrufer()); }},
    {"/Orvesta/Abwasser/Leitsystem", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_leitsystem()); }},
    {"/Orvesta/Abwasser/plausi_classes", 4, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_plausi_classes()); }},
    {"/Orvesta/Abwasser/Erfassungsmodus", 2, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_erfassungsmodus()); }},
    {"/Privat/Abwasser/Dirs/ExpErhebung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_dirs_experhebung()); }},
    {"/Privat/Abwasser/Dirs/ExpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_dirs_expnetzxml()); }},
    {"/Privat/Abwasser/Dirs/ExpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_dirs_expstoexml()); }},
    {"/Privat/Abwasser/Dirs/ImpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_dirs_impnetzxml()); }},
    {"/Privat/Abwasser/Dirs/ImpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_dirs_impstoexml()); }},
    {"/Privat/AbwasserFilter/Auswahlart", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasserfilter_auswahlart()); }},
    {"/Privat/AbwasserFilter/Monate", 2, "3", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasserfilter_monate()); }},
    {"/Privat/AbwasserFilter/Zukuenftige_Stoerungen_beruecksichtigen", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasserfilter_zukuenftige_stoerungen_beruecksichtigen()); }},
    {"/Privat/AbwasserFilter/Filter aktiv", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasserfilter_filter_aktiv()); }},
    {"/Privat/AbwasserFilter/Zeitbereich von", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasserfilter_zeitbereich_von()); }},
    {"/Privat/AbwasserFilter/Zeitbereich bis", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasserfilter_zeitbereich_bis()); }},
    {"/Privat/AbwasserNetzfilter/Netze", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwassernetzfilter_netze()); }},
    {"/Privat/AbwasserNetzfilter/AbwasserNetzfilter aktiv", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv()); }},
    {"/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_auswertkonf_stoeliste()); }},
    {"/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste_HM", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_auswertkonf_stoeliste_hm()); }},
    {"/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste_Filter", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_auswertkonf_stoeliste_filter()); }},
    {"/Privat/Auswertung_Abwasser/Konfiguration/Netz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_abwasser_auswertkonf_netz()); }},
};

}  // namespace

// The settings are process-wide state reached through free functions, so a test that ran earlier
// in the same process could have touched them. The check therefore runs as an exit test instead of
// being called directly, and whatever it registers or changes stays in the child process.
TEST(RegistrierungAbwasser, KatalogVollstaendigUndKorrekt)
{
    // The threadsafe style starts the test program anew for the child and runs this test alone up
    // to the exit statement. The fast style would fork the running process and inherit the
    // settings as earlier tests left them. The flag must be set before EXPECT_EXIT, and googletest
    // restores it after the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement has to end the process itself: if the check simply returned, googletest would
    // report a failure. The parent learns the outcome through the exit status, where 0 means
    // success.
    EXPECT_EXIT(orvesta::test::pruefe_registrierung_in_frischem_programm(katalog, registriere_abwasser_einstellungen),
                ::testing::ExitedWithCode(0), "");
}

// The counts 6, 0, 24 and 4 add up to the 34 rows of the table, so a row that is dropped or given
// a different type number makes at least one of them wrong.
TEST(RegistrierungAbwasser, AnzahlJeTyp)
{
    // Works on the table alone, without the registration function, so no child process is used.
    // The result is indexed by the type number itself.
    const auto anzahl = orvesta::test::anzahl_je_typ(katalog);
    // Baumtab, Erfassungsjahr, DB-Port, Erfassungsmodus, Auswahlart and Monate.
    EXPECT_EQ(anzahl[2], 6);
    // No row uses type 3; the zero is checked so that a row moved to that number is noticed.
    EXPECT_EQ(anzahl[3], 0);
    // The default text does not reveal the type: ToolbarEingeblendet with "-1" and plausi_classes
    // with "0" are counted here, not under type 2.
    EXPECT_EQ(anzahl[4], 24);
    // The four rows whose default is "0" or "1" and whose type is 5: Datenuebername_vom_Anrufer,
    // two under AbwasserFilter and one under AbwasserNetzfilter.
    EXPECT_EQ(anzahl[5], 4);
}
