/*
 * Checks the settings that the district-heating sector registers against a table of expected
 * entries. A row holds the setting's path, a type number, the default as text, a description, a
 * flag that is true for the password alone, and a function returning the setting object. One test
 * hands the table and the registration function to a shared checker that runs in a separate
 * process; the other counts the rows by type number. A setting that is added, dropped or given
 * another type therefore needs its row changed and the counts below adjusted. The rows must keep
 * the order of construction.
 */
#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "tests/support/katalogpruefung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SEintrag = orvesta::test::SKatalogEintrag;

// The catalogue of the district-heating sector, in the order of construction.
const SEintrag katalog[] = {
    {"/Privat/Fernwaerme_Baumtab", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_baumtab()); }},
    {"/Privat/Fernwaerme_Erfassungsjahr", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_erfassungsjahr()); }},
    {"/Privat/Fernwaerme_ToolbarEingeblendet", 4, "-1", "1 wenn die Toolbar eingeblendet ist", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_toolbareingeblendet()); }},
    {"/Fernwaerme-DB/DB-Treiber", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_treiber()); }},
    {"/Fernwaerme-DB/DB-Host", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_host()); }},
    {"/Fernwaerme-DB/DB-Name", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_name()); }},
    {"/Fernwaerme-DB/DB-Port", 2, "99999999", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_port()); }},
    {"/Fernwaerme-DB/DB-User", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_user()); }},
    {"/Fernwaerme-DB/DB-Passwort", 4, "", "Kennwort des Datenbank Benutzers", true, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_passwort()); }},
    {"/Fernwaerme-DB/MSSQL-Format_Zeit", 4, "yyyy-MM-dd", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_mssql_format_zeit()); }},
    {"/Fernwaerme/DocUploadFolder", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_docuploadfolder()); }},
    {"/Orvesta/Fernwaerme/evu_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_evu_zuletzt_verwendet()); }},
    {"/Orvesta/Fernwaerme/netz_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_netz_zuletzt_verwendet()); }},
    {"/Orvesta/Fernwaerme/Datenuebername_vom_Anrufer", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_datenuebername_vom_anrufer()); }},
    {"/Orvesta/Fernwaerme/Leitsystem", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_leitsystem()); }},
    {"/Orvesta/Fernwaerme/plausi_classes", 4, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_plausi_classes()); }},
    {"/Orvesta/Fernwaerme/Erfassungsmodus", 2, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_erfassungsmodus()); }},
    {"/Privat/Fernwaerme/Dirs/ExpErhebung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_experhebung()); }},
    {"/Privat/Fernwaerme/Dirs/ExpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_expnetzxml()); }},
    {"/Privat/Fernwaerme/Dirs/ExpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_expstoexml()); }},
    {"/Privat/Fernwaerme/Dirs/ImpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_impnetzxml()); }},
    {"/Privat/Fernwaerme/Dirs/ImpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_impstoexml()); }},
    {"/Privat/FernwaermeFilter/Auswahlart", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_auswahlart()); }},
    {"/Privat/FernwaermeFilter/Monate", 2, "3", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_monate()); }},
    {"/Privat/FernwaermeFilter/Zukuenftige_Stoerungen_beruecksichtigen", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_zukuenftige_stoerungen_beruecksichtigen()); }},
    {"/Privat/FernwaermeFilter/Filter aktiv", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_filter_aktiv()); }},
    {"/Privat/FernwaermeFilter/Zeitbereich von", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_zeitbereich_von()); }},
    {"/Privat/FernwaermeFilter/Zeitbereich bis", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_zeitbereich_bis()); }},
    {"/Privat/FernwaermeNetzfilter/Netze", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermenetzfilter_netze()); }},
    {"/Privat/FernwaermeNetzfilter/FernwaermeNetzfilter aktiv", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermenetzfilter_fernwaermenetzfilter_aktiv()); }},
    {"/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_auswertkonf_stoeliste()); }},
    {"/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste_HM", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_auswertkonf_stoeliste_hm()); }},
    {"/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste_Filter", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_auswertkonf_stoeliste_filter()); }},
    {"/Privat/Auswertung_Fernwaerme/Konfiguration/Netz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_auswertkonf_netz()); }},
};

}  // namespace

// Runs the registration in a process of its own, because settings stay registered for the life of
// a program and other tests of the same binary may already have registered these. The functions in
// the table are captureless lambdas, so building the table does not yet call a getter; a setting
// is fetched when the checker runs its lambda.
TEST(RegistrierungFernwaerme, KatalogVollstaendigUndKorrekt)
{
    // Must be set before EXPECT_EXIT. In this style GoogleTest starts the test binary anew for the
    // child and runs just this test there, whereas the fast style forks the running process
    // together with whatever it has registered so far. GoogleTest restores the flag after the
    // test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The checker has to end the process itself: if it returned, the death test would fail. Exit
    // code 0 is the sole sign of success, since the empty pattern accepts whatever the child
    // writes to its error output.
    EXPECT_EXIT(orvesta::test::pruefe_registrierung_in_frischem_programm(katalog, registriere_fernwaerme_einstellungen),
                ::testing::ExitedWithCode(0), "");
}

// Guards the table itself: a row lost or given the wrong type number by mistake shows up here
// without starting a second process. It says nothing about what the program registers; that is the
// task of the test above.
TEST(RegistrierungFernwaerme, AnzahlJeTyp)
{
    const auto anzahl = orvesta::test::anzahl_je_typ(katalog);
    // Index is the type number from the second field of a row. The four counts add up to the 34
    // rows of the table: 6 + 0 + 24 + 4.
    EXPECT_EQ(anzahl[2], 6);
    // No row uses type 3; the line makes a first setting of that type a deliberate change.
    EXPECT_EQ(anzahl[3], 0);
    EXPECT_EQ(anzahl[4], 24);
    EXPECT_EQ(anzahl[5], 4);
}
