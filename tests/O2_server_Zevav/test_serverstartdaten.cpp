// The server's load: listening configuration, start data, loading thread
// and the server application object's construction.
#include "O2_server_Zevav/orvesta_server.h"
#include "O2_server_Zevav/serverstartdaten.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/registrierung.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/netz_zugriff_testhilfen.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/cggdatensaetze.h"

#include <gtest/gtest.h>

#include <QDir>

#include <memory>

namespace {

using orvesta::test::schreibe_datei;

// The smallest statistics definition file the catalogue reader takes.
const char* const STATISTIK = "[Spannungsgruppe]\nHochspannung;HS;11111;HS;HS;\nMittelspannung;MS;11111;MS;MS;\n";

TEST(ServerAdresse, AusDenEinstellungen)
{
    struct Fall {
        QMap<QString, QString> werte;
        std::string maske;
        unsigned port;
        int max_nachricht;
    };
    const int standard = 64 * 1024 * 1024;
    const std::vector<Fall> faelle = {
        // Without TLS the default listens on loopback only.
        {{}, "127.0.0.1", 50061u, standard},
        {{{"OV2-Port", "50100"}, {"OV2-Mask", "127.0.0.1"}}, "127.0.0.1", 50100u, standard},
        {{{"OV2-Port", "fuenf"}}, "127.0.0.1", 0u, standard},
        {{{"OV2-Mask", "0.0.0.0"}}, "0.0.0.0", 50061u, standard},
        {{{"OV2-TLS-Zertifikat", "srv.pem"}, {"OV2-TLS-Schluessel", "srv.key"}}, "0.0.0.0", 50061u, standard},
        {{{"OV2-TLS-Zertifikat", "srv.pem"}}, "127.0.0.1", 50061u, standard},
        {{{"OV2-Max-Nachricht", "1000"}}, "127.0.0.1", 50061u, 1000},
        {{{"OV2-Max-Nachricht", "-5"}}, "127.0.0.1", 50061u, standard},
    };
    for (const Fall& f : faelle) {
        const SServerAdresse a = lies_server_adresse(f.werte, QStringLiteral("/etc/orvesta"));
        EXPECT_EQ(a.maske, f.maske);
        EXPECT_EQ(a.port, f.port);
        EXPECT_EQ(a.max_nachricht, f.max_nachricht);
    }
    const SServerAdresse tls = lies_server_adresse(
        {{"OV2-TLS-Zertifikat", "tls/srv.pem"}, {"OV2-TLS-Schluessel", "/abs/srv.key"}}, QStringLiteral("/etc/orvesta"));
    EXPECT_EQ(tls.tls_zertifikat, "/etc/orvesta/tls/srv.pem");
    EXPECT_EQ(tls.tls_schluessel, "/abs/srv.key");
}

class ServerAdressePruefung : public orvesta::test::ImTempVerzeichnis {};

TEST_F(ServerAdressePruefung, KlartextNurAufLoopback)
{
    schreibe_datei(fverz.pfad("srv.pem"), "-----BEGIN CERTIFICATE-----\n");
    schreibe_datei(fverz.pfad("srv.key"), "-----BEGIN PRIVATE KEY-----\n");
    struct Fall {
        const char* maske;
        std::string zertifikat, schluessel;
        unsigned port;
        bool erlaubt;
    };
    const std::string pem = fverz.pfad("srv.pem");
    const std::string key = fverz.pfad("srv.key");
    const Fall faelle[] = {
        {"127.0.0.1", "", "", 50061u, true},
        {"127.1.2.3", "", "", 50061u, true},
        {"::1", "", "", 50061u, true},
        {"localhost", "", "", 0u, true},
        {"0.0.0.0", "", "", 50061u, false},
        {"192.168.10.5", "", "", 50061u, false},
        {"0.0.0.0", pem, key, 50061u, true},
        {"0.0.0.0", pem, "", 50061u, false},
        {"0.0.0.0", pem, fverz.pfad("fehlt.key"), 50061u, false},
        // Half a TLS configuration is refused on loopback too.
        {"127.0.0.1", "", key, 50061u, false},
        {"127.0.0.1", "", "", 70000u, false},
    };
    for (const Fall& f : faelle) {
        SServerAdresse a;
        a.maske = f.maske;
        a.port = f.port;
        a.tls_zertifikat = f.zertifikat;
        a.tls_schluessel = f.schluessel;
        QString fehler;
        EXPECT_EQ(pruefe_server_adresse(a, fehler), f.erlaubt) << f.maske << " " << f.zertifikat << " " << f.schluessel;
        EXPECT_EQ(fehler.isEmpty(), f.erlaubt) << fehler.toStdString();
    }
}

TEST_F(ServerAdressePruefung, EinstellungsdateiDesArbeitsordners)
{
    schreibe_datei(fverz.pfad("einstellungen_db.inf"), "[Database]\nOV2-Port = 50123\n");
    const QString datei = gib_server_einstellungsdatei();
    EXPECT_EQ(datei, fverz.qpfad(QStringLiteral("einstellungen_db.inf")));
    const QMap<QString, QString> werte = lese_einstellungen_db(datei);
    EXPECT_EQ(lies_server_adresse(werte, QString()).port, 50123u);
}

class StartDatenOhneDatenbank : public orvesta::test::ImTempVerzeichnis {};

TEST_F(StartDatenOhneDatenbank, OhneTextauswahlEndetDieErsteStufe)
{
    const CServerStartDaten daten;
    EXPECT_EQ(daten.gib_zustand(), START_OHNE_TEXTAUSWAHL);
    EXPECT_EQ(daten.gib_webuser(), QStringLiteral("webinterface"));
}

TEST_F(StartDatenOhneDatenbank, OhneBenutzerverwaltungKeineStromdatenbank)
{
    ASSERT_FALSE(ist_bv_datenbank_offen());
    schreibe_datei(fverz.pfad("vdn_statistik.inf"), STATISTIK);
    const CServerStartDaten daten;
    EXPECT_EQ(daten.gib_zustand(), START_OHNE_STROMDATENBANK);
}

// The electricity database of the tests with one stored network, the
// user-management database open.
class StartDaten : public orvesta::test::CNetzDbTest {
protected:
    void SetUp() override
    {
        CNetzDbTest::SetUp();
        if (!fbereit) return;
        fbv = std::make_unique<orvesta::test::CBVTestDatenbank>();
        ASSERT_TRUE(fbv->ist_bereit()) << fbv->gib_fehler().toStdString();
        schreibe_datei(fverz.pfad("vdn_statistik.inf"), STATISTIK);
    }
    void TearDown() override
    {
        fbv.reset();
        CNetzDbTest::TearDown();
    }
    std::unique_ptr<orvesta::test::CBVTestDatenbank> fbv;
};

TEST_P(StartDaten, BeideStufenLadenDenSpeicher)
{
    if (!fbereit) return;
    gespeichert("7");
    raeume_auf();
    ASSERT_EQ(gib_anzahl_netze(), 0u);

    CServerStartDaten daten;
    ASSERT_EQ(daten.gib_zustand(), START_BEREIT);
    ASSERT_NE(gib_zevav_datenbank(), nullptr);

    // An address that the start refuses: the thread loads, then ends.
    schreibe_datei(fverz.pfad("einstellungen_db.inf"), "[Server]\nOV2-Mask = 192.168.10.5\n");
    O2ServerThread thread(&daten);
    thread.start();
    ASSERT_TRUE(thread.wait(60000));
    EXPECT_EQ(daten.gib_zustand(), START_BEREIT);
    EXPECT_EQ(gib_anzahl_netze(), 1u);
    EXPECT_TRUE(thread.gib_fehler().contains(QStringLiteral("192.168.10.5"))) << thread.gib_fehler().toStdString();
}

TEST_P(StartDaten, GestopptVorDemStartKeinServer)
{
    if (!fbereit) return;
    CServerStartDaten daten;
    ASSERT_EQ(daten.gib_zustand(), START_BEREIT);
    O2ServerThread thread(&daten);
    thread.stoppe();
    thread.start();
    ASSERT_TRUE(thread.wait(60000));
    EXPECT_TRUE(thread.gib_fehler().isEmpty()) << thread.gib_fehler().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StartDaten,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// The construction states of the server application object.
class ServerObjekt : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_foundation_einstellungen();
        registriere_anwendung_einstellungen();
    }
    void TearDown() override
    {
        if (CBVDataBase* bv = gib_bv_datenbank()) {
            bv->entferne_ccdb();
            setze_bv_datenbank(nullptr);
        }
        setze_kundenversion(0);
    }
    void schreibe_steuerdatei(const std::string& inhalt)
    {
        schreibe_datei(fverz.pfad("steuer_test.txt"), "[Orvesta]\nKundenversion = 0\n" + inhalt);
    }
    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
};

TEST_F(ServerObjekt, OhneSteuerdatei)
{
    COrvesta_server server(QStringLiteral("steuer_fehlt.txt"));
    EXPECT_EQ(server.fretco, RETCO_OHNE_STEUERDATEI);
    EXPECT_EQ(server.fbv_datenbank, nullptr);
    EXPECT_EQ(COrvesta_server::gib_instanz(), &server);
}

TEST_F(ServerObjekt, SteuerdateiOhneSektionWirdAbgelehnt)
{
    schreibe_datei(fverz.pfad("steuer_test.txt"), "debuglevel=3\n");
    COrvesta_server server(QStringLiteral("steuer_test.txt"));
    EXPECT_EQ(server.fretco, RETCO_OHNE_STEUERDATEI);
}

TEST_F(ServerObjekt, OhneVerbindungDerBenutzerverwaltung)
{
    schreibe_steuerdatei("[Privat]\nBVDB-Verbindung = 0\n");
    COrvesta_server server(QStringLiteral("steuer_test.txt"));
    EXPECT_EQ(server.fretco, RETCO_OHNE_BV_DATENBANK);
}

TEST_F(ServerObjekt, BenutzerverwaltungOhneTabellen)
{
    orvesta::test::kopiere_bv_beschreibung();
    schreibe_steuerdatei("[Privat]\nBVDB-Verbindung = 1\n[BV-DB]\nDB-Treiber = QSQLITE\nDB-Name = "
                         + fverz.pfad("leer.sqlite") + "\n");
    COrvesta_server server(QStringLiteral("steuer_test.txt"));
    EXPECT_EQ(server.fretco, RETCO_BV_FEHLER);
    EXPECT_FALSE(server.ffehlertext.isEmpty());
}

TEST_F(ServerObjekt, MitBenutzerverwaltung)
{
    std::string name;
    {
        orvesta::test::CBVTestDatenbank bv;
        ASSERT_TRUE(bv.ist_bereit()) << bv.gib_fehler().toStdString();
        name = gib_text_einstellung("/BV-DB/DB-Name").toStdString();
    }
    ASSERT_EQ(gib_bv_datenbank(), nullptr);
    schreibe_steuerdatei("[Privat]\nBVDB-Verbindung = 1\n[BV-DB]\nDB-Treiber = QSQLITE\nDB-Name = " + name + "\n");
    COrvesta_server server(QStringLiteral("steuer_test.txt"));
    EXPECT_EQ(server.fretco, RETCO_BEREIT) << server.ffehlertext.toStdString();
    EXPECT_EQ(server.fbv_datenbank, gib_bv_datenbank());
    EXPECT_NE(server.fbv_ccdb, nullptr);
    EXPECT_NE(server.fbv_struktur, nullptr);
}

}  // namespace
