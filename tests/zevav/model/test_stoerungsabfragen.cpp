/*
 * Tests for the queries of CStoerungen: faults by cause text, the years with faults, and the
 * frequency, mean values and duration of supply stages. The fixture owns the faults. Some are also
 * entered in the global fault list under a network, for the queries that search by year and
 * operator; others stay outside it and are passed to the query directly. Networks and the global
 * list are shared between tests, so the fixture empties the networks before and after a test and
 * the list afterwards.
 */
#include "tests/zevav/model/pruef_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Stands for a value that was not given.
constexpr uint32_t NG = 99999999;

using Liste = std::vector<CStoerung*>;

class StoerungsAbfragenTest : public stoerung_test::StoerungTest {
protected:
    StoerungsAbfragenTest()
    {
        leere_netze();
    }
    ~StoerungsAbfragenTest() override
    {
        // The global list holds bare pointers to the faults in fstoerungen, so it is emptied
        // before they are destroyed.
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        leere_netze();
    }

    CNetzZeiger netz(const char* betreiber, uint32_t jahr, const char* nr = "1")
    {
        // The year is entered separately from loading the network, so that both the list of years
        // and the networks know it.
        gib_netzjahre_aenderbar().insert(jahr);
        return netz_test::geladen(netz_test::schluessel(2, betreiber, nr, jahr), 1);
    }
    // A loaded fault of the network with that cause text.
    CStoerung* stoerung(const CNetzZeiger& n, const char* anlass = "")
    {
        auto st = std::make_unique<CStoerung>(1, 2);
        st->setze_anlass(anlass, true);
        st->setze_gg(n);
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        // The pointer stays valid while the vector grows, because only the unique_ptr moves and
        // not the fault.
        return fstoerungen.back().get();
    }
    // A fault outside the lists with stages beginning at the given minutes
    // past 10:00, each ten minutes long.
    CStoerung* mit_stufen(std::vector<int> minuten)
    {
        fstoerungen.push_back(std::make_unique<CStoerung>(1, 2));
        CStoerung* st = fstoerungen.back().get();
        for (int m : minuten) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN(1, 3, 2023, 10, m, 0, 0));
            vu->setze_ende_direkt(CZeitVDN(1, 3, 2023, 10, m + 10, 0, 0));
        }
        return st;
    }

    // Owns the faults of both helpers, whether they are in the global list or not.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    // The VDN checks of the faults it watches.
    pruef_test::PruefZaehler fzaehler;
    // A reference to the live counter, so a test reads the current number without asking for it
    // again.
    const int& fpruefungen = fzaehler.laeufe;
};

TEST_F(StoerungsAbfragenTest, StoerungenMitAnlass)
{
    const CNetzZeiger a = netz("100", 2022);
    const CNetzZeiger b = netz("200", 2022, "2");
    const CNetzZeiger alt = netz("100", 2021);
    CStoerung* g5 = stoerung(a, "G5");
    CStoerung* g9 = stoerung(b, "G9");
    stoerung(a, "G3");
    stoerung(alt, "G5");
    CStoerung* g6 = stoerung(a, "G6");
    const std::set<CQString> codes{CQString("G5"), CQString("G6"), CQString("G9")};
    // The networks in key order: operator 200 first.
    EXPECT_EQ(CStoerungen::gib_stoerungen_mit_anlass(2022, CQString(""), codes), (Liste{g9, g5, g6}));
    EXPECT_EQ(CStoerungen::gib_stoerungen_mit_anlass(2022, CQString("100"), codes), (Liste{g5, g6}));
    EXPECT_EQ(CStoerungen::gib_stoerungen_mit_anlass(2022, CQString("300"), codes), Liste{});
    // An empty set of codes selects nothing; it is not read as "no filter".
    EXPECT_EQ(CStoerungen::gib_stoerungen_mit_anlass(2022, CQString(""), {}), Liste{});
    EXPECT_EQ(CStoerungen::gib_stoerungen_mit_anlass(2020, CQString(""), codes), Liste{});
    // The whole code text: "G" is no code of the set.
    EXPECT_EQ(CStoerungen::gib_stoerungen_mit_anlass(2022, CQString(""), {CQString("G")}), Liste{});
}

TEST_F(StoerungsAbfragenTest, AnlassFuerAlleNurBeiSchreibbarenStoerungen)
{
    const CNetzZeiger n = netz("100", 2022);
    CStoerung* offen = stoerung(n, "G5");
    CStoerung* gesperrt = stoerung(n, "G6");
    CStoerung* ohne_recht = stoerung(n, "G7");
    offen->setze_schreibstatus(true);
    ohne_recht->setze_schreibstatus(true);
    ohne_recht->setze_schreibrechte(false);
    for (CStoerung* st : {offen, gesperrt, ohne_recht}) fzaehler.beobachte(*st);
    // The result lists the faults left unchanged, in input order. Writing needs both the status
    // and the rights: gesperrt lacks the first and ohne_recht the second.
    EXPECT_EQ(CStoerungen::setze_anlass_fuer_alle({offen, gesperrt, ohne_recht}, CQString("G3")),
              (Liste{gesperrt, ohne_recht}));
    EXPECT_EQ(offen->gib_anlass_text(), "G3");
    // The numeric cause is kept in step with the text: G3 gives 48, and the empty text below gives
    // 99999999.
    EXPECT_EQ(offen->gib_anlass(), 48);
    EXPECT_EQ(gesperrt->gib_anlass_text(), "G6");
    EXPECT_EQ(ohne_recht->gib_anlass_text(), "G7");
    // Three faults are watched but only the changed one is checked.
    EXPECT_EQ(fpruefungen, 1);
    // The empty text clears the cause; an unchanged cause is not checked again.
    EXPECT_TRUE(CStoerungen::setze_anlass_fuer_alle({offen}, CQString("")).empty());
    EXPECT_EQ(offen->gib_anlass_text(), "");
    EXPECT_EQ(offen->gib_anlass(), 99999999);
    EXPECT_EQ(fpruefungen, 2);
    CStoerungen::setze_anlass_fuer_alle({offen}, CQString(""));
    EXPECT_EQ(fpruefungen, 2);
}

TEST_F(StoerungsAbfragenTest, JahreMitStoerungen)
{
    const CNetzZeiger a = netz("100", 2020);
    netz("100", 2021);
    const CNetzZeiger b = netz("200", 2022);
    const CNetzZeiger c = netz("100", 2023);
    stoerung(a);
    stoerung(b);
    stoerung(c);
    // 2021 is missing because its network has no fault; a loaded network alone does not make a
    // year count.
    EXPECT_EQ(CStoerungen::gib_jahre_mit_stoerungen(CQString("")), (std::set<int>{2020, 2022, 2023}));
    EXPECT_EQ(CStoerungen::gib_jahre_mit_stoerungen(CQString("100")), (std::set<int>{2020, 2023}));
    EXPECT_TRUE(CStoerungen::gib_jahre_mit_stoerungen(CQString("999")).empty());
}

TEST_F(StoerungsAbfragenTest, Stufenhaeufigkeit)
{
    CStoerung* zwei = mit_stufen({0, 5});
    CStoerung* keine = mit_stufen({});
    CStoerung* drei = mit_stufen({0, 20, 40});
    // Entry i is the number of faults with at least i + 1 stages. Stage counts of 2, 0 and 3 give
    // 2 faults with a first stage, 2 with a second and 1 with a third. The fault without stages
    // adds nothing.
    EXPECT_EQ(CStoerungen::gib_stufenhaeufigkeit({zwei, keine, drei}), (std::vector<int>{2, 2, 1}));
    // Same result with the longest fault first, so the order of the input does not matter.
    EXPECT_EQ(CStoerungen::gib_stufenhaeufigkeit({drei, zwei}), (std::vector<int>{2, 2, 1}));
    // Stages without VDN relevance do not count.
    drei->gib_versorgungsstufen()[2]->setze_vdnrelevant(false);
    EXPECT_EQ(CStoerungen::gib_stufenhaeufigkeit({drei}), (std::vector<int>{1, 1}));
    EXPECT_TRUE(CStoerungen::gib_stufenhaeufigkeit({keine}).empty());
}

TEST_F(StoerungsAbfragenTest, StufenmittelwertUeberDieAngegebenenWerte)
{
    CStoerung* a = mit_stufen({0});
    CStoerung* b = mit_stufen({0});
    CStoerung* c = mit_stufen({0});
    CStoerung* ohne = mit_stufen({});
    a->gib_versorgungsstufen()[0]->setze_anz_unterbr_kunden_direkt(10);
    c->gib_versorgungsstufen()[0]->setze_anz_unterbr_kunden_direkt(20);
    const Liste alle{a, b, c, ohne};
    // A value not given is no term and is not counted.
    EXPECT_DOUBLE_EQ(CStoerungen::gib_stufenmittelwert(alle, 1, 0), 15.0);
    EXPECT_DOUBLE_EQ(CStoerungen::gib_stufenmittelwert(alle, 2, 0), 0.0);
    // Without a single term the mean is 0.0 and not a division by zero.
    EXPECT_DOUBLE_EQ(CStoerungen::gib_stufenmittelwert({b, ohne}, 1, 0), 0.0);
    a->gib_versorgungsstufen()[0]->setze_anz_unterbr_stationen_direkt(3);
    b->gib_versorgungsstufen()[0]->setze_anz_unterbr_stationen_direkt(4);
    EXPECT_DOUBLE_EQ(CStoerungen::gib_stufenmittelwert(alle, 1, 1), 3.5);
    // A wert outside 0 to 9 reads 0 for every stage.
    EXPECT_DOUBLE_EQ(CStoerungen::gib_stufenmittelwert(alle, 1, 10), 0.0);
    EXPECT_DOUBLE_EQ(CStoerungen::gib_stufenmittelwert(alle, 1, 2), 0.0);
    // 99999999 fits into int32_t, so the cast only matches the types and keeps the value.
    EXPECT_EQ(a->gib_versorgungsstufen()[0]->gib_rt_r_s(), static_cast<int32_t>(NG));
}

TEST_F(StoerungsAbfragenTest, StufenmittelwertNachPosition)
{
    // The second stage by begin time, not by list order.
    CStoerung* a = mit_stufen({30, 0});
    CStoerung* b = mit_stufen({0, 10});
    a->gib_versorgungsstufen()[0]->setze_anz_unterbr_kunden_direkt(7);
    a->gib_versorgungsstufen()[1]->setze_anz_unterbr_kunden_direkt(100);
    b->gib_versorgungsstufen()[1]->setze_anz_unterbr_kunden_direkt(9);
    // By begin time the second stages are a's at 10:30 with 7 and b's at 10:10 with 9, so (7 + 9)
    // / 2 = 8. List order would give (100 + 9) / 2 = 54.5.
    EXPECT_DOUBLE_EQ(CStoerungen::gib_stufenmittelwert({a, b}, 2, 0), 8.0);
    // b's first stage has no value, so a's 100 stands alone.
    EXPECT_DOUBLE_EQ(CStoerungen::gib_stufenmittelwert({a, b}, 1, 0), 100.0);
    EXPECT_DOUBLE_EQ(CStoerungen::gib_stufenmittelwert({a, b}, 0, 0), 0.0);
}

TEST_F(StoerungsAbfragenTest, MittlereStufendauer)
{
    CStoerung* a = mit_stufen({0});
    CStoerung* b = mit_stufen({0});
    a->gib_versorgungsstufen()[0]->setze_ende_direkt(CZeitVDN(1, 3, 2023, 10, 1, 40, 0));
    b->gib_versorgungsstufen()[0]->setze_ende_direkt(CZeitVDN(1, 3, 2023, 10, 1, 41, 0));
    // The stages last 100 s and 101 s. The mean of 100.5 is cut to whole seconds, and the fault
    // without stages is not counted, else 201 / 3 would give 67.
    EXPECT_EQ(CStoerungen::gib_mittlere_stufendauer({a, b, mit_stufen({})}, 1), 100);
    // Neither fault has a second stage, and like the empty list below this gives 0.
    EXPECT_EQ(CStoerungen::gib_mittlere_stufendauer({a, b}, 2), 0);
    EXPECT_EQ(CStoerungen::gib_mittlere_stufendauer({}, 1), 0);
}

}  // namespace
