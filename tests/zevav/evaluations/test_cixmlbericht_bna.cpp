// The upload tool's start and protocol, and the outside converter's check,
// preparation and merge, against stand-in programs in support/bin.
#include "zevav/evaluations/cixmlbericht.h"

#include "zevav/bna/cbnauebertrager.h"

#include "zevav/model/registrierung_strom.h"

#include "foundation/gui/covmisc.h"
#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/boxantworten.h"
#include "tests/support/testhilfen.h"
#ifdef BNA_SENDER_PROGRAMM
#include "tests/tools/bna_sender/bna_sender_echt.h"
#endif

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace orvesta::test;

namespace {

// A file that cannot be opened gives an empty string, just like an empty file. Tests that must
// tell the two apart ask QFileInfo::exists instead.
QString lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

void schreibe(const QString& pfad, const QString& text)
{
    // Missing parent folders are created and old content is replaced. A failed ASSERT leaves only
    // this helper, not the calling test, and it requires the return type void.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(text.toUtf8());
}

// A stand-in program: a script with its interpreter line, started directly.
void schreibe_programm(const QString& pfad, const QString& rumpf)
{
    schreibe(pfad, QStringLiteral("#!/bin/sh\n") + rumpf);
    // A newly written file has no execute permission, and without it the script could not be
    // started directly as a program.
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Takes the place of the dialog that waits for the upload. The counter shows whether the end was
// reported exactly once, since a missing and a doubled call would both be wrong.
class Empfaenger : public QObject, public CIXmlBericht::CBNAEmpfaenger {
public:
    void uebertragung_beendet(bool fehlgeschlagen) override
    {
        ++anzahl;
        fehler = fehlgeschlagen;
    }
    int anzahl = 0;
    bool fehler = false;
};

class HilfsprogrammTest : public ImTempVerzeichnis {
protected:
    // The four old settings are saved before any of them is changed. This also covers the
    // converter and Java folders, which the derived Konverter fixture changes in its own
    // constructor, after this one has run.
    HilfsprogrammTest()
        : falte_wurzel(gib_orvesta_root().absolutePath()),
          falt_arbeit(gib_arbeitsverzeichnis_dir().absolutePath()),
          falt_konverter(gib_sv_orvesta_ordnerbnakonvert().gib_qwert()),
          falt_java(gib_sv_orvesta_ordnerjava().gib_qwert())
    {
        QDir().mkpath(wurzel() + QStringLiteral("/support/bin"));
        setze_orvesta_root(CQString(wurzel()));
        QDir().mkpath(arbeit());
        setze_arbeitsverzeichnis(CQString(arbeit()));
        QDir().mkpath(ausgabe());
    }
    ~HilfsprogrammTest() override
    {
        // Events still pending from the report or its process are handled while the test's folders
        // are in force, before the old paths return.
        QTest::qWait(20);
        setze_orvesta_root(CQString(falte_wurzel));
        setze_arbeitsverzeichnis(CQString(falt_arbeit));
        gib_sv_orvesta_ordnerbnakonvert().setze_qwert(CQString(falt_konverter));
        gib_sv_orvesta_ordnerjava().setze_qwert(CQString(falt_java));
    }
    QString wurzel() const { return fverz.qpfad(QStringLiteral("root")); }
    QString bin(const QString& name) const { return wurzel() + QStringLiteral("/support/bin/") + name; }
    QString arbeit() const { return fverz.qpfad(QStringLiteral("arbeit")); }
    QString ausgabe() const { return fverz.qpfad(QStringLiteral("ausgabe")); }
    QString w(const QString& name) const { return arbeit() + QLatin1Char('/') + name; }

    QString falte_wurzel, falt_arbeit, falt_konverter, falt_java;
    CBoxAntworten fboxen;
};

// ---------------------------------------------------------------------------
// Upload

class BnaUebertragung : public HilfsprogrammTest {
protected:
    // The tool notes its arguments and its standard input, may write its
    // result page and ends with the code.
    void tool(const QString& seite, int code)
    {
        // The first argument is the path of the control file, so its folder, the output folder,
        // receives all notes. Arguments go to args.txt one per line. The first line of standard
        // input goes to stdin.txt without its newline; the empty IFS and -r keep blanks and
        // backslashes unchanged.
        QString rumpf = QStringLiteral(
            "d=$(dirname \"$1\")\n"
            "printf '%s\\n' \"$@\" > \"$d/args.txt\"\n"
            "IFS= read -r nr\n"
            "printf '%s' \"$nr\" > \"$d/stdin.txt\"\n");
        // Null and empty differ here: a null string writes no page, an empty one writes a page of
        // zero bytes. The page stands in single quotes in the script, so it must not contain one
        // itself.
        if (!seite.isNull()) rumpf += QStringLiteral("printf '%s' '") + seite + QStringLiteral("' > \"$d/.bna_sender.html\"\n");
        rumpf += QStringLiteral("exit %1\n").arg(code);
        schreibe_programm(bin(QStringLiteral("bna_sender")), rumpf);
    }
    void starte(CIXmlBericht& bericht)
    {
        // The control file is written afresh for each start, in the folder the tool is pointed to.
        // The upload call returns only after the tool has ended, so tests read the tool's notes
        // and the dialog's counter directly afterwards.
        schreibe(ausgabe() + QStringLiteral("/bna_sender.steuer"), QStringLiteral("jahr;2024\n"));
        bericht.starte_bna_uebertragung(CQString(ausgabe()), CQString(".bna_sender.html"), CQString("bna_sender.steuer"),
                                        CQString("K-4711-geheim"), &fdialog);
    }
    QString protokoll() const { return lies(w(QStringLiteral(".protokoll_bna_sender.html"))); }

    // The report is given a pointer to this object. As a fixture member it outlives the reports,
    // which are local to the tests.
    Empfaenger fdialog;
};

// The title and the paragraph are checked separately: the title is expected as mail text, the
// paragraph in the protocol.
const char* const SEITE = "<html><head><title>Ergebnis BNA</title></head><body><p>Daten gesendet</p></body></html>";

TEST_F(BnaUebertragung, ControlNumberGoesOnStandardInputNeverOnTheCommandLine)
{
    tool(QString::fromLatin1(SEITE), 0);
    CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
    starte(bericht);
    const QStringList argumente = lies(ausgabe() + QStringLiteral("/args.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Comparing the whole list proves that the number is absent from the command line. The lone
    // dash stands in its place, and the number itself is found in the noted standard input.
    EXPECT_EQ(argumente, QStringList({ausgabe() + QStringLiteral("/bna_sender.steuer"), QStringLiteral("-")}));
    EXPECT_EQ(lies(ausgabe() + QStringLiteral("/stdin.txt")), QStringLiteral("K-4711-geheim"));
    // Taken from support/bin, and never waited for without limit.
    const CProzess* prozess = bericht.findChild<CProzess*>();
    // The process object is still a child of the report after the run, so its program path and its
    // limit of 120000 ms, two minutes, can be read here.
    ASSERT_NE(prozess, nullptr);
    EXPECT_EQ(prozess->gib_programm(), bin(QStringLiteral("bna_sender")));
    EXPECT_EQ(prozess->gib_zeitlimit_ms(), 120000);
}

TEST_F(BnaUebertragung, SuccessfulRunTurnsTheResultPageIntoTheProtocol)
{
    tool(QString::fromLatin1(SEITE), 0);
    CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
    starte(bericht);
    // Exactly one notice, without failure, and a protocol that holds the tool's page are expected
    // together. The error copy must not exist, because it belongs to a failed run.
    EXPECT_EQ(fdialog.anzahl, 1);
    EXPECT_FALSE(fdialog.fehler);
    EXPECT_TRUE(bericht.hat_bna_protokoll());
    const QString text = protokoll();
    EXPECT_TRUE(text.contains(QStringLiteral("Daten gesendet"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("fehlerhaft")));
    EXPECT_EQ(QString(bericht.gib_mailtext()), QStringLiteral("Ergebnis BNA"));
    EXPECT_FALSE(QFileInfo::exists(w(QStringLiteral(".fehlerBNA.html"))));
}

// Every way of ending without a usable protocol tells the dialog about a
// failure: it must never wait on, nor see a success.
TEST_F(BnaUebertragung, WithoutUsableProtocolTheDialogLearnsOfTheFailure)
{
    struct Fall {
        const char* name;
        bool mit_tool;
        const char* seite;  // null: none written
        int code;
        const char* im_protokoll;
    };
    // All three cases have to fail although none involves a bad exit code: the first two tools end
    // with 0, the third is never started. An empty page therefore counts the same as none.
    const Fall faelle[] = {
        {"no page", true, nullptr, 0, "Es wurde kein Protokoll erzeugt !"},
        {"empty page", true, "", 0, "Es wurde kein Protokoll erzeugt !"},
        {"tool absent", false, nullptr, 0, "nicht installiert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The script of the previous pass would otherwise still be installed when the case without
        // a tool is reached.
        QFile::remove(bin(QStringLiteral("bna_sender")));
        QFile::remove(ausgabe() + QStringLiteral("/args.txt"));
        // A page of an earlier transfer must not pass for this one's.
        schreibe(ausgabe() + QStringLiteral("/.bna_sender.html"), QStringLiteral("<html><body>alte Seite</body></html>"));
        // The null pointer becomes a null string and the empty literal an empty one, which is the
        // difference tool() uses to write no page or an empty page.
        if (f.mit_tool) tool(f.seite ? QString::fromLatin1(f.seite) : QString(), f.code);
        // The tool in the current folder is never taken.
        if (!f.mit_tool) schreibe_programm(fverz.qpfad(QStringLiteral("bna_sender")), QStringLiteral("touch \"$PWD/gelaufen\"\n"));
        // The receiver is shared by all passes, so its counter starts from zero for each of them.
        fdialog.anzahl = 0;
        CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
        starte(bericht);
        EXPECT_EQ(fdialog.anzahl, 1);
        EXPECT_TRUE(fdialog.fehler);
        // The failure has to be visible in the report itself as well as in the dialog, and the old
        // page must not have been taken over as protocol.
        EXPECT_TRUE(bericht.ist_prozess_fehlgeschlagen());
        EXPECT_FALSE(bericht.hat_bna_protokoll());
        const QString text = protokoll();
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.im_protokoll))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("alte Seite")));
        EXPECT_FALSE(QFileInfo::exists(fverz.qpfad(QStringLiteral("gelaufen"))));
    }
}

// Unless the setting asks for it, the tool's process window stays hidden
// while the upload waits for the tool.
TEST_F(BnaUebertragung, ProcessWindowStaysHiddenWhileTheToolRuns)
{
    tool(QString::fromLatin1(SEITE), 0);
    QString rumpf = lies(bin(QStringLiteral("bna_sender")));
    // The pause keeps the tool running for about a second. With a look every 50 ms that allows
    // about twenty looks while the upload waits.
    rumpf.replace(QStringLiteral("exit 0"), QStringLiteral("sleep 1\nexit 0"));
    // The first line is cut off because schreibe_programm() puts the interpreter line in front
    // again.
    schreibe_programm(bin(QStringLiteral("bna_sender")), rumpf.mid(rumpf.indexOf(QLatin1Char('\n')) + 1));
    int sichtbar = 0;
    int gesehen = 0;
    QTimer blick;
    // The timer can fire only because the upload keeps handling events while it waits. Each look
    // goes through the top-level windows and counts process windows found and process windows
    // visible.
    QObject::connect(&blick, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CProzessThread*>(w)) {
                ++gesehen;
                if (w->isVisible()) ++sichtbar;
            }
    });
    blick.start(50);
    CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
    starte(bericht);
    blick.stop();
    // Without this check the next one would prove nothing: if no process window had been found at
    // all, the count of visible ones would be zero too.
    EXPECT_GT(gesehen, 0);
    EXPECT_EQ(sichtbar, 0);
    EXPECT_FALSE(fdialog.fehler);
}

TEST_F(BnaUebertragung, FailedRunWithResultPageShowsTheErrorCopy)
{
    // The page is the same as in the successful run, only the exit code is 3. The code alone makes
    // the run a failure, but the page's content is kept in the error copy.
    tool(QString::fromLatin1(SEITE), 3);
    CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
    starte(bericht);
    EXPECT_EQ(fdialog.anzahl, 1);
    EXPECT_TRUE(fdialog.fehler);
    EXPECT_TRUE(lies(w(QStringLiteral(".fehlerBNA.html"))).contains(QStringLiteral("Daten gesendet")));
}

#ifdef BNA_SENDER_PROGRAMM
// The real tool: a new transfer without interruptions through the loopback
// service; the caller takes its protocol page, and the number it handed on
// standard input reached the service and no log.
TEST_F(BnaUebertragung, RealToolRunsTheTransferAndLeavesItsProtocol)
{
    if (!CEchterBnaSender::ist_da()) GTEST_SKIP() << "bna_sender is not built";
    // The tool is placed in the support/bin folder of the temporary root, the same folder the
    // upload takes its program from.
    CEchterBnaSender echt(wurzel() + QStringLiteral("/support/bin"));
    schreibe(ausgabe() + QStringLiteral("/2024_B1_N1_netz.xml"), QString::fromUtf8(CEchterBnaSender::netzdatei()));
    schreibe(ausgabe() + QStringLiteral("/bna_sender.steuer"), QString::fromUtf8(CEchterBnaSender::steuerdatei(ausgabe())));
    CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
    // Called directly instead of through starte(), which would overwrite the full control file
    // with its single line for the year.
    bericht.starte_bna_uebertragung(CQString(ausgabe()), CQString(".bna_sender.html"), CQString("bna_sender.steuer"),
                                    CQString("K-4711-geheim"), &fdialog);
    EXPECT_EQ(fdialog.anzahl, 1);
    EXPECT_FALSE(fdialog.fehler) << protokoll().toStdString();
    EXPECT_TRUE(bericht.hat_bna_protokoll());
    const QString text = protokoll();
    EXPECT_TRUE(text.contains(QStringLiteral("-- fertig --"))) << text.toStdString();
    // The page names its encoding: the viewer would read it as Latin-1.
    EXPECT_TRUE(text.contains(QStringLiteral("charset=utf-8"))) << text.left(400).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("K-4711-geheim")));
    const QList<SHttpAnfrage> anfragen = echt.server().anfragen();
    // The count is asserted before the first request is accessed by index. The number must appear
    // in the body of that request, while the protocol checked above must not contain it.
    ASSERT_EQ(anfragen.size(), 4);
    EXPECT_TRUE(anfragen[0].rumpf.contains("<kontrollNummerBT>K-4711-geheim</kontrollNummerBT>"));
    EXPECT_TRUE(lies(ausgabe() + QStringLiteral("/2024_B1_N1_status.conf")).contains(QStringLiteral("transaktionsNummer;T-4711")));
}
#endif

// The transfer reaches the start through its hook: true only for a run
// that ended well with its protocol.
TEST_F(BnaUebertragung, TransferHookRunsTheToolAndReportsTheOutcome)
{
    CIXmlBericht::registriere_bna_sender_start();
    // The setter returns the function installed before. Setting an empty one is thus the way to
    // get at the registered start, and the next line puts it back.
    const FBNASenderStart start = setze_bna_sender_start({});
    setze_bna_sender_start(start);
    ASSERT_TRUE(start);
    struct Fall {
        const char* seite;
        int code;
        bool ok;
    };
    // The three cases separate the two conditions: page and code 0 give true, code 0 without a
    // page gives false, and a page with code 2 gives false as well.
    for (const Fall& f : {Fall{SEITE, 0, true}, Fall{nullptr, 0, false}, Fall{SEITE, 2, false}}) {
        tool(f.seite ? QString::fromLatin1(f.seite) : QString(), f.code);
        QWidget dialog;
        CPRInterface handle;
        schreibe(ausgabe() + QStringLiteral("/bna_sender.steuer"), QStringLiteral("jahr;2024\n"));
        EXPECT_EQ(start(&dialog, CQString(ausgabe()), CQString(".bna_sender.html"), CQString("bna_sender.steuer"),
                        CQString("K-1"), &handle),
                  f.ok);
        // This holds for the failing cases too: the tool received the number in each of them, so
        // the result false comes from its outcome and not from a start that never took place.
        EXPECT_EQ(lies(ausgabe() + QStringLiteral("/stdin.txt")), QStringLiteral("K-1"));
    }
    // The hook is global and is emptied, so that no later test starts a tool through it.
    setze_bna_sender_start({});
}

// ---------------------------------------------------------------------------
// Outside converter

class Konverter : public HilfsprogrammTest {
protected:
    // Builds a small converter installation with a key store, a nested lib folder and an xslt
    // folder, and points the settings to it. The nested file is there to show whether subfolders
    // are copied as well. The two input files lie outside the working directory, so a copy made of
    // them can be recognised.
    Konverter()
    {
        const QString ordner = fverz.qpfad(QStringLiteral("konverter"));
        schreibe(ordner + QStringLiteral("/.keystore"), QStringLiteral("schluessel"));
        schreibe(ordner + QStringLiteral("/lib/teil.jar"), QStringLiteral("jar"));
        schreibe(ordner + QStringLiteral("/lib/unter/mehr.jar"), QStringLiteral("jar2"));
        schreibe(ordner + QStringLiteral("/xslt/a.xsl"), QStringLiteral("xsl"));
        gib_sv_orvesta_ordnerbnakonvert().setze_qwert(CQString(ordner));
        gib_sv_orvesta_ordnerjava().setze_qwert(CQString(fverz.qpfad(QStringLiteral("java"))));
        // The stylesheet puts just the text of the befund element into the page, so that text can
        // appear there only if the report was read and transformed.
        schreibe(wurzel() + QStringLiteral("/support/vdn_bna.xsl"),
                 QStringLiteral("<xsl:stylesheet version=\"2.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                                "<xsl:template match=\"/\"><html><body><p><xsl:value-of select=\"//befund\"/></p>"
                                "</body></html></xsl:template></xsl:stylesheet>"));
        schreibe(fverz.qpfad(QStringLiteral("ein/a.xml")), QStringLiteral("<a/>"));
        schreibe(fverz.qpfad(QStringLiteral("ein/b.xml")), QStringLiteral("<b/>"));
    }
    // Notes its arguments; with bericht it writes the check report to the
    // last argument.
    void konverter(bool bericht)
    {
        // The arguments are noted under an absolute path, independent of the folder the converter
        // is started in.
        QString rumpf = QStringLiteral("printf '%s\\n' \"$@\" > \"") + fverz.qpfad(QStringLiteral("args.txt")) + QStringLiteral("\"\n");
        // The shell loop runs over all arguments and leaves the last one in z, which is where the
        // report is written. Its text contains escaped angle brackets to test whether they stay
        // escaped in the page.
        if (bericht)
            rumpf += QStringLiteral("for a; do z=\"$a\"; done\nprintf '<r><befund>Alles &lt;gut&gt;</befund></r>' > \"$z\"\n");
        schreibe_programm(bin(QStringLiteral("konvert_vdnbna")), rumpf);
    }
    QStringList argumente() const
    {
        // One line stands for one argument. Empty arguments would be dropped here, so the expected
        // count of five covers non-empty ones only.
        return lies(fverz.qpfad(QStringLiteral("args.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(Konverter, CheckPassesOneFileItselfAndSeveralThroughTheTemporaryFolder)
{
    konverter(true);
    const QString a = fverz.qpfad(QStringLiteral("ein/a.xml"));
    const QString b = fverz.qpfad(QStringLiteral("ein/b.xml"));
    {
        CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
        // A single file is passed by its own path as the fourth argument, and no temporary folder
        // is created for it. The last argument names the report in the working directory.
        bericht.starte_fnn_pruefung({a}, false);
        const QStringList arg = argumente();
        ASSERT_EQ(arg.size(), 5);
        EXPECT_EQ(arg[0], QStringLiteral("pruefen"));
        EXPECT_EQ(arg[3], a);
        EXPECT_EQ(arg[4], w(QStringLiteral(".pruefbericht.xml")));
        EXPECT_FALSE(QFileInfo::exists(w(QStringLiteral("temp"))));
        // The brackets of the report text must arrive escaped in the page. Unescaped, they would
        // be read as a tag and the word between them would not be displayed.
        EXPECT_TRUE(lies(w(QStringLiteral(".pruefbericht.html"))).contains(QStringLiteral("Alles &lt;gut&gt;")));
        // The converter itself, no command interpreter, and a time limit.
        const CProzess* prozess = bericht.findChild<CProzess*>();
        ASSERT_NE(prozess, nullptr);
        EXPECT_EQ(prozess->gib_programm(), bin(QStringLiteral("konvert_vdnbna")));
        EXPECT_EQ(prozess->gib_zeitlimit_ms(), 120000);
    }
    {
        CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
        // With two files the number of arguments stays at five: the fourth is now the folder temp,
        // which holds copies under the original names.
        bericht.starte_fnn_pruefung({a, b}, false);
        const QStringList arg = argumente();
        ASSERT_EQ(arg.size(), 5);
        EXPECT_EQ(arg[3], w(QStringLiteral("temp")));
        EXPECT_TRUE(QFileInfo::exists(w(QStringLiteral("temp/a.xml"))));
        EXPECT_TRUE(QFileInfo::exists(w(QStringLiteral("temp/b.xml"))));
    }
}

TEST_F(Konverter, CheckWithoutReportOrConverterShowsTheErrorPage)
{
    const QString a = fverz.qpfad(QStringLiteral("ein/a.xml"));
    {
        // The converter is installed and runs to its end but leaves no report. That is a different
        // error from a missing converter and has its own text on the page.
        konverter(false);
        CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
        bericht.starte_fnn_pruefung({a}, false);
        const QString seite = lies(QString(bericht.gib_protokollseite()));
        EXPECT_TRUE(seite.contains(QStringLiteral("Es wurde kein Prüfbericht erzeugt !")));
        EXPECT_TRUE(seite.contains(QStringLiteral("KEINE FNN-XML Datei")));
        // No report page may exist, since there was nothing to transform.
        EXPECT_FALSE(QFileInfo::exists(w(QStringLiteral(".pruefbericht.html"))));
    }
    {
        // Now the converter itself is missing from support/bin. A program of the same name in
        // another folder must not take its place, so the page has to say that it is not installed.
        QFile::remove(bin(QStringLiteral("konvert_vdnbna")));
        // Not from the current folder either.
        schreibe_programm(fverz.qpfad(QStringLiteral("konvert_vdnbna")), QStringLiteral("exit 0\n"));
        CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
        bericht.starte_fnn_pruefung({a}, false);
        const QString seite = lies(QString(bericht.gib_protokollseite()));
        EXPECT_TRUE(seite.contains(QStringLiteral("Probleme bei FNN Prüfbericht !"))) << seite.toStdString();
        EXPECT_TRUE(seite.contains(QStringLiteral("nicht installiert")));
    }
}

TEST_F(Konverter, PreparationCopiesTheSoftwareButLeavesTheKeyStoreInPlace)
{
    CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
    // The file list is empty, so only the software is copied and no temporary input folder
    // appears. Step 3 is the value expected once the copying has gone through.
    bericht.starte_bna_konvertierung({}, 3, false);
    const QString ziel = arbeit() + QStringLiteral("/.bnavdn");
    EXPECT_EQ(lies(ziel + QStringLiteral("/lib/unter/mehr.jar")), QStringLiteral("jar2"));
    EXPECT_EQ(lies(ziel + QStringLiteral("/xslt/a.xsl")), QStringLiteral("xsl"));
    EXPECT_FALSE(QFileInfo::exists(ziel + QStringLiteral("/.keystore")));
    EXPECT_FALSE(QFileInfo::exists(w(QStringLiteral("temp"))));
    EXPECT_EQ(bericht.gib_kopierschritt(), 3);
    // A second preparation starts over.
    QFile::remove(ziel + QStringLiteral("/lib/teil.jar"));
    bericht.starte_bna_konvertierung({}, 3, false);
    EXPECT_TRUE(QFileInfo::exists(ziel + QStringLiteral("/lib/teil.jar")));
}

TEST_F(Konverter, FailedSoftwareCopyNamesTheFoldersEscapedOnTheErrorPage)
{
    const QString ordner = fverz.qpfad(QStringLiteral("konv<b>x"));
    // The folder exists but has no lib subfolder, so copying fails at that point. The step then
    // stays at 2 instead of the 3 reached by a complete preparation.
    QDir().mkpath(ordner);
    gib_sv_orvesta_ordnerbnakonvert().setze_qwert(CQString(ordner));
    CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
    bericht.starte_bna_konvertierung({}, 3, false);
    const QString seite = lies(QString(bericht.gib_protokollseite()));
    // The folder name contains characters with a meaning in HTML. The escaped form must be on the
    // page and the raw form must not, or part of the path would act as a tag.
    EXPECT_TRUE(seite.contains(QStringLiteral("konv&lt;b&gt;x/lib"))) << seite.toStdString();
    EXPECT_FALSE(seite.contains(QStringLiteral("<b>x")));
    EXPECT_EQ(bericht.gib_kopierschritt(), 2);
}

TEST_F(Konverter, MergeInsertsTheDetailSectionsBeforeTheResultEnd)
{
    // The file holds a date and one section for each mode. The merge has to pick the section that
    // fits the mode and leave out the other.
    const QString details = fverz.qpfad(QStringLiteral("details.xml"));
    schreibe(details, QStringLiteral("<x>\n<datum>2024-03-01</datum>\n<details_senden>\n  <bnetza_vus_gesendet>false</bnetza_vus_gesendet>\n"
                                     "</details_senden>\n<details_konvertierung>\n  <k>1</k>\n</details_konvertierung>\n</x>\n"));
    struct Fall {
        const char* name;
        int modus;
        bool test;
        bool mit_details;
        bool ergebnis;
        const char* erwartet;
    };
    // Mode 2 takes the sending section and puts the date, the test option and the extra text in
    // front of its content. Mode 1 takes the conversion section unchanged, or an empty one marked
    // with fehler when there are no details. The expected return is false only for the sending
    // case, whose details say that nothing was sent.
    const Fall faelle[] = {
        {"sending as test", 2, true, true, false,
         "<r>\n<details_senden>\n<datum>2024-03-01</datum>\n  <testoption status=\"true\">true</testoption>\nExtra\n"
         "  <bnetza_vus_gesendet>false</bnetza_vus_gesendet>\n</details_senden>\n</result>\n"},
        {"conversion", 1, false, true, true, "<r>\n<details_konvertierung>\n  <k>1</k>\n</details_konvertierung>\n</result>\n"},
        {"no details", 1, false, false, true, "<r>\n<details_konvertierung fehler=\"true\">\n</details_konvertierung>\n</result>\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CIXmlBericht bericht(nullptr, CQString("Bericht"), true);
        bericht.starte_bna_konvertierung({}, 3, f.test);
        const QString ergebnis = QString(bericht.gib_konvert_ergebnis());
        // The result file is replaced by a minimal one after the preparation, so the comparison
        // below covers exactly what the merge adds before the closing result line.
        schreibe(ergebnis, QStringLiteral("<r>\n</result>\n"));
        // The text "Extra" is passed in every case but expected only in the sending section, so
        // the two conversion cases also show that it is left out there.
        EXPECT_EQ(bericht.fuege_details_ein(CQString(f.mit_details ? details : QString()), f.modus, CQString("Extra")), f.ergebnis);
        EXPECT_EQ(lies(ergebnis), QString::fromUtf8(f.erwartet));
    }
}

}  // namespace
