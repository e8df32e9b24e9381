// The fault entry form's requests for one fault in client mode, against
// the in-process test services; and what they do outside the client.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/entry/stoerung_bearbeitung.h"

#include "zevav/db/datensatzsperren.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/sessionvars.h"

#include "o2_ux_zevav.pb.h"

#include <functional>
#include <memory>

namespace {

using StoerungBearbeitung = ClientTest;

// Calls the request functions of the entry form directly, without a window, and compares their
// result with the requests the test services recorded. They report failure as a text, and an empty
// text means success; reading and locking return a structure that carries this text. Each test
// starts from a fault built here, whose number and name come from the same id and whose remark
// differs from what the server later delivers. Depending on the test, the services answer by
// default, with a prepared message, through a handler or not at all.
std::unique_ptr<CStoerung> gespeicherte_stoerung(int id)
{
    auto st = std::make_unique<CStoerung>(0, 2);
    st->setze_o(CQString("S-%1").arg(id));
    st->setze_iddatenbank(id);
    st->setze_bemerkung(CQString("im Formular"));
    st->setze_zeitletzteaenderung(CZeitVDN(2, 3, 2024, 4, 5, 6, 0));
    return st;
}

o2_zevav::MLoescheLockStoerungAntwort freigabe(const char* fehler)
{
    o2_zevav::MLoescheLockStoerungAntwort a;
    a.set_errmsg(fehler);
    return a;
}

// Outside the server's client no request goes out and nothing counts as
// done: the write, the release and the synchronisation answer a failure.
TEST_F(StoerungBearbeitung, AusserhalbDesClientsWirdNichtsAlsErledigtGemeldet)
{
    const auto st = gespeicherte_stoerung(12);
    for (int modus : {0, 1}) {
        SCOPED_TRACE(modus);
        // The mode belongs to the one session object shared by the process, so it is set back to 2
        // after the loop.
        CSessionVars::gib_instanz().setze_modus_wert(modus);
        // The functions are only stored here and run in the loop below, under the mode just set.
        const std::function<CQString()> aufrufe[] = {
            [&] { return erfassung::schreibe(*st, false); }, [&] { return erfassung::schreibe(*st, true); },
            [&] { return erfassung::gib_frei(*st); },        [&] { return erfassung::nimm_sperre_weg(*st); },
            [&] { return erfassung::synchronisiere(*st); }};
        for (const auto& aufruf : aufrufe) EXPECT_FALSE(aufruf().isEmpty());
        EXPECT_EQ(erfassung::sperre(*st).fehler, CQString("--"));
    }
    CSessionVars::gib_instanz().setze_modus_wert(2);
    // Counts requests of every kind: six calls in each of two modes, twelve in all, and none may
    // reach the server.
    EXPECT_EQ(dienste().anzahl(), 0);
}

TEST_F(StoerungBearbeitung, SchreibenMitUndOhneFreigabe)
{
    const auto st = gespeicherte_stoerung(12);
    for (bool freigeben : {false, true}) {
        EXPECT_EQ(erfassung::schreibe(*st, freigeben), CQString());
        // Takes the latest request, so the second pass sees its own and not that of the first,
        // without a reset in between.
        const auto a = dienste().letzte_anfrage<o2_zevav::MSchreibeStoeAnfrage>("SchreibeStoerung");
        EXPECT_EQ(a.unlock(), freigeben);
        EXPECT_FALSE(a.strukturupdate());
        EXPECT_EQ(a.st().fiddatenbank(), 12);
    }
}

// A takeover asks for the plain release first; only when that is refused
// the server's removal for administrators, which decides by the session.
TEST_F(StoerungBearbeitung, UebernahmeErstFreigabeDannEntfernenDurchDenAdministrator)
{
    const auto st = gespeicherte_stoerung(31);
    // Each row gives the server's answers in order, the text the takeover must return and the
    // number of requests it may need.
    const struct {
        std::vector<const char*> antworten;
        const char* ergebnis;
        int aufrufe;
    } faelle[] = {
        {{""}, "", 1},
        {{"gesperrt von bert", ""}, "", 2},
        {{"gesperrt von bert", "Funktion nur für Administratoren verfügbar."},
         "Funktion nur für Administratoren verfügbar.", 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ergebnis);
        dienste().zuruecksetzen();
        std::size_t n = 0;
        dienste().setze_handler("loescheLockStoerung", [&](const google::protobuf::Message&,
                                                           google::protobuf::Message& antwort, const CTestMetadaten&) {
            // The last answer is repeated once the list is used up: with two answers, calls one,
            // two and three get index 0, 1 and 1. A surplus call therefore stays within the list
            // and shows up in the count below.
            antwort.CopyFrom(freigabe(f.antworten[std::min(n++, f.antworten.size() - 1)]));
            return grpc::Status::OK;
        });
        // The answer to the last request decides. In the second row the text "gesperrt von bert"
        // is dropped because the removal succeeds; in the third row the administrator text is
        // returned in its place.
        EXPECT_EQ(erfassung::nimm_sperre_weg(*st), CQString(f.ergebnis));
        const auto aufrufe = dienste().gib_aufrufe("loescheLockStoerung");
        ASSERT_EQ(static_cast<int>(aufrufe.size()), f.aufrufe);
        for (std::size_t i = 0; i < aufrufe.size(); ++i) {
            // The release uses the same request message as the lock, so it is unpacked as that
            // type.
            o2_zevav::MLockStoerungAnfrage a;
            a.CopyFrom(*aufrufe[i].anfrage);
            EXPECT_EQ(a.dbid(), 31);
            // Only the second request, index 1, is marked as the administrative removal; the fault
            // and the kind of lock are the same in both.
            EXPECT_EQ(a.verwaltung(), i == 1);
            EXPECT_EQ(a.sperrart(), int(EEntsperrart::stoerung));
        }
    }
}

TEST_F(StoerungBearbeitung, NeuGelesenUebernimmtDieGespeichertenWerte)
{
    const auto st = gespeicherte_stoerung(44);
    std::shared_ptr<CGGDatensatzBasis> netz = std::make_shared<CGGDatensatz>();
    // The answer carries no such network object, so the one set here has to survive the reading.
    st->setze_gg(netz);
    o2_zevav::MLeseEineStoerungAntwort antwort;
    antwort.set_ok(true);
    antwort.set_modified(true);
    antwort.mutable_stoer()->mutable_b()->set_fo("S-44");
    antwort.mutable_stoer()->mutable_st()->set_fiddatenbank(44);
    antwort.mutable_stoer()->mutable_st()->set_fbemerkung("gespeichert");
    dienste().antworte("LeseEineStoerung", antwort);

    const erfassung::SLesung l = erfassung::lies_neu(*st);
    EXPECT_EQ(l.fehler, CQString());
    EXPECT_EQ(l.anzahl, 1);
    EXPECT_TRUE(l.geaendert);
    // The answer leaves its lock field unset, which protobuf reads as false.
    EXPECT_FALSE(l.gelockt);
    EXPECT_EQ(st->gib_bemerkung(), CQString("gespeichert"));
    // Compares the pointers: the fault must keep this very object, not an equal copy.
    EXPECT_EQ(st->gib_gg(), netz);
    EXPECT_EQ(st->gib_iddatenbank(), 44);
    const auto a = dienste().letzte_anfrage<o2_zevav::MLeseEineStoerungAnfrage>("LeseEineStoerung");
    EXPECT_EQ(a.dbid(), 44);
    // Reading again only fetches the values; it does not ask for the lock at the same time.
    EXPECT_FALSE(a.setlock());

    // No answer, or no record: nothing found, the fault unchanged.
    dienste().scheitere("LeseEineStoerung");
    const erfassung::SLesung ohne = erfassung::lies_neu(*st);
    EXPECT_EQ(ohne.fehler, CQString(KEINE_ANTWORT_VOM_SERVER));
    EXPECT_EQ(ohne.anzahl, 0);
    o2_zevav::MLeseEineStoerungAntwort fehlt;
    fehlt.set_ok(false);
    fehlt.set_errmsg("Störung nicht gelesen");
    // Takes the place of the failure set above, so this reading gets an answer, but one without a
    // record, and the server's own text is passed on.
    dienste().antworte("LeseEineStoerung", fehlt);
    const erfassung::SLesung keine = erfassung::lies_neu(*st);
    EXPECT_EQ(keine.fehler, CQString("Störung nicht gelesen"));
    EXPECT_EQ(keine.anzahl, 0);
    // Checked after both failed readings: the remark is still the one from the successful reading,
    // neither emptied nor set back to "im Formular".
    EXPECT_EQ(st->gib_bemerkung(), CQString("gespeichert"));
}

}  // namespace
