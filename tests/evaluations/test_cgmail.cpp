// The report mail: the mailer interface file for MAPI and SMTP profiles, the
// program and arguments started, the send guard, refused one-line fields and
// files, and failures that must not end as success.
#include "evaluations/cgmail.h"

#include "foundation/steuer/umgebung.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>

using namespace orvesta::test;

namespace {

// Writes its arguments, one a line, to args.txt beside itself; exits with
// the code in code.txt (0 without it).
const char* const STANDIN = R"(#!/bin/sh
d=$(dirname "$0")
: > "$d/args.txt"
for a in "$@"; do printf '%s\n' "$a" >> "$d/args.txt"; done
if [ -f "$d/code.txt" ]; then exit $(cat "$d/code.txt"); fi
exit 0
)";

// Settings emptied before every test and again before each row of the interface file test, so that
// a profile or recipient from one case cannot leak into the next. A key newly used by a test
// belongs in this list.
const char* const SCHLUESSEL[] = {"/Privat/MapiTo", "/Privat/MapiToPresse", "/Privat/MapiToDULVEM",
                                  "/Privat/MapiProfil", "/Privat/MapiProfilPresse", "/Privat/MapiProfilDULVEM",
                                  "/HUVANTO/smtp_beginn", "/HUVANTO/smtp_ende", "/HUVANTO/smtp_beginn_ext",
                                  "/HUVANTO/smtp_ende_ext"};

// Program and arguments copied out of the process object at the moment of the start, so that tests
// can compare them after the sending is over.
struct Start {
    QString programm;
    QStringList argumente;
};

// Makes the temporary folder both working directory and program root, so the interface file, the
// attachments and the mail programs all lie in one place. Starts go to a recording function
// instead of a process, unless a test puts the real start back.
class Mail : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        erzeuge_allgemeine_einstellungen();
        // Read before the directory is replaced, because TearDown has to put it back.
        falt = gib_arbeitsverzeichnis_dir().absolutePath();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        setze_orvesta_root(CQString(fverz.qpfad()));
        setze_sprache(CQString("de"));
        // The program name the mail falls back to does not depend on
        // which shell services earlier tests left.
        falter_name = gib_anwendungsname();
        setze_anwendungsname(CQString("Orvesta"));
        for (const char* s : SCHLUESSEL) setze(s, "");
        // The folder must exist before the script for RT32/MailRelay is written into it. Both
        // relay places are filled, since the processor decides which one is used.
        QDir(fverz.qpfad()).mkdir(QStringLiteral("RT32"));
        for (const QString& p : {QStringLiteral("MailBridge"), QStringLiteral("MailRelay"),
                                 QStringLiteral("RT32/MailRelay")})
            standin(p);
        // The starter is static and hands back its predecessor, which is kept for TearDown. It
        // captures this fixture, so it must not stay installed after the test. Its answer is read
        // from fstart_gelingt at the time of the call, so a test can change it at any point before
        // sending.
        falter_starter = CGMail::setze_starter([this](CProzess& p) {
            fstarts.push_back({p.gib_programm(), p.gib_argumente()});
            return fstart_gelingt;
        });
    }
    void TearDown() override
    {
        CGMail::setze_starter(falter_starter);
        // The send guard is static as well. A MAPI mail that was merely recorded has no process
        // end to release it, and the next test would find it held.
        CGMail::setze_versand_beendet(true);
        setze_orvesta_root(CQString());
        setze_arbeitsverzeichnis(CQString(falt));
        setze_anwendungsname(falter_name);
    }
    // Overwrites the file and makes it executable for its owner, which the test with the real
    // start depends on.
    void standin(const QString& name)
    {
        schreibe_datei(fverz.pfad(name.toStdString()), STANDIN);
        QFile::setPermissions(fverz.qpfad(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // An unknown key or a refused value fails here with the key's name, though the calling test
    // goes on.
    void setze(const char* schluessel, const char* wert)
    {
        ASSERT_TRUE(setze_einstellung_wert(schluessel, wert)) << schluessel;
    }
    // The file's text after its byte-order mark (UTF-8 in every language).
    QString schnittstelle_text()
    {
        // Cuts off the three bytes EF BB BF. If the file is missing, the bytes are empty, the
        // expectation fails and an empty text is returned.
        const QByteArray bytes = schnittstelle();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        return QString::fromUtf8(bytes.mid(3));
    }
    QByteArray schnittstelle()
    {
        QFile f(fverz.qpfad(".mapi.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Mirrors the choice of relay by processor: on x86_64 and ia64 the one below RT32 is expected,
    // elsewhere the one in the root. The architecture is asked for at run time, so the expectation
    // follows the machine the test runs on.
    QString relay() const
    {
        const QString arch = QSysInfo::currentCpuArchitecture();
        const bool x64 = arch == QLatin1String("x86_64") || arch == QLatin1String("ia64");
        return fverz.qpfad(x64 ? "RT32/MailRelay" : "MailRelay");
    }

    // Collects the box texts over the whole test, so a loop that provokes several boxes can count
    // them at the end.
    CBoxSchliesser fboxen;
    QString falt;
    CQString falter_name;
    CGMail::FStarter falter_starter;
    std::vector<Start> fstarts;
    bool fstart_gelingt = true;
};

}  // namespace

TEST_F(Mail, SchnittstellendateiUndStart)
{
    schreibe_datei(fverz.pfad("anlage.txt"), "x");
    struct Fall {
        const char* name;
        int art;
        std::vector<std::pair<const char*, const char*>> einstellungen;
        bool mit_bericht;
        const char* betreff;
        // Lines end in CRLF and lists are preceded by their count, so one surplus or missing line
        // shifts the rest. The whole text is compared for that reason.
        QByteArray datei;  // %1 the working directory
        bool smtp;
        QStringList argumente;  // %1 the working directory
    };
    const std::vector<Fall> faelle = {
        {"MAPI mit Bericht, Teil und Anlage", 0,
         {{"/Privat/MapiTo", "a@example.org;;b@example.org; c@example.org"}, {"/Privat/MapiProfil", "Outlook"}},
         true, "Störung 7",
         "Outlook\r\n\r\nStörung 7\r\n3\r\na@example.org\r\nb@example.org\r\n c@example.org\r\n0\r\n0\r\n3\r\n"
         "%1/.bericht.html\r\n%1/.bericht2.html\r\n%1/anlage.txt\r\n3\r\nbericht.html\r\nbericht2.html\r\n"
         "anlage.txt\r\nTitel\r\n\r\n",
         false, {"%1/.mapi.txt", "-na"}},
        {"Presse ohne Empfänger", 1, {{"/Privat/MapiProfilPresse", "Presse"}}, false, "B",
         "Presse\r\n\r\nB\r\n0\r\n0\r\n0\r\n0\r\n0\r\nTitel\r\n\r\n", false, {"%1/.mapi.txt", "-na"}},
        {"SMTP-Ende fällt auf den Beginn zurück", 12,
         {{"/Privat/MapiToPresse", "p@example.org"},
          {"/HUVANTO/smtp_beginn", "SMTP;host;25;user;absender@example.org"}},
         false, "B",
         "SMTP;host;25;user;absender@example.org\r\n\r\nB\r\n1\r\np@example.org\r\n0\r\n0\r\n0\r\n0\r\nTitel\r\n\r\n",
         true, {"%1/.mapi.txt", "absender@example.org", "-na"}},
        {"ohne SMTP-Profile gilt das DULVEM-Profil", 14, {{"/Privat/MapiProfilDULVEM", "Zentrale"}}, false, "B",
         "Zentrale\r\n\r\nB\r\n0\r\n0\r\n0\r\n0\r\n0\r\nTitel\r\n\r\n", false, {"%1/.mapi.txt", "-na"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const char* s : SCHLUESSEL) setze(s, "");
        for (const auto& [k, w] : f.einstellungen) setze(k, w);
        fstarts.clear();
        CGMail mail;
        if (f.mit_bericht) {
            mail.setze_berichtsdatei(CQString(fverz.qpfad(".bericht.html")), false);
            mail.setze_inhalt(CQString("<p>Bericht</p>"));
            mail.setze_html_teil(CQString("<p>Teil</p>"));
            mail.setze_anlagen({QStringLiteral("anlage.txt")});
        }
        mail.setze_betreff(CQString(f.betreff));
        mail.setze_titel(CQString("Titel"));
        mail.setze_versandart(f.art);
        // Has to exist before sending, since for SMTP the signal comes during the start.
        QSignalSpy signal(&mail, &CGMail::mailrelay_signal);
        mail.sende_bericht();
        // Lets queued events run, so that a signal or box arriving late is seen by the checks.
        QCoreApplication::processEvents();
        EXPECT_FALSE(mail.gib_fehler()) << fboxen.texte().join("|").toStdString();
        // A single arg call replaces every %1 in the text.
        EXPECT_EQ(schnittstelle_text(), QString::fromUtf8(f.datei).arg(fverz.qpfad()));
        // Fatal, because the first entry is read right after it.
        ASSERT_EQ(fstarts.size(), 1u);
        EXPECT_EQ(fstarts[0].programm, f.smtp ? relay() : fverz.qpfad("MailBridge"));
        QStringList erwartet;
        for (const QString& a : f.argumente) erwartet << QString(a).arg(fverz.qpfad());
        EXPECT_EQ(fstarts[0].argumente, erwartet);
        // SMTP hands over at the start; MAPI keeps the guard until the end.
        EXPECT_EQ(signal.count(), f.smtp ? 1 : 0);
        // True means the guard is free. For MAPI the answer is false, and the line after the check
        // releases the guard for the next row.
        EXPECT_EQ(CGMail::pruefe_mailversand(false), f.smtp);
        CGMail::setze_versand_beendet(true);
    }
}

TEST_F(Mail, FremdeSpracheSchreibtUtf8MitBom)
{
    setze_sprache(CQString("fr"));
    setze("/Privat/MapiProfil", "Profil");
    CGMail mail;
    mail.setze_betreff(CQString("Rapport é"));
    mail.sende_bericht();
    // Set back before the check, as TearDown does not restore the language.
    setze_sprache(CQString("de"));
    // The raw bytes are compared, with é as C3 A9. A hex escape swallows every hex digit that
    // follows it, so a profile name starting with a letter from A to F would need the literal
    // split after the mark.
    EXPECT_TRUE(schnittstelle().startsWith("\xEF\xBB\xBFProfil\r\n\r\nRapport \xC3\xA9\r\n"));
}

TEST_F(Mail, OhneTitelUndBetreffGiltDerProgrammname)
{
    CGMail mail;
    mail.sende_bericht();
    const QString erwartet = QStringLiteral("Orvesta Bericht");
    const QStringList zeilen = schnittstelle_text().split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 9);
    EXPECT_EQ(zeilen[2], erwartet);
    EXPECT_EQ(zeilen[8], erwartet);
}

TEST_F(Mail, EinzeiligeFelderMitZeilenumbruchWerdenAbgelehnt)
{
    schreibe_datei(fverz.pfad("a.txt"), "x");
    struct Fall {
        const char* betreff;
        const char* empfaenger;
        const char* profil;
        QString anlage;
    };
    const std::vector<Fall> faelle = {
        {"B\r\nuntergeschoben", "a@example.org", "P", QString()},
        {"B", "a@example.org\n5", "P", QString()},
        {"B", "a@example.org", "P\r\n", QString()},
        {"B", "a@example.org", "P", fverz.qpfad("a\n.txt")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.betreff);
        // The file with the line break in its name is really created, so the refusal cannot come
        // from a missing attachment.
        if (!f.anlage.isEmpty()) schreibe_datei(f.anlage.toStdString(), "x");
        setze("/Privat/MapiTo", f.empfaenger);
        setze("/Privat/MapiProfil", f.profil);
        fstarts.clear();
        CGMail mail;
        mail.setze_betreff(CQString(f.betreff));
        if (!f.anlage.isEmpty()) mail.setze_anlagen({f.anlage});
        mail.sende_bericht();
        EXPECT_TRUE(mail.gib_fehler());
        EXPECT_TRUE(fstarts.empty());
        // A refused mail must leave the guard free, or the next attempt would be turned away
        // without a mail being under way.
        EXPECT_TRUE(CGMail::pruefe_mailversand(false));
    }
    QCoreApplication::processEvents();
    // One box per refused row, counted after the event loop has had its turn.
    EXPECT_EQ(fboxen.texte().size(), static_cast<int>(faelle.size()));
}

TEST_F(Mail, FehlendeAnlageOderVerzeichnisWirdAbgelehnt)
{
    QDir(fverz.qpfad()).mkdir(QStringLiteral("ordner"));
    // The second entry exists but is a folder, so being present on disk is not enough for an
    // attachment.
    for (const QString& anlage : {QStringLiteral("fehlt.pdf"), fverz.qpfad("ordner")}) {
        fstarts.clear();
        CGMail mail;
        mail.setze_anlagen({anlage});
        mail.sende_bericht();
        EXPECT_TRUE(mail.gib_fehler()) << anlage.toStdString();
        EXPECT_TRUE(fstarts.empty());
    }
}

TEST_F(Mail, SmtpOhneAbsenderStartetNichts)
{
    // Four fields, so the fifth one with the sender is missing. The refusal comes before the
    // start, and therefore no signal is sent either.
    setze("/Privat/MapiProfil", "SMTP;host;25;user");
    CGMail mail;
    QSignalSpy signal(&mail, &CGMail::mailrelay_signal);
    mail.sende_bericht();
    EXPECT_TRUE(mail.gib_fehler());
    EXPECT_TRUE(fstarts.empty());
    EXPECT_EQ(signal.count(), 0);
}

TEST_F(Mail, FehlendesMailprogrammIstEinFehler)
{
    // The recording starter would report success here, so the empty list of starts shows that the
    // missing program is noticed before the starter is asked.
    QFile::remove(fverz.qpfad("MailBridge"));
    setze("/Privat/MapiProfil", "Outlook");
    CGMail mail;
    mail.sende_bericht();
    EXPECT_TRUE(mail.gib_fehler());
    EXPECT_TRUE(fstarts.empty());
    EXPECT_TRUE(CGMail::pruefe_mailversand(false));
    QCoreApplication::processEvents();
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_TRUE(
        fboxen.texte()[0].contains(QStringLiteral("Beim Versuch eine Mail zu versenden sind Fehler aufgetreten!")));
    EXPECT_TRUE(fboxen.texte()[0].contains(fverz.qpfad("MailBridge")));
}

TEST_F(Mail, FehlgeschlagenerStartGibtDenWaechterFrei)
{
    fstart_gelingt = false;
    for (const char* profil : {"Outlook", "SMTP;host;25;user;absender@example.org"}) {
        SCOPED_TRACE(profil);
        setze("/Privat/MapiProfil", profil);
        CGMail mail;
        // Holds the error state as it was at the moment of each signal; reading it after sending
        // would not show whether a receiver could already see the failure.
        std::vector<bool> fehler_beim_signal;
        QObject::connect(&mail, &CGMail::mailrelay_signal, [&]() { fehler_beim_signal.push_back(mail.gib_fehler()); });
        mail.sende_bericht();
        EXPECT_TRUE(mail.gib_fehler());
        // No process is running after a failed start, so nothing would release the guard later; it
        // has to be free at once.
        EXPECT_TRUE(CGMail::pruefe_mailversand(false));
        // SMTP reports at once, and its receiver already sees the failure.
        EXPECT_EQ(fehler_beim_signal, std::string(profil) == "Outlook" ? std::vector<bool>{} : std::vector<bool>{true});
    }
}

TEST_F(Mail, WaechterLaesstJedenFuenftenVersuchDurch)
{
    CGMail::setze_versand_beendet(false);
    std::vector<bool> antworten;
    for (int i = 0; i < 6; ++i) antworten.push_back(CGMail::pruefe_mailversand(false));
    // Four attempts are refused, the fifth passes, and the count then begins again, which is why
    // the sixth is refused.
    EXPECT_EQ(antworten, (std::vector<bool>{false, false, false, false, true, false}));
    // Setting the guard again starts the count anew.
    CGMail::setze_versand_beendet(false);
    // The sixth call above already counted as one refusal. Without the new start of the count, the
    // pass would come at the fourth call here and not at the fifth.
    antworten.clear();
    for (int i = 0; i < 5; ++i) antworten.push_back(CGMail::pruefe_mailversand(false));
    EXPECT_EQ(antworten, (std::vector<bool>{false, false, false, false, true}));
    { CGMail weg; }
    // The guard was still held after the passed attempt, as the sixth answer of the first series
    // shows. It is free now because a mail object was made and destroyed in between.
    EXPECT_TRUE(CGMail::pruefe_mailversand(false));
}

TEST_F(Mail, EchterMailerLaeuftUndMeldetSeinEnde)
{
    // An empty starter lets the script run as a real process; TearDown puts the earlier starter
    // back.
    CGMail::setze_starter({});
    setze("/Privat/MapiProfil", "Outlook");
    for (const char* code : {"0", "3"}) {
        SCOPED_TRACE(code);
        // Written before sending, because the script reads its exit code from this file when it
        // runs.
        schreibe_datei(fverz.pfad("code.txt"), code);
        CGMail mail;
        mail.setze_betreff(CQString("B"));
        QSignalSpy signal(&mail, &CGMail::mailrelay_signal);
        mail.sende_bericht();
        // The loop gives up after ten seconds, so a mailer that never reports its end fails the
        // count below instead of hanging the test. A signal that came during sending skips the
        // loop.
        QElapsedTimer uhr;
        uhr.start();
        while (signal.count() == 0 && uhr.elapsed() < 10000) signal.wait(100);
        ASSERT_EQ(signal.count(), 1);
        EXPECT_EQ(lese_zeilen(fverz.pfad("args.txt")),
                  (std::vector<std::string>{fverz.pfad(".mapi.txt"), "-na"}));
        // A mailer that failed is no success.
        EXPECT_EQ(mail.gib_fehler(), std::string(code) != "0");
        // The guard is released by the end of the process, whether the exit code was 0 or 3.
        EXPECT_TRUE(CGMail::pruefe_mailversand(false));
    }
}

TEST_F(Mail, BerichtGehtMitPdfUndUmgeschriebenenLinks)
{
    setze("/Privat/MapiProfil", "Outlook");
    schreibe_datei(fverz.pfad(".bild.png"), "png");
    const QString bild = fverz.qpfad(".bild.png");
    CGMail mail;
    mail.setze_berichtsdatei(CQString(fverz.qpfad(".bericht.html")), false);
    // The same absolute path goes in twice, once with "file:" before it and once bare. Both must
    // come out as "./bild.png", without folder and leading dot, which matches the name listed for
    // the attachment.
    mail.setze_inhalt(CQString(QStringLiteral("<img src=\"file:%1\"><a href=\"%1\">x</a>").arg(bild)));
    mail.setze_anlagen({bild});
    mail.setze_link_modus(2);
    mail.sende_bericht();
    EXPECT_FALSE(mail.gib_fehler()) << fboxen.texte().join("|").toStdString();
    QFile html(fverz.qpfad(".bericht.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_EQ(html.readAll(), QByteArray("<img src=\"./bild.png\"><a href=\"./bild.png\">x</a>\r\n"));
    const QStringList zeilen =
        schnittstelle_text().split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 14);
    EXPECT_EQ(zeilen.mid(6, 7), (QStringList{"3", fverz.qpfad(".bericht.html"), bild, fverz.qpfad(".bericht.pdf"),
                                             "3", "bericht.html", "bild.png"}));
    EXPECT_EQ(zeilen[13], QStringLiteral("bericht.pdf"));
    // Being listed is not enough: the PDF must have been written and have content.
    EXPECT_TRUE(QFileInfo(fverz.qpfad(".bericht.pdf")).size() > 0);
}

TEST_F(Mail, EntferntesLogoErsetztDasLokale)
{
    setze("/Privat/MapiProfil", "Outlook");
    setze("/Privat/MapiTo", "a@example.org");
    schreibe_datei(fverz.pfad("logo.png"), "png");
    schreibe_datei(fverz.pfad("a.txt"), "a");
    // The second line must be ignored and the line end must not reach the image address, as the
    // expected HTML below shows.
    schreibe_datei(fverz.pfad("remote_logo.txt"), "https://example.org/logo.png\r\nzweite\r\n");
    // The address is put in when the local logo is among the attachments; without attachments the
    // image reference stays as it was.
    for (const bool mit_anlagen : {true, false}) {
        SCOPED_TRACE(mit_anlagen);
        CGMail mail;
        mail.setze_berichtsdatei(CQString(fverz.qpfad(".r.html")), false);
        mail.setze_inhalt(CQString("<img src=\"./logo.png\">"));
        mail.setze_html_teil(CQString(""));
        if (mit_anlagen) mail.setze_anlagen({QStringLiteral("./logo.png"), QStringLiteral("a.txt")});
        mail.sende_bericht();
        EXPECT_FALSE(mail.gib_fehler()) << fboxen.texte().join("|").toStdString();
        QFile html(fverz.qpfad(".r.html"));
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        EXPECT_EQ(html.readAll(), mit_anlagen ? QByteArray("<img src=\"https://example.org/logo.png\">\r\n")
                                              : QByteArray("<img src=\"./logo.png\">\r\n"));
        const QString datei = schnittstelle_text();
        // With attachments the logo is taken off the list because the HTML now points to the
        // remote one, while a.txt remains.
        EXPECT_FALSE(datei.contains(QStringLiteral("logo.png"))) << datei.toStdString();
        EXPECT_EQ(datei.contains(fverz.qpfad("a.txt")), mit_anlagen);
        // The recorded start never ends, so the guard is released by hand before the second round.
        CGMail::setze_versand_beendet(true);
    }
}
