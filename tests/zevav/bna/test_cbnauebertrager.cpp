// The transfer's files, the upload through a stand-in bna_sender and the
// reports of a combination.
#include "foundation/db/benutzerschluessel.h"
#include "zevav/bna/bna_statusdateien.h"
#include "zevav/bna/bna_transaktionsdateien.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnauebertrager.h"

#include "bna_testdaten.h"
#include "tests/foundation/gui/netz_testhilfen.h"
#include "tests/support/modalantwort.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/certificateinfo.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Gives empty bytes when the file cannot be opened, so a missing file and an empty one look alike.
// Tests that need the difference ask QFile::exists.
QByteArray lies(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Folds CRLF to LF and drops the empty piece after the last newline, so "a;1\nb;2\n" gives two
// entries. Blank lines in between are kept, and a missing file gives an empty list.
QStringList zeilen(const QString& datei)
{
    QString text = QString::fromUtf8(lies(datei));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList z = text.split(QLatin1Char('\n'));
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}

// Fixture around one CBNAUebertrager. Root and working folder are moved to a temporary folder and
// the key file to a second one, while messages and questions are collected in lists instead of
// being shown. No upload start is set here: a test that uploads calls registriere_start first.
class BnaUebertrager : public bna_test::BnaTest {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        erzeuge_allgemeine_einstellungen();
        setze_benutzerschluessel_datei(fschluessel.filePath(QStringLiteral("benutzer.schluessel")));
        // The old folders must be read before they are replaced below, because TearDown puts them
        // back for the tests that follow.
        falter_root = gib_orvesta_root().absolutePath();
        falter_arbeit = gib_arbeitsverzeichnis_dir().absolutePath();
        setze_arbeitsverzeichnis(CQString(fwurzel.path()));
        setze_orvesta_root(CQString(fwurzel.path()));
        setze_sprache(CQString("de"));
        QDir().mkpath(fwurzel.filePath(QStringLiteral("support")));
        QFile xsl(fwurzel.filePath(QStringLiteral("support/bna_sender.xsl")));
        ASSERT_TRUE(xsl.open(QIODevice::WriteOnly));
        // The stylesheet matches the document root and gives a fixed page, so any well-formed
        // answer can be turned into a report.
        xsl.write("<?xml version=\"1.0\"?>\n<xsl:stylesheet version=\"1.0\" "
                  "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template match=\"/\">"
                  "<html><body>Antwort</body></html></xsl:template></xsl:stylesheet>\n");
        xsl.close();
        CGXmlBericht::setze_methode(3);
        // The replacement claims success without starting a program, so showing a report opens
        // nothing. The starter used before is kept for TearDown.
        falter_starter = CGXmlBericht::setze_programmstarter([](const QString&, const QStringList&) { return true; });
        gib_sv_proxy_host().setze_wert(std::string());
        // The Proxydatei test expects this port to be written as "proxy.port;0".
        gib_sv_proxy_port().setze_wert(99999999u);
        gib_sv_proxy_user().setze_wert(std::string());
        gib_sv_proxy_pass().setze_wert(std::string());
        u.fjahr = CQString("2023");
        u.fbetriebsnummer = CQString("1234");
        u.fnetzbereich = CQString("1");
        u.fmelde_fehler = [this](const QString& text) { fmeldungen << text; };
        // The answer is read from fantwort_ja at the moment of the question, so a test can switch
        // between yes and no from one call to the next.
        u.ffrage = [this](const QString& text) {
            ffragen << text;
            return fantwort_ja;
        };
    }
    void TearDown() override
    {
        // The start set by registriere_start holds a pointer to this fixture, so it has to go
        // before the fixture does.
        setze_bna_sender_start(FBNASenderStart());
        CGXmlBericht::setze_programmstarter(falter_starter);
        CGXmlBericht::setze_methode(2);
        setze_orvesta_root(CQString(falter_root));
        setze_arbeitsverzeichnis(CQString(falter_arbeit));
        setze_benutzerschluessel_datei(QString());
    }

    QString pfad(const QString& name) const { return fordner.filePath(name); }

    // The stand-in bna_sender: a shell script that records its arguments,
    // its standard input and the control and proxy files, then does what
    // the test wrote into "verhalten" (answer, status file).
    QString schreibe_standin(const QByteArray& verhalten)
    {
        const QString programm = fwurzel.filePath(QStringLiteral("bna_sender"));
        QFile f(programm);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The records are kept in fwurzel and not beside the control file, because the control and
        // proxy files are removed after the run and the tests look at them later.
        const QByteArray a = fwurzel.path().toUtf8() + "/aufruf.";
        // The script finds the output folder from the path of the control file. It writes the
        // protocol before the test's own part, so a protocol exists even when that part fails.
        f.write("#!/bin/sh\n"
                "ordner=$(dirname \"$1\")\n"
                "printf '%s\\n' \"$@\" > \"" + a + "args\"\n"
                "cat > \"" + a + "stdin\"\n"
                "cp \"$1\" \"" + a + "steuer\"\n"
                "cp \"$ordner/proxy.conf\" \"" + a + "proxy\"\n"
                "stat -c %a \"$1\" > \"" + a + "modus\"\n"
                "echo '<html>Protokoll</html>' > \"$ordner/.bna_sender.html\"\n");
        // The test's part comes last, so an "exit 3" in it sets the exit code of the whole script.
        f.write(verhalten);
        f.close();
        // The script is started directly as a program, so it needs the execute bit.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return programm;
    }

    // The upload start's contract: the control file's path as the only
    // argument, the number on standard input, the answer evaluation when
    // a protocol was written.
    void registriere_start(const QString& programm)
    {
        setze_bna_sender_start([programm, this](QWidget*, const CQString& ordner, const CQString& protokoll,
                                                const CQString& steuer, const CQString& nummer, CPRInterface* handle) {
            // Counted before the process is started, so fstarts gives the number of attempts and
            // not of successful runs.
            ++fstarts;
            QProcess p;
            p.start(programm, {ordner + QLatin1Char('/') + steuer});
            if (!p.waitForStarted(10000)) return false;
            p.write(nummer.toUtf8() + '\n');
            // The script's cat reads until the end of its input. Without closing the channel it
            // would block until the wait below runs out after 20 seconds.
            p.closeWriteChannel();
            p.waitForFinished(20000);
            const bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            // The protocol's existence decides about the evaluation, not the exit code. A failed
            // tool that wrote a protocol is therefore evaluated too, before the failure is
            // returned.
            if (QFile::exists(ordner + QLatin1Char('/') + protokoll)) werte_bna_antwort_aus(handle);
            return ok;
        });
    }

    QString aufruf(const char* endung) const
    {
        return QString::fromUtf8(lies(fwurzel.filePath(QStringLiteral("aufruf.") + QLatin1String(endung)))).trimmed();
    }

    QTemporaryDir fwurzel;
    QTemporaryDir fschluessel;
    QString falter_root;
    QString falter_arbeit;
    CGXmlBericht::FProgrammstarter falter_starter;
    CBNAUebertrager u;
    QStringList fmeldungen;
    QStringList ffragen;
    bool fantwort_ja = true;
    int fstarts = 0;
};

// A "Webclient_Response.xml" with this function and the status file the
// tool leaves with this transaction number.
QByteArray antwort_verhalten(const char* funktion, const char* nummer)
{
    // The status file is the one belonging to the fixture's year, company number and network area.
    // An empty number gives the line "transaktionsNummer;", which the test for an answer without a
    // new number uses.
    return QByteArray("cat > \"$ordner/Webclient_Response.xml\" <<EOF\n"
                      "<?xml version=\"1.0\"?>\n<Antwort><Funktion>") +
           funktion +
           "</Funktion></Antwort>\nEOF\n"
           "printf 'anzahlUntGesamtBT;12\\ntransaktionsNummer;" +
           nummer + "\\nBNADatum;29.12.2026\\nBNAStatus;VorPruefungOK\\n' > \"$ordner/2023_1234_1_status.conf\"\n";
}

// Blanks around a field are dropped, but quotes keep both blanks and semicolons: a; " b " ;c gives
// "a", " b " and "c". A separator at the end adds an empty field, and a carriage return at the end
// is removed.
TEST(BnaZeile, Felder)
{
    struct Fall {
        const char* zeile;
        QStringList felder;
    } faelle[] = {
        {"a;b", {"a", "b"}},
        {"  a \t;\t b  ", {"a", "b"}},
        {"a;\"b;c\";d", {"a", "b;c", "d"}},
        {"a; \" b \" ;c", {"a", " b ", "c"}},
        {"a;b;c", {"a", "b", "c"}},
        {"nur", {"nur"}},
        {"a;", {"a", ""}},
        {"a;b\r", {"a", "b"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(teile_bna_zeile(QString::fromLatin1(f.zeile)), f.felder) << f.zeile;
}

TEST_F(BnaUebertrager, StatusdateiGeschriebenGelesenUndNeuGeschrieben)
{
    u.fanzahl_unt_gesamt = CQString("12");
    u.ftransaktionsnummer = CQString("T-1");
    u.fbna_datum = CQString("01.02.2024");
    u.fbna_status = CQString("VorPruefungOK");
    ASSERT_TRUE(u.schreibe_statusdatei());
    const QString datei = pfad(QStringLiteral("2023_1234_1_status.conf"));
    EXPECT_EQ(zeilen(datei), (QStringList{"anzahlUntGesamtBT;12", "transaktionsNummer;T-1", "BNADatum;01.02.2024",
                                          "BNAStatus;VorPruefungOK"}));
    // The second object gets just the parts of the file name, so the values compared below can
    // come from nowhere but the file.
    CBNAUebertrager wieder;
    wieder.fjahr = u.fjahr;
    wieder.fbetriebsnummer = u.fbetriebsnummer;
    wieder.fnetzbereich = u.fnetzbereich;
    wieder.lese_statusdatei();
    EXPECT_EQ(wieder.fanzahl_unt_gesamt, "12");
    EXPECT_EQ(wieder.ftransaktionsnummer, "T-1");
    EXPECT_EQ(wieder.fbna_datum, "01.02.2024");
    EXPECT_EQ(wieder.fbna_status, "VorPruefungOK");
    // Writing again replaces the file as a whole: the changed status stands in the fourth line and
    // the line count stays four.
    wieder.fbna_status = CQString("Fehler");
    ASSERT_TRUE(wieder.schreibe_statusdatei());
    EXPECT_EQ(zeilen(datei).value(3), "BNAStatus;Fehler");
    EXPECT_EQ(zeilen(datei).size(), 4);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(fordner.path()).entryList(QDir::Files), QStringList{"2023_1234_1_status.conf"});
}

// The order of the lines does not matter, a repeated key takes its last value, and keys are
// case-sensitive. Without quotes only the second field counts, so "BNAStatus;a;b" gives "a" while
// the quoted form gives "a;b".
TEST_F(BnaUebertrager, StatusdateiLesen)
{
    struct Fall {
        const char* inhalt;
        const char* anzahl;
        const char* transaktion;
        const char* datum;
        const char* status;
    } faelle[] = {
        {"BNAStatus;S\nBNADatum;D\ntransaktionsNummer;T\nanzahlUntGesamtBT;5\n", "5", "T", "D", "S"},
        {"  transaktionsNummer \t;  T1  \ntransaktionsNummer;T2\n", "", "T2", "", ""},
        {"anzahlUntGesamtBT;1\ntransaktionsNummer;T\nBNADatum;D\n", "1", "T", "D", ""},
        {"BNAStatus;a;b\nbnastatus;x\nunbekannt;y\nleer\n", "", "", "", "a"},
        {"BNAStatus;\"a;b\"\r\n", "", "", "", "a;b"},
    };
    for (const Fall& f : faelle) {
        schreibe(QStringLiteral("2023_1234_1_status.conf"), f.inhalt);
        // The old value must not survive a file without a status line. The third row shows this:
        // it has no BNAStatus and expects an empty status.
        u.fbna_status = CQString("alt");
        u.lese_statusdatei();
        EXPECT_EQ(u.fanzahl_unt_gesamt, f.anzahl) << f.inhalt;
        EXPECT_EQ(u.ftransaktionsnummer, f.transaktion) << f.inhalt;
        EXPECT_EQ(u.fbna_datum, f.datum) << f.inhalt;
        EXPECT_EQ(u.fbna_status, f.status) << f.inhalt;
    }
    // A missing file clears the values just as a missing line does.
    QFile::remove(pfad(QStringLiteral("2023_1234_1_status.conf")));
    u.ftransaktionsnummer = CQString("alt");
    u.lese_statusdatei();
    EXPECT_TRUE(u.ftransaktionsnummer.isEmpty());
}

TEST_F(BnaUebertrager, DateinamenBleibenImAusgabeordner)
{
    // Parts that would leave the folder or mix up the name sections.
    for (const char* betrieb : {"../x", "a/b", "a\\b", "a_b", "..", "", "c:x", "a b", "a*"}) {
        // Emptied for each name, so that a message found below belongs to this name.
        fmeldungen.clear();
        u.fbetriebsnummer = CQString(betrieb);
        u.fkontrollnummer = CQString("K1");
        EXPECT_FALSE(u.schreibe_statusdatei()) << betrieb;
        u.schreibe_kontrollnummer(u.fbetriebsnummer, CQString("K1"));
        u.starte_uebertragung(BNA_AKTION_SENDEN);
        EXPECT_FALSE(fmeldungen.isEmpty()) << betrieb;
    }
    // Hidden files are listed as well, since some of the transfer's files start with a dot.
    EXPECT_TRUE(QDir(fordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QDir oben(fordner.path() + QStringLiteral("/.."));
    // "../x" followed by the rest of the name would end up one folder higher, so the parent folder
    // is checked too.
    EXPECT_FALSE(oben.exists(QStringLiteral("x_1_status.conf")));
    EXPECT_EQ(fstarts, 0);
}

TEST_F(BnaUebertrager, KontrollnummerVerschluesseltGespeichert)
{
    // The slot takes the number from the field and the company number set by the fixture, which
    // gives the file name BN_1234.conf.
    u.fkontrollnummer = CQString("A0000042");
    u.BNAkontrol_slot();
    const QString datei = pfad(QStringLiteral("BN_1234.conf"));
    const QByteArray inhalt = lies(datei);
    ASSERT_TRUE(inhalt.startsWith("kontrollNummer;")) << inhalt.constData();
    // Neither the number nor its hex form nor the key are in the file.
    EXPECT_FALSE(inhalt.contains("A0000042"));
    // The hex form is looked for as well, because older files held the number that way and it is
    // readable without a key.
    EXPECT_FALSE(inhalt.contains(QByteArray("A0000042").toHex().toUpper()));
    EXPECT_EQ(QFileInfo(datei).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    const QFileInfo schluessel(gib_benutzerschluessel_datei());
    // Masks out the owner's read and write bits. Any bit left over, for group, others or
    // execution, makes the test fail.
    EXPECT_EQ(schluessel.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              0);
    // Two writes of the same number differ (fresh nonce).
    u.BNAkontrol_slot();
    EXPECT_NE(lies(datei), inhalt);

    // A second object under the same key gets the number back and also hands it to the input field
    // through fsetze_kontrollfeld.
    CBNAUebertrager wieder;
    wieder.fbetriebsnummer = CQString("1234");
    QString feld;
    wieder.fsetze_kontrollfeld = [&](const QString& t) { feld = t; };
    wieder.lese_kontrollnummer();
    EXPECT_EQ(wieder.fkontrollnummer, "A0000042");
    EXPECT_EQ(feld, "A0000042");

    // Another user's key opens nothing.
    QTemporaryDir anderer;
    // The path now names a different key file, so the stored number can no longer be decrypted.
    // The object must then drop the number it still holds from the reading before.
    setze_benutzerschluessel_datei(anderer.filePath(QStringLiteral("k")));
    wieder.lese_kontrollnummer();
    EXPECT_TRUE(wieder.fkontrollnummer.isEmpty());
}

// Reading accepts the older forms and at once writes the file anew in encrypted form. For the
// first row the bytes 4B 2D 31 37 stand for "K-17".
TEST_F(BnaUebertrager, AlteKontrollnummerWirdVerschluesseltNeuGeschrieben)
{
    struct Fall {
        const char* wert;
        const char* nummer;
    } faelle[] = {
        {"4B2D3137", "K-17"},  // hex form of the plain text
        {"K-17", "K-17"},      // plain
        {"A0000042", "A0000042"},  // plain number of hex digits, not readable as text
    };
    for (const Fall& f : faelle) {
        schreibe(QStringLiteral("BN_1234.conf"), QByteArray("kontrollNummer;") + f.wert + "\n");
        u.fbetriebsnummer = CQString("1234");
        u.lese_kontrollnummer();
        EXPECT_EQ(u.fkontrollnummer, f.nummer) << f.wert;
        const QByteArray neu = lies(pfad(QStringLiteral("BN_1234.conf")));
        EXPECT_FALSE(neu.contains(f.wert)) << f.wert;
        // "kontrollNummer;" has 15 characters, so the rest of the line from there is the hex-coded
        // encrypted value.
        EXPECT_TRUE(ist_benutzergeschuetzt(QByteArray::fromHex(neu.mid(15).trimmed()))) << f.wert;
        // The second reading goes through the encrypted form just written and must give the same
        // number as the old form did.
        u.lese_kontrollnummer();
        EXPECT_EQ(u.fkontrollnummer, f.nummer) << f.wert;
    }
}

TEST_F(BnaUebertrager, LeeresFeldBehaeltGespeicherteNummer)
{
    u.fkontrollnummer = CQString("K1");
    u.BNAkontrol_slot();
    // The file of another company number must be left alone by the writes below.
    schreibe(QStringLiteral("BN_99.conf"), "kontrollNummer;anders\n");
    const QByteArray vorher = lies(pfad(QStringLiteral("BN_1234.conf")));
    // An empty field must not wipe the stored number. As two writes of the same number differ in
    // their bytes, an unchanged file means that nothing was written.
    u.fkontrollnummer.clear();
    u.BNAkontrol_slot();
    // While ffuellen is set the slot does not store, even though the field now holds a different
    // number.
    u.ffuellen = true;
    u.fkontrollnummer = CQString("K2");
    u.BNAkontrol_slot();
    EXPECT_EQ(lies(pfad(QStringLiteral("BN_1234.conf"))), vorher);
    EXPECT_EQ(lies(pfad(QStringLiteral("BN_99.conf"))), "kontrollNummer;anders\n");
}

TEST_F(BnaUebertrager, Proxydatei)
{
    ASSERT_TRUE(u.schreibe_proxydatei());
    // Empty settings still give all four lines, in this order.
    EXPECT_EQ(zeilen(pfad(QStringLiteral("proxy.conf"))),
              (QStringList{"proxy.host;", "proxy.port;0", "proxy.user;", "proxy.pass;"}));
    // Group and others get neither read nor write access, since the file carries the proxy
    // password.
    EXPECT_EQ(QFileInfo(pfad(QStringLiteral("proxy.conf"))).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);

    gib_sv_proxy_host().setze_wert(std::string("proxy.example"));
    gib_sv_proxy_port().setze_wert(8080u);
    gib_sv_proxy_user().setze_wert(std::string("nutzer"));
    // Settings of old: the password hex-coded, or plain.
    for (const CQString& alt : {CQString("67656865696D"), CQString("geheim"), verschluessele_passwort(CQString("geheim"))}) {
        gib_sv_proxy_pass().setze_wert(alt.toStdString());
        ASSERT_TRUE(u.schreibe_proxydatei());
        const QStringList z = zeilen(pfad(QStringLiteral("proxy.conf")));
        EXPECT_EQ(z.mid(0, 3), (QStringList{"proxy.host;proxy.example", "proxy.port;8080", "proxy.user;nutzer"}));
        // "proxy.pass;" has 11 characters, so the password's value starts at that position.
        const QString pass = z.value(3).mid(11);
        EXPECT_TRUE(z.value(3).startsWith(QStringLiteral("proxy.pass;")));
        EXPECT_NE(pass, QStringLiteral("geheim")) << alt;
        // An encrypted value must not look like hex code, or a reader that also accepts the old
        // hex form could not tell the two apart.
        EXPECT_FALSE(CQKrypt::ist_hex_kodiert(pass.toStdString())) << alt;
        EXPECT_EQ(lies_geheimnis(CQString(pass)), "geheim") << alt;
        // The setting is kept encrypted from now on.
        EXPECT_EQ(lies_geheimnis(CQString(gib_sv_proxy_pass().gib_wert())), "geheim");
        EXPECT_FALSE(CQKrypt::ist_hex_kodiert(gib_sv_proxy_pass().gib_wert()));
    }
}

// A link placed under the name of an output file must neither be followed nor replaced: the write
// fails, and the target keeps its content and its permissions.
TEST_F(BnaUebertrager, LinksImAusgabeordnerWerdenNichtBeschrieben)
{
    QTemporaryDir draussen;
    const QString opfer = draussen.filePath(QStringLiteral("opfer.txt"));
    u.fkontrollnummer = CQString("A0000042");
    gib_sv_proxy_pass().setze_wert(verschluessele_passwort(CQString("geheim")).toStdString());
    const struct {
        const char* name;
        std::function<bool()> schreibe;
    } faelle[] = {
        {"proxy.conf", [this] { return u.schreibe_proxydatei(); }},
        {"bna_sender.steuer", [this] { return u.schreibe_steuerdatei(BNA_AKTION_STATUS); }},
        {"2023_1234_1_status.conf", [this] { return u.schreibe_statusdatei(); }},
        {"BN_1234.conf",
         [this] {
             // The slot returns nothing, so this row returns a fixed false. For it only the checks
             // of target and link below have any weight.
             u.BNAkontrol_slot();
             return false;
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        {
            // The target is set up again for each row, so damage done by one write cannot hide or
            // cause a failure in the next.
            QFile datei(opfer);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write("fremd");
            datei.close();
            // Others may read the target on purpose. A writer that restricted the permissions
            // through the link would remove this bit, which is checked after the write.
            ASSERT_TRUE(datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const QString name = pfad(QString::fromLatin1(f.name));
        ASSERT_TRUE(QFile::link(opfer, name));
        EXPECT_FALSE(f.schreibe());
        EXPECT_EQ(lies(opfer), "fremd");
        EXPECT_TRUE(QFileInfo(opfer).permissions() & QFile::ReadOther);
        EXPECT_TRUE(QFileInfo(name).isSymLink());
        // Removes the link and not the file it points to, so that the name is free again.
        QFile::remove(name);
    }
    // A folder at the name is no file either.
    ASSERT_TRUE(QDir().mkpath(pfad(QStringLiteral("proxy.conf"))));
    // The write has to fail without removing the folder that takes up the name.
    EXPECT_FALSE(u.schreibe_proxydatei());
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("proxy.conf"))).isDir());
}

TEST_F(BnaUebertrager, Netzdatei)
{
    int aktualisiert = 0;
    u.faktualisiere_status = [&] { ++aktualisiert; };
    auto a = netz(2, "1234", "1", 2023, "N1");
    auto b = netz(4, "1234", "1", 2023, "N2");
    u.fbna_netz = std::make_unique<CBNANetz>(a);
    // The second network joins the first in one combination, so the file gets two lines, ending in
    // 2 and 4 as given to netz above.
    u.fbna_netz->fuege_netz_hinzu(b);
    // The flag chooses the ending: ".zelconf" while the network configuration is not loaded,
    // ".conf" once it is.
    u.fnetzkonfiguration_geladen = false;
    u.schreibe_netzdatei();
    EXPECT_EQ(zeilen(pfad(QStringLiteral("2023_1234_1_netze.zelconf"))),
              (QStringList{"4711;N1;2", "4711;N2;4"}));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("2023_1234_1_netze.conf"))));
    u.fnetzkonfiguration_geladen = true;
    u.schreibe_netzdatei();
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("2023_1234_1_netze.conf"))));
    // Without networks the file of that name goes.
    u.fbna_netz->fnetze.clear();
    u.schreibe_netzdatei();
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("2023_1234_1_netze.conf"))));
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("2023_1234_1_netze.zelconf"))));
    // The status is refreshed by all three writes, including the one that only removed a file.
    EXPECT_EQ(aktualisiert, 3);
}

TEST_F(BnaUebertrager, SuchenUeberStatusdateienUndNetzsaetze)
{
    // Just the first three names count. The others have a year that is no number, an empty company
    // number, a part too few, or a different ending.
    for (const char* name : {"2023_1234_1_status.conf", "2023_1234_2_status.conf", "2021_99_7_status.conf",
                             "abc_1_2_status.conf", "2023__3_status.conf", "2022_5_status.conf",
                             "2023_1234_1_daten.xml"})
        schreibe(QString::fromLatin1(name), "");
    // The records overlap only partly with the files: B has no network area, C has no company
    // number, and D belongs to another year.
    netz(2, "1235", "1", 2023, "A");
    netz(2, "77", "", 2023, "B");
    netz(2, "", "5", 2023, "C");
    netz(2, "88", "3", 2020, "D");
    using S = std::set<CQString>;
    // The source decides where values come from: 1 and 5 give those of the files, 2 and 4 those of
    // the records, 0 and 3 join both. From 3 on, company number and network area come as a pair.
    // Source 3 leaves out the incomplete "77-", which source 4 keeps.
    struct Fall {
        int quelle;
        S jahre;
        S betriebe;
    } faelle[] = {
        {0, S{"2020", "2021", "2023"}, S{"1234", "1235", "77"}},
        {1, S{"2021", "2023"}, S{"1234"}},
        {2, S{"2020", "2023"}, S{"1235", "77"}},
        {3, S{}, S{"1234-1", "1234-2", "1235-1"}},
        {4, S{"2020", "2023"}, S{"1235-1", "77-"}},
        {5, S{"2021", "2023"}, S{"1234-1", "1234-2"}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(suche_bna_berichtsjahre(f.quelle), f.jahre) << f.quelle;
        EXPECT_EQ(suche_bna_betriebsnummern(2023, f.quelle), f.betriebe) << f.quelle;
    }
    EXPECT_EQ(suche_bna_berichtsjahre_zahlen(0), (std::set<int>{2020, 2021, 2023}));
    EXPECT_EQ(suche_bna_netzbereiche(2023, CQString("1234")), (S{"1", "2"}));
    // Company number 77 is known only from a record without a network area, so nothing is found.
    EXPECT_TRUE(suche_bna_netzbereiche(2023, CQString("77")).empty());
    // The star must be taken literally. As a file name pattern it would match the areas of 1234.
    EXPECT_TRUE(suche_bna_netzbereiche(2023, CQString("*")).empty());
    EXPECT_EQ(suche_bna_betriebsnetzbereiche(2023), (S{"1234$$1", "1234$$2", "1235$$1"}));
    // Without an output folder only the records remain, so 2021, known from a status file alone,
    // drops out.
    gib_sv_privat_bna_ausgabeordner().setze_qwert(CQString());
    EXPECT_EQ(suche_bna_berichtsjahre(0), (S{"2020", "2023"}));
}

TEST_F(BnaUebertrager, SendenMitAntwortUebernimmtNeueTransaktion)
{
    registriere_start(schreibe_standin(antwort_verhalten("DatenSenden", "T-NEU")));
    u.fkontrollnummer = CQString("K-geheim");
    u.fanzahl_unt_gesamt = CQString("12");
    u.ftest_option = true;
    int gezeigt = 0;
    u.fzeige_statuswerte = [&] { ++gezeigt; };
    u.BNASend_slot();
    EXPECT_EQ(fstarts, 1);
    // There is no earlier transaction that could be discarded, so nothing is asked.
    EXPECT_TRUE(ffragen.isEmpty());
    // The number went on standard input, never on the command line.
    EXPECT_EQ(aufruf("args"), pfad(QStringLiteral("bna_sender.steuer")));
    EXPECT_EQ(aufruf("stdin"), "K-geheim");
    // The mode is recorded by the script while it runs, so it shows the control file's permissions
    // during the upload.
    EXPECT_EQ(aufruf("modus"), "600");
    // The line order is part of the expectation. The working folder ends in a slash, and the last
    // line comes from ftest_option.
    EXPECT_EQ(aufruf("steuer").split(QLatin1Char('\n')),
              (QStringList{"berichtsJahrBT;2023", "betriebsNummerBT;1234", "netznummerBT;1", "anzahlUntGesamtBT;12",
                           "working_dir;" + fordner.path() + "/", "tranArtBT;TestAkzeptiert"}));
    EXPECT_FALSE(aufruf("steuer").contains(QStringLiteral("K-geheim")));
    EXPECT_TRUE(aufruf("proxy").startsWith(QStringLiteral("proxy.host;")));
    // Control and proxy file are gone after the run.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("bna_sender.steuer"))));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("proxy.conf"))));
    // Number, date and status are those the tool left in its status file, not values set by the
    // test.
    EXPECT_EQ(u.ftransaktionsnummer, "T-NEU");
    EXPECT_EQ(u.fbna_datum, "29.12.2026");
    EXPECT_EQ(u.fbna_status, "VorPruefungOK");
    ASSERT_NE(u.gib_antwortbericht(), nullptr);
    EXPECT_EQ(u.gib_antwortbericht()->gib_titel(), "Bericht Datenübertragung an die BNetzA");
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral(".BNA_Response.html"))));
    EXPECT_GE(gezeigt, 2);

    // A second upload replaces the first response report.
    QPointer<CGXmlBericht> erster = u.gib_antwortbericht();
    u.BNAStatus_slot();
    EXPECT_EQ(fstarts, 2);
    EXPECT_TRUE(erster.isNull());
    // A status query names the transaction in the fourth line, where the upload above gave the
    // number of interruptions.
    EXPECT_EQ(aufruf("steuer").split(QLatin1Char('\n')).value(3), "transaktionsNummer;T-NEU");
    EXPECT_EQ(aufruf("steuer").split(QLatin1Char('\n')).value(5), "tranArtBT;TestAkzeptiert");
}

TEST_F(BnaUebertrager, FehlschlagOhneAntwortBehaeltFruehereTransaktion)
{
    // The tool fails before any answer: no reply, no status rewrite.
    registriere_start(schreibe_standin("exit 3\n"));
    u.fkontrollnummer = CQString("K1");
    u.ftransaktionsnummer = CQString("T-ALT");
    u.fbna_datum = CQString("01.01.2025");
    u.fbna_status = CQString("VorPruefungOK");
    // The earlier transaction has to be on disk too, since the loop also checks what a fresh
    // object reads from there.
    ASSERT_TRUE(u.schreibe_statusdatei());
    for (int aktion : {BNA_AKTION_SENDEN, BNA_AKTION_RESET, BNA_AKTION_STATUS}) {
        // The answer of an earlier run is still there.
        schreibe(QStringLiteral("Webclient_Response.xml"),
                 "<?xml version=\"1.0\"?>\n<Antwort><Funktion>DatenSenden</Funktion></Antwort>\n");
        u.starte_uebertragung(aktion);
        EXPECT_EQ(u.ftransaktionsnummer, "T-ALT") << aktion;
        EXPECT_EQ(u.fbna_datum, "01.01.2025") << aktion;
        // The status is emptied while number and date stay, so a failed attempt does not go on
        // showing the earlier result.
        EXPECT_TRUE(u.fbna_status.isEmpty()) << aktion;
        // A new object shows that the number also survived in the file and not merely in memory.
        CBNAUebertrager wieder;
        wieder.fjahr = u.fjahr;
        wieder.fbetriebsnummer = u.fbetriebsnummer;
        wieder.fnetzbereich = u.fnetzbereich;
        wieder.lese_statusdatei();
        EXPECT_EQ(wieder.ftransaktionsnummer, "T-ALT") << aktion;
    }
    EXPECT_EQ(fstarts, 3);
    EXPECT_EQ(u.gib_antwortbericht(), nullptr);
    // Without the tool at all the same holds, with a message.
    setze_bna_sender_start(FBNASenderStart());
    u.starte_uebertragung(BNA_AKTION_SENDEN);
    EXPECT_EQ(u.ftransaktionsnummer, "T-ALT");
    EXPECT_FALSE(fmeldungen.isEmpty());
}

TEST_F(BnaUebertrager, AntwortOhneNeueNummerBehaeltDieAlte)
{
    // The status file of this answer has an empty transaction number. The object takes over the
    // new status but keeps its own number.
    registriere_start(schreibe_standin(antwort_verhalten("ErgebnisVorPruefung", "")));
    u.fkontrollnummer = CQString("K1");
    u.ftransaktionsnummer = CQString("T-ALT");
    u.BNAStatus_slot();
    EXPECT_EQ(u.ftransaktionsnummer, "T-ALT");
    EXPECT_EQ(u.fbna_status, "VorPruefungOK");
    ASSERT_NE(u.gib_antwortbericht(), nullptr);
    // The title follows the function named in the answer, here the result of the preliminary
    // check.
    EXPECT_EQ(u.gib_antwortbericht()->gib_titel(), "Bericht Statusabfrage bei BNetzA");
}

TEST_F(BnaUebertrager, ResetUndRueckfragen)
{
    registriere_start(schreibe_standin(antwort_verhalten("DatenInvalidieren", "T-2")));
    u.fkontrollnummer = CQString("K1");
    u.ftransaktionsnummer = CQString("T-1");
    u.fbna_datum = CQString("D1");
    // "Nein": nothing happens.
    fantwort_ja = false;
    // Both slots ask because a transaction number exists: one would discard the transferred data,
    // the other would send again.
    u.BNAReset_slot();
    u.BNASend_slot();
    EXPECT_EQ(fstarts, 0);
    ASSERT_EQ(ffragen.size(), 2);
    EXPECT_TRUE(ffragen[0].startsWith(QStringLiteral(
        "Für das Jahr '2023', die Betriebsnummer '1234' und den Netzbereich '1' wurden am D1 bereits Daten")));
    EXPECT_TRUE(ffragen[0].endsWith(QStringLiteral("\nDie bereits zur BNetzA übertragenen Daten werden verworfen!")));
    // The question comes before any writing, so after "Nein" there is no status file either.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("2023_1234_1_status.conf"))));
    fantwort_ja = true;
    u.BNAReset_slot();
    EXPECT_EQ(fstarts, 1);
    // A reset sends -1 in place of a number of interruptions.
    EXPECT_EQ(aufruf("steuer").split(QLatin1Char('\n')).value(3), "anzahlUntGesamtBT;-1");
    EXPECT_EQ(u.gib_antwortbericht()->gib_titel(), "Bericht Dateninvalidierung bei BNetzA");
    // No control number: a message and no start; a status query without a
    // transaction number does nothing at all.
    u.fkontrollnummer.clear();
    fmeldungen.clear();
    u.BNASend_slot();
    EXPECT_EQ(fmeldungen, QStringList{"Bitte geben Sie ihre BNA-Kontrollnummer ein!"});
    u.ftransaktionsnummer.clear();
    u.fkontrollnummer = CQString("K1");
    u.BNAStatus_slot();
    // The counter still stands at the one start of the reset, so neither the send nor the status
    // query reached the tool.
    EXPECT_EQ(fstarts, 1);
}

// Joins the network file and the interruption file into one document. In the first row a header
// block with company number and network area goes in after the second line, blank lines and the
// second XML declaration disappear, TransEinmalig loses its namespace, and the interruptions land
// before the closing line.
TEST_F(BnaUebertrager, KonvertierteDatenVereinigt)
{
    const QByteArray ns = QByteArray(" xmlns=\"") + BNA_NAMESPACE_ZEVAV + "\"";
    struct Fall {
        QByteArray netz;
        QByteArray stoerungen;
        QByteArray erwartet;
    } faelle[] = {
        {"<?xml version=\"1.0\"?>\n<E>\n<TransEinmalig" + ns + ">\n\n<a/>\n</E>\n",
         "<?xml version=\"1.0\"?>\n<Unterbrechungen" + ns + ">\n\n</Unterbrechungen>\n",
         "<?xml version=\"1.0\"?>\n<E>\n<DummyHeaderZevav>\n<betriebsNummerBT>1234</betriebsNummerBT>\n"
         "<netznummerBT>1</netznummerBT>\n</DummyHeaderZevav>\n<TransEinmalig>\n<a/>\n<Unterbrechungen" +
             ns + ">\n</Unterbrechungen>\n</E>\n"},
        // Third line blank: no header block.
        {"<?xml version=\"1.0\"?>\n<E>\n\n<a/>\n</E>\n", "", "<?xml version=\"1.0\"?>\n<E>\n<a/>\n</E>\n"},
        {"<E>\n</E>\n", "", "<E>\n</E>\n"},
        // Umlauts stay in the code the declaration names.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<E>\n\n<a>\xC4</a>\n</E>\n", "",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<E>\n<a>\xC4</a>\n</E>\n"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<E>\n\n<a>\xC3\x84</a>\n</E>\n", "",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<E>\n<a>\xC3\x84</a>\n</E>\n"},
        {"", "<x/>\n<y/>\n", ""},
    };
    for (const Fall& f : faelle) {
        // Both inputs are removed first, because an empty entry in the table means that the file
        // is missing, and one from the row before would be picked up.
        QFile::remove(pfad(QStringLiteral("2023_1234_1_netz.xml")));
        QFile::remove(pfad(QStringLiteral("2023_1234_1_stoerungen.xml")));
        if (!f.netz.isEmpty()) schreibe(QStringLiteral("2023_1234_1_netz.xml"), f.netz);
        if (!f.stoerungen.isEmpty()) schreibe(QStringLiteral("2023_1234_1_stoerungen.xml"), f.stoerungen);
        ASSERT_TRUE(u.vereinige_bna_daten());
        // Bytes are compared and not text, since the rows with umlauts depend on the exact coding.
        // Without a network file nothing is produced from the interruptions alone, hence the empty
        // last row.
        EXPECT_EQ(lies(pfad(QStringLiteral("2023_1234_1_bnadaten.xml"))), f.erwartet) << f.netz.constData();
    }
}

TEST_F(BnaUebertrager, BerichteJeArtErsetzt)
{
    schreibe(QStringLiteral("2023_1234_1_daten.xml"), "<?xml version=\"1.0\"?>\n<a/>\n");
    schreibe(QStringLiteral("2023_1234_1_status.xml"), "<?xml version=\"1.0\"?>\n<a/>\n");
    u.ButtonDaten_slot();
    // Held as a QPointer so that the test can see when the report is deleted.
    QPointer<CGXmlBericht> erster = u.gib_datenbericht();
    ASSERT_FALSE(erster.isNull());
    EXPECT_EQ(erster->gib_titel(), "Bericht über die an die BNetzA übertragenen Daten");
    // The status report lies between the two data reports and must still be there afterwards: a
    // new report replaces just the one of its own kind.
    u.ButtonStatus_slot();
    u.ButtonDaten_slot();
    EXPECT_TRUE(erster.isNull());
    ASSERT_NE(u.gib_statusbericht(), nullptr);
    // The HTML file takes its name from the XML file it shows and lies beside it.
    EXPECT_EQ(u.gib_datenbericht()->gib_htmldatei(), pfad(QStringLiteral("2023_1234_1_daten.html")));
    EXPECT_EQ(u.gib_statusbericht()->gib_htmldatei(), pfad(QStringLiteral("2023_1234_1_status.html")));
}

TEST_F(BnaUebertrager, Zertifikatsadresse)
{
    QSettings* alt = gib_konfiguration();
    QTemporaryDir verzeichnis;
    QSettings s(verzeichnis.filePath(QStringLiteral("k.conf")), QSettings::IniFormat);
    setze_konfiguration(&s);
    // With no entries at all, just the scheme remains. With all three, host, subpath and SOAP part
    // are joined without added slashes, so the entries bring their own.
    EXPECT_EQ(CBNAUebertrager::gib_zertifikatsadresse(), "https://");
    s.setValue(QStringLiteral("BNetzA/Zevav/Host"), QStringLiteral("ws.example"));
    s.setValue(QStringLiteral("BNetzA/Zevav/Subpath"), QStringLiteral("/pfad"));
    s.setValue(QStringLiteral("BNetzA/Zevav/SOAP"), QStringLiteral("/soap"));
    setze_konfiguration(&s);
    EXPECT_EQ(CBNAUebertrager::gib_zertifikatsadresse(), "https://ws.example/pfad/soap");
    // The settings object is local to this test, so the previous one has to be put back before it
    // goes out of scope.
    setze_konfiguration(alt);
}

TEST_F(BnaUebertrager, ZertifikatDerDienstadresseGezeigt)
{
    QTemporaryDir z;
    const netztest::SZertifikat dienst =
        netztest::erzeuge(z.path(), QStringLiteral("dienst"), QStringLiteral("/CN=127.0.0.1/O=Regulierer"), nullptr,
                          QStringLiteral("7"), false);
    ASSERT_FALSE(dienst.zertifikat.isNull());
    netztest::CCaImStandard vertrauen(dienst.zertifikat);
    netztest::CTestServer server([](const QByteArray&) { return netztest::http_antwort(200, "OK", "<ok/>"); },
                                 {dienst.zertifikat}, dienst.schluessel);
    QSettings* alt = gib_konfiguration();
    QTemporaryDir verzeichnis;
    QSettings s(verzeichnis.filePath(QStringLiteral("k.conf")), QSettings::IniFormat);
    // The server's port is known only at run time, so the service address is put together here.
    s.setValue(QStringLiteral("BNetzA/Zevav/Host"), QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
    s.setValue(QStringLiteral("BNetzA/Zevav/Subpath"), QStringLiteral("/ws"));
    s.setValue(QStringLiteral("BNetzA/Zevav/SOAP"), QStringLiteral("/soap"));
    setze_konfiguration(&s);
    QString adresse;
    QStringList kette;
    // The handler must be registered before the slot is called, because it does its work while the
    // certificate window is being shown.
    orvesta::test::beim_zeigen<CertificateInfo>(
        [&](CertificateInfo& d) {
            adresse = d.gib_ui()->url_label->text();
            // The certificate path is read after the reply has ended. The check for isFinished
            // comes first, since a signal already sent would not come again and the wait would use
            // up its 10 seconds.
            if (d.gib_antwort() != nullptr && !d.gib_antwort()->isFinished()) {
                QSignalSpy fertig(d.gib_antwort(), &QNetworkReply::finished);
                fertig.wait(10000);
            }
            for (int i = 0; i < d.gib_ui()->certificationPathView->count(); ++i)
                kette << d.gib_ui()->certificationPathView->item(i)->text();
        },
        true);
    u.ZeigeCertifikat_slot();
    // Put back before the checks, because a failing ASSERT leaves the test early and would leave
    // the configuration pointing to the local settings object.
    setze_konfiguration(alt);
    EXPECT_EQ(adresse, QStringLiteral("https://127.0.0.1:%1/ws/soap").arg(server.serverPort()));
    ASSERT_FALSE(server.fkoepfe.isEmpty());
    EXPECT_EQ(netztest::pfad_von(server.fkoepfe.first()), "/ws/soap");
    // The entry is made of the certificate's O and, in brackets, its CN, both given when it was
    // created above.
    EXPECT_EQ(kette.value(0), "Regulierer (127.0.0.1)");
}

TEST_F(BnaUebertrager, RueckfrageMitNeinAlsVorgabe)
{
    registriere_start(schreibe_standin(antwort_verhalten("DatenSenden", "T-2")));
    u.fkontrollnummer = CQString("K1");
    u.ftransaktionsnummer = CQString("T-1");
    // Without the callback the object shows a real message box, whose buttons this test examines.
    u.ffrage = nullptr;
    QStringList knoepfe;
    QString vorgabe;
    QString abbruch;
    orvesta::test::beim_zeigen<QMessageBox>([&](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons()) knoepfe << b->text();
        // A box may have no default or escape button. The empty string then makes the comparison
        // fail instead of crashing the test.
        vorgabe = box.defaultButton() ? box.defaultButton()->text() : QString();
        abbruch = box.escapeButton() ? box.escapeButton()->text() : QString();
        // Closes the box as Escape would, without pressing a button. That has to count as "Nein",
        // so there is no start and the old transaction number stays.
        box.reject();
    });
    u.BNASend_slot();
    EXPECT_EQ(knoepfe, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(vorgabe, "Nein");
    EXPECT_EQ(abbruch, "Nein");
    EXPECT_EQ(fstarts, 0);
    EXPECT_EQ(u.ftransaktionsnummer, "T-1");
}

TEST_F(BnaUebertrager, OhneNutzbarenSchluesselWirdNichtsGespeichert)
{
    // A key file of the wrong length, and one that cannot be made (below a file).
    QFile kaputt(fschluessel.filePath(QStringLiteral("kurz")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("zu kurz");
    kaputt.close();
    for (const QString& datei : {kaputt.fileName(), kaputt.fileName() + QStringLiteral("/x")}) {
        setze_benutzerschluessel_datei(datei);
        fmeldungen.clear();
        u.schreibe_kontrollnummer(CQString("1234"), CQString("K-geheim"));
        // Without a key the number must not be stored at all, not even as plain text.
        EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("BN_1234.conf")))) << datei;
        // The user is told exactly once for each attempt.
        EXPECT_EQ(fmeldungen.size(), 1) << datei;
    }
}

}  // namespace
