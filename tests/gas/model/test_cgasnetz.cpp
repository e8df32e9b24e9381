/*
 * Checks the gas net object from the outside: its defaults, copying, setters under write
 * protection, and the sums, names and predicates derived from its columns. A test typically builds
 * a net from a key of stage, operator number, net number and year, writes columns through the
 * typed setters and compares a computed value. Stage and year matter beyond identity, because they
 * decide which columns enter some sums. The tests touch process-wide state (the write protection,
 * the capture mode setting, the list of loaded faults), so whatever a test changes there must be
 * put back before the next one runs.
 */
#include "gas/model/cgasnetz.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/sektor_dienste.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

namespace {

class CGasNetzTest : public ::testing::Test {
protected:
    // fzugriff is declared before the flag, so it is constructed before the flag is read and
    // destroyed after the destructor body has written the flag back. Reordering the members would
    // change which state gets saved.
    CGasNetzTest() : fschreibschutz(gib_globalen_schreibschutz()) {}
    ~CGasNetzTest() override { setze_globalen_schreibschutz(fschreibschutz); }

    orvesta::test::CGasTestZugriff fzugriff;
    bool fschreibschutz;
};

// A column that was never written can still read as 0.0, because some columns get a real zero at
// construction. The second argument of gib_double tells the two cases apart: with true an unset
// column gives 99999999.0, with false it gives 0.0.
TEST_F(CGasNetzTest, AFreshNetPresetsTheFirstClassesToZero)
{
    const CGasNetz netz(CGasSchluessel(2, "4711", "02", 2019));
    EXPECT_EQ(netz.gib_id(), -1);
    EXPECT_FALSE(netz.ist_geaendert());
    EXPECT_FALSE(netz.ist_komplett_eingelesen());
    EXPECT_EQ(netz.gib_pstatus(), 0);
    EXPECT_EQ(netz.gib_protokollart(), 99999999);
    EXPECT_EQ(netz.gib_nummer(), QString("02"));
    // These columns give 0.0 even with true, so a zero is stored in them. The preset covers the
    // first class of a group: e_gn_d_v_stahl1 has it, e_gn_d_v_stahl2 below does not.
    for (const int spalte : {int(e_gn_d_leistung), int(e_gn_d_nenndruck), int(e_gn_d_kapa_vorgel_nb),
                             int(e_gn_d_kapa_nachgel_nb), int(e_gn_d_v_stahl1), int(e_gn_d_a_pvc1), 40})
        EXPECT_EQ(netz.gib_double(spalte, true), 0.0) << spalte;
    EXPECT_EQ(netz.gib_double(e_gn_d_lhadn25, true), 99999999.0);
    EXPECT_EQ(netz.gib_double(e_gn_d_lhadn25, false), 0.0);
    EXPECT_EQ(netz.gib_double(e_gn_d_v_stahl2, true), 99999999.0);
    EXPECT_EQ(netz.gib_int(e_gn_i_anzahl_lv), 99999999);
    // The number 9999 answers with the same marker as an unset column and raises no error, so a
    // wrong column number does not show itself to the caller.
    EXPECT_EQ(netz.gib_int(9999), 99999999);
}

// Key, capture mode, rights, status and comment go over to the copy. Id, check results, read flag
// and protocol kind fall back to their defaults, and the copy counts as changed.
TEST_F(CGasNetzTest, ACopyIsANewUnsavedNetWithItsOwnStore)
{
    CGasNetz quelle(CGasSchluessel(2, "4711", "02", 2019));
    // This also reaches the column e_gn_r_id, which is why the copy's store can still show 17
    // while its gib_id() is -1.
    quelle.setze_id(17);
    quelle.setze_erfassungsmodus(1);
    quelle.setze_netz_schreibrecht(false);
    quelle.setze_stoerung_schreibrecht(false);
    // Passing true forces the value past the write protection, so this setup does not depend on
    // the state of the global flag.
    quelle.setze_pstatus(2, true);
    quelle.setze_plausi_ergebnisse({{1, false}}, true);
    quelle.setze_kommentar(CQString("Notiz"));
    quelle.setze_netzname(CQString("Nord"));
    quelle.setze_komplett_eingelesen(true);
    quelle.setze_protokollart(5);

    CGasNetz kopie(quelle);
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_TRUE(kopie.ist_geaendert());
    EXPECT_TRUE(kopie.gib_plausi_ergebnisse().empty());
    EXPECT_FALSE(kopie.ist_komplett_eingelesen());
    EXPECT_EQ(kopie.gib_protokollart(), 99999999);
    EXPECT_EQ(kopie.gib_erfassungsmodus(), 1);
    EXPECT_FALSE(kopie.hat_netz_schreibrecht());
    EXPECT_FALSE(kopie.hat_stoerung_schreibrecht());
    EXPECT_EQ(kopie.gib_pstatus(), 2);
    EXPECT_EQ(kopie.gib_kommentar(), QString("Notiz"));
    EXPECT_EQ(kopie.gib_schluessel(), quelle.gib_schluessel());
    // The store keeps the source's record id until the copy is stored.
    EXPECT_EQ(kopie.gib_uint(e_gn_r_id, true), 17);
    // Writing to the copy after copying proves that the two stores are separate: with a shared one
    // the source would now read the new name too.
    kopie.setze_netzname(CQString("Süd"));
    EXPECT_EQ(quelle.gib_netzname(), QString("Nord"));
}

TEST_F(CGasNetzTest, StatusIsKeptUnderWriteProtectionUnlessForced)
{
    CGasNetz netz;
    setze_globalen_schreibschutz(true);
    // With false the setter respects the protection and drops the value without an error; a caller
    // has to read the status back to notice.
    netz.setze_pstatus(2, false);
    EXPECT_EQ(netz.gib_pstatus(), 0);
    // The check merely excludes 2, since the column was not written before and may hold the marker
    // for unset instead of 0.
    EXPECT_NE(netz.gib_uint(e_gn_i_pstatus, true), 2);
    netz.setze_plausi_ergebnisse({{0, true}}, false);
    EXPECT_TRUE(netz.gib_plausi_ergebnisse().empty());
    netz.setze_pstatus(2, true);
    EXPECT_EQ(netz.gib_pstatus(), 2);
    EXPECT_EQ(netz.gib_uint(e_gn_i_pstatus, true), 2);
}

// The year in the key picks the formula. For 2017 the columns per diameter are ignored and
// e_gn_i_ahadnx alone counts, so 3 and 4 give 0, and 10 gives 10. For 2016 everything is added: 3
// + 4 = 7, then 7 + 10 = 17.
TEST_F(CGasNetzTest, HouseConnectionsFrom2017AreTheTotalAlone)
{
    CGasNetz netz(CGasSchluessel(2, "4711", "02", 2017));
    netz.setze_uint(e_gn_i_ahadn25, 3);
    netz.setze_uint(e_gn_i_ahadn50, 4);
    EXPECT_EQ(netz.gib_anzahl_ha(), 0.0);
    netz.setze_uint(e_gn_i_ahadnx, 10);
    EXPECT_EQ(netz.gib_anzahl_ha(), 10.0);

    CGasNetz alt(CGasSchluessel(2, "4711", "02", 2016));
    alt.setze_uint(e_gn_i_ahadn25, 3);
    alt.setze_uint(e_gn_i_ahadn50, 4);
    EXPECT_EQ(alt.gib_anzahl_ha(), 7.0);
    alt.setze_uint(e_gn_i_ahadnx, 10);
    EXPECT_EQ(alt.gib_anzahl_ha(), 17.0);
}

TEST_F(CGasNetzTest, LengthsOver1000AndPressureRangesOnlyForTransportNets)
{
    // Both stages get the same writes. Stage 5 adds 1.0 + 2.0 + 0.5 = 3.5 by diameter and 3.0 +
    // 4.0 = 7.0 by pressure range; stage 4 leaves out e_gn_d_ldn1000, giving 1.5, and has no
    // pressure range length at all.
    for (const int stufe : {5, 4}) {
        CGasNetz netz(CGasSchluessel(stufe, "4711", "02", 2019));
        netz.setze_double(e_gn_d_ldn100, 1.0);
        netz.setze_double(e_gn_d_ldn1000, 2.0);
        netz.setze_double(e_gn_d_ldnx, 0.5);
        netz.setze_double(e_gn_d_l16_25, 3.0);
        netz.setze_double(e_gn_d_l100, 4.0);
        EXPECT_EQ(netz.gib_laenge_dn(), stufe == 5 ? 3.5 : 1.5) << stufe;
        EXPECT_EQ(netz.gib_laenge_druckbereich(), stufe == 5 ? 7.0 : 0.0) << stufe;
    }
}

// The materials of nets over 16 bar: other plastics, the four steel kinds
// and unknown; PVC, PE and cast iron are no material of those nets.
TEST_F(CGasNetzTest, MaterialsOver16BarLeaveOutTheOtherMaterials)
{
    CGasNetz netz(CGasSchluessel(5, "4711", "02", 2019));
    EXPECT_TRUE(netz.ist_ueber_16_bar());
    EXPECT_FALSE(netz.ist_druckstufe_4());
    for (const int spalte : {int(e_gn_d_lpvc), int(e_gn_d_lpe_x), int(e_gn_d_lggg), int(e_gn_d_lgg_unbeh)})
        netz.setze_double(spalte, 100.0);
    EXPECT_EQ(netz.gib_laenge_werkstoff_ueber_16_bar(), 0.0);
    netz.setze_double(e_gn_d_lkunstst, 1.0);
    netz.setze_double(e_gn_d_lst_bit_o, 2.0);
    netz.setze_double(e_gn_d_lwerkstoffx, 0.5);
    EXPECT_EQ(netz.gib_laenge_werkstoff_ueber_16_bar(), 3.5);
    // The general sum still takes the four columns that the sum over 16 bar skips: 4 * 100 + 3.5 =
    // 403.5. The two methods are therefore not interchangeable for a stage 5 net.
    EXPECT_EQ(netz.gib_laenge_werkstoff(), 403.5);
    EXPECT_TRUE(CGasNetz(CGasSchluessel(4, "4711", "02", 2019)).ist_druckstufe_4());
}

// Unset columns carry the marker 99999999.0, and a single one added by mistake would swamp the
// sum. The lengths are binary fractions such as 1.25, so the exact comparisons hold without a
// tolerance.
TEST_F(CGasNetzTest, SumsSkipUnsetValues)
{
    CGasNetz netz(CGasSchluessel(2, "4711", "02", 2019));
    EXPECT_EQ(netz.gib_laenge_ha_dn(), 0.0);
    EXPECT_EQ(netz.gib_laenge_baujahr(), 0.0);
    netz.setze_double(e_gn_d_lhadn25, 1.25);
    netz.setze_double(e_gn_d_lhadnx, 2.0);
    EXPECT_EQ(netz.gib_laenge_ha_dn(), 3.25);
    netz.setze_double(e_gn_d_l2020_2029, 2.0);
    netz.setze_double(e_gn_d_l1920, 1.0);
    EXPECT_EQ(netz.gib_laenge_baujahr(), 3.0);
    // House connections have their own columns by year of construction: 4.0 + 1.0 = 5.0, without
    // the 3.0 of pipe length entered above.
    netz.setze_double(e_gn_d_lha2020_2029, 4.0);
    netz.setze_double(e_gn_d_lhabaujahrx, 1.0);
    EXPECT_EQ(netz.gib_laenge_ha_baujahr(), 5.0);
}

// Each column gets a different power of two, so a result shows exactly which columns were added.
// Selection 1 gives 21 = 1 + 4 + 16, the v columns; selection 2 gives 42 = 2 + 8 + 32, the a
// columns; selection 3 gives 3 = 1 + 2, steel from both groups.
TEST_F(CGasNetzTest, PipeLengthBySelection)
{
    CGasNetz netz(CGasSchluessel(2, "4711", "02", 2019));
    netz.setze_double(e_gn_d_v_stahl5, 1.0);
    netz.setze_double(e_gn_d_a_stahl1, 2.0);
    netz.setze_double(e_gn_d_v_pe2, 4.0);
    netz.setze_double(e_gn_d_a_guss3, 8.0);
    netz.setze_double(e_gn_d_v_grauguss1, 16.0);
    netz.setze_double(e_gn_d_a_pvc3, 32.0);
    // The index is the selection: 0 adds everything, 3 to 7 pick one material, and 8 matches
    // nothing and gives 0.0.
    const double erwartet[] = {63.0, 21.0, 42.0, 3.0, 4.0, 8.0, 16.0, 32.0, 0.0};
    for (int auswahl = 0; auswahl <= 8; ++auswahl)
        EXPECT_EQ(netz.gib_leitungslaenge(auswahl), erwartet[auswahl]) << auswahl;
}

TEST_F(CGasNetzTest, PositiveValuesAndEndConsumers)
{
    CGasNetz netz;
    EXPECT_FALSE(netz.ist_wert_positiv(e_gn_d_leistung));
    netz.setze_double(e_gn_d_leistung, 2.5);
    EXPECT_TRUE(netz.ist_wert_positiv(e_gn_d_leistung));
    // Nothing was written to this column. Unset integers can read as 99999999, which a plain
    // comparison with zero would take for a positive count.
    EXPECT_FALSE(netz.ist_wert_positiv(e_gn_i_zaehler));
    // A text column is reported as positive although no name was set.
    EXPECT_TRUE(netz.ist_wert_positiv(e_gn_s_netzname));
    // An unset count of end consumers counts as present.
    EXPECT_TRUE(netz.hat_letztverbraucher());
    // An entered zero differs from no entry: it is what turns the answer to false.
    netz.setze_uint(e_gn_i_anzahl_lv, 0);
    EXPECT_FALSE(netz.hat_letztverbraucher());
}

// Mode 0 shows all parts, 1 drops the year, 2 the year and operator, 3 the name. Mode 4 drops the
// stage text but keeps its separators, hence the two spaces in "4711  02". The flag adds "bar"
// after the stage.
TEST_F(CGasNetzTest, DisplayNamesByMode)
{
    CGasNetz netz(CGasSchluessel(11, "4711", "02", 2019));
    netz.setze_netzname(CQString("Nord"));
    const struct {
        int modus;
        bool einheit;
        const char* name;
    } faelle[] = {{0, false, "2019 4711 ND 02 Nord"}, {0, true, "2019 4711 ND bar 02 Nord"},
                  {1, false, "4711 ND 02 Nord"},      {2, false, "ND 02 Nord"},
                  {3, false, "2019 4711 ND 02"},      {4, false, "2019 4711  02 Nord"}};
    for (const auto& f : faelle)
        EXPECT_EQ(netz.gib_name(f.modus, f.einheit).toStdString(), f.name) << f.modus;
}

TEST_F(CGasNetzTest, SavedStateIsToldToTheKeysObserver)
{
    struct CBeobachter : CSektorBeobachter {
        void gespeichert_geaendert(bool b) override { fwerte.push_back(b); }
        std::vector<bool> fwerte;
    } beobachter;
    CGasSchluessel schluessel(2, "4711", "02", 2019);
    // The observer is put on the key before the net is built from it; the net then reports through
    // that key and needs no observer of its own. The observer is declared first and so outlives
    // both.
    schluessel.setze_beobachter(&beobachter);
    CGasNetz netz(schluessel);
    netz.setze_gespeichert(false);
    EXPECT_TRUE(netz.ist_geaendert());
    netz.setze_gespeichert(true);
    EXPECT_FALSE(netz.ist_geaendert());
    // Exactly two entries, in call order: building the net sends no notice.
    EXPECT_EQ(beobachter.fwerte, (std::vector<bool>{false, true}));
}

TEST_F(CGasNetzTest, StagePredicatesAndG410Year)
{
    const struct {
        int stufe;
        bool bis_5;
        bool ueber_16;
    } faelle[] = {{0, true, false}, {3, true, false}, {4, false, false}, {5, false, true}, {99999999, true, false}};
    for (const auto& f : faelle) {
        const CGasNetz netz(CGasSchluessel(f.stufe, "", "", 2011));
        EXPECT_EQ(netz.ist_bis_5_bar(), f.bis_5) << f.stufe;
        EXPECT_EQ(netz.ist_ueber_16_bar(), f.ueber_16) << f.stufe;
        EXPECT_EQ(netz.ist_nicht_ueber_16_bar(), !f.ueber_16) << f.stufe;
    }
    EXPECT_TRUE(CGasNetz(CGasSchluessel(0, "", "", 2011)).ist_g410a_jahr());
    EXPECT_FALSE(CGasNetz(CGasSchluessel(0, "", "", 2010)).ist_g410a_jahr());
}

// The text works like a row of flags indexed by the mode. In mode 1 the second character decides,
// so "01" applies, "10" does not, and "1" is too short. In mode 0 the first one decides, and an
// empty text does not apply.
TEST_F(CGasNetzTest, CatalogueEntriesApplyByTheCaptureModeSetting)
{
    auto& modus = gib_sv_gas_erfassungsmodus();
    const unsigned alt = modus.gib_wert();
    modus.setze_wert(1);
    EXPECT_TRUE(CGasNetz::gilt_fuer_erfassungsmodus(CQString("01")));
    EXPECT_FALSE(CGasNetz::gilt_fuer_erfassungsmodus(CQString("10")));
    EXPECT_FALSE(CGasNetz::gilt_fuer_erfassungsmodus(CQString("1")));
    modus.setze_wert(0);
    EXPECT_TRUE(CGasNetz::gilt_fuer_erfassungsmodus(CQString("10")));
    EXPECT_FALSE(CGasNetz::gilt_fuer_erfassungsmodus(CQString()));
    // The fixture does not know this setting, so it is put back here. Failed EXPECT checks do not
    // leave the function, so this line is still reached.
    modus.setze_wert(alt);
}

TEST_F(CGasNetzTest, FaultsOfTheNetAndTheirGCodes)
{
    CGasNetz netz(CGasSchluessel(2, "4711", "02", 2019));
    CGasNetz anderes(CGasSchluessel(2, "4711", "03", 2019));
    netz.setze_erfassungsmodus(1);
    auto* a = new CGasStoerung(netz.gib_schluessel());
    auto* b = new CGasStoerung(anderes.gib_schluessel());
    a->setze_netz(&netz);
    b->setze_netz(&anderes);
    CGasStoerung::fuege_geladene_stoerung_hinzu(a);
    CGasStoerung::fuege_geladene_stoerung_hinzu(b);

    EXPECT_EQ(netz.gib_stoerungen(), (std::set<CGasStoerung*>{a}));
    EXPECT_EQ(netz.gib_stoerungen_nach_modus(true), (std::set<CGasStoerung*>{a}));
    EXPECT_TRUE(netz.gib_stoerungen_nach_modus(false).empty());
    EXPECT_TRUE(netz.gib_stoerungen_mit_versorgungsstufen(false, false).empty());
    EXPECT_FALSE(netz.hat_g_stoerungen(true));
    // A G code on the other net's fault must not show up here, as the net looks at the faults
    // linked to itself.
    b->setze_anlass(CQString("G1"), true);
    EXPECT_FALSE(netz.hat_g_stoerungen(true));
    a->setze_anlass(CQString("G1"), true);
    // The argument has to agree with the net's capture mode, which is 1 here: false finds nothing
    // even though a now carries G1.
    EXPECT_FALSE(netz.hat_g_stoerungen(false));
    EXPECT_TRUE(netz.hat_g_stoerungen(true));
    // Both faults point to nets on this stack frame, so the list is cleared before those nets go
    // out of scope.
    CGasStoerung::loesche_alle_stoerungen();
}

}  // namespace
