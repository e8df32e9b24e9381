// The exports of faults and networks from the desktop program: each record
// is saved by the server, and whether a network is stored is the server's
// answer.
#include "tests/zevav/db/client/lokale_datenbank.h"
#include "tests/zevav/db/client/testdienste.h"
#include "tests/zevav/db/stoerung_lesen_testhilfen.h"

#include "zevav/db/client_registrierung.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/schadennummern.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"

#include "o2_ux_zevav.pb.h"
#include "o2_zevav.pb.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

using orvesta::test::CLeseLog;

// Works on the program's global lists: neue_stoerung() and geladenes_netz() add records to them,
// the CImport exports walk through them, and dienste() plays the server. The desktop's own
// database is there too, so a test can check that the export left it alone.
class ExportClient : public ClientMitDatenbank {
protected:
    void SetUp() override
    {
        ClientMitDatenbank::SetUp();
        registriere_zevav_client();
        // The set-up's own calls are not of interest.
        dienste().zuruecksetzen();
    }
    void TearDown() override
    {
        // The list of networks is global. Records left in it would be exported again by the next
        // test that uses it.
        leere_netze();
        ClientMitDatenbank::TearDown();
    }
    // The fault goes into the global list, where the export finds it; the tests keep the pointer
    // only for looking at the fault and do not delete it.
    static CStoerung* neue_stoerung(const char* nummer)
    {
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(test_schluessel("N1"));
        st->setze_o(CQString(nummer));
        // Cleared here so that a write protection found after the export must have been set by the
        // export.
        st->setze_schreibschutz(false);
        gib_alle_stoerungen().push_back(st);
        return st;
    }
    // Adding to the list is what counts. The tests below drop the returned pointer.
    static std::shared_ptr<CGGDatensatz> geladenes_netz(const char* netz_nr)
    {
        auto netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = test_schluessel(netz_nr);
        gib_netzliste().push_back(netz);
        return netz;
    }
};

// One fault is accepted and one refused in the same export, to show that each is treated by its
// own answer.
TEST_F(ExportClient, StoerungenSpeichertDerServer)
{
    CStoerung* gut = neue_stoerung("E-1");
    CStoerung* abgelehnt = neue_stoerung("E-2");
    dienste().setze_handler("SchreibeStoerung",
                            [](const google::protobuf::Message& anfrage, google::protobuf::Message& antwort,
                               const CTestMetadaten&) {
                                // The handler sees only the base class of the messages. The casts
                                // are right because it is registered for SchreibeStoerung alone;
                                // for another method the types would have to change with the name.
                                const auto& a = static_cast<const o2_zevav::MSchreibeStoeAnfrage&>(anfrage);
                                // The refusal travels as an error text in an answer whose status
                                // is OK, so this is not the path of a server that does not answer.
                                if (a.b().fo() == "E-2")
                                    static_cast<o2_zevav::MSchreibeStoeAntwort&>(antwort).set_errmsg(
                                        "Keine Schreibberechtigung für Störung E-2");
                                return grpc::Status::OK;
                            });
    CLeseLog log;
    // One refused fault makes the result false, although E-1 was saved.
    EXPECT_FALSE(CImport::ExpDBStoerung(nullptr, &log, false, true));
    const auto aufrufe = dienste().gib_aufrufe("SchreibeStoerung");
    ASSERT_EQ(aufrufe.size(), 2u);
    for (const auto& aufruf : aufrufe) {
        const auto& a = static_cast<const o2_zevav::MSchreibeStoeAnfrage&>(*aufruf.anfrage);
        EXPECT_TRUE(a.strukturupdate());
        EXPECT_TRUE(a.unlock());
        // Neither fault was saved before, so there is no row to name and -1 goes out.
        EXPECT_EQ(a.stiddb(), -1);
    }
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Keine Schreibberechtigung für Störung E-2")))
        << log.meldungen.join('\n').toStdString();
    // The refused fault counts only as an error, not as exported: of two faults, one lands in each
    // number.
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 1 Störung(en) Fehler: 1")))
        << log.meldungen.join('\n').toStdString();
    // The refused fault stays in memory, writable for the next export.
    const auto& alle = gib_alle_stoerungen();
    // Looked up by address before it is used. If the export had removed the fault, the test would
    // end here and not touch the pointer.
    ASSERT_NE(std::find(alle.begin(), alle.end(), abgelehnt), alle.end());
    EXPECT_FALSE(abgelehnt->ist_schreibgeschuetzt());
    EXPECT_TRUE(gut->ist_schreibgeschuetzt());
}

// A marked fault is deleted by the server (its right and holder checks),
// never on the desktop's own connection.
TEST_F(ExportClient, MarkierteStoerungLoeschtDerServer)
{
    CStoerung* geloescht = neue_stoerung("L-1");
    CStoerung* abgelehnt = neue_stoerung("L-2");
    for (CStoerung* st : {geloescht, abgelehnt}) {
        // Deleting needs a row to name in the request. Both faults are therefore first written to
        // the local database, which gives them an id of 0 or more, and marked only after that.
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
        ASSERT_GE(st->gib_iddatenbank(), 0);
        st->setze_b_delete(true);
    }
    // Copied into the handler by value, since the request for deletion is recognised by its row
    // and carries no fault number to compare.
    const int abgelehnt_id = abgelehnt->gib_iddatenbank();
    dienste().setze_handler("loescheStoerung",
                            [abgelehnt_id](const google::protobuf::Message& anfrage, google::protobuf::Message& antwort,
                                           const CTestMetadaten&) {
                                if (static_cast<const o2_zevav::MLoescheStoerungAnfrage&>(anfrage).dbid() == abgelehnt_id)
                                    static_cast<o2_zevav::MLoescheStoerungAntwort&>(antwort).set_errmsg(
                                        "loescheStoerung::Störung bereits gelockt");
                                return grpc::Status::OK;
                            });
    CLeseLog log;
    EXPECT_FALSE(CImport::ExpDBStoerung(nullptr, &log, false, false));
    const auto aufrufe = dienste().gib_aufrufe("loescheStoerung");
    ASSERT_EQ(aufrufe.size(), 2u);
    std::vector<int> ids;
    for (const auto& aufruf : aufrufe) {
        const auto& a = static_cast<const o2_zevav::MLoescheStoerungAnfrage&>(*aufruf.anfrage);
        EXPECT_FALSE(a.mitlockmechanismus());
        ids.push_back(a.dbid());
    }
    // The requests follow the order in which the faults were added. The second was sent and
    // refused, the first accepted.
    EXPECT_EQ(ids, (std::vector<int>{geloescht->gib_iddatenbank(), abgelehnt_id}));
    // A marked fault is only deleted, not saved as well.
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 0);
    // The desktop's rows are the server's business.
    QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(CIDataBase::gib_tabellenname(edbt_stoe))));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    // Deletions are counted like saved faults: L-1 as exported, L-2 as an error.
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 1 Störung(en) Fehler: 1")))
        << log.meldungen.join('\n').toStdString();
    // An accepted deletion protects the fault from writing, as saving does; the refused one stays
    // writable.
    EXPECT_TRUE(geloescht->ist_schreibgeschuetzt());
    EXPECT_FALSE(abgelehnt->ist_schreibgeschuetzt());
}

// Whether the table holds the network: yes, no, or no answer from the
// server (never the desktop's own connection).
TEST_F(ExportClient, NetzeNachDerAntwortDesServers)
{
    dienste().setze_handler("istNetzVorhanden",
                            [](const google::protobuf::Message& anfrage, google::protobuf::Message& antwort,
                               const CTestMetadaten&) {
                                const auto& a = static_cast<const o2_zevav::MNetzAnfrageSchluessel&>(anfrage);
                                // Three outcomes from one handler: STUMM fails as a call, JA is
                                // stored, any other number is answered with no.
                                if (a.schluessel().netz_nr() == "STUMM")
                                    return grpc::Status(grpc::StatusCode::UNAVAILABLE, "weg");
                                static_cast<o2_zevav::MIstNetzVorhandenAntwort&>(antwort).set_vor(
                                    a.schluessel().netz_nr() == "JA");
                                return grpc::Status::OK;
                            });
    geladenes_netz("JA");
    geladenes_netz("NEIN");
    geladenes_netz("STUMM");
    CLeseLog log;
    CImport::ExpDBNetz(&log, false);
    // One question for each network; the failed one is not asked again.
    EXPECT_EQ(dienste().anzahl("istNetzVorhanden"), 3);
    const auto geschrieben = dienste().gib_aufrufe("SchreibeNetzPrivat");
    // Only a clear no leads to writing. A missing answer must not be taken for a no, or a stored
    // network could be written again.
    ASSERT_EQ(geschrieben.size(), 1u);
    EXPECT_EQ(static_cast<const o2_zevav::MSchreibeNetzAnfrage&>(*geschrieben[0].anfrage).b().schluessel().netz_nr(),
              "NEIN");
    const QString alles = log.meldungen.join('\n');
    EXPECT_TRUE(alles.contains(QStringLiteral("bereits in DB!"))) << alles.toStdString();
    EXPECT_TRUE(alles.contains(QString::fromUtf8(KEINE_ANTWORT_VOM_SERVER))) << alles.toStdString();
    // NEIN is the one exported. JA, already stored, and STUMM, without an answer, both count as
    // errors.
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 1 Netz(e) Fehler: 2"))) << alles.toStdString();
}

using NetzVorhandenClient = ClientTest;

// The record's question goes to the server by the key, also without a
// connection of the desktop's own.
TEST_F(NetzVorhandenClient, DerServerAntwortet)
{
    auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel = test_schluessel("N7");
    // "nein" and "keine Antwort" give the same false, so a caller who has to tell them apart
    // cannot do it by this result. In the last case vor is not used.
    const struct {
        const char* fall;
        bool antwort;
        bool vor;
        bool ergebnis;
    } faelle[] = {{"ja", true, true, true}, {"nein", true, false, false}, {"keine Antwort", false, false, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Starts each case afresh, so that the count of calls below is 1 every time and not a
        // running total.
        dienste().zuruecksetzen();
        if (fall.antwort) {
            o2_zevav::MIstNetzVorhandenAntwort a;
            a.set_vor(fall.vor);
            dienste().antworte("istNetzVorhanden", a);
        } else {
            dienste().scheitere("istNetzVorhanden");
        }
        EXPECT_EQ(CImport::istNetzVorhanden(CNetzZeiger(netz)), fall.ergebnis);
        // Holds for the failed call too: there is no second try.
        ASSERT_EQ(dienste().anzahl("istNetzVorhanden"), 1);
        EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MNetzAnfrageSchluessel>("istNetzVorhanden").schluessel().netz_nr(),
                  "N7");
    }
}

}  // namespace
