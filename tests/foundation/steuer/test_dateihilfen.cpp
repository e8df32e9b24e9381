// File helpers and the control-file import.

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/dateihilfen.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

namespace {

using Dateihilfen = orvesta::test::ImTempVerzeichnis;

CQString q(const std::string& pfad)
{
    return CQString(pfad);
}

// QFileInfo::exists follows links, so a link that points to nothing counts as missing here.
bool existiert(const std::string& pfad)
{
    return QFileInfo::exists(QString::fromStdString(pfad));
}

// Builds reproducible binary content, zero bytes included, in which a lost or swapped block shows
// up. The term i * 7 alone would repeat after 256 bytes; i / 251 shifts it by one every 251 bytes.
// So byte 0 is 0, but byte 256 is (1792 + 1) & 0xFF = 1.
std::string muster_inhalt(std::size_t laenge)
{
    std::string s(laenge, '\0');
    for (std::size_t i = 0; i < laenge; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

// Files may grow to grenze bytes while the object lives; writes beyond
// fail with EFBIG instead of a signal.
class Dateigrenze {
public:
    // The signal is ignored before the limit drops, because the default action of SIGXFSZ ends the
    // process. The limit holds for the whole process, so an object should live only around the
    // calls under test.
    explicit Dateigrenze(rlim_t grenze)
    {
        falt_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &falt);
        rlimit neu = falt;
        // Only the soft limit is lowered. The hard limit keeps its value, so the destructor may
        // raise the soft one again without special rights.
        neu.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    // Undoes the steps in reverse order: while the low limit holds, the signal stays ignored.
    ~Dateigrenze()
    {
        setrlimit(RLIMIT_FSIZE, &falt);
        std::signal(SIGXFSZ, falt_signal);
    }

private:
    rlimit falt{};
    void (*falt_signal)(int) = nullptr;
};

// Two paths with different device numbers lie on different file systems, where a rename is
// impossible. The struct starts zeroed, so a failed stat gives 0.
dev_t geraet(const std::string& pfad)
{
    struct stat info {};
    ::stat(pfad.c_str(), &info);
    return info.st_dev;
}

// A rename within one file system keeps the inode number, while a copy to a new file gets its own.
// That tells the two ways of moving apart.
ino_t inode(const std::string& pfad)
{
    struct stat info {};
    ::stat(pfad.c_str(), &info);
    return info.st_ino;
}

// Names of the import's temporary copies in the system temp folder. Other processes may leave such
// files too, so callers compare with an earlier listing and do not expect an empty one.
QStringList temp_kopien()
{
    return QDir(QDir::tempPath()).entryList({"ZEL_tmpbasis_*"}, QDir::Files);
}

}  // namespace

TEST_F(Dateihilfen, KopierenInStueckenUndOhneBom)
{
    // The odd length is no multiple of an even block size, so a copy in such blocks must also
    // handle a short last one.
    const std::string gross = muster_inhalt(150001);
    schreibe_datei(fverz.pfad("gross.bin"), gross);
    // Both values of the flag must give the same copy and code. The second pass already writes
    // over the first pass's target.
    for (const bool still : {true, false}) {
        EXPECT_EQ(kopiere_qdatei(q(fverz.pfad("gross.bin")), q(fverz.pfad("kopie.bin")), still, false), 0);
        EXPECT_EQ(lese_datei(fverz.pfad("kopie.bin")), gross);
    }
    schreibe_datei(fverz.pfad("bom.txt"), "abcdef");
    // The last argument drops the first three bytes without looking at them: "abcdef" has no byte
    // order mark and still becomes "def".
    EXPECT_EQ(kopiere_qdatei(q(fverz.pfad("bom.txt")), q(fverz.pfad("ohne.txt")), true, true), 0);
    EXPECT_EQ(lese_datei(fverz.pfad("ohne.txt")), "def");
    // An existing target is replaced.
    EXPECT_EQ(kopiere_qdatei(q(fverz.pfad("ohne.txt")), q(fverz.pfad("kopie.bin")), true, false), 0);
    // Three bytes replace 150001, so this also shows that no tail of the older, longer file
    // remains.
    EXPECT_EQ(lese_datei(fverz.pfad("kopie.bin")), "def");
}

// Copying and moving share their codes: 1 when the source cannot be read, 2 when the target cannot
// be written. A failure leaves the source untouched, and a missing source creates no target.
TEST_F(Dateihilfen, KopierenMitFehlercodes)
{
    schreibe_datei(fverz.pfad("da.txt"), "inhalt");
    EXPECT_EQ(kopiere_qdatei(q(fverz.pfad("fehlt.txt")), q(fverz.pfad("ziel.txt")), true, false), 1);
    EXPECT_FALSE(existiert(fverz.pfad("ziel.txt")));
    EXPECT_EQ(kopiere_qdatei(q(fverz.pfad("da.txt")), q(fverz.pfad("kein/ziel.txt")), true, false), 2);
    EXPECT_EQ(verschiebe_datei(q(fverz.pfad("da.txt")), q(fverz.pfad("kein/ziel.txt")), true), 2);
    EXPECT_EQ(verschiebe_datei(q(fverz.pfad("fehlt.txt")), q(fverz.pfad("ziel.txt")), true), 1);
    EXPECT_EQ(lese_datei(fverz.pfad("da.txt")), "inhalt");

    // Onto itself: the file stays as it is.
    EXPECT_EQ(kopiere_qdatei(q(fverz.pfad("da.txt")), q(fverz.pfad("./da.txt")), true, false), 0);
    EXPECT_EQ(verschiebe_datei(q(fverz.pfad("da.txt")), q(fverz.pfad("da.txt")), true), 0);
    EXPECT_EQ(lese_datei(fverz.pfad("da.txt")), "inhalt");
}

TEST_F(Dateihilfen, VerschiebenLoeschtDieQuelleErstNachVollstaendigerKopie)
{
    // From another file system the move copies.
    QTemporaryDir fremd(QStringLiteral("/dev/shm/orv_dateihilfen_XXXXXX"));
    // Without a second file system the move would be a plain rename, and the size limit below
    // could not make it fail.
    if (!fremd.isValid() || geraet(fremd.path().toStdString()) == geraet(fverz.pfad("")))
        GTEST_SKIP() << "kein zweites Dateisystem unter /dev/shm";
    const std::string quelle = fremd.filePath(QStringLiteral("quelle.bin")).toStdString();
    schreibe_datei(quelle, muster_inhalt(200000));
    {
        // The limit is half the size of the source, so writing starts and then breaks off midway.
        // The inner block lifts it before the same move is tried again.
        Dateigrenze grenze(100000);
        EXPECT_EQ(verschiebe_datei(q(quelle), q(fverz.pfad("ziel.bin")), true), 2);
        EXPECT_EQ(kopiere_qdatei(q(quelle), q(fverz.pfad("kopie.bin")), true, false), 2);
    }
    EXPECT_EQ(lese_datei(quelle), muster_inhalt(200000));
    // Nothing is left behind, not even the unfinished copy under its own name.
    EXPECT_TRUE(QDir(fverz.qpfad()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The same call now succeeds, which shows that the failed attempt left nothing in its way.
    EXPECT_EQ(verschiebe_datei(q(quelle), q(fverz.pfad("ziel.bin")), true), 0);
    EXPECT_FALSE(existiert(quelle));
    EXPECT_EQ(lese_datei(fverz.pfad("ziel.bin")), muster_inhalt(200000));
    // Hidden files are listed as well, so a working copy whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(fverz.qpfad()).entryList(QDir::Files | QDir::Hidden), QStringList({"ziel.bin"}));

    // A readable source that cannot be deleted.
    EXPECT_EQ(verschiebe_datei(q("/proc/self/status"), q(fverz.pfad("status.txt")), true), 3);
    EXPECT_TRUE(existiert("/proc/self/status"));
    EXPECT_NE(lese_datei(fverz.pfad("status.txt")).find("Name:"), std::string::npos);

    EXPECT_EQ(loesche_datei(q(fverz.pfad("ziel.bin"))), 0);
    // The file is already gone, and deleting a missing file gives 1, not success.
    EXPECT_EQ(loesche_datei(q(fverz.pfad("ziel.bin"))), 1);
}

TEST_F(Dateihilfen, VerschiebenImDateisystemBenenntUm)
{
    schreibe_datei(fverz.pfad("quelle.bin"), muster_inhalt(200000));
    schreibe_datei(fverz.pfad("ziel.bin"), "alt");
    // Must be read before the move, as the source path no longer exists afterwards. The old target
    // has an inode of its own, so equality later proves that the source took its place.
    const ino_t knoten = inode(fverz.pfad("quelle.bin"));
    {
        // No byte is written: the limit on file sizes plays no part.
        Dateigrenze grenze(100000);
        EXPECT_EQ(verschiebe_datei(q(fverz.pfad("quelle.bin")), q(fverz.pfad("ziel.bin")), true), 0);
    }
    EXPECT_FALSE(existiert(fverz.pfad("quelle.bin")));
    EXPECT_EQ(inode(fverz.pfad("ziel.bin")), knoten);
    EXPECT_EQ(lese_datei(fverz.pfad("ziel.bin")), muster_inhalt(200000));
}

// A link in the way is refused; nothing outside the target folder changes
// and the source stays.
TEST_F(Dateihilfen, VerschiebenFolgtKeinenLinks)
{
    // ASSERT_EQ only leaves this lambda, not the test. The loop therefore asks HasFatalFailure
    // after each preparation.
    const auto verlinke = [](const std::string& ziel, const std::string& link) {
        ASSERT_EQ(::symlink(ziel.c_str(), link.c_str()), 0) << link;
    };
    // One case: lege_an changes the prepared folders, ergebnis is the code expected from the move.
    // A link at the target or its folder gives 2, a link as source gives 1.
    struct Fall {
        const char* name;
        std::function<void(const std::string& fall, const std::string& draussen)> lege_an;
        int ergebnis;
    } faelle[] = {
        {"ziel_ist_link",
         [&](const std::string& f, const std::string& d) {
             QDir().mkpath(QString::fromStdString(f + "/verarbeitet"));
             verlinke(d + "/opfer.txt", f + "/verarbeitet/a.xml");
         },
         2},
        {"ziel_ist_link_ins_leere",
         [&](const std::string& f, const std::string& d) {
             QDir().mkpath(QString::fromStdString(f + "/verarbeitet"));
             // The link's target does not exist, so a plain existence check would call the place
             // free. A write through the link would create neu.txt outside, which the folder
             // listing below would reveal.
             verlinke(d + "/neu.txt", f + "/verarbeitet/a.xml");
         },
         2},
        {"ordner_ist_link", [&](const std::string& f, const std::string& d) { verlinke(d, f + "/verarbeitet"); }, 2},
        {"quelle_ist_link",
         [&](const std::string& f, const std::string& d) {
             QDir().mkpath(QString::fromStdString(f + "/verarbeitet"));
             // symlink does not replace an existing file, so the regular a.xml made by the loop
             // has to go first.
             QFile::remove(QString::fromStdString(f + "/a.xml"));
             verlinke(d + "/opfer.txt", f + "/a.xml");
         },
         1},
    };
    // Each case gets its own pair of folders, so leftovers of one cannot influence the next.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string f = fverz.pfad(fall.name);
        const std::string draussen = fverz.pfad(std::string(fall.name) + "_draussen");
        QDir().mkpath(QString::fromStdString(draussen));
        QDir().mkpath(QString::fromStdString(f));
        schreibe_datei(draussen + "/opfer.txt", "fremd");
        schreibe_datei(f + "/a.xml", "<Stoerungsdaten/>");
        fall.lege_an(f, draussen);
        if (HasFatalFailure()) return;

        EXPECT_EQ(verschiebe_datei(q(f + "/a.xml"), q(f + "/verarbeitet/a.xml"), true), fall.ergebnis);
        EXPECT_EQ(QDir(QString::fromStdString(draussen)).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"opfer.txt"}));
        EXPECT_EQ(lese_datei(draussen + "/opfer.txt"), "fremd");
        // In the case quelle_ist_link this follows the link to opfer.txt, so it needs both the
        // link and the file behind it.
        EXPECT_TRUE(QFileInfo(QString::fromStdString(f + "/a.xml")).exists());
    }
}

// Checking and removing must agree for every kind of entry: a regular file or a free path is
// accepted, while links, folders and pipes are refused and stay.
TEST_F(Dateihilfen, NurEinfacheDateienWerdenGeschriebenOderEntfernt)
{
    const std::string o = fverz.pfad("einfach");
    QDir().mkpath(QString::fromStdString(o + "/ordner"));
    schreibe_datei(o + "/datei.txt", "x");
    schreibe_datei(o + "/opfer.txt", "fremd");
    ASSERT_EQ(::symlink((o + "/opfer.txt").c_str(), (o + "/link").c_str()), 0);
    ASSERT_EQ(::symlink((o + "/fehlt").c_str(), (o + "/ins_leere").c_str()), 0);
    ASSERT_EQ(::mkfifo((o + "/rohr").c_str(), 0600), 0);
    const struct {
        const char* name;
        bool einfach;
    } faelle[] = {{"frei", true},     {"datei.txt", true}, {"link", false}, {"ins_leere", false},
                  {"ordner", false},  {"rohr", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = QString::fromStdString(o + "/" + f.name);
        // The check has to come before the removal, which deletes datei.txt. For the free path
        // removal also reports true, as there is nothing to do.
        EXPECT_EQ(ist_einfache_datei_oder_frei(pfad), f.einfach);
        EXPECT_EQ(entferne_einfache_datei(pfad), f.einfach);
        // exists() follows links and is false for ins_leere, so the link itself is asked for
        // first.
        if (!f.einfach) EXPECT_TRUE(QFileInfo(pfad).isSymLink() || QFileInfo(pfad).exists());
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(o + "/datei.txt")));
    EXPECT_EQ(lese_datei(o + "/opfer.txt"), "fremd");
    // An empty path is not a free place for a file.
    EXPECT_FALSE(ist_einfache_datei_oder_frei(QString()));
}

// What counts is where a path ends up after all links are resolved, not where its name stands. The
// link kette leads through raus to the outside and is refused, innen ends at drin.txt and is
// accepted, and a missing entry is never inside.
TEST_F(Dateihilfen, AufgeloesterPfadImOrdner)
{
    const std::string o = fverz.pfad("aufgeloest");
    const std::string d = fverz.pfad("aufgeloest_draussen");
    QDir().mkpath(QString::fromStdString(o));
    QDir().mkpath(QString::fromStdString(d));
    schreibe_datei(o + "/drin.txt", "x");
    schreibe_datei(d + "/geheim.txt", "x");
    ASSERT_EQ(::symlink((d + "/geheim.txt").c_str(), (o + "/raus").c_str()), 0);
    ASSERT_EQ(::symlink((o + "/raus").c_str(), (o + "/kette").c_str()), 0);
    ASSERT_EQ(::symlink((o + "/drin.txt").c_str(), (o + "/innen").c_str()), 0);
    // A folder whose name begins like the folder's does not count as inside.
    ASSERT_EQ(::symlink((d + "/geheim.txt").c_str(), (o + "/nachbar").c_str()), 0);
    const QString ordner = QString::fromStdString(o);
    const struct {
        const char* name;
        bool drin;
    } faelle[] = {{"drin.txt", true}, {"innen", true}, {"raus", false}, {"kette", false},
                  {"fehlt", false},   {"nachbar", false}};
    for (const auto& f : faelle)
        EXPECT_EQ(liegt_aufgeloest_in(QString::fromStdString(o + "/" + f.name), ordner), f.drin) << f.name;
}

TEST_F(Dateihilfen, Pfadteile)
{
    schreibe_datei(fverz.pfad("a.b.txt"), "");
    QDir().mkpath(QString::fromStdString(fverz.pfad("ordner.d")));
    // Expected parts for each path. An existing folder is its own directory yet still has a name
    // and an extension; for other paths the last component is cut off. The extension follows the
    // last dot, so a.b.txt gives txt.
    struct Fall {
        std::string pfad, verzeichnis, name, endung;
    } faelle[] = {
        {"", "", "", ""},
        {fverz.pfad("ordner.d"), fverz.pfad("ordner.d"), "ordner.d", "d"},
        {fverz.pfad("a.b.txt"), fverz.pfad(""), "a.b.txt", "txt"},
        {"/gibt/es/nicht/datei", "/gibt/es/nicht", "datei", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        std::string verzeichnis = f.verzeichnis;
        // The expected folder is compared without its trailing slash; the size check keeps a lone
        // "/" intact.
        if (verzeichnis.size() > 1 && verzeichnis.back() == '/') verzeichnis.pop_back();
        EXPECT_EQ(gib_verzeichnis(q(f.pfad)).toStdString(), verzeichnis);
        EXPECT_EQ(gib_dateiname(q(f.pfad)).toStdString(), f.name);
        EXPECT_EQ(gib_dateiendung(q(f.pfad)).toStdString(), f.endung);
    }
    // A relative path is completed with the current folder, even if the file does not exist, and
    // the separators become backslashes.
    EXPECT_EQ(gib_kurzpfad(QStringLiteral("fehlt.txt")),
              QString(QDir::currentPath() + "/fehlt.txt").replace('/', '\\'));
    EXPECT_EQ(gib_kurzpfad(QString::fromStdString(fverz.pfad("a.b.txt"))),
              QString::fromStdString(fverz.pfad("a.b.txt")).replace('/', '\\'));
}

TEST_F(Dateihilfen, BeschreibbarUndDateiliste)
{
    EXPECT_TRUE(ist_verzeichnis_beschreibbar(q(fverz.pfad(""))));
    // Testing whether the folder is writable must not leave a file in it.
    EXPECT_TRUE(QDir(fverz.qpfad()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(ist_verzeichnis_beschreibbar(q(fverz.pfad("fehlt"))));

    schreibe_datei(fverz.pfad("eins.txt"), "");
    schreibe_datei(fverz.pfad("zwei.dat"), "");
    schreibe_datei(fverz.pfad(".versteckt.txt"), "");
    // A folder whose name matches *.txt, to show that the list holds files only.
    QDir().mkpath(fverz.qpfad("unter.txt"));

    QStringList alle;
    for (const CQString& n : gib_dateiliste(q(fverz.pfad("")), {CQString("*")})) alle << n;
    // Sorted so that the test does not depend on the order of the listing.
    alle.sort();
    EXPECT_EQ(alle, QStringList({"eins.txt", "zwei.dat"}));

    // eins.txt matches both patterns but must appear once.
    const QList<CQString> txt = gib_dateiliste(q(fverz.pfad("")), {CQString("*.txt"), CQString("e*")});
    ASSERT_EQ(txt.size(), 1);
    EXPECT_EQ(txt.front(), QString("eins.txt"));
    EXPECT_TRUE(gib_dateiliste(q(fverz.pfad("fehlt")), {CQString("*")}).isEmpty());
}

TEST_F(Dateihilfen, SteuerdateiDirektUndUeberKopieOhneBom)
{
    // The key is the section name with a leading slash plus the entry name, so Wert under
    // [Test/Steuerdatei] reaches this variable.
    auto* wert = new CVariableSteuer<std::string>("/Test/Steuerdatei/Wert", "", "Hilfe", "");
    const QStringList vorher = temp_kopien();

    schreibe_datei(fverz.pfad("orvesta_steuer.dat"), "[Test/Steuerdatei]\nWert = direkt\n");
    EXPECT_EQ(importiere_steuerdatei(q(fverz.pfad("orvesta_steuer.dat"))), 0);
    EXPECT_EQ(wert->gib_wert(), "direkt");
    schreibe_datei(fverz.pfad("stéuer.dat"), "[Test/Steuerdatei]\nWert = Umlautpfad\n");
    EXPECT_EQ(importiere_steuerdatei(q(fverz.pfad("stéuer.dat"))), 0);
    EXPECT_EQ(wert->gib_wert(), "Umlautpfad");

    // The three bytes of the mark stand before the section header, so the import goes through a
    // temporary copy without them and removes it afterwards.
    schreibe_datei(fverz.pfad("bom.dat"), "\xEF\xBB\xBF[Test/Steuerdatei]\nWert = über Kopie\n");
    EXPECT_EQ(importiere_steuerdatei(q(fverz.pfad("bom.dat"))), 0);
    EXPECT_EQ(wert->gib_wert(), "über Kopie");
    EXPECT_EQ(temp_kopien(), vorher);

    // A failed import of the copy is reported and gives 2.
    schreibe_datei(fverz.pfad("kaputt.dat"), "\xEF\xBB\xBFWert = ohne Sektion\n");
    // Without a section header the import fails. The temporary copy has to disappear in this case
    // too.
    EXPECT_EQ(importiere_steuerdatei(q(fverz.pfad("kaputt.dat"))), 2);
    EXPECT_EQ(temp_kopien(), vorher);

    // The direct import passes its errors on.
    schreibe_datei(fverz.pfad("kaputt2.dat"), "Wert = ohne Sektion\n");
    // Same faulty content without the mark: no copy is made, and the error reaches the caller as
    // an exception instead of code 2.
    EXPECT_THROW(importiere_steuerdatei(q(fverz.pfad("kaputt2.dat"))), CFehler);

    try {
        importiere_steuerdatei(q(fverz.pfad("fehlt.dat")));
        // ADD_FAILURE does not leave the test, so the check for leftover copies at the end still
        // runs.
        ADD_FAILURE() << "kein Fehler";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_text().toStdString(),
                  "Kann Steuerdatei " + fverz.pfad("fehlt.dat") + " nicht zum Kopieren");
    }
    EXPECT_EQ(temp_kopien(), vorher);
}
