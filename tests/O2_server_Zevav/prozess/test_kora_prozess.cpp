// kora_server as a process: its start from a control file on temporary
// SQLite databases, a call of the test service on loopback with the test
// session, logins, a fault read, locked and written by two desktops through
// the generated stubs, the end by SIGTERM or SIGKILL and what the next start
// finds; and the ways a start fails.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"

#include "o2_login.grpc.pb.h"
#include "o2_session.grpc.pb.h"
#include "o2_test.grpc.pb.h"
#include "o2_ux_zevav.grpc.pb.h"
#include "o2_zevav.grpc.pb.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/zevav/db/strom_testeinstellungen.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datensatzsperren.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <grpcpp/grpcpp.h>

#include <chrono>
#include <functional>
#include <csignal>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using orvesta::test::schreibe_datei;
using orvesta::test::CKoraKlient;
using orvesta::test::CKoraProzess;
using orvesta::test::KoraServer;
using orvesta::test::warte_auf_bereitschaft;
using orvesta::test::STATISTIK;

// The whole error text is compared, so one more line on it, even a harmless warning, fails the
// test. The exit code is 0: a call without arguments is answered with the message and does not
// count as a failed start.
TEST(KoraProzess, OhneArgumenteNurDieMeldung)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CKoraProzess kora(verz.qpfad(), {});
    ASSERT_TRUE(kora.ist_gestartet());
    EXPECT_EQ(kora.warte_auf_ende(), 0);
    EXPECT_EQ(kora.fehler(), QStringLiteral("server mode nicht möglich\n"));
}

// The arguments do contain -console, but behind -n, and the program still reports it as not set.
// The control file is written first so that the end with 1 cannot come from its absence. Only the
// start of the error text is compared; more may follow it.
TEST(KoraProzess, OhneKonsolenoptionStartetNichts)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    schreibe_datei(verz.pfad("steuer_kora_server.txt"), "[Server]\n");
    CKoraProzess kora(verz.qpfad(), {QStringLiteral("-n"), QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    EXPECT_EQ(kora.warte_auf_ende(), 1);
    EXPECT_TRUE(kora.fehler().startsWith(QStringLiteral("'-console' muss gesetzt sein\nserver mode nicht möglich\n")))
        << kora.fehler().toStdString();
}

TEST(KoraProzess, OhneSteuerdateiEndeMitFehler)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CKoraProzess kora(verz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    EXPECT_EQ(kora.warte_auf_ende(), 1);
    // The program names its working directory with links resolved. The temporary folder can lie
    // behind a symbolic link, so the expected path goes through canonicalPath() too; the plain
    // path would then not match.
    EXPECT_TRUE(kora.ausgabe().contains(QStringLiteral("Steuerdatei 'steuer_kora_server.txt' im Arbeitsverzeichnis '%1' "
                                                       "nicht gefunden !")
                                            .arg(QDir(verz.qpfad()).canonicalPath())))
        << kora.ausgabe().toStdString();
    EXPECT_FALSE(kora.fehler().isEmpty());
}

TEST(KoraProzess, InstallationSchreibtDieServiceform)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Both configuration roots point into the temporary folder. The installation writes a user
    // unit and a system-wide settings file, and without these two variables it would touch the
    // configuration of the account that runs the tests.
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), verz.qpfad(QStringLiteral("benutzer")));
    umgebung.insert(QStringLiteral("XDG_CONFIG_DIRS"), verz.qpfad(QStringLiteral("system")));
    CKoraProzess kora(verz.qpfad(), {QStringLiteral("-install"), QStringLiteral("-console")}, umgebung);
    ASSERT_TRUE(kora.ist_gestartet());
    // The configuration is written before the start, which then stops
    // without a control file.
    EXPECT_EQ(kora.warte_auf_ende(), 1);
    EXPECT_TRUE(kora.ausgabe().startsWith(QStringLiteral("Konfiguration des Service\n\tServicename\t\t: kora_server\n")))
        << kora.ausgabe().toStdString();
    const std::string unit = orvesta::test::lese_datei(verz.pfad("benutzer/systemd/user/kora_server.service"));
    // KORA_SERVER_PROGRAMM has to be a string literal, since it is joined with its neighbours at
    // compile time. The newline in the searched text makes -console the last argument: -install,
    // given in this call, must not get into the unit.
    EXPECT_NE(unit.find("ExecStart=" KORA_SERVER_PROGRAMM " -console\n"), std::string::npos) << unit;
    QSettings registry(verz.qpfad(QStringLiteral("system/ZEL GmbH/kora_server.ini")), QSettings::IniFormat);
    EXPECT_EQ(registry.value(QStringLiteral("arbeitsverzeichnis")).toString(), QDir(verz.qpfad()).canonicalPath());
}


// Makes one call on a channel of its own. A null session_id sends no session-id entry at all,
// which is a different case from sending an unknown one. The caller gets the gRPC status unchanged
// and checks it.
grpc::Status sage_hallo(const std::string& ziel, const std::string* session_id, std::string& antwort)
{
    auto kanal = grpc::CreateChannel(ziel, grpc::InsecureChannelCredentials());
    auto stub = o2_test::Greeter::NewStub(kanal);
    grpc::ClientContext kontext;
    // Without a deadline a call to a server that hangs would wait without end. When it runs out
    // the status is DEADLINE_EXCEEDED, so a hanging server cannot pass for the CANCELLED that the
    // callers expect of a refusal.
    kontext.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(20));
    if (session_id) kontext.AddMetadata("session-id", *session_id);
    o2_test::HelloRequest anfrage;
    anfrage.set_name("Orvesta");
    o2_test::HelloReply reply;
    const grpc::Status status = stub->SayHello(&kontext, anfrage, &reply);
    // Replaced after a failed call as well, so the text of an earlier successful call does not
    // stay in the caller's variable.
    antwort = reply.message();
    return status;
}


TEST_F(KoraServer, StartetAntwortetUndEndetMitSigterm)
{
    // A new id for each run. It is handed to the program on the command line and is the only one
    // that SayHello is expected to accept below.
    const std::string testsession = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    CKoraProzess kora(fverz.qpfad(),
                      {QStringLiteral("-console"), QStringLiteral("-testsession"), QString::fromStdString(testsession)});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString adresse = warte_auf_bereitschaft(kora);
    // Both conditions are needed: an empty address alone can be any failed start and must fail the
    // test further down. Only the message about the unavailable gRPC server leads to the skip, and
    // the exit code is still checked before it.
    if (adresse.isEmpty() && kora.fehler().contains(QStringLiteral("gRPC-Server nicht verfügbar"))) {
        // This build carries the stand-in of the gRPC server: the start got
        // as far as building it and then ended as a failed start must.
        EXPECT_EQ(kora.warte_auf_ende(), 1);
        GTEST_SKIP() << "Ohne gRPC-Server in diesem Stand: " << kora.fehler().toStdString();
    }
    ASSERT_FALSE(adresse.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    // Port 0 asks the system for a free port. The address reported must carry the port that was
    // really assigned, as the calls below connect to exactly this text; one ending in ":0" could
    // not be reached.
    EXPECT_TRUE(adresse.startsWith(QStringLiteral("127.0.0.1:"))) << adresse.toStdString();
    EXPECT_FALSE(adresse.endsWith(QStringLiteral(":0")));
    // The version is matched literally up to the bracket, so a new version text in the program
    // needs a change here too.
    EXPECT_TRUE(kora.ausgabe().contains(QStringLiteral("kora_server Version BETA 1 vom 11.07.25 (")));

    std::string antwort;
    grpc::Status status = sage_hallo(adresse.toStdString(), &testsession, antwort);
    EXPECT_TRUE(status.ok()) << status.error_code() << " " << status.error_message();
    EXPECT_EQ(antwort, "Hello Orvesta");
    // Two refusals with the same status: first no id at all, then a well-formed id that the server
    // was not given. A check for the mere presence or the form of the entry would let the second
    // one through.
    status = sage_hallo(adresse.toStdString(), nullptr, antwort);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::CANCELLED);
    const std::string fremd = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    status = sage_hallo(adresse.toStdString(), &fremd, antwort);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::CANCELLED);

    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
    EXPECT_TRUE(kora.ausgabe().contains(QStringLiteral("Server beendet\n"))) << kora.ausgabe().toStdString();
    // Read only after the process has ended, when nothing more can be added. The opening line is
    // looked for first: on an empty or unread log the search for the session id would find nothing
    // and prove nothing.
    const std::string log = orvesta::test::lese_datei(fverz.pfad("o2_dbg_log.txt"));
    EXPECT_NE(log.find("--- LOG OPENED ---"), std::string::npos);
    // The session id is never written to the log.
    EXPECT_EQ(log.find(testsession), std::string::npos);
}

TEST_F(KoraServer, StoerungLesenSperrenSchreibenUndNachDemNeustart)
{
    {
        // The first run has a block of its own: its process object and both clients are gone
        // before the lock is read from the database and the second run starts on the same folder.
        CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
        ASSERT_TRUE(kora.ist_gestartet());
        const QString ziel = warte_auf_bereitschaft(kora);
        ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();

        CKoraKlient anna(ziel);
        CKoraKlient bernd(ziel);
        // Once a known user with another user's password, once an unknown user with a password
        // that exists. Anna then logs in through the same client, so a refused attempt must not
        // spoil the client for the next one.
        EXPECT_FALSE(anna.melde_an("anna", "Kennwort-Bernd").ok());
        EXPECT_FALSE(anna.melde_an("niemand", "Kennwort-Anna").ok());
        ASSERT_TRUE(anna.melde_an("anna", "Kennwort-Anna").ok());
        ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());

        // Without a session, or under an id the server did not make: no
        // answer.
        CKoraKlient ohne(ziel);
        o2_zevav::MLeseEineStoerungAntwort nichts;
        EXPECT_EQ(ohne.lese(fstoerung_id, nichts).error_code(), grpc::StatusCode::CANCELLED);
        EXPECT_FALSE(nichts.has_stoer());
        // The id is made here in the test process by the same kind of function, so it has the
        // right form, but the server has no session under it.
        ohne.setze_session_id(erzeuge_session_id().toStdString());
        o2_zevav::CStoerungAntwort auch_nichts;
        EXPECT_EQ(ohne.gib(fstoerung_id, auch_nichts).error_code(), grpc::StatusCode::CANCELLED);

        o2_zevav::MLeseEineStoerungAntwort gelesen;
        // Two levels are checked here and below: the gRPC status says whether the call was
        // answered, while ok() or errmsg() in the answer says whether the request succeeded. A
        // request refused for its content can still come back with a good status.
        ASSERT_TRUE(anna.lese(fstoerung_id, gelesen).ok());
        ASSERT_TRUE(gelesen.ok()) << gelesen.errmsg();
        EXPECT_EQ(gelesen.stoer().b().fo(), "ST-1");
        EXPECT_EQ(gelesen.stoer().st().fbemerkung(), "erste Fassung");
        EXPECT_TRUE(gelesen.stoer().st().fschreibrechte());
        EXPECT_FALSE(gelesen.islocked());
        EXPECT_EQ(gelesen.netz().b().fiddatenbank(), fnetz_id);
        o2_zevav::CStoerungAntwort gegeben;
        ASSERT_TRUE(anna.gib(fstoerung_id, gegeben).ok());
        EXPECT_EQ(gegeben.nummer(), "ST-1");

        o2_zevav::MLockStoerungAntwort gesperrt;
        ASSERT_TRUE(anna.sperre(fstoerung_id, gesperrt).ok());
        EXPECT_FALSE(gesperrt.islocked());
        EXPECT_EQ(gesperrt.errmsg(), "");
        // Read from the database, not from the server's answer: the lock mark and the user, joined
        // by a slash.
        EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/anna"));
        // The second desktop finds the fault locked and cannot save it.
        o2_zevav::MLockStoerungAntwort belegt;
        // Finding the fault locked is a regular answer: the status is good and islocked() is true.
        // For anna above, false meant that the lock is now hers.
        ASSERT_TRUE(bernd.sperre(fstoerung_id, belegt).ok());
        EXPECT_TRUE(belegt.islocked());
        o2_zevav::MStoerung geaendert = gelesen.stoer();
        geaendert.mutable_st()->set_fbemerkung("von bernd");
        // Both kinds of write must be refused, since each could reach the row on its own. The lock
        // is read again after each try: a refused write must neither release it nor pass it to
        // bernd.
        for (bool strukturupdate : {true, false}) {
            o2_zevav::MSchreibeStoeAntwort abgelehnt;
            ASSERT_TRUE(bernd.schreibe(geaendert, abgelehnt, strukturupdate).ok());
            EXPECT_FALSE(abgelehnt.errmsg().empty()) << strukturupdate;
            EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/anna")) << strukturupdate;
        }

        // The message that bernd failed to save is used again with a new remark, now sent by the
        // holder of the lock.
        geaendert.mutable_st()->set_fbemerkung("zweite Fassung");
        o2_zevav::MSchreibeStoeAntwort geschrieben;
        ASSERT_TRUE(anna.schreibe(geaendert, geschrieben).ok());
        EXPECT_EQ(geschrieben.errmsg(), "");
        // Bernd's session reads the new remark through both read calls, so the write is visible
        // beyond the session that made it. Anna's lock is still there afterwards: writing does not
        // release it.
        o2_zevav::CStoerungAntwort danach;
        ASSERT_TRUE(bernd.gib(fstoerung_id, danach).ok());
        EXPECT_EQ(danach.st().fbemerkung(), "zweite Fassung");
        o2_zevav::MLeseEineStoerungAntwort neu_gelesen;
        ASSERT_TRUE(bernd.lese(fstoerung_id, neu_gelesen).ok());
        EXPECT_EQ(neu_gelesen.stoer().st().fbemerkung(), "zweite Fassung");
        EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/anna"));

        // Ended with anna's session alive: her lock goes as on her logoff.
        kora.signal(SIGTERM);
        EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
        // Neither password is written anywhere.
        const std::string log = orvesta::test::lese_datei(fverz.pfad("o2_dbg_log.txt"));
        for (const char* geheim : {"Kennwort-Anna", "Kennwort-Bernd"}) {
            EXPECT_FALSE(kora.ausgabe().contains(QLatin1String(geheim))) << geheim;
            EXPECT_FALSE(kora.fehler().contains(QLatin1String(geheim))) << geheim;
            EXPECT_EQ(log.find(geheim), std::string::npos) << geheim;
        }
    }
    // Only the part before the slash counts, for example "NULL" from "NULL/anna": the row may keep
    // the name of the last user after the lock is gone.
    EXPECT_EQ(sperre_der_stoerung().section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));

    // The new process has nothing in memory from the first, so the remark it returns must come
    // from the database. An ASSERT that fails inside the lambda leaves only the lambda, not the
    // whole test.
    bernd_sperrt_im_neuen_start([&](CKoraKlient& bernd) {
        o2_zevav::CStoerungAntwort geladen;
        ASSERT_TRUE(bernd.gib(fstoerung_id, geladen).ok());
        EXPECT_EQ(geladen.st().fbemerkung(), "zweite Fassung");
        EXPECT_EQ(geladen.nummer(), "ST-1");
    });
}

TEST_F(KoraServer, SperreEinesGetoetetenLaufsGehtBeimNeustart)
{
    {
        CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
        ASSERT_TRUE(kora.ist_gestartet());
        const QString ziel = warte_auf_bereitschaft(kora);
        ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
        CKoraKlient anna(ziel);
        ASSERT_TRUE(anna.melde_an("anna", "Kennwort-Anna").ok());
        o2_zevav::MLockStoerungAntwort gesperrt;
        ASSERT_TRUE(anna.sperre(fstoerung_id, gesperrt).ok());
        ASSERT_FALSE(gesperrt.islocked());
        // SIGKILL cannot be caught, so the server gets no chance to release anna's lock as it does
        // on SIGTERM. The killed process is reported as -1 instead of an exit code.
        kora.signal(SIGKILL);
        EXPECT_EQ(kora.warte_auf_ende(30000), -1);
    }
    // The precondition of the next step: only if the lock is still in the database does bernd's
    // success in the new run show that the start cleared it.
    ASSERT_EQ(sperre_der_stoerung(), QStringLiteral("X/anna"));
    bernd_sperrt_im_neuen_start();
}

// A user without a global right works on the network's faults only while
// his group's row in the rights table allows it: a row changed or deleted
// beside the running server counts at the next call, in the same session
// and in a new one.
TEST_F(KoraServer, NetzrechtAusDerTabelleBeiJedemAufruf)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    CKoraKlient carla(ziel);
    ASSERT_TRUE(carla.melde_an("carla", "Kennwort-Carla").ok());
    o2_zevav::MLeseEineStoerungAntwort gelesen;
    ASSERT_TRUE(carla.lese(fstoerung_id, gelesen).ok());
    ASSERT_TRUE(gelesen.ok()) << gelesen.errmsg();
    EXPECT_TRUE(gelesen.stoer().st().fschreibrechte());

    // Read only from now on: no lock.
    ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE %1 SET %2='R'").arg(frechte_tabelle, frecht_spalte)));
    o2_zevav::MLeseEineStoerungAntwort nur_lesen;
    ASSERT_TRUE(carla.lese(fstoerung_id, nur_lesen).ok());
    ASSERT_TRUE(nur_lesen.ok()) << nur_lesen.errmsg();
    EXPECT_FALSE(nur_lesen.stoer().st().fschreibrechte());
    o2_zevav::MLockStoerungAntwort gesperrt;
    // With the read right left, the refusal comes as an error text in a good answer. Once the row
    // is deleted, the read calls below end with CANCELLED and carry no fault.
    ASSERT_TRUE(carla.sperre(fstoerung_id, gesperrt).ok());
    EXPECT_FALSE(gesperrt.errmsg().empty());
    EXPECT_EQ(sperre_der_stoerung().section(QLatin1Char('/'), 0, 0), QStringLiteral("NULL"));

    // Taken away: nothing of the fault any more.
    ASSERT_TRUE(aendere_bv(QStringLiteral("DELETE FROM %1").arg(frechte_tabelle)));
    // The login still succeeds with the rights row gone: it depends on the user and password, and
    // the network right is asked for at the calls. Carla's old session is kept to show that it
    // holds no right from before.
    CKoraKlient neu(ziel);
    ASSERT_TRUE(neu.melde_an("carla", "Kennwort-Carla").ok());
    for (CKoraKlient* k : {&carla, &neu}) {
        o2_zevav::MLeseEineStoerungAntwort keine;
        EXPECT_EQ(k->lese(fstoerung_id, keine).error_code(), grpc::StatusCode::CANCELLED);
        EXPECT_FALSE(keine.has_stoer());
        o2_zevav::CStoerungAntwort auch_keine;
        EXPECT_EQ(k->gib(fstoerung_id, auch_keine).error_code(), grpc::StatusCode::CANCELLED);
        EXPECT_FALSE(auch_keine.has_st());
    }
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

// Another user's lock goes only for an administrator by the server's user
// table, for each record kind; without the administration request the
// holder's rule stays.
TEST_F(KoraServer, FremdeSperreEntferntNurEinAdministrator)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    // A network and a structure record that bernd's desktop left locked.
    const int rid = 31;
    // These two locks are written straight into the tables, while the fault below is locked
    // through the server. The results are not looked at here; the first loop reads "X/bernd" for
    // each record and so also shows that the preparation worked.
    zwei_werte(QStringLiteral("INSERT INTO ux_struktur (rid,jahr,evunummer,netz_nr,sperre,user_letzte_aenderung) "
                              "VALUES (%1,2024,'10042','P1','X','bernd')")
                   .arg(rid));
    zwei_werte(QStringLiteral("UPDATE ux_netze SET sperre='X', namelock='bernd' WHERE netzid=%1").arg(fnetz_id));
    CKoraKlient bernd(ziel);
    ASSERT_TRUE(bernd.melde_an("bernd", "Kennwort-Bernd").ok());
    o2_zevav::MLockStoerungAntwort gesperrt;
    ASSERT_TRUE(bernd.sperre(fstoerung_id, gesperrt).ok());
    ASSERT_EQ(sperre_der_stoerung(), QStringLiteral("X/bernd"));

    struct SFall {
        EEntsperrart art;
        int id;
        QString lesen;
        // Fault and network end with no lock and the name of the administrator who removed it,
        // "NULL/anna". The structure record ends differently, with an empty lock text and no user,
        // so its pair is "/NULL".
        const char* frei;  // lock/user after the removal
    };
    const SFall faelle[] = {
        {EEntsperrart::stoerung, fstoerung_id,
         QStringLiteral("SELECT sperre, namelock FROM ux_stoerungen WHERE stid=%1").arg(fstoerung_id), "NULL/anna"},
        {EEntsperrart::netz, fnetz_id,
         QStringLiteral("SELECT sperre, namelock FROM ux_netze WHERE netzid=%1").arg(fnetz_id), "NULL/anna"},
        {EEntsperrart::struktur, rid,
         QStringLiteral("SELECT sperre, user_letzte_aenderung FROM ux_struktur WHERE rid=%1").arg(rid), "/NULL"},
    };
    CKoraKlient carla(ziel);
    ASSERT_TRUE(carla.melde_an("carla", "Kennwort-Carla").ok());
    // Carla's refused tries must come before anna's: they leave all three locks in place, and the
    // second loop needs them there to have something to remove.
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(int(fall.art));
        o2_zevav::MLoescheLockStoerungAntwort abgelehnt;
        ASSERT_TRUE(carla.gib_frei(fall.id, true, abgelehnt, fall.art).ok());
        EXPECT_EQ(abgelehnt.errmsg(), "Funktion nur für Administratoren verfügbar.");
        EXPECT_EQ(zwei_werte(fall.lesen), QStringLiteral("X/bernd"));
    }
    o2_zevav::MLoescheLockStoerungAntwort fremd;
    ASSERT_TRUE(carla.gib_frei(fstoerung_id, false, fremd).ok());
    EXPECT_NE(fremd.errmsg().find("gesperrt von bernd"), std::string::npos) << fremd.errmsg();
    EXPECT_EQ(sperre_der_stoerung(), QStringLiteral("X/bernd"));

    // Anna becomes administrator in the user table of the running server, before she logs in. The
    // placeholders take the right first, then the user.
    ASSERT_TRUE(aendere_bv(fanwender_recht.arg(QStringLiteral("A"), QStringLiteral("anna"))));
    CKoraKlient anna(ziel);
    ASSERT_TRUE(anna.melde_an("anna", "Kennwort-Anna").ok());
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(int(fall.art));
        o2_zevav::MLoescheLockStoerungAntwort entfernt;
        ASSERT_TRUE(anna.gib_frei(fall.id, true, entfernt, fall.art).ok());
        EXPECT_EQ(entfernt.errmsg(), "");
        EXPECT_EQ(zwei_werte(fall.lesen), QString::fromUtf8(fall.frei));
    }
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

TEST_F(KoraServer, OhneTlsNurAufLoopback)
{
    schreibe_einstellungen("OV2-Mask = 0.0.0.0\nOV2-Port = 0\n");
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    EXPECT_EQ(kora.warte_auf_ende(), 1);
    EXPECT_TRUE(kora.fehler().contains(QStringLiteral("0.0.0.0 ist keine lokale Adresse"))) << kora.fehler().toStdString();
}

// The address is refused on the server thread, after it has loaded and
// used its database connections: the program ends only after the thread,
// so that no connection goes while the program is torn down. The end races
// with the thread: many starts side by side.
TEST_F(KoraServer, AbgelehnterStartNachDemServerthreadEndetImmerMitFehler)
{
    schreibe_einstellungen("OV2-Mask = 0.0.0.0\nOV2-Port = 0\n");
    // Four rounds of 16 make 64 starts. All 16 of a round are started before the first is waited
    // for, so they overlap and compete on the same folder. An end by a signal would not give the
    // expected 1.
    constexpr int RUNDEN = 4;
    constexpr int NEBENEINANDER = 16;
    for (int runde = 0; runde < RUNDEN; ++runde) {
        std::vector<std::unique_ptr<CKoraProzess>> starts;
        for (int i = 0; i < NEBENEINANDER; ++i)
            starts.push_back(std::make_unique<CKoraProzess>(fverz.qpfad(), QStringList{QStringLiteral("-console")}));
        for (const auto& kora : starts) {
            ASSERT_TRUE(kora->ist_gestartet());
            EXPECT_EQ(kora->warte_auf_ende(), 1) << kora->fehler().toStdString();
            EXPECT_TRUE(kora->fehler().contains(QStringLiteral("0.0.0.0 ist keine lokale Adresse")))
                << kora->fehler().toStdString();
        }
    }
}

// The program in an installation of its own below ordner whose support
// folder lacks the file name: its path.
QString installation_ohne(const QString& ordner, const QString& name)
{
    const QFileInfo programm(QStringLiteral(KORA_SERVER_PROGRAMM));
    // The program lies in the bin folder, so its parent is the root of the installation: for
    // /x/bin/prog this is /x/bin/.., that is /x.
    const QString quelle = programm.absolutePath() + QStringLiteral("/..");
    const QString ziel = ordner + QStringLiteral("/installation");
    QDir().mkpath(ziel + QStringLiteral("/bin"));
    QDir().mkpath(ziel + QStringLiteral("/share/orvesta/support"));
    // What stays unchanged is only linked. The targets are made absolute because a relative one
    // would be resolved from the folder of the link. The support folder is a real one with copied
    // files, so that one can be left out without touching the original.
    QFile::link(QDir(quelle + QStringLiteral("/lib")).absolutePath(), ziel + QStringLiteral("/lib"));
    QFile::link(QDir(quelle + QStringLiteral("/share/orvesta/support_ruzurovade")).absolutePath(),
                ziel + QStringLiteral("/share/orvesta/support_ruzurovade"));
    const QDir support(quelle + QStringLiteral("/share/orvesta/support"));
    for (const QString& datei : support.entryList(QDir::Files))
        if (datei != name) QFile::copy(support.filePath(datei), ziel + QStringLiteral("/share/orvesta/support/") + datei);
    const QString kopie = ziel + QStringLiteral("/bin/") + programm.fileName();
    // Copied, not linked: a program that looks for its files from its own resolved path would get
    // back to the original installation through a link, and there the left-out file exists.
    QFile::copy(programm.absoluteFilePath(), kopie);
    QFile::setPermissions(kopie, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return kopie;
}

TEST_F(KoraServer, FehlgeschlageneStartsEndenMitFehler)
{
    // Without the installed catalogue, so that the removed one is missing.
    const QString ohne_statistik = installation_ohne(fverz.qpfad(QStringLiteral("ohne")), QStringLiteral("vdn_statistik.inf"));
    const std::string bv = fbv_name;
    struct Fall {
        std::function<void()> aendere;
        const char* meldung;
    };
    // Each case breaks one thing in an otherwise good folder; the lambdas run in the loop, not
    // while the table is built. The folder "fehlt" does not exist: SQLite creates a missing
    // database file but not its folder, so opening fails.
    const Fall faelle[] = {
        {[&] { schreibe_steuerdatei(fverz.pfad("fehlt/strom.sqlite")); },
         "Verbindung zur Zevav-Datenbank fehlgeschlagen"},
        {[&] { QFile::remove(fverz.qpfad(QStringLiteral("vdn_statistik.inf"))); },
         "Fehler beim Lesen der Textauswahl"},
        {[&] {
             fbv_name = fverz.pfad("fehlt/bv.sqlite");
             schreibe_steuerdatei(fstrom_name);
         },
         "Server nicht gestartet (98)"},
        {[&] { schreibe_datei(fverz.pfad("steuer_kora_server.txt"), "debuglevel = 1\n"); },
         "Server nicht gestartet (99)"},
    };
    for (const Fall& f : faelle) {
        // The good state is restored before each case, because the cases leave their damage
        // behind. The third leaves fbv_name pointing into "fehlt"; without the reset the fourth
        // would start with that too. The name is set before the control file is written.
        fbv_name = bv;
        schreibe_steuerdatei(fstrom_name);
        schreibe_datei(fverz.pfad("vdn_statistik.inf"), STATISTIK);
        f.aendere();
        CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")}, QProcessEnvironment::systemEnvironment(),
                          ohne_statistik);
        ASSERT_TRUE(kora.ist_gestartet());
        EXPECT_EQ(kora.warte_auf_ende(), 1) << f.meldung;
        EXPECT_TRUE(kora.fehler().contains(QString::fromUtf8(f.meldung))) << kora.fehler().toStdString();
    }
}

TEST_F(KoraServer, SignalWaehrendDesStarts)
{
    for (int signal : {SIGTERM, SIGINT}) {
        CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
        ASSERT_TRUE(kora.ist_gestartet());
        // Waits for the message that the control file was read, so the signal arrives when the
        // program is running but before the start is reported as done. Sent right after the
        // launch, it could hit before the program handles signals and simply kill it.
        ASSERT_FALSE(
            kora.warte_auf(QRegularExpression(QStringLiteral("(Steuerdatei 'steuer_kora_server.txt' eingelesen)")))
                .isEmpty())
            << kora.fehler().toStdString();
        kora.signal(signal);
        // A start broken off by either signal counts as an orderly end with 0, unlike the failed
        // starts above, which end with 1.
        EXPECT_EQ(kora.warte_auf_ende(30000), 0) << signal << " " << kora.fehler().toStdString();
    }
}

}  // namespace
