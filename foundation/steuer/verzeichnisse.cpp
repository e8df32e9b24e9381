/*
 * Derives the installation's and the user's folders and searches them for support files, images
 * and report logos. The path setters and the cached lookups share one process-wide record behind a
 * single mutex, in which an empty entry means that no value is stored. The root search fills the
 * most important entry, and the support, customer and example folders are built from it on each
 * call. File searches turn those folders into an ordered list and take the first hit, so list
 * order decides which file wins. The mutex is not recursive: code here releases it before calling
 * a function that may lock it again.
 */
#include "foundation/steuer/verzeichnisse.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/sprachcode.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QObject>
#include <QStandardPaths>
#include <QTextCodec>
#include <QtDebug>

#include <mutex>

namespace {

// Process-wide values, built on first use.
struct SVerzeichnisse {
    // Guards the fields below. Hold it only to read or write them, because the root lookup locks
    // it as well and a nested lock would hang the thread.
    std::mutex sperre;
    // Empty until a search succeeds or setze_orvesta_root stores a path; an empty value makes the
    // next lookup search again.
    CQString root;
    CQString dokumente;
    CQString kunden;
    CQString arbeit;
    QString benutzerdaten;
    QString support_sprache;
    QString qt_uebersetzungen;
};

SVerzeichnisse& werte()
{
    // Allocated once and never deleted, so the record stays usable for code that still asks for
    // folders while static objects are being destroyed.
    static SVerzeichnisse* w = new SVerzeichnisse();
    return *w;
}

// The part before the last "/" (the whole text when there is none).
QString vor_letztem_trenner(const QString& pfad)
{
    const int pos = pfad.lastIndexOf(QLatin1Char('/'));
    return pos < 0 ? pfad : pfad.left(pos);
}

// The presence of a "support" folder is the sole test for a root; a plain file of that name does
// not count, since QDir::exists accepts directories only.
bool hat_support(const QString& kandidat)
{
    return QDir(kandidat + QStringLiteral("/support/")).exists();
}

// "/" + the current language code, or nothing for "de".
QString sprach_unterordner(bool sprache)
{
    if (!sprache) return QString();
    const CQString code = gib_sprache();
    if (code.isEmpty() || code == QLatin1String("de")) return QString();
    return QLatin1Char('/') + code;
}

// Accepts whatever exists and is not a folder. Symbolic links are followed, so a dangling link
// counts as missing.
bool ist_datei(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.exists() && !info.isDir();
}

}  // namespace

CQString gib_pfad_trenner()
{
    return CQString("/");
}

QDir gib_anwendungs_dir()
{
    // The program's own file (not argv[0], which may be a bare name found
    // through PATH).
    if (QCoreApplication::instance()) return QDir(QCoreApplication::applicationDirPath());
    const QString programm = QDir(QCoreApplication::applicationFilePath()).absolutePath();
    return QDir(vor_letztem_trenner(programm));
}

// A cached root is returned before start is looked at, so start has an effect only with an empty
// cache or with reset. With normal false the cache is not read and fewer places are tried, yet a
// hit is still stored. The lock is not held during the search, so two threads may search at the
// same time and each store its result.
QDir gib_orvesta_root(bool normal, const CQString& start, bool reset)
{
    SVerzeichnisse& w = werte();
    {
        std::lock_guard<std::mutex> sperre(w.sperre);
        if (reset) w.root = CQString();
        if (normal && !w.root.isEmpty()) return QDir(w.root);
    }

    const QString anwendung = gib_anwendungs_dir().absolutePath();
    QString kandidat = normal && !start.isEmpty()
                           ? vor_letztem_trenner(QDir(start).absolutePath())
                           : anwendung;
    // Kept because the share step below starts again from the first candidate, while kandidat
    // moves upwards. For a program in /opt/orvesta/bin the tries are /opt/orvesta/bin,
    // /opt/orvesta, /opt/OrvestaQt and /opt/orvesta/share/orvesta.
    const QString erster = kandidat;
    bool gefunden = hat_support(kandidat);
    if (!gefunden) {
        CQCat::gib_instanz()->info(QStringLiteral("gib_orvesta_root: %1 %2")
                                       .arg(kandidat + QStringLiteral("/support/"))
                                       .arg(0));
        if (normal) {
            kandidat = vor_letztem_trenner(kandidat);
            gefunden = hat_support(kandidat);
        }
        if (!gefunden) {
            // With normal false the step upwards above was skipped, so this looks beside the
            // program's folder: /opt/orvesta/bin gives /opt/orvesta/OrvestaQt.
            kandidat = vor_letztem_trenner(kandidat) + QStringLiteral("/OrvestaQt/");
            gefunden = hat_support(kandidat);
        }
        if (!gefunden && normal) {
            // The share folder of an installation beside its bin folder.
            kandidat = vor_letztem_trenner(erster) + QStringLiteral("/share/orvesta");
            gefunden = hat_support(kandidat);
        }
        // The fallback is the program's folder even when the search began at start. It is returned
        // but not cached, so a later call searches again.
        if (!gefunden) kandidat = anwendung;
    }

    const QString absolut = QDir(kandidat).absolutePath();
    if (gefunden) {
        std::lock_guard<std::mutex> sperre(w.sperre);
        w.root = CQString(absolut);
    } else if (normal) {
        CQCat::gib_instanz()->error(QObject::tr("Root-Verzeichnis der Anwendung nicht gefunden!"));
    }
    return QDir(absolut);
}

// The path is stored unchecked, without the test for "support". An empty path clears the cache and
// the next lookup searches again.
void setze_orvesta_root(const CQString& pfad)
{
    SVerzeichnisse& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.root = pfad;
}

QDir gib_support_dir(bool sprache)
{
    return QDir(gib_orvesta_root().absolutePath() + QStringLiteral("/support") +
                sprach_unterordner(sprache));
}

// Unlike gib_support_dir, this takes an explicit code, so a caller can reach another language's
// folder without changing the current language.
QDir gib_support_dir_fuer_sprache(const CQString& sprache)
{
    const QString code = sprache.isEmpty() ? QString(gib_sprache()) : QString(sprache);
    QString pfad = gib_orvesta_root().absolutePath() + QStringLiteral("/support");
    if (!code.isEmpty() && code != QLatin1String("de")) pfad += QLatin1Char('/') + code;
    return QDir(pfad);
}

QDir gib_kunden_dir(bool sprache)
{
    CQString name;
    {
        SVerzeichnisse& w = werte();
        std::lock_guard<std::mutex> sperre(w.sperre);
        // The name is copied so that the lock ends with this block; gib_orvesta_root below takes
        // the same mutex.
        name = w.kunden;
    }
    return QDir(gib_orvesta_root().absolutePath() + QLatin1Char('/') + name +
                sprach_unterordner(sprache));
}

void setze_kunden_verzeichnis(const CQString& name)
{
    SVerzeichnisse& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.kunden = name;
}

QDir gib_beispiel_dir()
{
    return QDir(gib_orvesta_root().absolutePath() + QStringLiteral("/example"));
}

QDir gib_uebersetzungs_dir()
{
    // The program's English file serves as the marker that its translations were installed into
    // Qt's folder. Without it the root's own folder is used, whether or not that exists.
    const QString qt = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!qt.isEmpty() && QFile::exists(qt + QStringLiteral("/orvesta_en.qm"))) return QDir(qt);
    return QDir(gib_orvesta_root().absolutePath() + QStringLiteral("/translations"));
}

QDir gib_qt_uebersetzungs_dir()
{
    SVerzeichnisse& w = werte();
    {
        std::lock_guard<std::mutex> sperre(w.sperre);
        if (!w.qt_uebersetzungen.isEmpty()) return QDir(w.qt_uebersetzungen);
    }
    return QDir(QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

void setze_qt_uebersetzungs_dir(const QString& pfad)
{
    SVerzeichnisse& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.qt_uebersetzungen = pfad;
}

// The lookup runs between two locked sections. The second emptiness check keeps a folder that
// another thread set in the meantime. When the user's folder cannot be resolved the entry stays
// empty, so the next call looks again, and the QDir built from the empty text stands for the
// current folder.
QDir gib_dokumente_dir()
{
    SVerzeichnisse& w = werte();
    {
        std::lock_guard<std::mutex> sperre(w.sperre);
        if (!w.dokumente.isEmpty()) return QDir(w.dokumente);
    }
    const QString persoenlich = gib_shell_ordner(CSIDL_PERSONAL);
    std::lock_guard<std::mutex> sperre(w.sperre);
    if (w.dokumente.isEmpty()) w.dokumente = CQString(persoenlich);
    return QDir(w.dokumente);
}

// An empty path drops the stored folder, and the next gib_dokumente_dir looks up the user's folder
// again.
void setze_dokumente_dir(const QString& pfad)
{
    SVerzeichnisse& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.dokumente = CQString(pfad);
}

QDir gib_benutzer_datenordner()
{
    {
        SVerzeichnisse& w = werte();
        std::lock_guard<std::mutex> sperre(w.sperre);
        if (!w.benutzerdaten.isEmpty()) return QDir(w.benutzerdaten);
    }
    // QStandardPaths gives $XDG_DATA_HOME, else ~/.local/share.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orvesta"));
}

void setze_benutzer_datenordner(const QString& pfad)
{
    SVerzeichnisse& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.benutzerdaten = pfad;
}

void setze_arbeitsverzeichnis_global(const QString& pfad)
{
    SVerzeichnisse& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.arbeit = CQString(pfad);
}

// Works like gib_dokumente_dir but with its own entry: changing the document folder later does not
// move the working folder, and the process's current directory is not touched by either.
QDir gib_arbeitsverzeichnis_global_dir()
{
    SVerzeichnisse& w = werte();
    {
        std::lock_guard<std::mutex> sperre(w.sperre);
        if (!w.arbeit.isEmpty()) return QDir(w.arbeit);
    }
    const QString persoenlich = gib_shell_ordner(CSIDL_PERSONAL);
    std::lock_guard<std::mutex> sperre(w.sperre);
    if (w.arbeit.isEmpty()) w.arbeit = CQString(persoenlich);
    return QDir(w.arbeit);
}

QDir gib_home_dir()
{
    const QDir home(QDir::homePath());
    if (!home.exists()) {
        qWarning().noquote() << QObject::tr("Konnte HOME-Verzeichnis nicht finden.");
        return QDir::current();
    }
    return home;
}

QDir gib_temp_dir()
{
    // A variable that is set but empty is treated like a missing one. Existence is tested only for
    // the folder finally chosen, so a TEMP naming a missing folder leads to the current folder,
    // not to TMP.
    QString pfad = qEnvironmentVariable("TEMP");
    if (pfad.isEmpty()) pfad = qEnvironmentVariable("TMP");
    if (pfad.isEmpty()) pfad = QDir::tempPath();
    const QDir temp(pfad);
    if (!temp.exists()) {
        qWarning().noquote() << QObject::tr("Konnte TEMP-Verzeichnis nicht finden.");
        return QDir::current();
    }
    return temp;
}

QString gib_shell_ordner(int ordner)
{
    QString pfad;
    switch (ordner) {
    case CSIDL_PERSONAL:
        pfad = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case CSIDL_DESKTOPDIRECTORY:
        pfad = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case CSIDL_MYPICTURES:
        pfad = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        break;
    case CSIDL_PROFILE:
        pfad = QDir::homePath();
        break;
    default:
        return QString();
    }
    if (pfad.isEmpty() || !QDir(pfad).exists()) return QString();
    return pfad;
}

// Does not change the current language; within this code only suche_in_ordnern uses the value, as
// an additional support folder.
void setze_support_sprache(const QString& code)
{
    SVerzeichnisse& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.support_sprache = code;
}

QString gib_support_sprache()
{
    SVerzeichnisse& w = werte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    return w.support_sprache;
}

namespace {

// With sprache set, customer folder "system.x", support language "en" and current language "fr",
// the order after the document folder is system.x/fr, system.x, support/en, support/fr. Folders
// may occur twice, for example when the current language is "de"; this costs a repeated test but
// does not change the result.
QString suche_in_ordnern(const QString& name, bool mit_arbeitsordner, bool mit_support, bool sprache)
{
    QStringList ordner;
    if (mit_arbeitsordner) ordner << QDir::current().absolutePath();
    ordner << gib_dokumente_dir().absolutePath() << gib_kunden_dir(sprache).absolutePath();
    if (sprache) ordner << gib_kunden_dir(false).absolutePath();
    if (mit_support) {
        const QString support_sprache = gib_support_sprache();
        if (!support_sprache.isEmpty()) {
            QString pfad = gib_orvesta_root().absolutePath() + QStringLiteral("/support");
            if (sprache && support_sprache != QLatin1String("de"))
                pfad += QLatin1Char('/') + support_sprache;
            ordner << pfad;
        }
        // Added even when a support language is given, so files missing in that language's folder
        // are still found here.
        ordner << gib_support_dir(sprache).absolutePath();
    }
    for (const QString& o : ordner) {
        const QString kandidat = o + QLatin1Char('/') + name;
        if (ist_datei(kandidat)) return kandidat;
    }
    return QString();
}

}  // namespace

QString suche_support_datei(const QString& name, bool mit_support, bool sprache)
{
    return suche_in_ordnern(name, true, mit_support, sprache);
}

QString suche_installationsdatei(const QString& name, bool mit_support, bool sprache)
{
    return suche_in_ordnern(name, false, mit_support, sprache);
}

QString lese_support_datei(const QString& name, bool mit_support, bool sprache)
{
    const QString pfad = suche_support_datei(name, mit_support, sprache);
    // An empty result does not tell a missing file from an empty one; callers that need the
    // difference must call suche_support_datei themselves.
    if (pfad.isEmpty()) return QString();
    QString text = lese_text_utf8_oder_ansi(pfad);
    // Text mode: line ends become "\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString lese_text_utf8_oder_ansi(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return QString();
    QByteArray inhalt = datei.readAll();
    // The mark has to go before decoding, since the Windows-1252 fallback would otherwise turn its
    // three bytes into visible characters.
    if (inhalt.startsWith("\xEF\xBB\xBF")) inhalt.remove(0, 3);
    QTextCodec::ConverterState zustand;
    const QString utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(inhalt.constData(), inhalt.size(),
                                                                      &zustand);
    // The state counts malformed sequences, which decides the encoding. The bytes 4C E4 6E 67 65
    // are malformed because 6E cannot continue the sequence begun by E4, so they are read as
    // Windows-1252 and give "Länge". Pure ASCII passes here and reads the same either way.
    if (zustand.invalidChars == 0) return utf8;
    QTextCodec* ansi = QTextCodec::codecForName("Windows-1252");
    return ansi ? ansi->toUnicode(inhalt) : QString::fromLatin1(inhalt);
}

QString suche_bild_datei(const QString& name, bool mit_support)
{
    if (ist_datei(name)) return name;
    // Anything after a last dot counts as a suffix, so "bild.v2" gets no extension appended. This
    // branch returns an empty text when nothing is found, unlike the search below.
    if (!QFileInfo(name).suffix().isEmpty()) return suche_support_datei(name, mit_support, false);

    QStringList ordner;
    ordner << gib_dokumente_dir().absolutePath() << QDir::current().absolutePath()
           << gib_kunden_dir(false).absolutePath();
    if (mit_support) ordner << gib_support_dir(false).absolutePath();
    static const char* const endungen[] = {"png", "gif", "jpg", "bmp"};
    QString kandidat;
    // Folders form the outer loop, so place outranks format: a "bmp" in the document folder wins
    // over a "png" in the customer folder.
    for (const QString& o : ordner) {
        for (const char* endung : endungen) {
            kandidat = o + QLatin1Char('/') + name + QLatin1Char('.') + QLatin1String(endung);
            if (ist_datei(kandidat)) return kandidat;
        }
    }
    // Reached only without a hit, so a path that is not empty is no proof that the file exists. It
    // is the "bmp" name in the last folder.
    return kandidat;
}

QString gib_logo_url(const QString& ordner, bool versteckt, bool zweites_logo, bool relativ)
{
    const QString stamm = zweites_logo ? QStringLiteral("logo2") : QStringLiteral("logo");
    const QStringList namen = {stamm + QStringLiteral(".png"), stamm + QStringLiteral(".jpg"),
                               stamm + QStringLiteral(".gif"), stamm + QStringLiteral(".bmp")};
    const QString punkt = versteckt ? QStringLiteral(".") : QString();
    const QString dokumente = gib_dokumente_dir().absolutePath();
    const QString ziel = ordner.isEmpty() ? dokumente : ordner;

    // An empty file in the document or customer folder is passed over, so that it does not hide a
    // usable logo further down the order.
    const auto nicht_leer = [](const QString& pfad) {
        const QFileInfo info(pfad);
        return info.isFile() && info.size() > 0;
    };

    // The source: the document folder, the customer folder, the support
    // folder, in this order.
    QString quelle;
    QString quellname;
    for (const QString& name : namen) {
        if (nicht_leer(dokumente + QLatin1Char('/') + punkt + name)) {
            quelle = dokumente + QLatin1Char('/') + punkt + name;
            quellname = name;
            break;
        }
    }
    const QString kunden = gib_kunden_dir(false).absolutePath();
    // Runs only while no source is known, which gives the document folder precedence over this
    // one. The leading dot is not used here or in the support folder; it is added to the name of
    // the copy.
    for (int i = 0; quelle.isEmpty() && i < namen.size(); ++i) {
        if (nicht_leer(kunden + QLatin1Char('/') + namen[i])) {
            quelle = kunden + QLatin1Char('/') + namen[i];
            quellname = namen[i];
        }
    }
    const QString support = gib_support_dir(false).absolutePath();
    for (int i = 0; quelle.isEmpty() && i < namen.size(); ++i) {
        if (ist_datei(support + QLatin1Char('/') + namen[i])) {
            quelle = support + QLatin1Char('/') + namen[i];
            quellname = namen[i];
        }
    }

    QString name = quellname;
    if (!quelle.isEmpty()) {
        // A logo already in the target folder is not copied onto itself. The comparison is by path
        // text, without resolving symbolic links.
        if (QFileInfo(quelle).absolutePath() != QDir(ziel).absolutePath())
            kopiere_qdatei(CQString(quelle), CQString(ziel + QLatin1Char('/') + punkt + quellname), false,
                           false);
    } else {
        // No source was found, but the target folder may still hold a logo from elsewhere, which
        // is then linked as it is.
        for (const QString& n : namen) {
            if (ist_datei(ziel + QLatin1Char('/') + punkt + n)) {
                name = n;
                break;
            }
        }
    }
    if (name.isEmpty()) return QObject::tr("Logo_Datei_nicht_vorhanden");
    if (relativ) return QStringLiteral("./") + punkt + name;
    // "file:/" followed by the folder; an absolute folder keeps one "/".
    QString absolut = QDir(ziel).absolutePath();
    // With the target /tmp/r, versteckt set and logo.jpg as source, "/tmp/r" becomes "tmp/r" and
    // the link is "file:/tmp/r/.logo.jpg"; with relativ it would be "./.logo.jpg".
    if (absolut.startsWith(QLatin1Char('/'))) absolut.remove(0, 1);
    return QStringLiteral("file:/") + absolut + QLatin1Char('/') + punkt + name;
}
