// The quality-element evaluation over a fixture network with stored faults
// and over report files: columns, the ten rows per network with their
// sums and weights, sequence numbers, key columns, the choice of year and
// network, cancellation, and Qu of a network without customers or power.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/evaluations/causwertqelement.h"
#include "zevav/model/vdnnetzwerte.h"

#include <map>
#include <vector>

using bna_test::zeit;

namespace {

using Zeile = QVector<QVariant>;
// Expected in the cells that a sum row does not fill: durations, counts, power and weight. A plain
// 0 there would look like a real result.
constexpr int NG = 99999999;

// Walks the view's row cursor and copies value_vector at each step, since the view holds only the
// current row there. erste_zeile already stands on a row, hence the do loop. A view without rows
// gives an empty vector.
std::vector<Zeile> zeilen_von(CBNAAnsicht& a)
{
    std::vector<Zeile> zeilen;
    if (a.num_of_rows <= 0 || !a.erste_zeile()) return zeilen;
    do zeilen.push_back(a.value_vector);
    while (a.naechste_zeile());
    return zeilen;
}

// Looks up the position of a setting or variation by its id, because the setters take positions.
// Setting id 0, for example, sits at position 1. An unknown id gives -1, which the callers pass on
// unchecked, so they must ask for ids the view has.
int index_von(CBNAAnsicht& a, unsigned kennung, bool einstellung)
{
    const int n = einstellung ? a.num_of_settings : a.num_of_variation;
    for (int i = 0; i < n; ++i)
        if ((einstellung ? a.gib_filterkennung(i) : a.gib_variationskennung(i)) == kennung) return i;
    return -1;
}

// Replaces the default choice of columns by ids 5001 to 5015 in ascending order, the layout that
// zellen relies on. Call it before auswerten.
void zeige_alle_spalten(CAuswertQElement& a)
{
    a.erg_typ.clear();
    for (int id = 5001; id <= 5015; ++id) a.erg_typ.append(id);
    a.erg_col = a.erg_typ.size();
}

// The cells of a row by column id (all 15 shown, after nkey key columns).
std::map<int, QVariant> zellen(const Zeile& z, int nkey)
{
    std::map<int, QVariant> m;
    // With two key columns, id 5012 is read from index 2 + 5012 - 5001 = 13. QVector::value
    // returns an invalid QVariant past the end, so a row that is too short shows up as a failed
    // comparison and not as a crash.
    for (int id = 5001; id <= 5015; ++id) m[id] = z.value(nkey + id - 5001);
    return m;
}

// Builds the networks in memory and keeps handles to the two records of "1234-1" in 2023, so that
// a test can attach interruptions to them. Tests that need networks call baue_netze first.
class QElement : public bna_test::BnaTest {
protected:
    // Network 2023 "1234-1": 100 final customers, 10 + 30 MVA of medium
    // voltage; a second network "1234-2" and the year 2022.
    void baue_netze()
    {
        ns = netz(0, "1234", "1", 2023, "NS", E_NETZART_GESAMT);
        ns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 100);
        // Same number and year as the NS record, so both records feed one block of ten rows:
        // customers come from the first, and 10 + 30 = 40 MVA from this one.
        ms = netz(2, "1234", "1", 2023, "MS");
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 30);
        auto zwei = netz(0, "1234", "2", 2023, "X");
        zwei->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 50);
        auto alt = netz(0, "1234", "1", 2022, "NS");
        alt->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 80);
    }

    // Sets year, network and voltage together. Year 0 with the network "Alle" selects everything,
    // while a concrete value for either narrows the result.
    static void waehle(CAuswertQElement& a, int jahr, const char* netz)
    {
        a.setze_jahr(static_cast<unsigned>(jahr));
        a.setze_auswerteevu(CQString(netz));
        a.setze_auswertespg(20);
    }

    // Null until baue_netze has run, so interruptions can be attached only after that call.
    std::shared_ptr<CGGDatensatz> ns, ms;
};

TEST_F(QElement, SpaltenEinstellungenUndVariationen)
{
    CAuswertQElement a;
    EXPECT_EQ(a.aktuelle_auswertung, 31);
    ASSERT_EQ(a.erg_all, 15);
    EXPECT_EQ(a.erg_typ, (QVector<int>{5012, 5013, 5015}));
    ASSERT_EQ(a.num_of_settings, 2);
    // Ids and positions differ: position 0 carries id 129, the switch to report files, which is
    // off by default. Position 1 carries id 0, the sequence number, which is on.
    EXPECT_EQ(a.gib_filterkennung(0), 129u);
    EXPECT_FALSE(a.ist_filter_gewaehlt(0));
    EXPECT_EQ(a.gib_filterkennung(1), 0u);
    EXPECT_TRUE(a.ist_filter_gewaehlt(1));
    ASSERT_EQ(a.num_of_variation, 2);
    EXPECT_EQ(a.gib_variationskennung(0), 2u);
    EXPECT_EQ(a.gib_variationskennung(1), 31u);
    EXPECT_TRUE(a.ohne_spannungsgruppe());
    EXPECT_EQ(a.gib_konfigurationsschluessel(), CQString("/Privat/Auswertung/Konfiguration/Q-Element"));

    zeige_alle_spalten(a);
    a.erg_typ.append(5016);
    a.erg_col = a.erg_typ.size();
    const struct {
        const char* titel;
        int typ;
    } faelle[] = {
        {"Gesamtdauer\nNS [min]", 0},     {"Anzahl\nNS", 0},
        {"Summe LV", 0},                  {"Summe LV*Min\n[min]", 0},
        {"Gesamtdauer\nMS [min]", 0},     {"Anzahl\nMS", 0},
        {"Summe LVT\n[MVA]", 2},          {"Summe LVT*Min\n[MVAmin]", 2},
        {"Summe NKT\n[MVA]", 2},          {"Summe NKT*Min\n[MVAmin]", 2},
        {"Qu NS\n[min/a]", 6},            {"Qu MS\n[min/a]", 6},
        {"Gewichtung", 1},                {"Qu NS\ngewichtet [min/a]", 6},
        {"Qu MS\ngewichtet [min/a]", 6},  {"", -1},
    };
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(a.gib_aktive_ueberschrift(i), QString::fromUtf8(faelle[i].titel)) << i;
        EXPECT_EQ(a.gib_aktives_format(i), faelle[i].typ) << i;
        EXPECT_FALSE(a.ist_summierbar(i)) << i;
    }
    EXPECT_EQ(a.gib_aktive_ueberschrift(16), QStringLiteral("???"));
    EXPECT_EQ(a.gib_aktives_format(16), 0);
    EXPECT_EQ(a.gib_ergebnisvariable(0), QString());
    EXPECT_EQ(a.gib_ergebnisvariable(15), QStringLiteral("???"));
}

// Without interruptions: ten rows of zeros with the class weights; the sum
// rows hold only the four Qu columns.
TEST_F(QElement, NetzOhneUnterbrechungen)
{
    baue_netze();
    CAuswertQElement a;
    waehle(a, 2023, "1234-1");
    zeige_alle_spalten(a);
    ASSERT_TRUE(a.auswerten());
    EXPECT_FALSE(a.b_summiere);
    // Year and network are fixed by the selection, so only the sequence number and the row label
    // remain as key columns. That is why zellen is called with 2 and each row has 2 + 15 = 17
    // cells.
    ASSERT_EQ(a.var_typ, (QVector<int>{0, 10}));
    const std::vector<Zeile> z = zeilen_von(a);
    ASSERT_EQ(z.size(), 10u);
    // Indexed by row. The -1 entries are not weights but mark the sum rows 5, 8 and 9, whose
    // weight cell must hold NG.
    const double gewichte[] = {0, 1, 1, 1, 0, -1, 0.5, 0, -1, -1};
    for (int r = 0; r < 10; ++r) {
        ASSERT_EQ(z[r].size(), 17) << r;
        // The last two digits of the sequence number count the row within its network, from 00 to
        // 09.
        EXPECT_EQ(z[r][0].toString(), QString::number(530100 + r)) << r;
        EXPECT_EQ(z[r][1].toString(), QString(CAuswertQElement::gib_zeilentext(r))) << r;
        const auto c = zellen(z[r], 2);
        const bool summe = gewichte[r] < 0;
        for (int id = 5001; id <= 5010; ++id) {
            if (summe)
                EXPECT_DOUBLE_EQ(c.at(id).toDouble(), NG) << r << " " << id;
            else
                EXPECT_DOUBLE_EQ(c.at(id).toDouble(), 0.0) << r << " " << id;
        }
        for (int id : {5011, 5012, 5014, 5015}) EXPECT_DOUBLE_EQ(c.at(id).toDouble(), 0.0) << r << " " << id;
        EXPECT_DOUBLE_EQ(c.at(5013).toDouble(), summe ? NG : gewichte[r]) << r;
        // The cell type is checked as well as the value: durations stay integers and power stays a
        // double even when the cell is zero.
        EXPECT_EQ(c.at(5001).type(), QVariant::Int) << r;
        EXPECT_EQ(c.at(5007).type(), QVariant::Double) << r;
    }
    EXPECT_EQ(z[9][1].toString(), QStringLiteral("Gesamtergebnis"));
}

// An HG interruption in NS raises its row and the unweighted sums; a
// planned S interruption in MS enters the weighted sums with half its Qu.
TEST_F(QElement, StoerungenGehenInIhreZeilenUndSummen)
{
    baue_netze();
    // Thirty minutes, given in seconds, with 20 low-voltage customers: 20 * 30 = 600 customer
    // minutes, and 600 / 100 customers gives the Qu of 6.
    CStoerung* hg = stoerung(ns, "HG", zeit(2023, 3, 1, 10, 0), 30 * 60, 20, 0.0);
    hg->setze_hg(1);
    int s_anlass = -1;
    // Finds a cause number that maps to "S" by asking gib_bna_anlass, so the test does not depend
    // on which number in this range carries that class. If none does, s_anlass stays -1 and the
    // assertion below stops the test.
    for (int anlass : {45, 46, 47, 48, 49}) {
        CStoerung probe(1, 2);
        probe.setze_anlass_nr(anlass);
        if (gib_bna_anlass(probe) == CQString("S")) {
            s_anlass = anlass;
            break;
        }
    }
    ASSERT_GE(s_anlass, 0);
    CStoerung* s = stoerung(ms, "S", zeit(2023, 4, 1, 9, 0), 60 * 60, 0, 1.0, 0);
    // The added step covers the same hour as the first, so duration stays at 60 minutes and the
    // count at 1. The two power values land in separate columns: 2.0 in LVT and 1.0 in NKT.
    stufe(*s, zeit(2023, 4, 1, 9, 0), 60 * 60, 0, 2.0, 1);
    s->setze_anlass_nr(s_anlass);
    ASSERT_EQ(gib_bna_anlass(*s), CQString("S"));

    CAuswertQElement a;
    waehle(a, 2023, "1234-1");
    zeige_alle_spalten(a);
    ASSERT_TRUE(a.auswerten());
    const std::vector<Zeile> z = zeilen_von(a);
    ASSERT_EQ(z.size(), 10u);
    const auto r0 = zellen(z[0], 2);
    EXPECT_EQ(r0.at(5001).toInt(), 30);
    EXPECT_EQ(r0.at(5002).toInt(), 1);
    EXPECT_EQ(r0.at(5003).toInt(), 20);
    EXPECT_EQ(r0.at(5004).toInt(), 600);
    EXPECT_DOUBLE_EQ(r0.at(5011).toDouble(), 6.0);  // 600 / 100
    EXPECT_DOUBLE_EQ(r0.at(5014).toDouble(), 0.0);  // weight 0
    const auto r6 = zellen(z[6], 2);
    EXPECT_EQ(r6.at(5005).toInt(), 60);
    EXPECT_EQ(r6.at(5006).toInt(), 1);
    EXPECT_DOUBLE_EQ(r6.at(5007).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(r6.at(5008).toDouble(), 120.0);
    EXPECT_DOUBLE_EQ(r6.at(5009).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(r6.at(5010).toDouble(), 60.0);
    EXPECT_DOUBLE_EQ(r6.at(5012).toDouble(), 4.5);  // (120 + 60) / 40
    // Half of 4.5, because row 6 has the weight 0.5.
    EXPECT_DOUBLE_EQ(r6.at(5015).toDouble(), 2.25);
    // Sums: row 5 unplanned, 8 planned, 9 both.
    const struct {
        // Row 9 combines rows 5 and 8. The NS value 6 appears unweighted only, since its source,
        // row 0, has weight 0 and adds nothing to the weighted sum.
        int zeile;
        double ns, ms, ns_g, ms_g;
    } summen[] = {{5, 6, 0, 0, 0}, {8, 0, 4.5, 0, 2.25}, {9, 6, 4.5, 0, 2.25}};
    for (const auto& e : summen) {
        const auto c = zellen(z[static_cast<size_t>(e.zeile)], 2);
        EXPECT_DOUBLE_EQ(c.at(5011).toDouble(), e.ns) << e.zeile;
        EXPECT_DOUBLE_EQ(c.at(5012).toDouble(), e.ms) << e.zeile;
        EXPECT_DOUBLE_EQ(c.at(5014).toDouble(), e.ns_g) << e.zeile;
        EXPECT_DOUBLE_EQ(c.at(5015).toDouble(), e.ms_g) << e.zeile;
        EXPECT_EQ(c.at(5001).toInt(), NG) << e.zeile;
    }
    // Other rows stay at zero.
    for (int r : {1, 2, 3, 4, 7}) EXPECT_EQ(zellen(z[static_cast<size_t>(r)], 2).at(5002).toInt(), 0) << r;
}

TEST_F(QElement, AlleJahreUndNetzeOhneSeq)
{
    baue_netze();
    CAuswertQElement a;
    waehle(a, 0, "Alle");
    // Switches the sequence number off, which removes its key column and leaves year, network and
    // label in front of the results.
    a.setze_filter_gewaehlt(index_von(a, 0, true), false);
    ASSERT_TRUE(a.auswerten());
    // Nobody selected these variations. The evaluation turns on year and network itself, because
    // with an open selection the rows could not be told apart otherwise.
    EXPECT_TRUE(a.ist_variation_gewaehlt(0));
    EXPECT_TRUE(a.ist_variation_gewaehlt(1));
    ASSERT_EQ(a.var_typ, (QVector<int>{2, 31, 10}));
    const std::vector<Zeile> z = zeilen_von(a);
    // 2022 "1234-1", 2023 "1234-1" and "1234-2", ten rows each.
    ASSERT_EQ(z.size(), 30u);
    const struct {
        int jahr;
        const char* kennung;
    } netze[] = {{2022, "1234-1"}, {2023, "1234-1"}, {2023, "1234-2"}};
    // Rows are ordered by year, then by network, in blocks of ten: r / 10 picks the network and r
    // % 10 the row within it. Row 23 is the fourth row of "1234-2" in 2023.
    for (size_t r = 0; r < z.size(); ++r) {
        EXPECT_EQ(z[r][0].toInt(), netze[r / 10].jahr) << r;
        EXPECT_EQ(z[r][1].toString(), QString::fromLatin1(netze[r / 10].kennung)) << r;
        EXPECT_EQ(z[r][2].toString(), QString(CAuswertQElement::gib_zeilentext(static_cast<int>(r % 10)))) << r;
    }
    for (const auto& eintrag : a.ergv) EXPECT_EQ(eintrag.first.seq, 0);

    // With SEQ the networks of a year are numbered from 1.
    a.setze_filter_gewaehlt(index_von(a, 0, true), true);
    // The second run on the same object replaces the earlier result, so there are 30 rows again
    // and not 60.
    ASSERT_TRUE(a.auswerten());
    const std::vector<Zeile> m = zeilen_von(a);
    ASSERT_EQ(m.size(), 30u);
    EXPECT_EQ(m[0][0].toString(), QStringLiteral("520100"));
    EXPECT_EQ(m[10][0].toString(), QStringLiteral("530100"));
    // Built from year, network and row: 530000 for 2023, 200 for its second network and 9 for the
    // last row. The year before starts 10000 lower.
    EXPECT_EQ(m[29][0].toString(), QStringLiteral("530209"));
}

TEST_F(QElement, GewaehltesJahrUndNetzUndAbbruch)
{
    baue_netze();
    CAuswertQElement a;
    waehle(a, 2023, "1234-2");
    ASSERT_TRUE(a.auswerten());
    EXPECT_FALSE(a.ist_variation_gewaehlt(0));
    EXPECT_FALSE(a.ist_variation_gewaehlt(1));
    EXPECT_EQ(a.num_of_rows, 10);
    // The result keys still carry year and network although neither is shown as a column.
    for (const auto& eintrag : a.ergv) {
        EXPECT_EQ(eintrag.first.jahr, 2023u);
        EXPECT_EQ(eintrag.first.evunummer, CQString("1234-2"));
    }
    // A network without records gives no rows.
    waehle(a, 2023, "9-9");
    ASSERT_TRUE(a.auswerten());
    EXPECT_EQ(a.num_of_rows, 0);
    // The flag is set before the run and has to survive its start. "1234-1" would give ten rows,
    // so the empty result comes from the cancellation and not from the selection.
    a.fabbruch = true;
    waehle(a, 2023, "1234-1");
    EXPECT_FALSE(a.auswerten());
    EXPECT_EQ(a.num_of_rows, 0);
}

// ---- report files ----

QByteArray bericht(const char* kunden, const char* lvt, const char* nkt)
{
    // The report has four interruptions, of which two should count: HG in NS with 10 * 30 = 300
    // customer minutes, and AE in MS with 2 * 60 = 120 and 0.5 * 60 = 30. Mind the order of the
    // arguments: nkt fills VSU_1_3 and lvt fills VSU_1_4.
    return QByteArray("<Meldung><VSU_1_2>") + kunden + "</VSU_1_2><VSU_1_3>" + nkt + "</VSU_1_3><VSU_1_4>" + lvt +
           R"(</VSU_1_4><VSU_1_5>0</VSU_1_5><VSU_1_6>0</VSU_1_6><VSU_1_7>0</VSU_1_7><VSU_1_8>0</VSU_1_8>
<Unterbrechung><LfdNr>0</LfdNr><NetzebeneID>NS</NetzebeneID><StoerungsAnlass>HG</StoerungsAnlass>
  <VSU_1_19>30</VSU_1_19><KTrafo>10</KTrafo><KTrafo_Produkt>300</KTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>1</LfdNr><NetzebeneID>MS</NetzebeneID><StoerungsAnlass>AE</StoerungsAnlass>
  <VSU_1_19>60</VSU_1_19><KTrafo>2</KTrafo><KTrafo_Produkt>120</KTrafo_Produkt>
  <NTrafo>0.5</NTrafo><NTrafo_Produkt>30</NTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>2</LfdNr><NetzebeneID>HS</NetzebeneID><StoerungsAnlass>AE</StoerungsAnlass>
  <VSU_1_19>10</VSU_1_19><NTrafo>5</NTrafo><NTrafo_Produkt>50</NTrafo_Produkt></Unterbrechung>
<Unterbrechung><LfdNr>3</LfdNr><NetzebeneID>MS</NetzebeneID><StoerungsAnlass>XX</StoerungsAnlass>
  <VSU_1_19>10</VSU_1_19><NTrafo>5</NTrafo><NTrafo_Produkt>50</NTrafo_Produkt></Unterbrechung>
</Meldung>)";
}

// Qu is divided by the network's customers and power; where the network
// reports none, Qu is 0 and not the undivided minutes.
TEST_F(QElement, BerichtsdateienUndQuOhneNetzwerte)
{
    const struct {
        const char* kunden;
        const char* lvt;
        const char* nkt;
        double qu_ns;
        // With no customers reported the expected customer minutes are 0 too, although the record
        // itself holds 300. The MS side is independent of that: 150 / (15 + 5) = 7.5 with or
        // without customers.
        int kundenminuten;
        double qu_ms;
    } faelle[] = {
        {"120", "15", "5", 300.0 / 120, 300, 150.0 / 20},
        {"120", "0", "0", 300.0 / 120, 300, 0.0},
        {"0", "15", "5", 0.0, 0, 150.0 / 20},
        {"0", "0", "0", 0.0, 0, 0.0},
    };
    for (const auto& f : faelle) {
        // Each case starts with an empty folder, so the files of the case before cannot add to its
        // result.
        QDir(fordner.path()).removeRecursively();
        QDir().mkpath(fordner.path());
        schreibe("2023_12345678_1_status.conf", "");
        schreibe("2023_12345678_1_daten.xml", bericht(f.kunden, f.lvt, f.nkt));
        CAuswertQElement a;
        waehle(a, 0, "Alle");
        // Setting 129 makes the evaluation read the report files and not the networks in memory.
        // fbna_xml confirms it below.
        a.setze_filter_gewaehlt(index_von(a, 129, true), true);
        zeige_alle_spalten(a);
        ASSERT_TRUE(a.auswerten()) << f.kunden;
        EXPECT_TRUE(a.fbna_xml);
        const std::vector<Zeile> z = zeilen_von(a);
        ASSERT_EQ(z.size(), 10u) << f.kunden << f.lvt;
        // SEQ, year, identifier, label.
        EXPECT_EQ(z[0][2].toString(), QStringLiteral("12345678-1"));
        const auto hg = zellen(z[0], 4);
        const auto ae = zellen(z[1], 4);
        EXPECT_EQ(hg.at(5002).toInt(), 1);
        EXPECT_EQ(hg.at(5004).toInt(), f.kundenminuten) << f.kunden;
        EXPECT_DOUBLE_EQ(hg.at(5011).toDouble(), f.qu_ns) << f.kunden << " " << f.lvt;
        // The HS record and the unknown cause count nowhere.
        EXPECT_EQ(ae.at(5006).toInt(), 1);
        EXPECT_EQ(ae.at(5005).toInt(), 60);
        EXPECT_DOUBLE_EQ(ae.at(5012).toDouble(), f.qu_ms) << f.kunden << " " << f.lvt;
        // Row 1 has weight 1, so the weighted Qu equals the unweighted one.
        EXPECT_DOUBLE_EQ(ae.at(5015).toDouble(), f.qu_ms) << f.kunden << " " << f.lvt;
        const auto gesamt = zellen(z[9], 4);
        EXPECT_DOUBLE_EQ(gesamt.at(5011).toDouble(), f.qu_ns);
        EXPECT_DOUBLE_EQ(gesamt.at(5012).toDouble(), f.qu_ms);
        int anzahl = 0;
        // Leaves out the sum rows 5, 8 and 9, whose count cells hold NG and would swamp the total.
        // The 2 that remains is one HG and one AE interruption, which shows that the other two
        // records were not put in some other row.
        for (int r : {0, 1, 2, 3, 4, 6, 7}) {
            const auto c = zellen(z[static_cast<size_t>(r)], 4);
            anzahl += c.at(5002).toInt() + c.at(5006).toInt();
        }
        EXPECT_EQ(anzahl, 2);
    }
}

}  // namespace
