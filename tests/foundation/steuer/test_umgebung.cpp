// Console situation, process values, settings-store texts and column
// labels.

#include "foundation/steuer/umgebung.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <string>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using orvesta::test::lese_datei;

// Runs schritt in a child process whose standard output is ausgabe (-1:
// closed) and returns what schritt returned. The console state of the
// parent stays untouched.
int im_kindprozess(int ausgabe, const std::function<int()>& schritt, int eingabe = -2,
                   int fehler = -2)
{
    // The result travels through a pipe because an exit status keeps just 8 bits: 1080 or -6 would
    // not come back whole.
    int rohr[2];
    if (pipe(rohr) != 0) return -1000;
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        // A step that blocks is killed by SIGALRM after 10 seconds. Nothing has been written to
        // the pipe then, so the parent gets -1000 instead of waiting for good.
        alarm(10);
        // -2 keeps the inherited descriptor. It cannot be -1, which for ausgabe already means
        // closed.
        if (eingabe != -2) dup2(eingabe, STDIN_FILENO);
        if (fehler != -2) dup2(fehler, STDERR_FILENO);
        if (ausgabe < 0)
            close(STDOUT_FILENO);
        else
            dup2(ausgabe, STDOUT_FILENO);
        const int ergebnis = schritt();
        // _exit does not flush the stdio buffers, so text that schritt printed would be lost
        // without this.
        std::fflush(nullptr);
        const ssize_t n = write(rohr[1], &ergebnis, sizeof ergebnis);
        _exit(n == sizeof ergebnis ? 0 : 1);
    }
    // The parent has to give up its own write end first. Otherwise read would not see the end of
    // the pipe when the child dies without an answer.
    close(rohr[1]);
    int ergebnis = -1000;
    // A short or failed read also ends as -1000, a value that no test expects.
    if (read(rohr[0], &ergebnis, sizeof ergebnis) != sizeof ergebnis) ergebnis = -1000;
    close(rohr[0]);
    int status = 0;
    // Collects the child so that no zombie is left; the exit status itself is not used.
    waitpid(kind, &status, 0);
    return ergebnis;
}

// A pseudo terminal; the slave side stands for the terminal the program was
// started from.
struct Pseudoterminal {
    int master = -1;
    int slave = -1;
    // On a failure slave stays -1, which the tests check before they use the terminal. O_NOCTTY
    // keeps the terminal from becoming the controlling one of the test program.
    Pseudoterminal()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // The slave side can be opened only after grantpt and unlockpt. If one of them fails, the
        // destructor still closes the master.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
        slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    }
    ~Pseudoterminal()
    {
        if (slave >= 0) close(slave);
        if (master >= 0) close(master);
    }
};

class Umgebung : public orvesta::test::ImTempVerzeichnis {};

TEST_F(Umgebung, KonsolenzustandNachArtDerStandardausgabe)
{
    const int datei = open(fverz.pfad("aus.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(datei, 0);
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const int null = open("/dev/null", O_WRONLY);
    ASSERT_GE(null, 0);
    Pseudoterminal terminal;
    ASSERT_GE(terminal.slave, 0);

    // Each query gets a process of its own, since a state kept from one kind of output would hide
    // the next one.
    EXPECT_EQ(im_kindprozess(datei, wnt_c_inq_console), 80);
    EXPECT_EQ(im_kindprozess(rohr[1], wnt_c_inq_console), 80);
    EXPECT_EQ(im_kindprozess(-1, wnt_c_inq_console), 99);
    EXPECT_EQ(im_kindprozess(null, wnt_c_inq_console), -6);
    EXPECT_EQ(im_kindprozess(terminal.slave, wnt_c_inq_console), 0);

    // A state of 0 or more is kept, a negative one is examined again.
    EXPECT_EQ(im_kindprozess(datei, [&] {
                  wnt_c_inq_console();
                  dup2(null, STDOUT_FILENO);
                  return wnt_c_inq_console();
              }),
              80);
    // The reverse order: -6 is negative and not kept, so the second query examines the file and
    // gives 80.
    EXPECT_EQ(im_kindprozess(null, [&] {
                  wnt_c_inq_console();
                  dup2(datei, STDOUT_FILENO);
                  return wnt_c_inq_console();
              }),
              80);
    close(datei);
    close(rohr[0]);
    close(rohr[1]);
    close(null);
}

TEST_F(Umgebung, KonsoleOeffnenBeiUmleitungNichts)
{
    const int datei = open(fverz.pfad("aus.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(datei, 0);
    Pseudoterminal terminal;
    ASSERT_GE(terminal.slave, 0);

    // Packs two results into one number, the return value times 1000 plus the console state. 1080
    // is a 1 with state 80, 1099 a 1 with state 99, and the terminal gives 0 for both.
    const auto oeffnen = [] { return oeffne_konsole(QStringLiteral("Orvesta")) * 1000 + wnt_c_inq_console(); };
    EXPECT_EQ(im_kindprozess(datei, oeffnen), 1080);
    EXPECT_EQ(im_kindprozess(-1, oeffnen), 1099);
    EXPECT_EQ(im_kindprozess(terminal.slave, oeffnen), 0);
    close(datei);
}

TEST_F(Umgebung, WarteAufEnterErstNachDerKonsolenabfrage)
{
    const int fehler = open(fverz.pfad("fehler.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int aus = open(fverz.pfad("aus.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fehler, 0);
    ASSERT_GE(aus, 0);
    int eingabe[2];
    // The write end stays open in this process, so a read from the empty pipe blocks instead of
    // meeting the end of input. An unwanted read would therefore show up as -1000 instead of 7.
    ASSERT_EQ(pipe(eingabe), 0);

    // Not examined yet: nothing is written and nothing read (the empty
    // input would block).
    EXPECT_EQ(im_kindprozess(aus, [] { warte_auf_enter("Halt"); return 7; }, eingabe[0], fehler), 7);
    EXPECT_EQ(lese_datei(fverz.pfad("fehler.txt")), "");

    // The line end has to be in the pipe before the child starts, because im_kindprozess returns
    // only when the child is done.
    ASSERT_EQ(write(eingabe[1], "\n", 1), 1);
    EXPECT_EQ(im_kindprozess(aus,
                             [] {
                                 // This query is the difference from the first run: without it
                                 // warte_auf_enter would again return without a word and
                                 // fehler.txt would stay empty.
                                 wnt_c_inq_console();
                                 warte_auf_enter("Halt");
                                 return 8;
                             },
                             eingabe[0], fehler),
              8);
    EXPECT_EQ(lese_datei(fverz.pfad("fehler.txt")), "Halt\nBitte <Enter> druecken\n");
    close(eingabe[0]);
    close(eingabe[1]);
    close(fehler);
    close(aus);
}

TEST_F(Umgebung, PiepsenUeberDenRegistriertenPiepser)
{
    const int datei = open(fverz.pfad("aus.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(datei, 0);
    Pseudoterminal terminal;
    ASSERT_GE(terminal.slave, 0);
    const auto piep = [] { return piepse(440, 50); };

    // Without a beeper: the bell on a terminal, nothing elsewhere.
    EXPECT_EQ(im_kindprozess(datei, piep), 1);
    EXPECT_EQ(im_kindprozess(terminal.slave, piep), 0);
    char zeichen = 0;
    // What the child wrote to the slave side arrives here at the master side. The read would block
    // if no bell had been sent, as this process keeps the slave open.
    EXPECT_EQ(read(terminal.master, &zeichen, 1), 1);
    EXPECT_EQ(zeichen, '\a');

    int frequenz = 0;
    int dauer = 0;
    // From here piepse runs in the test process itself, because changes to frequenz and dauer made
    // in a child would not be seen here.
    setze_piepser([&](int f, int d) {
        frequenz = f;
        dauer = d;
        // piepse turns the answer round: true becomes 0 and false becomes 1, so 440 gives 0 and
        // the frequency 0 gives 1.
        return f > 0;
    });
    EXPECT_EQ(piepse(440, 50), 0);
    EXPECT_EQ(frequenz, 440);
    EXPECT_EQ(dauer, 50);
    EXPECT_EQ(piepse(0, 50), 1);
    // The beeper holds references to locals of this test, so it has to be gone before they are.
    setze_piepser(nullptr);
    close(datei);
}

TEST_F(Umgebung, BenutzernameUndProzessorbreite)
{
    // The expected name is that of the effective user, which can differ from the real one.
    const passwd* eintrag = getpwuid(geteuid());
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(gib_benutzername(), QString::fromLocal8Bit(eintrag->pw_name));

    utsname name;
    ASSERT_EQ(uname(&name), 0);
    // The comparison works in both directions: on a machine named i686 the function has to answer
    // false.
    EXPECT_EQ(ist_64bit_system(), std::string(name.machine) == "x86_64" ||
                                      std::string(name.machine) == "aarch64" ||
                                      std::string(name.machine) == "ppc64le");
    EXPECT_GT(gib_arbeitsspeicher(), 0u);
}

TEST_F(Umgebung, OpensslPruefungMeldetFehlendeUnterstuetzung)
{
    // The old text shows that the check empties the message when it has nothing to report.
    CQString meldung("alt");
    const int ergebnis = pruefe_openssl(meldung);
    // Both outcomes are valid, depending on the machine: 1 comes with an empty message, 0 with a
    // warning text.
    if (ergebnis == 1) {
        EXPECT_TRUE(meldung.isEmpty());
        return;
    }
    EXPECT_EQ(ergebnis, 0);
    const QStringList zeilen = meldung.split(QLatin1Char('\n'));
    // Five lines that each end in a line feed split into six parts, the last of them empty.
    ASSERT_EQ(zeilen.size(), 6);
    EXPECT_TRUE(zeilen.last().isEmpty());
    EXPECT_EQ(zeilen[0], QStringLiteral("-- ACHTUNG ------------------------------------"));
    // The second line carries the 64-bit mark exactly when ist_64bit_system says so.
    EXPECT_EQ(zeilen[1].endsWith(QStringLiteral(" (64Bit)")), ist_64bit_system());
}

TEST_F(Umgebung, AusgabeDezimalzeichenUndInternesTrennzeichen)
{
    // The stored character outlives this test, so it is put back at the end.
    const QChar vorher = gespeichertes_ausgabe_dezimalzeichen();
    // The function hands out a reference. Writing through it gives a known start, which the first
    // setter call below returns as the previous character.
    gespeichertes_ausgabe_dezimalzeichen() = QLatin1Char('.');

    EXPECT_EQ(setze_ausgabe_dezimalzeichen(QLatin1Char(',')), QLatin1Char('.'));
    EXPECT_EQ(gib_ausgabe_dezimalzeichen(true), QLatin1Char(','));
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');

    // A character other than the point and the comma is not kept as it is: ";" is stored as "s",
    // which stands for the system setting. With true the getter shows the "s", with false it
    // resolves it to the character of the system locale.
    EXPECT_EQ(setze_ausgabe_dezimalzeichen(QLatin1Char(';')), QLatin1Char(','));
    EXPECT_EQ(gib_ausgabe_dezimalzeichen(true), QLatin1Char('s'));
    EXPECT_EQ(gib_ausgabe_dezimalzeichen(false), QLocale::system().decimalPoint());
    const char system = QLocale::system().decimalPoint().toLatin1();
    // Some locales use another decimal character; the result is compared just for the point and
    // the comma.
    if (system == '.' || system == ',') EXPECT_EQ(gib_dezimal_trennzeichen(), system);

    EXPECT_EQ(setze_ausgabe_dezimalzeichen(QLatin1Char('.')), QLatin1Char('s'));
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
    gespeichertes_ausgabe_dezimalzeichen() = vorher;
}

TEST_F(Umgebung, Modulnamen)
{
    // The position in the array is the module number, so the order matters. 0 to 7 have names, and
    // 8 is the first number that gives the placeholder.
    const char* const namen[] = {"Zevav",    "Gas",     "Wasser",
                                 "Fernwärme", "Abwasser", "Asset Simulation",
                                 "RarEzizU - Prozesstool", "Versionsverwaltung"};
    for (unsigned i = 0; i < 8; ++i) EXPECT_EQ(gib_modulname(i), QString::fromUtf8(namen[i])) << i;
    EXPECT_EQ(gib_modulname(8), QStringLiteral("?modus?"));
    EXPECT_EQ(gib_modulname(99999999u), QStringLiteral("?modus?"));
}

TEST_F(Umgebung, AnwendungsnameUndHauptwidgetUeberDieShell)
{
    setze_anwendungsname(CQString("Orvesta"));
    EXPECT_EQ(gib_anwendungsname(), QStringLiteral("Orvesta"));
    EXPECT_EQ(gib_programmname(), QStringLiteral("Orvesta"));
    // With an empty name gib_programmname falls back to the name that Qt knows.
    setze_anwendungsname(CQString());
    EXPECT_EQ(gib_programmname(), QCoreApplication::applicationName());

    int irgendwas = 0;
    // Only the address is stored and compared. It must not be dereferenced, because an int lies
    // behind it and no widget.
    QWidget* widget = reinterpret_cast<QWidget*>(&irgendwas);
    setze_hauptwidget(widget);
    EXPECT_EQ(gib_hauptwidget(), widget);
    // Without the reset the address of a local variable would stay registered after the test.
    setze_hauptwidget(nullptr);
    EXPECT_EQ(gib_hauptwidget(), nullptr);
}

TEST_F(Umgebung, BasisKundenversionNachZugriffsmodus)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    // Mode and session variables belong to the one shared instance. They are copied here and
    // written back at the end so that other tests find them unchanged.
    const int modus = sv.gib_modus();
    const QString schluessel = QStringLiteral("CAmisc_Base/skunden_version");
    const auto selbst = sv.gib_self().fsessionvars;
    const auto server = sv.gib_server().fsessionvars;

    sv.setze_modus_wert(0);
    // In mode 0 the call has no effect: the value reads as 0 and the key is not even created.
    setze_basis_kundenversion(17);
    EXPECT_EQ(gib_basis_kundenversion(), 0);
    EXPECT_FALSE(sv.gib_self().kennt_sessionvar(schluessel));

    sv.setze_modus_wert(2);
    setze_basis_kundenversion(17);
    EXPECT_EQ(gib_basis_kundenversion(), 17);

    sv.setze_modus_wert(1);
    // In mode 1 the value lands in the server variables. 23 instead of 17 makes sure that the
    // value stored in mode 2 is not simply read again.
    setze_basis_kundenversion(23);
    EXPECT_EQ(gib_basis_kundenversion(), 23);
    EXPECT_EQ(sv.gib_server().gib_sessionvar(schluessel).toInt(), 23);

    sv.setze_modus_wert(modus);
    sv.gib_self().fsessionvars = selbst;
    sv.gib_server().fsessionvars = server;
}

// Sends both scopes of the INI settings into the temporary folder, so the tests neither read nor
// change the settings of the user or the system.
class Registry : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // setPath acts only on QSettings objects created afterwards, so it has to run before the
        // first value is written or read.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, fverz.qpfad("benutzer"));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, fverz.qpfad("system"));
    }
    void TearDown() override
    {
        // QSettings offers no way to ask for the earlier path, so the usual Unix locations are
        // named here.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("/etc/xdg"));
    }
    // An empty gruppe puts the value at the top level of the file, as the entry "Oben" needs it.
    static void schreibe(QSettings::Scope bereich, const QString& gruppe, const QString& name,
                         const QVariant& wert)
    {
        QSettings speicher(QSettings::IniFormat, bereich, QStringLiteral("ZEL GmbH"),
                           QStringLiteral("Orvesta"));
        speicher.beginGroup(gruppe);
        speicher.setValue(name, wert);
        // Writes the file at once, so that the reading side finds the value through its own
        // access.
        speicher.sync();
    }
};

TEST_F(Registry, TextwerteAusDemEinstellungsspeicher)
{
    // The same name with different values in both scopes shows which of them was read.
    schreibe(QSettings::UserScope, QStringLiteral("Pfade"), QStringLiteral("Root"), QStringLiteral("/opt/orvesta"));
    schreibe(QSettings::SystemScope, QStringLiteral("Pfade"), QStringLiteral("Root"), QStringLiteral("/srv/orvesta"));
    schreibe(QSettings::UserScope, QStringLiteral("Pfade"), QStringLiteral("Liste"),
             QStringList{QStringLiteral("a"), QStringLiteral("b")});
    // A text of 128 characters is already too long and comes back empty, as does the list above,
    // which is not a single text.
    schreibe(QSettings::UserScope, QStringLiteral("Pfade"), QStringLiteral("Lang"), QString(128, QLatin1Char('x')));
    schreibe(QSettings::UserScope, QString(), QStringLiteral("Oben"), QStringLiteral("ja"));

    struct Fall {
        // true reads the system scope, false the user scope.
        bool hklm;
        const char* schluessel;
        const char* wert;
        const char* erwartet;
    };
    // The leading "Software" part may be left out. A key that stops before the application name,
    // an empty key or name, and a foreign key all give an empty text.
    const Fall faelle[] = {
        {false, "Software\\ZEL GmbH\\Orvesta\\Pfade", "Root", "/opt/orvesta"},
        {true, "Software\\ZEL GmbH\\Orvesta\\Pfade", "Root", "/srv/orvesta"},
        {false, "ZEL GmbH\\Orvesta\\Pfade", "Root", "/opt/orvesta"},
        {false, "Software\\ZEL GmbH\\Orvesta", "Oben", "ja"},
        {false, "Software\\ZEL GmbH\\Orvesta\\Pfade", "Fehlt", ""},
        {false, "Software\\ZEL GmbH\\Orvesta\\Pfade", "Liste", ""},
        {false, "Software\\ZEL GmbH\\Orvesta\\Pfade", "Lang", ""},
        {false, "Software\\ZEL GmbH", "Root", ""},
        {false, "", "Root", ""},
        {false, "Software\\ZEL GmbH\\Orvesta\\Pfade", "", ""},
        {false, "Control Panel\\International", "iCalendarType", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(lese_registry_text(f.hklm, QString::fromLatin1(f.schluessel), QString::fromLatin1(f.wert)),
                  QString::fromLatin1(f.erwartet))
            << f.schluessel << " / " << f.wert;
    }
}

// Creates the variable on the first call and does not delete it; later calls get the same object
// with its last value.
CVariableSteuer<std::string>& feld()
{
    static CVariableSteuer<std::string>* variable =
        new CVariableSteuer<std::string>("/Test/Umgebung/Feldbezeichnung", "", "", "");
    return *variable;
}

TEST_F(Umgebung, FeldbezeichnungAusTexteinstellung)
{
    struct Fall {
        const char* wert;
        const char* bezeichnung;
        bool belegt;
    };
    // In the bracketed cases all angle brackets are dropped and the rest is kept, so "<St<a>tion"
    // becomes "Station", but the field does not count as used. A lone ">" is part of an ordinary
    // name and stays.
    const Fall faelle[] = {
        {"", "n.a.", false},
        {"<Station>", "Station", false},
        {"<St<a>tion", "Station", false},
        {"Station", "Station", true},
        {"Umspann>werk", "Umspann>werk", true},
        {"Gr\xC3\xBCn", "Gr\xC3\xBCn", true},
    };
    for (const Fall& f : faelle) {
        feld().setze_wert(f.wert);
        EXPECT_EQ(gib_feldbezeichnung(feld()), QString::fromUtf8(f.bezeichnung)) << f.wert;
        EXPECT_EQ(ist_feldbezeichnung_belegt(feld()), f.belegt) << f.wert;
    }
    // The variable outlives the test, so its value is set back to the empty start.
    feld().setze_wert("");
}

}  // namespace
