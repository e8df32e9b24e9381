// The gas BNetzA net set: net list, sums, fault and interruption entries.
#include "tests/gas/bna/test_gasbna_netz_testhilfen.h"

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Nets and faults are built in memory with the fixture's helpers, a net set is made from them, and
// the entries, counters and sums it leaves in its fields are compared. A set comes either from a
// net passed in, where the test sets fjahr itself before the run, or from a year and two numbers,
// where the constructor looks for the nets in list files and among the loaded nets.
// ermittle_unterbrechungen then turns the faults of those nets into entries. Most tests use
// CGasBNATestNetz, whose rule check lets faults pass, so that building entries is tested apart
// from the rules; the last test runs CGasBNANetz with its own rules. Loaded nets and faults are
// shared state, so a test that loops over cases clears them first.
class GasBNANetzTest : public GasBNATest {};

// One stage holding both a consumer amount and a downstream amount counts as one fault but gives
// two entries. They differ only in the running number and in fnb_anteil, which is set on the
// second. Each carries both amounts: 30 x 90 minutes = 2700 and 20 x 90 = 1800.
TEST_F(GasBNANetzTest, GroupTwoWithConsumersAndDownstreamGivesAPairOfEntries)
{
    CGasNetz& n = bna_netz("N1");
    CGasStoerung& st = bna_stoerung(n, "30", "1");
    stufe(st, 2, 90, 99999999, 30, 20, 10, "EIC-X");
    CGasBNATestNetz set(&n);
    set.fjahr = 2023;
    set.ermittle_unterbrechungen(nullptr);

    // The assertion ends the test here if the size is wrong, because the loop below indexes both
    // entries without a check.
    ASSERT_EQ(set.funterbrechungen.size(), 2u);
    EXPECT_EQ(set.fanzahl_stoerungen, 1);
    EXPECT_EQ(set.fanzahl_unterbrechungen, 2);
    for (int i = 0; i < 2; ++i) {
        const CGasBNAUnterbrechung& e = *set.funterbrechungen[static_cast<size_t>(i)];
        EXPECT_EQ(e.flfd_nr, i + 1);
        EXPECT_EQ(e.fart, QString("Letztverbraucher"));
        EXPECT_EQ(e.fkundengruppe, QString("2"));
        EXPECT_EQ(e.fausmass, 30);
        EXPECT_EQ(e.fdauer, 90);
        EXPECT_EQ(e.fkundenminuten, 2700);
        EXPECT_EQ(e.fausmass_nb, 20);
        EXPECT_EQ(e.fkundenminuten_nb, 1800);
        EXPECT_EQ(e.feic, QString("EIC-X"));
        EXPECT_EQ(e.fnb_anteil, i == 1);
        EXPECT_EQ(e.fanlass, QString("US"));
    }
    // Both entries refer to the same fault record, which is why the fault counter stays at 1 while
    // the interruption counter is 2.
    EXPECT_EQ(set.funterbrechungen[0]->fbna_stoe, set.funterbrechungen[1]->fbna_stoe);
}

TEST_F(GasBNANetzTest, EntriesOfEachKind)
{
    // Each row leaves the amounts that do not apply at 99999999, the unset value, and expects a
    // single entry. With only a downstream amount, fausmass takes that amount too (20 x 30 = 600)
    // and fnb_anteil stays false. Group 1 takes its amount from lv (12 x 45 = 540), whereas group
    // 2 takes it from leistung_lv (15 x 30 = 450).
    struct Fall {
        const char* name;
        int kg, minuten, lv, leistung_lv, leistung_nb;
        const char* art;
        int ausmass, kundenminuten, ausmass_nb;
    } faelle[] = {
        {"only downstream", 2, 30, 99999999, 99999999, 20, "nachgelagerterNetzbetreiber", 20, 600, 20},
        {"only consumers", 2, 30, 99999999, 15, 99999999, "Letztverbraucher", 15, 450, 0},
        {"group 1", 1, 45, 12, 99999999, 99999999, "Letztverbraucher", 12, 540, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The loaded faults and nets outlive one pass of the loop. They are cleared so that N1 is
        // made afresh and the row sees only its own fault.
        CGasStoerung::geladene_stoerungen().clear();
        fstoerungen.clear();
        CGasNetze::loesche_alle();
        CGasNetz& n = bna_netz("N1");
        CGasStoerung& st = bna_stoerung(n, "20", "1");
        stufe(st, f.kg, f.minuten, f.lv, f.leistung_lv, f.leistung_nb);
        CGasBNATestNetz set(&n);
        set.fjahr = 2023;
        set.ermittle_unterbrechungen(nullptr);
        ASSERT_EQ(set.funterbrechungen.size(), 1u);
        const CGasBNAUnterbrechung& e = *set.funterbrechungen[0];
        EXPECT_EQ(e.fart, QString(f.art));
        EXPECT_EQ(e.fausmass, f.ausmass);
        EXPECT_EQ(e.fkundenminuten, f.kundenminuten);
        EXPECT_EQ(e.fausmass_nb, f.ausmass_nb);
        EXPECT_FALSE(e.fnb_anteil);
        EXPECT_EQ(e.fkundengruppe, QString(f.kg == 1 ? "1" : "2"));
        EXPECT_EQ(e.fanlass, QString("VD"));
    }
}

TEST_F(GasBNANetzTest, PlannedInterruptionZWNeedsAnHour)
{
    // The two values sit on either side of the limit, which is inclusive: with cause "G6" a stage
    // of 59 minutes gives neither a counted fault nor an entry, and one of 60 minutes gives both.
    for (int minuten : {59, 60}) {
        SCOPED_TRACE(minuten);
        CGasStoerung::geladene_stoerungen().clear();
        fstoerungen.clear();
        CGasNetze::loesche_alle();
        CGasNetz& n = bna_netz("N1");
        CGasStoerung& st = bna_stoerung(n, "G6", "1");
        stufe(st, 1, minuten, 5, 99999999, 99999999);
        CGasBNATestNetz set(&n);
        set.fjahr = 2023;
        set.ermittle_unterbrechungen(nullptr);
        EXPECT_EQ(set.fanzahl_stoerungen, minuten >= 60 ? 1 : 0);
        EXPECT_EQ(set.funterbrechungen.size(), minuten >= 60 ? 1u : 0u);
    }
}

// Three faults are left out for three different reasons. Being left out is not an error:
// fanzahl_fehler stays 0 as well, unlike for a fault that fails the rule check.
TEST_F(GasBNANetzTest, FaultsThatAreNotReported)
{
    CGasNetz& n = bna_netz("N1");
    // Relevance set, but no relevant stage.
    CGasStoerung& ohne = bna_stoerung(n, "30", "1");
    // The helper has already marked the stage as relevant, so the flag is taken back on the stage
    // it returns. This is the fault's only stage, and without a relevant one the fault is dropped.
    stufe(ohne, 1, 30, 5, 99999999, 99999999).setze_bool(e_gv_b_relevant, false);
    // No cause code.
    CGasStoerung& ohne_anlass = bna_stoerung(n, "55", "2");
    stufe(ohne_anlass, 1, 30, 5, 99999999, 99999999);
    // Not BNetzA relevant.
    CGasStoerung& irrelevant = bna_stoerung(n, "30", "3");
    irrelevant.setze_bool(e_gs_b_BNArelevant, false);
    stufe(irrelevant, 1, 30, 5, 99999999, 99999999);
    CGasBNATestNetz set(&n);
    set.fjahr = 2023;
    set.ermittle_unterbrechungen(nullptr);
    EXPECT_EQ(set.fanzahl_stoerungen, 0);
    EXPECT_EQ(set.fanzahl_fehler, 0);
    EXPECT_TRUE(set.funterbrechungen.empty());
}

// The cause decides which field receives the explanation and whether it is cut. For "US" the first
// 1000 of the 1500 characters go to fanmerkung; for "FS" the full text goes to fnb_name. The other
// field stays empty in both cases.
TEST_F(GasBNANetzTest, ExplanationTextsByCause)
{
    const QString lang(1500, QLatin1Char('x'));
    CGasNetz& n = bna_netz("N1");
    CGasStoerung& us = bna_stoerung(n, "30", "1");
    us.setze_string(e_gs_s_ae, CQString(lang));
    stufe(us, 1, 30, 5, 99999999, 99999999);
    CGasStoerung& fs = bna_stoerung(n, "91", "2", 11);
    fs.setze_string(e_gs_s_ae, CQString(lang));
    stufe(fs, 1, 30, 5, 99999999, 99999999, 11);

    // The record is built straight from the fault, without a net set or a run, so only the mapping
    // of the fields is tested here.
    CGasBNAStoe a(&us);
    EXPECT_TRUE(a.fgueltig);
    EXPECT_EQ(a.fanmerkung, lang.left(1000));
    EXPECT_TRUE(a.fnb_name.isEmpty());
    CGasBNAStoe b(&fs);
    EXPECT_EQ(b.fanlass, QString("FS"));
    EXPECT_EQ(b.fnb_name, lang);
    EXPECT_TRUE(b.fanmerkung.isEmpty());
}

// Time order holds within a net, while the nets follow in the order they were added. The fault of
// 1 March in N2 therefore comes after those of 5 and 20 March in N1, and the numbers run on across
// the nets instead of starting again.
TEST_F(GasBNANetzTest, EntriesAreNumberedInTimeOrderOverAllNets)
{
    CGasNetz& n1 = bna_netz("N1");
    CGasNetz& n2 = bna_netz("N2");
    CGasStoerung& spaet = bna_stoerung(n1, "30", "1", 20);
    stufe(spaet, 1, 30, 5, 99999999, 99999999, 20);
    CGasStoerung& frueh = bna_stoerung(n1, "30", "2", 5);
    stufe(frueh, 1, 30, 5, 99999999, 99999999, 5);
    CGasStoerung& zweites_netz = bna_stoerung(n2, "30", "3", 1);
    stufe(zweites_netz, 1, 30, 5, 99999999, 99999999, 1);
    CGasBNATestNetz set(&n1);
    set.fuege_netz_hinzu(&n2);
    set.fjahr = 2023;
    set.ermittle_unterbrechungen(nullptr);
    ASSERT_EQ(set.funterbrechungen.size(), 3u);
    // Addresses are compared: an entry points to the fault it came from and is no copy, so the
    // faults must live as long as the entries are used.
    EXPECT_EQ(set.funterbrechungen[0]->fstoerung, &frueh);
    EXPECT_EQ(set.funterbrechungen[1]->fstoerung, &spaet);
    EXPECT_EQ(set.funterbrechungen[2]->fstoerung, &zweites_netz);
    EXPECT_EQ(set.funterbrechungen[2]->flfd_nr, 3);

    // A second run replaces the entries and starts the numbers again.
    set.ermittle_unterbrechungen(nullptr);
    EXPECT_EQ(set.funterbrechungen.size(), 3u);
    EXPECT_EQ(set.funterbrechungen[0]->flfd_nr, 1);
}

// A fault that fails the check adds to fanzahl_fehler and not to fanzahl_stoerungen, and the run
// carries on with the others. Its log line is the name of the fault, a colon and the text the
// check filled in.
TEST_F(GasBNANetzTest, FaultsFailingTheRuleCheckAreCountedAndLogged)
{
    CGasNetz& n = bna_netz("N1");
    CGasStoerung& gut = bna_stoerung(n, "30", "1");
    stufe(gut, 1, 30, 5, 99999999, 99999999);
    CGasStoerung& schlecht = bna_stoerung(n, "30", "2");
    stufe(schlecht, 1, 30, 5, 99999999, 99999999);
    CGasBNATestNetz set(&n);
    set.fjahr = 2023;
    // The failing fault is recognised by its address, which works because the check receives the
    // fault itself by reference.
    set.regeln = [&](CGasStoerung& st, CQString& text) {
        if (&st != &schlecht) return true;
        text = CQString("BNA3 : Nummer fehlt");
        return false;
    };
    CGasBNATestLog log;
    set.ermittle_unterbrechungen(&log);
    EXPECT_EQ(set.fanzahl_fehler, 1);
    EXPECT_EQ(set.fanzahl_stoerungen, 1);
    EXPECT_TRUE(log.enthaelt(schlecht.gib_name() + QStringLiteral(": BNA3 : Nummer fehlt")));
}

// A value of 99999999 is skipped for its own sum only, and the other values of the same net still
// count. N2 has no consumer number, so that sum stays 100, yet its 1.0 is added to 1234.9 to give
// 1235.9. The sums are filled as nets are added; no run is needed.
TEST_F(GasBNANetzTest, SumsSkipUnsetValues)
{
    CGasNetz& a = bna_netz("N1");
    a.setze_uint(e_gn_i_anzahl_lv, 100);
    a.setze_double(e_gn_d_leistung, 1234.9);
    a.setze_double(e_gn_d_kapa_vorgel_nb, 99999999.0);
    a.setze_double(e_gn_d_kapa_nachgel_nb, 10.5);
    CGasNetz& b = bna_netz("N2", 0, "BN2", "7");
    b.setze_uint(e_gn_i_anzahl_lv, 99999999);
    b.setze_double(e_gn_d_leistung, 1.0);
    b.setze_double(e_gn_d_kapa_vorgel_nb, 3.0);
    b.setze_double(e_gn_d_kapa_nachgel_nb, 99999999.0);
    CGasBNATestNetz set(&a);
    set.fuege_netz_hinzu(&b);
    // A null net is ignored: the list stays at two nets, and the numbers checked below remain
    // those of N2.
    set.fuege_netz_hinzu(nullptr);
    EXPECT_EQ(set.fnetze.size(), 2u);
    EXPECT_EQ(set.fanzahl_lv, 100);
    EXPECT_DOUBLE_EQ(set.fsumme_leistung, 1235.9);
    EXPECT_DOUBLE_EQ(set.fsumme_kap_vor, 3.0);
    EXPECT_DOUBLE_EQ(set.fsumme_kap_nach, 10.5);
    // The numbers of the last net added.
    EXPECT_EQ(set.fbetriebsnummer, QString("BN2"));
    EXPECT_EQ(set.fnetznummer, QString("7"));
}

TEST_F(GasBNANetzTest, NetListFileLines)
{
    // The empty line and the one with a single field are skipped, which leaves two pairs. Blanks
    // around a field are removed, a semicolon inside quotes belongs to the value, and a third
    // field is ignored.
    schreibe(QStringLiteral("liste.conf"), "EVU1;N1\n\nnur_eins\n  EVU2 ; \"N;2\" ;drittes\n");
    const auto liste = lese_gas_bna_netzlistendatei(QStringLiteral("liste.conf"));
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].first, QString("EVU1"));
    EXPECT_EQ(liste[0].second, QString("N1"));
    EXPECT_EQ(liste[1].first, QString("EVU2"));
    EXPECT_EQ(liste[1].second, QString("N;2"));
    // A missing file reads like an empty list, so the caller gets no error from it.
    EXPECT_TRUE(lese_gas_bna_netzlistendatei(QStringLiteral("fehlt.conf")).isEmpty());
}

TEST_F(GasBNANetzTest, NetListFromTheCurrentFile)
{
    bna_netz("N1");
    // N9 is made without BNetzA numbers, whereas N1 carries exactly those asked for. Finding N9
    // alone in the set shows that the list file takes precedence over a match by number.
    netz(0, "EVU1", "N9", 2023);
    schreibe(QStringLiteral("GAS_2023_BN1_1_netze.conf"), "EVU1;N9\n");
    CGasBNATestNetz set(2023, CQString("BN1"), CQString("1"));
    // These two flags are global and tell where the nets of the set just constructed came from, so
    // they have to be read before another set is made that way.
    EXPECT_TRUE(netzliste_aus_conf());
    EXPECT_FALSE(netzliste_aus_zelconf());
    ASSERT_EQ(set.fnetze.size(), 1u);
    EXPECT_EQ(set.fnetze[0]->gib_schluessel().gib_netznummer(), QString("N9"));
}

TEST_F(GasBNANetzTest, NetListFromTheLoadedNetsInStageAndNumberOrder)
{
    // The nets are loaded out of order on purpose. The expected order is stage first, then number:
    // N3 on stage 0, then N1 and N2 on stage 1. N4 falls out because its second number is "2".
    bna_netz("N2", 1);
    bna_netz("N3", 0);
    bna_netz("N1", 1);
    bna_netz("N4", 0, "BN1", "2");
    CGasBNATestNetz set(2023, CQString("BN1"), CQString("1"));
    EXPECT_FALSE(netzliste_aus_conf());
    EXPECT_FALSE(netzliste_aus_zelconf());
    ASSERT_EQ(set.fnetze.size(), 3u);
    EXPECT_EQ(set.fnetze[0]->gib_schluessel().gib_netznummer(), QString("N3"));
    EXPECT_EQ(set.fnetze[1]->gib_schluessel().gib_netznummer(), QString("N1"));
    EXPECT_EQ(set.fnetze[2]->gib_schluessel().gib_netznummer(), QString("N2"));
}

TEST_F(GasBNANetzTest, OlderListFileIsTheLastFallback)
{
    // Neither net has BNetzA numbers, so a search among the loaded nets finds nothing and the
    // older file gets its turn. Its name has no GAS_ at the front.
    netz(0, "EVU1", "A", 2023);
    netz(0, "EVU1", "B", 2023);
    schreibe(QStringLiteral("2023_BN1_1_netze.zelconf"), "EVU1;A\nEVU1;B\n");
    CGasBNATestNetz set(2023, CQString("BN1"), CQString("1"));
    EXPECT_FALSE(netzliste_aus_conf());
    EXPECT_TRUE(netzliste_aus_zelconf());
    EXPECT_EQ(set.fnetze.size(), 2u);
    EXPECT_TRUE(set.ffehlende_netze.isEmpty());
}

TEST_F(GasBNANetzTest, ListedNetThatIsNotLoadedIsRefused)
{
    bna_netz("N1");
    schreibe(QStringLiteral("GAS_2023_BN1_1_netze.conf"), "EVU1;N1\nEVU1;FEHLT\n");
    // The count is taken before the set is built, to show that looking up a listed net does not
    // create it when it is not loaded.
    const int vorher = CGasNetze::gib_anzahl();
    CGasBNATestNetz set(2023, CQString("BN1"), CQString("1"));
    EXPECT_EQ(CGasNetze::gib_anzahl(), vorher);
    EXPECT_EQ(set.fnetze.size(), 1u);
    EXPECT_EQ(set.ffehlende_netze, QStringList() << QStringLiteral("EVU1;FEHLT"));
    CGasBNATestLog log;
    // The constructor only notes the missing net; the run is what counts it as an error and logs
    // it.
    set.ermittle_unterbrechungen(&log);
    EXPECT_EQ(set.fanzahl_fehler, 1);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("EVU1;FEHLT")));
}

// Only a group 1 fault exists, so the quota of group 2 is zero.
TEST_F(GasBNANetzTest, QuotasOverTheReportYear)
{
    CGasNetz& n = bna_netz("N1");
    n.setze_uint(e_gn_i_anzahl_lv, 100);
    n.setze_double(e_gn_d_leistung, 50.0);
    n.setze_double(e_gn_d_kapa_nachgel_nb, 50.0);
    CGasStoerung& st = bna_stoerung(n, "30", "1");
    stufe(st, 1, 60, 10, 99999999, 99999999);
    CGasBNATestNetz set(&n);
    set.fjahr = 2023;
    set.ermittle_unterbrechungen(nullptr);
    // 10 consumers x 60 minutes over 100 consumers, the whole year.
    EXPECT_NEAR(set.fquote_kg1, 6.0, 1e-3);
    EXPECT_DOUBLE_EQ(set.fquote_kg2, 0.0);

    CGasBNATestNetz leer(&n);
    leer.fjahr = 2023;
    // The consumer number must be zero before the set is built, since the set sums it when the net
    // is added. The fault still has its 10 x 60 consumer minutes, and the quota comes out as 0
    // instead of a division by zero.
    n.setze_uint(e_gn_i_anzahl_lv, 0);
    CGasBNATestNetz ohne_lv(&n);
    ohne_lv.fjahr = 2023;
    ohne_lv.ermittle_unterbrechungen(nullptr);
    EXPECT_DOUBLE_EQ(ohne_lv.fquote_kg1, 0.0);
}

}  // namespace
}  // namespace orvesta::test

namespace orvesta::test {
namespace {

// The base class is used here, so its own rule check decides and no function of the test stands in
// for it. A fault without a number is counted as an error, logged under BNA3 and gives no entry.
TEST_F(GasBNANetzTest, TheBNetzARulesDecideByDefault)
{
    CGasNetz& n = bna_netz("N1");
    // The fault is made with stoerung() and not with bna_stoerung(), because the latter would give
    // it a number and the rule would have nothing to find.
    CGasStoerung& ohne_nummer = stoerung(n, true, 1);
    ohne_nummer.setze_string(e_gs_s_a, CQString("30"));
    stufe(ohne_nummer, 1, 30, 5, 99999999, 99999999);
    CGasBNANetz set(&n);
    set.fjahr = 2023;
    CGasBNATestLog log;
    set.ermittle_unterbrechungen(&log);
    EXPECT_EQ(set.fanzahl_fehler, 1);
    EXPECT_TRUE(set.funterbrechungen.empty());
    EXPECT_TRUE(log.enthaelt(ohne_nummer.gib_name() + QStringLiteral(": ")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("BNA3")));
}

}  // namespace
}  // namespace orvesta::test
