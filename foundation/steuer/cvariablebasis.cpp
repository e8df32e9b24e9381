/*
 * Supplies the fallback behaviour of the variable classes and keeps two process-wide registries,
 * control variables by key and templates by number. Some virtual methods answer neutrally with
 * false, null or an empty text, some forward to the descriptor, and some throw because a derived
 * class has to provide them. A variable enters the first registry through ergaenze_steuervar,
 * which depends on overrides of gib_schluessel and setze_id. Access to a registry first calls the
 * function that creates the core variables or the templates, so that these are present before
 * anything is looked up or added.
 */
#include "foundation/steuer/cvariablebasis.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/variables/cpruefeintrag.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/kernvariablen.h"
#include "foundation/steuer/steuerids.h"

#include <memory>

ORV_KLASSE_DEF(CVariableBasis, CBasis)

namespace {

// Both lists are never freed: variables may still be destroyed or looked up
// while the run time tears down static objects.
CSteuervariablenListe& steuervariablen_liste()
{
    static CSteuervariablenListe* liste = new CSteuervariablenListe;
    return *liste;
}

CVorlagenListe& vorlagen_liste()
{
    static CVorlagenListe* liste = new CVorlagenListe;
    return *liste;
}

// Message records of the mandatory check, one per descriptor.
std::map<const CVariableBeschr*, std::unique_ptr<CPruefeintrag>>& pflichtmeldungen()
{
    // The map owns the records and is not freed, so the pointers handed out in SPruefEintrag stay
    // valid after the check.
    static auto* meldungen = new std::map<const CVariableBeschr*, std::unique_ptr<CPruefeintrag>>;
    return *meldungen;
}

CString text_basis(const char* text)
{
    return uebersetze(CString(text), CVariableBasis::klassen_id());
}

// Being noreturn, it lets methods with a result, such as gib_dbobjekt and ist_geaendert, end in
// this call without a return statement.
[[noreturn]] void wirf_funktion(const char* methode, const CString& text)
{
    throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), methode, text.als_std_string());
}

}  // namespace

CVariableBasis::CVariableBasis(CVariableBeschr* beschreibung)
    : fbeschreibung(beschreibung), fscope(CLIENT_AND_SERVER)
{
}

CVariableBasis::CVariableBasis(CVariableBeschr* beschreibung, EScope scope)
    : fbeschreibung(beschreibung), fscope(scope)
{
}

// The copy shares the descriptor with the original and is not entered in any registry.
CVariableBasis::CVariableBasis(const CVariableBasis& other)
    : CBasis(other), fbeschreibung(other.fbeschreibung), fscope(other.fscope)
{
}

// Neither deletes the descriptor, which copies may share, nor touches the registries.
CVariableBasis::~CVariableBasis() = default;

void CVariableBasis::setze_id(int /*id*/)
{
    // ergaenze_steuervar calls setze_id, so a class whose objects register themselves must
    // override it, or registration ends here.
    throw CFehler(E_FATALER_FEHLER, CVariableBasis::klassen_id(), "setze_id",
                  text_basis("Id in dieser Variable nicht unterstüzt: %1")
                      .arg(CString(gib_schluessel()))
                      .als_std_string());
}

void CVariableBasis::ergaenze_geaendert()
{
    wirf_funktion("ergaenze_geaendert",
                  text_basis("Aufruf der Methode bei dieser Variablenklasse nich zulässig"));
}

bool CVariableBasis::ist_ausgeblendet() const { return false; }
bool CVariableBasis::ist_vorgemerkt() const { return false; }
bool CVariableBasis::ist_typisiert() const { return false; }

CVariableBasis* CVariableBasis::erzeuge_aus_vorlage(const std::string&, const std::string&,
                                                    const std::string&, const std::string&,
                                                    int*) const
{
    return nullptr;
}

const std::string& CVariableBasis::gib_defaultwert_str(std::string& ziel, unsigned) const
{
    // Cleared so that no earlier content of the caller's string passes for a default value. The
    // returned reference is ziel itself and lives no longer than it.
    ziel.clear();
    return ziel;
}

const std::string& CVariableBasis::gib_wert_str_in_einheit(std::string& ziel, unsigned index,
                                                           int /*einheit*/, bool variante) const
{
    // The unit is ignored here: the raw text comes back unconverted, and classes that can convert
    // override this.
    return gib_wert_roh_str(ziel, index, variante);
}

const std::string& CVariableBasis::gib_wert_direkt_str(std::string& ziel) const
{
    ziel.clear();
    return ziel;
}

CBasis* CVariableBasis::gib_verweis() const { return nullptr; }

CString CVariableBasis::gib_hilfetext() const { return fbeschreibung->gib_hilfetext(); }
std::string CVariableBasis::gib_einheit() const { return fbeschreibung->gib_einheitentext(); }

std::string CVariableBasis::gib_anzeigeeinheit() const
{
    return fbeschreibung->gib_anzeigeeinheitentext();
}

const std::string& CVariableBasis::gib_name() const { return fbeschreibung->gib_variablenname(); }
const std::string& CVariableBasis::gib_anzeigename() const { return fbeschreibung->gib_anzeigename(); }
void* CVariableBasis::gib_beschreibungsdaten() const { return fbeschreibung->fobjekt; }

bool CVariableBasis::ist_berechnet() const { return false; }
std::map<int, int> CVariableBasis::gib_zuordnung(int, int) const { return {}; }
// Rests on the derived class's ist_leer, called with both flags false; pruefe_wert relies on this
// answer.
bool CVariableBasis::hat_keinen_wert() const { return ist_leer(false, false); }

void CVariableBasis::ereignis_vor_aenderung() {}
bool CVariableBasis::ist_gesperrt() const { return false; }
void CVariableBasis::ereignis_nach_aenderung() {}
void CVariableBasis::ereignis_aktualisiere() {}

CBasis* CVariableBasis::gib_dbobjekt() const
{
    wirf_funktion("gib_dbobjekt", text_basis("Diese Variableart kann kennt ihr DBObjekt nicht"));
}

CBasis* CVariableBasis::gib_elternobjekt() const { return nullptr; }
bool CVariableBasis::ist_merkmal_39() const { return false; }
bool CVariableBasis::ist_merkmal_40() const { return false; }
bool CVariableBasis::ist_merkmal_41() const { return false; }
bool CVariableBasis::ist_merkmal_42() const { return false; }
bool CVariableBasis::ist_merkmal_43() const { return false; }
bool CVariableBasis::ist_merkmal_44() const { return false; }
// Unlike the neighbouring defaults this is true: a variable belongs to the control area unless its
// class says otherwise.
bool CVariableBasis::ist_steuerbereich() const { return true; }
void CVariableBasis::ereignis_46(CBasis*) {}
bool CVariableBasis::ist_merkmal_47() const { return false; }
void CVariableBasis::ereignis_48(CBasis*) {}
void CVariableBasis::ereignis_49(CBasis*, CBasis*) {}
void CVariableBasis::ereignis_50() {}
void CVariableBasis::ereignis_51() {}

bool CVariableBasis::ist_geaendert() const
{
    // There is no neutral answer to whether a value was changed, so a class that is asked must
    // override this.
    wirf_funktion("ist_geaendert", text_basis("Methode muss ueberladen werden"));
}

bool CVariableBasis::ist_merkmal_53() const { return false; }
void CVariableBasis::loesche_wert() {}
void CVariableBasis::ereignis_55() {}
void CVariableBasis::ereignis_56(CBasis*, CBasis*) {}

int CVariableBasis::pruefe_wert(std::vector<SPruefEintrag>& liste, int /*index*/) const
{
    // Only descriptor state 4 demands a value. In any other state, or when a value is present, the
    // list stays untouched and the result is 0.
    if (fbeschreibung->gib_zustand() != 4 || !hat_keinen_wert()) return 0;
    auto& meldungen = pflichtmeldungen();
    auto it = meldungen.find(fbeschreibung);
    // The text is built at the first finding for a descriptor and reused afterwards, so many empty
    // variables with the same descriptor share one record.
    if (it == meldungen.end()) {
        const std::string text =
            text_basis("Variable %1 muss im aktuellen Berechnungsverfahren belegt sein und hat keinen Wert")
                .arg(CString(fbeschreibung->gib_variablenname()))
                .als_std_string();
        it = meldungen.emplace(fbeschreibung, std::make_unique<CPruefeintrag>(fbeschreibung, text)).first;
    }
    SPruefEintrag eintrag;
    // The same code is returned below, so a caller can tell from the result that an entry was
    // appended.
    eintrag.fcode = 3;
    eintrag.fmeldung = it->second.get();
    liste.push_back(eintrag);
    return 3;
}

// Registered variables need an override, since ergaenze_steuervar files them under this key.
std::string CVariableBasis::gib_schluessel() const { return std::string(); }

bool CVariableBasis::ungleich_defaultwert() const
{
    wirf_funktion("ungleich_defaultwert",
                  text_basis("Methode ungleich_defaultwert wurde bei dieser Variablenklasse nicht ueberladen"));
}

void CVariableBasis::setze_auf_defaultwert() {}
bool CVariableBasis::hat_defaultwert() const { return false; }
CVariableBasis* CVariableBasis::gib_vorlage() const { return nullptr; }
int CVariableBasis::gib_typ() const { return fbeschreibung->gib_typ(); }
bool CVariableBasis::ist_ausgeblendet_typisiert() const { return false; }
bool CVariableBasis::uebernehme_wert(const CVariableBasis&) { return false; }
bool CVariableBasis::uebernehme_aenderung(const CVariableBasis&, bool) { return false; }
// False even for a comparison with itself; classes with comparable values override it.
bool CVariableBasis::ist_gleich(const CVariableBasis&, double) const { return false; }
bool CVariableBasis::ist_merkmal_69() const { return false; }
bool CVariableBasis::ist_merkmal_70() const { return false; }
void CVariableBasis::ereignis_71() {}
void* CVariableBasis::gib_zusatzobjekt() const { return nullptr; }
CBasis* CVariableBasis::gib_zeiger_73() const { return nullptr; }
bool CVariableBasis::ist_merkmal_74() const { return false; }
int CVariableBasis::gib_zahl_75() const { return 99999999; }
int CVariableBasis::gib_id() const { return 99999999; }

CSteuervariablenListe& CVariableBasis::gib_steuervariablen()
{
    // Runs on every access, so erzeuge_kernvariablen has to tolerate repeated calls.
    erzeuge_kernvariablen();
    return steuervariablen_liste();
}

CVariableBasis* CVariableBasis::gib_steuervariable(const std::string& schluessel)
{
    const CSteuervariablenListe& liste = gib_steuervariablen();
    // Uses find because operator[] would enter a null pointer under an unknown key, which later
    // runs over the list would meet.
    const auto it = liste.find(schluessel);
    return it == liste.end() ? nullptr : it->second;
}

void CVariableBasis::ergaenze_steuervar()
{
    // The core settings come first, so that a key of theirs defined again
    // elsewhere is the duplicate, whichever is constructed first.
    erzeuge_kernvariablen();
    // gib_schluessel and setze_id are virtual, so the call belongs in the constructor of the class
    // that overrides them or later; during the construction of this base the versions above would
    // run and throw.
    const std::string schluessel = gib_schluessel();
    setze_id(gib_sch_id(schluessel));
    CSteuervariablenListe& liste = steuervariablen_liste();
    // emplace would silently keep the old entry for a key already present, and the new variable
    // would never be found; hence the explicit error.
    if (liste.find(schluessel) != liste.end()) {
        wirf_funktion("ergaenze_steuervar",
                      text_basis("Steuervariable %1 bereits in Liste").arg(CString(schluessel)));
    }
    liste.emplace(schluessel, this);
}

void CVariableBasis::ergaenze_steuervar_vorlage(const uint32_t& nummer, CVariableBasis* variable)
{
    erzeuge_steuervorlagen();
    CVorlagenListe& liste = vorlagen_liste();
    // As with the keys, a number used twice is an error, because emplace would drop the second
    // template without notice.
    if (liste.find(nummer) != liste.end()) {
        wirf_funktion("ergaenze_steuervar_vorlage", text_basis("Vorlage wurde bereits aufgenommen"));
    }
    liste.emplace(nummer, variable);
}

CVorlagenListe& CVariableBasis::gib_vorlagen()
{
    erzeuge_steuervorlagen();
    return vorlagen_liste();
}

std::string CVariableBasis::gib_sektion(const std::string& schluessel)
{
    // In "/Privat/Sprache" the last slash is at position 7, which gives "/Privat". For
    // "/Allgemein" it is at position 0, and the section is empty just as for a key without a
    // slash.
    const auto pos = schluessel.rfind('/');
    return pos == std::string::npos ? std::string() : schluessel.substr(0, pos);
}

std::string CVariableBasis::gib_variablenname(const std::string& schluessel)
{
    // The same split from the other side: "/Privat/Sprache" gives "Sprache", a key without a slash
    // is returned whole, and one ending in a slash gives an empty name.
    const auto pos = schluessel.rfind('/');
    return pos == std::string::npos ? schluessel : schluessel.substr(pos + 1);
}

bool schluessel_im_steuerbereich(const std::string& schluessel)
{
    static const std::vector<std::string> ausserhalb = {
        "/Allgemein",  "/Datenbankeinstellungen", "/Dockwindow",       "/Druckereinstellungen",
        "/ErgebnisVariable", "/Grafik",           "/GruppenProfil",    "/NetzSchemaGrafik",
        "/NGGrafik",   "/NSGrafik",               "/Tabelle",          "/WertGruppenProfil"};
    for (const std::string& anfang : ausserhalb) {
        // Compares only the start of the key, so "/Grafik/Farbe" and "/Grafiken" both fall under
        // "/Grafik", while "/NSGrafik" needs its own entry. A key shorter than the prefix, such as
        // "/Graf", does not match.
        if (schluessel.compare(0, anfang.size(), anfang) == 0) return false;
    }
    return true;
}
