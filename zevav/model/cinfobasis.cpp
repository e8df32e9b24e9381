/*
 * Keeps the registry of key catalogues, answers lookups in their entries and holds the
 * process-wide values of the unit. The first call of gib_infobasis_liste creates the built-in
 * catalogues, so one created at run time lands behind them. Lookups are linear scans through
 * shared helpers, and the tree arises from matching an entry's parent code against the codes of
 * other entries. The unit values sit in one struct behind a mutex; lies and schreib copy whole
 * values, while finde_netzentgeltfaktor reads a single factor in place.
 */
#include "zevav/model/cinfobasis.h"

#include "zevav/model/erfassungsmodus.h"

#include "foundation/core/cfehler.h"

#include <QObject>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <ostream>
#include <string>

ORV_KLASSE_DEF(CInfoBasis, CObjekt)

CInfoBasisInterface::~CInfoBasisInterface() = default;

namespace {

// The catalogues that exist from program start, in registration order.
const std::vector<const char*>& eingebaute_namen()
{
    // The order matters: gib_eingebaute_infobasis uses a name's position here as the index into
    // the registry.
    static const std::vector<const char*> namen = {
        // fault causes and fault attributes
        "Stoerungsanlass_A", "Stoerungsanlass_B", "Stoerungsanlass EDFS", "Stoerungsanlass_DE_2005_A",
        "Stoerungsanlass_DE_2005_B", "Stoerungsanlass_A_2006", "Stoerungsanlass_B_2006", "Stoerungsanlass_DE_A",
        "Stoerungsanlass_DE_B", "Stoerungsauswirkung", "Fehlerart", "Versorgungsunterbrechung", "Spannungseinbruch",
        "Rueckwirkung aus nicht betrachtetem Netz", "Hoehere Gewalt", "Ereignisart", "Einsatz",
        // network attributes
        "Spannungsgruppe", "Spannungsgruppe_DE", "Netzart", "Sternpunktbehandlung",
        "Erfassung selbsterloeschender Erdschluesse",
        // fault locations and damages
        "Fehlerort", "Fehlerort EDFS", "Fehlerort_A", "Fehlerort_B", "Fehlerort_I", "Fehlerort_DE_A", "Fehlerort_DE_B",
        "Ausfallart", "Schaeden", "Fehlerursache", "VDN-Schaden", "VDN-Schaden_A", "VDN-Schaden_B", "Ereignisursache",
        "Betriebsstelle",
        // equipment damages
        "AnlageSchadensort", "Konstruktion_AnlageUW", "Konstruktion_AnlageNS", "Funktion_AnlageNS", "Typ_Kabelanlage",
        "Mastmaterial", "KonstruktionstypALT", "AntriebstypALT", "FunktionstypALT", "Konstruktionstyp", "Antriebstyp",
        "Funktionstyp", "LS-Sicherung-Kombination", "Fahrwagen", "Tageshoechstlast", "SchadensortALT", "Schadensort",
        "Ort_UW_ONS", "Kabeltyp", "Masttyp", "Isolatortyp", "Aufhaengeart", "Einbauort", "Verbinder", "Schadensanlass",
        "Erforderliche_Massnahme", "SchadensursacheALT", "Schadensursache", "Schadenspotential", "letzte_Massnahme",
        "naechste_Massnahme", "Schadensschaetzzeit", "Betriebsbedingungen", "feststellbare_Massnahme", "Ausfallmodell",
        "Schadensfeststellung",
        // job orders
        "Auftragsart", "Einsatzort", "Auftragsstatus"};
    return namen;
}

// The registry itself; the built-in catalogues are added by
// SEingebauteInfoBasen before anything else can register.
std::vector<CInfoBasis*>& roh_liste()
{
    // Never freed, so a catalogue destroyed during program exit can still remove itself from the
    // list.
    static std::vector<CInfoBasis*>* liste = new std::vector<CInfoBasis*>();
    return *liste;
}

// With duplicate codes the first entry wins. The pointer leads into the vector and becomes invalid
// once entries are added or replaced, so callers copy the text out at once.
const CInfoEintrag* finde_eintrag(const CInfoEintraege& eintraege, const CQString& code)
{
    for (const CInfoEintrag& e : eintraege)
        if (e.fcode == code) return &e;
    return nullptr;
}

// The member pointer selects which text is paired with the code, so long and short text share one
// scan. Entry order is kept, and an empty vater yields the top level.
CInfoPaarListe kinder(const CInfoEintraege& eintraege, const CQString& vater, CQString CInfoEintrag::*text)
{
    CInfoPaarListe paare;
    for (const CInfoEintrag& e : eintraege)
        if (e.fvater == vater) paare.emplace_back(e.fcode, e.*text);
    return paare;
}

// Group entries are recognised by the leading "#" of their code: without mit_gruppen, "#3" is
// dropped and "12" stays.
CInfoPaarListe alle(const CInfoEintraege& eintraege, bool mit_gruppen, CQString CInfoEintrag::*text)
{
    CInfoPaarListe paare;
    for (const CInfoEintrag& e : eintraege)
        if (mit_gruppen || !e.fcode.startsWith(QLatin1Char('#'))) paare.emplace_back(e.fcode, e.*text);
    return paare;
}

// Process-wide values of the unit, under one lock (the server reads them
// from its session threads).
struct SEinheitswerte {
    // Not recursive: code that holds it must not call lies or schreib, or it would block itself.
    std::mutex sperre;
    CQString statistik_datei = CQString("vdn_statistik.inf");
    CQString statistik_red_datei = CQString("vdn_statistik_red.inf");
    CQString csv_trennzeichen;
    CQString dokumentenordner;
    CQString versionstext;
    std::map<int, double> monetarisierungsfaktoren;
    std::map<CQString, double> netzentgeltfaktoren;
    QStringList versionsteile;
};

SEinheitswerte& werte()
{
    // Never freed, so the values and their lock outlive static destructors that may still use
    // them.
    static SEinheitswerte* w = new SEinheitswerte();
    return *w;
}

// Returns by value: the copy is made before the lock is released, so a caller never shares data
// with a concurrent schreib.
template <class T>
T lies(T SEinheitswerte::*feld)
{
    SEinheitswerte& w = werte();
    std::lock_guard<std::mutex> lock(w.sperre);
    return w.*feld;
}

// Replaces the whole value under the lock, so a reader gets the complete old table or the complete
// new one, never a mixture.
template <class T>
void schreib(T SEinheitswerte::*feld, const T& wert)
{
    SEinheitswerte& w = werte();
    std::lock_guard<std::mutex> lock(w.sperre);
    w.*feld = wert;
}

// Writes the children of vater depth first; pfad holds the codes from the top down to vater.
// Example: a top entry X plus a second entry X whose parent is X gives the lines "X" and "   X",
// and there the descent stops because X is already on the path.
void schreibe_zweig(std::ostream& os, const CInfoBasis& basis, const CQString& vater, const std::string& einzug,
                    std::vector<CQString>& pfad)
{
    for (const CInfoPaar& paar : basis.gib_kinder_langtext(vater)) {
        os << einzug << paar.first.toStdString() << " - " << paar.second.toStdString() << '\n';
        // An entry that is its own ancestor is written once, not descended into.
        bool auf_pfad = false;
        for (const CQString& c : pfad)
            if (c == paar.first) auf_pfad = true;
        if (auf_pfad) continue;
        pfad.push_back(paar.first);
        schreibe_zweig(os, basis, paar.first, einzug + "   ", pfad);
        // Takes the code off again, so the same code may still be expanded in a sibling branch;
        // just a repeat among its own ancestors is cut.
        pfad.pop_back();
    }
}

}  // namespace

// Built once, on the first use of the registry.
struct SEingebauteInfoBasen {
    // The struct stands outside the unnamed namespace because CInfoBasis names it as a friend,
    // which gives it access to the private constructor.
    SEingebauteInfoBasen()
    {
        // The pointer is not lost: the constructor enters the object into the registry, in the
        // order of the names.
        for (const char* name : eingebaute_namen()) new CInfoBasis(CQString(name), CInfoBasis::SEingebaut{});
    }
};

namespace {

void stelle_eingebaute_sicher()
{
    // Initialising a local static is thread-safe and happens once; later calls cost just a check.
    static const SEingebauteInfoBasen* eingebaute = new SEingebauteInfoBasen();
    (void)eingebaute;
}

}  // namespace

CInfoBasis::CInfoBasis(const CQString& name) : fname(name)
{
    // Goes through the accessor, not roh_liste, so that the built-in catalogues are registered
    // first and keep their positions.
    gib_infobasis_liste().push_back(this);
}

CInfoBasis::CInfoBasis(const CQString& name, SEingebaut) : fname(name)
{
    // Must use roh_liste directly: gib_infobasis_liste would re-enter the initialisation of the
    // static that is creating this very object.
    roh_liste().push_back(this);
}

CInfoBasis::~CInfoBasis()
{
    // A catalogue that goes before program end leaves no dangling entry.
    std::vector<CInfoBasis*>& liste = roh_liste();
    // Closes the gap, so catalogues behind this one move up by one position. The positional lookup
    // in gib_eingebaute_infobasis therefore relies on built-in catalogues staying registered.
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void CInfoBasis::ausgabe(std::ostream& os) const
{
    schreibe(os);
}

CQString CInfoBasis::gib_htmltext(const CQString& code) const
{
    const CInfoEintrag* e = finde_eintrag(feintraege, code);
    return e ? e->fhtmltext : CQString();
}

CQString CInfoBasis::gib_langtext(const CQString& code) const
{
    const CInfoEintrag* e = finde_eintrag(feintraege, code);
    return e ? e->flangtext : CQString();
}

CQString CInfoBasis::gib_kurztext(const CQString& code) const
{
    const CInfoEintrag* e = finde_eintrag(feintraege, code);
    return e ? e->fkurztext : CQString();
}

CInfoPaarListe CInfoBasis::gib_kinder_langtext(const CQString& vater) const
{
    return kinder(feintraege, vater, &CInfoEintrag::flangtext);
}

CInfoPaarListe CInfoBasis::gib_alle_langtext(bool mit_gruppen) const
{
    return alle(feintraege, mit_gruppen, &CInfoEintrag::flangtext);
}

CInfoPaarListe CInfoBasis::gib_kinder_kurztext(const CQString& vater) const
{
    return kinder(feintraege, vater, &CInfoEintrag::fkurztext);
}

CInfoPaarListe CInfoBasis::gib_alle_kurztext(bool mit_gruppen) const
{
    return alle(feintraege, mit_gruppen, &CInfoEintrag::fkurztext);
}

bool CInfoBasis::existiert_code(const CQString& code, bool nur_blatt) const
{
    if (finde_eintrag(feintraege, code) == nullptr) return false;
    if (!nur_blatt) return true;
    // A leaf is a code that no entry names as its parent, so this needs a second pass over the
    // entries.
    for (const CInfoEintrag& e : feintraege)
        if (e.fvater == code) return false;
    return true;
}

CQString CInfoBasis::gib_zusatztext(const CQString& code) const
{
    const CInfoEintrag* e = finde_eintrag(feintraege, code);
    // The marker stands for an unknown code; a known code without additional text gives an empty
    // text.
    return e ? e->fzusatztext : CQString(QObject::tr("<fehlende Angabe>"));
}

CQString CInfoBasis::gib_kennung(const CQString& code) const
{
    const CInfoEintrag* e = finde_eintrag(feintraege, code);
    return e ? e->fkennung : CQString();
}

bool CInfoBasis::ist_im_erfassungsmodus_gueltig(const CQString& flags)
{
    const unsigned m = gib_erfassungsmodus();
    // The length check comes first because flags may be shorter than the mode number. In mode 1,
    // "01" is valid, while "10" is not and neither is "1", which has no position 1.
    return static_cast<unsigned>(flags.size()) > m && flags.at(static_cast<int>(m)) == QLatin1Char('1');
}

void CInfoBasis::schreibe(std::ostream& os) const
{
    std::vector<CQString> pfad;
    // Starts at the empty parent code, so entries whose chain of parents does not reach the top
    // level are not written.
    schreibe_zweig(os, *this, CQString(), std::string(), pfad);
}

CQString CInfoBasis::gib_statistik_datei() { return lies(&SEinheitswerte::statistik_datei); }
void CInfoBasis::setze_statistik_datei(const CQString& pfad) { schreib(&SEinheitswerte::statistik_datei, pfad); }
CQString CInfoBasis::gib_statistik_red_datei() { return lies(&SEinheitswerte::statistik_red_datei); }
void CInfoBasis::setze_statistik_red_datei(const CQString& pfad) { schreib(&SEinheitswerte::statistik_red_datei, pfad); }
CQString CInfoBasis::gib_csv_trennzeichen() { return lies(&SEinheitswerte::csv_trennzeichen); }
void CInfoBasis::setze_csv_trennzeichen(const CQString& zeichen) { schreib(&SEinheitswerte::csv_trennzeichen, zeichen); }
CQString CInfoBasis::gib_dokumentenordner() { return lies(&SEinheitswerte::dokumentenordner); }
void CInfoBasis::setze_dokumentenordner(const CQString& ordner) { schreib(&SEinheitswerte::dokumentenordner, ordner); }
CQString CInfoBasis::gib_versionstext() { return lies(&SEinheitswerte::versionstext); }
void CInfoBasis::setze_versionstext(const CQString& text) { schreib(&SEinheitswerte::versionstext, text); }

std::map<int, double> CInfoBasis::gib_monetarisierungsfaktoren()
{
    return lies(&SEinheitswerte::monetarisierungsfaktoren);
}

void CInfoBasis::setze_monetarisierungsfaktoren(const std::map<int, double>& faktoren)
{
    schreib(&SEinheitswerte::monetarisierungsfaktoren, faktoren);
}

std::map<CQString, double> CInfoBasis::gib_netzentgeltfaktoren()
{
    return lies(&SEinheitswerte::netzentgeltfaktoren);
}

void CInfoBasis::setze_netzentgeltfaktoren(const std::map<CQString, double>& faktoren)
{
    schreib(&SEinheitswerte::netzentgeltfaktoren, faktoren);
}

bool CInfoBasis::finde_netzentgeltfaktor(const CQString& schluessel, double* faktor)
{
    SEinheitswerte& w = werte();
    // Looks up under the lock instead of copying the whole table through lies. A null faktor is
    // allowed and turns the call into a pure existence test.
    std::lock_guard<std::mutex> lock(w.sperre);
    const auto it = w.netzentgeltfaktoren.find(schluessel);
    if (it == w.netzentgeltfaktoren.end()) return false;
    if (faktor != nullptr) *faktor = it->second;
    return true;
}

QStringList CInfoBasis::gib_versionsteile() { return lies(&SEinheitswerte::versionsteile); }
void CInfoBasis::setze_versionsteile(const QStringList& teile) { schreib(&SEinheitswerte::versionsteile, teile); }

// The reference stays valid for the whole run, but creating or destroying a catalogue invalidates
// iterators, so neither may happen inside a loop over the list.
std::vector<CInfoBasis*>& gib_infobasis_liste()
{
    stelle_eingebaute_sicher();
    return roh_liste();
}

CInfoBasis* finde_infobasis(const CQString& name)
{
    // A run-time catalogue that shares its name with a built-in one is not found here, as the
    // built-in one comes earlier.
    for (CInfoBasis* basis : gib_infobasis_liste())
        if (basis->gib_name() == name) return basis;
    return nullptr;
}

CInfoBasis& gib_eingebaute_infobasis(const char* name)
{
    const std::vector<CInfoBasis*>& liste = gib_infobasis_liste();
    const std::vector<const char*>& namen = eingebaute_namen();
    // Position i in the names equals position i in the registry: "Stoerungsanlass_DE_2005_A" is
    // name 3 and gives liste[3]. The comparison is exact and case-sensitive, and name must not be
    // null.
    for (size_t i = 0; i < namen.size(); ++i)
        if (std::strcmp(namen[i], name) == 0) return *liste[i];
    throw CFehler(E_PROGRAMMIERFEHLER, CInfoBasis::klassen_id(), "gib_eingebaute_infobasis",
                  std::string("Kein eingebauter Katalog: ") + name);
}

const std::vector<const char*>& gib_eingebaute_infobasis_namen()
{
    return eingebaute_namen();
}
