/*
 * Checks the fault object, both alone and as a member of the static list of loaded faults.
 * Constructing a fault does not enter it in that list; the test helper does so explicitly, and the
 * lookups, free numbers, navigation and time window searches then work on the list. Status and
 * check results go through setters that respect the global write protection and inform a form and
 * a tree item. The checks themselves are reached through registered service functions, which the
 * tests replace with lambdas. List, services and write protection are process-wide, so the fixture
 * resets them after each test.
 */
#include "gas/model/cgasstoerung.h"

#include "gas/model/cgasdokument.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/cssgasinterface.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "sektor/sektor_dienste.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts what the fault tells its form or tree item.
class CMelder : public CSektorBeobachter {
public:
    void pstatus_geaendert(int status) override { fstatus.push_back(status); }
    void plausi_ergebnisse_geaendert(const std::map<int, bool>& e) override { fergebnisse.push_back(e); }
    std::vector<int> fstatus;
    std::vector<std::map<int, bool>> fergebnisse;
};

// Every fault made here is loaded; all go at the end of a test.
class CGasStoerungTest : public ::testing::Test {
protected:
    CGasStoerungTest() : fschreibschutz(gib_globalen_schreibschutz()) {}
    ~CGasStoerungTest() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        // The registered lambdas capture locals of a test by reference. Replacing them with empty
        // services keeps a later test from calling into variables that no longer exist.
        registriere_gas_plausi_dienste({});
        setze_globalen_schreibschutz(fschreibschutz);
    }

    // Builds a fault of stage 2 and enters it in the list. The pointer returned is for use in the
    // test; the fixture clears the list, so a test that deletes a fault itself must have it out of
    // the list by then.
    CGasStoerung* lade(const CQString& nummer, int jahr = 2019, const CQString& evu = CQString("4711"),
                       const CQString& netz = CQString("02"))
    {
        auto* s = new CGasStoerung(CGasSchluessel(2, evu, netz, jahr));
        s->setze_nummer(nummer);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }

    orvesta::test::CGasTestZugriff fzugriff;
    bool fschreibschutz;
};

TEST_F(CGasStoerungTest, ANewFaultIsEmptyAndNotLoaded)
{
    const CGasStoerung s;
    EXPECT_EQ(s.gib_id(), -1);
    EXPECT_EQ(s.gib_pstatus(), 0);
    EXPECT_TRUE(s.gib_nummer().isEmpty());
    EXPECT_EQ(s.gib_schluessel().gib_jahr(), 0);
    EXPECT_EQ(s.gib_schluessel().gib_druckstufe(), 99999999);
    // The key is empty: year 0 is printed, and the three blanks are the separators before the
    // empty operator, net number and fault number.
    EXPECT_EQ(s.gib_name().toStdString(), "Gas_0   ");
    EXPECT_FALSE(s.ist_komplett_eingelesen());
    // Write protection and write permission are separate answers: a new fault has the permission
    // and yet reports itself as protected.
    EXPECT_TRUE(s.ist_schreibgeschuetzt());
    EXPECT_TRUE(s.hat_schreibrecht());
    EXPECT_FALSE(s.ist_abgeschlossen());
    // The document list is a part of the fault and points back to it, which a copy has to set
    // anew.
    EXPECT_EQ(s.gib_dokumente().gib_stoerung(), &s);
    EXPECT_FALSE(CGasStoerung::ist_geladen(&s));
    EXPECT_TRUE(s.gib_meldetext().isEmpty());
    EXPECT_TRUE(s.gib_bemerkung().isEmpty());
    EXPECT_TRUE(s.gib_bemerkung_30minuten().isEmpty());
}

TEST_F(CGasStoerungTest, NamesFromKeyAndNumber)
{
    CGasStoerung s(CGasSchluessel(2, "4711", "02", 2019));
    s.setze_nummer(CQString("17"));
    EXPECT_EQ(s.gib_name().toStdString(), "Gas_2019 4711 02 17");
    // The file name has the same parts as the display name, joined by underscores instead of
    // blanks.
    EXPECT_EQ(s.gib_dateiname().toStdString(), "Gas_2019_4711_02_17");
    EXPECT_EQ(s.gib_netznummer_und_nummer().toStdString(), "02_17");
    EXPECT_EQ(s.gib_string(e_gs_s_nummer), QString("17"));
    // The free function builds the net's name from the fault's key alone, as no net is linked
    // here. It puts the text of stage 2 between operator and net number, and accepts a null
    // pointer.
    EXPECT_EQ(gib_netzname(&s).toStdString(), "2019 4711 > 0.1 <= 1 02");
    EXPECT_EQ(gib_netzname(nullptr).toStdString(), "UNBEKANNT");
}

TEST_F(CGasStoerungTest, StatusTexts)
{
    const struct {
        int status;
        // Values outside 0 to 2, negative ones included, get a text of their own instead of an
        // error.
        const char* text;
    } faelle[] = {{0, "Ungeprüft"}, {1, "Ok"}, {2, "Fehlerhaft"}, {7, "Unbekannt"}, {-1, "Unbekannt"}};
    for (const auto& f : faelle)
        EXPECT_EQ(CGasStoerung::gib_pstatus_text(f.status).toStdString(), f.text);
}

// The observers get the new status even when the fault drops it, so form and tree can show 2 while
// gib_pstatus() still gives 0. Code that needs the stored status must ask the fault.
TEST_F(CGasStoerungTest, StatusUnderWriteProtectionIsNotStoredButTold)
{
    CGasStoerung s;
    CMelder form;
    CMelder baum;
    s.setze_formular_beobachter(&form);
    s.flistitem = &baum;
    setze_globalen_schreibschutz(true);
    s.setze_pstatus(2, false);
    EXPECT_EQ(s.gib_pstatus(), 0);
    EXPECT_NE(s.gib_uint(e_gs_i_pstatus, true), 2);
    EXPECT_EQ(form.fstatus, std::vector<int>{2});
    EXPECT_EQ(baum.fstatus, std::vector<int>{2});
    s.setze_pstatus(2, true);
    EXPECT_EQ(s.gib_pstatus(), 2);
    EXPECT_EQ(s.gib_uint(e_gs_i_pstatus, true), 2);

    s.setze_plausi_ergebnisse({{1, false}}, false);
    EXPECT_TRUE(s.gib_plausi_ergebnisse().empty());
    s.setze_plausi_ergebnisse({{1, false}}, true);
    EXPECT_EQ(s.gib_plausi_ergebnisse(), (std::map<int, bool>{{1, false}}));
    // Two notices for two calls: the results are announced as well, although the first call stored
    // nothing.
    EXPECT_EQ(form.fergebnisse.size(), 2u);
}

// The last argument of the code setters suppresses the check run but not the assignment: with true
// the change to "11" is stored and the count stays at 1. Setting an equal value runs nothing, with
// either argument.
TEST_F(CGasStoerungTest, CodeSettersRunTheChecksOnlyOnAChange)
{
    int laeufe = 0;
    SGasPlausiDienste dienste;
    dienste.plausibilisiere = [&](CGasStoerung&, CGasPlausiErgebnisse&, QString&, bool) { ++laeufe; };
    registriere_gas_plausi_dienste(dienste);

    CGasStoerung s;
    // The code goes from empty to "10", which counts as a change and causes the first run.
    s.setze_unfallart(CQString("10"), false);
    EXPECT_EQ(laeufe, 1);
    s.setze_unfallart(CQString("10"), false);
    s.setze_unfallart(CQString("10"), true);
    EXPECT_EQ(laeufe, 1);
    s.setze_unfallart(CQString("11"), true);
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(s.gib_unfallart(), QString("11"));
    s.setze_bauteil(CQString("3"), false);
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(s.gib_string(e_gs_s_bauteil), QString("3"));
}

// The customer version seen while it lives.
class CKundenversion {
public:
    explicit CKundenversion(int version) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // The mode is switched before the variable is written. The destructor goes the other way
        // round and resets the variable under mode 2 before restoring the old mode, so both writes
        // happen under the same mode.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), version);
    }
    ~CKundenversion()
    {
        // Writes 0 and not the value found at the start, so a version set before this object was
        // made is lost.
        CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), 0);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

private:
    int fmodus;
};

TEST_F(CGasStoerungTest, CauseCode80SetsTheFlagInCustomerVersion1Only)
{
    {
        const CKundenversion version(1);
        CGasStoerung s;
        s.setze_anlass(CQString("80"), true);
        EXPECT_TRUE(s.ist_hoehere_gewalt());
        // In version 1 the flag follows the code in both directions: any change away from 80
        // tested here clears it again.
        s.setze_anlass(CQString("81"), true);
        EXPECT_FALSE(s.ist_hoehere_gewalt());
    }
    const CKundenversion version(2);
    CGasStoerung s;
    // In version 2 the flag is entered by hand and the code leaves it alone: "1" survives code 81,
    // and "0" survives code 80.
    s.setze_string(e_gs_s_hg, CQString("1"));
    s.setze_anlass(CQString("81"), true);
    EXPECT_TRUE(s.ist_hoehere_gewalt());
    s.setze_string(e_gs_s_hg, CQString("0"));
    s.setze_anlass(CQString("80"), true);
    EXPECT_FALSE(s.ist_hoehere_gewalt());
}

// A write to one column must not disturb the other, whichever comes last, so the text is read
// again after the bool was set back to false.
TEST_F(CGasStoerungTest, BoolAndTextColumnsOfOneNumberRangeAreIndependent)
{
    CGasStoerung s;
    s.setze_bool(e_gs_b_hinweis_wo2, true);
    s.setze_string(e_gs_s_auftragsgrund, CQString("Wartung"));
    EXPECT_TRUE(s.gib_bool(e_gs_b_hinweis_wo2));
    EXPECT_EQ(s.gib_string(e_gs_s_auftragsgrund), QString("Wartung"));
    s.setze_bool(e_gs_b_hinweis_wo2, false);
    EXPECT_EQ(s.gib_string(e_gs_s_auftragsgrund), QString("Wartung"));
    EXPECT_FALSE(s.gib_bool(e_gs_b_hinweis_wo2));
}

// The copy takes the data, the rights, the status and the read flag, and gets its own damages and
// supply stages. Links to net, form and elements, the documents, the check results and the id are
// left behind, because they belong to the one object that was stored or shown.
TEST_F(CGasStoerungTest, ACopyKeepsDataAndReadFlagButNotLinksOrDocuments)
{
    CGasNetz netz(CGasSchluessel(2, "4711", "02", 2019));
    CMelder form;
    QLabel element;
    auto* quelle = lade(CQString("17"));
    quelle->setze_netz(&netz);
    quelle->setze_id(5);
    quelle->setze_komplett_eingelesen(true);
    quelle->setze_abgeschlossen(true);
    quelle->setze_schreibrecht(false);
    quelle->setze_pstatus(2, true);
    quelle->setze_plausi_ergebnisse({{0, true}}, true);
    quelle->setze_formular_beobachter(&form);
    quelle->setze_element(e_gs_s_a, &element);
    quelle->setze_meldetext(CQString("Gasgeruch"));
    quelle->gib_dokumente().setze_dokumente({"a.pdf"}, {"Plan"});
    for (int i = 0; i < 3; ++i)
        quelle->neuer_schaden(true);
    quelle->neue_versorgungsstufe(true);

    auto* kopie = new CGasStoerung(*quelle);
    // Copying does not load the copy, so it is entered in the list by hand; the fixture then
    // clears it with the others.
    CGasStoerung::fuege_geladene_stoerung_hinzu(kopie);
    EXPECT_EQ(kopie->gib_nummer(), QString("17"));
    EXPECT_EQ(kopie->gib_schluessel(), quelle->gib_schluessel());
    EXPECT_EQ(kopie->gib_meldetext(), QString("Gasgeruch"));
    EXPECT_TRUE(kopie->ist_komplett_eingelesen());
    EXPECT_TRUE(kopie->ist_abgeschlossen());
    EXPECT_FALSE(kopie->hat_schreibrecht());
    EXPECT_EQ(kopie->gib_pstatus(), 2);
    EXPECT_EQ(kopie->gib_netz(), nullptr);
    EXPECT_EQ(kopie->gib_id(), -1);
    // The id column still has the source's 5 while gib_id() gives -1. Code that asks whether a
    // fault was stored must use the member and not the column.
    EXPECT_EQ(kopie->gib_uint(e_gs_r_id, true), 5);
    EXPECT_TRUE(kopie->gib_plausi_ergebnisse().empty());
    EXPECT_EQ(kopie->gib_formular_beobachter(), nullptr);
    EXPECT_EQ(kopie->gib_element(e_gs_s_a), nullptr);
    EXPECT_TRUE(kopie->gib_dokumente().gib_dokumente().isEmpty());
    EXPECT_EQ(kopie->gib_dokumente().gib_stoerung(), kopie);

    ASSERT_EQ(kopie->gib_schaeden().size(), 3u);
    ASSERT_EQ(kopie->gib_versorgungsstufen().size(), 1u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(kopie->gib_schaeden()[i], quelle->gib_schaeden()[i]);
    // The source goes first, which shows that the copy's damages do not depend on it. Its
    // destructor also takes it out of the list, so no call to entferne_geladene_stoerung is
    // needed. It points to net, form and label of this test and so must go before they do.
    delete quelle;
    EXPECT_FALSE(CGasStoerung::ist_geladen(quelle));
    EXPECT_TRUE(CGasStoerung::ist_geladen(kopie));
    EXPECT_EQ(kopie->gib_schaeden().size(), 3u);
    // Damage numbers start at 1, so number 3 is the element at index 2.
    EXPECT_EQ(kopie->gib_schaden(3), kopie->gib_schaeden()[2]);
}

// The fault does not own the elements in its slots. When a widget is destroyed elsewhere, its slot
// reads as null and drops out of gib_elemente(), so a form may close before the fault is gone.
TEST_F(CGasStoerungTest, ElementSlotsForgetDestroyedElements)
{
    CGasStoerung s;
    auto element = std::make_unique<QLabel>();
    s.setze_element(e_gs_s_ua, element.get());
    EXPECT_EQ(s.gib_element(e_gs_s_ua), element.get());
    EXPECT_EQ(s.gib_elemente().size(), 1u);
    element.reset();
    EXPECT_EQ(s.gib_element(e_gs_s_ua), nullptr);
    EXPECT_TRUE(s.gib_elemente().empty());
    // Clearing the slots must also work when the element behind one of them no longer exists.
    s.loesche_elemente();
    EXPECT_EQ(s.gib_element(e_gs_s_ua), nullptr);
}

TEST_F(CGasStoerungTest, CaptureModeWithoutAndWithNet)
{
    CGasStoerung s;
    // Without a net the mode is unset, and the fault is neither in mode A nor in mode B. Negating
    // one of the two predicates therefore does not give the other.
    EXPECT_EQ(s.gib_netz_erfassungsmodus(), 99999999);
    EXPECT_FALSE(s.ist_erfassungsmodus_a());
    EXPECT_FALSE(s.ist_erfassungsmodus_b());
    CGasNetz netz;
    netz.setze_erfassungsmodus(1);
    s.setze_netz(&netz);
    EXPECT_EQ(s.gib_netz_erfassungsmodus(), 1);
    EXPECT_TRUE(s.ist_erfassungsmodus_b());

    EXPECT_EQ(CGasStoerung::gib_erfassungsmodus(EGAS_MODUS_A), "A");
    EXPECT_EQ(CGasStoerung::gib_erfassungsmodus(EGAS_MODUS_B), "B");
    EXPECT_EQ(CGasStoerung::gib_erfassungsmodus(std::string("B")), EGAS_MODUS_B);
    // The letters are compared exactly, so a lower-case "a" is an error and not mode A.
    EXPECT_THROW(CGasStoerung::gib_erfassungsmodus(std::string("a")), CQFehler);
    // The cast makes an enum value outside the two modes, which throws instead of giving some
    // default letter.
    EXPECT_THROW(CGasStoerung::gib_erfassungsmodus(static_cast<EGasModus>(2)), CQFehler);
}

TEST_F(CGasStoerungTest, LinkingANetMakesItWhenThereIsNone)
{
    CGasStoerung s(CGasSchluessel(2, "4711", "77", 2019));
    // No net has this key yet, so one is created. The second fault with an equal key must get the
    // same object and not a second net.
    s.verbinde_netz();
    ASSERT_NE(s.gib_netz(), nullptr);
    EXPECT_EQ(s.gib_netz()->gib_schluessel().gib_netznummer(), QString("77"));
    CGasNetz* netz = s.gib_netz();
    CGasStoerung t(CGasSchluessel(2, "4711", "77", 2019));
    t.verbinde_netz();
    EXPECT_EQ(t.gib_netz(), netz);
    // The created net sits in the net collection, which the fixture does not clear.
    CGasNetze::loesche_alle();
}

// Faults a and b share number, operator and year and differ only in the net. The lookup without a
// net number returns a, the one loaded first, and the lookup with "02" finds b.
TEST_F(CGasStoerungTest, LookupsInTheListOfLoadedFaults)
{
    auto* a = lade(CQString("1"), 2019, CQString("4711"), CQString("01"));
    auto* b = lade(CQString("1"), 2019, CQString("4711"), CQString("02"));
    auto* c = lade(CQString("2"), 2020, CQString("4711"), CQString("01"));
    b->setze_string(e_gs_s_teilnetz_nr, CQString("T1"));
    EXPECT_EQ(CGasStoerung::gib_stoerung_evu(CQString("4711"), 2019, CQString("1")), a);
    EXPECT_EQ(CGasStoerung::gib_stoerung(CQString("02"), CQString("4711"), 2019, CQString("1")), b);
    EXPECT_EQ(CGasStoerung::gib_stoerung(CQString("02"), CQString("4711"), 2020, CQString("1")), nullptr);
    EXPECT_EQ(CGasStoerung::gib_stoerungen_jahr(2019), (std::vector<CGasStoerung*>{a, b}));
    // The last argument filters by partial net, so "T1" leaves b alone; the empty text in the next
    // check applies no such filter.
    EXPECT_EQ(CGasStoerung::gib_stoerungen_jahr_evu(2019, CQString("4711"), CQString("T1")),
              std::vector<CGasStoerung*>{b});
    EXPECT_EQ(CGasStoerung::gib_stoerungen_jahr_evu(2020, CQString("4711"), CQString()),
              std::vector<CGasStoerung*>{c});
    // Takes the fault out of the list without destroying it, so the test has to delete it
    // afterwards.
    CGasStoerung::entferne_geladene_stoerung(a);
    EXPECT_FALSE(CGasStoerung::ist_geladen(a));
    delete a;
    EXPECT_EQ(CGasStoerung::geladene_stoerungen().size(), 2u);
    CGasStoerung::loesche_alle_stoerungen();
    EXPECT_TRUE(CGasStoerung::geladene_stoerungen().empty());
}

TEST_F(CGasStoerungTest, FreeNumbersAndUniqueness)
{
    auto* a = lade(CQString("00001"), 2019, CQString("4711"));
    lade(CQString(""), 2019, CQString("0815"));
    // An empty operator searches all operators, so the number is taken. With 0815 it is free,
    // because the fault that uses it belongs to 4711.
    EXPECT_FALSE(CGasStoerung::ist_nummer_frei(CQString("00001"), CQString(), 2019, nullptr));
    EXPECT_FALSE(CGasStoerung::ist_nummer_frei(CQString("00001"), CQString("4711"), 2019, nullptr));
    EXPECT_TRUE(CGasStoerung::ist_nummer_frei(CQString("00001"), CQString("0815"), 2019, nullptr));
    // The fault given as the last argument is left out of the search, so a fault does not block
    // its own number while it is edited.
    EXPECT_TRUE(CGasStoerung::ist_nummer_frei(CQString("00001"), CQString(), 2019, a));
    EXPECT_TRUE(CGasStoerung::ist_nummer_frei(CQString("00001"), CQString(), 2020, nullptr));
    // The fault loaded for 0815 has an empty number in 2019, so the empty number is not free in
    // that year.
    EXPECT_FALSE(CGasStoerung::ist_nummer_frei(CQString(), CQString(), 2019, nullptr));
    EXPECT_TRUE(CGasStoerung::hat_eindeutige_nummer(a));
    auto* b = lade(CQString("00001"), 2019, CQString("4711"), CQString("03"));
    // The new fault lies in another net but has the same operator, year and number. Uniqueness
    // does not take the net into account, so a loses it.
    EXPECT_FALSE(CGasStoerung::hat_eindeutige_nummer(a));
    EXPECT_EQ(CGasStoerung::finde_stoerung_im_jahr(CQString("00001"), CQString("4711"), 2019, a), b);
    EXPECT_EQ(CGasStoerung::finde_stoerung(CQString("00001"), CQString("4711"), 2019), a);
    // Year 0 and an empty operator each make the answer false, even though no other fault shares
    // the number 9 with the same operator and year.
    EXPECT_FALSE(CGasStoerung::hat_eindeutige_nummer(lade(CQString("9"), 0)));
    EXPECT_FALSE(CGasStoerung::hat_eindeutige_nummer(lade(CQString("9"), 2019, CQString())));
}

TEST_F(CGasStoerungTest, ProposedNumbers)
{
    // With nothing loaded and no number given, counting starts at 00001. A given number is raised
    // by one at its full width: 00009 becomes 00010.
    EXPECT_EQ(CGasStoerung::schlage_stoerungsnummer_vor(2019, CQString()).toStdString(), "00001");
    EXPECT_EQ(CGasStoerung::schlage_stoerungsnummer_vor(2019, CQString("00007")).toStdString(), "00008");
    EXPECT_EQ(CGasStoerung::schlage_stoerungsnummer_vor(2019, CQString("00009")).toStdString(), "00010");
    // Neither text can be raised, and the proposal is empty; callers must be ready for that.
    EXPECT_EQ(CGasStoerung::schlage_stoerungsnummer_vor(2019, CQString("A99")).toStdString(), "");
    EXPECT_EQ(CGasStoerung::schlage_stoerungsnummer_vor(2019, CQString("ABC")).toStdString(), "");

    auto* eins = lade(CQString("00001"));
    auto* zwei = lade(CQString("00002"));
    eins->setze_zeit(e_gs_v_erstelldatum, CZeitVDN(1, 1, 2019, 10, 0, 0, 0));
    zwei->setze_zeit(e_gs_v_erstelldatum, CZeitVDN(1, 1, 2019, 11, 0, 0, 0));
    EXPECT_EQ(CGasStoerung::gib_letzte_stoerungsnummer(2019).toStdString(), "00002");
    // With no number given, the count goes on from the fault created last: 00002 becomes 00003.
    EXPECT_EQ(CGasStoerung::schlage_stoerungsnummer_vor(2019, CQString()).toStdString(), "00003");
    // 00001 created last: 00002 is taken, so 00003.
    eins->setze_zeit(e_gs_v_erstelldatum, CZeitVDN(1, 1, 2019, 12, 0, 0, 0));
    EXPECT_EQ(CGasStoerung::gib_letzte_stoerungsnummer(2019).toStdString(), "00001");
    EXPECT_EQ(CGasStoerung::schlage_stoerungsnummer_vor(2019, CQString()).toStdString(), "00003");
    // Equal dates: the later one in the list counts.
    zwei->setze_zeit(e_gs_v_erstelldatum, CZeitVDN(1, 1, 2019, 12, 0, 0, 0));
    EXPECT_EQ(CGasStoerung::gib_letzte_stoerungsnummer(2019).toStdString(), "00002");
    // The last one created has no number: the proposal starts again.
    auto* leer = lade(CQString());
    leer->setze_zeit(e_gs_v_erstelldatum, CZeitVDN(1, 1, 2019, 13, 0, 0, 0));
    EXPECT_EQ(CGasStoerung::schlage_stoerungsnummer_vor(2019, CQString()).toStdString(), "00001");
    // An invalid creation date is earlier than every valid one.
    leer->setze_zeit(e_gs_v_erstelldatum, CZeitVDN());
    EXPECT_EQ(CGasStoerung::gib_letzte_stoerungsnummer(2019).toStdString(), "00002");
    // Faults of other years are not considered, and a year without faults gives an empty text.
    EXPECT_TRUE(CGasStoerung::gib_letzte_stoerungsnummer(2018).isEmpty());
}

// Stepping follows the order of loading and wraps at both ends; a null start gives null, and a
// single fault is its own neighbour.
TEST_F(CGasStoerungTest, NavigationWrapsAround)
{
    EXPECT_EQ(CGasStoerung::gib_naechste(nullptr), nullptr);
    EXPECT_EQ(CGasStoerung::gib_vorherige(nullptr), nullptr);
    auto* a = lade(CQString("1"));
    EXPECT_EQ(CGasStoerung::gib_naechste(a), a);
    EXPECT_EQ(CGasStoerung::gib_vorherige(a), a);
    auto* b = lade(CQString("2"));
    auto* c = lade(CQString("3"));
    CGasStoerung fremd;
    EXPECT_EQ(CGasStoerung::gib_naechste(a), b);
    EXPECT_EQ(CGasStoerung::gib_naechste(c), a);
    EXPECT_EQ(CGasStoerung::gib_vorherige(a), c);
    EXPECT_EQ(CGasStoerung::gib_vorherige(c), b);
    // A fault outside the list has no position, so going forward starts at the first entry and
    // going back starts at the last.
    EXPECT_EQ(CGasStoerung::gib_naechste(&fremd), a);
    EXPECT_EQ(CGasStoerung::gib_vorherige(&fremd), c);
}

TEST_F(CGasStoerungTest, NextFaultyAndOpenFaultsInAddressOrder)
{
    auto* a = lade(CQString("1"));
    auto* b = lade(CQString("2"));
    auto* c = lade(CQString("3"));
    for (CGasStoerung* s : {a, b, c})
        s->setze_abgeschlossen(true);
    // When no other fault qualifies, the search comes back to its start and returns it, although
    // that one is not faulty itself. A caller must check the result's status.
    EXPECT_EQ(CGasStoerung::gib_naechste_fehlerhafte(a, true), a);
    EXPECT_EQ(CGasStoerung::gib_naechste_offene(b, false), b);
    b->setze_pstatus(2, true);
    c->setze_pstatus(2, true);
    std::set<CGasStoerung*> menge{a, b, c};
    // The set sorts by address, and that order can differ from the order of loading, so the
    // expected neighbours are computed instead of written down.
    std::vector<CGasStoerung*> ordnung(menge.begin(), menge.end());
    const auto pos = [&](CGasStoerung* s) { return std::find(ordnung.begin(), ordnung.end(), s) - ordnung.begin(); };
    CGasStoerung* vor = CGasStoerung::gib_naechste_fehlerhafte(a, true);
    CGasStoerung* zurueck = CGasStoerung::gib_naechste_fehlerhafte(a, false);
    EXPECT_TRUE(vor == b || vor == c);
    EXPECT_TRUE(zurueck == b || zurueck == c);
    EXPECT_EQ(vor, ordnung[(pos(a) + 1) % 3]);
    // Going back one place is written as + 2 modulo 3, which avoids a negative index when a is at
    // position 0.
    EXPECT_EQ(zurueck, ordnung[(pos(a) + 2) % 3]);
    a->setze_abgeschlossen(false);
    EXPECT_EQ(CGasStoerung::gib_naechste_offene(b, true), a);
    EXPECT_FALSE(CGasStoerung::hat_keine_fehlerhaften());
    // Of the statuses 0 and 1, neither counts as faulty, so an unchecked fault does not block this
    // answer.
    b->setze_pstatus(0, true);
    c->setze_pstatus(1, true);
    EXPECT_TRUE(CGasStoerung::hat_keine_fehlerhaften());
    b->setze_komplett_eingelesen(true);
    // Of three loaded faults only b was marked as read completely, which leaves two.
    EXPECT_EQ(CGasStoerung::zaehle_nicht_komplett_eingelesene(), 2);
}

// The window runs from 3600 seconds before the given time to 300 seconds after it, with both
// bounds included: -3600 is in and -3601 is out, 300 is in and 301 is out. A fault without a time
// is outside.
TEST_F(CGasStoerungTest, TimeWindowBoundsAndOrder)
{
    const CZeitVDN t(1, 6, 2019, 12, 0, 0, 0);
    const struct {
        int sekunden;
        bool drin;
    } faelle[] = {{-3600, true}, {-3601, false}, {300, true}, {301, false}, {0, true}};
    for (const auto& f : faelle) {
        CGasStoerung s;
        CZeitVDN zeit = t;
        zeit.addiere_sekunden(f.sekunden);
        s.setze_zeit(e_gs_v_ta, zeit);
        EXPECT_EQ(CGasStoerung::liegt_im_zeitfenster(&s, t), f.drin) << f.sekunden;
    }
    CGasStoerung ohne;
    EXPECT_FALSE(CGasStoerung::liegt_im_zeitfenster(&ohne, t));

    const auto mit_zeit = [&](int sekunden, int jahr) {
        CGasStoerung* s = lade(CQString("x"), jahr);
        CZeitVDN zeit = t;
        zeit.addiere_sekunden(sekunden);
        s->setze_zeit(e_gs_v_ta, zeit);
        return s;
    };
    auto* weit = mit_zeit(-3000, 2019);
    auto* nah = mit_zeit(100, 2019);
    auto* gleich = mit_zeit(-100, 2019);
    auto* ausgelassen = mit_zeit(10, 2019);
    // The first of these two lies close in time but in another year; the second is in the right
    // year but 4000 seconds later, past the bound of 300.
    mit_zeit(5, 2018);
    mit_zeit(4000, 2019);
    // Sorted by distance in either direction: 100, 100, 3000. nah and gleich are equally far away
    // and keep their order in the list, so the sort has to be stable.
    EXPECT_EQ(CGasStoerung::gib_stoerungen_im_zeitfenster(2019, 99999999, t, {ausgelassen}, false),
              (std::vector<CGasStoerung*>{nah, gleich, weit}));
    // 99999999 leaves the second argument open, while 3 fits none of these faults and empties the
    // result.
    EXPECT_TRUE(CGasStoerung::gib_stoerungen_im_zeitfenster(2019, 3, t, {}, false).empty());
    EXPECT_TRUE(CGasStoerung::gib_stoerungen_im_zeitfenster(2019, 99999999, t, {}, true).empty());
    EXPECT_TRUE(CGasStoerung::gib_markierte_stoerungen(2019).empty());
}

TEST_F(CGasStoerungTest, CheckingAllMarksDuplicateNumbersOfANet)
{
    // The net is made in the collection and not on the stack, so that net and faults are
    // registered as in normal use when everything is checked.
    CGasNetz& netz = *CGasNetze::neuesNetz(CGasSchluessel(2, "4711", "02", 2019));
    auto* a = lade(CQString("1"));
    auto* b = lade(CQString("1"));
    auto* c = lade(CQString("2"));
    for (CGasStoerung* s : {a, b, c})
        s->setze_netz(&netz);
    SGasPlausiDienste dienste;
    dienste.plausi_dvgw = [&](CGasStoerung& s, QString&, bool, bool, bool) { return &s != c; };
    registriere_gas_plausi_dienste(dienste);
    // Under write protection unforced status values are dropped; the fixture restores the old
    // flag.
    setze_globalen_schreibschutz(false);
    CGasStoerung::pruefe_alle_stoerungen();
    EXPECT_EQ(c->gib_pstatus(), 2);
    // Of the two equal numbers, the one earlier in the net's set is marked.
    CGasStoerung* frueher = std::min(a, b);
    CGasStoerung* spaeter = std::max(a, b);
    EXPECT_EQ(frueher->gib_pstatus(), 2);
    EXPECT_EQ(spaeter->gib_pstatus(), 1);
    CGasNetze::loesche_alle();
}

TEST_F(CGasStoerungTest, ReportTextsArePackedInTheComment)
{
    CGasStoerung s;
    s.setze_bemerkung(CQString("x"));
    // Message, remark and 30 minute remark share one text, divided by two marker lines. Both
    // markers are written even when the outer parts are empty, since the position alone tells the
    // parts apart.
    EXPECT_EQ(s.gib_kommentar(), QString("\n<Zel-EOB>\nx\n<Zel-EOB>\n"));
    s.setze_meldetext(CQString("m"));
    s.setze_bemerkung_30minuten(CQString("z"));
    EXPECT_EQ(s.gib_meldetext(), QString("m"));
    EXPECT_EQ(s.gib_bemerkung(), QString("x"));
    EXPECT_EQ(s.gib_bemerkung_30minuten(), QString("z"));
    const CGasStoerung kopie(s);
    EXPECT_EQ(kopie.gib_kommentar(), s.gib_kommentar());
}

}  // namespace

// Code 11 writes the result to the column for the beginning and 12 to the one for the end. The
// column is written whatever the sender is; the label gets the text in addition, provided the
// sender still lives and its widget is a label.
TEST_F(CGasStoerungTest, MailResultsReachOnlyTheLabelOfTheLastLivingSender)
{
    CGasStoerung s;
    // No sender: only the column.
    s.setze_mailergebnis(11, CQString("gesendet"));
    EXPECT_EQ(s.gib_string(e_gs_s_email_beginn), CQString("gesendet"));

    QLabel beginn, ende;
    CSSGasInterface hb(&beginn), he(&ende);
    s.setze_statushandle(&hb);
    s.setze_mailergebnis(11, CQString("Beginn ok"));
    // Replaces the earlier sender, so the next result goes to the label ende, and beginn keeps its
    // text.
    s.setze_statushandle(&he);
    s.setze_mailergebnis(12, CQString("Ende ok"));
    EXPECT_EQ(beginn.text(), QStringLiteral("Beginn ok"));
    EXPECT_EQ(ende.text(), QStringLiteral("Ende ok"));
    EXPECT_EQ(s.gib_string(e_gs_s_email_ende), CQString("Ende ok"));
    // Unknown codes change nothing.
    s.setze_mailergebnis(13, CQString("x"));
    EXPECT_EQ(ende.text(), QStringLiteral("Ende ok"));

    // A widget that is not a label, and one that is gone.
    QWidget kein_label;
    // This sender has a widget without label text, so the result must still reach the column.
    CSSGasInterface hk(&kein_label);
    s.setze_statushandle(&hk);
    s.setze_mailergebnis(11, CQString("b2"));
    EXPECT_EQ(s.gib_string(e_gs_s_email_beginn), CQString("b2"));
    {
        auto weg = std::make_unique<QLabel>();
        CSSGasInterface hw(weg.get());
        s.setze_statushandle(&hw);
        // The label goes before its interface, which then reports a null widget instead of a stale
        // pointer.
        weg.reset();
        EXPECT_EQ(hw.gib_statuswidget(), nullptr);
    }
    // The sender hw was destroyed at the end of the block while still set in the fault, so the
    // fault must have dropped it and write just the column.
    s.setze_mailergebnis(12, CQString("spaet"));
    EXPECT_EQ(s.gib_string(e_gs_s_email_ende), CQString("spaet"));
    // An interface can also be built without a widget and still answers for its own type.
    EXPECT_TRUE(CSSGasInterface(nullptr).ist_typ(CSSGasInterface::klassen_id()));
}
