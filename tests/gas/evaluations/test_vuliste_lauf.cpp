// The gas supply-interruption list over a few faults in memory: one row per
// interruption, the duration and consumer-minute cells, the fault filters,
// the columns and filters of the variants, key cells and registration.
#include "gas/evaluations/cgasauswertvuliste.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_vu_schadenliste_registrierung.h"

#include "foundation/core/cfehler.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/gas/evaluations/vuschaden_testhilfe.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using orvesta::test::zeit_um;

namespace {

// Adds interruptions and a ready list to the shared fixture. A test creates faults with lege_an,
// hangs interruptions on them with stufe, takes a list from liste, narrows its columns or filters,
// and only then calls berechne_lokal.
class GasVUliste : public orvesta::test::GasTeillisteTest {
protected:
    // Returns the new interruption so that a test can change it afterwards, as the duration test
    // does to unset the consumer count. The times are taken as given; bis may lie before von.
    CGasVersorgungsstufen* stufe(CGasStoerung* st, const CZeitVDN& von, const CZeitVDN& bis, int lv)
    {
        CGasVersorgungsstufen* s = st->neue_versorgungsstufe(true);
        s->setze_zeit(e_gv_v_tva, von);
        s->setze_zeit(e_gv_v_tve, bis);
        s->setze_uint(e_gv_i_lv, lv);
        return s;
    }
    // Every call builds a new list over the same faults, so filters and columns chosen for one run
    // do not reach the next. The year and operator selection is already set when the test gets it.
    std::unique_ptr<CGasAuswertVUliste> liste()
    {
        auto l = std::make_unique<CGasAuswertVUliste>(nullptr, CQString());
        bereite_vor(*l);
        return l;
    }
    // Cell 1 of a row is the fault number because the key cells net number, fault number and
    // operator come before the chosen columns. A fault with several interruptions appears once for
    // each of its rows.
    static std::vector<QString> nummern(CGasAuswertTeilliste& l)
    {
        std::vector<QString> n;
        for (const QStringList& z : zeilen(l)) n.push_back(z.value(1));
        return n;
    }
};

// Drops the shown flag, so that the variants can be compared by id and order alone.
std::vector<int> ids(const std::vector<std::pair<int, bool>>& k)
{
    std::vector<int> v;
    for (const auto& e : k) v.push_back(e.first);
    return v;
}

bool enthaelt(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

}  // namespace

// A fault with three interruptions gives three rows, told apart by their
// position 0, 1, 2 in the row key; a fault without interruptions none.
TEST_F(GasVUliste, OneRowPerInterruption)
{
    CGasStoerung* drei = lege_an("1", "S1");
    // All three interruptions have the same times and the same count, so nothing but the position
    // keeps their rows apart. A key without it would merge them into one.
    for (int i = 0; i < 3; ++i) stufe(drei, zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    lege_an("2", "S1");
    auto l = liste();
    zeige_nur(*l, {e_gv_i_lv});
    ASSERT_TRUE(l->berechne_lokal());
    EXPECT_EQ(l->num_of_rows, 3);
    std::set<int> positionen;
    for (const auto& [k, zellen] : l->fzellen) {
        EXPECT_EQ(QString(k.ftext), QStringLiteral("1"));
        positionen.insert(k.fwert1);
    }
    EXPECT_EQ(positionen, (std::set<int>{0, 1, 2}));
    // Key cells: net number, fault number, operator (appended for "Alle").
    const std::vector<QStringList> z = zeilen(*l);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], (QStringList{"00001", "1", "E1", "1"}));
}

// Durations by hand: 10:00:00 to 11:29:30 is 5370 s = 1.491666 h, 89.5 min
// rounds half away to 90, shown 1:30 (30 s rounded up); consumer minutes
// 5370 / 60 * 2 = 179. A reversed span leaves the durations empty and gives
// 0 consumer minutes; an unset consumer count keeps 99999999.
TEST_F(GasVUliste, DurationAndConsumerMinutes)
{
    CGasStoerung* st = lege_an("1", "S1");
    stufe(st, zeit_um(1, 10, 0, 0), zeit_um(1, 11, 29, 30), 2);
    stufe(st, zeit_um(1, 12, 0, 0), zeit_um(1, 11, 0, 0), 2);
    // The count of 1 is only a start value; the next line replaces it with the not-set value,
    // while the half hour stays a valid span.
    CGasVersorgungsstufen* ohne = stufe(st, zeit_um(1, 10, 0, 0), zeit_um(1, 10, 30, 0), 1);
    ohne->setze_uint(e_gv_i_lv, CGasAuswertungen::NICHT_GESETZT);
    auto l = liste();
    zeige_nur(*l, {CGasmisc::evall_vudauer, CGasmisc::evall_vudauerh, CGasmisc::evall_vudauermin, e_gv_d_lvmin});
    ASSERT_TRUE(l->berechne_lokal());
    // Sorts the rows by interruption position, 0 to 2 in the order they were created. Within a row
    // the cells follow the order given to zeige_nur: text, hours, minutes, consumer minutes.
    std::map<int, std::vector<QVariant>> nach_position;
    for (const auto& [k, zellen] : l->fzellen) nach_position[k.fwert1] = zellen;
    ASSERT_EQ(nach_position.size(), 3u);
    EXPECT_EQ(nach_position[0][0].toString(), QStringLiteral("1:30"));
    EXPECT_NEAR(nach_position[0][1].toDouble(), 5370.0 / 3600.0, 1e-9);
    EXPECT_EQ(nach_position[0][2].toInt(), 90);
    EXPECT_DOUBLE_EQ(nach_position[0][3].toDouble(), 179.0);
    // The reversed span must leave all three duration cells empty, not zero or negative; its
    // consumer minutes are checked separately as a real 0.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(nach_position[1][i].toString().isEmpty()) << i;
    EXPECT_DOUBLE_EQ(nach_position[1][3].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(nach_position[2][3].toDouble(), 99999999.0);
}

TEST_F(GasVUliste, DurationText)
{
    // 1 h 29 min 30 s; 1 h 29 min 29 s stays at 1:29.
    EXPECT_EQ(CGasAuswertVUliste::formatiere_dauer(5370, false), QStringLiteral("1:30"));
    // 5369 s are 89 min 29 s, and the 29 s are dropped because rounding up starts at 30 s.
    EXPECT_EQ(CGasAuswertVUliste::formatiere_dauer(5369, false), QStringLiteral("1:29"));
    // With true the seconds are printed, so nothing is rounded: 5370 = 3600 + 29 * 60 + 30.
    EXPECT_EQ(CGasAuswertVUliste::formatiere_dauer(5370, true), QStringLiteral("1:29:30"));
}

TEST_F(GasVUliste, InterruptionFilterChoices)
{
    stufe(lege_an("1", "G1"), zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    stufe(lege_an("2", "S1"), zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    // An empty cause is a case of its own: both stochastic choices below must keep this fault
    // along with S1, and "nur GVU" must drop it.
    stufe(lege_an("3", ""), zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    const struct {
        const char* wahl;
        std::vector<QString> nummern;
    } faelle[] = {
        {"nur GVU", {"1"}},
        {"nur stochastisch", {"3", "2"}},
        {"nur stoch. VU", {"3", "2"}},
    };
    for (const auto& f : faelle) {
        auto l = liste();
        zeige_nur(*l, {e_gv_i_lv});
        waehle(*l, 20, QString::fromUtf8(f.wahl));
        ASSERT_TRUE(l->berechne_lokal());
        EXPECT_EQ(nummern(*l), f.nummern) << f.wahl;
    }
}

// Fault 1 is marked as relevant; fault 2 never gets that mark and so has to count as "Nein". Fault
// 2 in turn carries the force majeure mark that the last block filters on.
TEST_F(GasVUliste, RelevanceAndForceMajeure)
{
    CGasStoerung* bna = lege_an("1", "S1");
    bna->setze_bool(e_gs_b_BNArelevant, true);
    stufe(bna, zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    CGasStoerung* hg = lege_an("2", "S1");
    hg->setze_bool(e_gs_s_hg, true);
    hg->setze_string(e_gs_s_hg, CQString("1"));
    stufe(hg, zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    {
        auto l = liste();
        waehle(*l, 89, QStringLiteral("BNA relevant Ja"));
        ASSERT_TRUE(l->berechne_lokal());
        EXPECT_EQ(nummern(*l), (std::vector<QString>{"1"}));
    }
    {
        auto l = liste();
        waehle(*l, 89, QStringLiteral("BNA relevant Nein"));
        ASSERT_TRUE(l->berechne_lokal());
        EXPECT_EQ(nummern(*l), (std::vector<QString>{"2"}));
    }
    {
        auto l = liste();
        // Filter 51 is already chosen in a fresh list, yet the "Nein" run above still returns
        // fault 2. It is this call with true that removes the force majeure fault and leaves only
        // fault 1.
        l->setze_filter_zeigt_wert(filterindex(*l, 51), true);
        ASSERT_TRUE(l->berechne_lokal());
        EXPECT_EQ(nummern(*l), (std::vector<QString>{"1"}));
    }
}

TEST_F(GasVUliste, ColumnsOfTheVariants)
{
    // The catalogue comes from a static function that takes the variant and the customer version
    // as arguments, so neither a list nor a changed customer version is needed here.
    const std::vector<int> de = ids(CGasAuswertVUliste::baue_spaltenkatalog(false, 0));
    const std::vector<int> oe = ids(CGasAuswertVUliste::baue_spaltenkatalog(true, 0));
    for (int s : {944, 1041, 345, 346, 352, 353, 354, 351}) {
        EXPECT_TRUE(enthaelt(de, s)) << s;
        EXPECT_FALSE(enthaelt(oe, s)) << s;
    }
    EXPECT_FALSE(enthaelt(de, 348));
    EXPECT_TRUE(enthaelt(oe, 348));
    EXPECT_EQ(de.front(), 908);
    EXPECT_EQ(de.back(), 355);
    // Only the interruption start is chosen.
    for (const auto& [id, gewaehlt] : CGasAuswertVUliste::baue_spaltenkatalog(false, 0)) EXPECT_EQ(gewaehlt, id == 341) << id;
    // Version 24: the four customer columns right after 351.
    const std::vector<int> v24 = ids(CGasAuswertVUliste::baue_spaltenkatalog(false, 24));
    const auto it = std::find(v24.begin(), v24.end(), 351);
    // The next line starts one behind this position, which is undefined if 351 was not found.
    ASSERT_NE(it, v24.end());
    EXPECT_EQ(std::vector<int>(it + 1, v24.end()), (std::vector<int>{356, 358, 359, 357, 355}));
}

TEST_F(GasVUliste, AustrianFilters)
{
    // Has to be in force before the list is created, because the list is checked for the filters
    // it has under this version.
    KundenversionFuerTest version{24};
    // Without the Austrian variant the checks below would look at the wrong set of filters, so the
    // test stops here.
    ASSERT_TRUE(ist_oesterreich_variante());
    auto l = liste();
    // These five and the seven of the next line together are the twelve filters of the order test
    // below; Austria keeps only the seven.
    for (int k : {89, 91, 41, 20, 51}) EXPECT_LT(filterindex(*l, k), 0) << k;
    for (int k : {97, 98, 48, 47, 44, 45, 46}) EXPECT_GE(filterindex(*l, k), 0) << k;
}

TEST_F(GasVUliste, FilterOrderAndVariations)
{
    auto l = liste();
    std::vector<int> kennungen;
    for (int i = 0; i < l->num_of_settings; ++i) kennungen.push_back(static_cast<int>(l->gib_filterkennung(i)));
    EXPECT_EQ(kennungen, (std::vector<int>{89, 91, 97, 98, 41, 20, 51, 48, 47, 44, 45, 46}));
    // The force majeure filter starts out chosen, the interruption filter does not. That is why
    // waehle has to switch a filter on before it picks a value.
    EXPECT_TRUE(l->ist_filter_gewaehlt(filterindex(*l, 51)));
    EXPECT_FALSE(l->ist_filter_gewaehlt(filterindex(*l, 20)));
}

TEST_F(GasVUliste, NetSchemeWeekdayAndFaultCells)
{
    CGasStoerung* st = lege_an("1", "S1");
    // The interruption itself lies on 1 March, a Friday. "Montag" in the result therefore proves
    // that the weekday comes from the time of the message.
    st->setze_zeit(e_gs_v_meld_zeit, zeit_um(4, 8, 0, 0));  // 4 March 2024: a Monday
    st->setze_bool(e_gs_b_DVGWrelevant, true);
    stufe(st, zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    fnetz->setze_uint(e_gn_i_schema, 1);
    auto l = liste();
    zeige_nur(*l, {e_gn_i_schema, CGasmisc::evall_meldung_wochentag, e_gs_b_DVGWrelevant});
    ASSERT_TRUE(l->berechne_lokal());
    const std::vector<QStringList> z = zeilen(*l);
    ASSERT_EQ(z.size(), 1u);
    // Skips the three key cells, so that only the columns passed to zeige_nur are compared, in
    // their order.
    EXPECT_EQ(z[0].mid(3), (QStringList{"B", "Montag", "ja"}));
    // Neither A nor B: the run ends with the error.
    fnetz->setze_uint(e_gn_i_schema, 5);
    // The same list is run a second time and has to read the changed scheme of the net again. An
    // unknown scheme must not end up as an empty or made-up cell.
    EXPECT_THROW(l->berechne_lokal(), CQFehler);
}

TEST_F(GasVUliste, KeyCells)
{
    CGasAuswertSchluessel k;
    // A pressure stage or period of 0 means none, and its cell becomes the not-set value 99999999
    // instead of 0.
    k.fdruckstufe = 0;
    k.fperiode = 0;
    QVector<QVariant> w;
    CGasAuswertTeilliste::fuege_schluesselzellen_an(w, k, {11, 13});
    EXPECT_EQ(w[0].toInt(), 99999999);
    EXPECT_EQ(w[1].toInt(), 99999999);
    k.fperiode = 7;
    // The cells are appended, so without clearing, w[0] and w[1] would still be those of the first
    // call.
    w.clear();
    // Both columns show the same period 7, column 12 as the text "07_Juli" and column 14 as the
    // bare number.
    CGasAuswertTeilliste::fuege_schluesselzellen_an(w, k, {12, 14});
    EXPECT_EQ(w[0].toString(), QStringLiteral("07_Juli"));
    EXPECT_EQ(w[1].toInt(), 7);
}

TEST_F(GasVUliste, RowFaultConfigurationAndTitle)
{
    CGasStoerung* st = lege_an("4", "S1");
    stufe(st, zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    auto l = liste();
    ASSERT_TRUE(l->berechne_lokal());
    EXPECT_EQ(l->suche_stoerung_zeile(0), st);
    EXPECT_TRUE(l->mit_maske());
    l->schreibe_konfiguration(CQString("x;y"));
    EXPECT_EQ(QString(gib_text_einstellung("/Privat/Auswertung_Gas/Konfiguration/VUliste")), QStringLiteral("x;y"));
    EXPECT_EQ(QString(l->lese_konfiguration()), QStringLiteral("x;y"));
    // The setting outlives the list, so the test empties it again and no later test reads "x;y"
    // back.
    setze_einstellung_wert("/Privat/Auswertung_Gas/Konfiguration/VUliste", CQString());
    EXPECT_TRUE(QString(l->gib_titel()).startsWith(QStringLiteral("Auswertung ")));
}

namespace {
// Loading a fault's details fails with a text.
class CLadefehlerZugriff : public orvesta::test::CGasTestZugriff {
public:
    // A non-empty text is the sign of failure, and it is the same text the test expects in the
    // log.
    CQString read_from_db(CGasStoerung&) override { return CQString("Lesefehler 42"); }
};
}  // namespace

// A fault whose details cannot be loaded is logged and skipped; the run
// goes on with the next one.
TEST_F(GasVUliste, UnloadableFaultLoggedAndSkipped)
{
    CGasStoerung* offen = lege_an("1", "S1");
    stufe(offen, zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    // lege_an marks each fault as fully loaded. Taking the mark back makes the run load the
    // details of this fault, and only this one, so fault 2 is not touched by the failing access.
    offen->setze_komplett_eingelesen(false);
    stufe(lege_an("2", "S1"), zeit_um(1, 10, 0, 0), zeit_um(1, 11, 0, 0), 1);
    // It is not passed to the list; creating it is enough to put it into effect, so it must exist
    // before the run and live until its end. The same holds for the log capture below.
    CLadefehlerZugriff zugriff;
    orvesta::test::CLogMitschnitt log;
    auto l = liste();
    ASSERT_TRUE(l->berechne_lokal());
    EXPECT_EQ(nummern(*l), (std::vector<QString>{"2"}));
    EXPECT_TRUE(log.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("Lesefehler 42"))) << log.zeilen.join(QLatin1Char('\n')).toStdString();
}

TEST(GasVUSchadenlisteRegistrierung, MakersOfBothLists)
{
    // Must come before the two lookups, which find the makers under the numbers 2 and 3.
    registriere_gas_vu_und_schadenliste();
    EXPECT_TRUE(static_cast<bool>(gib_gas_auswertung_fabrik(2)));
    EXPECT_TRUE(static_cast<bool>(gib_gas_auswertung_fabrik(3)));
}
