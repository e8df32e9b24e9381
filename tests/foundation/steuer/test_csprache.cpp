// Language list, default language and the loading of translations.

#include "foundation/steuer/csprache.h"

#include "foundation/core/ci18n.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>

#include <string>
#include <utility>
#include <vector>

namespace {

using orvesta::test::schreibe_datei;

// Counts the language-change events that installing and removing a
// translator send to the application.
class Sprachwechselzaehler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        // A filter installed on the application object sees the events of every object in the
        // program, so the target has to be compared or other receivers would be counted too.
        if (ziel == QCoreApplication::instance() && ereignis->type() == QEvent::LanguageChange) ++anzahl;
        // False passes the event on, so counting does not change what the application does.
        return false;
    }
};

class Protokoll : public log4cpp::AppenderSkeleton {
public:
    Protokoll() : log4cpp::AppenderSkeleton("SpracheProtokoll") {}
    void close() override {}
    bool requiresLayout() const override { return false; }
    void setLayout(log4cpp::Layout*) override {}
    std::vector<std::pair<int, std::string>> zeilen;

protected:
    // Keeps the priority and the bare text in memory, which is what protokolliert compares later.
    void _append(const log4cpp::LoggingEvent& e) override { zeilen.emplace_back(e.priority, e.message); }
};

// Looks in the search path first and then in the usual Qt 5 directory of Linux distributions. An
// empty result makes the fixture skip its tests, because they cannot build .qm files without the
// tool.
QString lrelease()
{
    QString programm = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    if (programm.isEmpty())
        programm = QStandardPaths::findExecutable(QStringLiteral("lrelease"), {QStringLiteral("/usr/lib/qt5/bin")});
    return programm;
}

// QObject::tr looks texts up in the context QObject, the one that qm writes into its files.
// Without a matching translation it returns the source text, which is how the tests recognise that
// a translator is gone.
QString tr_text(const char* text)
{
    return QObject::tr(text);
}

class Sprache : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // Skips before any global state is touched.
        if (lrelease().isEmpty()) GTEST_SKIP() << "lrelease fehlt";
        // This object ends with SetUp, while the tests go on with static calls; the prefix that
        // names files such as orvesta_en.qm therefore has to outlast it.
        CSprache sprache(CQString("Orvesta"));
        // No translations of the Qt installation unless a test brings some.
        setze_qt_uebersetzungs_dir(fverz.qpfad("qt"));
        // The text table in force before the test. Going back to German must restore this very
        // object, which TearDown checks.
        ftabelle_vorher = gib_ci18n();

        // Start from German without any translator: an English program file
        // alone, loaded and dropped again.
        setze_orvesta_root(CQString(fverz.qpfad("start")));
        qm("start/translations/orvesta_en.qm", {});
        // TearDown does not reload when German is already loaded, so Qt translators for German may
        // still be installed from the test before. Changing to English and back with a root that
        // has no Qt files removes them. The English file above is needed because a language
        // without files is refused.
        CSprache::lade_uebersetzungen(CQString("en"));
        CSprache::lade_uebersetzungen(CQString("de"));
        ASSERT_EQ(gib_ci18n(), ftabelle_vorher);
        ASSERT_EQ(CSprache::gib_geladene_sprache(), QStringLiteral("de"));

        // The tests get a second root, so that the English file from "start" does not count as an
        // installed language.
        setze_orvesta_root(CQString(fverz.qpfad("root")));
        ASSERT_TRUE(QDir().mkpath(fverz.qpfad("root/translations")));
        // The counter and the log recorder are attached last, so the switching above neither
        // counts as events nor leaves log lines.
        QCoreApplication::instance()->installEventFilter(&fzaehler);
        // Passed by reference, so log4cpp does not take ownership; the recorder remains a member
        // of the fixture.
        CQCat::gib_instanz()->gib_kategorie()->addAppender(fprotokoll);
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp skipped, and in that case nothing was
        // registered or changed.
        if (lrelease().isEmpty()) return;
        // The recorder and the counter are members and die with the fixture, so the logger and the
        // application must let go of them first.
        CQCat::gib_instanz()->gib_kategorie()->removeAppender(&fprotokoll);
        QCoreApplication::instance()->removeEventFilter(&fzaehler);
        // Only a test that ended in another language needs the change back; the table checked next
        // is then the original one again.
        if (CSprache::gib_geladene_sprache() != QLatin1String("de")) CSprache::lade_uebersetzungen(CQString("de"));
        EXPECT_EQ(gib_ci18n(), ftabelle_vorher);
        setze_sprache(CQString("de"));
        setze_orvesta_root(CQString());
        setze_qt_uebersetzungs_dir(QString());
    }

    // A .qm file with the messages (context QObject).
    void qm(const QString& name, const std::vector<std::pair<const char*, const char*>>& texte)
    {
        // Builds the file from an XML source next to the target. The texts go in unescaped, so
        // they must not contain characters such as '<' or '&'. An empty list is fine where the
        // mere presence of the file matters, as for the language list.
        const QString ziel = fverz.qpfad(name);
        // A failing ASSERT here returns from qm only; the calling test continues with its next
        // statement.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ziel).path()));
        std::string ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                         "<TS version=\"2.1\">\n<context><name>QObject</name>\n";
        for (const auto& t : texte)
            ts += std::string("<message><source>") + t.first + "</source><translation>" + t.second +
                  "</translation></message>\n";
        ts += "</context>\n</TS>\n";
        const QString quelle = ziel + QStringLiteral(".ts");
        schreibe_datei(quelle.toStdString(), ts);
        QProcess prozess;
        prozess.start(lrelease(), {QStringLiteral("-silent"), quelle, QStringLiteral("-qm"), ziel});
        ASSERT_TRUE(prozess.waitForFinished(30000));
        // Success is judged by the target file existing, and the error output of the tool becomes
        // the failure message.
        ASSERT_TRUE(QFile::exists(ziel)) << prozess.readAllStandardError().toStdString();
        // Removes the source again, so the folder holds just the .qm file when CSprache looks at
        // it.
        QFile::remove(quelle);
    }

    // Qt's translations of a language, and the program's file.
    void qt_dateien(const char* sprache)
    {
        // The two files carry different source texts, "Qt-Probe" and "Basis-Probe", and the
        // translation names the language. A test can therefore tell which of the files was loaded
        // and for which language.
        const QString s = QString::fromLatin1(sprache);
        const std::string qt = "qt-" + std::string(sprache);
        const std::string basis = "base-" + std::string(sprache);
        qm("root/translations/qt_" + s + ".qm", {{"Qt-Probe", qt.c_str()}});
        qm("root/translations/qtbase_" + s + ".qm", {{"Basis-Probe", basis.c_str()}});
    }
    void programmdatei(const char* sprache)
    {
        const std::string text = "prog-" + std::string(sprache);
        // Besides supplying a translation, a file of this name in the translations folder makes
        // the language count as installed.
        qm("root/translations/orvesta_" + QString::fromLatin1(sprache) + ".qm", {{"Programm-Probe", text.c_str()}});
    }

    bool protokolliert(int prioritaet, const std::string& text) const
    {
        // Priority and complete text must both match; a message that merely contains the text does
        // not count.
        for (const auto& z : fprotokoll.zeilen)
            if (z.first == prioritaet && z.second == text) return true;
        return false;
    }

    CI18n* ftabelle_vorher = nullptr;
    Sprachwechselzaehler fzaehler;
    Protokoll fprotokoll;
};

TEST_F(Sprache, PraefixUndSystemsprache)
{
    EXPECT_EQ(CSprache::gib_praefix(), QStringLiteral("orvesta"));
    // A system locale "de_AT" gives "de_at" in the long form and "de" in the short one.
    const QString name = QLocale::system().name().toLower();
    EXPECT_EQ(CSprache::gib_systemsprache(false), name);
    EXPECT_EQ(CSprache::gib_systemsprache(true), name.left(2));
}

TEST_F(Sprache, NurDeutschInstalliert)
{
    const QMap<QString, QString> sprachen = CSprache::gib_sprachen();
    // German is listed without any file.
    EXPECT_EQ(sprachen.keys(), QStringList{QStringLiteral("de")});
    EXPECT_EQ(sprachen.value(QStringLiteral("de")), QStringLiteral("Deutsch"));
    EXPECT_FALSE(CSprache::ist_sprache_unterstuetzt(CQString()));
    EXPECT_FALSE(CSprache::ist_sprache_unterstuetzt(CQString("en")));
    // English is the fallback default even though it is not installed here, so the default
    // language need not appear in the list.
    EXPECT_EQ(CSprache::gib_standardsprache(),
              CSprache::gib_systemsprache(true) == QLatin1String("de") ? QStringLiteral("de") : QStringLiteral("en"));

    testing::internal::CaptureStdout();
    CSprache::lade_uebersetzungen(CQString("en"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Language 'en' is not supported (no support files)!\n");
    // A refused language changes nothing: the current and the loaded language stay German, and no
    // translator is installed or removed.
    EXPECT_EQ(gib_sprache(), QStringLiteral("de"));
    EXPECT_EQ(CSprache::gib_geladene_sprache(), QStringLiteral("de"));
    EXPECT_EQ(fzaehler.anzahl, 0);
}

TEST_F(Sprache, SprachlisteNachDateienImUebersetzungsordner)
{
    programmdatei("en");
    EXPECT_EQ(CSprache::gib_sprachen().keys(), (QStringList{"de", "en"}));
    programmdatei("th");
    // Layout 1: the support folders do not count any more.
    qm("root/support/fr/orvesta.qm", {});
    const QMap<QString, QString> sprachen = CSprache::gib_sprachen();
    // French is absent although its support folder has a file. Once the translations folder holds
    // program files, that folder alone decides.
    EXPECT_EQ(sprachen.keys(), (QStringList{"de", "en", "th"}));
    EXPECT_EQ(sprachen.value("en"), QStringLiteral("Englisch"));
    EXPECT_EQ(sprachen.value("th"), QStringLiteral("Thai"));

    const QString system = CSprache::gib_systemsprache(true);
    // The last part needs a system language that the test has not used yet; on other machines it
    // ends here.
    if (QStringList{"de", "en", "fr", "th"}.contains(system) || system.isEmpty()) return;
    programmdatei(system.toLatin1().constData());
    // The system's own language is listed under its long locale name, for example "pt" with the
    // value "pt_br".
    EXPECT_EQ(CSprache::gib_sprachen().value(system), CSprache::gib_systemsprache(false));
    EXPECT_EQ(CSprache::gib_standardsprache(), system);
}

TEST_F(Sprache, SprachlisteNachSprachordnernDerSupportdateien)
{
    qm("root/support/fr/orvesta.qm", {});
    // SetUp created the translations folder but left it empty, so the language folders below
    // support are what counts, with German added.
    EXPECT_EQ(CSprache::gib_sprachen().keys(), (QStringList{"de", "fr"}));
    EXPECT_EQ(CSprache::gib_sprachen().value("fr"), QString::fromUtf8("Französisch"));
    qm("root/support/en/orvesta.qm", {});
    EXPECT_EQ(CSprache::gib_sprachen().keys(), (QStringList{"de", "en", "fr"}));
    EXPECT_EQ(CSprache::gib_standardsprache(),
              CSprache::gib_systemsprache(true) == QLatin1String("fr") ? QStringLiteral("fr") : QStringLiteral("en"));
}

TEST_F(Sprache, DeutschZweimalLaedtQtsUebersetzungenEinmal)
{
    qt_dateien("de");
    CSprache::lade_uebersetzungen(CQString("de"));
    // One event for each of the two Qt translators. German has no program file here and needs
    // none.
    EXPECT_EQ(fzaehler.anzahl, 2);
    EXPECT_EQ(tr_text("Qt-Probe"), QStringLiteral("qt-de"));
    EXPECT_EQ(tr_text("Basis-Probe"), QStringLiteral("base-de"));
    CSprache::lade_uebersetzungen(CQString("de"));
    // Still 2: loading German again neither removes nor installs anything.
    EXPECT_EQ(fzaehler.anzahl, 2);
    EXPECT_EQ(gib_ci18n(), ftabelle_vorher);
}

TEST_F(Sprache, QtsUebersetzungenSonstAusDerQtInstallation)
{
    qm("root/translations/qt_de.qm", {{"Qt-Probe", "qt-de"}});
    qm("qt/qt_de.qm", {{"Qt-Probe", "installiert"}});
    qm("qt/qtbase_de.qm", {{"Basis-Probe", "base-installiert"}});
    CSprache::lade_uebersetzungen(CQString("de"));
    // The choice is made for each file separately. qt_de exists in both places and the one below
    // the root wins, while qtbase_de is found only in the Qt directory; that makes two
    // translators.
    EXPECT_EQ(fzaehler.anzahl, 2);
    EXPECT_EQ(tr_text("Qt-Probe"), QStringLiteral("qt-de"));
    EXPECT_EQ(tr_text("Basis-Probe"), QStringLiteral("base-installiert"));
}

TEST_F(Sprache, EnglischUndZurueckNachDeutsch)
{
    programmdatei("en");
    qt_dateien("en");
    ASSERT_TRUE(QDir().mkpath(fverz.qpfad("root/support/en")));
    // The .itr file fills the text table of the program, separately from the .qm files that feed
    // Qt's translators.
    schreibe_datei(fverz.pfad("root/support/en/orvesta.itr"), "msgid \"Haus\"\nmsgstr \"house\"\n");

    CSprache::lade_uebersetzungen(CQString("en"));
    EXPECT_EQ(gib_sprache(), QStringLiteral("en"));
    EXPECT_EQ(CSprache::gib_geladene_sprache(), QStringLiteral("en"));
    EXPECT_EQ(tr_text("Qt-Probe"), QStringLiteral("qt-en"));
    EXPECT_EQ(tr_text("Programm-Probe"), QStringLiteral("prog-en"));

    CI18n* tabelle = gib_ci18n();
    // English gets a table of its own instead of changing the original one.
    ASSERT_NE(tabelle, ftabelle_vorher);
    EXPECT_EQ(tabelle->gib_uebersetzung("Haus"), "house");
    // Core messages now go through Qt's translators.
    ASSERT_NE(tabelle->gib_uebersetzer(), nullptr);
    // The class id passed along does not have to match the context QObject in the .qm file;
    // QtUebersetzerIgnoriertDenKontext checks the same on the hook directly.
    EXPECT_EQ(uebersetze_meldung(CString("Programm-Probe"), CSprache::klassen_id()).std_string(), "prog-en");
    // In log4cpp 600 is the information level and 300 the error level.
    EXPECT_TRUE(protokolliert(600, "System-Sprachdatei: '" + fverz.pfad("root/support/en/orvesta.itr") + "'"));
    EXPECT_TRUE(protokolliert(600, "Qt-Sprachdatei: '" + fverz.pfad("root/translations/orvesta_en.qm") + "'"));

    CSprache::lade_uebersetzungen(CQString("de"));
    EXPECT_EQ(gib_sprache(), QStringLiteral("de"));
    EXPECT_EQ(gib_ci18n(), ftabelle_vorher);
    // There are no German Qt files in this test, so with the English translators removed the
    // source texts come back.
    EXPECT_EQ(tr_text("Qt-Probe"), QStringLiteral("Qt-Probe"));
    EXPECT_EQ(tr_text("Programm-Probe"), QStringLiteral("Programm-Probe"));
}

TEST_F(Sprache, EnglischFranzoesischDeutsch)
{
    for (const char* s : {"en", "fr", "de"}) qt_dateien(s);
    programmdatei("en");
    programmdatei("fr");

    CSprache::lade_uebersetzungen(CQString("en"));
    CI18n* englisch = gib_ci18n();
    CSprache::lade_uebersetzungen(CQString("fr"));
    EXPECT_NE(gib_ci18n(), englisch);
    EXPECT_NE(gib_ci18n(), ftabelle_vorher);
    // Going straight from English to French must take the English Qt translators off as well, or
    // they would stay installed behind the French ones.
    EXPECT_EQ(tr_text("Qt-Probe"), QStringLiteral("qt-fr"));
    EXPECT_EQ(tr_text("Programm-Probe"), QStringLiteral("prog-fr"));

    CSprache::lade_uebersetzungen(CQString("de"));
    EXPECT_EQ(gib_ci18n(), ftabelle_vorher);
    EXPECT_EQ(tr_text("Qt-Probe"), QStringLiteral("qt-de"));
    EXPECT_EQ(tr_text("Basis-Probe"), QStringLiteral("base-de"));
    // Without a German program file, the French program translator is removed and nothing takes
    // its place.
    EXPECT_EQ(tr_text("Programm-Probe"), QStringLiteral("Programm-Probe"));
    // en: 2 Qt + program; fr: -2 Qt, +2 Qt, -program, +program; de: -2, +2, -program.
    EXPECT_EQ(fzaehler.anzahl, 3 + 6 + 5);
}

TEST_F(Sprache, FehlendeProgrammdateiLaesstDenVorherigenUebersetzer)
{
    programmdatei("en");
    CSprache::lade_uebersetzungen(CQString("en"));
    ASSERT_EQ(tr_text("Programm-Probe"), QStringLiteral("prog-en"));

    // French through its support folder, without a program file.
    ASSERT_TRUE(QFile::remove(fverz.qpfad("root/translations/orvesta_en.qm")));
    qm("root/support/fr/orvesta.qm", {});
    testing::internal::CaptureStderr();
    CSprache::lade_uebersetzungen(CQString("fr"));
    const std::string fehler = testing::internal::GetCapturedStderr();

    const std::string text = "Fehlende Qt-Sprachdatei '" + fverz.pfad("root/translations/orvesta_fr.qm") + "'";
    // The message on stderr is exactly this text, with no line end after it.
    EXPECT_EQ(fehler, text);
    EXPECT_TRUE(protokolliert(300, text));
    EXPECT_EQ(CSprache::gib_geladene_sprache(), QStringLiteral("fr"));
    // The loaded language is French by now, yet program texts still come from the English
    // translator, because that one is exchanged only when a new file can be loaded.
    EXPECT_EQ(tr_text("Programm-Probe"), QStringLiteral("prog-en"));
}

TEST_F(Sprache, LeererCodeNimmtDieAktuelleSprache)
{
    programmdatei("en");
    // Sets the current language without loading any translation; the empty code below then picks
    // it up.
    setze_sprache(CQString("en"));
    CSprache::lade_uebersetzungen(CQString());
    EXPECT_EQ(CSprache::gib_geladene_sprache(), QStringLiteral("en"));
    EXPECT_EQ(tr_text("Programm-Probe"), QStringLiteral("prog-en"));

    // An unsupported language leaves everything as it was.
    testing::internal::CaptureStdout();
    CSprache::lade_uebersetzungen(CQString("xx"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Language 'xx' is not supported (no support files)!\n");
    EXPECT_EQ(gib_sprache(), QStringLiteral("en"));
    EXPECT_EQ(tr_text("Programm-Probe"), QStringLiteral("prog-en"));
}

TEST_F(Sprache, QtUebersetzerIgnoriertDenKontext)
{
    programmdatei("en");
    CSprache::lade_uebersetzungen(CQString("en"));
    CQtUebersetzeInterface hook;
    EXPECT_EQ(hook.uebersetze_text(CString("Programm-Probe"), CString("egal")).std_string(), "prog-en");
    // A text without a translation comes back unchanged, and its two UTF-8 bytes for 'ä' survive
    // the way through Qt's strings.
    EXPECT_EQ(hook.uebersetze_text(CString("M\xC3\xA4rz"), CString()).std_string(), "M\xC3\xA4rz");
}

}  // namespace
