/*
 * Copies, moves, deletes and inspects files, and imports a control file on top of that. Copying
 * and moving share kopiere_inhalt, which works on two files already open and reports in the same
 * result codes. A move tries a rename first and copies only when that fails; the import uses the
 * copy to get a temporary file without a byte-order mark. Cleaning up after a failed copy goes
 * through the plain-file check, so links and devices stay. Descriptors, the wait cursor and the
 * temporary copy are released by small guard objects on every way out.
 */
#include "foundation/steuer/dateihilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/io/cinstream.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/steuerdatei.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

constexpr qint64 PUFFERGROESSE = 60000;

std::string als_pfad(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

bool stat_von(const QString& pfad, struct stat& info)
{
    // stat follows links, so a link and the file it points to give the same device and inode.
    return ::stat(QFile::encodeName(pfad).constData(), &info) == 0;
}

// Both names denote one existing file (also through links).
bool ist_dieselbe_datei(const QString& a, const QString& b)
{
    struct stat sa;
    struct stat sb;
    // A name that cannot be examined counts as different, so a target that does not exist yet is
    // copied to normally.
    if (!stat_von(a, sa) || !stat_von(b, sb)) return false;
    // Inode numbers are unique only within one file system, hence the device is compared as well.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// An incomplete copy must not look like a complete one. Only plain files
// are removed (never a device such as /dev/null).
void entferne_unvollstaendige_kopie(const QString& ziel) { entferne_einfache_datei(ziel); }

// Ties the wait cursor to a scope, so it is reset on an early exit too. The flag makes sure that a
// quiet copy does not switch off a cursor it never switched on.
struct SWartecursor {
    bool an;
    explicit SWartecursor(bool zeigen) : an(zeigen)
    {
        if (an) setze_wartecursor(true);
    }
    ~SWartecursor()
    {
        if (an) setze_wartecursor(false);
    }
};

// Removes the temporary copy however the import ends.
struct STempDatei {
    QString name;
    ~STempDatei()
    {
        if (!name.isEmpty()) QFile::remove(name);
    }
};

// Closes the descriptor when it goes.
struct SDateiHandle {
    int fd;
    explicit SDateiHandle(int d) : fd(d) {}
    ~SDateiHandle()
    {
        if (fd >= 0) ::close(fd);
    }
    // A copied guard would close the same descriptor twice, and the number might belong to another
    // file by then.
    SDateiHandle(const SDateiHandle&) = delete;
    SDateiHandle& operator=(const SDateiHandle&) = delete;
};

// Copies the open source into the open target in chunks and closes both:
// 0 done, 1 reading failed, 2 writing, flushing or closing failed.
int kopiere_inhalt(QFile& ein, QFile& aus, bool still, bool ohne_bom)
{
    int ergebnis = 0;
    SWartecursor cursor(!still);
    QByteArray puffer(static_cast<int>(PUFFERGROESSE), Qt::Uninitialized);
    // The three bytes are skipped by reading them into the buffer and then overwriting them. A
    // shorter file is no error: the loop simply finds the end at once.
    if (ohne_bom && ein.read(puffer.data(), 3) < 0) ergebnis = 1;
    while (ergebnis == 0) {
        // Pending events are handled before each chunk, so other program code can run in the
        // middle of a copy that is not still.
        if (!still) QCoreApplication::processEvents();
        // The loop ends with a read of 0 bytes: 130000 bytes arrive, for example, as 60000, 60000
        // and 10000, and the fourth read gives 0.
        const qint64 gelesen = ein.read(puffer.data(), PUFFERGROESSE);
        if (gelesen < 0) {
            ergebnis = 1;
            break;
        }
        if (gelesen == 0) break;
        // A write that takes fewer bytes than offered counts as failed, which also ends the loop.
        if (aus.write(puffer.constData(), gelesen) != gelesen) ergebnis = 2;
    }
    // QFile buffers its writes, so a full disk may show up only here.
    if (ergebnis == 0 && !aus.flush()) ergebnis = 2;
    aus.close();
    // Closing can fail as well, so the error state is asked after close. An earlier result is
    // kept.
    if (ergebnis == 0 && aus.error() != QFileDevice::NoError) ergebnis = 2;
    ein.close();
    return ergebnis;
}

}  // namespace

int kopiere_qdatei(const CQString& quelle, const CQString& ziel, bool still, bool ohne_bom)
{
    QFile ein(quelle);
    // The source is opened first: when it cannot be read, the target has not been truncated yet.
    if (!ein.open(QIODevice::ReadOnly)) return 1;
    // Opening the target would empty the source.
    if (ist_dieselbe_datei(quelle, ziel)) return 0;
    QFile aus(ziel);
    if (!aus.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ein.close();
        return 2;
    }
    const int ergebnis = kopiere_inhalt(ein, aus, still, ohne_bom);
    if (ergebnis != 0) entferne_unvollstaendige_kopie(ziel);
    return ergebnis;
}

int verschiebe_datei(const CQString& quelle, const CQString& ziel, bool still)
{
    const QByteArray quellname = QFile::encodeName(quelle);
    struct stat info_quelle;
    // The first check also accepts a name where nothing stands, so it is lstat that turns a
    // missing source away. It also delivers the device and inode compared with the target below.
    if (!ist_einfache_datei_oder_frei(quelle) || ::lstat(quellname.constData(), &info_quelle) != 0) return 1;
    const QFileInfo ziel_info(ziel);
    const QByteArray name = QFile::encodeName(ziel_info.fileName());
    // A target ending in "/" has an empty file name, and "." and ".." denote folders; none of them
    // can name the moved file.
    if (name.isEmpty() || name == "." || name == "..") return 2;
    // The folder itself must not be a link: everything below goes through
    // this handle.
    const SDateiHandle ordner(::open(QFile::encodeName(ziel_info.absolutePath()).constData(),
                                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (ordner.fd < 0) return 2;
    struct stat info_ziel;
    // Links are not followed, so a link at the target is seen as a link and refused below. When
    // nothing stands there the call fails and the move goes on.
    if (::fstatat(ordner.fd, name.constData(), &info_ziel, AT_SYMLINK_NOFOLLOW) == 0) {
        // Moved onto itself: the source is the target.
        if (info_ziel.st_dev == info_quelle.st_dev && info_ziel.st_ino == info_quelle.st_ino) return 0;
        if (!S_ISREG(info_ziel.st_mode)) return 2;
    }
    // The rename replaces an existing plain target in one step. It is relative to the folder
    // handle, so it reaches the folder that was opened even if its path has changed meanwhile.
    if (::renameat(AT_FDCWD, quellname.constData(), ordner.fd, name.constData()) == 0) return 0;

    // Another file system (or a source folder without write right): a
    // copy under a new name in the folder, renamed onto the target when it
    // is complete.
    const int quell_fd = ::open(quellname.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (quell_fd < 0) return 1;
    QFile ein;
    // With AutoCloseHandle the QFile takes over the descriptor, so the returns further down need
    // no close of their own.
    if (!ein.open(quell_fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return 1;
    QByteArray temp;
    int temp_fd = -1;
    // O_EXCL creates the file only if the name is free. EEXIST therefore means a taken name and
    // another random one is tried, up to 100 times; other errors would just repeat and end the
    // loop.
    for (int versuch = 0; versuch < 100 && temp_fd < 0; ++versuch) {
        // For the target "a.txt" and the random number 35 the name is ".a.txt.z"; the leading dot
        // makes it a hidden file.
        temp = "." + name + "." + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        temp_fd = ::openat(ordner.fd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (temp_fd < 0 && errno != EEXIST) break;
    }
    if (temp_fd < 0) return 2;
    QFile aus;
    if (!aus.open(temp_fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::unlinkat(ordner.fd, temp.constData(), 0);
        return 2;
    }
    int ergebnis = kopiere_inhalt(ein, aus, still, false);
    // Until this rename an existing target is untouched, so a failed copy costs only the temporary
    // file.
    if (ergebnis == 0 && ::renameat(ordner.fd, temp.constData(), ordner.fd, name.constData()) != 0) ergebnis = 2;
    if (ergebnis != 0) {
        ::unlinkat(ordner.fd, temp.constData(), 0);
        return ergebnis;
    }
    // The source goes last, once the target is complete. With result 3 both files exist.
    return loesche_datei(quelle) == 0 ? 0 : 3;
}

int loesche_datei(const CQString& datei)
{
    return QFile::remove(datei) ? 0 : 1;
}

bool ist_einfache_datei_oder_frei(const QString& pfad)
{
    if (pfad.isEmpty()) return false;
    struct stat info;
    // Only ENOENT means a free name. Other failures, such as a folder without search permission,
    // give false because nothing is known about the name.
    if (::lstat(QFile::encodeName(pfad).constData(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

bool liegt_aufgeloest_in(const QString& pfad, const QString& ordner)
{
    const QString datei = QFileInfo(pfad).canonicalFilePath();
    const QString basis = QDir(ordner).canonicalPath();
    // Both canonical paths are empty when the name does not exist, which would otherwise compare
    // as a match.
    if (datei.isEmpty() || basis.isEmpty()) return false;
    // The added "/" keeps "/a/bc/x" from counting as inside "/a/b". The root folder already ends
    // with one. The folder itself is not inside itself.
    return datei.startsWith(basis.endsWith(QLatin1Char('/')) ? basis : basis + QLatin1Char('/'));
}

bool entferne_einfache_datei(const QString& pfad)
{
    if (!ist_einfache_datei_oder_frei(pfad)) return false;
    const QByteArray name = QFile::encodeName(pfad);
    // ENOENT covers a name that was free from the start and a file that vanished after the check.
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

CQString gib_verzeichnis(const CQString& pfad)
{
    if (pfad.isEmpty()) return CQString();
    const QFileInfo info(pfad);
    if (info.isDir()) return pfad;
    // For "a/b.txt" this is "a", for a bare "b.txt" it is ".".
    return CQString(info.path());
}

CQString gib_dateiname(const CQString& pfad)
{
    if (pfad.isEmpty()) return CQString();
    return CQString(QFileInfo(pfad).fileName());
}

CQString gib_dateiendung(const CQString& pfad)
{
    if (pfad.isEmpty()) return CQString();
    return CQString(QFileInfo(pfad).suffix());
}

// Creates a real file instead of reading permission bits, so a read-only file system is noticed
// too. The time down to milliseconds makes it unlikely that the name hits an existing file, which
// mode "w" would empty.
bool ist_verzeichnis_beschreibbar(const CQString& ordner)
{
    const QString name = ordner + "/" +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")) +
                         ".txt";
    const std::string pfad = als_pfad(name);
    std::FILE* datei = std::fopen(pfad.c_str(), "w");
    if (!datei) return false;
    std::fclose(datei);
    std::remove(pfad.c_str());
    return true;
}

QList<CQString> gib_dateiliste(const CQString& ordner, const QList<CQString>& muster)
{
    QList<CQString> ergebnis;
    const QDir verzeichnis(ordner);
    if (!verzeichnis.exists()) {
        qWarning().noquote() << QObject::tr("Verzeichnis %1 nicht vorhanden").arg(ordner);
        return ergebnis;
    }
    const QStringList eintraege =
        verzeichnis.entryList(QDir::Files | QDir::Readable, QDir::Unsorted);
    for (const QString& eintrag : eintraege) {
        for (const CQString& m : muster) {
            // QDir::match ignores case. The break lists a file once even if several patterns fit,
            // as "*.txt" and "a*" do for "a.txt".
            if (QDir::match(m, eintrag)) {
                ergebnis.append(CQString(eintrag));
                break;
            }
        }
    }
    return ergebnis;
}

QString gib_kurzpfad(const QString& pfad)
{
    const QFileInfo info(pfad);
    QString ergebnis = info.exists() ? pfad : info.absolutePath() + "/" + info.fileName();
    // An existing "/x/y.txt" becomes "\x\y.txt", a form for display or exchange that no longer
    // opens the file here.
    ergebnis.replace('/', '\\');
    return ergebnis;
}

int importiere_steuerdatei(const CQString& datei)
{
    bool mit_bom = false;
    {
        CQIODatei probe(datei);
        // If the probe cannot open the file, mit_bom stays false and the next probe decides about
        // the direct import.
        if (probe.oeffne(true, false, true, false, false)) {
            mit_bom = probe.hat_utf8_bom();
            probe.schliesse();
        }
    }
    const std::string pfad = datei.toStdString();
    if (!mit_bom) {
        // The inner block destroys the probing stream before the importer opens the same file.
        bool lesbar = false;
        {
            CInStreamF probe(pfad, false);
            lesbar = probe.ist_offen();
        }
        if (lesbar) return importiere_steuervariablen(pfad, 0);
    }

    STempDatei kopie;
    QString muster = QDir::tempPath() + QDir::separator() + "ZEL_tmpbasis_XXXXXX";
    const QString endung = QFileInfo(datei).suffix();
    if (!endung.isEmpty()) muster += "." + endung;
    {
        QTemporaryFile temp(muster);
        if (temp.open()) {
            // The QTemporaryFile ends with this block, but its file is needed until the import is
            // over, so STempDatei takes over the removal. If no temporary file could be created,
            // the name stays empty and the copy below fails.
            temp.setAutoRemove(false);
            kopie.name = temp.fileName();
            temp.close();
        }
    }
    // The first three bytes are dropped only when the mark was really found; otherwise the copy is
    // identical.
    if (kopiere_qdatei(datei, CQString(kopie.name), true, mit_bom) != 0) {
        throw CQFehler(E_FATALER_FEHLER, funktion_klasse(), CQString("importiere_steuervariablen"),
                       CQString(QObject::tr("Kann Steuerdatei %1 nicht zum Kopieren").arg(datei)));
    }
    int ergebnis = 2;
    try {
        ergebnis = importiere_steuervariablen(kopie.name.toStdString(), 0);
    } catch (CFehlerBasis& fehler) {
        fang_protokolliere(fehler, CQString(QObject::tr("Fehler beim Lesen aus %1").arg(kopie.name)));
        ergebnis = 2;
    }
    return ergebnis;
}
