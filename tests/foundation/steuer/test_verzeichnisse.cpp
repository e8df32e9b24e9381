// Installation and user folders, the support-file search and the image
// search.

#include "foundation/steuer/verzeichnisse.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/sprachcode.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>

#include <string>
#include <utility>
#include <vector>

namespace {

using orvesta::test::schreibe_datei;

// Collects priority and text of the log events in zeilen, so that a test can compare what was
// logged.
class Protokoll : public log4cpp::AppenderSkeleton {
public:
    Protokoll() : log4cpp::AppenderSkeleton("VerzeichnisProtokoll") {}
    void close() override {}
    // The raw message is stored, so no layout is needed and setLayout can ignore what it gets.
    bool requiresLayout() const override { return false; }
    void setLayout(log4cpp::Layout*) override {}
    std::vector<std::pair<int, std::string>> zeilen;

protected:
    void _append(const log4cpp::LoggingEvent& e) override { zeilen.emplace_back(e.priority, e.message); }
};

// Every test starts and ends without cached folders, in German.
class Verzeichnisse : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen()
    {
        // Empty values drop what an earlier test has set or what a search has cached; a leftover
        // root would be returned without any search.
        setze_orvesta_root(CQString());
        setze_dokumente_dir(QString());
        setze_kunden_verzeichnis(CQString());
        setze_support_sprache(QString());
        setze_sprache(CQString("de"));
    }
    QString pfad(const QString& name) const { return fverz.qpfad(name); }
    // The ASSERT leaves only this helper when it fails. The test goes on, but is marked as failed.
    void ordner(const QString& name) const { ASSERT_TRUE(QDir().mkpath(pfad(name))); }
    void datei(const QString& name, const std::string& inhalt = "x") const
    {
        // Cuts the temporary folder and the slash after it from the path, because ordner puts them
        // in front again: "doku/logo.png" leads to "doku".
        ordner(QFileInfo(pfad(name)).path().mid(fverz.qpfad().size() + 1));
        schreibe_datei(pfad(name).toStdString(), inhalt);
    }
};

TEST_F(Verzeichnisse, AnwendungsverzeichnisIstDasDesProgramms)
{
    EXPECT_EQ(gib_anwendungs_dir().absolutePath(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(gib_pfad_trenner(), QStringLiteral("/"));
}

TEST_F(Verzeichnisse, RootWirdUeberDenSupportOrdnerGefunden)
{
    struct Fall {
        const char* support;  // folder that holds "support"
        const char* programm;
    };
    // In the third case the program lies in c/x/bin. The parent of that folder is c/x, and
    // c/OrvestaQt lies beside it.
    const Fall faelle[] = {
        {"a/bin", "a/bin/prog"},                       // beside the program
        {"b", "b/bin/prog"},                           // the installation above bin
        {"c/OrvestaQt", "c/x/bin/prog"},               // OrvestaQt beside the parent
        {"d/usr/share/orvesta", "d/usr/bin/prog"},     // share folder of the installation
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.programm);
        ordner(QString::fromLatin1(f.support) + "/support");
        // Only the folder of the program is created, not the program: the search needs just the
        // path.
        ordner(QFileInfo(pfad(f.programm)).path().mid(fverz.qpfad().size() + 1));
        // The last argument asks for a new search. Without it the root of the first case would be
        // returned for all the others.
        const QDir root = gib_orvesta_root(true, CQString(pfad(f.programm)), true);
        EXPECT_EQ(root.absolutePath(), QDir(pfad(f.support)).absolutePath());
    }
}

TEST_F(Verzeichnisse, GefundeneRootBleibtBisZumReset)
{
    ordner("eins/support");
    ordner("zwei/support");
    EXPECT_EQ(gib_orvesta_root(true, CQString(pfad("eins/p"))).absolutePath(), pfad("eins"));
    // Cached: the start is no longer looked at.
    EXPECT_EQ(gib_orvesta_root(true, CQString(pfad("zwei/p"))).absolutePath(), pfad("eins"));
    EXPECT_EQ(gib_orvesta_root().absolutePath(), pfad("eins"));
    // With the reset the start counts again, and the new result replaces the cached one.
    EXPECT_EQ(gib_orvesta_root(true, CQString(pfad("zwei/p")), true).absolutePath(), pfad("zwei"));

    // The folder does not exist: a root set by the program is returned without a check for it or
    // for a support folder in it.
    setze_orvesta_root(CQString(pfad("gesetzt")));
    EXPECT_EQ(gib_orvesta_root().absolutePath(), pfad("gesetzt"));
}

TEST_F(Verzeichnisse, OhneSupportOrdnerDasProgrammverzeichnisUndKeinCache)
{
    CQCat* instanz = CQCat::gib_instanz();
    ASSERT_NE(instanz->gib_kategorie(), nullptr);
    Protokoll protokoll;
    // Passed by reference, so the category does not take ownership and will not delete the local
    // object.
    instanz->gib_kategorie()->addAppender(protokoll);

    ordner("leer/a/b");
    const QDir root = gib_orvesta_root(true, CQString(pfad("leer/a/b/prog")));
    // Has to come before the checks: a failing ASSERT leaves the test at once, and the category
    // would keep a pointer to a destroyed appender.
    instanz->gib_kategorie()->removeAppender(&protokoll);

    EXPECT_EQ(root.absolutePath(), gib_anwendungs_dir().absolutePath());
    // One entry names the folder beside the program with the result 0, the other reports the
    // failure. In log4cpp 600 is INFO and 300 is ERROR.
    ASSERT_EQ(protokoll.zeilen.size(), 2u);
    EXPECT_EQ(protokoll.zeilen[0].first, 600);
    EXPECT_EQ(protokoll.zeilen[0].second,
              ("gib_orvesta_root: " + pfad("leer/a/b") + "/support/ 0").toStdString());
    EXPECT_EQ(protokoll.zeilen[1].first, 300);
    EXPECT_EQ(protokoll.zeilen[1].second, "Root-Verzeichnis der Anwendung nicht gefunden!");

    // Nothing was cached: the next call searches again.
    ordner("leer/a/support");
    // The folder above the program folder now has a support folder. A cached program directory
    // would have hidden it.
    EXPECT_EQ(gib_orvesta_root(true, CQString(pfad("leer/a/b/prog"))).absolutePath(), pfad("leer/a"));
}

TEST_F(Verzeichnisse, OrdnerMitUndOhneSprachunterordner)
{
    // The folders are not created, as these functions only put paths together.
    setze_orvesta_root(CQString(pfad("root")));
    const QString r = pfad("root");

    // German is the language without a subfolder, so even true gives the plain support folder.
    EXPECT_EQ(gib_support_dir(true).absolutePath(), r + "/support");
    // As long as no customer folder is set, the root itself takes its place.
    EXPECT_EQ(gib_kunden_dir(false).absolutePath(), r);
    EXPECT_EQ(gib_beispiel_dir().absolutePath(), r + "/example");
    EXPECT_EQ(gib_support_dir_fuer_sprache(CQString()).absolutePath(), r + "/support");

    setze_sprache(CQString("en"));
    EXPECT_EQ(gib_support_dir(false).absolutePath(), r + "/support");
    EXPECT_EQ(gib_support_dir(true).absolutePath(), r + "/support/en");
    // An empty language means the current one, here "en", while a given one wins over it: "fr"
    // leads to support/fr and "de" to support itself.
    EXPECT_EQ(gib_support_dir_fuer_sprache(CQString()).absolutePath(), r + "/support/en");
    EXPECT_EQ(gib_support_dir_fuer_sprache(CQString("fr")).absolutePath(), r + "/support/fr");
    EXPECT_EQ(gib_support_dir_fuer_sprache(CQString("de")).absolutePath(), r + "/support");

    setze_kunden_verzeichnis(CQString("system.sw"));
    EXPECT_EQ(gib_kunden_dir(false).absolutePath(), r + "/system.sw");
    // The language subfolder hangs below the customer folder in the same way as below support.
    EXPECT_EQ(gib_kunden_dir(true).absolutePath(), r + "/system.sw/en");
}

TEST_F(Verzeichnisse, SupportDateiInDerFestenReihenfolge)
{
    setze_orvesta_root(CQString(pfad("root")));
    ordner("doku");
    // Sets the documents folder by hand, so that a file in the real one of the user cannot be
    // found.
    setze_dokumente_dir(pfad("doku"));
    setze_kunden_verzeichnis(CQString("system.k"));
    setze_sprache(CQString("en"));
    // Differs from the program language on purpose: this way both language folders take part and
    // their order can be seen.
    setze_support_sprache(QStringLiteral("fr"));

    // From the first place of the search order to the last.
    const QStringList orte = {".", "doku", "root/system.k/en", "root/system.k",
                              "root/support/fr", "root/support/en"};
    for (const QString& ort : orte) datei(ort + "/such.txt");

    // Each pass expects the first place that still has the file and then removes it there, so the
    // next pass has to find the next place. After six passes nothing is left.
    for (const QString& ort : orte) {
        SCOPED_TRACE(ort.toStdString());
        // absolutePath also resolves the "." of the first place, which is the working folder.
        const QString erwartet = QDir(pfad(ort)).absolutePath() + "/such.txt";
        EXPECT_EQ(suche_support_datei("such.txt", true, true), erwartet);
        ASSERT_TRUE(QFile::remove(erwartet));
    }
    EXPECT_EQ(suche_support_datei("such.txt", true, true), QString());
}

// Installation data: a file in the working folder does not shadow the
// installed one and is not found on its own.
TEST_F(Verzeichnisse, InstallationsdateiNichtAusDemArbeitsordner)
{
    setze_orvesta_root(CQString(pfad("root")));
    ordner("doku");
    setze_dokumente_dir(pfad("doku"));
    datei("./regel.inf");
    // The file exists in the working folder at this point, yet the result is empty.
    EXPECT_EQ(suche_installationsdatei("regel.inf", true, false), QString());
    datei("root/support/regel.inf");
    EXPECT_EQ(suche_installationsdatei("regel.inf", true, false), pfad("root/support/regel.inf"));
    // The contrast: with the same two files the general search takes the one in the working
    // folder.
    EXPECT_EQ(suche_support_datei("regel.inf", true, false), QDir(pfad(".")).absolutePath() + "/regel.inf");
}

TEST_F(Verzeichnisse, SupportOrdnerNurMitSupportUndOhneRueckfallDerSprache)
{
    setze_orvesta_root(CQString(pfad("root")));
    ordner("doku");
    setze_dokumente_dir(pfad("doku"));
    datei("root/support/nur.txt");

    // The first switch decides whether the support folder is searched at all.
    EXPECT_EQ(suche_support_datei("nur.txt", false, false), QString());
    EXPECT_EQ(suche_support_datei("nur.txt", true, false), pfad("root/support/nur.txt"));

    setze_sprache(CQString("en"));
    // In English only support/en would count. The file in support itself is not taken as a
    // substitute.
    EXPECT_EQ(suche_support_datei("nur.txt", true, true), QString());
    // The support language with the language form set; "de" needs no folder.
    setze_support_sprache(QStringLiteral("de"));
    EXPECT_EQ(suche_support_datei("nur.txt", true, true), pfad("root/support/nur.txt"));
}

TEST_F(Verzeichnisse, SupportDateiLesenUtf8UndAnsi)
{
    setze_orvesta_root(CQString(pfad("root")));
    ordner("doku");
    setze_dokumente_dir(pfad("doku"));
    // Starts with the UTF-8 byte order mark, which must not appear in the text, and has a CR LF
    // that lese_support_datei turns into a single line feed.
    datei("root/support/utf8.txt", "\xEF\xBB\xBFM\xC3\xA4rz\r\nZeile");
    // The byte E4 followed by "r" is not valid UTF-8, so this file has to be read as ANSI.
    datei("root/support/ansi.txt", "M\xE4rz");

    EXPECT_EQ(lese_support_datei("utf8.txt", true, false), QString::fromUtf8("März\nZeile"));
    EXPECT_EQ(lese_support_datei("ansi.txt", true, false), QString::fromUtf8("März"));
    EXPECT_EQ(lese_support_datei("fehlt.txt", true, false), QString());
    // By path, line ends as they are.
    EXPECT_EQ(lese_text_utf8_oder_ansi(pfad("root/support/utf8.txt")), QString::fromUtf8("März\r\nZeile"));
    EXPECT_EQ(lese_text_utf8_oder_ansi(pfad("root/support/ansi.txt")), QString::fromUtf8("März"));
}

TEST_F(Verzeichnisse, BildsucheNachEndungenUndOrdnern)
{
    setze_orvesta_root(CQString(pfad("root")));
    ordner("doku");
    setze_dokumente_dir(pfad("doku"));
    datei("root/support/workspace_image.gif");
    datei("root/support/workspace_image.png");
    // Within one folder the suffix decides: png comes before gif.
    EXPECT_EQ(suche_bild_datei("workspace_image", true), pfad("root/support/workspace_image.png"));

    datei("doku/workspace_image.jpg");
    // Between folders the place decides: the jpg in the documents folder wins over the png in
    // support.
    EXPECT_EQ(suche_bild_datei("workspace_image", true), pfad("doku/workspace_image.jpg"));

    // With a suffix: the support-file search.
    EXPECT_EQ(suche_bild_datei("workspace_image.gif", true), pfad("root/support/workspace_image.gif"));
    // The name itself when it exists.
    EXPECT_EQ(suche_bild_datei(pfad("doku/workspace_image.jpg"), false), pfad("doku/workspace_image.jpg"));
    // Nothing found: the last candidate tried.
    EXPECT_EQ(suche_bild_datei("fehlt", true), pfad("root/support/fehlt.bmp"));
    // The path need not exist, so a caller has to check the file itself. Without the support
    // search the last folder tried is the customer folder, here the root.
    EXPECT_EQ(suche_bild_datei("fehlt", false), pfad("root/fehlt.bmp"));
}

// Sets an environment variable for the scope of a test.
class Umgebungsvariable {
public:
    // Presence and old value are saved in the initializer list, before the body changes the
    // variable. With setzen false the variable is removed and wert is ignored.
    Umgebungsvariable(const char* name, const QByteArray& wert, bool setzen = true)
        : fname(name), fhatte(qEnvironmentVariableIsSet(name)), falt(qgetenv(name))
    {
        if (setzen)
            qputenv(name, wert);
        else
            qunsetenv(name);
    }
    ~Umgebungsvariable()
    {
        // A variable that was missing is removed again; setting it to an empty value would not be
        // the same.
        if (fhatte)
            qputenv(fname, falt);
        else
            qunsetenv(fname);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object, as string literals do.
    const char* fname;
    bool fhatte;
    QByteArray falt;
};

TEST_F(Verzeichnisse, TempOrdnerAusTempOderTmp)
{
    ordner("t1");
    ordner("t2");
    {
        // The block limits the life of both variables, so the next case starts from the original
        // environment.
        Umgebungsvariable temp("TEMP", pfad("t1").toUtf8());
        Umgebungsvariable tmp("TMP", pfad("t2").toUtf8());
        EXPECT_EQ(gib_temp_dir().absolutePath(), pfad("t1"));
    }
    {
        Umgebungsvariable temp("TEMP", QByteArray(), false);
        Umgebungsvariable tmp("TMP", pfad("t2").toUtf8());
        EXPECT_EQ(gib_temp_dir().absolutePath(), pfad("t2"));
    }
    {
        // A TEMP that names a missing folder leads to the working folder.
        Umgebungsvariable temp("TEMP", pfad("fehlt").toUtf8());
        EXPECT_EQ(gib_temp_dir().absolutePath(), QDir::current().absolutePath());
    }
    {
        // With neither variable set the temporary folder of Qt is used.
        Umgebungsvariable temp("TEMP", QByteArray(), false);
        Umgebungsvariable tmp("TMP", QByteArray(), false);
        EXPECT_EQ(gib_temp_dir().absolutePath(), QDir(QDir::tempPath()).absolutePath());
    }
}

TEST_F(Verzeichnisse, DokumenteUndHomeDesBenutzers)
{
    ordner("home");
    Umgebungsvariable home("HOME", pfad("home").toUtf8());
    // Keeps a user-dirs.dirs of the real user from moving the documents folder elsewhere.
    Umgebungsvariable konfig("XDG_CONFIG_HOME", pfad("home/.config").toUtf8());

    EXPECT_EQ(gib_home_dir().absolutePath(), pfad("home"));
    // No documents folder: nothing to resolve.
    EXPECT_EQ(gib_shell_ordner(CSIDL_PERSONAL), QString());
    ordner("home/Documents");
    EXPECT_EQ(gib_shell_ordner(CSIDL_PERSONAL), pfad("home/Documents"));
    EXPECT_EQ(gib_shell_ordner(CSIDL_PROFILE), pfad("home"));
    // An unknown folder number gives an empty text.
    EXPECT_EQ(gib_shell_ordner(-1), QString());

    // Looked up once, then kept until the program sets another.
    EXPECT_EQ(gib_dokumente_dir().absolutePath(), pfad("home/Documents"));
    ordner("anders");
    setze_dokumente_dir(pfad("anders"));
    EXPECT_EQ(gib_dokumente_dir().absolutePath(), pfad("anders"));

    // A second object for the same variable: it is destroyed first and restores the test folder,
    // then home restores the original value. The home folder is looked up anew, unlike the
    // documents folder, and a missing one gives the working folder.
    Umgebungsvariable weg("HOME", pfad("nirgends").toUtf8());
    EXPECT_EQ(gib_home_dir().absolutePath(), QDir::current().absolutePath());
}

TEST_F(Verzeichnisse, LogoAusDemSupportWirdInDieDokumenteKopiert)
{
    setze_orvesta_root(CQString(pfad("root")));
    ordner("doku");
    setze_dokumente_dir(pfad("doku"));
    datei("root/support/logo.png", "PNG");
    // An empty logo in the document folder does not count.
    datei("doku/logo.png", "");

    // The last argument asks for a relative link. The call also does the copying, so the content
    // can be checked only after it.
    EXPECT_EQ(gib_logo_url(QString(), false, false, true), QStringLiteral("./logo.png"));
    EXPECT_EQ(orvesta::test::lese_datei(pfad("doku/logo.png").toStdString()), "PNG");
    // The leading slash is cut because "file:/" already brings it: /tmp/x/doku becomes
    // file:/tmp/x/doku/logo.png.
    EXPECT_EQ(gib_logo_url(QString(), false, false, false),
              "file:/" + pfad("doku").mid(1) + "/logo.png");

    // Hidden: the copy and the link carry a leading ".".
    EXPECT_EQ(gib_logo_url(QString(), true, false, true), QStringLiteral("./.logo.png"));
    EXPECT_EQ(orvesta::test::lese_datei(pfad("doku/.logo.png").toStdString()), "PNG");
}

TEST_F(Verzeichnisse, LogoQuellenUndZielordner)
{
    setze_orvesta_root(CQString(pfad("root")));
    ordner("doku");
    ordner("ziel");
    setze_dokumente_dir(pfad("doku"));
    setze_kunden_verzeichnis(CQString("system.k"));

    // No logo exists anywhere yet, so a fixed text comes back instead of a link.
    EXPECT_EQ(gib_logo_url(QString(), false, false, true), QStringLiteral("Logo_Datei_nicht_vorhanden"));

    // The customer folder comes before the support folder, whatever the
    // suffix.
    datei("root/support/logo2.png", "support");
    datei("root/system.k/logo2.jpg", "kunde");
    // The first argument replaces the documents folder as the target, and the third one selects
    // logo2 instead of logo.
    EXPECT_EQ(gib_logo_url(pfad("ziel"), false, true, true), QStringLiteral("./logo2.jpg"));
    EXPECT_EQ(orvesta::test::lese_datei(pfad("ziel/logo2.jpg").toStdString()), "kunde");

    // No source anywhere: a logo already in the target folder.
    datei("ziel/logo.gif", "gif");
    // The files made above are all named logo2, so they do not count as a source for logo.
    EXPECT_EQ(gib_logo_url(pfad("ziel"), false, false, true), QStringLiteral("./logo.gif"));
}

}  // namespace
