// Upload, status query and failure of a BNetzA combination from the
// transfer through the program's upload start to a stand-in bna_sender in
// support/bin and back to the answer evaluation.
#include "foundation/db/benutzerschluessel.h"
#include "zevav/bna/cbnauebertrager.h"
#include "zevav/evaluations/cixmlbericht.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as empty, so a check for expected content also proves that
// the file was written.
QString lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

class BnaUebertragungEnde : public ::testing::Test {
protected:
    void SetUp() override
    {
        falte_wurzel = gib_orvesta_root().absolutePath();
        falt_arbeit = gib_arbeitsverzeichnis_dir().absolutePath();
        falter_ordner = gib_sv_privat_bna_ausgabeordner().gib_qwert();
        QDir().mkpath(fverz.filePath(QStringLiteral("root/support/bin")));
        QDir().mkpath(fverz.filePath(QStringLiteral("arbeit")));
        QDir().mkpath(ausgabe());
        setze_orvesta_root(CQString(fverz.filePath(QStringLiteral("root"))));
        setze_arbeitsverzeichnis(CQString(fverz.filePath(QStringLiteral("arbeit"))));
        gib_sv_privat_bna_ausgabeordner().setze_qwert(CQString(ausgabe()));
        setze_benutzerschluessel_datei(fverz.filePath(QStringLiteral("schluessel")));
        CGXmlBericht::setze_methode(3);
        // Claims success without starting a program; the previous starter is returned and kept for
        // TearDown.
        falter_starter = CGXmlBericht::setze_programmstarter([](const QString&, const QStringList&) { return true; });
        CIXmlBericht::registriere_bna_sender_start();
        u.fjahr = CQString("2024");
        u.fbetriebsnummer = CQString("1234");
        u.fnetzbereich = CQString("2");
        u.fkontrollnummer = CQString("K-4711-geheim");
        u.fmelde_fehler = [this](const QString& text) { fmeldungen << text; };
        // Answers each question with yes, so the upload does not wait for a user.
        u.ffrage = [](const QString&) { return true; };
    }
    void TearDown() override
    {
        // Lets outstanding events run while the temporary settings are still in force.
        QTest::qWait(20);
        // An empty function takes the sender start registered in SetUp away again.
        setze_bna_sender_start(FBNASenderStart());
        CGXmlBericht::setze_programmstarter(falter_starter);
        CGXmlBericht::setze_methode(2);
        setze_benutzerschluessel_datei(QString());
        gib_sv_privat_bna_ausgabeordner().setze_qwert(falter_ordner);
        setze_orvesta_root(CQString(falte_wurzel));
        setze_arbeitsverzeichnis(CQString(falt_arbeit));
    }
    QString ausgabe() const { return fverz.filePath(QStringLiteral("ausgabe")); }
    QString notiz(const char* name) const { return fverz.filePath(QString::fromLatin1(name)); }

    // The stand-in notes its arguments, standard input and control file;
    // with a number it answers and rewrites the status file as the real
    // tool does, then it ends with the code.
    void tool(const char* neue_nummer, int code)
    {
        // The first argument is the control file, and its directory is where the answer files go.
        // The script reads one line of standard input unchanged and copies the control file, since
        // the transfer removes the original after the run.
        QString rumpf = QStringLiteral("#!/bin/sh\nd=$(dirname \"$1\")\n") +
                        QStringLiteral("printf '%s\\n' \"$@\" > '") + notiz("args") + QStringLiteral("'\n") +
                        QStringLiteral("IFS= read -r nr\nprintf '%s' \"$nr\" > '") + notiz("stdin") +
                        QStringLiteral("'\n") + QStringLiteral("cp \"$1\" '") + notiz("steuer") + QStringLiteral("'\n");
        // Without a number no answer file is written, which plays a tool that fails before any
        // reply.
        if (neue_nummer != nullptr) {
            // The status file name is built from year, company number and network area as set in
            // SetUp (2024, 1234, 2); if those change, this name must change with them.
            rumpf += QStringLiteral("printf '%s' '<html><body>Daten gesendet</body></html>' > \"$d/.bna_sender.html\"\n"
                                    "printf '<?xml version=\"1.0\"?>\\n<R><Funktion>DatenSenden</Funktion></R>\\n' "
                                    "> \"$d/Webclient_Response.xml\"\n"
                                    "printf 'anzahlUntGesamtBT;7\\ntransaktionsNummer;") +
                     QString::fromLatin1(neue_nummer) +
                     QStringLiteral("\\nBNADatum;29.12.2026\\nBNAStatus;VorPruefungOK\\n' > \"$d/2024_1234_2_status.conf\"\n");
        }
        rumpf += QStringLiteral("exit %1\n").arg(code);
        const QString programm = fverz.filePath(QStringLiteral("root/support/bin/bna_sender"));
        QFile f(programm);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(rumpf.toUtf8());
        f.close();
        // The execute right is needed, or the script could not be started as a program.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir fverz;
    QString falte_wurzel, falt_arbeit;
    CQString falter_ordner;
    CGXmlBericht::FProgrammstarter falter_starter;
    QWidget fdialog;
    // Declared after fdialog, whose address it receives, so it is destroyed before the dialog.
    CBNAUebertrager u{&fdialog};
    QStringList fmeldungen;
};

TEST_F(BnaUebertragungEnde, SendenUndStatusabfrage)
{
    tool("T-100", 0);
    u.fanzahl_unt_gesamt = CQString("7");
    u.BNASend_slot();
    // Checked directly after the slot, so the slot must return only when the tool has ended and
    // its status file has been read back.
    EXPECT_EQ(u.ftransaktionsnummer, "T-100");
    EXPECT_EQ(u.fbna_status, "VorPruefungOK");
    // The number only on standard input.
    EXPECT_EQ(lies(notiz("stdin")), "K-4711-geheim");
    EXPECT_FALSE(lies(notiz("args")).contains(QStringLiteral("K-4711")));
    EXPECT_FALSE(lies(notiz("steuer")).contains(QStringLiteral("K-4711")));
    EXPECT_TRUE(lies(notiz("steuer")).contains(QStringLiteral("anzahlUntGesamtBT;7\n")));
    ASSERT_NE(u.gib_antwortbericht(), nullptr);
    EXPECT_EQ(u.gib_antwortbericht()->gib_titel(), "Bericht Datenübertragung an die BNetzA");
    // Neither the control file nor the proxy file may stay in the output directory after the
    // transfer.
    EXPECT_FALSE(QFile::exists(ausgabe() + QStringLiteral("/bna_sender.steuer")));
    EXPECT_FALSE(QFile::exists(ausgabe() + QStringLiteral("/proxy.conf")));

    u.BNAStatus_slot();
    // The query overwrites the noted control file, which must now carry the number T-100 received
    // from the first call.
    EXPECT_TRUE(lies(notiz("steuer")).contains(QStringLiteral("transaktionsNummer;T-100\n")));
}

// A failed transfer must not cost the user the earlier transaction, neither in memory nor in the
// status file.
TEST_F(BnaUebertragungEnde, AbbruchOhneAntwortBehaeltDieTransaktion)
{
    u.ftransaktionsnummer = CQString("T-ALT");
    u.fbna_datum = CQString("01.01.2025");
    // Writes the old transaction to disk first, so that there is a stored state the failures could
    // damage.
    ASSERT_TRUE(u.schreibe_statusdatei());
    // A failure without answer, and no tool at all.
    tool(nullptr, 3);
    u.BNASend_slot();
    EXPECT_EQ(u.ftransaktionsnummer, "T-ALT");
    EXPECT_EQ(u.fbna_datum, "01.01.2025");
    // Without the program the start itself fails, a different path from a tool that ends with code
    // 3.
    QFile::remove(fverz.filePath(QStringLiteral("root/support/bin/bna_sender")));
    u.BNAReset_slot();
    EXPECT_EQ(u.ftransaktionsnummer, "T-ALT");
    // A second object with the same three key values reads the status file afresh, which proves
    // the stored state and not just the members of u.
    CBNAUebertrager wieder;
    wieder.fjahr = u.fjahr;
    wieder.fbetriebsnummer = u.fbetriebsnummer;
    wieder.fnetzbereich = u.fnetzbereich;
    wieder.lese_statusdatei();
    EXPECT_EQ(wieder.ftransaktionsnummer, "T-ALT");
    EXPECT_EQ(u.gib_antwortbericht(), nullptr);
}

}  // namespace
