/*
 * Keeps one application object and one download manager behind two file-level pointers, each
 * created on demand, and copies stored settings into the web engine's default settings, its
 * default profile and the application-wide proxy. Creating the object queues postLaunch, which
 * goes through lade_einstellungen to the static wende_einstellungen_an. Both creation paths first
 * make sure that an organisation name exists, because the QSettings object used here depends on
 * it. Deleting the application object, at the latest on aboutToQuit, takes the download manager
 * with it.
 */
#include "browser/csurfpaneapp.h"

#include "browser/downloadmanager.h"
#include "foundation/db/cqkrypt.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QSettings>
#include <QSslSocket>
#include <QTimer>
#include <QTranslator>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// Set only in gib_instanz and cleared by the destructor, so null means that no object exists and a
// new one may be made.
CSurfPaneApp* instanz = nullptr;
DownloadManager* downloadmanager = nullptr;

constexpr int STANDARD_PROXYPORT = 1080;

// The browser's settings live in the default store of the process; the
// desktop program names no organisation, without which that store cannot
// be written. Its own settings stay apart: the registry's keys in the INI
// files of oeffne_registry, this store in the native format.
void richte_einstellungsspeicher_ein()
{
    // A name that is already set stays, since changing it would point QSettings at another store.
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("Zel GmbH"));
}

QFont lies_schrift(const QSettings& settings, const QString& schluessel, const QFont& standard)
{
    // The standard font steps in only when the key is absent; a stored value that cannot be
    // converted gives a default-constructed QFont.
    return qvariant_cast<QFont>(settings.value(schluessel, standard));
}

int lies_port(const QSettings& settings)
{
    bool ok = false;
    // The text "abc" leaves ok false and 70000 is out of range, so both give 1080, while a stored
    // 0 passes. The check must come before the caller's cast to quint16, which would turn 70000
    // into 4464.
    const int port = settings.value(QStringLiteral("port"), STANDARD_PROXYPORT).toInt(&ok);
    return ok && port >= 0 && port <= 65535 ? port : STANDARD_PROXYPORT;
}

}  // namespace

CSurfPaneApp::CSurfPaneApp()
{
    if (!QSslSocket::supportsSsl())
        QMessageBox::information(nullptr, QCoreApplication::applicationName(),
                                 tr("This system does not support OpenSSL. SSL websites will not be available."));

    auto* qt_uebersetzer = new QTranslator(this);
    // For the system locale de_DE this asks for qt_de_DE, and QTranslator then tries shorter names
    // such as qt_de. A failed load is tolerated: Qt's own texts merely stay untranslated.
    const bool geladen = qt_uebersetzer->load(QStringLiteral("qt_") + QLocale::system().name(),
                                              QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    Q_UNUSED(geladen)
    QCoreApplication::installTranslator(qt_uebersetzer);

    // At the program's end, so that the download list is stored.
    if (QCoreApplication* anwendung = QCoreApplication::instance())
        connect(anwendung, &QCoreApplication::aboutToQuit, this, [] { delete instanz; });

    // The zero timer defers the call until the event loop runs, when the constructor has finished
    // and instanz is assigned.
    QTimer::singleShot(0, this, &CSurfPaneApp::postLaunch);
}

CSurfPaneApp::~CSurfPaneApp()
{
    if (instanz == this) instanz = nullptr;
    // Deleting null does nothing, so this also holds when no manager was ever requested. Clearing
    // the pointer lets gib_downloadmanager build a new one.
    delete downloadmanager;
    downloadmanager = nullptr;
}

// The result is null when erzeugen is false and no object exists, so such callers have to check
// it.
CSurfPaneApp* CSurfPaneApp::gib_instanz(bool erzeugen)
{
    if (!instanz && erzeugen) {
        richte_einstellungsspeicher_ein();
        instanz = new CSurfPaneApp;
    }
    return instanz;
}

DownloadManager* CSurfPaneApp::gib_downloadmanager()
{
    // Works without the application object as well, hence its own call that sets up the store.
    if (!downloadmanager) {
        richte_einstellungsspeicher_ein();
        downloadmanager = new DownloadManager;
    }
    return downloadmanager;
}

void CSurfPaneApp::postLaunch()
{
    lade_einstellungen();
}

void CSurfPaneApp::lade_einstellungen()
{
    wende_einstellungen_an();
}

void CSurfPaneApp::wende_einstellungen_an()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("websettings"));
    QWebEngineSettings* web = QWebEngineSettings::defaultSettings();
    QWebEngineProfile* profil = QWebEngineProfile::defaultProfile();

    // The fallback is built from the engine's current family and size, so without a stored font
    // the two calls below write back what was already there. The fixed font follows the same
    // pattern.
    const QFont standard = lies_schrift(
        settings, QStringLiteral("standardFont"),
        QFont(web->fontFamily(QWebEngineSettings::StandardFont), web->fontSize(QWebEngineSettings::DefaultFontSize)));
    web->setFontFamily(QWebEngineSettings::StandardFont, standard.family());
    web->setFontSize(QWebEngineSettings::DefaultFontSize, standard.pointSize());
    const QFont fest = lies_schrift(
        settings, QStringLiteral("fixedFont"),
        QFont(web->fontFamily(QWebEngineSettings::FixedFont), web->fontSize(QWebEngineSettings::DefaultFixedFontSize)));
    web->setFontFamily(QWebEngineSettings::FixedFont, fest.family());
    web->setFontSize(QWebEngineSettings::DefaultFixedFontSize, fest.pointSize());

    web->setAttribute(QWebEngineSettings::JavascriptEnabled,
                      settings.value(QStringLiteral("enableJavascript"), true).toBool());
    web->setAttribute(QWebEngineSettings::ScrollAnimatorEnabled,
                      settings.value(QStringLiteral("enableScrollAnimator"), true).toBool());
    web->setAttribute(QWebEngineSettings::PluginsEnabled,
                      settings.value(QStringLiteral("enablePlugins"), true).toBool());
    web->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);

    profil->setHttpUserAgent(settings.value(QStringLiteral("httpUserAgent")).toString());
    profil->setHttpAcceptLanguage(settings.value(QStringLiteral("httpAcceptLanguage")).toString());

    // 0 switches icon loading off, 1 loads icons without touch icons, 2 loads both. Any other
    // number leaves the engine's flags as they are; text that is no number converts to 0.
    switch (settings.value(QStringLiteral("faviconDownloadMode"), 1).toInt()) {
    case 0:
        web->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        break;
    case 1:
        web->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, true);
        web->setAttribute(QWebEngineSettings::TouchIconsEnabled, false);
        break;
    case 2:
        web->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, true);
        web->setAttribute(QWebEngineSettings::TouchIconsEnabled, true);
        break;
    default:
        break;
    }
    settings.endGroup();

    settings.beginGroup(QStringLiteral("cookies"));
    // The range test relies on the policies being numbered 0 to 2 without gaps. A stored 7 becomes
    // NoPersistentCookies instead of an invalid enum value.
    const int kekse = settings.value(QStringLiteral("persistentCookiesPolicy"), 0).toInt();
    profil->setPersistentCookiesPolicy(kekse >= QWebEngineProfile::NoPersistentCookies &&
                                               kekse <= QWebEngineProfile::ForcePersistentCookies
                                           ? static_cast<QWebEngineProfile::PersistentCookiesPolicy>(kekse)
                                           : QWebEngineProfile::NoPersistentCookies);
    profil->setPersistentStoragePath(settings.value(QStringLiteral("persistentDataPath")).toString());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("proxy"));
    // With the proxy disabled this object stays default-constructed but is still set below, so a
    // proxy from an earlier call is replaced.
    QNetworkProxy proxy;
    if (settings.value(QStringLiteral("enabled"), false).toBool()) {
        proxy.setType(settings.value(QStringLiteral("type"), 0).toInt() == 0 ? QNetworkProxy::Socks5Proxy
                                                                             : QNetworkProxy::HttpProxy);
        proxy.setHostName(settings.value(QStringLiteral("hostName")).toString());
        proxy.setPort(static_cast<quint16>(lies_port(settings)));
        proxy.setUser(settings.value(QStringLiteral("userName")).toString());
        // The password is emptied when lies_geheimnis reports failure, whatever it may have left
        // in kennwort.
        CQString kennwort;
        if (!lies_geheimnis(CQString(settings.value(QStringLiteral("password")).toString()), kennwort, nullptr,
                            /*klartext_erlaubt=*/true))
            kennwort.clear();
        proxy.setPassword(kennwort);
    }
    QNetworkProxy::setApplicationProxy(proxy);
    settings.endGroup();
}
