// The gas upload through a stand-in bna_sender in support/bin: its command
// line (no control number on it), standard input, the protocol and the
// caller told once, also when nothing could be uploaded.
#include "gas/kunden/cgasxmlbericht.h"

#include "foundation/gui/covmisc.h"
#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"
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
#include <QTest>

using namespace orvesta::test;

namespace {

// Exercises the upload by placing a small shell script where the program looks for its tool,
// starting the transfer and reading back the files left behind. The fixture points the root and
// the working folder at temporary directories, and the script notes what it was given next to the
// control file. A callback counts its calls and keeps the error flag. The tests look at the
// results directly after sendenBNA returns, so they expect the transfer to be finished by then.
QString lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

// Creates missing folders and replaces an existing file. The ASSERT leaves just this helper: the
// test is marked as failed, but its caller runs on.
void schreibe(const QString& pfad, const QString& text, bool programm = false)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(text.toUtf8());
    // Closed before the file is made executable: the content must be written out, and starting a
    // program still open for writing can fail.
    datei.close();
    if (programm)
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// This text is placed between single quotes in the shell script, so it must not contain an
// apostrophe.
const char* const SEITE = "<html><head><title>Ergebnis</title></head><body><p>Gasdaten gesendet</p></body></html>";

class GasBnaStart : public ImTempVerzeichnis {
protected:
    // The initialisers save the process-wide folders before the body redirects them. The tool's
    // folder is created empty, so without a call of tool() the tool counts as absent.
    GasBnaStart()
        : falte_wurzel(gib_orvesta_root().absolutePath()), falt_arbeit(gib_arbeitsverzeichnis_dir().absolutePath())
    {
        QDir().mkpath(wurzel() + QStringLiteral("/support/bin"));
        setze_orvesta_root(CQString(wurzel()));
        QDir().mkpath(arbeit());
        setze_arbeitsverzeichnis(CQString(arbeit()));
        QDir().mkpath(ausgabe());
    }
    ~GasBnaStart() override
    {
        // Lets pending events run while the folders still point into the test directory;
        // afterwards the old ones are restored.
        QTest::qWait(20);
        setze_orvesta_root(CQString(falte_wurzel));
        setze_arbeitsverzeichnis(CQString(falt_arbeit));
    }
    QString wurzel() const { return fverz.qpfad(QStringLiteral("root")); }
    QString arbeit() const { return fverz.qpfad(QStringLiteral("arbeit")); }
    QString ausgabe() const { return fverz.qpfad(QStringLiteral("ausgabe")); }
    QString tool_pfad() const { return wurzel() + QStringLiteral("/support/bin/bna_sender"); }
    // Notes its arguments and standard input, may write its report.
    void tool(const QString& seite, int code)
    {
        // The second argument is the path of the control file, and its folder receives the notes.
        // Arguments are written one per line. The first line of standard input is stored without
        // its line break, so the test can compare it exactly.
        QString rumpf = QStringLiteral(
            "#!/bin/sh\nd=$(dirname \"$2\")\n"
            "printf '%s\\n' \"$@\" > \"$d/args.txt\"\n"
            "IFS= read -r nr\nprintf '%s' \"$nr\" > \"$d/stdin.txt\"\n");
        // A null string means that no report is written; an empty but non-null one would create an
        // empty report.
        if (!seite.isNull())
            rumpf += QStringLiteral("printf '%s' '") + seite + QStringLiteral("' > \"$d/.bna_sender.html\"\n");
        rumpf += QStringLiteral("exit %1\n").arg(code);
        schreibe(tool_pfad(), rumpf, true);
    }
    // The callback writes into the fixture. It counts rather than sets a flag, so that a second
    // notification would show.
    void starte(CGasXmlBericht& bericht)
    {
        schreibe(ausgabe() + QStringLiteral("/bna_sender.steuer"), QStringLiteral("jahr;2024\n"));
        bericht.sendenBNA(CQString(ausgabe()), CQString(".bna_sender.html"), CQString("bna_sender.steuer"),
                          CQString("K-0815-geheim"), [this](bool fehler) {
                              ++fertig;
                              ffehler = fehler;
                          });
    }
    // Read from the working folder, not from the output folder where the tool leaves its own
    // report. A missing file gives an empty text.
    QString protokoll() const { return lies(arbeit() + QStringLiteral("/.protokoll_bna_sender.html")); }

    QString falte_wurzel, falt_arbeit;
    CBoxAntworten fboxen;
    int fertig = 0;
    // Starts as false, so it says nothing until fertig shows that the callback ran.
    bool ffehler = false;
};

TEST_F(GasBnaStart, GasArgumentsAndTheControlNumberOnStandardInput)
{
    tool(QString::fromLatin1(SEITE), 0);
    CGasXmlBericht bericht(nullptr, CQString("Bericht"), true);
    starte(bericht);
    // The script ends each argument with a line break; skipping empty parts drops the piece after
    // the last one.
    const QStringList argumente =
        lies(ausgabe() + QStringLiteral("/args.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Comparing the whole list also proves that the control number is not among the arguments,
    // where other processes could see it.
    EXPECT_EQ(argumente, QStringList({QStringLiteral("-gas"), ausgabe() + QStringLiteral("/bna_sender.steuer"),
                                      QStringLiteral("-")}));
    EXPECT_EQ(lies(ausgabe() + QStringLiteral("/stdin.txt")), QStringLiteral("K-0815-geheim"));
    const CProzess* prozess = bericht.findChild<CProzess*>();
    ASSERT_NE(prozess, nullptr);
    // The limit is two minutes. The process object is still a child of the report after the run,
    // which is why it can be found here.
    EXPECT_EQ(prozess->gib_zeitlimit_ms(), 120000);
    EXPECT_EQ(fertig, 1);
    EXPECT_FALSE(ffehler);
    const QString text = protokoll();
    EXPECT_TRUE(text.contains(QStringLiteral("Gasdaten gesendet"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("fehlerhaft")));
    // The error copy belongs to a failed run and must not appear after a successful one.
    EXPECT_FALSE(QFileInfo::exists(arbeit() + QStringLiteral("/.fehlerBNA.html")));
}

#ifdef BNA_SENDER_PROGRAMM
// The real tool in gas mode: the gas service, the gas files, and the
// protocol page taken over.
TEST_F(GasBnaStart, RealToolRunsTheGasTransfer)
{
    if (!CEchterBnaSender::ist_da()) GTEST_SKIP() << "bna_sender is not built";
    CEchterBnaSender echt(wurzel() + QStringLiteral("/support/bin"));
    schreibe(ausgabe() + QStringLiteral("/GAS_2024_B1_N1_netz.xml"), QString::fromUtf8(CEchterBnaSender::netzdatei()));
    schreibe(ausgabe() + QStringLiteral("/bna_sender.steuer"), QString::fromUtf8(CEchterBnaSender::steuerdatei(ausgabe())));
    CGasXmlBericht bericht(nullptr, CQString("Bericht"), true);
    // Called directly because starte() would overwrite the control file prepared above with its
    // one-line version.
    bericht.sendenBNA(CQString(ausgabe()), CQString(".bna_sender.html"), CQString("bna_sender.steuer"),
                      CQString("K-0815-geheim"), [this](bool fehler) {
                          ++fertig;
                          ffehler = fehler;
                      });
    EXPECT_EQ(fertig, 1);
    EXPECT_FALSE(ffehler) << protokoll().toStdString();
    const QString text = protokoll();
    EXPECT_TRUE(text.contains(QStringLiteral("Datenmeldung GAS"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("K-0815-geheim")));
    // The page names its encoding: the viewer would read it as Latin-1.
    EXPECT_TRUE(text.contains(QStringLiteral("charset=utf-8"))) << text.left(400).toStdString();
    QStringList aktionen;
    for (const SHttpAnfrage& a : echt.server().anfragen()) {
        EXPECT_EQ(a.pfad, QByteArray("/bnagas/gas.asmx"));
        // The header value is a quoted path: from "x/TransNetzdaten" the part after the last slash
        // is taken and the closing quote removed, leaving TransNetzdaten.
        aktionen << QString::fromLatin1(a.kopf.value("soapaction")).section(QLatin1Char('/'), -1).remove(QLatin1Char('"'));
    }
    // The list is compared as a whole, so a missing, repeated or reordered step fails.
    EXPECT_EQ(aktionen, QStringList({"BeginnTransaktion", "TransNetzdaten", "RueckgabeNetzdaten", "AbschlussTransaktion"}));
    EXPECT_TRUE(QFileInfo::exists(ausgabe() + QStringLiteral("/GAS_2024_B1_N1_status.conf")));
}
#endif

TEST_F(GasBnaStart, FailuresAreReportedAndNeverTakeAnOldReport)
{
    // In a row, a null seite means the tool writes no report, and fehlerkopie says whether an
    // error copy is expected. The last row has a tool that writes its page but exits with 3: the
    // page is still taken into the protocol, yet the run counts as failed.
    const struct {
        const char* name;
        bool mit_tool;
        const char* seite;
        int code;
        const char* im_protokoll;
        bool fehlerkopie;
    } faelle[] = {
        {"no report", true, nullptr, 0, "Es wurde kein Protokoll erzeugt !", false},
        {"tool absent", false, nullptr, 0, "nicht installiert", false},
        {"tool fails", true, SEITE, 3, "Gasdaten gesendet", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The round before may have left its tool and error copy, which would falsify the case of
        // the absent tool and the check for the copy.
        QFile::remove(tool_pfad());
        QFile::remove(arbeit() + QStringLiteral("/.fehlerBNA.html"));
        // A report from an earlier run is planted, so that taking it over by mistake would show as
        // "alt" in the protocol.
        schreibe(ausgabe() + QStringLiteral("/.bna_sender.html"), QStringLiteral("<html><body>alt</body></html>"));
        if (f.mit_tool) tool(f.seite ? QString::fromLatin1(f.seite) : QString(), f.code);
        fertig = 0;
        CGasXmlBericht bericht(nullptr, CQString("Bericht"), true);
        starte(bericht);
        EXPECT_EQ(fertig, 1);
        EXPECT_TRUE(ffehler);
        EXPECT_TRUE(bericht.ist_prozess_fehlgeschlagen());
        const QString text = protokoll();
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.im_protokoll))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral(">alt<")));
        EXPECT_EQ(QFileInfo::exists(arbeit() + QStringLiteral("/.fehlerBNA.html")), f.fehlerkopie);
        // The error report is an object of its own, which the test deletes in each round; deleting
        // null does nothing.
        delete bericht.gib_bna_fehlerbericht();
    }
}

TEST_F(GasBnaStart, ProtocolThatCannotBeWrittenStartsNothing)
{
    // A working tool is installed, so its absence cannot be the reason that nothing starts.
    tool(QString::fromLatin1(SEITE), 0);
    // A folder where the protocol file should be.
    QDir().mkpath(arbeit() + QStringLiteral("/.protokoll_bna_sender.html"));
    CGasXmlBericht bericht(nullptr, CQString("Bericht"), true);
    starte(bericht);
    // The script writes this file first, so if it is missing the tool never ran. The caller must
    // still be told once, with an error.
    EXPECT_FALSE(QFileInfo::exists(ausgabe() + QStringLiteral("/args.txt")));
    EXPECT_EQ(fertig, 1);
    EXPECT_TRUE(ffehler);
}

}  // namespace
