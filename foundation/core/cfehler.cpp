/*
 * Creates error objects, logs them and collects them in lists. Constructing a CFehler from a type
 * and a text writes a log entry if logging is on, while copying one does not, so errors can be
 * wrapped in CFehlerIONetz, cloned with kopie() or stored in a CFehlerListe without being logged
 * twice. Log directory and message colours are function-local statics shared by the whole program.
 * The log file itself is guarded by a mutex.
 */
#include "foundation/core/cfehler.h"

#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"

#include <cstdio>
#include <ctime>
#include <mutex>

CFehlerBasis::~CFehlerBasis() = default;

ORV_RECORD_FUNKTION(funktion_klasse, "Funktion oder nicht von CObjekt abgeleitete Klasse")
ORV_RECORD_FUNKTION(kurzausgabe_klasse, "Dummy: fuer kurze Ausgaben")

std::string& fehlerlog_verzeichnis()
{
    // Callers set the directory through the returned reference; a change takes effect with the
    // next entry, since the path is rebuilt for each one.
    static std::string verzeichnis;
    return verzeichnis;
}

std::string gib_fehlerlog_pfad()
{
    const std::string& verzeichnis = fehlerlog_verzeichnis();
    if (verzeichnis.empty())
        return "fehler.txt";
    // Adds a slash only where none ends the directory: "logs" and "logs/" both give
    // "logs/fehler.txt".
    const char letztes = verzeichnis.back();
    if (letztes == '/' || letztes == '\\')
        return verzeichnis + "fehler.txt";
    return verzeichnis + "/fehler.txt";
}

namespace {

// Date and time as "%02ld.%02ld.%4ld - %02ld:%02ld:%02ld".
std::string zeitzeile()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    // localtime_r fills the local t, so concurrent threads do not share the static buffer that
    // localtime uses.
    localtime_r(&jetzt, &t);
    char puffer[128];
    // tm_mon counts from 0 and tm_year from 1900: the values 0 and 124 are printed as 01 and 2024.
    std::snprintf(puffer, sizeof(puffer), "%02ld.%02ld.%4ld - %02ld:%02ld:%02ld",
                  static_cast<long>(t.tm_mday), static_cast<long>(t.tm_mon + 1),
                  static_cast<long>(t.tm_year + 1900), static_cast<long>(t.tm_hour),
                  static_cast<long>(t.tm_min), static_cast<long>(t.tm_sec));
    return puffer;
}

// klasse must not be null, as its name is read below; fehlerlog_ortszeile() sorts that case out
// beforehand.
std::string ortstext(KlassenId klasse, const std::string& methode)
{
    // Comparing addresses is enough, because funktion_klasse() returns the same record on each
    // call.
    if (klasse == funktion_klasse())
        return uebersetze(CString("in Methode oder Funktion  %1: "), CFehler::klassen_id())
            .arg(CString(methode))
            .als_std_string();
    return uebersetze(CString("in Klasse %1, Methode %2: "), CFehler::klassen_id())
        .arg(CString(klasse->gib_name()))
        .arg(CString(methode))
        .als_std_string();
}

// These texts are also what fehlertyp_text() hands to the translation, so changing one here
// changes the text that is looked up.
const char* typtext_roh(int typ)
{
    switch (typ) {
    case E_FATALER_FEHLER: return "FATALER FEHLER";
    case E_PROGRAMMIERFEHLER: return "PROGRAMMIERFEHLER";
    case E_SYNTAXFEHLER: return "SYNTAXFEHLER";
    case E_EINGABEFEHLER: return "EINGABEFEHLER";
    case E_WARNUNG: return "WARNUNG";
    case E_INFO: return "INFO";
    case E_DEBUG: return "DEBUG";
    default: return "KEIN GUELTIGER FEHLERTYP";
    }
}

} // namespace

void schreibe_fehlerlog_eintrag(const std::string& ortszeile, const std::string& text)
{
    // One entry is written in one piece, so entries of concurrent threads
    // never mix within an entry.
    const std::string eintrag = zeitzeile() + "\n" + ortszeile + "\n" + text + "\n";
    static std::mutex sperre;
    // The lock is held from opening to closing the file; the entry is already built by then, which
    // keeps the locked part short.
    std::lock_guard<std::mutex> lock(sperre);
    // Append mode keeps earlier entries, and closing after each one hands it to the system at once
    // instead of leaving it in the buffer.
    std::FILE* datei = std::fopen(gib_fehlerlog_pfad().c_str(), "a");
    if (datei == nullptr)
        return;
    std::fwrite(eintrag.data(), 1, eintrag.size(), datei);
    std::fclose(datei);
}

static std::string fehlerlog_ortszeile(int typ, KlassenId klasse, const std::string& methode)
{
    // An error without a class gets an empty place line, so the entry still has its three parts.
    if (klasse == nullptr)
        return std::string();
    return CFehler::fehlertyp_text(typ) + ": " + ortstext(klasse, methode);
}

// ----------------------------------------------------------------- CFehler

ORV_KLASSE_DEF(CFehler, CBasis)

CFehler::CFehler(const EFehlerTyp& typ, KlassenId klasse, const std::string& methode,
                 const std::string& text)
    : ftext(text), fmethode(methode), fklasse(klasse), ftyp(typ)
{
    try {
        if (ist_fehlerprotokoll_an())
            schreibe_fehlerlog_eintrag(fehlerlog_ortszeile(ftyp, fklasse, fmethode), ftext);
    } catch (...) {
        // The entry is lost; the error itself is complete.
    }
}

CFehler::CFehler(const EFehlerTyp& typ, const std::string& text) : ftext(text), ftyp(typ)
{
    // As above, a failure while logging must not escape, or the caller would receive that
    // exception instead of the error being built.
    try {
        if (ist_fehlerprotokoll_an())
            schreibe_fehlerlog_eintrag(fehlertyp_text(ftyp) + ": ", ftext);
    } catch (...) {
    }
}

CFehler::CFehler(const CFehler& other)
    : CFehlerBasis(other), CBasis(other), ftext(other.ftext), fmethode(other.fmethode),
      fklasse(other.fklasse), ftyp(other.ftyp)
{
}

CFehler& CFehler::operator=(const CFehler& other)
{
    ftext = other.ftext;
    fmethode = other.fmethode;
    fklasse = other.fklasse;
    ftyp = other.ftyp;
    return *this;
}

CFehler::~CFehler() = default;

CFehler* CFehler::kopie() const
{
    return new CFehler(*this);
}

std::string CFehler::fehlertyp_text(const int& typ)
{
    return uebersetze(CString(typtext_roh(typ)), CFehler::klassen_id()).als_std_string();
}

// ----------------------------------------------------------- CFehlerIONetz

CFehlerIONetz::CFehlerIONetz(const CFehler& fehler, const int& zeile, const std::string& datei)
    : CFehler(fehler), fdatei(datei), fzeile(zeile)
{
}

CFehlerIONetz::CFehlerIONetz(const CFehlerIONetz& other)
    : CFehler(other), fdatei(other.fdatei), fzeile(other.fzeile)
{
}

CFehlerIONetz& CFehlerIONetz::operator=(const CFehlerIONetz& other)
{
    // The base part is assigned explicitly; without this call type, text, method and class would
    // keep their old values.
    CFehler::operator=(other);
    fdatei = other.fdatei;
    fzeile = other.fzeile;
    return *this;
}

CFehlerIONetz::~CFehlerIONetz() = default;

CFehlerIONetz* CFehlerIONetz::kopie() const
{
    return new CFehlerIONetz(*this);
}

std::string CFehlerIONetz::gib_kopfzeile() const
{
    std::string kopf = "\n";
    if (!fdatei.empty()) {
        kopf += fdatei;
        if (fzeile != 0)
            kopf += "(" + std::to_string(fzeile) + ") : ";
        else
            kopf += "( ?? ) : ";
        kopf += fehlertyp_text(ftyp) + "\n";
    }
    if (fklasse != nullptr)
        kopf += uebersetze(CString("in Klasse: %1, Methode %2: "), CFehler::klassen_id())
                    .arg(CString(fklasse->gib_name()))
                    .arg(CString(fmethode))
                    .als_std_string();
    return kopf;
}

// ------------------------------------------------------------ CFehlerListe

CFehlerListe::CFehlerListe()
{
    // The vector base holds the tolerated types, not the errors. It is inherited publicly, so a
    // caller can tolerate further types with push_back().
    push_back(E_SYNTAXFEHLER);
    push_back(E_EINGABEFEHLER);
}

CFehlerListe::CFehlerListe(const CFehlerListe& other)
    : CFehlerBasis(other), std::vector<EFehlerTyp>(other), fdatei(other.fdatei)
{
    // The entries are unique_ptrs and cannot be copied directly. Cloning through the virtual
    // kopie() keeps the dynamic type, so a CFehlerIONetz does not lose its file and line.
    feintraege.reserve(other.feintraege.size());
    for (const auto& eintrag : other.feintraege)
        feintraege.emplace_back(eintrag.first, std::unique_ptr<CFehler>(eintrag.second->kopie()));
}

CFehlerListe& CFehlerListe::operator=(const CFehlerListe& other)
{
    if (this != &other) {
        // All copying happens before this list is touched, so an exception while cloning leaves it
        // unchanged.
        CFehlerListe kopie(other);
        // Moves only the vector of types out of kopie; its feintraege and fdatei are still intact
        // for the next two lines.
        std::vector<EFehlerTyp>::operator=(std::move(kopie));
        feintraege = std::move(kopie.feintraege);
        fdatei = std::move(kopie.fdatei);
    }
    return *this;
}

CFehlerListe::~CFehlerListe() = default;

void CFehlerListe::fuege_hinzu(const int& zeile, const CFehler* fehler)
{
    if (fehler == nullptr)
        return;
    // Stored before the type is checked, so a thrown list also contains the error that caused the
    // throw.
    feintraege.emplace_back(zeile, std::unique_ptr<CFehler>(fehler->kopie()));
    // By default the list holds the types 2 and 3: an E_EINGABEFEHLER (3) returns here, while an
    // E_WARNUNG (4) matches nothing and leads to the throw.
    for (EFehlerTyp typ : *this) {
        if (typ == fehler->gib_typ())
            return;
    }
    // What is thrown is an independent deep copy; this list keeps its entries and may be destroyed
    // during unwinding.
    throw CFehlerListe(*this);
}

// --------------------------------------------------------- message colours

namespace {

std::string& fehlerfarbe()
{
    // Being created on first use, the colour is also available to static objects initialised in
    // other source files.
    static std::string farbe = "#b20000";
    return farbe;
}

std::string& warnfarbe()
{
    static std::string farbe = "#b36b3f";
    return farbe;
}

std::string span(const std::string& farbe, const std::string& text)
{
    return "<span style=\"color:" + farbe + "\">" + text + "</span>";
}

} // namespace

std::string gib_fehlerfarbe()
{
    return fehlerfarbe();
}

void setze_fehlerfarbe(const std::string& farbe)
{
    fehlerfarbe() = farbe;
}

std::string gib_warnfarbe()
{
    return warnfarbe();
}

void setze_warnfarbe(const std::string& farbe)
{
    warnfarbe() = farbe;
}

// The colour is read at the time of the call, so a later setze_fehlerfarbe() does not alter texts
// already built.
std::string text_fehlerfarbe(const std::string& text) { return span(gib_fehlerfarbe(), text); }
std::string text_warnfarbe(const std::string& text) { return span(gib_warnfarbe(), text); }
// Grey and black are fixed, unlike the error and warning colours, which have setters.
std::string text_grau(const std::string& text) { return span("#999999", text); }
std::string text_schwarz(const std::string& text) { return span("#000000", text); }
std::string zeile_fehlerfarbe(const std::string& text) { return text_fehlerfarbe(text) + "<br>"; }
std::string zeile_warnfarbe(const std::string& text) { return text_warnfarbe(text) + "<br>"; }
std::string zeile_grau(const std::string& text) { return text_grau(text) + "<br>"; }
std::string zeile_schwarz(const std::string& text) { return text_schwarz(text) + "<br>"; }
