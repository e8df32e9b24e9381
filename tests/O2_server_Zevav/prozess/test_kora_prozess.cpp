// kora_server as a process: its start from a control file on temporary
// SQLite databases, a call of the test service on loopback with the test
// session, and the end by SIGTERM; and the ways a start fails.
#include "o2_test.grpc.pb.h"

#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/strom_testeinstellungen.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/datenbank_oeffnen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <grpcpp/grpcpp.h>

#include <chrono>
#include <functional>
#include <csignal>
#include <memory>

namespace {

using orvesta::test::schreibe_datei;

const char* const STATISTIK = "[Spannungsgruppe]\nHochspannung;HS;11111;HS;HS;\nMittelspannung;MS;11111;MS;MS;\n";

// One run of the program in the test's folder; what it wrote so far.
class CKoraProzess {
public:
    CKoraProzess(const QString& ordner, const QStringList& argumente,
                 const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment())
    {
        fprozess.setProcessEnvironment(umgebung);
        fprozess.setWorkingDirectory(ordner);
        fprozess.setProgram(QStringLiteral(KORA_SERVER_PROGRAMM));
        fprozess.setArguments(argumente);
        fprozess.start();
        fgestartet = fprozess.waitForStarted(10000);
    }
    ~CKoraProzess()
    {
        if (fprozess.state() != QProcess::NotRunning) {
            fprozess.kill();
            fprozess.waitForFinished(10000);
        }
    }
    bool ist_gestartet() const { return fgestartet; }
    // Waits until standard output holds a match of muster or the program
    // ends; the match's first group, empty when none came.
    QString warte_auf(const QRegularExpression& muster, int ms = 90000)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < ms) {
            lies();
            const QRegularExpressionMatch treffer = muster.match(fausgabe);
            if (treffer.hasMatch()) return treffer.captured(1);
            if (fprozess.state() == QProcess::NotRunning) return QString();
            fprozess.waitForReadyRead(200);
        }
        return QString();
    }
    // The exit code, or -1 when the program does not end in time or crashed.
    int warte_auf_ende(int ms = 90000)
    {
        if (fprozess.state() != QProcess::NotRunning && !fprozess.waitForFinished(ms)) return -1;
        lies();
        return fprozess.exitStatus() == QProcess::NormalExit ? fprozess.exitCode() : -1;
    }
    void signal(int nummer) { ::kill(static_cast<pid_t>(fprozess.processId()), nummer); }
    const QString& ausgabe() { lies(); return fausgabe; }
    const QString& fehler() { lies(); return ffehler; }

private:
    void lies()
    {
        fausgabe += QString::fromUtf8(fprozess.readAllStandardOutput());
        ffehler += QString::fromUtf8(fprozess.readAllStandardError());
    }

    QProcess fprozess;
    bool fgestartet = false;
    QString fausgabe;
    QString ffehler;
};

TEST(KoraProzess, OhneArgumenteNurDieMeldung)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CKoraProzess kora(verz.qpfad(), {});
    ASSERT_TRUE(kora.ist_gestartet());
    EXPECT_EQ(kora.warte_auf_ende(), 0);
    EXPECT_EQ(kora.fehler(), QStringLiteral("server mode nicht möglich\n"));
}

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
    EXPECT_NE(unit.find("ExecStart=" KORA_SERVER_PROGRAMM " -console\n"), std::string::npos) << unit;
    QSettings registry(verz.qpfad(QStringLiteral("system/ZEL GmbH/kora_server.ini")), QSettings::IniFormat);
    EXPECT_EQ(registry.value(QStringLiteral("arbeitsverzeichnis")).toString(), QDir(verz.qpfad()).canonicalPath());
}

// A server folder: the user-management and the electricity database made by
// the program's own set-up, the control file, the database settings and the
// statistics definitions.
class KoraServer : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        {
            orvesta::test::CBVTestDatenbank bv;
            ASSERT_TRUE(bv.ist_bereit()) << bv.gib_fehler().toStdString();
            fbv_name = gib_text_einstellung("/BV-DB/DB-Name").toStdString();
        }
        orvesta::test::CStromTesteinstellungen strom;
        ASSERT_EQ(strom.richte_ein(orvesta::test::CZevavTestDatenbank::SQLite, "orv_prozess"),
                  orvesta::test::CStromTesteinstellungen::EStand::bereit);
        orvesta::test::starte_zevav_datenbank();
        if (HasFatalFailure()) return;
        fstrom_name = gib_text_einstellung("/Database/DB-Name").toStdString();
        schliesse_zevav_datenbank();
        CIDataBase::setze_automatische_tabellenpruefung(false);

        schreibe_datei(fverz.pfad("vdn_statistik.inf"), STATISTIK);
        schreibe_steuerdatei(fstrom_name);
        schreibe_einstellungen("OV2-Mask = 127.0.0.1\nOV2-Port = 0\n");
    }
    void schreibe_steuerdatei(const std::string& strom)
    {
        schreibe_datei(fverz.pfad("steuer_kora_server.txt"),
                       "! kora_server im Test\n[Server]\ndebuglevel = 1\n[Orvesta]\nKundenversion = 0\n"
                       "[Privat]\nBVDB-Verbindung = 1\n[BV-DB]\nDB-Treiber = QSQLITE\nDB-Name = "
                           + fbv_name + "\n[Database]\nDB-Treiber = QSQLITE\nDB-Name = " + strom + "\n");
    }
    void schreibe_einstellungen(const std::string& werte)
    {
        schreibe_datei(fverz.pfad("einstellungen_db.inf"), "[Server]\n" + werte);
    }

    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
    std::string fbv_name;
    std::string fstrom_name;
};

grpc::Status sage_hallo(const std::string& ziel, const std::string* session_id, std::string& antwort)
{
    auto kanal = grpc::CreateChannel(ziel, grpc::InsecureChannelCredentials());
    auto stub = o2_test::Greeter::NewStub(kanal);
    grpc::ClientContext kontext;
    kontext.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(20));
    if (session_id) kontext.AddMetadata("session-id", *session_id);
    o2_test::HelloRequest anfrage;
    anfrage.set_name("Orvesta");
    o2_test::HelloReply reply;
    const grpc::Status status = stub->SayHello(&kontext, anfrage, &reply);
    antwort = reply.message();
    return status;
}

TEST_F(KoraServer, StartetAntwortetUndEndetMitSigterm)
{
    const std::string testsession = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    CKoraProzess kora(fverz.qpfad(),
                      {QStringLiteral("-console"), QStringLiteral("-testsession"), QString::fromStdString(testsession)});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString adresse = kora.warte_auf(QRegularExpression(QStringLiteral("gRPC-Server bereit auf (\\S+:\\d+)\n")));
    if (adresse.isEmpty() && kora.fehler().contains(QStringLiteral("gRPC-Server nicht verfügbar"))) {
        // This build carries the stand-in of the gRPC server: the start got
        // as far as building it and then ended as a failed start must.
        EXPECT_EQ(kora.warte_auf_ende(), 1);
        GTEST_SKIP() << "Ohne gRPC-Server in diesem Stand: " << kora.fehler().toStdString();
    }
    ASSERT_FALSE(adresse.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    EXPECT_TRUE(adresse.startsWith(QStringLiteral("127.0.0.1:"))) << adresse.toStdString();
    EXPECT_FALSE(adresse.endsWith(QStringLiteral(":0")));
    EXPECT_TRUE(kora.ausgabe().contains(QStringLiteral("kora_server Version BETA 1 vom 11.07.25 (")));

    std::string antwort;
    grpc::Status status = sage_hallo(adresse.toStdString(), &testsession, antwort);
    EXPECT_TRUE(status.ok()) << status.error_code() << " " << status.error_message();
    EXPECT_EQ(antwort, "Hello Orvesta");
    status = sage_hallo(adresse.toStdString(), nullptr, antwort);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::CANCELLED);
    const std::string fremd = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    status = sage_hallo(adresse.toStdString(), &fremd, antwort);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::CANCELLED);

    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
    EXPECT_TRUE(kora.ausgabe().contains(QStringLiteral("Server beendet\n"))) << kora.ausgabe().toStdString();
    const std::string log = orvesta::test::lese_datei(fverz.pfad("o2_dbg_log.txt"));
    EXPECT_NE(log.find("--- LOG OPENED ---"), std::string::npos);
    // The session id is never written to the log.
    EXPECT_EQ(log.find(testsession), std::string::npos);
}

TEST_F(KoraServer, OhneTlsNurAufLoopback)
{
    schreibe_einstellungen("OV2-Mask = 0.0.0.0\nOV2-Port = 0\n");
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    EXPECT_EQ(kora.warte_auf_ende(), 1);
    EXPECT_TRUE(kora.fehler().contains(QStringLiteral("0.0.0.0 ist keine lokale Adresse"))) << kora.fehler().toStdString();
}

TEST_F(KoraServer, FehlgeschlageneStartsEndenMitFehler)
{
    const std::string bv = fbv_name;
    struct Fall {
        std::function<void()> aendere;
        const char* meldung;
    };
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
        fbv_name = bv;
        schreibe_steuerdatei(fstrom_name);
        schreibe_datei(fverz.pfad("vdn_statistik.inf"), STATISTIK);
        f.aendere();
        CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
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
        ASSERT_FALSE(
            kora.warte_auf(QRegularExpression(QStringLiteral("(Steuerdatei 'steuer_kora_server.txt' eingelesen)")))
                .isEmpty())
            << kora.fehler().toStdString();
        kora.signal(signal);
        EXPECT_EQ(kora.warte_auf_ende(30000), 0) << signal << " " << kora.fehler().toStdString();
    }
}

}  // namespace
