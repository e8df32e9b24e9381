// The desktop's side of deleting a stored voltage dip and of the smart-meter
// stages: what it asks the server, that a dip never stored asks nothing, and
// that a refusal is reported as a failure, never as done.
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/einbrueche_db.h"
#include "zevav/db/einzelsaetze_db.h"
#include "zevav/db/smartmeter_db.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/spannungseinbruch.h"

#include "foundation/db/cdbdaten.h"

#include "o2_ux_zevav.pb.h"

#include <string>

namespace {

// Every handler answers with fantwort as its error text: empty means done, anything else is a
// refusal. The handlers read it through this when they are called, so a test switches from success
// to refusal by assigning it, without registering anything again.
class EinbruchSmartMeterImClient : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        dienste().setze_handler("loescheSpannungseinbruch",
                                [this](const google::protobuf::Message&, google::protobuf::Message& antwort,
                                       const CTestMetadaten&) {
                                    o2_zevav::MLoescheSpannungseinbruchAntwort r;
                                    r.set_errmsg(fantwort);
                                    // The handler sees only the general message type. CopyFrom
                                    // needs both sides to be of the same type, so r has to be the
                                    // reply type of exactly this call.
                                    antwort.CopyFrom(r);
                                    // The call itself succeeds even for a refusal; the reason
                                    // travels in errmsg. The client therefore has to look at the
                                    // text and not only at the status.
                                    return grpc::Status::OK;
                                });
        // Writing and removing share one reply type, so one handler body serves both names.
        for (const char* rpc : {"schreibeSmartMeterVUId", "entferneSmartMeterVUId"})
            dienste().setze_handler(rpc, [this](const google::protobuf::Message&, google::protobuf::Message& antwort,
                                                const CTestMetadaten&) {
                o2_zevav::MSmartMeterVUIdAntwort r;
                r.set_errmsg(fantwort);
                antwort.CopyFrom(r);
                return grpc::Status::OK;
            });
        dienste().setze_handler("leseSmartMeterVU", [this](const google::protobuf::Message&,
                                                          google::protobuf::Message& antwort, const CTestMetadaten&) {
            o2_zevav::MLeseSmartMeterVUAntwort r;
            r.set_errmsg(fantwort);
            // A refusal carries no rows, so the reading test cannot get data and an error
            // together.
            if (fantwort.empty()) {
                CSmartMeterVUSatz s;
                s.smvuid = 4;
                s.stid = 12;
                s.beginn = CZeitVDN(5, 3, 2024, 6, 0, 0, 0);
                s.gpart = CQString("GP 4");
                // Fills the message with the program's own conversion, so the reading test covers
                // both directions. s.ende stays unset on purpose: it has to arrive as an invalid
                // time.
                CImport::schreibe_smartmeter_nachricht(s, *r.add_saetze());
            }
            antwort.CopyFrom(r);
            return grpc::Status::OK;
        });
        fstoerung = std::make_unique<CStoerung>(4, 2);
        // Gives the fault a stored id, so in the dip test only the missing row id of the dip can
        // hold the request back.
        fstoerung->setze_iddatenbank(12);
    }

    std::string fantwort;
    std::unique_ptr<CStoerung> fstoerung;
};

TEST_F(EinbruchSmartMeterImClient, EinbruchNurMitGespeicherterZeileUndFehlerGemeldet)
{
    CSpannungseinbruch einbruch(fstoerung.get());
    // Never stored: the unset marker is no row id.
    for (int rid : {-1, 99999999}) {
        // Both values have to be recognised as "no row"; passing either on would ask the server to
        // delete a row that does not exist.
        einbruch.gib_daten().setze_int(CImport::se_i_rid, rid);
        CImport::loesche_spannungseinbrueche(einbruch);
    }
    EXPECT_EQ(dienste().anzahl("loescheSpannungseinbruch"), 0);

    // An empty string is the success result of this call; a refusal comes back as its text, as the
    // last check shows.
    EXPECT_EQ(CImport::o2_client_loesche_spannungseinbruch(12, 7), CQString());
    ASSERT_EQ(dienste().anzahl("loescheSpannungseinbruch"), 1);
    const auto a = dienste().letzte_anfrage<o2_zevav::MLoescheSpannungseinbruchAnfrage>("loescheSpannungseinbruch");
    // Fault id and row id are both plain numbers, so the different values 12 and 7 would reveal
    // swapped arguments.
    EXPECT_EQ(a.stid(), 12);
    EXPECT_EQ(a.rid(), 7);

    fantwort = "Stoerungsdatensatz mit id 12 ist gesperrt von bob";
    EXPECT_EQ(CImport::o2_client_loesche_spannungseinbruch(12, 7), CQString(fantwort.c_str()));
}

TEST_F(EinbruchSmartMeterImClient, StufenVomServerUndAbgelehnteZuordnungIstKeinErfolg)
{
    const auto saetze = CImport::lese_smartmeter_vu(12, 0, CZeitVDN(), CZeitVDN(), CQString());
    // Stops the test here if nothing came back, since the following lines read element 0.
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0].smvuid, 4);
    EXPECT_EQ(saetze[0].gpart, CQString("GP 4"));
    EXPECT_EQ(saetze[0].beginn, CZeitVDN(5, 3, 2024, 6, 0, 0, 0));
    EXPECT_TRUE(saetze[0].ende.ist_ungueltig());
    EXPECT_EQ(CImport::gib_SmartMeterVUSumLV(12, CQString()), 1);

    EXPECT_TRUE(CImport::schreibe_SmartMeterVUId(4, 12));
    // A stage id of 0 is still sent, unlike the fault id -1 further down; the request has to carry
    // the 0 unchanged.
    EXPECT_TRUE(CImport::entferne_SmartMeterVUId(0, 12));
    const auto z = dienste().letzte_anfrage<o2_zevav::MSmartMeterVUIdAnfrage>("entferneSmartMeterVUId");
    EXPECT_EQ(z.smvuid(), 0);
    EXPECT_EQ(z.stid(), 12);

    fantwort = "Keine Schreibberechtigung für Störung mit ID 12";
    // Created after the successful calls, so it collects only what the three refused ones report.
    orvesta::test::CBVLogSammler log;
    EXPECT_FALSE(CImport::schreibe_SmartMeterVUId(4, 12));
    EXPECT_FALSE(CImport::entferne_SmartMeterVUId(4, 12));
    // An empty list alone could also mean that there are no stages; the log line is what tells the
    // refusal apart.
    EXPECT_TRUE(CImport::lese_smartmeter_vu(12, 0, CZeitVDN(), CZeitVDN(), CQString()).empty());
    // One line for each of the three refused calls: write, remove and read.
    EXPECT_EQ(log.zeilen(300).size(), 3) << log.alles().toStdString();
    // A fault never stored asks nothing.
    const int vorher = dienste().anzahl("schreibeSmartMeterVUId");
    // The handler would still refuse, so false alone proves nothing here; the unchanged number of
    // requests shows that the server was not asked.
    EXPECT_FALSE(CImport::schreibe_SmartMeterVUId(4, -1));
    EXPECT_EQ(dienste().anzahl("schreibeSmartMeterVUId"), vorher);
}

}  // namespace
