// The BNetzA network view over a fixture network of stored records and over
// report files: headings and types, rows and their sums per voltage group
// or level, the count and Qu of interruptions, totals, the selection lists,
// the shared loop, the row action and the window.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/bna_ansichten.h"
#include "zevav/evaluations/causwertbnanetz.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/causwertungpresentation.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ctable.h"
#include "tests/support/formpruefung.h"

#include <QDir>
#include <QMdiArea>
#include <QTest>

#include <vector>

using bna_test::zeit;

namespace {

using Zeile = QVector<QVariant>;

// The do loop is needed because erste_zeile() already stands on a row: calling naechste_zeile()
// first would drop row 0. value_vector is copied at each step because the view refills it for the
// next row. An empty result means no rows or no first row, so callers check the size before
// indexing.
std::vector<Zeile> zeilen_von(CBNAAnsicht& a)
{
    std::vector<Zeile> zeilen;
    if (a.num_of_rows <= 0 || !a.erste_zeile()) return zeilen;
    do zeilen.push_back(a.value_vector);
    while (a.naechste_zeile());
    return zeilen;
}

// The position depends on the order in which the view offers its variations, so the tests look it
// up by id. The tests use the result as an index without checking it, so the id has to be one that
// the view offers; for others it is -1.
int index_der_variation(CBNAAnsicht& a, unsigned kennung)
{
    for (int i = 0; i < a.num_of_variation; ++i)
        if (a.gib_variationskennung(i) == kennung) return i;
    return -1;
}

int index_der_einstellung(CBNAAnsicht& a, unsigned kennung)
{
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == kennung) return i;
    return -1;
}

// erg_typ and erg_col have to change together, since the count is kept apart from the list. In a
// result row these columns follow the var_col key cells, so the column at position i is found in
// cell var_col + i.
void zeige_spalten(CBNAAnsicht& a, std::initializer_list<int> ids)
{
    a.erg_typ = QVector<int>(ids);
    a.erg_col = a.erg_typ.size();
}

// Takes both numberings used below: voltage groups such as 0, 2 and 5, and the levels 10 (NS), 11
// (MS) and 12 (HS). Expected texts come from the same function as the program's own, so the tests
// check the number behind a cell and not its wording.
QString spannung(int g) { return gib_spannung_text(static_cast<ESpannungsgruppe>(g)); }

// The record pointers stay null until baue_netze() has run; a test that attaches faults to ns1,
// ns2 or ms has to call it first.
class BnaNetzAnsicht : public bna_test::BnaTest {
protected:
    // Network 2023 "1234-1": two low-voltage records (170 and 30 final
    // customers), a 20 kV record (10 MVA local-network, 30 MVA customer
    // transformers), a 110 kV record (100 / 50 MVA); beside it network
    // "1234-2" and the year 2022.
    void baue_netze()
    {
        ns1 = netz(0, "1234", "1", 2023, "NS1", E_NETZART_GESAMT);
        // Both values count as final customers, 150 + 20 = 170. With the 30 of NS2 the low-voltage
        // row of "1234-1" comes to 200.
        ns1->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 150);
        ns1->addiere_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE, 20);
        ns2 = netz(0, "1234", "1", 2023, "NS2");
        ns2->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 30);
        ms = netz(2, "1234", "1", 2023, "MS");
        // The two ratings go to separate columns, 5002 and 5003, and together form the divisor of
        // the medium-voltage Qu: 10 + 30 = 40 MVA.
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 30);
        hs = netz(5, "1234", "1", 2023, "HS");
        // The column depends on the record's voltage as well as on the kind of transformer:
        // customer transformers appear in 5003 for MS but in 5005 for HS.
        hs->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZKUPPELTRAFOS, 100);
        hs->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 50);
        // The customer numbers outside the selection are large on purpose: if this network leaked
        // into the row of 200 it would show 1200, and the year 2022 would make it 700.
        auto anders = netz(0, "1234", "2", 2023, "X");
        anders->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
        auto alt = netz(0, "1234", "1", 2022, "NS1");
        alt->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 500);
    }

    // Year 0 and the network "Alle" select everything, as does the voltage value 20 set here. A
    // test that wants a narrower voltage filter sets it again after this call.
    static void waehle(CAuswertBNANetz& a, int jahr, const char* netz)
    {
        a.setze_jahr(static_cast<unsigned>(jahr));
        a.setze_auswerteevu(CQString(netz));
        a.setze_auswertespg(20);
    }

    std::shared_ptr<CGGDatensatz> ns1, ns2, ms, hs;
};

// ---- columns ----

TEST_F(BnaNetzAnsicht, SpaltenUeberschriftenUndTypen)
{
    CAuswertBNANetz a;
    EXPECT_EQ(a.aktuelle_auswertung, 25);
    // Offered: 5001 to 5008, all shown; 5009 is not offered.
    ASSERT_EQ(a.erg_all, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(a.ergall[i].first, 5001 + i);
        EXPECT_TRUE(a.ergall[i].second);
        EXPECT_EQ(a.erg_typ[i], 5001 + i);
    }
    // Eleven columns at positions 0 to 10. 5009 has a heading and a type although it is not
    // offered, 5010 has neither and gives an empty text and -1, and 3 is a catalogue id outside
    // the view's own range.
    zeige_spalten(a, {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 3});
    struct Fall {
        const char* titel;
        int typ;
    };
    const Fall faelle[] = {
        {"Anzahl\nLetzverbraucher", 0}, {"Sn MS-\nON-Trafos", 2},   {"Sn MS-\nLV-Trafos", 2},
        {"Sn HS-\nKuppeltrafos", 2},    {"Sn HS-\nLV-Trafos", 2},   {"Sn HöS-\nKuppeltrafos", 2},
        {"Sn HöS-\nLV-Trafos", 2},      {"Anzahl\nStörungen", 0},   {"Qu\nLetztverbraucher", 2},
        {"", -1},
    };
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.gib_aktive_ueberschrift(i), QString::fromUtf8(faelle[i].titel)) << i;
        EXPECT_EQ(a.gib_aktives_format(i), faelle[i].typ) << i;
    }
    // A catalogue id takes the network-statistics heading and type.
    EXPECT_EQ(a.gib_aktive_ueberschrift(10), gib_wertname(3));
    EXPECT_EQ(a.gib_aktives_format(10), gib_netzwert_genauigkeit(3u));
    // The positions just outside the eleven columns on both sides: they give a placeholder, not a
    // read beyond the list.
    for (int i : {-1, 11}) {
        EXPECT_EQ(a.gib_aktive_ueberschrift(i), QStringLiteral("???"));
        EXPECT_EQ(a.gib_aktives_format(i), 0);
        EXPECT_FALSE(a.ist_summierbar(i));
    }
    EXPECT_EQ(a.gib_ergebnisueberschrift(0), QStringLiteral("Anzahl\nLetzverbraucher"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(8), QStringLiteral("???"));
    EXPECT_EQ(a.gib_ergebnisvariable(0), QString());
    EXPECT_EQ(a.gib_ergebnisvariable(8), QStringLiteral("???"));
    // Decimals follow the process-wide BNetzA places.
    setze_bna_kommastellen(3);
    // The places apply to the ratings, which go from 2 to 3. The interruption count at position 7
    // stays a whole number.
    EXPECT_EQ(a.gib_aktives_format(1), 3);
    EXPECT_EQ(a.gib_aktives_format(7), 0);
    EXPECT_TRUE(a.bietet_maske());
    EXPECT_EQ(a.gib_konfigurationsschluessel(), CQString("/Privat/Auswertung/Konfiguration/BNANetz"));
}

TEST_F(BnaNetzAnsicht, EinstellungenUndVariationen)
{
    CAuswertBNANetz a;
    ASSERT_EQ(a.num_of_settings, 1);
    EXPECT_EQ(a.gib_filterkennung(0), 129u);
    EXPECT_FALSE(a.ist_filter_gewaehlt(0));
    // In the order offered: year, network identifier, operator, network number, voltage. The key
    // cells of a result row keep this order, whichever of them are chosen.
    const unsigned erwartet[] = {2, 31, 1, 5, 3};
    ASSERT_EQ(a.num_of_variation, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.gib_variationskennung(i), erwartet[i]) << i;
        EXPECT_EQ(a.ist_variation_gewaehlt(i), erwartet[i] == 3) << i;
    }
    // The voltage variation has an additional button: checked, rows are formed per voltage group;
    // unchecked, per level. It is chosen from the start and locked, so a row has a voltage cell
    // even if nothing else is selected.
    EXPECT_EQ(a.gib_variationsart(4), 2u);
    EXPECT_TRUE(a.hat_variation_knopf(4));
    EXPECT_TRUE(a.checked_buttvariation_vector[4]);
    EXPECT_TRUE(a.ist_variation_gesperrt(4));
    // The key columns are worked out by the run, so var_col is still 0 here although one variation
    // is already chosen.
    EXPECT_EQ(a.var_col, 0);
    EXPECT_EQ(a.num_of_rows, 0);
}

// ---- rows ----

TEST_F(BnaNetzAnsicht, EineZeileJeSpannungsgruppeMitSummen)
{
    baue_netze();
    CAuswertBNANetz a;
    waehle(a, 2023, "1234-1");
    ASSERT_TRUE(a.auswerten());
    // One year and one identifier: totals on, only the voltage column.
    EXPECT_TRUE(a.b_summiere);
    EXPECT_TRUE(a.bildesummen);
    ASSERT_EQ(a.var_col, 1);
    EXPECT_EQ(a.var_typ[0], 3);
    const std::vector<Zeile> z = zeilen_von(a);
    ASSERT_EQ(z.size(), 3u);
    // Key, customers, six ratings, count.
    const struct {
        int gruppe;
        int kunden;
        double werte[6];
    } erwartet[] = {
        {0, 200, {0, 0, 0, 0, 0, 0}},
        {2, 0, {10, 30, 0, 0, 0, 0}},
        {5, 0, {0, 0, 100, 50, 0, 0}},
    };
    for (size_t r = 0; r < z.size(); ++r) {
        // One key cell plus the eight offered columns.
        ASSERT_EQ(z[r].size(), 9) << r;
        EXPECT_EQ(z[r][0].toString(), spannung(erwartet[r].gruppe)) << r;
        // NS1 and NS2 share group 0 and therefore one row: 170 + 30 = 200.
        EXPECT_EQ(z[r][1].toInt(), erwartet[r].kunden) << r;
        // Cell 0 is the voltage and cell 1 the customers, so the ratings start at cell 2.
        for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(z[r][2 + i].toDouble(), erwartet[r].werte[i]) << r << " " << i;
        EXPECT_EQ(z[r][8].toInt(), 0) << r;
    }
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(a.ist_summierbar(i)) << i;
}

TEST_F(BnaNetzAnsicht, NetznummerTrenntUndSpannungsebeneFasstZusammen)
{
    baue_netze();
    // A 10 kV record joins the 20 kV record in the medium-voltage level.
    auto ms10 = netz(1, "1234", "1", 2023, "MS10");
    ms10->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 4);
    CAuswertBNANetz a;
    waehle(a, 2023, "1234-1");
    // Clears the button of the voltage variation, not the variation itself: the voltage cell stays
    // but now holds a level. Groups 1 and 2 both become level 11.
    a.checked_buttvariation_vector[index_der_variation(a, 3)] = false;
    a.setze_variation_gewaehlt(index_der_variation(a, 5), true);
    ASSERT_TRUE(a.auswerten());
    EXPECT_FALSE(a.b_spannungs_gruppe);
    ASSERT_EQ(a.var_col, 2);
    const std::vector<Zeile> z = zeilen_von(a);
    // Rows by network number: HS, MS, MS10, NS1, NS2.
    ASSERT_EQ(z.size(), 5u);
    // The network number comes before the voltage in the key, so the rows are in text order of the
    // numbers and HS stands ahead of the lower voltages.
    const char* nummern[] = {"HS", "MS", "MS10", "NS1", "NS2"};
    const int ebenen[] = {12, 11, 11, 10, 10};
    for (size_t r = 0; r < z.size(); ++r) {
        EXPECT_EQ(z[r][0].toString(), QString::fromLatin1(nummern[r])) << r;
        EXPECT_EQ(z[r][1].toString(), spannung(ebenen[r])) << r;
    }
    EXPECT_EQ(z[3][2].toInt(), 170);
    EXPECT_EQ(z[4][2].toInt(), 30);

    // Without the network number the two MS records give one row.
    a.setze_variation_gewaehlt(index_der_variation(a, 5), false);
    ASSERT_TRUE(a.auswerten());
    const std::vector<Zeile> l = zeilen_von(a);
    // With the voltage as the only key the rows run NS, MS, HS, so the joined one is at index 1.
    // Its ratings are 10 + 4 = 14 and 30 + 0 = 30.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1][0].toString(), spannung(11));
    EXPECT_DOUBLE_EQ(l[1][2].toDouble(), 14.0);
    EXPECT_DOUBLE_EQ(l[1][3].toDouble(), 30.0);
}

// A record without voltage level has a row of its own: its key's unset
// level must not take it into the low-voltage row of the network.
TEST_F(BnaNetzAnsicht, SatzOhneSpannungsebeneBleibtEigeneZeile)
{
    baue_netze();
    auto ohne = netz(24, "1234", "1", 2023, "KW");
    // Secures the premise of the test: if group 24 had a level, the record would rightly join
    // another row and the checks below would prove nothing.
    ASSERT_EQ(gib_spannungsebene_zu_gruppe(24, 2023), 99999999u);
    CAuswertBNANetz a;
    waehle(a, 2023, "1234-1");
    a.checked_buttvariation_vector[index_der_variation(a, 3)] = false;
    ASSERT_TRUE(a.auswerten());
    const std::vector<Zeile> z = zeilen_von(a);
    // The row count is what catches a wrong merge. The added record has no customers, so joining
    // it to the low-voltage row would leave the 200 there unchanged.
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0][0].toString(), spannung(10));
    EXPECT_EQ(z[0][1].toInt(), 200);
    EXPECT_EQ(z[3][0].toString(), spannung(99999999));
    EXPECT_EQ(z[3][1].toInt(), 0);
}

TEST_F(BnaNetzAnsicht, ZeilenMitGleichemSchluesselAddieren)
{
    CAuswertBNANetz a;
    CASchluessel ns;
    ns.jahr = 2023;
    ns.spgruppe = 10;
    CASchluessel ohne = ns;
    ohne.spgruppe = CASchluessel::NICHT_GESETZT;
    // The first call for a key stores its values, the second adds to them: 5 + 2 = 7 and 1.5 +
    // 0.25 = 1.75. Text cannot be added, so the first one, "x", stays.
    a.addiere_zeile(ns, {QVariant(5), QVariant(1.5), QVariant(QStringLiteral("x"))});
    a.addiere_zeile(ns, {QVariant(2), QVariant(0.25), QVariant(QStringLiteral("y"))});
    // An unset level is a key value of its own and not a wildcard. If it matched level 10, there
    // would be one entry with 14 customers instead of two entries with 7 each.
    a.addiere_zeile(ohne, {QVariant(7), QVariant(1.0), QVariant()});
    ASSERT_EQ(a.ergv.size(), 2u);
    const std::vector<QVariant>& summe = a.ergv.at(ns);
    // Whole numbers have to remain whole numbers when added; a sum kept as a double would change
    // the type of the customer and count cells.
    EXPECT_EQ(summe[0].type(), QVariant::Int);
    EXPECT_EQ(summe[0].toInt(), 7);
    EXPECT_DOUBLE_EQ(summe[1].toDouble(), 1.75);
    EXPECT_EQ(summe[2].toString(), QStringLiteral("x"));
    EXPECT_EQ(a.ergv.at(ohne)[0].toInt(), 7);
}

TEST_F(BnaNetzAnsicht, SpannungsfilterHaeltGruppeOderEbene)
{
    baue_netze();
    struct Fall {
        int spg;
        size_t zeilen;
    };
    // 2 and 0 are groups, 11 and 10 are levels, and the filter accepts both kinds. Level 10 covers
    // NS1 and NS2 but gives one row, since both are in group 0. No record has group 7, and 20 lets
    // all three rows through.
    for (const Fall& f : {Fall{2, 1}, Fall{11, 1}, Fall{10, 1}, Fall{0, 1}, Fall{7, 0}, Fall{20, 3}}) {
        CAuswertBNANetz a;
        waehle(a, 2023, "1234-1");
        a.setze_auswertespg(f.spg);
        ASSERT_TRUE(a.auswerten());
        EXPECT_EQ(zeilen_von(a).size(), f.zeilen) << f.spg;
    }
}

TEST_F(BnaNetzAnsicht, AlleJahreUndNetzeSchaltenVariationenEin)
{
    baue_netze();
    CAuswertBNANetz a;
    waehle(a, 0, "Alle");
    ASSERT_TRUE(a.auswerten());
    // The run itself switches these two on: without year and identifier in the key, values of
    // different years and networks would be added into one row. The operator variation is not
    // needed for that and stays off.
    EXPECT_TRUE(a.ist_variation_gewaehlt(index_der_variation(a, 2)));
    EXPECT_TRUE(a.ist_variation_gewaehlt(index_der_variation(a, 31)));
    EXPECT_FALSE(a.ist_variation_gewaehlt(index_der_variation(a, 1)));
    // Totals over several years or networks would mix unrelated figures, so they are off and no
    // column counts as summable.
    EXPECT_FALSE(a.b_summiere);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(a.ist_summierbar(i));
    // Year, identifier and voltage, which puts the customers in cell 3 below.
    ASSERT_EQ(a.var_col, 3);
    const std::vector<Zeile> z = zeilen_von(a);
    // By year, then voltage group, then identifier: 2022 1234-1 NS; 2023
    // 1234-1 NS, 1234-2 NS, 1234-1 MS and HS.
    ASSERT_EQ(z.size(), 5u);
    const struct {
        int jahr;
        const char* kennung;
        int kunden;
    } erwartet[] = {{2022, "1234-1", 500}, {2023, "1234-1", 200}, {2023, "1234-2", 1000}, {2023, "1234-1", 0},
                    {2023, "1234-1", 0}};
    for (size_t r = 0; r < z.size(); ++r) {
        EXPECT_EQ(z[r][0].toInt(), erwartet[r].jahr) << r;
        EXPECT_EQ(z[r][1].toString(), QString::fromLatin1(erwartet[r].kennung)) << r;
        EXPECT_EQ(z[r][3].toInt(), erwartet[r].kunden) << r;
    }
    // A later run with a single choice keeps the variations on.
    waehle(a, 2023, "1234-2");
    ASSERT_TRUE(a.auswerten());
    ASSERT_EQ(zeilen_von(a).size(), 1u);
    EXPECT_TRUE(a.ist_variation_gewaehlt(index_der_variation(a, 2)));
}

TEST_F(BnaNetzAnsicht, AbbruchLiefertKeineZeilen)
{
    baue_netze();
    CAuswertBNANetz a;
    waehle(a, 2023, "1234-1");
    a.fabbruch = true;
    // The flag is set before the run starts, so the run has to report failure and leave no partial
    // rows for the cursor to find.
    EXPECT_FALSE(a.auswerten());
    EXPECT_EQ(a.num_of_rows, 0);
    EXPECT_TRUE(zeilen_von(a).empty());
    a.fabbruch = false;
    // The same object delivers its full result once the flag is cleared: an aborted run leaves no
    // state that would spoil the next one.
    EXPECT_TRUE(a.auswerten());
    EXPECT_EQ(a.num_of_rows, 3);
}

// ---- count and Qu of stored faults ----

TEST_F(BnaNetzAnsicht, AnzahlUndQuGespeicherterStoerungen)
{
    baue_netze();
    // Durations are passed in seconds, while Qu is calculated in minutes, hence 42 * 60 here and
    // 42 in the expected value.
    stoerung(ns1, "A", zeit(2023, 5, 2, 10, 0), 42 * 60, 17, 0.0);
    stoerung(ns2, "B", zeit(2023, 5, 3, 10, 0), 10 * 60, 3, 0.0);
    // Without customers this fault adds nothing to Qu but still counts, so the low-voltage count
    // is 3.
    stoerung(ns2, "C", zeit(2023, 5, 4, 10, 0), 20 * 60, 0, 0.0);
    CStoerung* f = stoerung(ms, "F", zeit(2023, 4, 1, 9, 0), 90 * 60, 0, 0.63, 0);
    // A further step of the same fault, not a second one: the count for MS stays 1, while the two
    // ratings add up to 0.2 + 0.63 = 0.83 MVA.
    stufe(*f, zeit(2023, 4, 1, 9, 0), 90 * 60, 0, 0.2, 1);
    CAuswertBNANetz a;
    waehle(a, 2023, "1234-1");
    zeige_spalten(a, {5001, 5008, 5009});
    ASSERT_TRUE(a.auswerten());
    // Both flags follow from the columns shown, so they are only meaningful after a run.
    EXPECT_TRUE(a.fmit_anzahl);
    EXPECT_TRUE(a.fmit_qu);
    const std::vector<Zeile> z = zeilen_von(a);
    ASSERT_EQ(z.size(), 3u);
    // NS: three interruptions; Qu per record, summed: 17 * 42 / 170 and
    // 3 * 10 / 30 (C has no customers).
    EXPECT_EQ(z[0][2].toInt(), 3);
    // Each record is divided by its own customers: 714 / 170 = 4.2 and 30 / 30 = 1, together 5.2.
    // Dividing the joint sum by all 200 customers would give 3.72 instead.
    EXPECT_NEAR(z[0][3].toDouble(), 17.0 * 42 / 170 + 3.0 * 10 / 30, 1e-9);
    // MS: (0.2 + 0.63) * 90 over 40 MVA.
    EXPECT_EQ(z[1][2].toInt(), 1);
    // 0.83 * 90 = 74.7 MVA minutes, divided by 40 MVA, gives 1.8675.
    EXPECT_NEAR(z[1][3].toDouble(), 0.83 * 90 / 40, 1e-9);
    EXPECT_EQ(z[2][2].toInt(), 0);
    EXPECT_DOUBLE_EQ(z[2][3].toDouble(), 0.0);
    // Without the count column nothing is counted.
    zeige_spalten(a, {5001});
    ASSERT_TRUE(a.auswerten());
    // The second run on the same view has to take the flags back; they must not stay set from the
    // earlier column choice.
    EXPECT_FALSE(a.fmit_anzahl);
    EXPECT_FALSE(a.fmit_qu);
}

// ---- report files ----

const char* const BERICHT = R"(<?xml version="1.0" encoding="UTF-8"?>
<Meldung><Datum>15.03.2024</Datum><Netzgebietsnummer>0</Netzgebietsnummer>
<VSU_1_2>120</VSU_1_2><VSU_1_3>5</VSU_1_3><VSU_1_4>15</VSU_1_4><VSU_1_5>40</VSU_1_5>
<VSU_1_6>0</VSU_1_6><VSU_1_7>0</VSU_1_7><VSU_1_8>0</VSU_1_8>
<Unterbrechung><LfdNr>0</LfdNr><NetzebeneID>NS</NetzebeneID><StoerungsAnlass>HG</StoerungsAnlass>
  <VSU_1_19>30</VSU_1_19><KTrafo>10</KTrafo><KTrafo_Produkt>300</KTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>1</LfdNr><NetzebeneID>NS</NetzebeneID><StoerungsAnlass>ZW</StoerungsAnlass>
  <VSU_1_19>8</VSU_1_19><KTrafo>25</KTrafo><KTrafo_Produkt>200</KTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>2</LfdNr><NetzebeneID>MS</NetzebeneID><StoerungsAnlass>AE</StoerungsAnlass>
  <VSU_1_19>60</VSU_1_19><KTrafo>2</KTrafo><KTrafo_Produkt>120</KTrafo_Produkt>
  <NTrafo>0.5</NTrafo><NTrafo_Produkt>30</NTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>3</LfdNr><NetzebeneID>HS</NetzebeneID><StoerungsAnlass>AE</StoerungsAnlass>
  <VSU_1_19>10</VSU_1_19><NTrafo>5</NTrafo><NTrafo_Produkt>50</NTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>4</LfdNr><NetzebeneID>MS</NetzebeneID><StoerungsAnlass>ZW</StoerungsAnlass>
  <VSU_1_19>20</VSU_1_19><KTrafo>1</KTrafo><KTrafo_Produkt>20</KTrafo_Produkt></Unterbrechung>
</Meldung>)";

// Each level's row takes only its own records, and Qu its own divisor, even
// when the file ends with a record of another level.
TEST_F(BnaNetzAnsicht, BerichtsdateienJeEbeneMitEigenemQu)
{
    // The file names carry year, operator number and network number, here 2023 and "1234-1". An
    // empty status file is enough to make the report known; the figures come from the data file.
    schreibe("2023_1234_1_status.conf", "");
    schreibe("2023_1234_1_daten.xml", BERICHT);
    // Stored records for the same network and year exist as well, so the result shows which source
    // was used: 120 customers come from the report, 200 would come from the records.
    baue_netze();
    CAuswertBNANetz a;
    waehle(a, 2023, "1234-1");
    // This setting moves the whole run from the stored records to the report files.
    a.setze_filter_gewaehlt(index_der_einstellung(a, 129), true);
    a.setze_variation_gewaehlt(index_der_variation(a, 1), true);
    a.setze_variation_gewaehlt(index_der_variation(a, 5), true);
    zeige_spalten(a, {5001, 5002, 5003, 5004, 5008, 5009});
    ASSERT_TRUE(a.auswerten());
    EXPECT_TRUE(a.fbna_xml);
    // The key carries neither operator nor network number.
    EXPECT_FALSE(a.fmit_netzbetreiber);
    EXPECT_FALSE(a.fmit_netznummer);
    // The chosen operator and network number keep their columns although a report cannot fill
    // them, so the first two cells of each row are empty and the voltage is in the third.
    ASSERT_EQ(a.var_col, 3);
    const std::vector<Zeile> z = zeilen_von(a);
    ASSERT_EQ(z.size(), 3u);
    // The reports know levels, not groups, so the keys are 10 to 12 although the button for groups
    // is still checked. NS: 500 / 120. MS: the products 120, 30 and 20 over 5 + 15 MVA give 8.5,
    // including the record that follows the HS one in the file. HS is counted, but its Qu is 0.
    const struct {
        int gruppe;
        int kunden;
        double ms1, ms2, hs1;
        int anzahl;
        double qu;
    } erwartet[] = {
        {10, 120, 0, 0, 0, 2, (300.0 + 200.0) / 120.0},
        {11, 0, 5, 15, 0, 2, (120.0 + 30.0 + 20.0) / 20.0},
        {12, 0, 0, 0, 40, 1, 0.0},
    };
    for (size_t r = 0; r < z.size(); ++r) {
        ASSERT_EQ(z[r].size(), 9) << r;
        EXPECT_EQ(z[r][0].toString(), QString()) << r;
        EXPECT_EQ(z[r][1].toString(), QString()) << r;
        EXPECT_EQ(z[r][2].toString(), spannung(erwartet[r].gruppe)) << r;
        EXPECT_EQ(z[r][3].toInt(), erwartet[r].kunden) << r;
        EXPECT_DOUBLE_EQ(z[r][4].toDouble(), erwartet[r].ms1) << r;
        EXPECT_DOUBLE_EQ(z[r][5].toDouble(), erwartet[r].ms2) << r;
        EXPECT_DOUBLE_EQ(z[r][6].toDouble(), erwartet[r].hs1) << r;
        EXPECT_EQ(z[r][7].toInt(), erwartet[r].anzahl) << r;
        EXPECT_NEAR(z[r][8].toDouble(), erwartet[r].qu, 1e-9) << r;
    }
}

TEST_F(BnaNetzAnsicht, AuswahllistenAusDatenUndBerichtsdateien)
{
    baue_netze();
    // A record without an operator number has no usable identifier, so it must not appear in the
    // list for 2023.
    netz(0, "", "9", 2023, "OHNE");
    schreibe("2021_77_3_status.conf", "");
    // A file name with year 0: the year list shows it, but a run has to pass over it.
    schreibe("0_1_1_status.conf", "");
    CAuswertBNANetz a;
    a.setze_jahr(2023);
    EXPECT_EQ(a.gib_netzliste(), (std::set<CQString>{CQString("1234-1"), CQString("1234-2")}));
    const QMap<CQString, CQString> namen = a.gib_netznamen();
    ASSERT_EQ(namen.size(), 2);
    EXPECT_EQ(namen.value(CQString("1234-1")), gib_betreibername_zu_bna_nummer(CQString("1234")));
    EXPECT_EQ(a.gib_anzahl_sondereintraege(), 0);
    // The report files: their years and identifiers.
    a.setze_filter_gewaehlt(index_der_einstellung(a, 129), true);
    EXPECT_EQ(a.gib_jahresliste(), (std::set<int>{0, 2021}));
    // The identifiers depend on the year as well as on the source: 2023 is still set, and there is
    // no report for it.
    EXPECT_TRUE(a.gib_netzliste().empty());
    a.setze_jahr(2021);
    EXPECT_EQ(a.gib_netzliste(), (std::set<CQString>{CQString("77-3")}));
    // Year 0 of the list is skipped, and no report data give no rows.
    a.setze_auswerteevu(CQString("Alle"));
    a.setze_jahr(0);
    a.setze_auswertespg(20);
    // An empty result is a success, unlike an abort: 2021 is visited, but its status file has no
    // data beside it.
    EXPECT_TRUE(a.auswerten());
    EXPECT_EQ(a.num_of_rows, 0);
}

TEST_F(BnaNetzAnsicht, KennungZerlegen)
{
    const struct {
        const char* kennung;
        const char* bnr;
        // The text is split at the hyphens and the first two parts are used: a third is dropped, a
        // missing second is empty, and a leading hyphen leaves the operator number empty.
        const char* nnr;
    } faelle[] = {{"12345678-1", "12345678", "1"}, {"77", "77", ""}, {"1-2-3", "1", "2"}, {"-5", "", "5"}};
    for (const auto& f : faelle) {
        const auto teile = CBNAAnsicht::zerlege_kennung(CQString(f.kennung));
        EXPECT_EQ(teile.first, CQString(f.bnr)) << f.kennung;
        EXPECT_EQ(teile.second, CQString(f.nnr)) << f.kennung;
    }
}

// ---- factory, row action and window ----

TEST_F(BnaNetzAnsicht, FabrikErzeugtDieAnsichten)
{
    for (int methode : {25, 31}) {
        ASSERT_TRUE(ist_auswertungsklasse_registriert(methode)) << methode;
        // The caller owns the object that the factory returns, hence the unique_ptr.
        std::unique_ptr<CAuswertungen> a(erzeuge_auswertung(methode));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->aktuelle_auswertung, methode);
        // The methods shared by the network views work on CBNAAnsicht, so both classes have to
        // derive from it.
        EXPECT_NE(dynamic_cast<CBNAAnsicht*>(a.get()), nullptr);
    }
    // A text that does not parse starts nothing.
    EXPECT_FALSE(starte_bna_auswertung(CQString(), 25, true));
}

// Fills the table model from rows computed in this process.
struct CLokaleAbstraktion : CBasisAuswertungAbstraktion {
    // Makes the takeover step callable from the test, which has no server reply that would trigger
    // it.
    bool uebernimm() { return uebernimm_ergebnis(); }
};

QMdiArea* test_mdi()
{
    // Built on the first call and not at program start, because a widget needs an existing
    // QApplication. Later calls return the same area.
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1200, 800);
        return m;
    }();
    return mdi;
}

TEST_F(BnaNetzAnsicht, FensterZeigtZeilenUndMaskeSuchtNetz)
{
    baue_netze();
    setze_mdi_bereich(test_mdi());
    CAuswertBNANetz a;
    waehle(a, 2023, "1234-1");
    // Operator and network number are needed twice: as the first cells of the table and for the
    // row action at the end, which identifies the record by them.
    a.setze_variation_gewaehlt(index_der_variation(a, 1), true);
    a.setze_variation_gewaehlt(index_der_variation(a, 5), true);
    auto* c = new CAuswertungControl(&a, CQString("CAuswertungControl"), false);
    // View and control refer to each other: the control received the view in its constructor, and
    // the view learns of the control here, before the window is requested.
    a.setze_steuerung(c);
    c->setze_auswertung(&a, 25);
    auto* fenster = c->gib_auswertungspresentation();
    ASSERT_NE(fenster, nullptr);
    fenster->setze_auswertung(&a, 25, false);
    fenster->resize(1500, 600);
    fenster->show();
    // The rows computed here, as the server would send them.
    ASSERT_TRUE(a.werte_aus(true));
    CLokaleAbstraktion abstraktion;
    abstraktion.setze_auswertung(&a);
    // The result has to be taken over before the table is filled, because the transfer works from
    // the abstraction's own state.
    ASSERT_TRUE(abstraktion.uebernimm());
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    abstraktion.uebertrage_in_tabelle(tabelle);
    // With the network number in the key the four records give four rows, so the table holds at
    // least one row beyond them.
    ASSERT_GE(tabelle->rowCount(), 5);
    EXPECT_EQ(tabelle->gib_zellen_text(0, 0), CQString("4711"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving an image does not create missing directories, so the path is made first.
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/auswertung_bnanetz.png")));
    // The row's operator and network number find the record: no signal.
    a.zeige_maske_zeile(0);
    // The registered area is process-wide; it is withdrawn so that later tests do not open their
    // windows in it.
    setze_mdi_bereich(nullptr);
}

}  // namespace
