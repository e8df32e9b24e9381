// The fault-location check per network on a small fixture: a scheme B
// network whose cables are recorded only as "other" cables, a fault with
// two mass-cable locations and an overhead-line location, counted in the
// check and the list mode, with the first location only, and merged rows.
#include "zevav/evaluations/causwert_p_netz_fe.h"

#include "tests/zevav/evaluations/fehlerort_netz_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using fehlerort_test::kFreileitung;
using fehlerort_test::kMasse;

class PNetzFeTest : public fehlerort_test::FehlerortNetzTest {
protected:
    static std::unique_ptr<CAuswert_p_netz_fe> pruefung(const std::vector<int32_t>& spalten)
    {
        auto a = std::make_unique<CAuswert_p_netz_fe>();
        a->setze_auswerteevu(CQString("Alle"));
        a->auswertespg = 20;
        a->setze_jahr(2023);
        for (int i = 0; i < a->erg_all; ++i)
            a->setze_ergebnis_aktiv(i, std::find(spalten.begin(), spalten.end(), a->ergall[i].first) != spalten.end());
        a->baue_aktive_varianten();
        return a;
    }
    // Column id -> the count of the single row (absent: empty cell).
    static std::map<int32_t, unsigned> zaehler(CAuswert_p_netz_fe& a)
    {
        std::map<int32_t, unsigned> z;
        EXPECT_EQ(a.num_of_rows, 1);
        if (!a.erste_zeile()) return z;
        for (int i = 0; i < a.erg_col; ++i) {
            const QVariant& v = a.value_vector[a.var_col + i];
            if (v.isValid()) z[a.erg_typ[i]] = v.toUInt();
        }
        return z;
    }
    void knopf(CAuswert_p_netz_fe& a, unsigned id, bool an)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == id) a.setze_filter_zeigt_wert(i, an);
    }
    void filter(CAuswert_p_netz_fe& a, unsigned id, bool an)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == id) a.setze_filter_gewaehlt(i, an);
    }

};

const std::vector<int32_t> kSpalten = {64, 73, 74, 9, 2, 15};

TEST(PNetzFeSpalten, ErzeugteSpaltenInDerReihenfolgeDerTabellen)
{
    std::vector<int32_t> ids;
    for (const auto& [id, aktiv] : CAuswert_p_netz_fe::gib_spaltenliste(true)) ids.push_back(id);
    const std::vector<int32_t> soll = {67, 64, 73, 74, 75, 76, 9,  2,  6,  85, 25, 69, 26, 41, 19, 20, 21,
                                       27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 112, 40,
                                       42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 113, 54,
                                       15, 12, 13, 11, 14, 16, 17, 18};
    EXPECT_EQ(ids, soll);
    EXPECT_EQ(CAuswert_p_netz_fe::gib_spaltenliste(false).size(), soll.size() - 2);
}

TEST_F(PNetzFeTest, PruefmodusListeUndNurErsterFehlerort)
{
    auto n = netz(1, "N1");
    kabel(*n, 18, 5.0);
    // Overhead lines recorded: the third location is in the inventory.
    n->addiere_vdn_freileitungwert(gib_netzwert_index(9u), 10.0);
    stoerung(n, "F1", {kMasse, kMasse, kFreileitung});

    // Worked example, check mode: both cable locations lack their kind (15
    // is 0): 73 and 2 and 15 count 2, 74 counts both as "only other
    // cables"; 64 counts the fault once; the overhead line is recorded.
    const struct {
        const char* fall;
        bool liste;
        bool nur_erster;
        std::map<int32_t, unsigned> soll;
    } faelle[] = {
        {"pruefen", false, false, {{64, 1}, {73, 2}, {74, 2}, {2, 2}, {15, 2}}},
        {"liste", true, false, {{64, 1}, {73, 3}, {74, 2}, {2, 2}, {15, 2}, {9, 1}}},
        {"nur erster", false, true, {{64, 1}, {73, 1}, {74, 1}, {2, 1}, {15, 1}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        auto a = pruefung(kSpalten);
        knopf(*a, 40, f.liste);
        filter(*a, 24, f.nur_erster);
        ASSERT_TRUE(a->werte_aus(false));
        // Level 0: only the voltage level as key column.
        EXPECT_EQ(a->var_col, 1);
        EXPECT_EQ(zaehler(*a), f.soll);
    }
}

TEST_F(PNetzFeTest, NurDerZweiteOrtGeprueftZaehltDieStoerungNicht)
{
    auto n = netz(1, "N1");
    n->addiere_vdn_freileitungwert(gib_netzwert_index(9u), 10.0);
    stoerung(n, "F1", {kFreileitung, kMasse});
    auto a = pruefung(kSpalten);
    filter(*a, 24, false);
    ASSERT_TRUE(a->werte_aus(false));
    // 64 applies to the cable location, but as the second location it adds 0.
    EXPECT_EQ(zaehler(*a), (std::map<int32_t, unsigned>{{64, 0}, {73, 1}, {2, 1}, {15, 1}}));
}

TEST_F(PNetzFeTest, StatusZweiUndSchemaAUndZusammengefassteZeilen)
{
    auto b = netz(1, "B1");
    kabel(*b, 18, 5.0);
    stoerung(b, "F1", {kMasse});
    stoerung(b, "F2", {kMasse});
    stoerung(b, "F3", {kMasse}).setze_pruefstatus(2, true);
    auto a_netz = netz(0, "A1");
    kabel(*a_netz, 18, 5.0);
    stoerung(a_netz, "F4", {kMasse});

    auto a = pruefung(kSpalten);
    ASSERT_TRUE(a->werte_aus(false));
    // F1, F2 and F4 in one row; F3 (check failed) left out; the scheme A
    // network never counts as "only other cables"; 2 counts no cable of
    // scheme A.
    EXPECT_EQ(zaehler(*a), (std::map<int32_t, unsigned>{{64, 3}, {73, 3}, {74, 2}, {2, 2}, {15, 3}}));

    // By fault number: one row per fault, with operator and network.
    a->setze_variation_gewaehlt(0, true);
    a->waehle_variationswert(0, gib_variablen_text_einzeilig(9));
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_EQ(a->fstufe, 5);
    const auto zeilen = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(zeilen.size(), 3u);
    // Key columns: year, operator, network, level, fault number.
    ASSERT_EQ(zeilen[0].size(), 5 + static_cast<int>(kSpalten.size()));
    EXPECT_EQ(zeilen[0].mid(0, 3), (QStringList{"2023", "0010", "A1"}));
    EXPECT_EQ(zeilen[0][4], QStringLiteral("F4"));
    EXPECT_EQ(zeilen[1][4], QStringLiteral("F1"));
}

TEST_F(PNetzFeTest, AbbruchGibtFalsch)
{
    auto n = netz(1, "N1");
    stoerung(n, "F1", {kMasse});
    auto a = pruefung(kSpalten);
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(PNetzFeTest, SummenAusserBetreibername)
{
    auto a = pruefung({67, 64});
    EXPECT_FALSE(a->ist_summierbar(0));
    EXPECT_TRUE(a->ist_summierbar(1));
    EXPECT_EQ(a->gib_aktives_format(0), -1);
    EXPECT_EQ(a->gib_aktives_format(1), 0);
    EXPECT_EQ(a->gib_ergebnisvariable(0), CQString("evaln_evuname"));
}

TEST_F(PNetzFeTest, LokalUndAmServerGleich)
{
    auto n = netz(1, "N1");
    kabel(*n, 18, 5.0);
    stoerung(n, "F1", {kMasse, kMasse, kFreileitung});
    const auto r = orvesta::test::rechne_lokal_und_am_server([] {
        auto a = pruefung(kSpalten);
        return std::unique_ptr<CAuswertungen>(a.release());
    });
    ASSERT_FALSE(r.lokal.empty());
    EXPECT_EQ(r.server, r.lokal);
}

}  // namespace
