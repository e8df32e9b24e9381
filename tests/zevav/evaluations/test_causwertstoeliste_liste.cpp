// Building the fault list: one row per fault that passes, in key order;
// equal keys keep both faults; faults without network, filtered by force
// majeure or by the planned/stochastic choice give no row; a cancel keeps
// the rows built so far; on the server only readable networks.
#include "stoeliste_testhilfe.h"

#include "evaluations/auswertungsfabrik.h"

#include <gtest/gtest.h>

using namespace stoeliste_test;

namespace {

// These tests create faults, run the evaluation and compare the resulting rows. The fixture
// registers a counting data interface as the source for the run and gives the list three key
// variations, so that rows can be recognised by their fault number. Filters, year and cancel flag
// are set on the list before or during a run, and several tests run the same list repeatedly. The
// server test goes through the evaluation factory instead and reads the rows back from the reply.
class StoelisteListe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source hands out a pointer to a fixture member, so TearDown has to replace it with
        // an empty one before the fixture is destroyed.
        setze_auswertungs_daten_interface_quelle([this] { return &fdaten; });
        // Variations 2, 5 and 9 become the key cells year, network and fault number, in this
        // order. The index 2 used in nummern() depends on it.
        fliste.variationen({2, 5, 9});
    }
    void TearDown() override { setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle()); }

    // The fault numbers of the rows (key column 3).
    std::vector<QString> nummern()
    {
        // A row with fewer than three cells yields "?", so the comparison fails with a readable
        // text instead of reading past the end.
        std::vector<QString> n;
        for (const auto& z : zeilen_von(fliste)) n.push_back(z.size() > 2 ? z[2].toString() : QString("?"));
        return n;
    }

    CZaehlendeSchnittstelle fdaten;
    CFaelle ffaelle;
    CTestStoeliste fliste;
};

TEST_F(StoelisteListe, OhneStoerungenLeer)
{
    // An evaluation without faults still succeeds; true does not mean that there are rows.
    EXPECT_TRUE(fliste.auswerten());
    EXPECT_EQ(fliste.num_of_rows, 0);
    EXPECT_TRUE(fliste.ergv.empty());
    EXPECT_FALSE(fliste.erste_zeile());
}

TEST_F(StoelisteListe, JedeStoerungEineZeileInSchluesselordnung)
{
    auto n1 = ffaelle.netz("100", "N1", 2024);
    auto n2 = ffaelle.netz("100", "N2", 2024);
    // The faults are created out of order on purpose. Sorting by network puts N1 before N2, then
    // by number A-0 before A-1.
    ffaelle.stoerung(n2, "B-2");
    ffaelle.stoerung(n1, "A-1");
    ffaelle.stoerung(nullptr, "OHNE");  // no network: never a row
    ffaelle.stoerung(n1, "A-0");
    ASSERT_TRUE(fliste.auswerten());
    EXPECT_EQ(fliste.num_of_rows, 3);
    EXPECT_EQ(nummern(), (std::vector<QString>{"A-0", "A-1", "B-2"}));
    // Key columns year, network, number, then one cell per shown column.
    const auto z = zeilen_von(fliste);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].size(), 3u + 2u);
    EXPECT_EQ(z[0][0].toInt(), 2024);
    EXPECT_EQ(z[0][1].toString(), QStringLiteral("N1"));
    // The interface is reached once per row, so the fault without network does not count. This is
    // checked before the second run, as the counter belongs to the fixture and would go on
    // counting.
    EXPECT_EQ(fdaten.fanzahl, 3);
    // A second run starts afresh.
    ASSERT_TRUE(fliste.auswerten());
    EXPECT_EQ(fliste.num_of_rows, 3);
}

TEST_F(StoelisteListe, GleicheNummerImNetzBehaeltBeideStoerungen)
{
    auto n1 = ffaelle.netz("100", "N1", 2024);
    // Both faults show the key 2024, N1, "7" and differ only in their begin. If the second
    // replaced the first, two rows would remain instead of three.
    ffaelle.stoerung(n1, "7", "01.03.2024 10:00:00");
    ffaelle.stoerung(n1, "7", "02.03.2024 10:00:00");
    ffaelle.stoerung(n1, "8");
    ASSERT_TRUE(fliste.auswerten());
    EXPECT_EQ(fliste.num_of_rows, 3);
    EXPECT_EQ(nummern(), (std::vector<QString>{"7", "7", "8"}));
}

TEST_F(StoelisteListe, HoehereGewaltNachAuswahl)
{
    auto n = ffaelle.netz("100", "N1", 2024);
    ffaelle.stoerung(n, "ohne");
    ffaelle.stoerung(n, "sturm").setze_hg(2);
    ffaelle.stoerung(n, "sonst").setze_hg(9);
    struct SFall {
        const char* text;
        std::vector<QString> erwartet;
    };
    // The value 2 set with setze_hg answers to "Sturm" and 9 to "Sonstiges"; a fault without a
    // value counts as not force majeure. An unknown label filters nothing. The expected numbers
    // stand in key order, not in order of creation.
    const SFall faelle[] = {
        {"mit Höhere Gewalt", {"ohne", "sonst", "sturm"}},
        {"ohne Höhere Gewalt", {"ohne"}},
        {"nur Höhere Gewalt", {"sonst", "sturm"}},
        {"nur Höhere Gewalt Sturm", {"sturm"}},
        {"nur Höhere Gewalt Sonstiges", {"sonst"}},
        {"nur Höhere Gewalt Hochwasser", {}},
        {"kein Label", {"ohne", "sonst", "sturm"}},
    };
    for (const SFall& f : faelle) {
        // All cases share one list, so the previous choice has to go first or its filter would
        // still apply.
        fliste.loesche_auswahl_zwei();
        fliste.filter(51, f.text, false, 5);
        ASSERT_TRUE(fliste.auswerten());
        EXPECT_EQ(nummern(), f.erwartet) << f.text;
    }
}

TEST_F(StoelisteListe, GeplantStochastischNachAuswahl)
{
    auto n = ffaelle.netz("100", "N1", 2024);
    ffaelle.stoerung(n, "vu").setze_unterbrechung(1);
    ffaelle.stoerung(n, "ohne_vu").setze_unterbrechung(0);
    // This fault has no interruption, like "ohne_vu", but fault type 2. It separates the two
    // choices "ohne VU": the plain one keeps both faults, the one "ohne Erdschluss" drops this
    // one.
    CStoerung& erd = ffaelle.stoerung(n, "erd_ohne_vu");
    erd.setze_unterbrechung(0);
    erd.setze_fehlerart(2);
    struct SFall {
        const char* text;
        int art;
        bool knopf;
        std::vector<QString> erwartet;
    };
    const SFall faelle[] = {
        {"nur stoch. VU", 4, false, {"vu"}},
        {"nur stochastisch", 4, false, {"erd_ohne_vu", "ohne_vu", "vu"}},
        {"nur stoch. ohne VU", 4, false, {"erd_ohne_vu", "ohne_vu"}},
        {"nur stoch. ohne VU ohne Erdschluss", 4, false, {"ohne_vu"}},
        {"nur GVU", 4, false, {}},
        // Not a choice list: only planned faults, or with the button the
        // stochastic ones with an interruption.
        {"x", 0, false, {}},
        {"x", 0, true, {"vu"}},
    };
    for (const SFall& f : faelle) {
        fliste.loesche_auswahl_zwei();
        fliste.filter(17, f.text, true, f.art);
        // Slot 0 belongs to the filter just added, because the selection was emptied before. The
        // same filter "x" gives no row without the button and "vu" with it.
        if (f.knopf) {
            fliste.checked_buttsettings_vector[0] = true;
            fliste.buttname_settings_vector[0] = CQString(f.text);
        }
        ASSERT_TRUE(fliste.auswerten());
        EXPECT_EQ(nummern(), f.erwartet) << f.text << " " << f.knopf;
    }
    // Not ticked: no filter.
    fliste.loesche_auswahl_zwei();
    // The third argument is the tick. The same text gave no rows when ticked, so three rows show
    // that the filter is ignored.
    fliste.filter(17, "nur GVU", false);
    ASSERT_TRUE(fliste.auswerten());
    EXPECT_EQ(fliste.num_of_rows, 3);
}

TEST_F(StoelisteListe, JahrDerAuswertungFiltertNetze)
{
    // Operator and network name are the same in both years, so only the year of the network can
    // decide.
    ffaelle.stoerung(ffaelle.netz("100", "N1", 2023), "alt");
    ffaelle.stoerung(ffaelle.netz("100", "N1", 2024), "neu");
    fliste.auswertejahr = 2024;
    ASSERT_TRUE(fliste.auswerten());
    EXPECT_EQ(nummern(), (std::vector<QString>{"neu"}));
}

TEST_F(StoelisteListe, AbbruchBehaeltDieBisherigenZeilen)
{
    auto n = ffaelle.netz("100", "N1", 2024);
    for (const char* nr : {"1", "2", "3", "4", "5"}) ffaelle.stoerung(n, nr);
    // The callback runs inside the evaluation and sets the cancel flag at the second row. That row
    // is still kept, the third is not begun, and the run returns true.
    fdaten.fbeim_setzen = [this](int anzahl) {
        if (anzahl == 2) fliste.fabbruch = true;
    };
    EXPECT_TRUE(fliste.auswerten());
    EXPECT_EQ(nummern(), (std::vector<QString>{"1", "2"}));
}

TEST_F(StoelisteListe, MonatAlsZeitschlitz)
{
    auto n = ffaelle.netz("100", "N1", 2024);
    ffaelle.stoerung(n, "m", "15.03.2024 10:00:00");
    ffaelle.stoerung(n, "d", "15.12.2024 10:00:00");
    ffaelle.stoerung(n, "x");
    // The time variable has to match variation 27, so that the key's time slot holds the month. By
    // number alone "d" would come before "m"; March before December shows that the month sorts
    // first.
    fliste.fzeitvariable = 27;
    fliste.variationen({27, 9});
    ASSERT_TRUE(fliste.auswerten());
    std::vector<QString> monate;
    for (const auto& z : zeilen_von(fliste)) monate.push_back(z[0].toString() + QLatin1Char('/') + z[1].toString());
    // Invalid begin: -1 sorts first.
    ASSERT_EQ(monate.size(), 3u);
    EXPECT_EQ(monate[1], QStringLiteral("03_März/m"));
    EXPECT_EQ(monate[2], QStringLiteral("12_Dezember/d"));
}

// On the server the session's read right decides which networks appear.
constexpr uint32_t kKlasse = 4651;

TEST_F(StoelisteListe, AmServerNurLesbareNetze)
{
    ffaelle.stoerung(ffaelle.netz("100", "N1", 2024, 2, 11), "lesbar");
    ffaelle.stoerung(ffaelle.netz("100", "N2", 2024, 2, 12), "geheim");
    // The factory creates its own list for the request, so the variations are set in the creator
    // and not taken from the fixture's list.
    CAuswertungsfabrik::registriere(kKlasse, [](const SAuswertungsSitzung&) {
        auto l = std::make_unique<CTestStoeliste>();
        l->variationen({2, 5, 9});
        return std::unique_ptr<CBasisAuswertungen>(std::move(l));
    });
    SAuswertungsSitzung sitzung;
    // The right is asked by network id, the last argument of netz() above: 11 may be read, 12 may
    // not.
    sitzung.darf_lesen = [](int32_t id) { return id == 11; };
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.set_class_id(kKlasse);
    fliste.rpcSerialize(&anfrage);
    o2_zevav::MAuswertungAntwort antwort;
    ASSERT_TRUE(CAuswertungsfabrik::rechne(anfrage, sitzung, antwort));
    // The registry outlives the test, so the entry is overwritten with an empty creator once the
    // result is there.
    CAuswertungsfabrik::registriere(kKlasse, {});
    EXPECT_TRUE(antwort.anfrage().has_stoeliste());
    // This list has computed nothing itself; its one row comes entirely from the reply.
    CTestStoeliste client;
    client.rpcDeserialize(antwort);
    EXPECT_EQ(client.num_of_rows, 1);
    // Locally (no session) both.
    ASSERT_TRUE(fliste.auswerten());
    EXPECT_EQ(fliste.num_of_rows, 2);
}

}  // namespace

// Date-time cells are made once per clock reading within a run: faults that
// share a time and faults that do not each show their own times, with the
// weekday of their begin.
TEST_F(StoelisteListe, ZeitzellenJeStoerung)
{
    // The four columns show begin, first change, end and weekday, in the order of cells 3 to 6
    // below. The column count is kept separately and has to follow the list of types.
    fliste.erg_typ = {99, 110, 319, 422};
    fliste.erg_col = fliste.erg_typ.size();
    auto netz = ffaelle.netz("100", "N1", 2024);
    const char* const beginne[] = {"03.06.2024 10:15:00", "03.06.2024 10:15:00", "09.06.2024 23:59:59",
                                   "31.12.2024 00:00:01"};
    std::vector<CStoerung*> faelle;
    int i = 0;
    for (const char* beginn : beginne) {
        // The numbers "1" to "4" make key order equal to creation order, so row r belongs to
        // faelle[r].
        CStoerung& st = ffaelle.stoerung(netz, QByteArray::number(++i).constData(), beginn);
        st.setze_zeitersteaenderung(CZeitVDN("01.06.2024 08:00:00"));
        // The counter has already been raised here, so faults 1 and 3 get the end on 3 June and
        // faults 2 and 4 the one on 10 June. Faults 1 and 2 thus share their begin but not their
        // end, which would expose a cell reused for the wrong time.
        st.setze_te(CZeitVDN(i % 2 ? "03.06.2024 11:00:00" : "10.06.2024 01:00:00"));
        faelle.push_back(&st);
    }
    ASSERT_TRUE(fliste.auswerten());
    const auto z = zeilen_von(fliste);
    ASSERT_EQ(z.size(), faelle.size());
    const char* const tage[] = {"Montag", "Montag", "Sonntag", "Dienstag"};
    for (size_t r = 0; r < z.size(); ++r) {
        const CStoerung& st = *faelle[r];
        ASSERT_EQ(z[r].size(), 3u + 4u);
        EXPECT_EQ(z[r][3], QVariant(st.gib_ta().gib_qdatetime())) << r;
        EXPECT_EQ(z[r][4], QVariant(st.gib_zeitersteaenderung().gib_qdatetime())) << r;
        EXPECT_EQ(z[r][5], QVariant(st.gib_te().gib_qdatetime())) << r;
        EXPECT_EQ(z[r][6].toString(), QString::fromLatin1(tage[r])) << r;
    }
}
