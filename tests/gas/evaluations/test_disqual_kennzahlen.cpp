// The gas DISQUAL evaluation over a small fixture: registrations, the
// golden table of frequency, unavailability and duration per customer
// group, the interruption-kind and force-majeure filters, rows over
// several nets or years and the summary row.
#include "gas/evaluations/cgasauswertdisqual.h"

#include "gas/model/cgasnetze.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/gas/evaluations/dvgw_disqual_testhilfen.h"
#include "tests/gas/evaluations/netz_testhilfen.h"

using namespace orvesta::test;

namespace {

class DisqualTest : public NetzauswertungTest {
protected:
    void SetUp() override
    {
        NetzauswertungTest::SetUp();
        CGasNetze::setze_netzbetreibername(CQString("E1"), CQString("Stadtwerke E1"));
    }
    void TearDown() override
    {
        CGasNetze::loesche_netzbetreibernamen();
        NetzauswertungTest::TearDown();
    }

    // A net of scheme B with its final consumers, capacity and capacity
    // booked downstream (negative: not set).
    CGasNetz& bnetz(const char* nr, int jahr, const char* name, int lv, double leistung, double nachgelagert)
    {
        CGasNetz& n = netz(1, "E1", nr, jahr);
        n.setze_int(e_gn_i_schema, 1);
        n.setze_netzname(CQString(name));
        n.setze_uint(e_gn_i_anzahl_lv, lv);
        n.setze_double(e_gn_d_leistung, leistung);
        if (nachgelagert >= 0) n.setze_double(e_gn_d_kapa_nachgel_nb, nachgelagert);
        return n;
    }
    // A BNetzA-relevant fault of the interruption kind anlass.
    CGasStoerung& vu(CGasNetz& n, const char* anlass)
    {
        CGasStoerung& s = stoerung(n, true, 0);
        s.setze_string(e_gs_s_a, CQString(anlass));
        return s;
    }
    // A relevant stage; lvmin < 0: the minutes from the duration; leistung
    // values < 0: not set.
    static CGasVersorgungsstufen& stufe(CGasStoerung& s, int kg, const CZeitVDN& von, const CZeitVDN& bis, int lv,
                                        double lvmin, int leistung_lv, int leistung_nb)
    {
        CGasVersorgungsstufen* v = s.neue_versorgungsstufe(true);
        v->setze_bool(e_gv_b_relevant, true);
        v->setze_zeit(e_gv_v_tva, von);
        v->setze_zeit(e_gv_v_tve, bis);
        v->setze_uint(e_gv_i_kg, kg);
        v->setze_uint(e_gv_i_lv, lv);
        if (lvmin >= 0) v->setze_double(e_gv_d_lvmin, lvmin);
        if (leistung_lv >= 0) v->setze_uint(e_gv_i_leistung_lv, leistung_lv);
        if (leistung_nb >= 0) v->setze_uint(e_gv_i_leistung_nb, leistung_nb);
        return *v;
    }
    static CZeitVDN zeit(int tag, int monat, int jahr, int stunde) { return CZeitVDN(tag, monat, jahr, stunde, 0, 0, 0); }

    // Nets 001 "Nord" (1000 consumers, capacity 500, 100 downstream) and
    // 002 "Sued" (3000, 1500, none) in 2023, with the faults of 001:
    //  f1 unplanned, KG1, 10:00-12:00, 10 consumers, 1500 stored minutes,
    //     capacity 5 (no minutes stored: 120 min x 5 = 600);
    //  f2 planned, KG2, 08:00-09:00, 20 consumers (60 x 20 = 1200 min),
    //     capacity 10 + 4 downstream (60 x 10 + 60 x 4 = 840 min);
    //  f5 unplanned, KG1, no valid end: counted, in no period;
    //  f3 not relevant, f4 relevant without stage (scheme B): not counted.
    void baue_fixture()
    {
        fnord = &bnetz("001", 2023, "Nord", 1000, 500, 100);
        bnetz("002", 2023, "Sued", 3000, 1500, -1);
        ff1 = &vu(*fnord, "S1");
        stufe(*ff1, 1, zeit(1, 3, 2023, 10), zeit(1, 3, 2023, 12), 10, 1500, 5, -1);
        ff2 = &vu(*fnord, "G1");
        stufe(*ff2, 2, zeit(1, 6, 2023, 8), zeit(1, 6, 2023, 9), 20, -1, 10, 4);
        CGasStoerung& f5 = vu(*fnord, "S2");
        stufe(f5, 1, zeit(2, 7, 2023, 8), CZeitVDN(), 7, -1, 3, -1);
        CGasStoerung& f3 = stoerung(*fnord, false, 0);
        stufe(f3, 1, zeit(1, 8, 2023, 8), zeit(1, 8, 2023, 9), 99, -1, 99, -1);
        vu(*fnord, "S3");
    }

    static int filterindex(CGasAuswertungen& a, unsigned id)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == id) return i;
        return -1;
    }
    // Column id -> cell text of the row of net nr.
    static QString zelle(CGasAuswertDisqual& a, const std::vector<QStringList>& zeilen, int zeile, int id)
    {
        const int j = static_cast<int>(a.erg_typ.indexOf(id));
        return j < 0 ? QStringLiteral("?") : zeilen.at(static_cast<size_t>(zeile)).value(a.var_col + j);
    }

    CGasNetz* fnord = nullptr;
    CGasStoerung* ff1 = nullptr;
    CGasStoerung* ff2 = nullptr;
};

}  // namespace

TEST_F(DisqualTest, RegistersColumnsFiltersAndVariations)
{
    CGasAuswertDisqual d;
    EXPECT_EQ(d.gib_aktuelle_auswertung(), 5);
    EXPECT_EQ(d.ferste_katalogspalte, 821);
    ASSERT_EQ(d.erg_all, 22);
    EXPECT_EQ(d.ergall.front().first, 908);
    EXPECT_EQ(d.ergall.back().first, 907);
    EXPECT_EQ(d.erg_typ, (QVector<int>{885, 886, 887}));
    EXPECT_EQ(d.gib_ergebnisvariable(4), QStringLiteral("evald_uhaefig"));
    EXPECT_EQ(d.gib_ergebnisueberschrift(0), QStringLiteral("Netzbetreibername"));
    EXPECT_EQ(d.gib_ergebnisueberschrift(3), QStringLiteral("Tu [min]"));
    EXPECT_EQ(d.gib_ergebnisueberschrift(5), QStringLiteral("Qu [min/a]"));
    EXPECT_EQ(d.gib_ergebnisueberschrift(11), QStringLiteral("Anzahl KG2"));
    EXPECT_EQ(d.gib_ergebnisvariable(22), QStringLiteral("???"));
    EXPECT_EQ(d.gib_ergebnisueberschrift(22), QStringLiteral("???"));
    EXPECT_EQ(d.gib_aktive_ueberschrift(1), CGasmisc::gib_spaltentitel(886));
    EXPECT_EQ(d.gib_aktive_ueberschrift(3), QStringLiteral("???"));
    EXPECT_EQ(d.gib_aktives_format(0), CGasmisc::gib_spaltentyp(885));
    EXPECT_EQ(d.gib_aktives_format(-1), 0);
    EXPECT_FALSE(d.ist_summierbar(0));

    // Without customer-centre values no such filter; the search columns
    // are none of the fault table's.
    const std::vector<std::pair<unsigned, unsigned>> filter{{20, 4}, {51, 3}, {48, 7}, {44, 7}, {45, 9}, {46, 9}};
    ASSERT_EQ(d.num_of_settings, static_cast<int>(filter.size()));
    for (size_t i = 0; i < filter.size(); ++i) {
        EXPECT_EQ(d.gib_filterkennung(static_cast<int>(i)), filter[i].first);
        EXPECT_EQ(d.gib_filterart(static_cast<int>(i)), filter[i].second);
    }
    EXPECT_EQ(d.gib_filterliste(0), (QStringList{"nur GVU", "nur stoch. VU", "nur stochastisch"}));
    EXPECT_TRUE(d.ist_filter_gewaehlt(1));
    EXPECT_EQ(d.gib_filtername(1, false), QStringLiteral("  mit Höhere Gewalt  "));
    d.setze_filter_zeigt_wert(1, true);
    EXPECT_EQ(d.gib_filtername(1, false), QStringLiteral("ohne Höhere Gewalt"));

    ASSERT_EQ(d.num_of_variation, 4);
    const unsigned ids[] = {2, 1, 5, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.gib_variationskennung(i), ids[i]);
        EXPECT_TRUE(d.ist_variation_gewaehlt(i));
    }

    d.schreibe_konfiguration(CQString("D-Konfiguration"));
    EXPECT_EQ(gib_sv_gas_auswertkonf_disqual().gib_qwert(), QStringLiteral("D-Konfiguration"));
    EXPECT_EQ(d.lese_konfiguration(), QStringLiteral("D-Konfiguration"));
    d.schreibe_konfiguration(CQString());
    EXPECT_EQ(d.gib_titel(), QStringLiteral("Auswertung Disqual"));
}

TEST_F(DisqualTest, NoNetGivesNoRow)
{
    CGasAuswertDisqual d;
    waehle_alles(d, 2023);
    ASSERT_TRUE(d.auswerten(nullptr));
    EXPECT_EQ(d.num_of_rows, 0);
    EXPECT_FALSE(d.erste_zeile());
}

TEST_F(DisqualTest, GoldenTable)
{
    baue_fixture();
    CGasAuswertDisqual d;
    waehle_alles(d, 2023);
    waehle_spalten(d, {908, 31,  884, 885, 886, 887, 892, 893, 896, 894, 895,
                       897, 898, 899, 900, 901, 902, 903, 904, 905, 906, 907});
    ASSERT_TRUE(d.auswerten(nullptr));
    ASSERT_EQ(d.num_of_rows, 2);

    // By hand, one calendar year (F = 1), row 001: N1 = 1000, N2 = 500 +
    // 100 = 600; ALL = {f1, f2, f5}: sum LV 10 + 20 = 30, LVmin 1500 + 1200
    // = 2700, C 5 + 14 = 19, Cmin 600 + 840 = 1440.
    // Hu = 30/1000 + 19/600 = 37/600 = 0.06167; Qu = 2.7 + 2.4 = 5.1;
    // Tu = 5.1 / (37/600) = 3060/37 = 82.7027.
    // KG1 = {f1, f5}: Hu 10/1000, Qu 1500/1000, Tu 1500/10.
    // KG2 = {f2}: Hu 14/600 = 0.02333, Qu 840/600 = 1.4, Tu 840/14 = 60.
    const QString s1 = CGasmisc::gib_text_druckstufe(1, true, false);
    const std::vector<QStringList> erwartet{
        {"2023", "E1", "002", s1, "Stadtwerke E1", "Sued", "0", "0.0000", "0.0000", "0.0000", "1.0000", "0",
         "0.0000", "0.0000", "0.0000", "0", "0.0000", "0.0000", "0.0000", "3000", "0", "1500", "0.0000", "0.0000",
         "0.0000", "0.0000"},
        {"2023", "E1", "001", s1, "Stadtwerke E1", "Nord", "3", "82.7027", "0.0617", "5.1000", "1.0000", "2",
         "150.0000", "0.0100", "1.5000", "1", "0.0233", "1.4000", "60.0000", "1000", "100", "500", "30.0000",
         "19.0000", "2700.0000", "1440.0000"},
    };
    EXPECT_EQ(lies_zeilen(d), erwartet);
}

TEST_F(DisqualTest, InterruptionKindAndForceMajeure)
{
    baue_fixture();
    ff1->setze_string(e_gs_s_hg, CQString("1"));
    ASSERT_TRUE(ff1->ist_hoehere_gewalt());
    struct SFall {
        const char* art;  // value of filter 20, nullptr: unticked
        bool ohne_hg;     // entry 51 switched to "ohne Höhere Gewalt"
        bool hg_gewaehlt;
        const char* anzahl;
        const char* hu;
    };
    // Hu by hand: f1 10/1000 + 5/600 = 0.01833; f2 20/1000 + 14/600 = 0.04333.
    const SFall faelle[] = {
        {nullptr, false, true, "3", "0.0617"},
        {"nur stochastisch", false, true, "2", "0.0183"},
        {"nur stoch. VU", false, true, "2", "0.0183"},
        {"nur GVU", false, true, "1", "0.0433"},
        // The label decides, not the tick.
        {nullptr, true, false, "2", "0.0433"},
        {nullptr, false, false, "3", "0.0617"},
        {"nur stochastisch", true, true, "1", "0.0000"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(f.art ? f.art : "-").arg(f.ohne_hg).arg(f.hg_gewaehlt).toStdString());
        CGasAuswertDisqual d;
        waehle_alles(d, 2023);
        waehle_spalten(d, {884, 886});
        waehle_variationen(d, {5});
        const int art = filterindex(d, 20);
        const int hg = filterindex(d, 51);
        if (f.art) {
            d.setze_filter_gewaehlt(art, true);
            d.waehle_filterwert(art, CQString(f.art));
        }
        d.setze_filter_zeigt_wert(hg, f.ohne_hg);
        d.setze_filter_gewaehlt(hg, f.hg_gewaehlt);
        ASSERT_TRUE(d.auswerten(nullptr));
        const std::vector<QStringList> zeilen = lies_zeilen(d);
        ASSERT_EQ(zeilen.size(), 2u);
        EXPECT_EQ(zelle(d, zeilen, 1, 884), QString(f.anzahl));
        EXPECT_EQ(zelle(d, zeilen, 1, 886), QString(f.hu));
    }
}

TEST_F(DisqualTest, NetsOfOneOperatorShareARow)
{
    baue_fixture();
    CGasAuswertDisqual d;
    waehle_alles(d, 2023);
    waehle_spalten(d, {908, 31, 892, 901, 902, 903});
    waehle_variationen(d, {1});
    ASSERT_TRUE(d.auswerten(nullptr));
    const std::vector<QStringList> erwartet{{"E1", "Stadtwerke E1", "", "2.0000", "4000", "100", "2000"}};
    EXPECT_EQ(lies_zeilen(d), erwartet);
    ASSERT_EQ(d.fnetze.size(), 1u);
    EXPECT_EQ(d.fnetze.begin()->second.size(), 2u);
}

TEST_F(DisqualTest, RecordsOfSeveralYears)
{
    // Net 001 in 2022 and 2023 with 1000 consumers each; a KG1 fault in
    // 2022 of 10 consumers for 60 minutes (600 consumer minutes).
    CGasNetz& alt = bnetz("001", 2022, "Nord", 1000, 0, -1);
    bnetz("001", 2023, "Nord", 1000, 0, -1);
    stufe(vu(alt, "S1"), 1, zeit(1, 5, 2022, 10), zeit(1, 5, 2022, 11), 10, -1, -1, -1);

    // Without the year variation: one row over both years, N1 = 2000, the
    // period 1.1.2022 to 31.12.2023 23:59:59, F = J(2022) / P.
    {
        CGasAuswertDisqual d;
        waehle_alles(d, 0);
        waehle_spalten(d, {894, 895, 901});
        waehle_variationen(d, {5});
        ASSERT_TRUE(d.auswerten(nullptr));
        ASSERT_EQ(d.num_of_rows, 1);
        ASSERT_TRUE(d.erste_zeile());
        const double f = (365.0 * 86400 - 1) / (730.0 * 86400 - 1);
        EXPECT_NEAR(d.value_vector.at(1).toDouble(), 10 * f / 2000, 1e-12);
        EXPECT_NEAR(d.value_vector.at(2).toDouble(), 600 * f / 2000, 1e-12);
        EXPECT_EQ(d.value_vector.at(3).toUInt(), 2000u);
    }
    // With it: a row per year, the later first, each over its own year.
    {
        CGasAuswertDisqual d;
        waehle_alles(d, 0);
        waehle_spalten(d, {894, 895, 901});
        waehle_variationen(d, {2, 5});
        ASSERT_TRUE(d.auswerten(nullptr));
        const std::vector<QStringList> erwartet{{"2023", "001", "0.0000", "0.0000", "1000"},
                                                {"2022", "001", "0.0100", "0.6000", "1000"}};
        EXPECT_EQ(lies_zeilen(d), erwartet);
    }
}

TEST_F(DisqualTest, SummaryRowForAChosenStage)
{
    baue_fixture();
    CGasAuswertDisqual d;
    waehle_alles(d, 2023);
    d.auswertespg = 1;
    waehle_spalten(d, {31, 892, 901});
    waehle_variationen(d, {1, 5, 4});
    ASSERT_TRUE(d.auswerten(nullptr));
    const QString s1 = CGasmisc::gib_text_druckstufe(1, true, false);
    const std::vector<QStringList> erwartet{
        {"", "", CGasmisc::gib_text_druckstufe(21, true, false), "", "2.0000", "4000"},
        {"E1", "002", s1, "Sued", "1.0000", "3000"},
        {"E1", "001", s1, "Nord", "1.0000", "1000"},
    };
    EXPECT_EQ(lies_zeilen(d), erwartet);

    // Not with the year variation chosen, nor for all stages.
    waehle_variationen(d, {2, 1, 5, 4});
    ASSERT_TRUE(d.auswerten(nullptr));
    EXPECT_EQ(d.num_of_rows, 2);
    waehle_variationen(d, {1, 5, 4});
    d.auswertespg = 99;
    ASSERT_TRUE(d.auswerten(nullptr));
    EXPECT_EQ(d.num_of_rows, 2);
}

TEST_F(DisqualTest, InterruptionRelevanceBySchemeAndVariant)
{
    // A relevant fault without stages counts on a scheme-A net only; in an
    // Austrian variant the relevance flag alone decides.
    struct SFall {
        unsigned version;
        int schema;
        int jahr;  // a year of its own per case
        const char* anzahl;
    };
    const SFall faelle[] = {{11, 1, 2021, "0"}, {11, 0, 2022, "1"}, {4, 1, 2023, "1"}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.jahr));
        KundenversionFuerTest version(f.version);
        CGasNetz& n = bnetz("001", f.jahr, "Nord", 1000, 0, -1);
        n.setze_int(e_gn_i_schema, f.schema);
        CGasStoerung& s = vu(n, "S1");
        EXPECT_EQ(s.ist_vu_relevant(), f.anzahl[0] == '1');
        CGasAuswertDisqual d;
        waehle_alles(d, f.jahr);
        waehle_spalten(d, {884});
        waehle_variationen(d, {5});
        ASSERT_TRUE(d.auswerten(nullptr));
        const std::vector<QStringList> erwartet{{"001", f.anzahl}};
        EXPECT_EQ(lies_zeilen(d), erwartet);
    }
}

TEST_F(DisqualTest, FaultStartFilterSetsThePeriod)
{
    baue_fixture();
    ff1->setze_zeit(e_gs_v_ta, zeit(1, 3, 2023, 10));
    ff2->setze_zeit(e_gs_v_ta, zeit(1, 6, 2023, 8));
    auto setze_datum = [](CGasAuswertungen& a, unsigned id, const char* text) {
        const int i = filterindex(a, id);
        a.setze_filter_gewaehlt(i, true);
        a.combo_settings_vector[i] = QStringList{QString(text)};
    };
    // "von" 1.3.2023: the period runs to 31.12.2023 23:59:59, P = 306 days
    // - 1 s, F = (365 x 86400 - 1) / (306 x 86400 - 1); KG1 holds f1 (10
    // consumers, 1500 minutes) against 1000 consumers.
    {
        CGasAuswertDisqual d;
        waehle_alles(d, 2023);
        waehle_spalten(d, {894, 895});
        waehle_variationen(d, {5});
        setze_datum(d, 45, "01.03.2023 00:00:00");
        ASSERT_TRUE(d.auswerten(nullptr));
        ASSERT_EQ(d.num_of_rows, 2);
        ASSERT_TRUE(d.erste_zeile());
        ASSERT_TRUE(d.naechste_zeile());
        const double f = (365.0 * 86400 - 1) / (306.0 * 86400 - 1);
        EXPECT_NEAR(d.value_vector.at(1).toDouble(), 10 * f / 1000, 1e-12);
        EXPECT_NEAR(d.value_vector.at(2).toDouble(), 1500 * f / 1000, 1e-12);
    }
    // A "bis" date alone limits the nets by year, not the period: with
    // "bis" in 2022 no net of 2023 is left.
    {
        CGasAuswertDisqual d;
        waehle_alles(d, 0);
        waehle_spalten(d, {894});
        waehle_variationen(d, {5});
        setze_datum(d, 46, "31.12.2022 00:00:00");
        ASSERT_TRUE(d.auswerten(nullptr));
        EXPECT_EQ(d.num_of_rows, 0);
    }
}
