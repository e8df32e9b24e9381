// The DVGW stock tables over small fixtures of nets of 2024 (one per
// pressure code a test needs). Expected cells are the stored figures put
// into the class column of the net's pressure code, worked out by hand.
#include "gas/evaluations/cgasauswertbestand.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_dvgw_bestand_registrierung.h"
#include "gas/plausi/gas_plausi.h"

#include "tests/gas/evaluations/netz_testhilfen.h"

#include <functional>
#include <memory>

using namespace orvesta::test;
using namespace gas_bestand;

namespace {

// Checks the four DVGW stock tables, numbers 12 to 15, against figures stored in a few nets. A
// test creates its nets, gets a table from neu, picks filter and columns by id, runs auswerten and
// compares the rows, usually through zeilen_je_netz. The pressure code of a net decides both
// whether a table lists it and which class column receives its figure. Filter 93 is on from
// construction and drops nets that fail the DVGW check, so tests about other matters switch it off
// before the run. The constant marks an unset number, for counts as well as for the pressure code.
constexpr int kOffen = 99999999;

class DvgwBestandTest : public NetzauswertungTest {
protected:
    void SetUp() override
    {
        NetzauswertungTest::SetUp();
        // The setting is shared by all tests, so it is fixed here and the check does not depend on
        // a value left behind earlier.
        gib_sv_gas_plausi_classes().setze_qwert(CQString("0"));
    }

    // Returns a table open to all operators and pressure stages for the year 2024: 99 sets no
    // limit on the stage, as nets with codes from 0 to 13 and with an unset code come through.
    // Filters, columns and variations stay as the constructor chose them.
    template <typename T>
    std::unique_ptr<T> neu()
    {
        auto a = std::make_unique<T>();
        a->auswertejahr = 2024;
        a->setze_netzbetreiber(CQString("Alle"));
        a->setze_druckstufe(99);
        return a;
    }
    static void setze_filter(CGasAuswertungen& a, unsigned id, bool an)
    {
        // Filters are set by position, so the id is looked up first. An id the table does not
        // offer changes nothing and raises no error.
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == id) a.setze_filter_gewaehlt(i, an);
    }
    static void setze_variation(CGasAuswertungen& a, unsigned id, bool an)
    {
        for (int i = 0; i < a.num_of_variation; ++i)
            if (a.gib_variationskennung(i) == id) a.setze_variation_gewaehlt(i, an);
    }
    // The result rows by net number, the key columns cut off.
    static std::map<QString, QVector<QVariant>> zeilen_je_netz(CGasAuswertungen& a)
    {
        std::map<QString, QVector<QVariant>> z;
        // Relies on the net number being the first key column. Two rows with the same net number
        // would overwrite each other, so a test with such nets has to read gelieferte_zeilen
        // directly.
        for (const auto& zeile : gelieferte_zeilen(a)) z[zeile[0].toString()] = zeile.mid(a.var_col);
        return z;
    }
};

// The cell of a class the net does not belong to. It differs from 0, which stands in the net's own
// class when the count is unset.
const QVariant leer = QVariant(QString());

}  // namespace

TEST_F(DvgwBestandTest, ConstructionOffersTheTablesColumnsAndSettings)
{
    // felder counts the stock fields, eigene the table's own columns including the status, and
    // gewaehlt lists the column ids active right after construction.
    struct SFall {
        std::function<CGasAuswertBestand*()> baue;
        int nummer;
        int felder;
        int eigene;
        std::vector<int> gewaehlt;
        std::vector<QString> titel;  // own headings, first and last
    };
    // Field counts from the listed stock fields: HA 4 + 4 + 9 + 13, GAL
    // 7 + 5 + 9 + 13, GAL16 8 + 6 + 13 + 10, GTA 7 + 2 + 6 + 3 + 10 + 5.
    const std::vector<SFall> faelle = {
        {[] { return new CGasAuswertBest_HA; }, 12, 30, 9, {5008, 5009}, {"Anzahl MOP <=0,1", "DVGW-Status"}},
        {[] { return new CGasAuswertBest_GAL; }, 13, 34, 6, {5006}, {"Länge MOP <=0,1", "DVGW-Status"}},
        {[] { return new CGasAuswertBest_GAL16; }, 14, 37, 2, {5002}, {"Länge gesamt", "DVGW-Status"}},
        {[] { return new CGasAuswertBest_GTA; }, 15, 33, 13,
         {e_gn_i_hdruck, e_gn_i_zaehler, e_gn_i_regelanlage, e_gn_i_messanlage, e_gn_i_zdruck},
         {"HDRG <=0.1", "DVGW-Status"}},
    };
    for (const SFall& f : faelle) {
        std::unique_ptr<CGasAuswertBestand> a(f.baue());
        SCOPED_TRACE(f.nummer);
        EXPECT_EQ(a->aktuelle_auswertung, f.nummer);
        EXPECT_EQ(a->fspalten_basis, 5001);
        ASSERT_EQ(a->erg_all, f.felder + f.eigene);
        // Own columns follow the stock fields without a gap, and their ids start one above the
        // base 5001. For HA, with 30 fields and 9 own columns, positions 30 to 38 hold ids 5002 to
        // 5010.
        for (int n = 1; n <= f.eigene; ++n) EXPECT_EQ(a->ergall[f.felder + n - 1].first, 5001 + n);
        EXPECT_EQ(std::vector<int>(a->erg_typ.begin(), a->erg_typ.end()), f.gewaehlt);
        EXPECT_EQ(QString(a->gib_zusatzspalten_ueberschrift(5002)), f.titel.front());
        EXPECT_EQ(QString(a->gib_zusatzspalten_ueberschrift(5001 + f.eigene)), f.titel.back());
        // The base itself is no column, and neither is the id after the last own one (5011 for
        // HA). Both get a single question mark, unlike the three for a bad position below.
        EXPECT_EQ(QString(a->gib_zusatzspalten_ueberschrift(5001)), QStringLiteral("?"));
        EXPECT_EQ(QString(a->gib_zusatzspalten_ueberschrift(5002 + f.eigene)), QStringLiteral("?"));
        // "nur fehlerfrei" active; the variations year, operator, net
        // number, pressure stage, the last two chosen.
        ASSERT_EQ(a->num_of_settings, 1);
        EXPECT_EQ(a->gib_filterkennung(0), 93u);
        EXPECT_TRUE(a->ist_filter_kennung_gewaehlt(93));
        ASSERT_EQ(a->num_of_variation, 4);
        const unsigned ids[] = {2, 1, 5, 4};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(a->gib_variationskennung(i), ids[i]);
            EXPECT_EQ(a->ist_variation_gewaehlt(i), i >= 2);
        }
        // Out of range.
        EXPECT_EQ(QString(a->gib_aktive_ueberschrift(-1)), QStringLiteral("???"));
        EXPECT_EQ(QString(a->gib_ergebnisueberschrift(a->erg_all)), QStringLiteral("???"));
        EXPECT_EQ(QString(a->gib_ergebnisvariable(a->erg_all)), QStringLiteral("???"));
        // erg_col is the number of active columns, so as a position it lies just past the last
        // one.
        EXPECT_EQ(a->gib_aktives_format(a->erg_col), 0);
        EXPECT_FALSE(a->ist_summierbar(a->erg_col));
        EXPECT_TRUE(a->mit_maske());
    }
}

TEST_F(DvgwBestandTest, HouseConnectionCountDependsOnTheReportYear)
{
    // 10 + 5 + (unset) + 2 = 17 before 2017; from 2017 only the unknown class.
    for (int jahr : {2016, 2017}) {
        CGasNetz& n = netz(3, "9870001", jahr == 2016 ? "016" : "017", jahr);
        n.setze_uint(e_gn_i_ahadn25, 10);
        n.setze_uint(e_gn_i_ahadn25_50, 5);
        // Would add 99999999 to the sum if it were not left out as unset.
        n.setze_uint(e_gn_i_ahadn50, kOffen);
        n.setze_uint(e_gn_i_ahadnx, 2);
        // From 2017 on the 10 and the 5 are ignored and only the 2 in ahadnx is left.
        EXPECT_EQ(gib_anzahl_hausanschluesse(n), jahr == 2016 ? 17 : 2);
    }
    // Lengths 5.5 + 7.4 = 12.9 are truncated to 12; nothing set gives 0.
    CGasNetz& l = netz(3, "9870001", "L", 2024);
    // The year rule of the counts does not apply to lengths: in this 2024 net the DN 25 class is
    // added as well.
    l.setze_double(e_gn_d_lhadn25, 5.5);
    l.setze_double(e_gn_d_lhadnx, 7.4);
    EXPECT_EQ(gib_laenge_hausanschluesse(l), 12);
    EXPECT_EQ(gib_laenge_leitungen(l), 0);
}

TEST_F(DvgwBestandTest, HouseConnectionsFallIntoOneClassByPressureCode)
{
    // One net per code with 4 connections of unknown diameter and 12.9 km.
    const std::vector<std::pair<int, int>> codes = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {9, 2},
                                                    {11, 2}, {12, 2}, {13, 2}, {kOffen, 2}};
    for (const auto& [code, klasse] : codes) {
        CGasNetz& n = netz(code, "9870001", QString::number(code).toLatin1().constData(), 2024);
        // For 2024 only this field counts as connections, so it alone fixes the expected 4. The
        // net number is the code as text, which lets the rows be found by code later.
        n.setze_uint(e_gn_i_ahadnx, 4);
        n.setze_double(e_gn_d_lhadn50, 12.9);
    }
    netz(4, "9870001", "4", 2024).setze_uint(e_gn_i_ahadnx, 4);
    netz(5, "9870001", "5", 2024).setze_uint(e_gn_i_ahadnx, 4);
    auto a = neu<CGasAuswertBest_HA>();
    setze_filter(*a, 93, false);
    zeige_nur(*a, {5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009});
    ASSERT_TRUE(a->auswerten(nullptr));
    const auto z = zeilen_je_netz(*a);
    // Eleven nets were stored, nine of them with a code from the list.
    ASSERT_EQ(z.size(), codes.size());  // codes 4 and 5 are not listed
    for (const auto& [code, klasse] : codes) {
        SCOPED_TRACE(code);
        const QVector<QVariant>& zeile = z.at(QString::number(code));
        QVector<QVariant> erwartet(8, leer);
        // Cells 0 to 2 are the count classes, 3 to 5 the length classes, 6 and 7 the totals. A net
        // of code 2 (class 1) has 4 in cells 1 and 6, 12 in cells 4 and 7, and blanks elsewhere.
        erwartet[klasse] = 4;
        erwartet[3 + klasse] = 12;
        erwartet[6] = 4;
        erwartet[7] = 12;
        EXPECT_EQ(zeile, erwartet);
    }
}

TEST_F(DvgwBestandTest, EachTableListsTheNetsOfItsPressureRange)
{
    // Pipelines 10.5 (DN <=100) + 3 (DN >1000) in nets of codes 3, 4, 5.
    for (int code : {3, 4, 5}) {
        CGasNetz& n = netz(code, "9870001", QString::number(code).toLatin1().constData(), 2024);
        n.setze_double(e_gn_d_ldn100, 10.5);
        n.setze_double(e_gn_d_ldn1000, 3.0);
    }
    auto gal = neu<CGasAuswertBest_GAL>();
    setze_filter(*gal, 93, false);
    zeige_nur(*gal, {5002, 5003, 5004, 5005, 5006});
    ASSERT_TRUE(gal->auswerten(nullptr));
    // Up to 16 bar DN >1000 never counts: 10.5 -> 10.
    const auto zg = zeilen_je_netz(*gal);
    ASSERT_EQ(zg.size(), 2u);
    // Four length classes, then the total. Code 3 lands in the third class and code 4 in the
    // fourth; the net of code 5 is left to the table for more than 16 bar.
    EXPECT_EQ(zg.at("3"), (QVector<QVariant>{leer, leer, 10, leer, 10}));
    EXPECT_EQ(zg.at("4"), (QVector<QVariant>{leer, leer, leer, 10, 10}));

    auto gal16 = neu<CGasAuswertBest_GAL16>();
    setze_filter(*gal16, 93, false);
    ASSERT_TRUE(gal16->auswerten(nullptr));
    // Above 16 bar it does: 10.5 + 3 = 13.5 -> 13.
    const auto z16 = zeilen_je_netz(*gal16);
    ASSERT_EQ(z16.size(), 1u);
    // Only one cell, because the columns were not changed and this table starts with the total
    // length alone.
    EXPECT_EQ(z16.at("5"), (QVector<QVariant>{13}));

    auto ha = neu<CGasAuswertBest_HA>();
    setze_filter(*ha, 93, false);
    ASSERT_TRUE(ha->auswerten(nullptr));
    // House connections are listed for code 3 only, while the installations table below takes all
    // three codes.
    EXPECT_EQ(zeilen_je_netz(*ha).size(), 1u);

    auto gta = neu<CGasAuswertBest_GTA>();
    setze_filter(*gta, 93, false);
    ASSERT_TRUE(gta->auswerten(nullptr));
    EXPECT_EQ(zeilen_je_netz(*gta).size(), 3u);
}

TEST_F(DvgwBestandTest, InstallationsByPressureClass)
{
    CGasNetz& hoch = netz(5, "9870001", "5", 2024);
    hoch.setze_uint(e_gn_i_regelanlage, 3);
    hoch.setze_uint(e_gn_i_messanlage, kOffen);
    // A non-zero value on purpose: the expected row shows 0 in the hdruck column for code 5, so
    // the stored 7 must not come through.
    hoch.setze_uint(e_gn_i_hdruck, 7);
    hoch.setze_uint(e_gn_i_zdruck, 1);
    CGasNetz& mittel = netz(3, "9870001", "3", 2024);
    mittel.setze_uint(e_gn_i_hdruck, 7);
    mittel.setze_uint(e_gn_i_regelanlage, 2);
    CGasNetz& offen = netz(kOffen, "9870001", "x", 2024);
    offen.setze_uint(e_gn_i_hdruck, 6);
    offen.setze_uint(e_gn_i_zdruck, 4);
    auto a = neu<CGasAuswertBest_GTA>();
    setze_filter(*a, 93, false);
    // After the two stock fields come four groups of three classes: 5002 to 5004 for hdruck, 5005
    // to 5007 for regelanlage, 5008 to 5010 for messanlage and 5011 to 5013 for zdruck. The
    // expected rows below are read in this order, so at most one cell in each group is filled.
    zeige_nur(*a, {e_gn_i_hdruck, e_gn_i_messanlage, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011,
                   5012, 5013});
    ASSERT_TRUE(a->auswerten(nullptr));
    const auto z = zeilen_je_netz(*a);
    ASSERT_EQ(z.size(), 3u);
    // Code 5: the stock hdruck shows 0, the unset metering count stays
    // unset in its field and is 0 in "GMA >16"; no HDRG class.
    EXPECT_EQ(z.at("5"), (QVector<QVariant>{0, kOffen, leer, leer, leer, leer, leer, 3, leer, leer, 0, leer, leer, 1}));
    // Code 3: hdruck as stored and in "HDRG >1 <=5"; unset counts 0 in
    // the "<=5" classes.
    EXPECT_EQ(z.at("3"), (QVector<QVariant>{7, kOffen, leer, leer, 7, 2, leer, leer, 0, leer, leer, 0, leer, leer}));
    // Unset code: no HDRG class, every other count in its "<=5" class.
    EXPECT_EQ(z.at("x"), (QVector<QVariant>{6, kOffen, leer, leer, leer, 0, leer, leer, 0, leer, leer, 4, leer, leer}));
}

TEST_F(DvgwBestandTest, OnlyFaultFreeNetsLeaveOutThoseFailingTheCheck)
{
    for (int i = 0; i < 4; ++i) {
        // Nets 0 and 1 belong to 2024, nets 2 and 3 to 2010. The odd ones get a count and a
        // nominal pressure.
        CGasNetz& n = netz(3, "9870001", QString::number(i).toLatin1().constData(), i < 2 ? 2024 : 2010);
        if (i % 2) n.setze_uint(e_gn_i_ahadnx, 5);
        // Without a nominal pressure the check fails.
        if (i % 2) n.setze_double(e_gn_d_nenndruck, 1.0);
    }
    // What the check says of each net decides; the fixture has both kinds.
    std::map<QString, bool> fehlerhaft;
    for (CGasNetz* n : CGasNetze::gib_netzliste()) {
        CQString text;
        // True means that the net has faults, so the map can be read directly as the list of nets
        // the filter must drop.
        fehlerhaft[n->gib_schluessel().gib_netznummer()] = plausi_dvgw_netz(*n, text);
    }
    // Without one net of each kind the comparisons below could pass without testing the filter.
    ASSERT_TRUE(fehlerhaft.at("0") && !fehlerhaft.at("1"));
    auto a = neu<CGasAuswertBest_HA>();
    // Year 0 lifts the limit to one year: the run without the filter further down must return all
    // four nets, from 2010 and 2024.
    a->auswertejahr = 0;
    zeige_nur(*a, {5010});
    ASSERT_TRUE(a->auswerten(nullptr));
    auto z = zeilen_je_netz(*a);
    for (const auto& [nr, fehler] : fehlerhaft) {
        SCOPED_TRACE(nr.toStdString());
        EXPECT_EQ(z.count(nr), fehler ? 0u : 1u);
        if (!fehler) {
            EXPECT_EQ(z.at(nr), (QVector<QVariant>{QStringLiteral("OK")}));
        }
    }
    // The same object runs again, now without the filter. Failing nets come back and are told
    // apart only by the status text in column 5010.
    setze_filter(*a, 93, false);
    ASSERT_TRUE(a->auswerten(nullptr));
    z = zeilen_je_netz(*a);
    ASSERT_EQ(z.size(), fehlerhaft.size());
    for (const auto& [nr, fehler] : fehlerhaft)
        EXPECT_EQ(z.at(nr), (QVector<QVariant>{fehler ? QStringLiteral("Fehler") : QStringLiteral("OK")}));
}

TEST_F(DvgwBestandTest, KeyColumnsAndOperatorAllAndTheSumRow)
{
    // Both nets carry number 001 and differ in the operator, so only the operator column can tell
    // their rows apart.
    netz(2, "9870001", "001", 2024).setze_uint(e_gn_i_ahadnx, 3);
    CGasNetz& zwei = netz(2, "9870002", "001", 2024);
    zwei.setze_uint(e_gn_i_ahadnx, 4);
    zwei.setze_double(e_gn_d_nenndruck, 1.0);
    auto a = neu<CGasAuswertBest_HA>();
    setze_filter(*a, 93, false);
    zeige_nur(*a, {e_gn_i_ahadn25, 5008, 5010});
    ASSERT_TRUE(a->auswerten(nullptr));
    // Net number, pressure stage, then the operator the run added.
    ASSERT_EQ(a->var_typ.mid(0, a->var_col), (QVector<int>{5, 4, 1}));
    const auto z = gelieferte_zeilen(*a);
    ASSERT_EQ(z.size(), 2u);
    const QVariant stufe = QString(CGasmisc::gib_text_druckstufe(2, true, false));
    EXPECT_TRUE(stufe.toString().endsWith(QStringLiteral(" bar")));
    // Operators descending; an unset stock number arrives raw.
    EXPECT_EQ(z[0], (QVector<QVariant>{QStringLiteral("001"), stufe, QStringLiteral("9870002"), kOffen, 4,
                                       QStringLiteral("OK")}));
    EXPECT_EQ(z[1][2], QVariant(QStringLiteral("9870001")));
    // Own figures summed, the status not; its kind is text.
    EXPECT_TRUE(a->ist_summierbar(1));
    EXPECT_FALSE(a->ist_summierbar(2));
    EXPECT_EQ(a->gib_aktives_format(1), 0);
    EXPECT_EQ(a->gib_aktives_format(2), -1);
    EXPECT_EQ(QString(a->gib_aktive_ueberschrift(1)), QStringLiteral("Anzahl gesamt"));
    // The general switch overrides the column: the total that could be summed a moment ago no
    // longer can.
    a->b_summiere = false;
    EXPECT_FALSE(a->ist_summierbar(1));

    // One operator chosen: no operator column, only its net.
    a->setze_netzbetreiber(CQString("9870001"));
    ASSERT_TRUE(a->auswerten(nullptr));
    // Net number and pressure stage are left as keys, since a single operator needs no column.
    EXPECT_EQ(a->var_col, 2);
    EXPECT_EQ(gelieferte_zeilen(*a).size(), 1u);
}

TEST_F(DvgwBestandTest, EmptyResultHasNoFirstRow)
{
    // Code 5 lies outside the range of the house connection table, so the run succeeds but finds
    // no row.
    netz(5, "9870001", "5", 2024);
    auto a = neu<CGasAuswertBest_HA>();
    setze_filter(*a, 93, false);
    ASSERT_TRUE(a->auswerten(nullptr));
    EXPECT_EQ(a->num_of_rows, 0);
    // A marker value: erste_zeile must return false and leave the vector as it was, neither
    // clearing nor filling it.
    a->value_vector = {1};
    EXPECT_FALSE(a->erste_zeile());
    EXPECT_EQ(a->value_vector, (QVector<QVariant>{1}));
}

TEST_F(DvgwBestandTest, ConfigurationGoesToTheTablesOwnVariable)
{
    const std::vector<std::pair<std::function<CGasAuswertBestand*()>, CQStringSteuer*>> faelle = {
        {[] { return new CGasAuswertBest_HA; }, &gib_sv_gas_auswertkonf_bestand_ha()},
        {[] { return new CGasAuswertBest_GAL; }, &gib_sv_gas_auswertkonf_bestand_gal()},
        {[] { return new CGasAuswertBest_GAL16; }, &gib_sv_gas_auswertkonf_bestand_gal16()},
        {[] { return new CGasAuswertBest_GTA; }, &gib_sv_gas_auswertkonf_bestand_gta()},
    };
    for (const auto& [baue, variable] : faelle) {
        // These variables are shared with other code, so the old text is kept and put back at the
        // end of each pass.
        const CQString vorher = variable->gib_qwert();
        std::unique_ptr<CGasAuswertBestand> a(baue());
        // The text contains the table's number, for example x;12 for HA, so a value left by
        // another table would not match.
        a->schreibe_konfiguration(CQString("x;%1").arg(a->aktuelle_auswertung));
        EXPECT_EQ(QString(variable->gib_qwert()), QStringLiteral("x;%1").arg(a->aktuelle_auswertung));
        EXPECT_EQ(a->lese_konfiguration(), variable->gib_qwert());
        variable->setze_qwert(vorher);
    }
}

TEST_F(DvgwBestandTest, RegistrationMakesTheFourTables)
{
    registriere_gas_dvgw_bestand();
    for (int nummer : {12, 13, 14, 15}) {
        // Checked before the maker is called on the next line, so that a number without a maker
        // ends the test here.
        ASSERT_TRUE(gib_gas_auswertung_fabrik(nummer)) << nummer;
        std::unique_ptr<CGasAuswertungen> a(gib_gas_auswertung_fabrik(nummer)());
        // This proves only the common base class; which of the four tables was built is shown by
        // the number in the next check.
        ASSERT_TRUE(dynamic_cast<CGasAuswertBestand*>(a.get()));
        EXPECT_EQ(a->aktuelle_auswertung, nummer);
    }
}
