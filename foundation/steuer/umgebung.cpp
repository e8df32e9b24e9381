/*
 * Gathers what the program asks of its surroundings: the state of the console, user and machine
 * data, OpenSSL support, the decimal character, INI files in place of a registry, and column
 * labels. Several functions share one process-wide record, above all the console state, which
 * wnt_c_inq_console works out, oeffne_konsole may correct and warte_auf_enter merely reads. The
 * console should therefore be queried or opened before anything waits for Enter.
 */
#include "foundation/steuer/umgebung.h"

#include "foundation/core/ci18n.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/sprachcode.h"

#include <QLibrary>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace {

// Process-wide values, built on first use.
struct SUmgebung {
    // -1 until the first query; 0 for a terminal, 80 for output into a file or pipe, 99 for a
    // closed output, otherwise a negated error code.
    int konsole = -1;
    CQString anwendungsname;
    QWidget* hauptwidget = nullptr;
    uint32_t arbeitsspeicher = 0;
    std::function<bool(int, int)> piepser;
};

SUmgebung& umgebung()
{
    static SUmgebung* werte = new SUmgebung();
    return *werte;
}

// Error code of a device that is no terminal: the code of an invalid
// console handle, "no console at all".
constexpr int KEINE_KONSOLE = 6;

const char* const KUNDENVERSION = "CAmisc_Base/skunden_version";

}  // namespace

// ---------------------------------------------------------------------------
// Console

int wnt_c_inq_console()
{
    int& zustand = umgebung().konsole;
    // Only results from 0 upwards are final. A negative one is worked out afresh on each call, so
    // a terminal attached later is still noticed.
    if (zustand >= 0) return zustand;

    struct stat info;
    const bool bekannt = fstat(STDOUT_FILENO, &info) == 0;
    // EBADF means that standard output is closed. Any other failure of fstat leaves the decision
    // to isatty.
    if (!bekannt && errno == EBADF) {
        zustand = 99;
        return zustand;
    }
    if (bekannt && !S_ISCHR(info.st_mode)) {
        zustand = 80;
        return zustand;
    }
    if (isatty(STDOUT_FILENO) == 1) {
        zustand = 0;
        return zustand;
    }
    // errno has to be saved before the output below, which may change it. /dev/null, for example,
    // is a character device but no terminal: isatty reports ENOTTY, which becomes 6 here, and the
    // state is -6.
    int fehler = errno;
    if (fehler == ENOTTY || fehler == EINVAL || fehler == 0) fehler = KEINE_KONSOLE;
    zustand = -fehler;
    std::fflush(stdout);
    std::printf("\n\nwnt_c_inq_console: Error GetConsoleScreenBufferInfo = %i\n\n", fehler);
    std::fflush(stdout);
    if (fehler != KEINE_KONSOLE) {
        std::printf("\n\nError GetConsoleScreenBufferInfo = %i\n\n", fehler);
        std::fflush(stdout);
    }
    return zustand;
}

int oeffne_konsole(const QString&)
{
    const int zustand = wnt_c_inq_console();
    // Output that is redirected or closed stays as it is; reopening the streams would take it away
    // from its file or pipe.
    if (zustand == 99 || zustand == 80) return 1;
    if (zustand >= 0) return 0;

    // Not on a terminal: take the controlling terminal of the process, the
    // one the program was started from, when there is one.
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY);
    // This descriptor only proves that the terminal can be opened. freopen closes the old stream
    // before it opens the new one, so trying it without this test could lose working streams.
    if (fd >= 0) {
        close(fd);
        std::fflush(stdout);
        std::fflush(stderr);
        const bool aus = std::freopen("/dev/tty", "w", stdout) != nullptr;
        const bool fehl = std::freopen("/dev/tty", "w", stderr) != nullptr;
        const bool ein = std::freopen("/dev/tty", "r", stdin) != nullptr;
        if (aus && fehl && ein) {
            umgebung().konsole = 0;
            return 0;
        }
    }
    // Reached without a terminal or after a partial switch. The state is queried again because
    // standard output may have changed, yet the result is still 0.
    wnt_c_inq_console();
    return 0;
}

void schliesse_konsole()
{
    // Closes nothing and leaves the console state alone; it only pushes out what the C++ and C
    // streams still hold.
    std::cerr.flush();
    std::fflush(stderr);
    std::cout.flush();
    std::fflush(stdout);
}

void warte_auf_enter(const std::string& meldung)
{
    // Reads the state without querying it, so the function returns at once as long as nobody has
    // asked for the console.
    if (umgebung().konsole == -1) return;
    std::cout.flush();
    std::fflush(stdout);
    // The prompt goes to the error stream, so it stays visible when standard output is redirected.
    std::cerr << meldung << "\n" << uebersetze_text("Bitte <Enter> druecken", "") << "\n";
    std::cerr.flush();
    std::fflush(stderr);
    std::getchar();
}

// ---------------------------------------------------------------------------
// Machine and process

int piepse(int frequenz, int dauer)
{
    const std::function<bool(int, int)>& piepser = umgebung().piepser;
    // A registered function replaces the terminal bell entirely; its false is not followed by a
    // second attempt.
    if (piepser) return piepser(frequenz, dauer) ? 0 : 1;
    if (isatty(STDOUT_FILENO) != 1) return 1;
    const char glocke = '\a';
    // write bypasses the buffer of stdout, so text printed earlier has to go out first to keep the
    // order.
    std::fflush(stdout);
    return write(STDOUT_FILENO, &glocke, 1) == 1 ? 0 : 1;
}

void setze_piepser(std::function<bool(int, int)> piepser)
{
    umgebung().piepser = std::move(piepser);
}

QString gib_benutzername()
{
    long groesse = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no size; 16384 is then the starting value.
    if (groesse <= 0) groesse = 16384;
    std::vector<char> puffer(static_cast<size_t>(groesse));
    struct passwd eintrag;
    struct passwd* ergebnis = nullptr;
    for (;;) {
        const int fehler = getpwuid_r(geteuid(), &eintrag, puffer.data(), puffer.size(), &ergebnis);
        // Doubles the buffer while the entry does not fit: from 16384 it takes six steps to 1 MiB,
        // after which ERANGE also ends in an empty name.
        if (fehler == ERANGE && puffer.size() < (1u << 20)) {
            puffer.resize(puffer.size() * 2);
            continue;
        }
        // A result of 0 with a null entry means that the user id has no account entry.
        if (fehler != 0 || ergebnis == nullptr || ergebnis->pw_name == nullptr) return QString();
        // pw_name points into puffer, which ends with this function, so the name must be copied
        // into the QString here.
        return QString::fromLocal8Bit(ergebnis->pw_name);
    }
}

bool ist_64bit_system()
{
    struct utsname name;
    if (uname(&name) != 0) return false;
    const QString maschine = QString::fromLatin1(name.machine);
    // Matches names such as "x86_64" and "aarch64"; "s390x" is a 64-bit machine without the digits
    // in its name.
    return maschine.contains(QLatin1String("64")) || maschine == QLatin1String("s390x");
}

uint32_t gib_arbeitsspeicher()
{
    uint32_t& figur = umgebung().arbeitsspeicher;
    // Reset first, so that a failed reading gives 0 and not the previous figure.
    figur = 0;
    std::ifstream statm("/proc/self/statm");
    unsigned long long gesamt = 0;
    unsigned long long resident = 0;
    // The second number is the resident set in pages: 25600 pages of 4096 bytes give 104857600
    // bytes.
    if (statm >> gesamt >> resident) {
        const long seite = sysconf(_SC_PAGESIZE);
        if (seite > 0)
            figur = static_cast<uint32_t>(resident * static_cast<unsigned long long>(seite));
    }
    return figur;
}

int pruefe_openssl(CQString& meldung)
{
    meldung = CQString();
    // Qt's network module is asked at run time, so that the core library
    // does not have to link it.
    using FSupportsSsl = bool (*)();
    QLibrary netz(QStringLiteral("Qt5Network"), 5);
    bool vorhanden = false;
    if (netz.load()) {
        const auto unterstuetzt =
            reinterpret_cast<FSupportsSsl>(netz.resolve("_ZN10QSslSocket11supportsSslEv"));
        // resolve takes the mangled C++ name and gives null when the library does not export it,
        // so the pointer is tested before the call.
        vorhanden = unterstuetzt != nullptr && unterstuetzt();
    }
    if (vorhanden) return 1;

    qDebug() << "-- In Ihrem System fehlt OpenSSL-Support !!";
    QString text;
    text += QObject::tr("-- ACHTUNG ------------------------------------") + QLatin1Char('\n');
    text += QObject::tr("-- In Ihrem System fehlt OpenSSL-Support");
    if (ist_64bit_system()) text += QLatin1String(" (64Bit)");
    text += QLatin1Char('\n');
    text += QObject::tr("-- Fehlt 'libssl' und/oder 'libcrypto' ??") + QLatin1Char('\n');
    text += QObject::tr("-- Kontaktieren Sie Ihren Administrator") + QLatin1Char('\n');
    text += QObject::tr("-- ACHTUNG ------------------------------------") + QLatin1Char('\n');
    meldung = CQString(text);
    return 0;
}

// ---------------------------------------------------------------------------
// Decimal character, module names, start-up values

QChar setze_ausgabe_dezimalzeichen(QChar zeichen)
{
    QChar& gespeichert = gespeichertes_ausgabe_dezimalzeichen();
    const QChar vorher = gespeichert;
    // Anything but "." and "," is stored as "s". The returned old character may itself be "s";
    // passing it back in restores that state too.
    gespeichert = zeichen == QLatin1Char('.') || zeichen == QLatin1Char(',') ? zeichen
                                                                               : QChar(QLatin1Char('s'));
    // The internal separator takes only "." and ","; a system locale with
    // another decimal point leaves it as it is.
    const char wirksam = gib_ausgabe_dezimalzeichen(false).toLatin1();
    // The effective character is read only after the new one is stored. toLatin1 gives 0 for a
    // character outside Latin-1, which also leaves the internal separator alone.
    if (wirksam == '.' || wirksam == ',') setze_dezimal_trennzeichen(wirksam);
    return vorher;
}

CQString gib_modulname(unsigned nummer)
{
    switch (nummer) {
    case 0: return CQString(QObject::tr("Zevav"));
    case 1: return CQString(QObject::tr("Gas"));
    case 2: return CQString(QObject::tr("Wasser"));
    case 3: return CQString(QObject::tr("Fernwärme"));
    case 4: return CQString(QObject::tr("Abwasser"));
    case 5: return CQString(QObject::tr("Asset Simulation"));
    case 6: return CQString(QObject::tr("RarEzizU - Prozesstool"));
    case 7: return CQString(QObject::tr("Versionsverwaltung"));
    default: return CQString("?modus?");
    }
}

void setze_anwendungsname(const CQString& name)
{
    umgebung().anwendungsname = name;
}

CQString gib_anwendungsname()
{
    return umgebung().anwendungsname;
}

void setze_hauptwidget(QWidget* widget)
{
    umgebung().hauptwidget = widget;
}

QWidget* gib_gespeichertes_hauptwidget()
{
    return umgebung().hauptwidget;
}

void setze_basis_kundenversion(unsigned version)
{
    // Lives in the session variables, not in the record above; setter and getter have to use the
    // same key.
    CSessionVars::gib_instanz().setze_int(QString::fromLatin1(KUNDENVERSION), version);
}

int gib_basis_kundenversion()
{
    return CSessionVars::gib_instanz().gib_int(QString::fromLatin1(KUNDENVERSION));
}

// ---------------------------------------------------------------------------
// Settings store in place of the registry

QSettings* oeffne_registry(bool hklm, const QString& organisation, const QString& anwendung)
{
    // Created without a parent, so the caller owns the object and must delete it.
    auto* speicher = new QSettings(QSettings::IniFormat,
                                   hklm ? QSettings::SystemScope : QSettings::UserScope,
                                   organisation, anwendung);
    // Without this, a missing value would be looked up in the organisation's or the system's
    // files, and hklm would no longer decide where an answer comes from.
    speicher->setFallbacksEnabled(false);
    return speicher;
}

QString lese_registry_text(bool hklm, const QString& schluessel, const QString& wert)
{
    if (schluessel.isEmpty() || wert.isEmpty()) return QString();
    // "Software\Firma\Programm\Fenster" leads to the organisation "Firma", the application
    // "Programm" and the group "Fenster". Empty parts from leading or doubled separators are
    // dropped.
    QStringList teile = QString(schluessel).replace(QLatin1Char('\\'), QLatin1Char('/'))
                            .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!teile.isEmpty() && teile.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        teile.removeFirst();
    if (teile.size() < 2) return QString();
    const QString organisation = teile.takeFirst();
    const QString anwendung = teile.takeFirst();

    std::unique_ptr<QSettings> speicher(oeffne_registry(hklm, organisation, anwendung));
    if (!teile.isEmpty()) speicher->beginGroup(teile.join(QLatin1Char('/')));
    const QVariant wert_v = speicher->value(wert);
    // An unquoted value with commas comes back from an INI file as a string list and therefore
    // counts as missing.
    if (!wert_v.isValid() || wert_v.type() != QVariant::String) return QString();
    const QString text = wert_v.toString();
    // The value had to fit 256 bytes of wide characters with its terminator.
    if (text.size() > 127) return QString();
    return text;
}

// ---------------------------------------------------------------------------
// Column labels

CQString gib_feldbezeichnung(const CVariableSteuer<std::string>& einstellung)
{
    CQString text = wandle_zu_cqstring(einstellung.gib_wert());
    if (text.isEmpty()) return CQString(QObject::tr("n.a."));
    // A label in angle brackets is shown without them: "<Name>" gives "Name". "<>" gives an empty
    // text, as the test for "n.a." has already passed.
    if (text.startsWith(QLatin1Char('<'))) {
        text.remove(QLatin1Char('<'));
        text.remove(QLatin1Char('>'));
    }
    return text;
}

bool ist_feldbezeichnung_belegt(const CVariableSteuer<std::string>& einstellung)
{
    const CQString text = wandle_zu_cqstring(einstellung.gib_wert());
    // A text beginning with "<" counts as not filled in, although gib_feldbezeichnung still shows
    // it.
    return !text.isEmpty() && !text.startsWith(QLatin1Char('<'));
}
