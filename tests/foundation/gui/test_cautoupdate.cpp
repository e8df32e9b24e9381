/*
 * Runs the updater from end to end against a local TLS server, with the download, the program
 * start and the user's clicks replaced by test objects. Constructing a CAutoUpdate performs the
 * whole run: it reads the version page, compares dates, shows the release notes with a question,
 * fetches and checks the archive and hands it to the starter. The tests then look at the recorded
 * addresses, messages and start arguments. The modal windows block inside that constructor, so the
 * CAntworter has to exist before it. The text parsers are tested on their own, without a server.
 */
#include "foundation/gui/cautoupdate.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/foundation/gui/netz_testhilfen.h"
#include "tests/support/testhilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using netztest::CTestServer;
using netztest::http_antwort;

// Loader over QNetworkAccessManager that trusts the test CA.
class CTestLader : public CUpdateLader {
public:
    explicit CTestLader(const QSslCertificate& ca) : fca(ca) {}
    // Blocks until the reply is complete by running a local event loop. The body goes to ziel if
    // one is given and otherwise replaces daten; it is handed over even after an error, so the
    // caller has to ask gib_ladefehler() before using it.
    void lade(QWidget*, const QString&, const QString&, const QString& adresse, QByteArray& daten,
              QIODevice* ziel) override
    {
        fadressen << adresse;
        QNetworkAccessManager manager;
        QNetworkRequest anfrage{QUrl(adresse)};
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // This replaces the list of authorities for the request, so a certificate not issued under
        // fca fails the handshake and ends up as a load error.
        ssl.setCaCertificates({fca});
        anfrage.setSslConfiguration(ssl);
        QNetworkReply* antwort = manager.get(anfrage);
        QEventLoop schleife;
        QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
        // Caps the wait at ten seconds, so that a server which does not answer fails the test and
        // does not hang it.
        QTimer::singleShot(10000, &schleife, &QEventLoop::quit);
        // A reply that had already finished would have sent its signal before the loop ran, and
        // the loop would then sit idle until the timer fired.
        if (!antwort->isFinished()) schleife.exec();
        // Three cases count as failure: the time ran out, the network layer reported an error, or
        // the status is not 200.
        ffehler = !antwort->isFinished() || antwort->error() != QNetworkReply::NoError ||
                  antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200;
        const QByteArray inhalt = antwort->readAll();
        if (ziel != nullptr)
            ziel->write(inhalt);
        else
            daten = inhalt;
        delete antwort;
    }
    bool gib_ladefehler() const override { return ffehler; }
    bool gib_ladeabbruch() const override { return false; }

    // Addresses in the order of the calls; the tests read from it what was fetched and what was
    // not.
    QStringList fadressen;

private:
    QSslCertificate fca;
    bool ffehler = false;
};

// Kept at namespace scope because merke_start is a plain function without an object to hold them.
// SetUp clears the arguments and the counter, while g_programm keeps the last started name.
QString g_programm;
QStringList g_argumente;
int g_starts = 0;
// Starts nothing and reports success, so the updater goes on as if the program were running.
bool merke_start(const QString& programm, const QStringList& argumente)
{
    g_programm = programm;
    g_argumente = argumente;
    ++g_starts;
    return true;
}

// Answers the modal windows: "Updaten" in the question box, OK elsewhere;
// keeps the texts of the message boxes.
class CAntworter : public QObject {
public:
    CAntworter()
    {
        // The timer keeps firing inside the event loop of an open modal window, which lets this
        // object answer while the code under test is still blocked in the window's exec().
        connect(&ftakt, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr) return;
            // QMessageBox is also a QDialog, so it has to be handled first; otherwise the reject
            // at the end could close it and its text would be lost.
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                fmeldungen << box->text();
                box->accept();
                return;
            }
            // Compares the caption exactly and skips hidden buttons. At most one click is made per
            // tick, because the click may close the window whose buttons are being walked through.
            for (QAbstractButton* knopf : w->findChildren<QAbstractButton*>()) {
                if (knopf->text() == fknopf && knopf->isVisible()) {
                    ++ffragen;
                    knopf->click();
                    return;
                }
            }
            // A dialog without the wanted button is rejected, so that it cannot block the test
            // forever.
            if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
        });
        ftakt.start(30);
    }
    QStringList fmeldungen;
    int ffragen = 0;
    // Caption of the button to press; a test that declines the update sets it to "Nein" before the
    // run.
    QString fknopf = "Updaten";

private:
    QTimer ftakt;
};

// Served as the download and also hashed by richtige_summe(), so the two match by construction.
// The blank after \x04 ends the escape; a "d" directly behind it would be read as a further hex
// digit.
const QByteArray ARCHIV = "PK\x03\x04 das Update-Archiv";

// Only the date and the type vary between tests, as these two decide whether an update is offered
// and of which kind. The number and the vmdatum stay fixed.
QByteArray versionsseite(const char* datum, const char* typ)
{
    return QByteArray("<html><body><p>x</p><div id=\"version\" class=\"v\"><span id=\"vnummer\">7.1"
                      "</span><span id=\"vtyp\">") +
           typ + "</span><span id=\"vdatum\">" + datum +
           "</span><span id=\"vmdatum\">01.01.2020</span></div></body></html>";
}

// The temporary folder of the process as long as it lives.
class CTempOrdner {
public:
    // QDir::tempPath() follows TMPDIR on Unix, so files the updater creates there land in pfad.
    explicit CTempOrdner(const QString& pfad)
    {
        if (fhatte) falt = qgetenv("TMPDIR");
        qputenv("TMPDIR", pfad.toUtf8());
    }
    // A variable that was unset is removed again and not left empty, since the two states are
    // different for other readers of the environment.
    ~CTempOrdner()
    {
        if (fhatte)
            qputenv("TMPDIR", falt);
        else
            qunsetenv("TMPDIR");
    }

private:
    // Member initialisers run before the constructor body, so this still sees the state from
    // before qputenv.
    const bool fhatte = qEnvironmentVariableIsSet("TMPDIR");
    QByteArray falt;
};

// Redirects the process-wide state of the updater (root folder, configuration, loader, starter and
// temporary folder) into the test directory and puts it back afterwards.
class AutoUpdate : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // Archives and scripts go to a temporary folder of the test's own.
        ASSERT_TRUE(QDir().mkpath(fverz.qpfad("tmp")));
        ftemp = std::make_unique<CTempOrdner>(fverz.qpfad("tmp"));
        // The old configuration and root must be read before they are replaced, as TearDown
        // restores exactly these values.
        falte_konfiguration = gib_konfiguration();
        falte_wurzel = gib_orvesta_root().absolutePath();
        setze_orvesta_root(CQString(fverz.qpfad()));
        // The updater program is expected in the root folder. An empty file is enough, because
        // merke_start only records its name.
        QFile updater(fverz.qpfad("Updater.exe"));
        ASSERT_TRUE(updater.open(QIODevice::WriteOnly));
        updater.close();
        ca = netztest::erzeuge(fverz.qpfad(), "ca", "/CN=Test CA", nullptr, "1", true);
        // The server certificate is issued by the test CA and carries the loopback address as its
        // name.
        blatt = netztest::erzeuge(fverz.qpfad(), "blatt", "/CN=127.0.0.1", &ca, "2", false);
        ASSERT_FALSE(blatt.zertifikat.isNull());
        lader = std::make_shared<CTestLader>(ca.zertifikat);
        setze_update_lader(lader);
        setze_update_starter(&merke_start);
        g_starts = 0;
        g_argumente.clear();
        fsettings.reset(new QSettings(fverz.qpfad("orvesta.ini"), QSettings::IniFormat));
        setze_konfiguration(fsettings.get());
    }
    void TearDown() override
    {
        // fsettings was installed as a raw pointer and dies with the fixture, so the former
        // configuration has to be back in place before that.
        setze_konfiguration(falte_konfiguration);
        setze_orvesta_root(CQString(falte_wurzel));
        setze_update_lader(nullptr);
        setze_update_starter(nullptr);
        ftemp.reset();
    }

    void setze(const QString& schluessel, const QString& wert) { fsettings->setValue(schluessel, wert); }

    // The handler captures both texts by value because it runs long after this function has
    // returned. Other paths than the four listed get a 404.
    std::unique_ptr<CTestServer> server(QByteArray version, QByteArray summe)
    {
        return std::make_unique<CTestServer>(
            [version, summe](const QByteArray& kopf) {
                const QByteArray pfad = netztest::pfad_von(kopf);
                if (pfad == "/version.html") return http_antwort(200, "OK", version);
                if (pfad == "/notes.html") return http_antwort(200, "OK", "<a name=top></a>Neu");
                if (pfad == "/update.zip") return http_antwort(200, "OK", ARCHIV);
                if (pfad == "/update.zip.sha256") return http_antwort(200, "OK", summe);
                return http_antwort(404, "Not Found", "");
            },
            QList<QSslCertificate>{blatt.zertifikat}, blatt.schluessel);
    }

    // update_basis moves only the archive to another server; the version page and the release
    // notes stay on s. The checksum gets no setting of its own.
    void adressen(const CTestServer& s, const QString& update_basis = QString())
    {
        setze("Update/versionsdatei", s.basis() + "/version.html");
        setze("Update/releasenotes", s.basis() + "/notes.html");
        setze("Update/updateURL", (update_basis.isEmpty() ? s.basis() : update_basis) + "/update.zip");
    }

    // Same layout as the output of sha256sum: 64 hex digits, two blanks, the file name.
    static QByteArray richtige_summe()
    {
        return QCryptographicHash::hash(ARCHIV, QCryptographicHash::Sha256).toHex() + "  update.zip\n";
    }

    std::unique_ptr<CTempOrdner> ftemp;
    QSettings* falte_konfiguration = nullptr;
    QString falte_wurzel;
    std::unique_ptr<QSettings> fsettings;
    netztest::SZertifikat ca, blatt;
    std::shared_ptr<CTestLader> lader;
};

TEST(AutoUpdateTexte, ProgrammdatumMitZweistelligemJahr)
{
    // Two-digit years are always placed in the 2000s, so 99 becomes 2099 and not 1999.
    EXPECT_EQ(lies_programmdatum("05.03.21"), QDate(2021, 3, 5));
    EXPECT_EQ(lies_programmdatum("31.12.99"), QDate(2099, 12, 31));
    EXPECT_FALSE(lies_programmdatum("kein Datum").isValid());
}

TEST(AutoUpdateTexte, Versionsdatei)
{
    SVersionsInfo info;
    QString fehler;
    ASSERT_TRUE(lies_versionsdatei("<div id=\"version\" x=\"1\"><span id=\"vnummer\">1</span>"
                                   "<span id=\"vnummer\">2</span><span id=\"vtyp\">Major-Release"
                                   "</span><span id=\"vdatum\">03.04.2022</span><b>x</b></div>",
                                   info, fehler))
        << fehler.toStdString();
    // The repeated vnummer shows that the last value wins. Unknown elements and attributes are
    // passed over, and the absent vmdatum leaves an invalid date without making the page an error.
    EXPECT_EQ(info.nummer, "2");
    EXPECT_EQ(info.typ, "Major-Release");
    EXPECT_EQ(info.datum, QDate(2022, 4, 3));
    EXPECT_FALSE(info.major_datum.isValid());

    SVersionsInfo leer;
    EXPECT_FALSE(lies_versionsdatei("<html>ohne Marke</html>", leer, fehler));
    // The message has to name the position at which parsing stopped.
    EXPECT_TRUE(fehler.contains(" at line ")) << fehler.toStdString();
    // The span is never closed before the div ends, so the page is refused although the marker is
    // there.
    EXPECT_FALSE(lies_versionsdatei("<div id=\"version\" ><span id=\"vdatum\">1</div>", leer, fehler));
}

TEST(AutoUpdateTexte, PlatzhalterUndPruefsumme)
{
    // Each known placeholder is replaced wherever it occurs, $TEMP$ twice here, and an unknown one
    // stays in the text unchanged.
    EXPECT_EQ(fuelle_installationsscript("$TEMP$\\a $TEMP$ $APP$ $SETUPZIP$ $SETUPEXE$ $EXE$ "
                                         "$UPDATEREXE$ $APPDIR$ $UNBEKANNT$",
                                         "e", "u", "Orvesta", "t", "d", "s.zip", "setup"),
              "t\\a t Orvesta s.zip setup e u d $UNBEKANNT$");
    const QByteArray summe(64, 'A');
    // The sum is returned in lower case and without the file name, so it can be compared directly
    // with toHex(). Wrong length and non-hex characters both give an empty result.
    EXPECT_EQ(lies_sha256_summe(summe + "  datei.zip\n"), QByteArray(64, 'a'));
    EXPECT_TRUE(lies_sha256_summe("zu kurz").isEmpty());
    EXPECT_TRUE(lies_sha256_summe(QByteArray(64, 'x')).isEmpty());
}

TEST_F(AutoUpdate, AktuelleVersionLaedtNichtsWeiter)
{
    // The page carries the same day as the program, 05.03.2021, which counts as current; neither
    // the notes nor the archive may be requested.
    auto s = server(versionsseite("05.03.2021", "normal"), richtige_summe());
    adressen(*s);
    CAntworter antworter;
    CAutoUpdate update(nullptr, "05.03.21", "7.0", "Orvesta", false, false);
    EXPECT_TRUE(update.ist_aktuell());
    EXPECT_FALSE(update.ist_gestartet());
    EXPECT_EQ(lader->fadressen, QStringList({s->basis() + "/version.html"}));
    EXPECT_TRUE(antworter.fmeldungen.isEmpty());
}

TEST_F(AutoUpdate, GeprueftesArchivStartetDenUpdater)
{
    // One day newer than the program date is enough to offer the update.
    auto s = server(versionsseite("06.03.2021", "normal"), richtige_summe());
    adressen(*s);
    CAntworter antworter;
    CAutoUpdate update(nullptr, "05.03.21", "7.0", "Orvesta", false, false);
    EXPECT_FALSE(update.ist_aktuell());
    ASSERT_TRUE(update.ist_gestartet()) << antworter.fmeldungen.join("|").toStdString();
    EXPECT_EQ(antworter.ffragen, 1);
    EXPECT_EQ(g_programm, fverz.qpfad("Updater.exe"));
    // The arguments are the mode, the archive's file name, its folder, "/dst" and the target
    // folder. Name and folder arrive separately and are joined again below to read the archive.
    ASSERT_EQ(g_argumente.size(), 5);
    EXPECT_EQ(g_argumente[0], "/Install");
    EXPECT_TRUE(g_argumente[1].startsWith("update_")) << g_argumente[1].toStdString();
    EXPECT_EQ(g_argumente[3], "/dst");
    EXPECT_EQ(g_argumente[4], QDir(fverz.qpfad()).absolutePath());
    QFile archiv(g_argumente[2] + "/" + g_argumente[1]);
    ASSERT_TRUE(archiv.open(QIODevice::ReadOnly));
    EXPECT_EQ(archiv.readAll(), ARCHIV);
    archiv.close();
    archiv.remove();
}

TEST_F(AutoUpdate, FalschePruefsummeVerhindertDenStart)
{
    const QByteArray falsch = QByteArray(64, '0') + "\n";
    // The first sum is well formed but wrong, the second is no sum at all. Both must stop the run
    // before the starter is called.
    for (const QByteArray& summe : {falsch, QByteArray("keine Summe")}) {
        auto s = server(versionsseite("06.03.2021", "normal"), summe);
        adressen(*s);
        CAntworter antworter;
        CAutoUpdate update(nullptr, "05.03.21", "7.0", "Orvesta", false, false);
        EXPECT_FALSE(update.ist_gestartet());
        EXPECT_EQ(g_starts, 0);
        ASSERT_FALSE(antworter.fmeldungen.isEmpty());
        EXPECT_TRUE(antworter.fmeldungen.last().contains("SHA-256"))
            << antworter.fmeldungen.last().toStdString();
    }
}

TEST_F(AutoUpdate, ArchivNurUeberHttps)
{
    auto s = server(versionsseite("06.03.2021", "normal"), richtige_summe());
    // Built without certificates, this server speaks plain HTTP. Its list of request headers must
    // stay empty, which proves that the address is refused before any connection carries a
    // request.
    CTestServer klartext([](const QByteArray&) { return http_antwort(200, "OK", ARCHIV); });
    adressen(*s, klartext.basis());
    CAntworter antworter;
    CAutoUpdate update(nullptr, "05.03.21", "7.0", "Orvesta", false, false);
    EXPECT_FALSE(update.ist_gestartet());
    EXPECT_EQ(g_starts, 0);
    EXPECT_TRUE(klartext.fkoepfe.isEmpty());
    ASSERT_FALSE(antworter.fmeldungen.isEmpty());
    EXPECT_TRUE(antworter.fmeldungen.last().contains("https"));
}

TEST_F(AutoUpdate, NeinLaedtNichts)
{
    auto s = server(versionsseite("06.03.2021", "normal"), richtige_summe());
    adressen(*s);
    CAntworter antworter;
    antworter.fknopf = "Nein";
    CAutoUpdate update(nullptr, "05.03.21", "7.0", "Orvesta", false, false);
    EXPECT_FALSE(update.ist_aktuell());
    EXPECT_FALSE(update.ist_gestartet());
    // Two addresses: the version page and the release notes. Both are needed for the question,
    // while nothing more may be loaded after the refusal.
    EXPECT_EQ(lader->fadressen.size(), 2);
}

TEST_F(AutoUpdate, NeuinstallationOhneSetupUrlIstFehler)
{
    // The type "Major-Release" turns the run into a new installation. Page and addresses equal
    // those of the next test, but with false as the last constructor argument the run ends in the
    // error message, whereas true fetches update.zip.
    auto s = server(versionsseite("06.03.2021", "Major-Release"), richtige_summe());
    adressen(*s);
    CAntworter antworter;
    CAutoUpdate update(nullptr, "05.03.21", "7.0", "Orvesta", false, false);
    EXPECT_FALSE(update.ist_gestartet());
    ASSERT_FALSE(antworter.fmeldungen.isEmpty());
    EXPECT_EQ(antworter.fmeldungen.last(), "Interner Fehler: Fehlende Angabe zum Update-Zip !");
}

TEST_F(AutoUpdate, NeuinstallationFolgtKeinemGelegtenLink)
{
    // A link planted under the old fixed name in the temporary folder.
    orvesta::test::schreibe_datei(fverz.pfad("opfer.txt"), "bleibt");
    // Opening this name for writing would follow the link and overwrite opfer.txt, whose content
    // is compared after the run.
    ASSERT_TRUE(QFile::link(fverz.qpfad("opfer.txt"), fverz.qpfad("tmp/update.zip")));

    auto s = server(versionsseite("06.03.2021", "Major-Release"), richtige_summe());
    adressen(*s);
    {
        CAntworter antworter;
        CAutoUpdate update(nullptr, "05.03.21", "7.0", "Orvesta", false, true);
        EXPECT_FALSE(update.ist_gestartet());
    }
    // The inner block has already destroyed the updater, so these checks see what remains on disk
    // after its destructor.
    EXPECT_EQ(orvesta::test::lese_datei(fverz.pfad("opfer.txt")), "bleibt");
    EXPECT_TRUE(lader->fadressen.contains(s->basis() + "/update.zip"));
    // The archive went to a file of its own, readable by its owner only.
    const QStringList archive =
        QDir(fverz.qpfad("tmp")).entryList({"update_*.zip"}, QDir::Files | QDir::Hidden);
    // The pattern needs the underscore, so the link update.zip itself is not counted.
    ASSERT_EQ(archive.size(), 1) << archive.join(",").toStdString();
    const QFileInfo archiv(fverz.qpfad("tmp/" + archive.first()));
    EXPECT_EQ(archiv.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}

TEST_F(AutoUpdate, OhneLaderKeinUpdate)
{
    // Without a loader the version cannot be determined. The run then reports itself as current
    // and leaves exactly one message.
    setze_update_lader(nullptr);
    CAntworter antworter;
    CAutoUpdate update(nullptr, "05.03.21", "7.0", "Orvesta", false, true);
    EXPECT_TRUE(update.ist_aktuell());
    EXPECT_FALSE(update.ist_gestartet());
    ASSERT_EQ(antworter.fmeldungen.size(), 1);
    EXPECT_TRUE(antworter.fmeldungen[0].startsWith("Die aktuelle Version kann nicht ermittelt werden !"));
}

TEST_F(AutoUpdate, InstallationsskriptWirdAlsProgrammGestartet)
{
    QDir().mkpath(fverz.qpfad("support"));
    orvesta::test::schreibe_datei(fverz.pfad("support/template_setup.txt"),
                                  "#!/bin/sh\necho $APP$ $SETUPZIP$ $TEMP$ $TEMP$\n");
    setze("Update/setupEXE", "setup.exe");
    CAntworter antworter;
    // The date lies before the program date, so the constructor starts nothing and the recorded
    // start below can only come from schreibe_installationsscript().
    auto s = server(versionsseite("01.01.2000", "normal"), richtige_summe());
    adressen(*s);
    CAutoUpdate update(nullptr, "05.03.21", "7.0", "Orvesta", false, false);
    ASSERT_TRUE(update.schreibe_installationsscript(fverz.qpfad("setup_ab12.zip")));
    // The script is started directly as the program, with no arguments; its values are already
    // filled into the text and its execute bit has to be set.
    EXPECT_TRUE(g_argumente.isEmpty());
    EXPECT_TRUE(QFileInfo(g_programm).fileName().startsWith("setup_"));
    EXPECT_TRUE(QFileInfo(g_programm).isExecutable());
    QFile skript(g_programm);
    ASSERT_TRUE(skript.open(QIODevice::ReadOnly));
    const QString temp = QDir::tempPath();
    // $SETUPZIP$ becomes the bare file name although a full path was passed in, and both $TEMP$
    // marks are filled.
    EXPECT_EQ(QString::fromUtf8(skript.readAll()).toStdString(),
              ("#!/bin/sh\necho Orvesta setup_ab12.zip " + temp + " " + temp + "\n").toStdString());
    skript.remove();
}

}  // namespace
