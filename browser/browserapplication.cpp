/*
 * Holds the browser's shared state in one object made on first use and removed at the end of the
 * program. The static members reach it through gib_instanz, so the first call of nearly any of
 * them also reads the stored session. The download and bookmarks managers and the standard icon
 * are made when first asked for. Two further functions turn a list of window records into bytes
 * and back, and another wraps a style sheet in a script.
 */
#include "browser/browserapplication.h"

#include "browser/bookmarksmanager.h"
#include "browser/browserinfo.h"
#include "browser/browsersymbole.h"
#include "browser/csurfpaneapp.h"
#include "browser/downloadmanager.h"

#include <QBuffer>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QWebEngineProfile>

namespace {

// Hands out a reference, so that gib_instanz can fill the pointer and the destructor can clear it.
BrowserZustand*& zustand_zeiger()
{
    static BrowserZustand* zustand = nullptr;
    return zustand;
}

const QString SITZUNGEN = QStringLiteral("sessions");
const QString LETZTE_SITZUNG = QStringLiteral("lastSession");

}  // namespace

BrowserZustand* BrowserZustand::gib_instanz()
{
    BrowserZustand*& zustand = zustand_zeiger();
    if (!zustand) zustand = new BrowserZustand;
    return zustand;
}

BrowserZustand::BrowserZustand()
{
    // Read now and kept: storeSession writes to the same key later on, and restoreLastSession
    // needs the value from before.
    QSettings settings;
    settings.beginGroup(SITZUNGEN);
    fletzte_sitzung = settings.value(LETZTE_SITZUNG).toByteArray();
    settings.endGroup();
    // Gone before the application object: the windows' pages before the
    // profile, pending bookmarks and downloads saved.
    if (QCoreApplication* anwendung = QCoreApplication::instance())
        connect(anwendung, &QCoreApplication::aboutToQuit, this, [] { delete zustand_zeiger(); });
}

BrowserZustand::~BrowserZustand()
{
    // Both the aboutToQuit handler and ~BrowserApplication delete through this pointer. Once it is
    // null, the second delete does nothing.
    if (zustand_zeiger() == this) zustand_zeiger() = nullptr;
    // CSurfPaneApp's manager is only borrowed and stays. The private profile is a child of this
    // object, so QObject deletes it after this body, when the windows are gone.
    if (feigener_downloadmanager) delete fdownloadmanager.data();
    for (const QPointer<QMainWindow>& fenster : qAsConst(ffenster)) delete fenster.data();
    ffenster.clear();
    delete fbookmarksmanager;
    fbookmarksmanager = nullptr;
}

BrowserApplication::BrowserApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The names come before gib_instanz, because the state's constructor opens a QSettings, which
    // finds its storage by them.
    setOrganizationName(QStringLiteral("Zel GmbH"));
    setApplicationName(QStringLiteral("SurfPane"));
    setApplicationVersion(browser_version());
    BrowserZustand::gib_instanz();
}

BrowserApplication::~BrowserApplication()
{
    delete zustand_zeiger();
}

QObject* BrowserApplication::current()
{
    if (CSurfPaneApp* eingebettet = CSurfPaneApp::gib_instanz(false)) return eingebettet;
    return QCoreApplication::instance();
}

DownloadManager* BrowserApplication::sharedDownloadManager()
{
    BrowserZustand* zustand = BrowserZustand::gib_instanz();
    // The choice between the two managers holds until the chosen one is deleted. The QPointer is
    // then null and the next call chooses again.
    if (!zustand->fdownloadmanager) {
        if (CSurfPaneApp::gib_instanz(false)) {
            zustand->fdownloadmanager = CSurfPaneApp::gib_downloadmanager();
            zustand->feigener_downloadmanager = false;
        } else {
            zustand->fdownloadmanager = new DownloadManager;
            zustand->feigener_downloadmanager = true;
        }
    }
    return zustand->fdownloadmanager;
}

BookmarksManager* BrowserApplication::sharedBookmarksManager()
{
    BrowserZustand* zustand = BrowserZustand::gib_instanz();
    if (!zustand->fbookmarksmanager) zustand->fbookmarksmanager = new BookmarksManager;
    return zustand->fbookmarksmanager;
}

QString BrowserApplication::userStyleSheetScript(const QString& styleSheet)
{
    // The text goes in as a JSON string: "[...]" without its brackets.
    QString als_json = QString::fromUtf8(QJsonDocument(QJsonArray{styleSheet}).toJson(QJsonDocument::Compact));
    // For the text a"b the array is ["a\"b"], and cutting one character at each end leaves the
    // quoted string "a\"b".
    als_json = als_json.mid(1, als_json.size() - 2);
    return QStringLiteral("(function() {"
                          "var css = document.getElementById(\"_qt_testBrowser_userStyleSheet\");"
                          "if (css == undefined) {"
                          "    css = document.createElement(\"style\");"
                          "    css.type = \"text/css\";"
                          "    css.id = \"_qt_testBrowser_userStyleSheet\";"
                          "    document.head.appendChild(css);"
                          "}"
                          "css.innerText = %1;"
                          "})()")
        .arg(als_json);
}

QString BrowserApplication::aboutText()
{
    return browser_infotext();
}

QIcon BrowserApplication::fallbackIcon()
{
    BrowserZustand* zustand = BrowserZustand::gib_instanz();
    if (zustand->fstandard_icon.isNull()) zustand->fstandard_icon = browser_standard_icon();
    return zustand->fstandard_icon;
}

QIcon BrowserApplication::iconForUrl(const QUrl&)
{
    return fallbackIcon();
}

bool BrowserApplication::isPrivateBrowsing()
{
    return zustand()->fprivat;
}

QWebEngineProfile* BrowserApplication::gib_privates_profil()
{
    // Stays set after private browsing is switched off, so a profile here does not mean that it is
    // on; ask isPrivateBrowsing.
    return zustand()->fprivates_profil;
}

QByteArray BrowserApplication::schreibe_sitzung(const QList<QByteArray>& fenster)
{
    QByteArray daten;
    QDataStream stream(&daten, QIODevice::WriteOnly);
    // The records "ab" and null give 14 bytes: the count 2 in four, the length 2 in four, the two
    // letters, then four bytes of 0xFF.
    stream << static_cast<qint32>(fenster.size());
    for (const QByteArray& zustand : fenster) stream << zustand;
    return daten;
}

QList<QByteArray> BrowserApplication::lies_sitzung(const QByteArray& sitzung)
{
    QList<QByteArray> fenster;
    QBuffer puffer;
    puffer.setData(sitzung);
    puffer.open(QIODevice::ReadOnly);
    QDataStream stream(&puffer);
    // Empty input leaves the count at 0, and a negative count skips the loop; both give an empty
    // list.
    qint32 anzahl = 0;
    stream >> anzahl;
    for (qint32 i = 0; i < anzahl && stream.status() == QDataStream::Ok; ++i) {
        quint32 laenge = 0;
        stream >> laenge;
        if (stream.status() != QDataStream::Ok) break;
        if (laenge == 0xffffffffu) {
            fenster.append(QByteArray());
            continue;
        }
        // A length beyond the stored bytes ends the records.
        if (static_cast<qint64>(laenge) > puffer.bytesAvailable()) break;
        // Reads from the buffer directly, which works because QDataStream keeps no read-ahead. A
        // length of 0 must come back as an empty record, not a null one.
        const QByteArray satz = puffer.read(laenge);
        fenster.append(satz.isNull() ? QByteArray("") : satz);
    }
    return fenster;
}
