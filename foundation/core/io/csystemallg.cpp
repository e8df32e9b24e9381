/*
 * Wraps Linux calls for the environment, processes, directories and files, and finds files by
 * patterns in their names. Failures come back as false, an empty text or zero, in places with a
 * warning, while the two disk space methods throw. The searches build on each other:
 * lese_verzeichnis collects names, namensliste sorts them, and the two datei_nach methods keep the
 * last entry that passes their checks, so the sort order decides the result. A leading "?" in that
 * result marks an error text. The class holds no state, but environment and working directory
 * belong to the whole process.
 */
#include "foundation/core/io/csystemallg.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/io/zeichen.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/meldung.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/types.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>
#include <utility>

ORV_KLASSE_DEF(CSystemAllg, CObjekt)

namespace {

std::string uebersetzt(const char* text)
{
    return uebersetze(CString(text), CObjekt::klassen_id()).als_std_string();
}

void warnung(const char* methode, const std::string& text)
{
    meldung(E_WARNUNG, CSystemAllg::klassen_id(), methode, text, 0);
}

std::string trimme_beide(const std::string& text)
{
    return trimme(text, true, true, ' ');
}

// lstat does not follow links, so a link to a directory is not one here. loesche_verzeichnis
// relies on this to remove the link and leave the contents of its target alone.
bool ist_verzeichnis_ohne_link(const std::string& pfad)
{
    struct stat st;
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Follows links, so a link to a directory counts as a directory.
bool ist_verzeichnis(const std::string& pfad)
{
    struct stat st;
    return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Only ENOENT proves that the path is gone; after another error, such as missing permission, the
// answer is false.
bool ist_weg(const std::string& pfad)
{
    struct stat st;
    return ::lstat(pfad.c_str(), &st) != 0 && errno == ENOENT;
}

// "*" stands for any sequence; with fragezeichen "?" for one character;
// every other character for itself.
bool passt_einzeln(const std::string& name, const std::string& muster, bool fragezeichen = false)
{
    std::size_t n = 0, m = 0;
    // stern is the position of the last "*" in the pattern, merke the place in the name up to
    // which it currently reaches. On a mismatch the star takes one more character and matching
    // resumes behind it. For "aab" and "*ab" the first try fails at the second a; then merke
    // becomes 1 and "ab" fits.
    std::size_t stern = std::string::npos, merke = 0;
    while (n < name.size()) {
        if (m < muster.size() && muster[m] == '*') {
            stern = m++;
            merke = n;
        } else if (m < muster.size() && (muster[m] == name[n] || (fragezeichen && muster[m] == '?'))) {
            ++m;
            ++n;
        } else if (stern != std::string::npos) {
            m = stern + 1;
            n = ++merke;
        } else {
            return false;
        }
    }
    while (m < muster.size() && muster[m] == '*') ++m;
    // What is left of the pattern would need characters the name no longer has, so "a" fits "a*"
    // but not "a*b".
    return m == muster.size();
}

std::string mit_trenner(const std::string& ordner, const std::string& name)
{
    // Avoids a double slash, for example with the root directory. An empty folder yields a path
    // from the root, so callers that mean the current directory must pass ".".
    if (!ordner.empty() && ordner.back() == '/') return ordner + name;
    return ordner + "/" + name;
}

// The names of ordner matching muster, as (lower-case name, real name),
// ascending by the lower-case name.
std::vector<std::pair<std::string, std::string>> namensliste(const std::string& ordner,
                                                              const std::string& muster)
{
    std::set<std::string> menge;
    CSystemAllg::lese_verzeichnis(menge, ordner, muster);
    std::vector<std::pair<std::string, std::string>> liste;
    for (const std::string& name : menge) liste.emplace_back(in_kleinbuchstaben(name), name);
    // Pairs compare by the lower-case name first and by the real name on a tie, so names differing
    // only in case still have a fixed order.
    std::sort(liste.begin(), liste.end());
    return liste;
}

}  // namespace

void CSystemAllg::ausgabe(std::ostream&) const {}

// ---------------------------------------------------------------------------
// Environment, waiting and processes

std::string CSystemAllg::gib_umgebungsvariable(const std::string& name)
{
    // An unset variable and an empty one both give an empty text.
    const char* wert = std::getenv(name.c_str());
    return wert ? std::string(wert) : std::string();
}

bool CSystemAllg::setze_umgebungsvariable(const std::string& name, const std::string& wert)
{
    const std::string n = trimme_beide(name);
    const std::string w = trimme_beide(wert);
    // Tested after trimming, so a name made of spaces is refused too. A "=" would blur the border
    // between name and value in the environment.
    if (n.empty() || n.find('=') != std::string::npos) return false;
    // The 1 replaces an existing value.
    return ::setenv(n.c_str(), w.c_str(), 1) == 0;
}

void CSystemAllg::schlafe(int millisekunden)
{
    if (millisekunden > 0) std::this_thread::sleep_for(std::chrono::milliseconds(millisekunden));
}

void CSystemAllg::warte(double sekunden)
{
    // Fractions of a millisecond are cut off: 1.5 waits 1500 ms, 0.0005 does not wait at all. The
    // product has to fit into an int, which limits the wait to roughly 24 days.
    schlafe(static_cast<int>(sekunden * 1000.0));
}

bool CSystemAllg::fuehre_aus(const std::string& programm, const std::vector<std::string>& argumente)
{
    QStringList liste;
    for (const std::string& a : argumente) {
        // One argument with a double quote refuses the whole call before anything is started.
        if (a.find('"') != std::string::npos) return false;
        liste << QString::fromStdString(a);
    }
    if (programm.empty()) return false;

    QProcess prozess;
    // The program's output and error output appear on those of this process.
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    prozess.start(QString::fromStdString(programm), liste, QIODevice::ReadOnly);
    // -1 means no time limit, here and for the end of the program, so the call blocks until the
    // program is finished.
    if (!prozess.waitForStarted(-1)) return false;
    prozess.waitForFinished(-1);
    // After a crash the exit code has no meaning, so this test comes first.
    if (prozess.exitStatus() != QProcess::NormalExit) return false;
    const int status = prozess.exitCode();
    // Two exit codes count as success, 0 and 48.
    return status == 0 || status == 48;
}

double CSystemAllg::gib_speicher(double& gesamt)
{
    const double mib = 1048576.0;
    // The -1 marks a value not found, so a real 0 is still accepted below.
    double gesamt_kib = -1.0, verfuegbar_kib = -1.0;
    std::ifstream info("/proc/meminfo");
    std::string schluessel;
    double wert;
    std::string einheit;
    while (info >> schluessel >> wert) {
        // Takes the rest of the line with the unit, so the next read begins at a key again.
        std::getline(info, einheit);
        if (schluessel == "MemTotal:") gesamt_kib = wert;
        else if (schluessel == "MemAvailable:") verfuegbar_kib = wert;
    }
    if (gesamt_kib >= 0.0 && verfuegbar_kib >= 0.0) {
        // From KiB to MiB: 16384000 becomes 16000.
        gesamt = gesamt_kib * 1024.0 / mib;
        return verfuegbar_kib * 1024.0 / mib;
    }
    // Used when one of the two entries is missing. freeram leaves out memory that the kernel could
    // reclaim from its caches, so it is usually smaller than MemAvailable.
    struct sysinfo si;
    if (::sysinfo(&si) == 0) {
        // Converting before multiplying keeps the product from overflowing an integer type.
        gesamt = static_cast<double>(si.totalram) * si.mem_unit / mib;
        return static_cast<double>(si.freeram) * si.mem_unit / mib;
    }
    gesamt = 0.0;
    return 0.0;
}

void CSystemAllg::gib_freien_plattenplatz(const std::string&)
{
    throw CFehler(E_FATALER_FEHLER, CSystemAllg::klassen_id(), "gib_freien_plattenplatz",
                  uebersetzt("Methode ist noch nicht realisiert"));
}

void CSystemAllg::gib_freien_plattenplatz(int)
{
    throw CFehler(E_FATALER_FEHLER, CSystemAllg::klassen_id(), "gib_freien_plattenplatz",
                  uebersetzt("Methode ist noch nicht realisiert"));
}

// ---------------------------------------------------------------------------
// Directories

std::string CSystemAllg::gib_arbeitsverzeichnis()
{
    char puffer[PATH_MAX];
    if (::getcwd(puffer, sizeof puffer) == nullptr) return std::string();
    return std::string(puffer);
}

bool CSystemAllg::wechsle_verzeichnis(const std::string& pfad)
{
    // Changes the directory for the whole process, so relative paths in other threads are affected
    // as well.
    return ::chdir(pfad.c_str()) == 0;
}

bool CSystemAllg::erzeuge_verzeichnis(const std::string& pfad)
{
    if (pfad.empty()) return false;
    // The umask reduces the 0777. Only the last level is created: "a/b" fails when "a" does not
    // exist.
    if (::mkdir(pfad.c_str(), 0777) == 0) return true;
    // An existing directory is a success, a file of the same name is not.
    return errno == EEXIST && ist_verzeichnis(pfad);
}

std::string CSystemAllg::gib_absoluten_pfad(const std::string& verzeichnis)
{
    // Resolves every level through the file system, as the name lookup of
    // each level up does; a path that does not exist is made absolute.
    char puffer[PATH_MAX];
    if (::realpath(verzeichnis.c_str(), puffer) != nullptr) return std::string(puffer);
    std::string basis = verzeichnis;
    if (basis.empty() || basis[0] != '/') basis = mit_trenner(gib_arbeitsverzeichnis(), verzeichnis);
    // Works on the text alone: "x/../b/./c" below /home becomes /home/b/c. Links are not looked at
    // on this way.
    std::vector<std::string> teile;
    std::size_t p = 0;
    while (p <= basis.size()) {
        std::size_t e = basis.find('/', p);
        if (e == std::string::npos) e = basis.size();
        const std::string teil = basis.substr(p, e - p);
        if (teil == "..") {
            // ".." at the root stays at the root, as in the file system.
            if (!teile.empty()) teile.pop_back();
        } else if (!teil.empty() && teil != ".") {
            teile.push_back(teil);
        }
        p = e + 1;
    }
    std::string ergebnis;
    for (const std::string& t : teile) ergebnis += "/" + t;
    return ergebnis.empty() ? std::string("/") : ergebnis;
}

bool CSystemAllg::loesche_verzeichnis(const std::string& pfad)
{
    // The list grows while it is processed, which replaces recursion. A directory is entered
    // before its contents, so parents precede their children in verzeichnisse.
    std::vector<std::string> arbeit{pfad};
    std::vector<std::string> dateien, verzeichnisse;
    for (std::size_t i = 0; i < arbeit.size(); ++i) {
        // Must be a copy: push_back below can move the vector's storage, and a reference into it
        // would dangle.
        const std::string p = arbeit[i];
        if (ist_verzeichnis_ohne_link(p)) {
            verzeichnisse.push_back(p);
            std::set<std::string> eintraege;
            lese_verzeichnis(eintraege, p, "*");
            for (const std::string& e : eintraege) arbeit.push_back(mit_trenner(p, e));
        } else {
            dateien.push_back(p);
        }
    }
    bool ok = true;
    // Files go first and directories follow in reverse order, because rmdir needs an empty
    // directory. An error does not stop the loop; the rest is still removed and the result is
    // false.
    for (const std::string& d : dateien) {
        // An entry that is already gone counts as deleted, so a path that never existed gives
        // true.
        if (::unlink(d.c_str()) != 0 && !ist_weg(d)) ok = false;
    }
    for (auto it = verzeichnisse.rbegin(); it != verzeichnisse.rend(); ++it) {
        if (::rmdir(it->c_str()) != 0 && !ist_weg(*it)) ok = false;
    }
    return ok;
}

void CSystemAllg::lese_verzeichnis(std::set<std::string>& menge, const std::string& ordner,
                                   const std::string& muster)
{
    DIR* dir = ::opendir(ordner.empty() ? "." : ordner.c_str());
    // A folder that cannot be opened leaves menge as it was, without a message; the caller sees
    // the same as for a folder without matches.
    if (!dir) return;
    const std::string klein = in_kleinbuchstaben(muster);
    while (struct dirent* eintrag = ::readdir(dir)) {
        const std::string name = eintrag->d_name;
        // Without this, loesche_verzeichnis would follow ".." up into the parent directory.
        if (name == "." || name == "..") continue;
        // Comparison ignores case, but the set receives the real spelling. Names are added to what
        // menge already holds.
        if (muster == "*" || passt_einzeln(in_kleinbuchstaben(name), klein, true)) menge.insert(name);
    }
    ::closedir(dir);
}

// ---------------------------------------------------------------------------
// Files

bool CSystemAllg::existiert(const std::string& pfad)
{
    struct stat st;
    // Follows links, so a link whose target is missing does not exist in this sense.
    return !pfad.empty() && ::stat(pfad.c_str(), &st) == 0;
}

bool CSystemAllg::loesche_datei(const std::string& pfad)
{
    return ::unlink(pfad.c_str()) == 0;
}

bool CSystemAllg::kopiere_datei(const std::string& quelle, const std::string& ziel)
{
    std::FILE* ein = std::fopen(quelle.c_str(), "rb");
    if (!ein) {
        CString text(uebersetzt("zu kopierende Datei ist nicht vorhanden: %1"));
        text.arg(CString(quelle));
        warnung("kopiere_datei", text.als_std_string());
        return false;
    }
    // Copying a file onto itself would empty it when the target is opened.
    struct stat sq, sz;
    // Device and inode together identify a file, so different spellings, symbolic links and hard
    // links are recognised too. Nothing is copied then and the result is true.
    if (::fstat(::fileno(ein), &sq) == 0 && ::stat(ziel.c_str(), &sz) == 0 &&
        sq.st_dev == sz.st_dev && sq.st_ino == sz.st_ino) {
        std::fclose(ein);
        return true;
    }
    // Opening empties an existing target, so after a failed copy its old contents are gone.
    std::FILE* aus = std::fopen(ziel.c_str(), "wb");
    auto ziel_fehler = [&ziel]() {
        CString text(uebersetzt("Kopier-Ziel nicht beschreibbar: %1"));
        text.arg(CString(ziel));
        warnung("kopiere_datei", text.als_std_string());
        return false;
    };
    if (!aus) {
        std::fclose(ein);
        return ziel_fehler();
    }
    char puffer[65536];
    bool ok = true;
    std::size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, ein)) > 0) {
        if (std::fwrite(puffer, 1, n, aus) != n) {
            ok = false;
            break;
        }
    }
    // fread returns 0 at the end of the file and also on an error; only ferror tells them apart.
    if (std::ferror(ein)) ok = false;
    std::fclose(ein);
    // Closing writes out what is still buffered, so a full disk may show up only here.
    if (std::fclose(aus) != 0) ok = false;
    if (!ok) return ziel_fehler();
    return true;
}

bool CSystemAllg::verschiebe_datei(const std::string& quelle, const std::string& ziel,
                                   bool ueberschreiben)
{
    struct stat st;
    // lstat looks at the link itself, so a link with a missing target can be moved as well.
    if (::lstat(quelle.c_str(), &st) != 0) return false;
    const bool ziel_da = ::lstat(ziel.c_str(), &st) == 0;
    if (ziel_da && !ueberschreiben) return false;

    // rename replaces a file (or an empty directory) in one step, so the
    // old target stays when it fails.
    if (::rename(quelle.c_str(), ziel.c_str()) == 0) return true;
    // Without an old target nothing stands in the way, so the failure has another cause, such as a
    // target on a different file system, and moving aside would not help.
    if (!ziel_da) return false;

    // A target that rename cannot replace is moved aside first and put back
    // when the move fails.
    std::string beiseite;
    for (int i = 0; i < 1000; ++i) {
        // The new name stays in the target's directory, so this rename does not cross file
        // systems. Process number and counter give names such as "x.alt812_0".
        const std::string kandidat = ziel + ".alt" + std::to_string(::getpid()) + "_" + std::to_string(i);
        // Only a name that is proven absent is taken; otherwise rename could replace an unrelated
        // file.
        if (::lstat(kandidat.c_str(), &st) != 0 && errno == ENOENT) {
            beiseite = kandidat;
            break;
        }
    }
    if (beiseite.empty() || ::rename(ziel.c_str(), beiseite.c_str()) != 0) return false;
    if (::rename(quelle.c_str(), ziel.c_str()) != 0) {
        ::rename(beiseite.c_str(), ziel.c_str());
        return false;
    }
    // The move has already succeeded, so the result does not depend on this removal. The old
    // target may be a filled directory, hence the recursive delete.
    loesche_verzeichnis(beiseite);
    return true;
}

std::string CSystemAllg::gib_aenderungszeit(const std::string& pfad)
{
    struct stat st;
    if (::stat(pfad.c_str(), &st) != 0) return std::string();
    std::tm t{};
    const std::time_t zeit = st.st_mtime;
    if (!::localtime_r(&zeit, &t)) return std::string();
    // Local time as day.month.year hour:minute:second. tm_mon counts from 0 and tm_year from 1900,
    // so 0 and 124 stand for month 1 and year 2024.
    return itoa_mit_nullen(static_cast<unsigned>(t.tm_mday), 2) + "." +
           itoa_mit_nullen(static_cast<unsigned>(t.tm_mon + 1), 2) + "." +
           itoa_mit_nullen(static_cast<unsigned>(t.tm_year + 1900), 4) + " " +
           itoa_mit_nullen(static_cast<unsigned>(t.tm_hour), 2) + ":" +
           itoa_mit_nullen(static_cast<unsigned>(t.tm_min), 2) + ":" +
           itoa_mit_nullen(static_cast<unsigned>(t.tm_sec), 2);
}

uint32_t CSystemAllg::gib_aenderungszeit_sekunden(const std::string& pfad)
{
    struct stat st;
    // 0 stands for a file that cannot be read by stat.
    if (::stat(pfad.c_str(), &st) != 0) return 0;
    return static_cast<uint32_t>(st.st_mtime);
}

bool CSystemAllg::hat_schreibrecht(const std::string& verzeichnis)
{
    std::string muster = mit_trenner(verzeichnis.empty() ? std::string(".") : verzeichnis,
                                     "tmp_check_write_permissions_XXXXXX");
    // mkstemp writes the chosen name over the X characters, so it needs a writable buffer with a
    // closing zero byte. Really creating a file tests the right directly, including read-only file
    // systems.
    std::vector<char> name(muster.begin(), muster.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(name.data());
    return true;
}

// ---------------------------------------------------------------------------
// Names and patterns

std::string CSystemAllg::gib_letzten_bestandteil(const std::string& pfad)
{
    // Only the backslash separates here: "/a/b" comes back whole, whereas gib_dateiname would
    // return "b".
    const std::size_t p = pfad.rfind('\\');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

std::string CSystemAllg::gib_dateiname(const std::string& pfad)
{
    const std::size_t p = pfad.find_last_of("\\/");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

std::string CSystemAllg::gib_verzeichnisname(const std::string& pfad)
{
    const std::size_t p = pfad.find_last_of("\\/");
    // A path without a separator gives an empty text, and so does a file directly below the root,
    // such as "/x".
    return p == std::string::npos ? std::string() : pfad.substr(0, p);
}

void CSystemAllg::ersetze_sonderzeichen(std::string& text, bool leerzeichen_behalten)
{
    const std::vector<std::size_t> pos = zeichen_positionen(text);
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i + 1 < pos.size(); ++i) {
        // pos[i + 1] serves as the end of character i. One that spans several bytes becomes a
        // single "_", not one for each byte.
        if (pos[i + 1] - pos[i] > 1) {
            ergebnis += '_';
            continue;
        }
        const char c = text[pos[i]];
        const bool bleibt = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                            (c >= 'A' && c <= 'Z') || c == '_' || (leerzeichen_behalten && c == ' ');
        ergebnis += bleibt ? c : '_';
    }
    text = ergebnis;
}

bool CSystemAllg::passt_zu_muster(const std::string& pfad, const std::string& muster)
{
    // Only the file name is compared, without its directories and without regard to case.
    const std::string name = in_kleinbuchstaben(gib_dateiname(pfad));
    const std::string liste = in_kleinbuchstaben(muster);
    std::size_t p = 0;
    // The pattern may hold several alternatives: "*.txt;*.csv" accepts both endings. Empty parts
    // are skipped, so an empty pattern fits nothing.
    while (p <= liste.size()) {
        std::size_t e = liste.find(';', p);
        if (e == std::string::npos) e = liste.size();
        const std::string einzeln = liste.substr(p, e - p);
        // "?" stands for itself here, unlike in lese_verzeichnis, because fragezeichen keeps its
        // default.
        if (!einzeln.empty() && passt_einzeln(name, einzeln)) return true;
        p = e + 1;
    }
    return false;
}

void CSystemAllg::filtere_nach_muster(const std::vector<std::string>& liste,
                                      std::vector<std::string>& ergebnis, const std::string& muster)
{
    for (const std::string& pfad : liste) {
        // Hits are appended; earlier entries of ergebnis stay.
        if (passt_zu_muster(pfad, muster)) ergebnis.push_back(pfad);
    }
}

// ---------------------------------------------------------------------------
// Searching a file by its name

std::string CSystemAllg::datei_nach_datum(std::string ordner, std::string datum, std::string zusatz,
                                          std::string anfang, std::string mitte, std::string endung,
                                          bool mit_zusatz, bool pruefe_stempel)
{
    if (!existiert(ordner)) {
        CString text(uebersetzt("%1 existiert nicht - deshalb kann %2 %3 %4 nicht gefunden werden"));
        text.arg(CString(ordner)).arg(CString(anfang)).arg(CString(mitte)).arg(CString(endung));
        warnung("datei_nach_datum", text.als_std_string());
        return "?" + text.als_std_string();
    }
    // namensliste supplies lower-case names for comparison, so the search terms need the same
    // form.
    anfang = in_kleinbuchstaben(anfang);
    mitte = in_kleinbuchstaben(mitte);
    endung = in_kleinbuchstaben(endung);

    // A coarse filter, for example "a*b*.txt*"; the loop checks the exact positions. The last "*"
    // lets through names that carry a ";" part after the ending.
    std::string muster = anfang;
    if (!mitte.empty()) muster += "*" + mitte;
    muster += endung.empty() ? std::string("*") : "*." + endung + "*";

    const std::string schluessel = mit_zusatz ? datum + "_" + zusatz : datum;
    const std::size_t l = schluessel.size();
    // Guarantees that the subtractions from n below cannot go under zero and that the key fits
    // behind anfang.
    const std::size_t min_laenge =
        l + anfang.size() + mitte.size() + endung.size() + (endung.empty() ? 0 : 1);
    const bool stempel = pruefe_stempel && !mitte.empty() && !endung.empty();

    std::string gewaehlt;
    for (const auto& eintrag : namensliste(ordner, muster)) {
        const std::string& name = eintrag.first;
        // The name is judged only up to a ";", so "a.txt;1" is treated as "a.txt".
        std::size_t n = name.find(';');
        if (n == std::string::npos) n = name.size();
        if (n < min_laenge) continue;
        if (!anfang.empty() && name.compare(0, anfang.size(), anfang) != 0) continue;
        const std::size_t datum_anfang = anfang.size();
        std::size_t d = 0;
        if (!endung.empty()) {
            if (name.compare(n - endung.size(), endung.size(), endung) != 0) continue;
            d = n - endung.size() - 1;
            if (name[d] != '.') continue;
        }
        std::size_t e = 0;
        if (!mitte.empty()) {
            // The search begins behind the key, so a mitte that happens to occur inside the date
            // is not taken.
            const std::size_t f = name.find(mitte, anfang.size() + l);
            if (f == std::string::npos || f > d) continue;
            e = f + mitte.size();
        }
        // Later keys are dropped. As the list ascends, the last one kept is the newest not after
        // the wanted date: for 20240315, the file with 20240310 wins over 20240301, and 20240320
        // is out. This needs dates written with the year first.
        if (name.compare(datum_anfang, l, schluessel) > 0) continue;
        if (stempel) {
            bool nimm = false;
            // Fewer than eight characters between mitte and the dot cannot hold a date, so the
            // file is taken without a stamp check.
            if (e + 8 > d) {
                nimm = true;
            } else {
                const std::string s8 = name.substr(e, 8);
                const std::string d8 = datum.substr(0, 8);
                // A stamp from an earlier day is enough; one from a later day excludes the file.
                if (s8 < d8) nimm = true;
                else if (s8 == d8 && e + 12 <= d && zusatz.size() >= 4 &&
                         name.substr(e + 8, 8) < zusatz.substr(0, 4))
                    nimm = true;
            }
            if (!nimm) continue;
        }
        gewaehlt = eintrag.second;
    }
    if (!gewaehlt.empty()) return mit_trenner(ordner, gewaehlt);

    CString text(uebersetzt("im Ordner %1 wurde keine zu %2 %3 %4 passende Datei gefunden"));
    text.arg(CString(ordner)).arg(CString(anfang)).arg(CString(mitte)).arg(CString(endung));
    // No warning is reported here, unlike for a missing folder; only the "?" tells the caller.
    return "?" + text.als_std_string();
}

std::string CSystemAllg::datei_nach_version(std::string ordner, std::string anfang, std::string endung,
                                            int versionslaenge, bool x_zurueckstellen)
{
    if (!existiert(ordner)) {
        CString text(uebersetzt("%1 existiert nicht - deshalb kann %2 %3 nicht gefunden werden"));
        text.arg(CString(ordner)).arg(CString(anfang)).arg(CString(endung));
        warnung("datei_nach_version", text.als_std_string());
        return "?" + text.als_std_string();
    }
    anfang = in_kleinbuchstaben(anfang);
    endung = in_kleinbuchstaben(endung);
    // The 1 is for the dot before the ending.
    const std::size_t min_laenge = anfang.size() + endung.size() + 1;

    std::string gewaehlt, x_kandidat;
    for (const auto& eintrag : namensliste(ordner, anfang + "*" + endung + "*")) {
        const std::string& name = eintrag.first;
        std::size_t n = name.find(';');
        if (n == std::string::npos) n = name.size();
        if (n < min_laenge) continue;
        if (!anfang.empty() && name.compare(0, anfang.size(), anfang) != 0) continue;
        std::size_t d = n;
        if (!endung.empty()) {
            if (name.compare(n - endung.size(), endung.size(), endung) != 0) continue;
            d = n - endung.size() - 1;
            if (name[d] != '.') continue;
        }
        if (d < anfang.size()) continue;
        const std::string version = name.substr(anfang.size(), d - anfang.size());
        // A length of 0 accepts every version. Versions are ordered as text, so "v9.txt" comes
        // after "v10.txt" and would win; a fixed length of 2 leaves only "v10.txt".
        if (versionslaenge != 0 && version.size() != static_cast<std::size_t>(versionslaenge)) continue;
        // "x" would sort after digits and win, so it is set aside and used only if no other
        // version fits.
        if (x_zurueckstellen && version == "x") {
            x_kandidat = eintrag.second;
            continue;
        }
        gewaehlt = eintrag.second;
    }
    if (!gewaehlt.empty()) return mit_trenner(ordner, gewaehlt);
    // This result is the bare name behind a "!", without the folder that a normal hit carries.
    if (!x_kandidat.empty()) return "!" + x_kandidat;

    CString text(uebersetzt("im Ordner %1 wurde keine zu %2 %3 passende Datei gefunden"));
    text.arg(CString(ordner)).arg(CString(anfang)).arg(CString(endung));
    return "?" + text.als_std_string();
}
