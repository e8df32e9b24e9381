// The report mail of the desktop and MailBridge together: the interface file
// that CGMail writes reaches the mail client (a recording xdg-email) with
// subject, recipients, attachments and text, characters beyond Latin-1
// included.
#include "evaluations/cgmail.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

namespace {

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::schreibe_datei;

// Sends a report through CGMail, which starts the real MailBridge, which in turn calls this script
// in place of the mail client. The script empties args.bin beside itself and appends each argument
// followed by octal 036, a separator that cannot be confused with the line breaks inside a mail
// text. The fixture redirects working directory, program root and PATH to a temporary directory,
// and the test compares the recorded arguments with what it put into the mail.
const char* const XDG_EMAIL = R"(#!/bin/sh
d=${0%/*}
: > "$d/args.bin"
for a in "$@"; do printf '%s\036' "$a" >> "$d/args.bin"; done
exit 0
)";

// Changes settings and environment of the whole process, so whatever SetUp replaces is saved there
// first and put back in TearDown.
class MailUndMailBridge : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        erzeuge_allgemeine_einstellungen();
        falt = gib_arbeitsverzeichnis_dir().absolutePath();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        setze_orvesta_root(CQString(fverz.qpfad()));
        setze_sprache(CQString("de"));
        falter_name = gib_anwendungsname();
        setze_anwendungsname(CQString("Orvesta"));
        // The root directory was set to the temporary one above, so the program under test is
        // linked in there under the name MailBridge.
        ASSERT_TRUE(QFile::link(QStringLiteral(MAILBRIDGE_PROGRAMM), fverz.qpfad("MailBridge")));
        QDir(fverz.qpfad()).mkdir(QStringLiteral("bin"));
        schreibe_datei(fverz.pfad("bin/xdg-email"), XDG_EMAIL);
        // Without the execute permission the search along PATH would pass over the script.
        QFile::setPermissions(fverz.qpfad("bin/xdg-email"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        falter_pfad = qgetenv("PATH");
        // Put in front, so the script wins over an installed xdg-email; MailBridge inherits the
        // variable when it is started.
        qputenv("PATH", QFile::encodeName(fverz.qpfad("bin")) + ":" + falter_pfad);
    }
    void TearDown() override
    {
        qputenv("PATH", falter_pfad);
        CGMail::setze_versand_beendet(true);
        setze_orvesta_root(CQString());
        setze_arbeitsverzeichnis(CQString(falt));
        setze_anwendungsname(falter_name);
        for (const char* s : {"/Privat/MapiTo", "/Privat/MapiProfil"}) setze_einstellung_wert(s, "");
    }
    QStringList xdg_argumente()
    {
        QFile f(fverz.qpfad("bin/args.bin"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList liste = QString::fromUtf8(f.readAll()).split(QChar(0x1e));
        // Each argument ends with the separator, so splitting leaves an empty element at the end:
        // "a", "b" and "". An empty file gives an empty list in the same way.
        liste.removeLast();
        return liste;
    }

    orvesta::test::CBoxSchliesser fboxen;
    QString falt;
    CQString falter_name;
    QByteArray falter_pfad;
};

TEST_F(MailUndMailBridge, BerichtsmailErreichtDenMailClient)
{
    // Two recipients in one setting, separated by a semicolon, the second in angle brackets; the
    // mail client has to get two bare addresses.
    ASSERT_TRUE(setze_einstellung_wert("/Privat/MapiTo", "a@example.org;<b@example.org>"));
    ASSERT_TRUE(setze_einstellung_wert("/Privat/MapiProfil", "Outlook"));
    schreibe_datei(fverz.pfad("anlage ä.txt"), "x");
    CGMail mail;
    mail.setze_anlagen({fverz.qpfad("anlage ä.txt")});
    // The dash, the euro sign and the Polish letters do not exist in Latin-1, so a conversion to
    // it anywhere on the way would show.
    mail.setze_betreff(CQString("Störung 7 – 5 €, Łódź"));
    mail.setze_titel(CQString("Titel"));
    // Has to be connected before sending, or an early signal would be missed.
    QSignalSpy signal(&mail, &CGMail::mailrelay_signal);
    mail.sende_bericht();
    // QSignalSpy::wait() sees only signals that come while it waits, so the loop checks the count
    // first and waits in steps of 100 ms, up to about 20 seconds.
    QElapsedTimer uhr;
    uhr.start();
    while (signal.count() == 0 && uhr.elapsed() < 20000) signal.wait(100);
    ASSERT_EQ(signal.count(), 1) << fboxen.texte().join("|").toStdString();
    EXPECT_FALSE(mail.gib_fehler()) << fboxen.texte().join("|").toStdString();
    // The title arrives as the body, followed by a blank line. The profile name does not appear
    // among the arguments.
    EXPECT_EQ(xdg_argumente(),
              QStringList({"--utf8", "--subject", "Störung 7 – 5 €, Łódź", "--body", "Titel\r\n\r\n", "--attach",
                           fverz.qpfad("anlage ä.txt"), "a@example.org", "b@example.org"}));
}

}  // namespace
