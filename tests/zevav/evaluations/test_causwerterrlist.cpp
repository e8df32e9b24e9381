// The fault error list on the shared fixture: one row per check message of
// a failing fault, numbered on across faults, the status columns, the
// cancel, the shared records left alone and the same rows on the server.
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "zevav/evaluations/causwerterrlist.h"
#include "zevav/evaluations/stoeliste_anbindung.h"

#include "foundation/steuer/einstellungswerte.h"
#include "zevav/model/stoerungsliste.h"

#include "o2_zevav_auswertung.pb.h"

namespace {

using auswertung_test::AuswertungTestdaten;
using orvesta::test::zeilen_als_text;

// Every test works on the shared fault list fstoerungen, which stays empty until lade_2017() fills
// it.
class ErrlistTest : public AuswertungTestdaten {
protected:
    // The comma expression calls gib_plausiklassen() first and drops its result, so fklassen keeps
    // the setting as it stands after that call and before the body empties it.
    ErrlistTest() : fklassen((gib_plausiklassen(), gib_text_einstellung("/Orvesta/plausi_classes")))
    {
        setze_einstellung_wert("/Orvesta/plausi_classes", CQString(""));
    }
    // Runs even when an ASSERT leaves a test early, so a changed class setting does not leak into
    // the next test.
    ~ErrlistTest() override { setze_einstellung_wert("/Orvesta/plausi_classes", fklassen); }

    // The networks of 2017, one fault each, linked to its network and
    // numbered "F<operator>".
    void lade_2017()
    {
        for (const auto& b : auswertung_test::betreiber()) {
            auto n = lade_netz(b, 2017);
            CStoerung& st = stoerung(*n, b.anlass);
            st.setze_gg(n);
            st.setze_o(CQString("F%1").arg(b.nummer));
        }
    }
    // The year must match lade_2017(), otherwise the run has no faults to list.
    static std::unique_ptr<CAuswertErrlist> liste()
    {
        auto a = std::make_unique<CAuswertErrlist>();
        a->setze_auswerteevu(CQString("Alle"));
        a->auswertespg = 20;
        a->setze_jahr(2017);
        return a;
    }
    // The messages the check finds for the fault (on a copy of it).
    static QStringList meldungen(const CStoerung& st)
    {
        CStoerung kopie(st);
        // The copy is given the network explicitly, so the check judges it against the same
        // network as the original.
        kopie.setze_gg(st.gib_gg());
        CQString text;
        kopie.pruefe_plausibilitaet(text, false);
        return CAuswertErrlist::teile_meldungen(text);
    }
    CQString fklassen;
};

TEST(ErrlistMeldungen, EndmarkeAbgeschnittenJedeMarkeEineZeile)
{
    // "\\n" is a backslash followed by the letter n, "\n" a real line break. A doubled "\\n" mark
    // separates messages, and a real break splits too. One mark at the end is cut off first: "R1"
    // with two marks loses the last and splits at the other into "R1" and "". Empty text still
    // gives one empty row.
    const struct {
        const char* text;
        QStringList zeilen;
    } faelle[] = {
        {"R1 : a\\n\\nR2 : b\\n\\n", {"R1 : a", "R2 : b"}},
        {"R1 : a\\n\\nR2 : b", {"R1 : a", "R2 : b"}},
        {"R1 : zwei\nZeilen\\n\\n", {"R1 : zwei", "Zeilen"}},
        {"R1\\n\\n\\n\\n", {"R1", ""}},
        {"", {""}},
    };
    for (const auto& f : faelle) EXPECT_EQ(CAuswertErrlist::teile_meldungen(QString::fromUtf8(f.text)), f.zeilen) << f.text;
}

TEST_F(ErrlistTest, JedeMeldungEineZeileNummerLaeuftUeberStoerungenWeiter)
{
    lade_2017();
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    // Key columns SEQ, operator, network, voltage group, fault number; then
    // the error text.
    ASSERT_EQ(a->var_col, 5);
    std::vector<QStringList> erwartet;
    int n = 0;
    for (CStoerung* st : fstoerungen) {
        for (const QString& m : meldungen(*st)) {
            // Counts before use and is not reset per fault: if the first fault has two messages,
            // the second starts at 3.
            ++n;
            erwartet.push_back({QString::number(n), st->schluessel().evunummer, st->schluessel().netz_nr,
                                QString(gib_spannung_text(st->schluessel().spgruppe)), st->gib_o(), m});
        }
    }
    // The expected rows come from the check itself, so a check that finds next to nothing must not
    // pass as a match.
    ASSERT_GT(n, 3);
    EXPECT_EQ(a->num_of_rows, n);
    // Rows in key order: by seq, which follows the faults and their messages.
    EXPECT_EQ(zeilen_als_text(*a), erwartet);
}

TEST_F(ErrlistTest, StatusspalteUndOhneFehlertextEineZeileJeStoerung)
{
    lade_2017();
    auto a = liste();
    ASSERT_EQ(a->fstatusbasis, 84);
    ASSERT_EQ(a->erg_all, 2);
    EXPECT_EQ(a->gib_ergebnisueberschrift(1), CQString("FNN-Status"));
    EXPECT_FALSE(a->ist_ergebnis_aktiv(1));
    // Status on, error text off: n stays 0, every line of a fault has one key.
    a->setze_ergebnis_aktiv(0, false);
    a->setze_ergebnis_aktiv(1, true);
    // Has to follow the switching of columns and precede the run, which works with the active
    // columns.
    a->baue_aktive_varianten();
    ASSERT_TRUE(a->werte_aus(false));
    const auto zeilen = zeilen_als_text(*a);
    // Several messages of one fault fall together under its key, while network and fault number
    // keep different faults apart.
    ASSERT_EQ(zeilen.size(), fstoerungen.size());
    for (const QStringList& z : zeilen) {
        EXPECT_EQ(z.first(), QStringLiteral("0"));
        EXPECT_EQ(z.last(), QStringLiteral("Fehler"));
    }
}

TEST_F(ErrlistTest, GeteilteStoerungBleibtUnveraendert)
{
    lade_2017();
    CStoerung& st = *fstoerungen.front();
    st.setze_schreibstatus(true);
    const int status_vorher = st.gib_pruefstatus_vdn();
    // Two entries are seeded so that both clearing the map and adding to it would show.
    st.gib_pruefstatus_vek() = {{0, true}, {7, true}};
    setze_programm_schreibgeschuetzt(false);
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    // Without rows the unchanged record would prove nothing.
    ASSERT_GT(a->num_of_rows, 0);
    // The check ran on copies: no status written into the listed record.
    EXPECT_EQ(st.gib_pruefstatus_vek(), (std::map<int, bool>{{0, true}, {7, true}}));
    EXPECT_EQ(st.gib_pruefstatus_vdn(), status_vorher);
    EXPECT_FALSE(st.ist_schreibgeschuetzt());
    // Neither the program-wide read-only state (the check sets it from the
    // record it checks).
    EXPECT_FALSE(ist_programm_schreibgeschuetzt());
}

TEST_F(ErrlistTest, KundenversionEinsMitKcUndBeginnStatusAb128)
{
    setze_einstellung_wert("/Orvesta/plausi_classes", CQString("1;2"));
    // The version is needed only while liste() constructs the evaluation, which fixes its columns
    // then; the checks below still see them after the reset to 0.
    setze_kundenversion(1);
    auto a = liste();
    setze_kundenversion(0);
    std::vector<std::pair<int, bool>> spalten;
    for (const auto& e : a->ergall) spalten.emplace_back(e.first, e.second);
    EXPECT_EQ(a->fstatusbasis, 128);
    EXPECT_EQ(spalten, (std::vector<std::pair<int, bool>>{{127, true}, {99, true}, {83, true}, {128, false}, {129, false},
                                                            {130, false}}));
    EXPECT_EQ(a->gib_ergebnisueberschrift(0), CQString("Betroffenes\nKC"));
    EXPECT_EQ(a->gib_ergebnisueberschrift(4), CQString("EVU-Status"));
    EXPECT_EQ(a->gib_ergebnisueberschrift(5), CQString("Statistik-Status"));
    EXPECT_EQ(a->gib_ergebnisueberschrift(6), CQString("???"));
}

TEST_F(ErrlistTest, MaskeOeffnetDieStoerungDerZeile)
{
    lade_2017();
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    CStoerung* geoeffnet = nullptr;
    gib_stoeliste_anbindung().oeffne_stoerung = [&](CStoerung* st) { geoeffnet = st; };
    const auto zeilen = zeilen_als_text(*a);
    // The last row is opened because a lookup that always took the first fault would go unnoticed
    // on row 0.
    a->zeige_maske(static_cast<int>(zeilen.size()) - 1);
    // The callback holds a reference to a local variable, so it is removed before the ASSERT below
    // can leave the test.
    gib_stoeliste_anbindung().oeffne_stoerung = {};
    ASSERT_NE(geoeffnet, nullptr);
    EXPECT_EQ(QString(geoeffnet->gib_o()), zeilen.back()[4]);
    EXPECT_TRUE(a->mit_maske());
}

TEST_F(ErrlistTest, FilterUndStoerungOhneNetz)
{
    lade_2017();
    // The fault stays in the list without a network, and both runs must get past it.
    fstoerungen[1]->setze_gg(nullptr);
    auto a = liste();
    a->setze_auswerteevu(CQString("0300"));
    ASSERT_TRUE(a->werte_aus(false));
    const auto zeilen = zeilen_als_text(*a);
    ASSERT_FALSE(zeilen.empty());
    for (const QStringList& z : zeilen) EXPECT_EQ(z[1], QStringLiteral("0300"));

    a->setze_auswerteevu(CQString("0200"));
    ASSERT_TRUE(a->werte_aus(false));
    // The same object runs twice, so the rows of the first run must be gone as well.
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(ErrlistTest, AbbruchGibtFalschUndBehaeltNichts)
{
    lade_2017();
    auto a = liste();
    // Set before the run, so the call must return false and leave no rows.
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(ErrlistTest, LokalUndAmServerGleich)
{
    lade_2017();
    const auto r = orvesta::test::rechne_lokal_und_am_server([] {
        auto a = liste();
        // release() hands ownership to the base class pointer that the helper expects.
        return std::unique_ptr<CAuswertungen>(a.release());
    });
    // Two empty results would also be equal.
    ASSERT_FALSE(r.lokal.empty());
    EXPECT_EQ(r.server, r.lokal);
}

TEST_F(ErrlistTest, FalscherNachrichtentypLaesstZeilenStehen)
{
    lade_2017();
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    const auto vorher = zeilen_als_text(*a);
    o2_zevav::MAuswertungAntwort antwort;
    // Selects another kind of evaluation in the reply, so the whole reply must be ignored.
    antwort.mutable_anfrage()->mutable_nerrlist();
    a->rpcDeserialize(antwort);
    EXPECT_EQ(zeilen_als_text(*a), vorher);

    // Rows of another width are dropped.
    const size_t zeilen = a->ergv.size();
    ASSERT_GT(zeilen, 1u);
    // One extra cell makes the first row wider than the column count. After the round trip that
    // row alone is missing: of 5 rows, 4 remain.
    a->ergv.begin()->second.emplace_back(QStringLiteral("zu breit"));
    o2_zevav::MAuswertungAnfrage anfrage;
    a->rpcSerialize(&anfrage);
    *antwort.mutable_anfrage() = anfrage;
    a->rpcDeserialize(antwort);
    EXPECT_EQ(a->ergv.size(), zeilen - 1);
}

}  // namespace
