// The water evaluation base: row key order and match, sort index, row
// accumulation, empty rows, row keys under the presets, the selection key
// and the record filters, over networks of 2010, 2011 and 2013.
#include "wasser/evaluations/cwasserauswertungen.h"
#include "wasser/evaluations/cwasserawinterface.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"

#include "tests/wasser/model/wasser_testzugriff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;
using K = CWasserAuswertSchluessel;
// The placeholder for an open number field in a key: a field holding it matches whatever the other
// key has there, and gib_sortierindex takes it as "no stage selected".
constexpr int32_t kOffen = K::kOffen;

// Networks of 2010, 2011 and 2013 of two operators in memory.
class WasserAuswertungBasis : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp makes gtest skip the test body, so no test runs on networks that
        // could not be set up.
        ASSERT_TRUE(zugriff.ffehler.isEmpty()) << zugriff.ffehler.toStdString();
        zugriff.netz("100", "N1", 2010, 1);
        zugriff.netz("100", "N2", 2011, 2);
        zugriff.netz("200", "N3", 2011, 3);
        zugriff.netz("100", "N4", 2013, 2);
        // Comes after the four networks are in place, since the tests look them up through
        // CWasserNetze and expect their years, operators and stages in the evaluations.
        CWasserNetze::lese_netze();
        installiere_wasser_hooks();
    }
    CWasserTestZugriff zugriff;
    // Declared after zugriff and therefore destroyed before it, so its destructor runs while
    // zugriff still exists.
    SWasserNetzeLeeren leeren;
};

// Sets the year, operator and stage only; the other fields keep what the default constructor gives
// them. Tests that need a sort index or a column set it afterwards.
K schluessel(int jahr, const char* evu, int stufe = kOffen)
{
    K k;
    k.fjahr = jahr;
    k.fnetzbetreiber = CQString(evu);
    k.fdruckstufe = stufe;
    return k;
}

TEST(WasserAuswertSchluessel, OrdnungNachSortierungDannAbsteigend)
{
    K a = schluessel(2012, "100");
    K b = schluessel(2011, "100");
    // With the same index on both keys, the comparison has to fall through to the year, 2012
    // against 2011.
    a.fsortierung = b.fsortierung = 5;
    // Equal sort index: the later year comes first.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // The sort index outranks the year: with 4 against 5, the 2011 key now comes before the 2012
    // key.
    b.fsortierung = 4;
    EXPECT_TRUE(b < a);
    K c = a;
    EXPECT_TRUE(c == a);
    // Equality looks beyond sort index, year and operator; one differing number field is enough to
    // make the copy another key.
    c.fzahl4 = 1;
    EXPECT_TRUE(c != a);
}

TEST(WasserAuswertSchluessel, PlatzhalterPassenBeidseitig)
{
    struct Fall {
        K a;
        K b;
        bool passt;
    };
    K stufe2 = schluessel(0, "", 2);
    K stufe3 = schluessel(0, "", 3);
    K jahr = schluessel(2011, "");
    K anderer = schluessel(2011, "200");
    // One field fixed to different values on both sides is enough to fail, as with stage 2 against
    // 3, operator 200 against 100, or year 2013 against 2011. A field that is open on one side
    // does not count against the match.
    const std::vector<Fall> faelle = {
        {K(), schluessel(2011, "100", 2), true},
        {stufe2, stufe3, false},
        {jahr, schluessel(2011, "100", 4), true},
        {anderer, schluessel(2011, "100"), false},
        {schluessel(2013, "100"), schluessel(2011, "100"), false},
    };
    // Each pair is tried in both directions because passt_zu has to be symmetric: the placeholder
    // may sit in the row key or in the record key.
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.a.passt_zu(f.b), f.passt);
        EXPECT_EQ(f.b.passt_zu(f.a), f.passt);
    }
}

TEST(WasserAuswertSchluessel, AusDemDatensatzschluessel)
{
    // The record key takes stage, operator, network number and year in this order. It has no
    // position, so fposition stays open, and the sort index stays 0 until it is set separately.
    const K k(CWasserSchluessel(2, CQString("100"), CQString("N7"), 2013));
    EXPECT_EQ(k.fdruckstufe, 2);
    EXPECT_EQ(QString(k.fnetzbetreiber), QStringLiteral("100"));
    EXPECT_EQ(QString(k.fnetznummer), QStringLiteral("N7"));
    EXPECT_EQ(k.fjahr, 2013);
    EXPECT_EQ(k.fposition, kOffen);
    EXPECT_EQ(k.fsortierung, 0);
}

TEST(WasserAuswertSchluessel, Sortierindex)
{
    K k = schluessel(2013, "", 2);
    // 2303000000 is 2300000000 for the year 2013 plus 3000000 for stage 2, which counts because
    // the selection leaves the stage open. The factor 7 has no effect while the key has no
    // operator. The result exceeds a signed 32-bit integer, hence the LL literals.
    EXPECT_EQ(CWasserAuswertungen::gib_sortierindex(kOffen, k, 7), 2303000000LL);
    // A fixed selection stage adds nothing for the stage; the operator adds the factor.
    k.fnetzbetreiber = CQString("100");
    // The year part 2300000000 stays, the stage part drops out because stage 2 is selected, and
    // the operator brings in 7 * 10000 = 70000.
    EXPECT_EQ(CWasserAuswertungen::gib_sortierindex(2, k, 7), 2300070000LL);
    // A later year gives a larger index, so indexed rows run from the earliest year to the latest.
    // That is the reverse of the order between keys with equal index.
    EXPECT_LT(CWasserAuswertungen::gib_sortierindex(kOffen, schluessel(2011, ""), 0),
              CWasserAuswertungen::gib_sortierindex(kOffen, schluessel(2012, ""), 0));
}

TEST_F(WasserAuswertungBasis, JahreBetreiberUndStufenAusDenNetzen)
{
    CWasserAuswertungen a(nullptr, CQString());
    EXPECT_EQ(a.gib_jahre(), (std::set<int>{2010, 2011, 2013}));
    // Without a preset the evaluation starts with the latest year that has a network, and with 99,
    // the code for all stages.
    EXPECT_EQ(a.gib_jahr(), 2013);
    EXPECT_EQ(a.gib_druckstufe(), 99);
    a.setze_jahr(2011);
    EXPECT_EQ(a.gib_evu_menge(), (std::set<CQString>{CQString("100"), CQString("200")}));
    // Only the networks of 2011 count: N2 brings stage 2 and N3 stage 3, while stage 1 of N1
    // belongs to 2010. The code 99 for all stages is added to the set.
    EXPECT_EQ(a.gib_spannungsgruppen(), (std::set<int>{2, 3, 99}));
    // Method 12 is limited to 2013, so 2010 and 2011 drop out of the offered years although they
    // have networks.
    a.setze_methode(12);
    EXPECT_EQ(a.gib_jahre(), (std::set<int>{2013}));
}

TEST_F(WasserAuswertungBasis, AddiereZeileTrifftNurDieErstePassende)
{
    CWasserAuswertungen a(nullptr, CQString());
    // Two keys that differ only in their sort index are separate rows, and both match the key
    // added below. The index decides which one is met first.
    K erste = schluessel(2011, "100");
    erste.fsortierung = 1;
    K zweite = schluessel(2011, "100");
    zweite.fsortierung = 2;
    // 99999999.0 marks a result without a value. Adding to it replaces it, so 2.0 gives 2.0, while
    // the second column sums up as usual, 1.0 + 3.0 = 4.0.
    a.fzeilen[erste] = {99999999.0, 1.0};
    a.fzeilen[zweite] = {5.0, 5.0};
    a.addiere_zeile(schluessel(2011, ""), {2.0, 3.0});
    EXPECT_EQ(a.fzeilen[erste], (std::vector<double>{2.0, 4.0}));
    EXPECT_EQ(a.fzeilen[zweite], (std::vector<double>{5.0, 5.0}));
    // No match: a row of its own.
    a.addiere_zeile(schluessel(2010, "300"), {1.0, 1.0});
    // Neither the year 2010 nor the operator 300 occurs in the two rows, so the values are kept
    // under a new third key.
    EXPECT_EQ(a.fzeilen.size(), 3u);
}

TEST_F(WasserAuswertungBasis, LeereZeilenNachMethode)
{
    CWasserAuswertungen a(nullptr, CQString());
    // The number of result columns decides how many unset values each empty row receives, two
    // here.
    a.erg_col = 2;
    a.fauswahl_schluessel = schluessel(2011, "100");
    a.fauswahl_schluessel.fdruckstufe = kOffen;
    a.setze_methode(0);
    // With the stage left open in the selection, method 0 gets one row for each stage from 0 to 5.
    a.initialisiere_zeilen(kOffen, kOffen, false);
    ASSERT_EQ(a.fzeilen.size(), 6u);
    // Ascending stage order through the sort index.
    int stufe = 0;
    // Walking the map proves the order as well as the content: stufe counts up from 0 with each
    // row, and both columns still hold the marker for a missing value.
    for (const auto& [k, werte] : a.fzeilen) {
        EXPECT_EQ(k.fdruckstufe, stufe++);
        EXPECT_EQ(werte, (std::vector<double>{99999999.0, 99999999.0}));
    }
    // A second call adds nothing.
    a.initialisiere_zeilen(kOffen, kOffen, false);
    // Rows that exist already are found again by their keys, so preparing the table twice does not
    // double it.
    EXPECT_EQ(a.fzeilen.size(), 6u);
    for (int methode : {5, 6}) {
        // The rows of the previous method have to go first, or the check for an empty table would
        // see them instead of the result of this call.
        a.fzeilen.clear();
        a.setze_methode(methode);
        a.initialisiere_zeilen(kOffen, kOffen, false);
        EXPECT_TRUE(a.fzeilen.empty());
    }
    // Method 4: one row per cause code and stage.
    a.setze_methode(4);
    a.setze_druckstufe(2);
    // The last argument, true, sends the empty rows to fzellenzeilen, the table of cell values,
    // instead of the numeric rows in fzeilen.
    a.initialisiere_zeilen(kOffen, kOffen, true);
    EXPECT_EQ(a.fzellenzeilen.size(), 9u);
    // Prepared cell rows alone do not give the row walk a starting point, so erste_zeile still
    // reports that there is nothing to show.
    EXPECT_FALSE(a.erste_zeile());
}

TEST_F(WasserAuswertungBasis, ZeilenschluesselUnterDenVorgaben)
{
    CWasserAuswertungen a(nullptr, CQString());
    a.setze_jahr(2011);
    a.setze_netzbetreiber(CQString("Alle"));
    const CWasserSchluessel s1(2, CQString("100"), CQString("N2"), 2011);
    const CWasserSchluessel s2(3, CQString("200"), CQString("N3"), 2011);
    const CWasserSchluessel s3(2, CQString("100"), CQString("N4"), 2013);
    // Output of gib_zeilenschluessel: it tells whether the record counts under the presets. The
    // returned key is looked at only where it is true.
    bool gewaehlt = false;

    // "Alle" without grouping by operator: every row carries "Alle".
    a.fauswahl_schluessel = a.baue_auswahlschluessel(false);
    K k = a.gib_zeilenschluessel(s2, gewaehlt);
    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(QString(k.fnetzbetreiber), QStringLiteral("Alle"));
    // The record is from 2013 and the preset year is 2011, so it is left out although "Alle"
    // admits its operator.
    a.gib_zeilenschluessel(s3, gewaehlt);
    EXPECT_FALSE(gewaehlt);

    // Grouping by operator: the record's operator.
    a.fauswahl_schluessel.fnetzbetreiber = CQString();
    // Clearing the operator in the selection key switches on the grouping: the preset still says
    // "Alle", but the row key now takes 200 from the record.
    k = a.gib_zeilenschluessel(s2, gewaehlt);
    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(QString(k.fnetzbetreiber), QStringLiteral("200"));

    // Another preset: only its records.
    a.setze_netzbetreiber(CQString("100"));
    // The selection key has to be built again after the operator preset changes, because it still
    // carries the state of the grouping step above.
    a.fauswahl_schluessel = a.baue_auswahlschluessel(false);
    a.gib_zeilenschluessel(s2, gewaehlt);
    EXPECT_FALSE(gewaehlt);
    k = a.gib_zeilenschluessel(s1, gewaehlt);
    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(QString(k.fnetzbetreiber), QStringLiteral("100"));

    // A pressure-stage preset.
    a.setze_druckstufe(3);
    // The record has stage 2 and the preset asks for 3. The stage preset works without building
    // the selection key again.
    a.gib_zeilenschluessel(s1, gewaehlt);
    EXPECT_FALSE(gewaehlt);

    // The 2013 forms with all years skip earlier records.
    a.setze_druckstufe(99);
    // Year 0 stands for all years. With the stage back at 99 and both records belonging to
    // operator 100, only the restriction of method 12 can tell them apart.
    a.setze_jahr(0);
    a.setze_methode(12);
    a.gib_zeilenschluessel(s1, gewaehlt);
    EXPECT_FALSE(gewaehlt);
    a.gib_zeilenschluessel(s3, gewaehlt);
    EXPECT_TRUE(gewaehlt);
}

TEST_F(WasserAuswertungBasis, OhneFilterZaehltJedeStoerung)
{
    CWasserAuswertungen a(nullptr, CQString());
    EXPECT_EQ(a.lese_filter(), 0);
    CWasserStoerung stoerung(CWasserSchluessel(2, CQString("100"), CQString("N2"), 2011));
    EXPECT_TRUE(a.passt_stoerung_zum_filter(&stoerung, nullptr, nullptr));
    // A missing fault is rejected even when no filter is active, whereas the other two pointers
    // may be null.
    EXPECT_FALSE(a.passt_stoerung_zum_filter(nullptr, nullptr, nullptr));
}

TEST_F(WasserAuswertungBasis, SparteUndMeldungsinhaltFiltern)
{
    CWasserAuswertungen a(nullptr, CQString());
    CWasserStoerung stoerung(CWasserSchluessel(2, CQString("100"), CQString("N2"), 2011));
    // Column 158 holds the sector as a number and column 116 the message content as text. The
    // filter compares the sector text with the number: 1 passes for "Trinkwasser" and fails for
    // "Abwasser".
    stoerung.setze_uint(158, 1);
    stoerung.setze_string(116, CQString("Rohrbruch"));

    // The filter fields are set directly here, without lese_filter, so the flag that makes them
    // count has to be set by hand.
    a.ffilter_aktiv = true;
    a.fsparte = CQString("Trinkwasser");
    EXPECT_TRUE(a.passt_stoerung_zum_filter(&stoerung, nullptr, nullptr));
    a.fsparte = CQString("Abwasser");
    EXPECT_FALSE(a.passt_stoerung_zum_filter(&stoerung, nullptr, nullptr));
    // Sector 3 passes whatever text is set.
    stoerung.setze_uint(158, 3);
    EXPECT_TRUE(a.passt_stoerung_zum_filter(&stoerung, nullptr, nullptr));
    a.fsparte = CQString();
    a.fmeldungsinhalt = CQString("Leck");
    EXPECT_FALSE(a.passt_stoerung_zum_filter(&stoerung, nullptr, nullptr));
    a.fmeldungsinhalt = CQString("Rohrbruch");
    EXPECT_TRUE(a.passt_stoerung_zum_filter(&stoerung, nullptr, nullptr));
}

TEST_F(WasserAuswertungBasis, MonatsfilterImJahrDerVonZeit)
{
    CWasserAuswertungen a(nullptr, CQString());
    a.setze_auswahl_zwei(CQString("Monat"), true, 69, 4, CQString(), CQString());
    // Guards the access to element 0 of the settings vector in the next line.
    ASSERT_EQ(a.num_of_settings, 1);
    // The choice is made by replacing the button text, from which lese_filter works out the month.
    // QStringLiteral keeps the umlaut independent of any conversion from a narrow string.
    a.buttname_settings_vector[0] = CQString(QStringLiteral("März"));
    EXPECT_EQ(a.lese_filter(), 1);
    EXPECT_TRUE(a.fvon_aktiv && a.fbis_aktiv);
    // No year was set, so March falls in the default year 2013. Both limits belong to the month:
    // it runs from midnight on the 1st to 23:59:59 on the 31st.
    EXPECT_EQ(a.fvon.gib_qdatetime(), QDateTime(QDate(2013, 3, 1), QTime(0, 0)));
    EXPECT_EQ(a.fbis.gib_qdatetime(), QDateTime(QDate(2013, 3, 31), QTime(23, 59, 59)));
    CWasserStoerung drin(CWasserSchluessel(2, CQString("100"), CQString("N4"), 2013));
    // The time takes day, month and year first, then the clock time. The two faults differ only in
    // the month, March against April.
    drin.setze_meldezeit(CZeitVDN(15, 3, 2013, 8, 0, 0, 0));
    CWasserStoerung draussen(CWasserSchluessel(2, CQString("100"), CQString("N4"), 2013));
    draussen.setze_meldezeit(CZeitVDN(15, 4, 2013, 8, 0, 0, 0));
    EXPECT_TRUE(a.passt_stoerung_zum_filter(&drin, nullptr, nullptr));
    EXPECT_FALSE(a.passt_stoerung_zum_filter(&draussen, nullptr, nullptr));
}

TEST_F(WasserAuswertungBasis, SucheInGanzzahlspalteVergleichtDenWert)
{
    CWasserAuswertungen a(nullptr, CQString());
    CWasserStoerung stoerung(CWasserSchluessel(2, CQString("100"), CQString("N2"), 2011));
    stoerung.setze_uint(158, 3);
    // The column search has a switch of its own, b_filter, which is set here together with the
    // general one.
    a.b_filter = true;
    a.ffilter_aktiv = true;
    a.fsuchspalte = 158;
    // The search value is text while column 158 is an unsigned number, so "3" has to match the
    // stored 3 and "4" must not.
    a.fsuchwert = CQString("3");
    EXPECT_TRUE(a.passt_stoerung_zum_filter(&stoerung, nullptr, nullptr));
    a.fsuchwert = CQString("4");
    EXPECT_FALSE(a.passt_stoerung_zum_filter(&stoerung, nullptr, nullptr));
}

TEST_F(WasserAuswertungBasis, SucheInBemerkungUndSchadenspalteOhneWeiterenFilter)
{
    CWasserAuswertungen a(nullptr, CQString());
    CWasserStoerung stoerung(CWasserSchluessel(2, CQString("100"), CQString("N2"), 2011));
    stoerung.setze_bemerkung(CQString("Schieber klemmt"));
    // The damage is created by the fault and the test does not delete it; the pointer is kept to
    // pass it as the row's damage below.
    CWasserSchaden* schaden = stoerung.neuer_schaden(true);
    schaden->setze_schadensort(CQString("130"), true);
    a.b_filter = true;
    a.ffilter_aktiv = true;
    const struct {
        int spalte;
        const char* wert;
        bool mit_schaden;
        bool passt;
    } faelle[] = {
        {112, "*klemmt", false, true}, {112, "Rohr*", false, false},
        // A damage column: the row's damage, else any of the fault's.
        {301, "130", true, true},      {301, "130", false, true},
        {301, "400", true, false},     {301, "400", false, false},
    };
    for (const auto& f : faelle) {
        a.fsuchspalte = f.spalte;
        a.fsuchwert = CQString(f.wert);
        EXPECT_EQ(a.passt_stoerung_zum_filter(&stoerung, f.mit_schaden ? schaden : nullptr, nullptr), f.passt)
            << f.spalte << " " << f.wert << " " << f.mit_schaden;
    }
}

TEST_F(WasserAuswertungBasis, NetzsummeUeberDiePassendenNetze)
{
    constexpr int kSpalte = 40;
    CWasserNetz* n2 = CWasserNetze::suche_netz(2011, CQString("100"), CQString("N2"));
    CWasserNetz* n3 = CWasserNetze::suche_netz(2011, CQString("200"), CQString("N3"));
    // Both networks must have been found before their columns are written through the pointers.
    ASSERT_TRUE(n2 && n3);
    n2->setze_double(kSpalte, 2.5);
    n3->setze_double(kSpalte, 4.0);
    K k = schluessel(2011, "Alle");
    // Without a column in the key there is nothing to add up, so the sum is 0 although two
    // networks match.
    EXPECT_DOUBLE_EQ(k.gib_netzsumme_double(), 0.0);
    k.fspalte = kSpalte;
    // 2.5 from N2 plus 4.0 from N3. The networks of 2010 and 2013 do not match the year in the
    // key.
    EXPECT_DOUBLE_EQ(k.gib_netzsumme_double(), 6.5);
    k.fnetzbetreiber = CQString("200");
    EXPECT_DOUBLE_EQ(k.gib_netzsumme_double(), 4.0);
}

// A computation that fills rows and then fails, or notes an error.
class CFehlschlag : public CWasserAuswertungen {
public:
    CFehlschlag() : CWasserAuswertungen(nullptr, CQString()) {}
    // The flag picks one of two ways to fail: false returns false without noting an error, true
    // returns success but leaves b_fehler set. Rows are filled before either, so there is
    // something to discard.
    bool auswerten() override
    {
        fzeilen[schluessel(2011, "100")] = {1.0};
        fzellenzeilen[schluessel(2011, "100")] = {QVariant(1)};
        num_of_rows = 1;
        if (fnur_fehler_merken) b_fehler = true;
        return fnur_fehler_merken;
    }
    bool fnur_fehler_merken = false;
};

TEST_F(WasserAuswertungBasis, FehlgeschlageneRechnungLaesstKeineZeilen)
{
    for (bool nur_merken : {false, true}) {
        // A new object for each pass, so no rows or error flag carry over from the first way of
        // failing to the second.
        CFehlschlag a;
        a.fnur_fehler_merken = nur_merken;
        // berechne_lokal has to treat both as a failure and drop both row tables and the row
        // count, or a half-computed table would be shown.
        EXPECT_FALSE(a.berechne_lokal());
        EXPECT_TRUE(a.fzeilen.empty());
        EXPECT_TRUE(a.fzellenzeilen.empty());
        EXPECT_EQ(a.num_of_rows, 0);
        EXPECT_FALSE(a.erste_zeile());
    }
}

TEST_F(WasserAuswertungBasis, HakenDerWasserschnittstelle)
{
    CWasserAWInterface* s = gib_wasser_interface_instanz();
    // Method 21 is unknown; the interface answers with a fixed placeholder instead of an empty
    // name, and that placeholder also appears in the warning of the evaluation window.
    EXPECT_EQ(QString(s->gib_auswertungsname(21)), QStringLiteral("?aw?"));
    EXPECT_EQ(QString(s->gib_typname(21)), QStringLiteral("?aw?"));
    EXPECT_EQ(QString(s->gib_auswertungsname(12)), QStringLiteral("Netz"));
    EXPECT_EQ(QString(s->gib_klassenname(5)), QStringLiteral("?klasse"));
    EXPECT_TRUE(s->ist_kennziffer(301));
    EXPECT_FALSE(s->ist_kennziffer(303));
    EXPECT_EQ(s->gib_code_alle_spannungen(), 99);
    // Installing the hooks again must keep the same instance, because pointers to it may already
    // be in use.
    installiere_wasser_hooks();
    EXPECT_EQ(gib_wasser_interface_instanz(), s);
}

}  // namespace
