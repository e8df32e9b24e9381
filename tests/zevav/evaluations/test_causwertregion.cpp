// The region and site record lists: their columns after construction, the
// rows of the loaded records for the operator selection, the region key
// column switched off, an operator without a name, and the same rows on the
// server.
#include "zevav/evaluations/causwertregion.h"
#include "zevav/evaluations/causwertstandort.h"

#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/evaluations/stammdaten_anbindung.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using orvesta::test::zeilen_als_text;

// Collects the headings in the order the rows use for their cells: the grouping columns first,
// then the active result columns. The position of a heading in this list is therefore also the
// cell index used in the row tests.
QStringList kopfzeilen(CAuswertungen& a)
{
    QStringList k;
    for (int i = 0; i < a.var_col; ++i) k << QString(a.gib_gruppierungsueberschrift(i));
    for (int i = 0; i < a.erg_col; ++i) k << QString(a.gib_aktive_ueberschrift(i));
    return k;
}

// Three regions and two sites that are built to collide: nord and sued share operator 10042, and
// both sites carry the key W1. Only the region separates the sites, so a list or lookup that
// ignores it shows up in the tests.
class StammdatenListe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the value 2 the site list has a region key column, and with 1 it has none, as the
        // column test shows. The value is global, so TearDown sets it to 0 for whatever runs next.
        setze_standort_region_verwendung(2);
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
        nord = new CRegion(CQString("10042"), CQString("N"), CQString("Nord"));
        sued = new CRegion(CQString("10042"), CQString("S"), CQString("Sued"));
        fremd = new CRegion(CQString("77777"), CQString("F"), CQString("Fremd"));
        // The order of adding matters: the row tests expect Nord, Sued, Fremd, and the row action
        // test takes row 1 to be sued.
        for (CRegion* r : {nord, sued, fremd}) CRegionen::fuege_an(r);
        CStandorte::fuege_an(new CStandort(nord, CQString("W1"), CQString("Werk 1")));
        CStandorte::fuege_an(new CStandort(sued, CQString("W1"), CQString("Werk 1 Sued")));
    }
    void TearDown() override
    {
        // Sites go before regions because a site refers to its region; the other order would leave
        // sites pointing at removed regions for a moment.
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
        setze_standort_region_verwendung(0);
    }
    // Builds the evaluation with its operator selection set but not yet run, so a test can still
    // change columns before it calls werte_aus.
    template <class T>
    std::unique_ptr<CAuswertungen> liste(const char* evu)
    {
        auto a = std::make_unique<T>();
        a->setze_auswerteevu(CQString(evu));
        return a;
    }
    CRegion* nord = nullptr;
    CRegion* sued = nullptr;
    CRegion* fremd = nullptr;
};

TEST_F(StammdatenListe, ColumnsAfterConstruction)
{
    const CDBTabelle* rt = gib_stammdaten_tabelle(E_T_REGION);
    const CDBTabelle* st = gib_stammdaten_tabelle(E_T_STANDORT);
    ASSERT_TRUE(rt && st);
    CAuswertRegion r;
    r.werte_aus(false);
    EXPECT_EQ(kopfzeilen(r), (QStringList{"SEQ", "Netzbetreiber", "Kennung\nRegion", "EVU Name",
                                          QString(rt->gib_gui_name(E_D_S_REGION_NAME))}));
    EXPECT_EQ(r.gib_ergebnisvariable(0), CQString("evaln_evuname"));
    EXPECT_EQ(r.gib_ergebnisvariable(2), CQString());
    EXPECT_EQ(r.gib_ergebnisvariable(8), CQString("???"));
    EXPECT_EQ(r.gib_aktives_format(0), -1);
    EXPECT_EQ(r.gib_aktives_format(5), 0);
    EXPECT_FALSE(r.ist_summierbar(0));
    CAuswertStandort s;
    s.werte_aus(false);
    EXPECT_EQ(kopfzeilen(s), (QStringList{"SEQ", "Netzbetreiber", "Kennung\nRegion", "Kennung\nStandort", "EVU Name",
                                          QString(st->gib_gui_name(E_D_S_STANDORT_NAME))}));
    // The setting changes before the next object is constructed. With 1 the third heading is the
    // site key instead of the region key, which is why comparing the first three headings is
    // enough.
    setze_standort_region_verwendung(1);
    CAuswertStandort ohne_region;
    ohne_region.werte_aus(false);
    EXPECT_EQ(kopfzeilen(ohne_region).mid(0, 3), (QStringList{"SEQ", "Netzbetreiber", "Kennung\nStandort"}));
}

TEST_F(StammdatenListe, RowsOfTheSelectedOperatorInListOrder)
{
    struct Fall {
        const char* evu;
        std::vector<QStringList> erwartet;  // without the sequence number and the operator's name
    };
    // "Alle" takes all three regions and 10042 its two. 99999 matches no region, yet the run must
    // still answer true, with zero rows.
    const Fall faelle[] = {
        {"Alle", {{"10042", "N", "Nord"}, {"10042", "S", "Sued"}, {"77777", "F", "Fremd"}}},
        {"10042", {{"10042", "N", "Nord"}, {"10042", "S", "Sued"}}},
        {"99999", {}},
    };
    for (const Fall& f : faelle) {
        auto a = liste<CAuswertRegion>(f.evu);
        EXPECT_TRUE(a->werte_aus(false));
        const auto zeilen = zeilen_als_text(*a);
        ASSERT_EQ(zeilen.size(), f.erwartet.size()) << f.evu;
        // Starting at 0 with a strict comparison means the first sequence number must be at least
        // 1 and the numbers must rise. Gaps between them are allowed.
        qulonglong vorige = 0;
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const QStringList& z = zeilen[i];
            ASSERT_EQ(z.size(), 5);
            EXPECT_GT(z[0].toULongLong(), vorige);
            vorige = z[0].toULongLong();
            // Cell 0 is the sequence number and cell 3 the operator's name; cells 1, 2 and 4
            // remain for the comparison.
            EXPECT_EQ((QStringList{z[1], z[2], z[4]}), f.erwartet[i]) << f.evu;
        }
    }
}

TEST_F(StammdatenListe, SitesWithEqualKeysKeepTheirOwnRows)
{
    auto a = liste<CAuswertStandort>("Alle");
    ASSERT_TRUE(a->werte_aus(false));
    auto zeilen = zeilen_als_text(*a);
    ASSERT_EQ(zeilen.size(), 2u);
    // The cells are sequence number, operator, region key, site key, operator's name and site
    // name, so mid(1, 3) is the full key and index 5 the name.
    EXPECT_EQ(zeilen[0].mid(1, 3), (QStringList{"10042", "N", "W1"}));
    EXPECT_EQ(zeilen[0][5], QString("Werk 1"));
    EXPECT_EQ(zeilen[1].mid(1, 3), (QStringList{"10042", "S", "W1"}));
    // Without the region key column both sites have equal keys but for the
    // sequence number: both rows stay.
    for (int i = 0; i < a->num_of_variation; ++i)
        if (a->gib_variationskennung(i) == 37) a->setze_variation_gewaehlt(i, false);
    // The same object runs again, so a count of 2 also shows that the rows of the first run were
    // replaced. With one key column less, the site name moves from cell 5 to cell 4.
    ASSERT_TRUE(a->werte_aus(false));
    zeilen = zeilen_als_text(*a);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].mid(1, 2), (QStringList{"10042", "W1"}));
    EXPECT_EQ(zeilen[0][4], QString("Werk 1"));
    EXPECT_EQ(zeilen[1][4], QString("Werk 1 Sued"));
}

TEST_F(StammdatenListe, EmptyListAndOperatorWithoutName)
{
    CRegionen::loesche_alle();
    CStandorte::loesche_alle();
    auto leer = liste<CAuswertRegion>("Alle");
    EXPECT_TRUE(leer->werte_aus(false));
    EXPECT_EQ(leer->num_of_rows, 0);
    CRegionen::fuege_an(new CRegion(CQString("55555"), CQString("X"), CQString("Ohne")));
    auto a = liste<CAuswertRegion>("Alle");
    ASSERT_TRUE(a->werte_aus(false));
    const auto zeilen = zeilen_als_text(*a);
    ASSERT_EQ(zeilen.size(), 1u);
    // No name is known for operator 55555, so the name cell falls back to the operator number
    // itself.
    EXPECT_EQ(zeilen[0][3], QString("55555"));
}

TEST_F(StammdatenListe, SameRowsLocallyAndOnTheServer)
{
    for (bool standort : {false, true}) {
        const auto r = orvesta::test::rechne_lokal_und_am_server([&]() -> std::unique_ptr<CAuswertungen> {
            if (standort) return liste<CAuswertStandort>("Alle");
            return liste<CAuswertRegion>("Alle");
        });
        // Checked first, because two empty lists would also be equal and the comparison would
        // prove nothing.
        EXPECT_FALSE(r.lokal.empty());
        EXPECT_EQ(r.lokal, r.server) << standort;
    }
}

TEST_F(StammdatenListe, RowActionOpensTheRecordOfTheRowOrNothing)
{
    CRegion* geoeffnet = nullptr;
    CStandort* standort = nullptr;
    // The callbacks only note the record they receive, so the test can compare pointers and tell
    // sued from nord although both belong to the same operator.
    gib_stammdaten_anbindung().zeige_region = [&](CRegion* r) { geoeffnet = r; };
    gib_stammdaten_anbindung().zeige_standort = [&](CStandort* s) { standort = s; };
    auto r = liste<CAuswertRegion>("Alle");
    ASSERT_TRUE(r->werte_aus(false));
    EXPECT_TRUE(r->mit_maske());
    r->zeige_maske(1);
    EXPECT_EQ(geoeffnet, sued);
    auto s = liste<CAuswertStandort>("Alle");
    ASSERT_TRUE(s->werte_aus(false));
    s->zeige_maske(1);
    ASSERT_TRUE(standort);
    EXPECT_EQ(standort->gib_region(), sued);
    // Without the operator column the evaluation's text "Alle" matches no
    // record: nothing is opened.
    geoeffnet = nullptr;
    for (int i = 0; i < r->num_of_variation; ++i)
        if (r->gib_variationskennung(i) == 1) r->setze_variation_gewaehlt(i, false);
    ASSERT_TRUE(r->werte_aus(false));
    r->zeige_maske(0);
    EXPECT_EQ(geoeffnet, nullptr);
    // Operator and site key exist but region X does not. The lookup must answer null rather than
    // settle for another site named W1.
    EXPECT_EQ(CAuswertStandort::finde_standort(CQString("10042"), CQString("X"), CQString("W1")), nullptr);
    EXPECT_EQ(CAuswertStandort::finde_standort(CQString(""), CQString(""), CQString("W1"))->gib_region(), nord);
    gib_stammdaten_anbindung() = SStammdatenAnbindung();
}

}  // namespace
