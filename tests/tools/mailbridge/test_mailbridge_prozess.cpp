// MailBridge as a process: a recording xdg-email first on PATH, interface
// files in UTF-8, UTF-8 with byte-order mark and Latin-1, counts beyond the
// file's end, the modes' result lines and every exit code.
#include "foundation/core/bauversion.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextCodec>

namespace {

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

// Writes its arguments, each ended by the record separator (octal 036), to
// args.bin beside itself and ends with the code in code.txt (0 without it).
// Shell built-ins only.
const char* const XDG_EMAIL = R"(#!/bin/sh
d=${0%/*}
: > "$d/args.bin"
for a in "$@"; do printf '%s\036' "$a" >> "$d/args.bin"; done
code=0
if [ -f "$d/code.txt" ]; then read code < "$d/code.txt"; fi
exit $code
)";

// Expected at the start of standard output. Taken from the same functions as the result file's
// header, so a new version number or build date needs no change here.
const QString VERSION =
    QStringLiteral("MailBridge 64bit Version %1 vom %2\n\n").arg(gib_projektversion(), gib_baudatum_text());
// Closes the error output of failed runs, except when the interface file was not named at all:
// that run prints its one line without it.
const QString ENDE = QStringLiteral("\n\n- Programmende mit Fehlern -\n\n");

// The default code of -2 cannot be an exit code on Unix, where they run from 0 to 255, so a run
// that crashed or timed out fails every comparison.
struct SLauf {
    int code = -2;
    QString aus;
    QString fehler;
};

// Starts MailBridge as a separate process for each case and compares exit code, both output
// streams and the arguments that reached xdg-email. SetUp lays out a temporary directory with the
// recording script, an attachment and an empty folder; starte() runs the program there with its
// own PATH and temporary folder. args.bin stays until the script runs again or a test deletes it,
// so a test with several runs has to remove it before asking whether xdg-email was started.
class MailBridgeProzess : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        QDir(fverz.qpfad()).mkdir(QStringLiteral("bin"));
        // Used twice: as a PATH without xdg-email, and as a folder named in place of an interface
        // file.
        QDir(fverz.qpfad()).mkdir(QStringLiteral("leer"));
        schreibe_datei(fverz.pfad("bin/xdg-email"), XDG_EMAIL);
        QFile::setPermissions(fverz.qpfad("bin/xdg-email"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        schreibe_datei(fverz.pfad("anlage.txt"), "Anhang");
    }
    SLauf starte(const QStringList& argumente, bool mit_xdg_email = true)
    {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Replaces PATH instead of extending it, so that an xdg-email installed on the machine can
        // never answer.
        umgebung.insert(QStringLiteral("PATH"), mit_xdg_email ? fverz.qpfad("bin") : fverz.qpfad("leer"));
        // Moves the temporary folder into the test directory, where the result file with the fixed
        // name is then looked for.
        umgebung.insert(QStringLiteral("TMPDIR"), fverz.qpfad());
        p.setProcessEnvironment(umgebung);
        // Lets the tests name their files without a path, such as "a.txt" or "m.txt".
        p.setWorkingDirectory(fverz.qpfad());
        p.start(QStringLiteral(MAILBRIDGE_PROGRAMM), argumente);
        SLauf lauf;
        // The outputs stay empty and the code stays -2 when the program does not end within 30
        // seconds or crashes.
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return lauf;
        lauf.code = p.exitCode();
        lauf.aus = QString::fromUtf8(p.readAllStandardOutput());
        lauf.fehler = QString::fromUtf8(p.readAllStandardError());
        return lauf;
    }
    // The arguments xdg-email got; empty when it did not run.
    QStringList xdg_argumente()
    {
        QFile f(fverz.qpfad("bin/args.bin"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList liste = QString::fromUtf8(f.readAll()).split(QChar(0x1e));
        // The last separator leaves an empty element behind it, which is no argument.
        liste.removeLast();
        return liste;
    }
    QString anlage() const { return fverz.qpfad("anlage.txt"); }
    // The program prints attachments with backslashes but hands them to xdg-email with slashes.
    // replace() changes its object, hence the copy.
    QString anlage_rueckwaerts() const { return QString(anlage()).replace(QLatin1Char('/'), QLatin1Char('\\')); }
};

TEST_F(MailBridgeProzess, OhneArgumenteFehltDieInterfacedatei)
{
    const SLauf lauf = starte({});
    // 255 is the code of every failure expected in these tests; only the error text tells them
    // apart.
    EXPECT_EQ(lauf.code, 255);
    EXPECT_EQ(lauf.aus, VERSION);
    EXPECT_EQ(lauf.fehler, QStringLiteral("Fehlende Angabe fuer Interfacedatei\n"));
}

TEST_F(MailBridgeProzess, VersionEndetSofort)
{
    // The option counts in either case and at any position: in the second run it stands last and
    // still keeps -mail from writing r.csv.
    for (const QStringList& argumente : {QStringList{"-VERSION"}, QStringList{"-mail", "-back", "r.csv", "-version"}}) {
        SCOPED_TRACE(argumente.join(' ').toStdString());
        const SLauf lauf = starte(argumente);
        EXPECT_EQ(lauf.code, 0);
        EXPECT_EQ(lauf.aus, VERSION);
        EXPECT_EQ(lauf.fehler, QString());
        EXPECT_FALSE(QFile::exists(fverz.qpfad("r.csv")));
    }
}

TEST_F(MailBridgeProzess, SendetAusDerInterfacedateiInJederKodierung)
{
    // The file is read by position: profile, an empty line, subject, then a count followed by that
    // many lines for TO (2), CC (0), BCC (0), attachments (1) and titles (0). What is left is the
    // body.
    const QString text = QStringLiteral(
                             "Profil\r\n\r\nStörung ä\r\n2\r\nHans Müller\r\n<b@example.org>\r\n0\r\n0\r\n1\r\n%1\r\n0\r\n"
                             "Zeile ä\r\n\r\n")
                             .arg(anlage());
    struct Fall {
        const char* name;
        QByteArray bytes;
    };
    // The same mail in four forms, for which one and the same result is expected. In Latin-1 the
    // single byte of an umlaut is not valid UTF-8, which makes the two distinguishable. The LF
    // case has to give a body with CR LF again.
    const std::vector<Fall> faelle = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 mit BOM", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"Latin-1", text.toLatin1()},
        {"LF", QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile datei(fverz.qpfad(".mapi.txt"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(f.bytes);
        datei.close();
        const SLauf lauf = starte({fverz.qpfad(".mapi.txt"), QStringLiteral("-na")});
        EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
        EXPECT_EQ(lauf.fehler, QString());
        // The whole protocol is compared, so a changed, missing or reordered line fails. Lists are
        // printed with a semicolon after each entry, also after the last.
        const QString erwartet =
            VERSION +
            QStringLiteral("P1   '%1'\nMAPI 'Profil'\nINFO 'Störung ä'\nTO   'Hans Müller;<b@example.org>;'\nCC   ''\n"
                           "BCC  ''\nATTA '%2;'\nATTT ''\nBODY 'Zeile ä\r\n\r\n'\nvor InitMAPI\nvor MAPI-Logon\n"
                           "vor MAPI-Send\nEmail gesendet: Störung ä\nvor MAPI-Logoff\n")
                .arg(fverz.qpfad(".mapi.txt"), anlage_rueckwaerts());
        EXPECT_EQ(lauf.aus, erwartet);
        // The named profile does not exist here: the mail client's own
        // account sends.
        EXPECT_EQ(xdg_argumente(), QStringList({"--utf8", "--subject", "Störung ä", "--body", "Zeile ä\r\n\r\n",
                                                "--attach", anlage(), "Hans Müller", "b@example.org"}));
    }
}

TEST_F(MailBridgeProzess, ZaehlerUeberDasDateiendeUndBuchstabenzaehler)
{
    // Read by position: empty profile, an empty line, subject B, then the counts x for TO, 1 for
    // CC, 0 for BCC, 0 for attachments and 999999 for titles. Reading has to stop with the file
    // instead of filling up the missing titles.
    schreibe_datei(fverz.pfad("a.txt"), "\r\n\r\nB\r\nx\r\n1\r\n<c@example.org>\r\n0\r\n0\r\n999999\r\n<d@example.org>\r\n");
    const SLauf lauf = starte({QStringLiteral("-mapi"), QStringLiteral("a.txt")});
    EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    // The letter made TO empty; "1" counted CC; nine hundred thousand
    // titles end with the one line left.
    EXPECT_TRUE(lauf.aus.contains(QStringLiteral("TO   ''\nCC   '<c@example.org>;'\nBCC  ''\nATTA ''\n"
                                                 "ATTT '<d@example.org>;'\nBODY ''\n")))
        << lauf.aus.toStdString();
    // The title line appears in the protocol only: it becomes no argument, and the empty body
    // brings no --body.
    EXPECT_EQ(xdg_argumente(), QStringList({"--utf8", "--subject", "B", "--cc", "c@example.org"}));
}

TEST_F(MailBridgeProzess, WertDerOptionenAlsInterfacedatei)
{
    // Only b exists. The value of -name, given last, replaces that of -mapi as the interface file;
    // had a been taken, the subject would be missing.
    schreibe_datei(fverz.pfad("b"), "\n\nAus b\n");
    const SLauf lauf = starte({QStringLiteral("-mapi"), QStringLiteral("a"), QStringLiteral("-name"), QStringLiteral("b")});
    EXPECT_EQ(lauf.code, 0);
    EXPECT_TRUE(lauf.aus.contains(QStringLiteral("P1   'b'\nMAPI ''\nINFO 'Aus b'\n"))) << lauf.aus.toStdString();
}

TEST_F(MailBridgeProzess, FehlendeInterfacedateiOeffnetEineLeereMail)
{
    // A file that does not exist is no error, unlike one that exists and cannot be read: the run
    // skips the list of values and opens a mail with nothing but --utf8.
    const SLauf lauf = starte({fverz.qpfad("fehlt.txt"), QStringLiteral("-na"), QStringLiteral("-wd"), fverz.qpfad()});
    EXPECT_EQ(lauf.code, 0);
    EXPECT_EQ(lauf.aus, VERSION + QStringLiteral("vor InitMAPI\nvor MAPI-Logon\nvor MAPI-Send\nEmail gesendet: \n"
                                                 "vor MAPI-Logoff\n"));
    EXPECT_EQ(xdg_argumente(), QStringList({"--utf8"}));
}

TEST_F(MailBridgeProzess, FehlerUndIhreAusgaben)
{
    struct Fall {
        const char* name;
        const char* datei;     // interface file; %1 the attachment
        bool xdg_email;
        // Null writes no code.txt, and the script then ends with 0.
        const char* code_txt;  // exit code of xdg-email
        QString fehler;
        bool gestartet;        // xdg-email ran
    };
    const QString mailfehler = QStringLiteral("Fehler beim Mailinterface !\n");
    // The third case has no recipients and one attachment; its path is checked before xdg-email
    // starts. In the fourth the only recipient reads --attach, which xdg-email would take for an
    // option, so it must be refused before the start as well. Only the second case gets as far as
    // running the script, which then ends with 4.
    const std::vector<Fall> faelle = {
        {"ohne xdg-email", "\n\nB\n", false, nullptr,
         mailfehler + "Fehler bei MAPI Initialisierung (INVALID_SESSION: unable to load 'xdg-email')\n" + ENDE, false},
        {"xdg-email scheitert", "\n\nB\n", true, "4",
         mailfehler + "One or more unspecified errors occurred. No message was sent.\nFehler beim Senden der EMail "
                      "(FAILURE)\n" + ENDE,
         true},
        {"Anlage fehlt", "\n\nB\n0\n0\n0\n1\n/gibt/es/nicht\n", true, nullptr,
         mailfehler + "The specified attachment was not found. No message was sent.\nFehler beim Senden der EMail "
                      "(ATTACHMENT_NOT_FOUND)\n" + ENDE,
         false},
        {"Empfänger als Option", "\n\nB\n1\n--attach\n", true, nullptr,
         mailfehler + "One or more recipients were invalid or did not resolve to any address.\nFehler beim Senden der "
                      "EMail (INVALID_RECIPS)\n" + ENDE,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Leftovers would falsify the next case: an old args.bin looks like a start of xdg-email,
        // and an old code.txt would make the script fail again.
        QFile::remove(fverz.qpfad("bin/args.bin"));
        QFile::remove(fverz.qpfad("bin/code.txt"));
        if (f.code_txt) schreibe_datei(fverz.pfad("bin/code.txt"), f.code_txt);
        schreibe_datei(fverz.pfad("m.txt"), f.datei);
        const SLauf lauf = starte({QStringLiteral("m.txt")}, f.xdg_email);
        EXPECT_EQ(lauf.code, 255);
        EXPECT_EQ(lauf.fehler, f.fehler);
        // The success line and the logoff must both be missing: a failed run breaks off before
        // either is printed.
        EXPECT_FALSE(lauf.aus.contains(QStringLiteral("Email gesendet")));
        EXPECT_FALSE(lauf.aus.contains(QStringLiteral("vor MAPI-Logoff")));
        EXPECT_EQ(QFile::exists(fverz.qpfad("bin/args.bin")), f.gestartet);
    }
}

TEST_F(MailBridgeProzess, UnlesbareInterfacedatei)
{
    // A folder exists but cannot be read as a file, so this run must end with an error instead of
    // opening an empty mail.
    const SLauf lauf = starte({fverz.qpfad("leer")});
    EXPECT_EQ(lauf.code, 255);
    EXPECT_EQ(lauf.aus, VERSION);
    EXPECT_EQ(lauf.fehler, QStringLiteral("Konnte Interfacedatei '%1' nicht oeffnen.\n").arg(fverz.qpfad("leer")) + ENDE);
}

TEST_F(MailBridgeProzess, ModiMailUndAnlageMeldenIhrErgebnis)
{
    struct Fall {
        QStringList argumente;
        const char* ergebnisdatei;
        const char* modus;
    };
    // The first case names its result file with -back. The third gives -dest but no -back, which
    // leaves the result under the fixed name.
    const std::vector<Fall> faelle = {
        {{"-mail", "-back", fverz.qpfad("r.csv"), "-dest", fverz.qpfad(), "-name", "n"}, "r.csv", "Mail"},
        // Without "-back" the fixed name in the temporary folder.
        {{"-mail", "-name", "n"}, "MailBridge_result.csv", "Mail"},
        {{"-anlage", "-dest", fverz.qpfad(), "-name", "a.msg"}, "MailBridge_result.csv", "Anlage"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        // The second and third case share a result file, so an old one could hide that nothing was
        // written.
        QFile::remove(fverz.qpfad(f.ergebnisdatei));
        const SLauf lauf = starte(f.argumente);
        EXPECT_EQ(lauf.code, 255);
        // The same sentence is expected twice: in the error output, and in the err line of the
        // result file.
        const QString fehler =
            QStringLiteral("Modus '%1': Speichern aus dem Mail-Client nicht verfuegbar (NOT_SUPPORTED)").arg(f.modus);
        EXPECT_EQ(lauf.fehler, QStringLiteral("Fehler beim Mailinterface !\n") + fehler + "\n" + ENDE);
        // The result file has two lines ended by CR LF: inf with version and mode, err with the
        // message.
        EXPECT_EQ(QString::fromStdString(lese_datei(fverz.pfad(f.ergebnisdatei))),
                  QStringLiteral("inf;MailBridge (%1 %2) %3\r\nerr;%4\r\n").arg(gib_projektversion(), gib_baudatum_text(), f.modus, fehler));
    }
}

TEST_F(MailBridgeProzess, ErgebnisdateiFolgtKeinemLink)
{
    schreibe_datei(fverz.pfad("fremd.txt"), "bleibt");
    // The link occupies the fixed name that -mail uses without -back. Writing through it would
    // replace the contents of fremd.txt.
    ASSERT_TRUE(QFile::link(fverz.qpfad("fremd.txt"), fverz.qpfad("MailBridge_result.csv")));
    const SLauf lauf = starte({QStringLiteral("-mail"), QStringLiteral("-name"), QStringLiteral("n")});
    // The mode ends with 255 in any case, so the untouched file below is what decides this test.
    EXPECT_EQ(lauf.code, 255);
    EXPECT_EQ(lese_datei(fverz.pfad("fremd.txt")), "bleibt");
}

}  // namespace
