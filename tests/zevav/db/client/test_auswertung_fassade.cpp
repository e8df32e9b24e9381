// Evaluations run by the server.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/auswertung_fassade.h"
#include "zevav/db/client_verbindung.h"

namespace {

// A fault-list evaluation: sends its counters' start value, reads the
// counts back from an answer of its own class only.
class CTestListe : public CServerAuswertung {
public:
    // rpcSerialize does not write this number, yet the test expects it as class_id in the request,
    // so it has to be filled in from here outside this class.
    uint32_t gib_auswertungs_klassen_id() const override { return 4711; }
    void rpcSerialize(o2_zevav::MAuswertungAnfrage& anfrage) const override
    {
        anfrage.mutable_stoeliste()->set_u_plausi_start(3);
    }
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override
    {
        // Counted before the class check, so the tests can tell an answer that arrived for another
        // class (gelesen 1, ok_count -1) from no answer at all (gelesen 0).
        ++gelesen;
        // Without this check a foreign answer would overwrite the result with 0, because protobuf
        // returns a default message for an unset member.
        if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kStoeListe) return;
        ok_count = antwort.anfrage().stoeliste().ok_count();
    }
    int gelesen = 0;
    // The start value -1 differs from protobuf's default 0, so an untouched result stays
    // recognisable.
    int ok_count = -1;
};

class AuswertungFassade : public ClientTest {};

TEST_F(AuswertungFassade, AnfrageUndErgebnis)
{
    o2_zevav::MAuswertungAntwort antwort;
    // The result travels inside the request message that is embedded in the answer.
    antwort.mutable_anfrage()->mutable_stoeliste()->set_ok_count(12);
    dienste().antworte("erstelleAuswertung", antwort);
    CTestListe liste;
    EXPECT_EQ(CAuswertungFassade::gib_instanz().erstelleAuswertung(liste), QString());
    EXPECT_EQ(liste.ok_count, 12);
    const auto a = dienste().letzte_anfrage<o2_zevav::MAuswertungAnfrage>("erstelleAuswertung");
    EXPECT_EQ(a.class_id(), 4711u);
    EXPECT_EQ(a.stoeliste().u_plausi_start(), 3u);
    const auto md = dienste().letzte_metadaten("erstelleAuswertung");
    ASSERT_EQ(md.count("session-id"), 1u);
    EXPECT_EQ(md.find("session-id")->second, CClientVerbindung::gib_instanz().gib_session_id());
}

TEST_F(AuswertungFassade, AntwortEinerAnderenKlasseLaesstDieErgebnisse)
{
    o2_zevav::MAuswertungAntwort antwort;
    // Touching the member is enough to select this case; no field in it needs a value.
    antwort.mutable_anfrage()->mutable_disqual();
    dienste().antworte("erstelleAuswertung", antwort);
    CTestListe liste;
    EXPECT_EQ(CAuswertungFassade::gib_instanz().erstelleAuswertung(liste), QString());
    EXPECT_EQ(liste.gelesen, 1);
    EXPECT_EQ(liste.ok_count, -1);
}

TEST_F(AuswertungFassade, OhneAntwortFesterTextOhneProtokoll)
{
    dienste().scheitere("erstelleAuswertung");
    CTestListe liste;
    CTestMeldungen meldungen;
    EXPECT_EQ(CAuswertungFassade::gib_instanz().erstelleAuswertung(liste),
              QStringLiteral("Auswertung konnte nicht erstellt werden"));
    EXPECT_EQ(liste.gelesen, 0);
    EXPECT_TRUE(meldungen.alle().empty());
}

}  // namespace
