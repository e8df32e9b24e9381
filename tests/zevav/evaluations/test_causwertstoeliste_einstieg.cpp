// The fault list's built-in configurations, titles per mode, the key cells
// of a row, the row lookups of the actions and the server conversion.
#include "stoeliste_testhilfe.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "tests/users/db/bv_logsammler.h"

#include "o2_zevav_auswertung.pb.h"

#include <gtest/gtest.h>

#include <memory>

using namespace stoeliste_test;

namespace {

// The tests here check the fault list without a full evaluation run. Each starts from a new
// fixture with its own faults and list, sets the list's members directly and, where rows are
// needed, writes keys into the result map by hand before it asks for cells or faults. Mode value 1
// stays set for the whole test, so that a customer version set in a test takes effect. The server
// conversion is checked by writing one list into a request and reading it back into a second one.
class StoelisteEinstieg : public ::testing::Test {
protected:
    // The customer version is read from the session of a client.
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
    }
    // Session and customer version outlive the fixture, so both are put back or later tests would
    // run with them. The version is reset while mode 1 still applies, before the old mode returns.
    void TearDown() override
    {
        setze_kundenversion(0);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    int fmodus = 0;
    CFaelle ffaelle;
    CTestStoeliste fliste;
};

TEST_F(StoelisteEinstieg, EingebauteKonfigurationen)
{
    struct SFall {
        CQString text;
        QList<int> spalten;
        QStringList filter;
        QStringList variationen;
    };
    // The lists are compared with their order, so swapping two columns fails as well. A filter
    // entry is a bare number such as "44" or a number with a value after the colon, such as
    // "15:VU>1s".
    const SFall faelle[] = {
        {CAuswertStoeliste::gib_konf_stoerungsliste(), {93, 99, 100, 101, 102, 103, 108, 109, 114, 178}, {"44"},
         {"2", "5", "3", "9"}},
        {CAuswertStoeliste::gib_konf_stoerungsliste_station(), {230, 206, 221, 222}, {"47"}, {"2", "5", "3", "9"}},
        {CAuswertStoeliste::gib_konf_stoerung_suchen(),
         {99, 206, 302, 100},
         {"148:", "15:VU>1s", "51:mit Höhere Gewalt", "48", "47:Bitte Eingabe:Störungsnummer", "44"},
         {"2", "1", "5", "3:Spannungsgruppe", "9"}},
    };
    for (const SFall& f : faelle) {
        EXPECT_TRUE(f.text.startsWith(QStringLiteral("1;Störungsliste;Störungsliste;Alle;20;"))) << f.text.toStdString();
        EXPECT_TRUE(f.text.endsWith(QLatin1Char(';')));
        std::unique_ptr<CBasisAuswertKonf> konf(konf_from_string(f.text));
        ASSERT_TRUE(konf) << f.text.toStdString();
        // These values come from the common start of the text: in
        // "1;Störungsliste;Störungsliste;Alle;20;" the 1 is the number, "Alle" the operator and 20
        // the value of gib_spg().
        EXPECT_EQ(konf->gib_nummer(), 1);
        EXPECT_EQ(konf->gib_spg(), 20);
        EXPECT_EQ(QString(konf->gib_evu()), QStringLiteral("Alle"));
        EXPECT_EQ(konf->gib_spalten(), f.spalten);
        EXPECT_EQ(konf->gib_filter(), f.filter);
        EXPECT_EQ(konf->gib_variationen(), f.variationen);
    }
}

// The search's filter 51 is given the label that the filter knows in the
// variant, so that taking the configuration over reports nothing unknown.
TEST_F(StoelisteEinstieg, SucheWaehltHoehereGewaltDerVariante)
{
    const std::pair<unsigned, const char*> faelle[] = {{0u, "mit Höhere Gewalt"}, {25u, "mit Reg. außerg. Ereignis"}};
    for (const auto& [version, label] : faelle) {
        SCOPED_TRACE(version);
        // The version has to be set before the list is built and the configuration text is made,
        // because the label in that text depends on it: 0 gives "mit Höhere Gewalt", 25 gives "mit
        // Reg. außerg. Ereignis".
        setze_kundenversion(version);
        CAuswertStoeliste liste;
        std::unique_ptr<CBasisAuswertKonf> konf(konf_from_string(CAuswertStoeliste::gib_konf_stoerung_suchen()));
        ASSERT_TRUE(konf);
        EXPECT_TRUE(konf->gib_filter().contains(QStringLiteral("51:") + QString::fromUtf8(label)));
        orvesta::test::CBVLogSammler log;
        liste.uebernehme_konfiguration(konf.get());
        for (const QString& zeile : log.zeilen()) EXPECT_FALSE(zeile.contains(QStringLiteral("unbekannt"))) << zeile.toStdString();
        // The loop skips every other filter, so without this count it would pass even if filter 51
        // were absent. Exactly one match also rules out a duplicate.
        int gefunden = 0;
        for (int i = 0; i < liste.num_of_settings; ++i) {
            if (liste.gib_filterkennung(i) != 51u) continue;
            ++gefunden;
            EXPECT_TRUE(liste.ist_filter_gewaehlt(i));
            EXPECT_EQ(QString(liste.gib_filterwert(i)), QString::fromUtf8(label));
        }
        EXPECT_EQ(gefunden, 1);
    }
}

TEST_F(StoelisteEinstieg, TitelNachModus)
{
    fliste.setze_auswertungsname(CQString("Liste"));
    // The qualified call bypasses the override and gives the base title, from which the expected
    // texts are built. It is read after the name is set, so both sides start from the same state.
    // Mode 7 shows that a value without a title of its own falls back to the base title, as mode 0
    // does.
    const CQString basis = fliste.CAuswertungen::gib_titel();
    struct SFall {
        int modus;
        QString titel;
    };
    const SFall faelle[] = {{0, basis}, {1, "Liste"}, {2, basis + " (Stationsfilter)"}, {3, "Störung suchen"}, {7, basis}};
    for (const SFall& f : faelle) {
        fliste.fawmode = f.modus;
        EXPECT_EQ(QString(fliste.gib_titel()), f.titel) << f.modus;
    }
}

TEST_F(StoelisteEinstieg, SchluesselzellenNachVariation)
{
    CASchluessel k;
    k.seq = 12;
    k.evunummer = CQString("100");
    k.jahr = 2024;
    k.netz_nr = CQString("N1");
    k.spar = CQString("4711");
    k.region = CQString("Nord");
    k.standort = CQString("Werk");
    struct SFall {
        int id;
        int32_t stime;
        QVariant wert;
    };
    // Only ids 26, 27 and 39 take their cell from the time slot: 27 turns 3 into "03_März", while
    // 26 and 39 show the number unchanged. The other ids read their own key field, and the year
    // stays a number rather than a text.
    const SFall faelle[] = {
        {0, 0, QString("12")},          {1, 0, QString("100")},  {2, 0, 2024},       {5, 0, QString("N1")},
        {9, 0, QString("4711")},        {27, 3, QString("03_März")}, {27, 12, QString("12_Dezember")},
        {26, 17, 17},                   {39, 200, 200},          {40, 0, QString("Nord")}, {41, 0, QString("Werk")},
    };
    for (const SFall& f : faelle) {
        fliste.variationen({f.id, 13});
        k.stime = f.stime;
        // The key changes with the time slot, so without clearing, the row of an earlier case
        // would remain and could come first. The row count is set by hand because no evaluation
        // run does it here.
        fliste.ergv.clear();
        fliste.ergv[k] = {QVariant(1.5), QVariant()};
        fliste.num_of_rows = 1;
        ASSERT_TRUE(fliste.erste_zeile());
        // Id 13 adds no key cell; then both values.
        ASSERT_EQ(fliste.value_vector.size(), 3) << f.id;
        EXPECT_EQ(fliste.value_vector[0], f.wert) << f.id;
        EXPECT_EQ(fliste.value_vector[1], QVariant(1.5));
        EXPECT_FALSE(fliste.value_vector[2].isValid());
    }
}

TEST_F(StoelisteEinstieg, StoerungEinerZeile)
{
    // Both operators have a network N1 of 2024 with a fault 4711, so only the operator number in
    // the key can tell a from b.
    auto n1 = ffaelle.netz("100", "N1", 2024);
    auto n2 = ffaelle.netz("200", "N1", 2024, 5);
    CStoerung& a = ffaelle.stoerung(n1, "4711");
    CStoerung& b = ffaelle.stoerung(n2, "4711");
    fliste.variationen({2, 1, 5, 9});
    auto zeile = [&](const char* evu, const char* nr) {
        CASchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString(evu);
        k.netz_nr = CQString("N1");
        k.spar = CQString(nr);
        // An empty value is enough, since the lookups under test work from the key of a row.
        fliste.ergv[k] = {};
    };
    zeile("100", "4711");
    zeile("200", "4711");
    zeile("300", "4711");
    zeile("100", "4711_AWE");
    zeile("100", "4711_a");
    fliste.num_of_rows = static_cast<int>(fliste.ergv.size());
    // Rows in key order: 100/4711, 100/4711_AWE, 100/4711_a, 200, 300.
    EXPECT_EQ(fliste.suche_stoerung_zeile(0), &a);
    EXPECT_EQ(fliste.suche_stoerung_zeile(3), &b);
    // Three different reasons for no result: row 4 names operator 300, which has no network here,
    // row 1 carries a suffix that no fault number has, and 99 lies beyond the five rows.
    EXPECT_EQ(fliste.suche_stoerung_zeile(4), nullptr);
    EXPECT_EQ(fliste.suche_stoerung_zeile(1), nullptr);
    EXPECT_EQ(fliste.suche_stoerung_zeile(99), nullptr);
    // The class comes from the network of the fault found: 1 for n1 with the helper's default, 2
    // for n2 created with 5, and -1 when the row leads to no fault.
    EXPECT_EQ(fliste.gib_spgklasse_zeile(0), 1);
    EXPECT_EQ(fliste.gib_spgklasse_zeile(3), 2);
    EXPECT_EQ(fliste.gib_spgklasse_zeile(4), -1);
    EXPECT_EQ(QString(fliste.gib_netzbetreiber_zeile(3)), QStringLiteral("200"));
    // Ledravon: a trailing marker goes before the search, case-sensitive.
    setze_kundenversion(33);
    // The rows are unchanged, only the version differs: "4711_AWE" is now searched as "4711" and
    // finds a, while "4711_a" keeps its ending and finds nothing.
    EXPECT_EQ(fliste.suche_stoerung_zeile(1), &a);
    EXPECT_EQ(fliste.suche_stoerung_zeile(2), nullptr);
}

TEST_F(StoelisteEinstieg, NetzbetreiberOhneSpalte)
{
    // Without variation 1 the row has no operator cell, so the answer comes from the operator of
    // the evaluation. "Alle" names no single operator and therefore gives an empty text.
    fliste.variationen({2, 5, 9});
    CASchluessel k;
    fliste.ergv[k] = {};
    fliste.setze_auswerteevu(CQString("Alle"));
    EXPECT_TRUE(fliste.gib_netzbetreiber_zeile(0).isEmpty());
    fliste.setze_auswerteevu(CQString("100"));
    EXPECT_EQ(QString(fliste.gib_netzbetreiber_zeile(0)), QStringLiteral("100"));
}

TEST_F(StoelisteEinstieg, ServerformNurFuerDieStoerungsliste)
{
    fliste.sauswertungsname = CQString("vorher");
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.mutable_netz();
    fliste.rpcSerialize(&anfrage);
    EXPECT_EQ(anfrage.speziell_case(), o2_zevav::MAuswertungAnfrage::kStoeListe);
    EXPECT_EQ(anfrage.basis().sauswertungsname(), "vorher");

    CTestStoeliste andere;
    andere.sauswertungsname = CQString("bleibt");
    o2_zevav::MAuswertungAntwort fremd;
    // A reply for another kind of evaluation must leave the list untouched, including the name in
    // the common part, so "fremd" must not arrive.
    fremd.mutable_anfrage()->mutable_basis()->set_sauswertungsname("fremd");
    fremd.mutable_anfrage()->mutable_netz();
    andere.rpcDeserialize(fremd);
    EXPECT_EQ(QString(andere.sauswertungsname), QStringLiteral("bleibt"));
    o2_zevav::MAuswertungAntwort eigen;
    *eigen.mutable_anfrage() = anfrage;
    andere.rpcDeserialize(eigen);
    EXPECT_EQ(QString(andere.sauswertungsname), QStringLiteral("vorher"));
}

}  // namespace
