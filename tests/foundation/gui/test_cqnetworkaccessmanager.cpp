#include "foundation/db/cqkrypt.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "tests/foundation/gui/netz_testhilfen.h"
#include "tests/support/testhilfen.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using netztest::CTestServer;
using netztest::http_antwort;

class NetzwerkManager : public orvesta::test::ImTempVerzeichnis {
protected:
    void TearDown() override
    {
        gib_sv_proxy_host().setze_auf_defaultwert();
        gib_sv_proxy_port().setze_auf_defaultwert();
        gib_sv_proxy_user().setze_auf_defaultwert();
        gib_sv_proxy_pass().setze_auf_defaultwert();
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        CQNetworkAccessManager::setze_zeitablauf_ms(10000);
    }

    static bool warte_auf_ende(QNetworkReply* antwort, int ms = 15000)
    {
        if (antwort->isFinished()) return true;
        QSignalSpy spion(antwort, &QNetworkReply::finished);
        return spion.wait(ms);
    }

    QString verz() const { return fverz.qpfad(); }
};

TEST(BewerteSslFehler, NurVierCodesAendernDieSchalter)
{
    struct Fall {
        QSslError::SslError code;
        bool melden;
        bool ssl;
    } faelle[] = {
        {QSslError::UnableToGetLocalIssuerCertificate, false, true},
        {QSslError::UnableToVerifyFirstCertificate, false, true},
        {QSslError::CertificateUntrusted, false, true},
        {QSslError::NoSslSupport, true, false},
        {QSslError::SelfSignedCertificate, true, true},
        {QSslError::HostNameMismatch, true, true},
        {QSslError::CertificateExpired, true, true},
    };
    for (const Fall& f : faelle) {
        bool melden = true;
        bool ssl = true;
        bewerte_ssl_fehler(f.code, melden, ssl);
        EXPECT_EQ(melden, f.melden) << f.code;
        EXPECT_EQ(ssl, f.ssl) << f.code;
    }
}

TEST_F(NetzwerkManager, OhneProxyHostBleibtDieStandardwahl)
{
    gib_sv_proxy_port().setze_wert(8080u);
    gib_sv_proxy_user().setze_wert("benutzer");
    CQNetworkAccessManager manager;
    EXPECT_EQ(manager.proxy().type(), QNetworkAccessManager().proxy().type());
    EXPECT_TRUE(manager.proxy().hostName().isEmpty());
}

TEST_F(NetzwerkManager, ProxyAusDenEinstellungen)
{
    gib_sv_proxy_host().setze_wert("proxy.beispiel");
    gib_sv_proxy_pass().setze_wert(verschluessele_passwort(CQString("geheim")).toStdString());
    {
        // Unset port gives 0; an empty user sets neither user nor password.
        CQNetworkAccessManager manager;
        EXPECT_EQ(manager.proxy().type(), QNetworkProxy::HttpProxy);
        EXPECT_EQ(manager.proxy().hostName(), "proxy.beispiel");
        EXPECT_EQ(manager.proxy().port(), 0);
        EXPECT_TRUE(manager.proxy().user().isEmpty());
        EXPECT_TRUE(manager.proxy().password().isEmpty());
    }
    gib_sv_proxy_port().setze_wert(3128u);
    gib_sv_proxy_user().setze_wert("benutzer");
    CQNetworkAccessManager manager;
    EXPECT_EQ(manager.proxy().port(), 3128);
    EXPECT_EQ(manager.proxy().user(), "benutzer");
    EXPECT_EQ(manager.proxy().password(), "geheim");
}

TEST_F(NetzwerkManager, AltesHexKennwortUndUnlesbaresKennwort)
{
    gib_sv_proxy_host().setze_wert("proxy.beispiel");
    gib_sv_proxy_user().setze_wert("benutzer");
    CQString hex;
    CQKrypt().hex_kodiere(CQString("alt"), hex);
    gib_sv_proxy_pass().setze_wert(hex.toStdString());
    EXPECT_EQ(CQNetworkAccessManager().proxy().password(), "alt");
    gib_sv_proxy_pass().setze_wert("%%kein Chiffrat%%");
    EXPECT_TRUE(CQNetworkAccessManager().proxy().password().isEmpty());
}

// Proxy that wants Basic credentials "benutzer:geheim".
std::unique_ptr<CTestServer> erzeuge_proxy()
{
    return std::make_unique<CTestServer>([](const QByteArray& kopf) {
        if (kopf.contains("Proxy-Authorization: Basic " +
                          QByteArray("benutzer:geheim").toBase64()))
            return http_antwort(200, "OK", "ok");
        return http_antwort(407, "Proxy Authentication Required", "",
                            "Proxy-Authenticate: Basic realm=\"test\"\r\n");
    });
}

TEST_F(NetzwerkManager, ProxyAnmeldungMitGespeichertenDaten)
{
    auto proxy = erzeuge_proxy();
    gib_sv_proxy_host().setze_wert("127.0.0.1");
    gib_sv_proxy_port().setze_wert(proxy->serverPort());
    gib_sv_proxy_user().setze_wert("benutzer");
    gib_sv_proxy_pass().setze_wert(verschluessele_passwort(CQString("geheim")).toStdString());
    CQNetworkAccessManager manager;
    QNetworkReply* antwort = manager.get(QNetworkRequest(QUrl("http://ziel.beispiel/seite")));
    ASSERT_TRUE(warte_auf_ende(antwort));
    EXPECT_EQ(antwort->error(), QNetworkReply::NoError);
    EXPECT_EQ(antwort->readAll(), "ok");
    EXPECT_TRUE(manager.gib_fehlerliste().isEmpty());
}

TEST_F(NetzwerkManager, ProxyAnfragenZaehlenBisZwei)
{
    auto proxy = erzeuge_proxy();
    gib_sv_proxy_host().setze_wert("127.0.0.1");
    gib_sv_proxy_port().setze_wert(proxy->serverPort());
    CQNetworkAccessManager manager;
    const int erwartet[] = {1, 2, 2};
    for (int zaehler : erwartet) {
        QNetworkReply* antwort = manager.get(QNetworkRequest(QUrl("http://ziel.beispiel/")));
        ASSERT_TRUE(warte_auf_ende(antwort));
        EXPECT_EQ(antwort->error(), QNetworkReply::ProxyAuthenticationRequiredError);
        EXPECT_EQ(manager.gib_proxy_anfragen(), zaehler);
    }
    ASSERT_FALSE(manager.gib_fehlerliste().isEmpty());
    EXPECT_TRUE(manager.gib_fehlerliste().last().startsWith("Netzwerkzugriff fehlgeschlagen: "));
}

TEST_F(NetzwerkManager, FremderProxyBekommtKeineAnmeldedaten)
{
    auto proxy = erzeuge_proxy();
    // The platform's proxy, not the configured one, asks.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy->serverPort()));
    gib_sv_proxy_user().setze_wert("benutzer");
    gib_sv_proxy_pass().setze_wert(verschluessele_passwort(CQString("geheim")).toStdString());
    CQNetworkAccessManager manager;
    QNetworkReply* antwort = manager.get(QNetworkRequest(QUrl("http://ziel.beispiel/")));
    ASSERT_TRUE(warte_auf_ende(antwort));
    EXPECT_EQ(antwort->error(), QNetworkReply::ProxyAuthenticationRequiredError);
    EXPECT_EQ(manager.gib_proxy_anfragen(), 0);
    for (const QByteArray& kopf : proxy->fkoepfe)
        EXPECT_FALSE(kopf.contains("Proxy-Authorization")) << kopf.toStdString();
}

TEST_F(NetzwerkManager, NichtVertrauenswuerdigeZertifikate)
{
    const auto ca = netztest::erzeuge(verz(), "ca", "/CN=Test CA/O=Pruef", nullptr, "1", true);
    const auto blatt = netztest::erzeuge(verz(), "blatt", "/CN=127.0.0.1/O=Pruef", &ca, "2", false);
    const auto selbst = netztest::erzeuge(verz(), "selbst", "/CN=127.0.0.1", nullptr, "3", false);
    ASSERT_FALSE(ca.zertifikat.isNull());
    ASSERT_FALSE(blatt.zertifikat.isNull());
    ASSERT_FALSE(selbst.zertifikat.isNull());
    struct Fall {
        netztest::SZertifikat z;
        bool mit_ssl_zeile;
    } faelle[] = {{selbst, true}, {blatt, false}};
    for (const Fall& f : faelle) {
        CTestServer server([](const QByteArray&) { return http_antwort(200, "OK", "x"); },
                           {f.z.zertifikat}, f.z.schluessel);
        CQNetworkAccessManager manager;
        QNetworkReply* antwort = manager.get(QNetworkRequest(QUrl(server.basis() + "/")));
        ASSERT_TRUE(warte_auf_ende(antwort));
        EXPECT_NE(antwort->error(), QNetworkReply::NoError);
        const QStringList liste = manager.gib_fehlerliste();
        ASSERT_FALSE(liste.isEmpty());
        EXPECT_TRUE(liste.last().startsWith("Netzwerkzugriff fehlgeschlagen: "));
        bool ssl_zeile = false;
        for (const QString& zeile : liste) {
            if (!zeile.startsWith("SSL-Fehler:(")) continue;
            ssl_zeile = true;
            EXPECT_FALSE(zeile.startsWith("SSL-Fehler:(11)") || zeile.startsWith("SSL-Fehler:(12)") ||
                         zeile.startsWith("SSL-Fehler:(17)"));
        }
        EXPECT_EQ(ssl_zeile, f.mit_ssl_zeile) << liste.join("|").toStdString();
    }
}

TEST_F(NetzwerkManager, WaechterBrichtNachZertifikatkettAbOhneFehler)
{
    const auto ca = netztest::erzeuge(verz(), "ca", "/CN=Test CA/O=Pruef", nullptr, "1", true);
    const auto blatt = netztest::erzeuge(verz(), "blatt", "/CN=127.0.0.1/O=Pruef", &ca, "2", false);
    netztest::CCaImStandard vertrauen(ca.zertifikat);
    CTestServer server([](const QByteArray&) { return QByteArray(); }, {blatt.zertifikat, ca.zertifikat},
                       blatt.schluessel);
    CQNetworkAccessManager::setze_zeitablauf_ms(700);
    CQNetworkAccessManager manager;
    manager.setze_zertifikatabfrage(true);
    QNetworkReply* antwort = manager.get(QNetworkRequest(QUrl(server.basis() + "/")));
    ASSERT_TRUE(warte_auf_ende(antwort));
    EXPECT_TRUE(manager.ist_abbruch_zeitablauf());
    EXPECT_TRUE(manager.gib_fehlerliste().isEmpty()) << manager.gib_fehlerliste().join("|").toStdString();
    EXPECT_FALSE(antwort->sslConfiguration().peerCertificateChain().isEmpty());
}

TEST_F(NetzwerkManager, WaechterLaesstKlartextAnfrageLaufen)
{
    CTestServer server([](const QByteArray&) { return QByteArray(); });
    CQNetworkAccessManager::setze_zeitablauf_ms(100);
    CQNetworkAccessManager manager;
    manager.setze_zertifikatabfrage(true);
    QNetworkReply* antwort = manager.get(QNetworkRequest(QUrl(server.basis() + "/")));
    QSignalSpy spion(antwort, &QNetworkReply::finished);
    EXPECT_FALSE(spion.wait(600));
    EXPECT_TRUE(antwort->isRunning());
    EXPECT_FALSE(manager.ist_abbruch_zeitablauf());
    // A cancellation not caused by the watchdog is reported.
    antwort->abort();
    ASSERT_EQ(manager.gib_fehlerliste().size(), 1);
    EXPECT_TRUE(manager.gib_fehlerliste().at(0).startsWith("Netzwerkzugriff fehlgeschlagen: "));
}

TEST_F(NetzwerkManager, FertigeAnfrageBleibtVomWaechterUnberuehrt)
{
    CTestServer server([](const QByteArray&) { return http_antwort(200, "OK", "seite"); });
    CQNetworkAccessManager::setze_zeitablauf_ms(200);
    CQNetworkAccessManager manager;
    manager.setze_zertifikatabfrage(true);
    QNetworkReply* antwort = manager.get(QNetworkRequest(QUrl(server.basis() + "/")));
    ASSERT_TRUE(warte_auf_ende(antwort));
    QTest::qWait(400);
    EXPECT_FALSE(manager.ist_abbruch_zeitablauf());
    EXPECT_EQ(antwort->error(), QNetworkReply::NoError);
    EXPECT_TRUE(manager.gib_fehlerliste().isEmpty());
}

}  // namespace
