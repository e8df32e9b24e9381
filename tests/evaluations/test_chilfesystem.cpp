/*
 * Runs the help system against a small shell script in a temporary folder instead of a real
 * viewer. A page request goes through hilfe_slot to the viewer process, the script writes down its
 * arguments, its starts and its standard input, and the tests compare those files byte for byte.
 * As the script runs in its own process, the files are polled rather than read once. Later tests
 * cover the viewer shared by named help systems, the folder chosen by language, the SQLite tables
 * of the built collection and the environment handed to the viewer.
 */
#include "evaluations/chilfesystem.h"

#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/logmitschnitt.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A viewer that records its arguments (one per line), counts its starts and
// copies what it is told on its input into a file.
class HilfeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        fprogramm = fordner.filePath("betrachter.sh");
        QFile skript(fprogramm);
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        // The folder is taken from $0, so the files land beside the script whatever the working
        // directory is. starts.txt is appended to and survives a restart, while argv.txt and
        // stdin.txt are begun anew at each start. exec replaces the shell by cat, so killing the
        // QProcess ends the process that reads the input and leaves no orphan behind.
        skript.write("#!/bin/sh\n"
                     "d=$(dirname \"$0\")\n"
                     "printf '%s\\n' \"$@\" > \"$d/argv.txt\"\n"
                     "echo start >> \"$d/starts.txt\"\n"
                     "exec cat > \"$d/stdin.txt\"\n");
        skript.close();
        skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
        schreibe_index("default;index.html\n");
        fsystem.setze_programm(CQString(fprogramm));
        fsystem.setze_verzeichnis(CQString(fordner.path()));
        fsystem.setze_name(CQString("Orvesta"));
    }

    // The viewer is killed and waited for here, so that no process is still writing into the
    // folder when QTemporaryDir removes it.
    void TearDown() override
    {
        if (QProcess* p = fsystem.gib_prozess()) {
            p->kill();
            p->waitForFinished(3000);
        }
    }

    // Truncate lets a test replace the index of SetUp by a shorter one. A failing ASSERT leaves
    // only this helper, not the calling test.
    void schreibe_index(const QByteArray& text)
    {
        QFile datei(fordner.filePath("hilfe_index.txt"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(text);
    }

    // Polls up to 200 times with 10 ms between the reads, about two seconds, until the file holds
    // the wanted number of bytes. After that it returns whatever is there, so a timeout shows up
    // as a failed comparison in the caller. With 0 bytes the first pass ends the loop, and a
    // missing file gives an empty result at once.
    QByteArray lies(const QString& name, int bytes_mindestens = 1)
    {
        QByteArray inhalt;
        for (int i = 0; i < 200; ++i) {
            QFile datei(fordner.filePath(name));
            if (datei.open(QIODevice::ReadOnly)) inhalt = datei.readAll();
            if (inhalt.size() >= bytes_mindestens) break;
            // qWait keeps the event loop running, which QProcess needs to pass on buffered input;
            // a plain sleep would hold that up.
            QTest::qWait(10);
        }
        return inhalt;
    }

    // The page command the viewer got for a request.
    QByteArray befehl_fuer(const CQString& seite)
    {
        // stdin.txt gathers everything one viewer run has been told, so the result is a single
        // command only for the first request to a viewer.
        fsystem.hilfe_slot(seite);
        return lies("stdin.txt");
    }

    // The hide commands come in the reverse order of the show commands, and the comparison is
    // exact, so the order counts.
    static QByteArray erwartet(const QString& seite, bool navigation)
    {
        QByteArray zeile = "SetSource qthelp://zel.orvesta/Orvesta/" + seite.toLatin1();
        zeile += navigation ? ";show bookmarks;show index;show contents" : ";hide contents;hide index;hide bookmarks";
        zeile += ";expandToc 1;syncContents";
        // The zero byte is added as a character of its own because a string literal would end
        // there. QByteArray compares its whole length, so the bytes after the zero are checked
        // too.
        zeile += '\0';
        zeile += '\n';
        return zeile;
    }

    // Members are destroyed in reverse order: the help system goes first and the folder it works
    // in last.
    QTemporaryDir fordner;
    QString fprogramm;
    CHilfeSystem fsystem;
};

TEST_F(HilfeFixture, StartsViewerWithCollectionAndRemoteControl)
{
    fsystem.hilfe_slot(CQString("default"));
    ASSERT_NE(fsystem.gib_prozess(), nullptr);
    // printf ends each argument with a newline, so the split leaves an empty last piece that has
    // to be dropped.
    const QStringList argumente = QString::fromUtf8(lies("argv.txt")).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(argumente, (QStringList{"-collectionFile", fordner.path() + "/Orvesta.qhc", "-enableRemoteControl"}));
    EXPECT_EQ(lies("stdin.txt"), erwartet("index.html", true));
}

// The index field holds the whole content of hilfe_index.txt and seite the requested id. The last
// two fields are the expected page and whether the command should show or hide the navigation.
struct SeitenFall {
    const char* index;
    const char* seite;
    bool immer_navigation;
    const char* ziel;
    bool navigation;
};

// HilfeFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SeitenFaelle : public HilfeFixture, public ::testing::WithParamInterface<SeitenFall> {};

TEST_P(SeitenFaelle, PageIdFindsItsPage)
{
    const SeitenFall& f = GetParam();
    schreibe_index(f.index);
    fsystem.setze_immer_navigation(f.immer_navigation);
    EXPECT_EQ(befehl_fuer(CQString(f.seite)), erwartet(f.ziel, f.navigation));
}

// Navigation is expected in three situations: no entry matches and the default page is used, the
// entry found leads to the same page as the default, or the flag for constant navigation is set.
// So "b" leading to start.html shows it when start.html is also the default, but "k" leading to
// neu.html does not. With the key "k" given twice, the later line wins.
INSTANTIATE_TEST_SUITE_P(
    Hilfe, SeitenFaelle,
    ::testing::Values(
        // A suffix wins over a prefix.
        SeitenFall{"default;index.html\na;pa.html\nc;pc.html\n", "a/b/c", false, "pc.html", false},
        SeitenFall{"default;index.html\na/b;pab.html\n", "a/b/c", false, "pab.html", false},
        SeitenFall{"default;index.html\na;pa.html\n", "x/y", false, "index.html", true},
        SeitenFall{"default;start.html\nb;start.html\n", "b", false, "start.html", true},
        SeitenFall{"default;index.html\nb;pb.html\n", "b", true, "pb.html", true},
        // A line without ";" maps to itself; "#" comments, a blank before it does not.
        SeitenFall{"default;index.html\nx.html\n", "x.html", false, "x.html", false},
        SeitenFall{"default;index.html\n#c;pc.html\n", "#c", false, "index.html", true},
        SeitenFall{"default;index.html\n #d;pd.html\n", " #d", false, "pd.html", false},
        SeitenFall{"default;index.html\nk;alt.html\nk;neu.html\n", "k", false, "neu.html", false}));

TEST_F(HilfeFixture, IndexWithoutDefaultWarnsAndUsesIndexHtml)
{
    schreibe_index("a;pa.html\n");
    // The log capture has to exist before the request, since the warning is issued while the
    // request is handled.
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(befehl_fuer(CQString("zzz")), erwartet("index.html", true));
    EXPECT_TRUE(log.zeilen.contains("WARN|Defaultseite in der index-Datei nicht gesetzt."));
}

TEST_F(HilfeFixture, MissingIndexIsLoggedAndNothingShown)
{
    QFile::remove(fordner.filePath("hilfe_index.txt"));
    orvesta::test::CLogMitschnitt log;
    fsystem.hilfe_slot(CQString("a"));
    EXPECT_TRUE(log.zeilen.contains("ERROR|Index 'hilfe_index.txt' konnte nicht geoeffnet werden."));
    QTest::qWait(100);
    // Zero bytes are enough here, so this holds both for a missing file and for an empty one. The
    // wait above gives an unwanted command time to arrive.
    EXPECT_TRUE(lies("stdin.txt", 0).isEmpty());
    // The next request reads the index again.
    schreibe_index("default;index.html\n");
    EXPECT_EQ(befehl_fuer(CQString("a")), erwartet("index.html", true));
}

TEST_F(HilfeFixture, ViewerClosedByUserIsStartedAgain)
{
    fsystem.hilfe_slot(CQString("default"));
    QProcess* erster = fsystem.gib_prozess();
    ASSERT_NE(erster, nullptr);
    // Waits until the script has noted its first start. A kill before that would leave one line
    // too few at the end of the test.
    lies("starts.txt");
    erster->kill();
    ASSERT_TRUE(erster->waitForFinished(3000));
    // Lets pending events of the ended process be handled before the next request.
    QTest::qWait(20);
    fsystem.hilfe_slot(CQString("default"));
    ASSERT_NE(fsystem.gib_prozess(), nullptr);
    // Each start writes "start" and a newline, six bytes, so 12 bytes stand for two starts.
    EXPECT_EQ(lies("starts.txt", 12), QByteArray("start\nstart\n"));
}

TEST_F(HilfeFixture, ViewerThatCannotStartIsLoggedAndTriedAgain)
{
    fsystem.setze_programm(CQString(fordner.filePath("fehlt")));
    orvesta::test::CLogMitschnitt log;
    fsystem.hilfe_slot(CQString("default"));
    EXPECT_EQ(fsystem.gib_prozess(), nullptr);
    // This has to be an ASSERT, because first() in the next line must not be called on an empty
    // list.
    ASSERT_FALSE(log.zeilen.filter("konnte nicht gestartet werden").isEmpty());
    EXPECT_TRUE(log.zeilen.filter("konnte nicht gestartet werden").first().startsWith("ERROR|Qt Assistant '"));
    fsystem.setze_programm(CQString(fprogramm));
    EXPECT_EQ(befehl_fuer(CQString("default")), erwartet("index.html", true));
}

TEST_F(HilfeFixture, ContextHelpWithoutFocusStartsViewerOnly)
{
    if (QWidget* fokus = QApplication::focusWidget()) fokus->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    fsystem.hilfe_slot();
    ASSERT_NE(fsystem.gib_prozess(), nullptr);
    // Once argv.txt has content the script is running, so the empty input checked below is not
    // just a viewer that has yet to start.
    lies("argv.txt");
    QTest::qWait(100);
    EXPECT_TRUE(lies("stdin.txt", 0).isEmpty());
}

// The walk goes from E through the dock and T to D, and the dock's "qt_" name is left out, giving
// "D/T/E". Both index entries are suffixes of that id and the longer one wins, hence dte.html; T/E
// would give te.html if the walk stopped too early.
TEST_F(HilfeFixture, F1BuildsPageIdFromObjectNames)
{
    schreibe_index("default;index.html\nD/T/E;dte.html\nT/E;te.html\n");
    QWidget aussen;  // no object name: ends the walk
    // The window flag lets the dialog appear by itself although its parent is never shown. The
    // parent still owns it and deletes it at the end of the test.
    QDialog* dialog = new QDialog(&aussen, Qt::Window);
    dialog->setObjectName("D");
    auto* layout = new QVBoxLayout(dialog);
    QWidget* seite = new QWidget(dialog);
    seite->setObjectName("T");
    layout->addWidget(seite);
    QWidget* dock = new QWidget(seite);
    dock->setObjectName("qt_kante_dock");
    auto* innen = new QVBoxLayout(seite);
    innen->addWidget(dock);
    auto* edit = new QLineEdit(dock);
    edit->setObjectName("E");
    edit->installEventFilter(&fsystem);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    edit->setFocus();
    // Activation and focus may arrive only after some events have run, so the test waits for them
    // before it sends keys.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }));

    // F1 with Shift is no help request: the event passes the installed filter and no viewer is
    // started.
    QKeyEvent umschalt(QEvent::ShortcutOverride, Qt::Key_F1, Qt::ShiftModifier);
    QApplication::sendEvent(edit, &umschalt);
    EXPECT_EQ(fsystem.gib_prozess(), nullptr);

    QKeyEvent f1(QEvent::ShortcutOverride, Qt::Key_F1, Qt::NoModifier);
    // Called directly to see the return value. False means that the filter does not swallow the
    // key and the line edit still gets it.
    EXPECT_FALSE(fsystem.eventFilter(edit, &f1));
    EXPECT_EQ(lies("stdin.txt"), erwartet("dte.html", false));
}

TEST_F(HilfeFixture, NamedHelpSystemSharesViewerAndUsesItsName)
{
    // This is the shared main object, not the fixture's fsystem, so TearDown does not know its
    // viewer.
    CHilfeSystem* haupt = CHilfeSystem::gib_hilfesystem();
    haupt->setze_programm(CQString(fprogramm));
    haupt->setze_verzeichnis(CQString(fordner.path()));
    haupt->setze_name(CQString("Orvesta"));
    haupt->hilfe_slot(CQString("default"));
    QProcess* viewer = haupt->gib_prozess();
    ASSERT_NE(viewer, nullptr);
    lies("stdin.txt");

    CHilfeSystem* benannt = CHilfeSystem::gib_hilfesystem_fuer(CQString("asset_simulation"));
    EXPECT_EQ(CHilfeSystem::gib_hilfesystem_fuer(CQString("asset_simulation")), benannt);
    EXPECT_EQ(CHilfeSystem::gib_hilfesystem_fuer(CQString()), haupt);
    EXPECT_EQ(benannt->gib_prozess(), viewer);
    benannt->setze_immer_navigation(true);
    benannt->hilfe_slot(CQString("default"));
    const QByteArray zeile = "SetSource qthelp://zel.asset_simulation/asset_simulation/index.html"
                             ";show bookmarks;show index;show contents;expandToc 1;syncContents";
    // The first command is 116 bytes long, so asking for 200 makes lies wait until the second has
    // reached the file as well.
    EXPECT_TRUE(lies("stdin.txt", 200).contains(zeile));

    // The viewer ends: the named one does not keep writing to a dead process.
    viewer->kill();
    ASSERT_TRUE(viewer->waitForFinished(3000));
    QTest::qWait(20);
    benannt->hilfe_slot(CQString("default"));
    ASSERT_NE(benannt->gib_prozess(), nullptr);
    EXPECT_EQ(lies("starts.txt", 12), QByteArray("start\nstart\n"));
    // The shared viewer has to be ended here, before the temporary folder goes away.
    benannt->gib_prozess()->kill();
    benannt->gib_prozess()->waitForFinished(3000);
}

// init_hilfsystem against a root of this test.
class HilfeInit : public ::testing::Test {
protected:
    // The root folder is global state, so the old one is remembered before the temporary folder
    // takes its place. An empty file named assistant is enough, because these tests initialise the
    // help system but request no page.
    void SetUp() override
    {
        ASSERT_TRUE(fwurzel.isValid());
        falte_wurzel = gib_orvesta_root().absolutePath();
        setze_orvesta_root(CQString(fwurzel.path()));
        QFile viewer(fwurzel.filePath("assistant"));
        ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    }
    // Root and language outlive the test, so both are put back for the tests that follow.
    void TearDown() override
    {
        setze_orvesta_root(CQString(falte_wurzel));
        setze_sprache(CQString("de"));
    }
    void lege_sammlung_an(const QString& ordner)
    {
        QDir(fwurzel.path()).mkpath(ordner);
        QFile qch(fwurzel.filePath(ordner + "/Orvesta.qch"));
        ASSERT_TRUE(qch.open(QIODevice::WriteOnly));
    }
    QTemporaryDir fwurzel;
    QString falte_wurzel;
};

TEST_F(HilfeInit, DocumentationFolderFollowsLanguage)
{
    struct Fall {
        const char* sprache;
        const char* ordner;
        bool ok;
    };
    // An empty language behaves like "de". The third row shows that English does not fall back to
    // the German folder: hilfe exists, yet the initialisation fails until hilfe_en is there too.
    const Fall faelle[] = {{"de", "hilfe", true}, {"", "hilfe", true}, {"en", "hilfe", false},
                           {"en", "hilfe_en", true}};
    for (const Fall& f : faelle) {
        lege_sammlung_an(f.ordner);
        setze_sprache(CQString(f.sprache));
        SCOPED_TRACE(f.sprache);
        if (!f.ok) {
            // Removes the English folder so that this row does not depend on which rows ran before
            // it.
            QDir(fwurzel.filePath("hilfe_en")).removeRecursively();
            EXPECT_FALSE(init_hilfsystem());
            continue;
        }
        ASSERT_TRUE(init_hilfsystem());
        CHilfeSystem* system = CHilfeSystem::gib_hilfesystem();
        EXPECT_EQ(QString(system->gib_verzeichnis()), fwurzel.path() + "/" + f.ordner + "/");
        EXPECT_EQ(QString(system->gib_programm()), fwurzel.path() + "/assistant");
        EXPECT_EQ(QString(system->gib_name()), QString("Orvesta"));
    }
}

TEST_F(HilfeInit, MissingCollectionFileIsRefused)
{
    // The folder exists, so the refusal comes from the missing collection file and not from a
    // missing folder.
    QDir(fwurzel.path()).mkpath("hilfe");
    orvesta::test::CLogMitschnitt log;
    EXPECT_FALSE(init_hilfsystem(CQString("anderes")));
    ASSERT_FALSE(log.zeilen.filter("anderes.qch' nicht gefunden").isEmpty());
    EXPECT_TRUE(log.zeilen.filter("anderes.qch' nicht gefunden").first().startsWith("ERROR|'"));
}

// The collection the build generates from our pages.
TEST(HilfeSammlung, BuiltCollectionHoldsEveryIndexedPage)
{
    const QString ordner = QStringLiteral(ORVESTA_HILFE_VERZEICHNIS);
    ASSERT_TRUE(QFile::exists(ordner + "/Orvesta.qhc")) << qPrintable(ordner);
    ASSERT_TRUE(QFile::exists(ordner + "/Orvesta.qch"));
    QFile index(ordner + "/hilfe_index.txt");
    ASSERT_TRUE(index.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList seiten;
    QTextStream strom(&index);
    while (!strom.atEnd()) {
        const QString zeile = strom.readLine();
        if (zeile.isEmpty() || zeile.startsWith('#')) continue;
        // Takes everything after the first semicolon, so "default;index.html" gives "index.html".
        seiten << zeile.section(';', 1);
    }
    ASSERT_TRUE(seiten.contains("index.html"));

    {
        // Both collection files are SQLite databases. The inner block makes sure that all database
        // and query objects are gone before the connections are removed; otherwise Qt warns that
        // they are still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "hilfe_qhc");
        db.setDatabaseName(ordner + "/Orvesta.qhc");
        ASSERT_TRUE(db.open());
        QSqlQuery abfrage(db);
        ASSERT_TRUE(abfrage.exec("SELECT Name, FilePath FROM NamespaceTable"));
        ASSERT_TRUE(abfrage.next());
        EXPECT_EQ(abfrage.value(0).toString(), QString("zel.orvesta"));
        // Only the file name is compared, as the stored path may contain folders.
        EXPECT_EQ(QFileInfo(abfrage.value(1).toString()).fileName(), QString("Orvesta.qch"));

        QSqlDatabase qch = QSqlDatabase::addDatabase("QSQLITE", "hilfe_qch");
        qch.setDatabaseName(ordner + "/Orvesta.qch");
        ASSERT_TRUE(qch.open());
        QSqlQuery dateien(qch);
        // The join limits the list to files in the folder Orvesta, the same name that follows the
        // namespace in the qthelp address.
        ASSERT_TRUE(dateien.exec("SELECT f.Name FROM FileNameTable f JOIN FolderTable o ON f.FolderId = o.Id "
                                 "WHERE o.Name = 'Orvesta'"));
        QStringList vorhanden;
        while (dateien.next()) vorhanden << dateien.value(0).toString();
        for (const QString& seite : seiten) EXPECT_TRUE(vorhanden.contains(seite)) << qPrintable(seite);
        EXPECT_GE(vorhanden.size(), 4);
        db.close();
        qch.close();
    }
    QSqlDatabase::removeDatabase("hilfe_qhc");
    QSqlDatabase::removeDatabase("hilfe_qch");
}

}  // namespace

// The viewer is a program of its own: it is told the German language
// through its environment, whatever the desktop's locale is.
TEST(HilfeUmgebung, DeutschFuerDasDeutscheProgramm)
{
    QProcessEnvironment englisch;
    englisch.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    englisch.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    struct SFall {
        const char* sprache;
        const char* lc_all;
        const char* language;
    };
    // For "de" and for an empty language LC_ALL and LANGUAGE are set to German, replacing the
    // inherited "C". For "en" the inherited LC_ALL stays, and the unset LANGUAGE reads as an empty
    // string.
    const SFall faelle[] = {{"de", "de_DE.UTF-8", "de"}, {"", "de_DE.UTF-8", "de"}, {"en", "C", ""}};
    for (const SFall& f : faelle) {
        const QProcessEnvironment u = gib_hilfe_umgebung(englisch, QString::fromLatin1(f.sprache));
        EXPECT_EQ(u.value(QStringLiteral("LC_ALL")), QString::fromLatin1(f.lc_all)) << f.sprache;
        EXPECT_EQ(u.value(QStringLiteral("LANGUAGE")), QString::fromLatin1(f.language)) << f.sprache;
        // LANG may stay English in each case, because LC_ALL takes precedence over it.
        EXPECT_EQ(u.value(QStringLiteral("LANG")), QStringLiteral("en_US.UTF-8")) << f.sprache;
    }
}
