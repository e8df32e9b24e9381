// The first start of a user's data folder: the start script sets it up once,
// runs kora_server on a free loopback port and OrvestaQt pointed at it, and
// stops the server afterwards; the first administrator logs in at that
// server through the desktop's user administration.
#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/programm/prozesslauf.h"
#include "tests/zevav/programm/startfenster.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/anmeldung/cuserman.h"
#include "users/verwaltung/cbenutzerverwaltung.h"
#include "zevav/app/orvestaqtmainwindow.h"
#include "zevav/app/programm_ersteinrichtung.h"
#include "zevav/app/programm_start.h"
#include "zevav/db/client_verbindung.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <optional>

namespace {

// Runs the start script and the built programs as child processes in a temporary data folder and
// checks what set-up leaves there, who can log in and what desktop and server report. The base
// fixture drives the script and looks into the folder; the derived one keeps kora_server running
// and brings the desktop's services up inside the test process. The server's port travels from its
// ready line into the desktop's address file and from there into the client settings, so those
// steps have a fixed order. Current directory, control data and dialog factory are process-wide
// and shared by the tests.
const QString KENNWORT = QStringLiteral("Erst-Kennwort-42");

// The folder of the OrvestaQt binary, "/b" for "/b/OrvestaQt"; kora_server and
// orvesta_ersteinrichtung are started from it too.
QString bin_ordner() { return QFileInfo(QStringLiteral(ORVESTAQT_PROGRAMM)).absolutePath(); }

using orvesta::test::SLauf;

SLauf starte(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung,
             const QString& ordner)
{
    return orvesta::test::starte_prozess(programm, argumente, umgebung, ordner, 180000);
}

class Erststart : public orvesta::test::ImTempVerzeichnis {
protected:
    // The child's environment is the test's own with both data locations moved below the temporary
    // folder, so a run cannot touch the real user's data.
    QProcessEnvironment umgebung(bool mit_kennwort) const
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        // Must agree with ordner(): the data home is "daten", and the programs are expected to
        // make "orvesta" below it.
        u.insert(QStringLiteral("XDG_DATA_HOME"), fverz.qpfad(QStringLiteral("daten")));
        u.insert(QStringLiteral("HOME"), fverz.qpfad());
        // The offscreen platform lets the program start on a machine without a display.
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Removed first because the caller's environment may carry the variable, and the runs
        // without a password would then find one.
        u.remove(QStringLiteral("ORVESTA_ADMIN_PASSWORD"));
        if (mit_kennwort) u.insert(QStringLiteral("ORVESTA_ADMIN_PASSWORD"), KENNWORT);
        return u;
    }
    SLauf start(const QStringList& argumente, bool mit_kennwort)
    {
        // The script takes the program folder as its first argument and the program's own
        // arguments after it, here for instance the bin folder and then "-version".
        return starte(QString::fromStdString(orvesta::test::quellpfad("scripts/orvesta-start")),
                      QStringList{bin_ordner()} + argumente, umgebung(mit_kennwort), fverz.qpfad());
    }
    SDatenordner ordner() const { return SDatenordner{fverz.qpfad(QStringLiteral("daten/orvesta"))}; }
    // Rows "name|right|stored password" of the user table.
    QStringList anwender() const
    {
        // The inner block ends the lives of the query and the database handle before
        // removeDatabase(); Qt warns that the connection is still in use if a handle outlives it.
        // Removing it lets a second call in the same test add the same connection name again.
        QStringList zeilen;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("erststart_blick"));
            db.setDatabaseName(ordner().bv_datenbank());
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM ux_anwender")));
            while (q.next()) {
                QStringList werte;
                // Takes the first eight columns in table order and joins them with "|", so the
                // checks on a row depend on the order of the columns.
                for (int i = 0; i < 8; ++i) werte << q.value(i).toString();
                zeilen << werte.join(QLatin1Char('|'));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("erststart_blick"));
        return zeilen;
    }
    // True when a file of the folder holds the password in clear.
    bool kennwort_im_klartext() const
    {
        // Walks the whole tree, so the database, the control files and the logs are all searched
        // as raw bytes for the UTF-8 form of the password; the first hit ends the search.
        QDirIterator it(ordner().ordner, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(KENNWORT.toUtf8())) return true;
        }
        return false;
    }
};

TEST_F(Erststart, RichtetEinmalEinUndBeendetDenServer)
{
    // With "-version" the program prints its version and ends, yet the script still goes through
    // set-up, server start and server stop around it.
    const SLauf erster = start({QStringLiteral("-version")}, true);
    ASSERT_EQ(erster.exitcode, 0) << erster.fehler.toStdString();
    EXPECT_TRUE(erster.ausgabe.contains(QStringLiteral("Orvesta 64bit Version BETA"))) << erster.ausgabe.toStdString();
    const SDatenordner o = ordner();
    // The marker, the databases and the control files of server and desktop must all be there
    // after a single start.
    for (const QString& datei : {o.fertig_marke(), o.strom_datenbank(), o.server() + "/steuer_kora_server.txt",
                                 o.server() + "/einstellungen_db.inf", o.desktop() + "/orvesta_steuer.dat",
                                 o.desktop() + "/einstellungen_db.inf"})
        EXPECT_TRUE(QFileInfo::exists(datei)) << datei.toStdString();
    // Only the user may read the folder.
    EXPECT_EQ(QFileInfo(o.ordner).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    const QStringList zeilen = anwender();
    ASSERT_EQ(zeilen.size(), 1);
    // The bars pin whole neighbouring fields: the name of the user running the test, directly
    // followed by a field that begins with the hash scheme.
    EXPECT_TRUE(zeilen.front().contains(QStringLiteral("|") + gib_benutzername() + QStringLiteral("|pbkdf2-sha256$")))
        << zeilen.front().toStdString();
    // The last of the eight columns read must be exactly "A".
    EXPECT_TRUE(zeilen.front().endsWith(QStringLiteral("|A"))) << zeilen.front().toStdString();
    EXPECT_FALSE(kennwort_im_klartext());
    // The server's output was kept in a file, so both ends of its life can be checked after the
    // script has returned: ready on the loopback address, then ended.
    const std::string server = orvesta::test::lese_datei((o.server() + "/kora_server.out").toStdString());
    EXPECT_NE(server.find("gRPC-Server bereit auf 127.0.0.1:"), std::string::npos) << server;
    EXPECT_NE(server.find("Server beendet"), std::string::npos) << server;
    const QString adresse = QString::fromStdString(orvesta::test::lese_datei((o.desktop() + "/einstellungen_db.inf").toStdString()));
    // The port must follow the host line directly and start with a digit from 1 to 9, so an
    // address file still holding "OV2-Port = 0" does not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("OV2-Host = 127\\.0\\.0\\.1\nOV2-Port = [1-9][0-9]*\n")).match(adresse).hasMatch())
        << adresse.toStdString();

    // The second call needs no password and keeps the folder.
    const SLauf zweiter = start({QStringLiteral("-version")}, false);
    EXPECT_EQ(zweiter.exitcode, 0) << zweiter.fehler.toStdString();
    // Equal rows, stored hash included, show that the second start neither added a user nor set
    // the password anew.
    EXPECT_EQ(anwender(), zeilen);
}

TEST_F(Erststart, OhneKennwortOderMitKurzemNichts)
{
    // No terminal and no ORVESTA_ADMIN_PASSWORD: nothing is set up, no
    // password is made up.
    SLauf lauf = start({QStringLiteral("-version")}, false);
    EXPECT_EQ(lauf.exitcode, 1);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("ORVESTA_ADMIN_PASSWORD"))) << lauf.fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ordner().fertig_marke()));

    // start() can pass KENNWORT or nothing, so the short password is put into the environment by
    // hand and the script is called through starte().
    QProcessEnvironment u = umgebung(false);
    // Four characters, below the minimum of eight that the message names.
    u.insert(QStringLiteral("ORVESTA_ADMIN_PASSWORD"), QStringLiteral("kurz"));
    lauf = starte(QString::fromStdString(orvesta::test::quellpfad("scripts/orvesta-start")),
                  {bin_ordner(), QStringLiteral("-version")}, u, fverz.qpfad());
    EXPECT_EQ(lauf.exitcode, 1);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("mindestens 8 Zeichen"))) << lauf.fehler.toStdString();
    // The marker must be missing after a refused attempt, otherwise the next start would take the
    // folder as set up.
    EXPECT_FALSE(QFileInfo::exists(ordner().fertig_marke()));
}

// The password the user types into the login dialog, or a cancel.
class CTestAnmeldeDialog : public CAnmeldeDialog {
public:
    CTestAnmeldeDialog(QString kennwort, bool abbrechen) : fkennwort(std::move(kennwort)), fabbrechen(abbrechen) {}
    // The overrides with empty bodies drop what the login wants to show, since there is no window
    // to show it in.
    void setze_anwenderfeld(const CQString&) override {}
    // As the dialog shows them: filled by the login, the first entries chosen.
    QComboBox* gib_anwender_combobox() override { return &fanwender; }
    QComboBox* gib_modul_combobox() override { return &fmodul; }
    void zeige_modulauswahl() override {}
    void leere_kennwort() override {}
    CQString gib_kennwort() const override { return CQString(fkennwort); }
    // Confirms once and then cancels: the first call sees 0 and returns true, the second sees 1
    // and returns false. A login that asks again after a wrong password therefore comes to an end
    // instead of looping. With fabbrechen set, the first call already returns false.
    bool ausfuehren() override { return !fabbrechen && fversuche++ == 0; }

private:
    QComboBox fanwender;
    QComboBox fmodul;
    QString fkennwort;
    bool fabbrechen;
    mutable int fversuche = 0;
};

// kora_server on the set-up folder, started by the test; the desktop's
// control file read in this process as OrvestaQt reads it.
class ErststartAnmeldung : public Erststart {
protected:
    void SetUp() override
    {
        // Calls the set-up program directly instead of the script, because the script stops its
        // server at the end and these tests need one that stays up.
        const SLauf einrichtung =
            starte(bin_ordner() + QStringLiteral("/orvesta_ersteinrichtung"), {ordner().ordner}, umgebung(true), fverz.qpfad());
        ASSERT_EQ(einrichtung.exitcode, 0) << einrichtung.fehler.toStdString();
        // The server starts in the folder where set-up put its control files.
        fserver.setWorkingDirectory(ordner().server());
        // Merged so that the ready line is found whichever channel the server prints it on.
        fserver.setProcessChannelMode(QProcess::MergedChannels);
        fserver.start(bin_ordner() + QStringLiteral("/kora_server"), {QStringLiteral("-console")});
        ASSERT_TRUE(fserver.waitForStarted(10000));
        QString ausgabe;
        QElapsedTimer uhr;
        uhr.start();
        const QRegularExpression bereit(QStringLiteral("gRPC-Server bereit auf 127\\.0\\.0\\.1:(\\d+)\n"));
        QRegularExpressionMatch treffer;
        // Ends when the ready line is complete, when the server has died or after two minutes. The
        // text is collected across reads because readAll() empties the buffer.
        while (uhr.elapsed() < 120000 && !(treffer = bereit.match(ausgabe)).hasMatch() &&
               fserver.state() != QProcess::NotRunning) {
            // A short wait, so that a dead server and the time limit are noticed even when no
            // output comes.
            fserver.waitForReadyRead(200);
            ausgabe += QString::fromLocal8Bit(fserver.readAll());
        }
        ASSERT_TRUE(treffer.hasMatch()) << ausgabe.toStdString();
        fserverausgabe = ausgabe;
        // Puts the port the server really got into the desktop's address file; this has to happen
        // before that file is read into the client settings below.
        ASSERT_TRUE(schreibe_serveradresse(ordner(), treffer.captured(1).toUInt()).isEmpty());

        // The description files of the repository, as the program finds its own.
        setze_orvesta_root(CQString(QDir(QString::fromStdString(orvesta::test::quellpfad("support")) + QStringLiteral("/.."))
                                        .absolutePath()));
        // Remembered before the change, because TearDown() goes back to it and takes an empty
        // value to mean that the directory was never changed.
        fvorher = QDir::currentPath();
        // The address file is opened below by its bare name, so the desktop folder must be the
        // current directory by then.
        QDir::setCurrent(ordner().desktop());
        CSessionVars::gib_instanz().setze_modus(false);
        CClientVerbindung::setze_einstellungen(lese_einstellungen_db(QStringLiteral("einstellungen_db.inf")));
        registriere_programmdienste();
        // The control data belong to the process and may be left from an earlier test, so they are
        // created only when there are none; lese_steuerdatei() then reads this folder's values.
        if (!gib_steuerdaten(false)) erzeuge_steuerdaten();
        ASSERT_TRUE(lese_steuerdatei());
        setze_mit_benutzerverwaltung(true);
        // After the program's services: the messages are kept, not shown.
        fmeldungen.emplace();
    }
    void TearDown() override
    {
        // Runs even when SetUp() stopped at a failed assertion, so each step copes with a part
        // that was never set up. The user administration goes first, while its server is still
        // running.
        fverwaltung.reset();
        fmeldungen.reset();
        setze_anmeldedialog_fabrik({});
        if (!fvorher.isEmpty()) QDir::setCurrent(fvorher);
        if (fserver.state() != QProcess::NotRunning) {
            // Asks the server to end and gives it 30 seconds before killing it.
            fserver.terminate();
            if (!fserver.waitForFinished(30000)) fserver.kill();
        }
    }
    void anmelden(const QString& kennwort, bool abbrechen)
    {
        // Captures by value, because the factory stays installed after this method has returned.
        setze_anmeldedialog_fabrik([kennwort, abbrechen](QWidget*) {
            return std::unique_ptr<CAnmeldeDialog>(new CTestAnmeldeDialog(kennwort, abbrechen));
        });
        // The login happens while this object is built, so the factory must be in place before,
        // and the callers can ask for the result right afterwards.
        fverwaltung = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
    }

    // The folders where a start may leave its "fehler.txt".
    QStringList fehlerdateien() const
    {
        QStringList da;
        // The range is evaluated before the loop variable exists, so ordner() here still calls the
        // method; inside the loop the same name means one path.
        for (const QString& ordner : {ordner().server(), ordner().desktop(), fverz.qpfad()})
            if (QFileInfo::exists(ordner + QStringLiteral("/fehler.txt"))) da << ordner + QStringLiteral("/fehler.txt");
        return da;
    }

    // Optional so that SetUp() can create it late and TearDown() can end it before the rest.
    std::optional<orvesta::test::CBVMeldungen> fmeldungen;
    orvesta::test::CBoxSchliesser fboxen;
    QProcess fserver;
    // What the server printed up to its ready line; later output is not added.
    QString fserverausgabe;
    QString fvorher;
    std::unique_ptr<CBenutzerVerwaltung> fverwaltung;
};

TEST_F(ErststartAnmeldung, AdministratorMeldetSichAnUndAndereNicht)
{
    // A wrong password, the right one with the dialog cancelled, and the right one confirmed; the
    // last alone may log in. The failing cases come first, so they cannot pass or fail on rights
    // left by a successful login.
    const struct {
        QString kennwort;
        bool abbrechen;
        bool angemeldet;
    } faelle[] = {{QStringLiteral("falsch-falsch"), false, false}, {KENNWORT, true, false}, {KENNWORT, false, true}};
    for (const auto& f : faelle) {
        // Ends the previous case's administration before the user name is set again and the next
        // one is built.
        fverwaltung.reset();
        // Each case is a new start: its user is the one of the control file.
        setze_anwender(CQString(gib_benutzername()));
        anmelden(f.kennwort, f.abbrechen);
        EXPECT_EQ(fverwaltung->ist_verbunden(), f.angemeldet) << f.kennwort.toStdString() << " " << f.abbrechen << ": "
                                                             << fmeldungen->texte.join('|').toStdString();
        EXPECT_EQ(CUserMan::gib_b_admin(), f.angemeldet) << f.kennwort.toStdString();
    }
    fverwaltung.reset();
}

// A line of a start-up log that reports a failure.
bool ist_fehlerzeile(const QString& zeile)
{
    // The word boundaries apply to the first group alone: "Fehler: x" counts, "Fehlerdatei" does
    // not, while the other phrases count anywhere in the line. Case matters throughout.
    static const QRegularExpression fehler(
        QStringLiteral("\\b(Fehler|FEHLER)\\b|nicht zum Lesen|nicht gefunden|nicht vorhanden|ACHTUNG|\\[ERROR\\]"));
    return fehler.match(zeile).hasMatch();
}

// Returns the lines themselves rather than a count, so a failed comparison with the empty list
// shows what was reported.
QStringList fehlerzeilen(const QString& text)
{
    QStringList zeilen;
    for (const QString& z : text.split(QLatin1Char('\n')))
        if (ist_fehlerzeile(z)) zeilen << z;
    return zeilen;
}

TEST_F(ErststartAnmeldung, DatenladenOhneFehlerzeileUndOhneFehlerdatei)
{
    // Registered before login and load, so that their messages are caught as well; the check for
    // unreadable files at the end depends on it.
    infobasis_test::Sammler log;
    log.melde_an_loggruppen();
    setze_anwender(CQString(gib_benutzername()));
    anmelden(KENNWORT, false);
    ASSERT_TRUE(fverwaltung->ist_verbunden()) << fmeldungen->texte.join('|').toStdString();
    // The start's load in its window "Orvesta - Initialisierung".
    const orvesta::test::SStartfenster fenster = orvesta::test::lade_im_startfenster();
    const QString& protokoll = fenster.protokoll;
    const bool offen = fenster.offen;
    // Proves that the load got as far as this step; an empty protocol would otherwise pass the
    // search for error lines.
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Einlesen Regelwerk Störungsdaten..."))) << protokoll.toStdString();
    EXPECT_EQ(fehlerzeilen(protokoll), QStringList()) << protokoll.toStdString();
    // Kept open only when it reported an error.
    EXPECT_FALSE(offen) << protokoll.toStdString();
    EXPECT_EQ(fehlerzeilen(fserverausgabe), QStringList()) << fserverausgabe.toStdString();
    // The server's own log of its data load.
    const QString serverlog = QString::fromStdString(orvesta::test::lese_datei((ordner().server() + "/kora_server.log").toStdString()));
    EXPECT_TRUE(serverlog.contains(QStringLiteral("Regelwerk Störungsdaten eingelesen"))) << serverlog.toStdString();
    // Error lines count here if they name one of these steps, whatever their level; the check
    // after it takes the opposite view and goes by the level alone.
    for (const char* schritt : {"Textauswahl", "Netzbereiberliste", "Netzbetreiber", "Regelwerk", "Kann Datei"})
        for (const QString& zeile : fehlerzeilen(serverlog))
            EXPECT_FALSE(zeile.contains(QLatin1String(schritt))) << zeile.toStdString();
    // Nor any other line of the server's log at error level or above.
    static const QRegularExpression schwer(QStringLiteral("\\[(ERROR|CRIT|ALERT|FATAL|EMERG)\\]"));
    QStringList schwere;
    for (const QString& zeile : serverlog.split(QLatin1Char('\n')))
        if (schwer.match(zeile).hasMatch()) schwere << zeile;
    EXPECT_TRUE(schwere.isEmpty()) << schwere.join(QLatin1Char('\n')).toStdString();
    // The control-data store of the installation is open.
    EXPECT_TRUE(serverlog.contains(QStringLiteral("Verbindung zur Datenbank aufgebaut (Steuerdaten)"))) << serverlog.toStdString();
    EXPECT_EQ(fehlerdateien(), QStringList());
    // Every file the start reads is there: the customer's name comes from
    // the shipped file, and no line of the log names a file it could not read.
    EXPECT_EQ(gib_kundenname(0).toStdString(), "default");
    // Collects the texts first, so that one failure lists all unreadable files together.
    QStringList unlesbar;
    for (const auto& zeile : log.zeilen)
        if (zeile.first.contains(QStringLiteral("nicht zum Lesen oeffnen"))) unlesbar << zeile.first;
    EXPECT_EQ(unlesbar, QStringList()) << unlesbar.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ErststartAnmeldung, HauptfensterNachDerAnmeldung)
{
    OrvestaQtMainWindow* fenster = OrvestaQtMainWindow::gib_instanz();
    // Skips rather than fails while there is no main window to test.
    if (!fenster) GTEST_SKIP() << "Das Hauptfenster wird in diesem Stand noch nicht gebaut";
    setze_anwender(CQString(gib_benutzername()));
    // The window performs the login itself, so the test installs just the factory and does not go
    // through anmelden(), which would build a second user administration.
    setze_anmeldedialog_fabrik([](QWidget*) { return std::unique_ptr<CAnmeldeDialog>(new CTestAnmeldeDialog(KENNWORT, false)); });
    fenster->resize(1280, 800);
    fenster->show();
    fenster->einrichten_nach_anmeldung();
    EXPECT_FALSE(fenster->ist_programmende_angefordert()) << fmeldungen->texte.join('|').toStdString();
    EXPECT_TRUE(CUserMan::gib_b_admin());
    EXPECT_EQ(gib_app_modus(), 0u);
    // Fatal, because the pointer is used in the checks that follow.
    ASSERT_NE(fenster->fhilfemenue, nullptr);
    // The help menu holds the window's own help actions: "Manual" on F1.
    ASSERT_NE(fenster->fakt_manual, nullptr);
    EXPECT_TRUE(fenster->fhilfemenue->actions().contains(fenster->fakt_manual));
    EXPECT_EQ(fenster->fakt_manual->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(fenster->fhilfemenue->actions().contains(fenster->fakt_info));
    // Lets pending layout and paint events run before the window is grabbed as a picture.
    QCoreApplication::processEvents();
    // Kept under the build folder as the picture of the logged-in start.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/hauptfenster_nach_anmeldung.png");
    EXPECT_TRUE(fenster->grab().save(bild)) << bild.toStdString();
}

// A Qt message handler is a plain function without a context argument, so the warnings go into a
// list that the whole process shares.
QStringList& qt_warnungen()
{
    static QStringList warnungen;
    return warnungen;
}

void sammle_warnung(QtMsgType typ, const QMessageLogContext&, const QString& text)
{
    // What the headless platform and a missing runtime folder say is not the
    // program's.
    if (typ == QtDebugMsg || typ == QtInfoMsg || text.contains(QStringLiteral("propagateSizeHints")) ||
        text.startsWith(QStringLiteral("QStandardPaths:")))
        return;
    qt_warnungen() << text;
}

TEST_F(ErststartAnmeldung, StartOhneQtWarnungUndOhneBereichsmeldung)
{
    // The list outlives a single test, so older entries must go before the new handler is
    // installed.
    qt_warnungen().clear();
    // Handler and capture are in place before the window is fetched, so messages from its creation
    // are caught too.
    const QtMessageHandler vorher = qInstallMessageHandler(sammle_warnung);
    testing::internal::CaptureStdout();
    OrvestaQtMainWindow* fenster = OrvestaQtMainWindow::gib_instanz();
    if (fenster) {
        setze_anwender(CQString(gib_benutzername()));
        setze_anmeldedialog_fabrik([](QWidget*) { return std::unique_ptr<CAnmeldeDialog>(new CTestAnmeldeDialog(KENNWORT, false)); });
        fenster->show();
        fenster->einrichten_nach_anmeldung();
        QCoreApplication::processEvents();
    }
    // The capture is ended and the old handler restored before anything else, because GTEST_SKIP()
    // returns from the test at once and would leave both active for the tests after it.
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    qInstallMessageHandler(vorher);
    if (!fenster) GTEST_SKIP() << "Das Hauptfenster wird in diesem Stand noch nicht gebaut";
    EXPECT_TRUE(qt_warnungen().isEmpty()) << qt_warnungen().join('\n').toStdString();
    EXPECT_EQ(ausgabe.find("nicht erlaubt"), std::string::npos) << ausgabe;
}

}  // namespace
