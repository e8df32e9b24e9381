// The in-process browser application object: one object made on request,
// the shared download manager, and the browser settings applied to the
// engine, its default profile and the application's proxy.
#include "browser/csurfpaneapp.h"

#include "browser/downloadmanager.h"
#include "foundation/db/cqkrypt.h"
#include "tests/browser/test_downloadhilfen.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QNetworkProxy>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// These settings belong to the whole process and not to one application object. What a test
// changes here stays until something sets it again.
QWebEngineSettings* web()
{
    return QWebEngineSettings::defaultSettings();
}

// The default profile is shared in the same way; pages that are given no profile of their own use
// it.
QWebEngineProfile* profil()
{
    return QWebEngineProfile::defaultProfile();
}

// Every switch the settings name, set against what their absence means.
void setze_gegenteil()
{
    // The five switches that are on without a setting are turned off here, and touch icons, which
    // are off without one, are turned on. A load that skipped one of them would leave the wrong
    // value behind.
    for (auto attribut : {QWebEngineSettings::JavascriptEnabled, QWebEngineSettings::ScrollAnimatorEnabled,
                          QWebEngineSettings::PluginsEnabled, QWebEngineSettings::FullScreenSupportEnabled,
                          QWebEngineSettings::AutoLoadIconsForPage})
        web()->setAttribute(attribut, false);
    web()->setAttribute(QWebEngineSettings::TouchIconsEnabled, true);
    profil()->setHttpUserAgent(QStringLiteral("Vorher/1.0"));
    profil()->setHttpAcceptLanguage(QStringLiteral("fr-FR"));
    profil()->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("vorher.example"), 8080));
}

// At most one application object exists at a time, and it writes into engine state that outlives
// it. Each test therefore starts without an object, and TearDown() puts the engine back before
// deleting the one that is left.
class CSurfPaneAppTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(CSurfPaneApp::gib_instanz(false), nullptr); }
    void TearDown() override
    {
        // The engine as the absent settings leave it, for whatever follows.
        QSettings().clear();
        // The settings are empty by now, so loading them once more returns the switches to their
        // defaults. This needs the object, so it comes before the delete; a test that deleted its
        // object itself skips this branch.
        if (CSurfPaneApp* app = CSurfPaneApp::gib_instanz(false)) {
            app->lade_einstellungen();
            delete app;
        }
        // Done outside the branch, so the proxy is reset for tests that leave no object as well.
        QNetworkProxy::setApplicationProxy(QNetworkProxy());
    }

    // This only stores the value. The engine sees it when lade_einstellungen() runs next.
    void setze(const QString& schluessel, const QVariant& wert) { QSettings().setValue(schluessel, wert); }

    browsertest::EigeneEinstellungen feinstellungen;
};

}  // namespace

TEST_F(CSurfPaneAppTest, EinObjektAufAnforderungMitDemDownloadmanager)
{
    const QString organisation = QCoreApplication::organizationName();
    // An empty name makes the creation below fill one in; the earlier name is put back at the end,
    // since it holds for the whole process.
    QCoreApplication::setOrganizationName(QString());
    // With false the call only looks up the object and must not create one; with true it creates
    // the object when there is none and otherwise returns the existing one.
    EXPECT_EQ(CSurfPaneApp::gib_instanz(false), nullptr);

    CSurfPaneApp* app = CSurfPaneApp::gib_instanz(true);
    ASSERT_NE(app, nullptr);
    // The desktop program names no organisation; the browser's store needs one.
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Zel GmbH"));
    EXPECT_EQ(CSurfPaneApp::gib_instanz(true), app);
    EXPECT_EQ(CSurfPaneApp::gib_instanz(false), app);
    EXPECT_FALSE(CSurfPaneApp::ist_privat());

    // The QPointer turns null when the manager is destroyed, which is how the test notices that
    // after deleting the application object.
    QPointer<DownloadManager> manager = CSurfPaneApp::gib_downloadmanager();
    ASSERT_FALSE(manager.isNull());
    EXPECT_EQ(CSurfPaneApp::gib_downloadmanager(), manager.data());
    // Without a parent, Qt's object tree will not delete the manager. The application object has
    // to do so itself, as the check after its deletion shows.
    EXPECT_EQ(manager->parent(), nullptr);

    delete app;
    EXPECT_TRUE(manager.isNull());
    // The stored pointer is cleared with the object, so a later request can create a new one
    // instead of returning a dangling address.
    EXPECT_EQ(CSurfPaneApp::gib_instanz(false), nullptr);
    QCoreApplication::setOrganizationName(organisation);
}

TEST_F(CSurfPaneAppTest, EinstellungenGeltenAbDerNaechstenRundeDerEreignisschleife)
{
    // The engine is set to the opposite of the stored value, so the moment of the change can be
    // seen.
    web()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    setze(QStringLiteral("websettings/enableJavascript"), false);
    CSurfPaneApp* app = CSurfPaneApp::gib_instanz(true);
    ASSERT_NE(app, nullptr);
    // Creating the object only queues the loading of the settings. Until the event loop runs, the
    // engine keeps its earlier values, so code that needs the settings at once has to call
    // lade_einstellungen() itself.
    EXPECT_TRUE(web()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_TRUE(QTest::qWaitFor([] { return !web()->testAttribute(QWebEngineSettings::JavascriptEnabled); }, 5000));
}

TEST_F(CSurfPaneAppTest, OhneEinstellungenDieVorgaben)
{
    CSurfPaneApp* app = CSurfPaneApp::gib_instanz(true);
    // Called after the object is made and with no event loop in between, so the direct load below
    // is what overwrites these values.
    setze_gegenteil();
    app->lade_einstellungen();
    for (auto attribut : {QWebEngineSettings::JavascriptEnabled, QWebEngineSettings::ScrollAnimatorEnabled,
                          QWebEngineSettings::PluginsEnabled, QWebEngineSettings::FullScreenSupportEnabled,
                          QWebEngineSettings::AutoLoadIconsForPage})
        EXPECT_TRUE(web()->testAttribute(attribut)) << attribut;
    EXPECT_FALSE(web()->testAttribute(QWebEngineSettings::TouchIconsEnabled));
    // Empty texts give the engine's own.
    EXPECT_NE(profil()->httpUserAgent(), QStringLiteral("Vorher/1.0"));
    EXPECT_NE(profil()->httpAcceptLanguage(), QStringLiteral("fr-FR"));
    // A missing policy means no persistent cookies; the forced policy set before does not survive
    // the load.
    EXPECT_EQ(profil()->persistentCookiesPolicy(), QWebEngineProfile::NoPersistentCookies);
    // Qt reports the default application proxy as no proxy.
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    EXPECT_TRUE(QNetworkProxy::applicationProxy().hostName().isEmpty());
}

TEST_F(CSurfPaneAppTest, GespeicherteWerteErreichenEngineUndProfil)
{
    QTemporaryDir ablage;
    ASSERT_TRUE(ablage.isValid());
    // One stored font feeds two engine settings, its family and its size: here 19 becomes the
    // default font size, and 11 from the next line the fixed one.
    setze(QStringLiteral("websettings/standardFont"), QFont(QStringLiteral("DejaVu Serif"), 19));
    setze(QStringLiteral("websettings/fixedFont"), QFont(QStringLiteral("DejaVu Sans Mono"), 11));
    setze(QStringLiteral("websettings/enableScrollAnimator"), false);
    setze(QStringLiteral("websettings/enablePlugins"), false);
    setze(QStringLiteral("websettings/httpUserAgent"), QStringLiteral("OrvestaTest/2"));
    setze(QStringLiteral("websettings/httpAcceptLanguage"), QStringLiteral("de-DE"));
    // The policy is stored as a number; 1 comes back below as AllowPersistentCookies.
    setze(QStringLiteral("cookies/persistentCookiesPolicy"), 1);
    setze(QStringLiteral("cookies/persistentDataPath"), ablage.path());

    CSurfPaneApp* app = CSurfPaneApp::gib_instanz(true);
    app->lade_einstellungen();
    EXPECT_EQ(web()->fontFamily(QWebEngineSettings::StandardFont), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(web()->fontSize(QWebEngineSettings::DefaultFontSize), 19);
    EXPECT_EQ(web()->fontFamily(QWebEngineSettings::FixedFont), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(web()->fontSize(QWebEngineSettings::DefaultFixedFontSize), 11);
    EXPECT_FALSE(web()->testAttribute(QWebEngineSettings::ScrollAnimatorEnabled));
    EXPECT_FALSE(web()->testAttribute(QWebEngineSettings::PluginsEnabled));
    // No value was stored for this switch, so it takes its default beside the stored ones.
    EXPECT_TRUE(web()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_EQ(profil()->httpUserAgent(), QStringLiteral("OrvestaTest/2"));
    EXPECT_EQ(profil()->httpAcceptLanguage(), QStringLiteral("de-DE"));
    EXPECT_EQ(profil()->persistentCookiesPolicy(), QWebEngineProfile::AllowPersistentCookies);
    EXPECT_EQ(profil()->persistentStoragePath(), ablage.path());

    // Without the stored fonts the engine keeps what it has.
    QSettings().remove(QStringLiteral("websettings"));
    app->lade_einstellungen();
    // Fonts differ from the switches here: a missing switch falls back to its default, while a
    // missing font leaves the engine's current one in place.
    EXPECT_EQ(web()->fontFamily(QWebEngineSettings::StandardFont), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(web()->fontSize(QWebEngineSettings::DefaultFontSize), 19);
    // The temporary directory is deleted when the test ends, so the profile must stop using it
    // before then.
    QSettings().remove(QStringLiteral("cookies"));
    app->lade_einstellungen();
    EXPECT_NE(profil()->persistentStoragePath(), ablage.path());
}

TEST_F(CSurfPaneAppTest, SeitensymboleNachModus)
{
    CSurfPaneApp* app = CSurfPaneApp::gib_instanz(true);
    // Each row gives the mode, the two switches before the load and the two expected after it.
    // Modes 5 and -1 are unknown and change nothing. Mode 0 turns page icons off while touch
    // icons, on before, stay on; 1 gives page icons only and 2 gives both. A missing mode acts
    // like 1.
    const struct {
        QVariant modus;
        bool seite_vorher, touch_vorher;
        bool seite, touch;
    } faelle[] = {
        {5, false, true, false, true},          {5, true, false, true, false}, {-1, false, true, false, true},
        {0, true, true, false, true},           {1, false, true, true, false}, {2, false, false, true, true},
        {QVariant(), false, true, true, false},
    };
    for (const auto& f : faelle) {
        web()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, f.seite_vorher);
        web()->setAttribute(QWebEngineSettings::TouchIconsEnabled, f.touch_vorher);
        // An invalid QVariant stands for a missing key, so the key is removed; otherwise the mode
        // of the row before would still be stored.
        if (f.modus.isValid())
            setze(QStringLiteral("websettings/faviconDownloadMode"), f.modus);
        else
            QSettings().remove(QStringLiteral("websettings/faviconDownloadMode"));
        app->lade_einstellungen();
        EXPECT_EQ(web()->testAttribute(QWebEngineSettings::AutoLoadIconsForPage), f.seite)
            << f.modus.toString().toStdString();
        EXPECT_EQ(web()->testAttribute(QWebEngineSettings::TouchIconsEnabled), f.touch)
            << f.modus.toString().toStdString();
    }
}

TEST_F(CSurfPaneAppTest, ProxyAusDenEinstellungen)
{
    CSurfPaneApp* app = CSurfPaneApp::gib_instanz(true);
    // The password is stored in protected form. The two checks below make sure that it differs
    // from the clear text, or the second row of the table would prove nothing.
    const QString geschuetzt = speichere_geheimnis(CQString(QStringLiteral("s3cret")), EGeheimnis::benutzer);
    ASSERT_FALSE(geschuetzt.isEmpty());
    ASSERT_NE(geschuetzt, QStringLiteral("s3cret"));
    // The rows cover the fallbacks. Type 0 or a missing type gives SOCKS5, while 1 and 2 give
    // HTTP. The text "3128" is read as a number; a missing port, a text without a number and
    // 70000, which is above the highest port 65535, all become 1080. When switched off, the other
    // values are ignored.
    const struct {
        bool eingeschaltet;
        QVariant typ, port;
        QString kennwort;
        QNetworkProxy::ProxyType erwartet_typ;
        int erwartet_port;
        const char* erwartet_kennwort;
    } faelle[] = {
        // HTTP without a stored port; a password stored in clear is taken as it is.
        {true, 1, QVariant(), QStringLiteral("klar"), QNetworkProxy::HttpProxy, 1080, "klar"},
        {true, 0, QStringLiteral("3128"), geschuetzt, QNetworkProxy::Socks5Proxy, 3128, "s3cret"},
        {true, QVariant(), QStringLiteral("kein port"), QString(), QNetworkProxy::Socks5Proxy, 1080, ""},
        {true, 2, 70000, QString(), QNetworkProxy::HttpProxy, 1080, ""},
        {false, 1, 3128, QStringLiteral("klar"), QNetworkProxy::NoProxy, 0, ""},
    };
    for (const auto& f : faelle) {
        // Clears the whole group, so a row without type or port really lacks them and does not
        // inherit those of the row before.
        QSettings().remove(QStringLiteral("proxy"));
        setze(QStringLiteral("proxy/enabled"), f.eingeschaltet);
        if (f.typ.isValid()) setze(QStringLiteral("proxy/type"), f.typ);
        if (f.port.isValid()) setze(QStringLiteral("proxy/port"), f.port);
        setze(QStringLiteral("proxy/hostName"), QStringLiteral("proxy.example"));
        setze(QStringLiteral("proxy/userName"), QStringLiteral("anna"));
        setze(QStringLiteral("proxy/password"), f.kennwort);
        // A proxy of a type that no row expects is set first, so a load that left the proxy alone
        // would fail the type check.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::FtpCachingProxy, QStringLiteral("alt")));
        app->lade_einstellungen();
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        EXPECT_EQ(proxy.type(), f.erwartet_typ) << f.port.toString().toStdString();
        EXPECT_EQ(proxy.port(), f.erwartet_port) << f.port.toString().toStdString();
        // Both ways of storing the password end in clear text here: the protected one is decoded
        // and the plain one is passed through.
        EXPECT_EQ(proxy.password(), QString::fromLatin1(f.erwartet_kennwort));
        if (f.eingeschaltet) {
            EXPECT_EQ(proxy.hostName(), QStringLiteral("proxy.example"));
            EXPECT_EQ(proxy.user(), QStringLiteral("anna"));
        } else {
            // Host and user are stored in this row too, yet they must not reach the proxy while it
            // is switched off.
            EXPECT_TRUE(proxy.hostName().isEmpty());
            EXPECT_TRUE(proxy.user().isEmpty());
        }
    }
}
