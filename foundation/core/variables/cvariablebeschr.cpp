/*
 * Describes settings variables by name, help text, unit, length, default and limits, and keeps a
 * process-wide list of the living descriptors. The base class holds what does not depend on the
 * value type and enters or removes the object in the list; the template adds the typed default,
 * limits and value texts and can clone itself. A descriptor's state comes from its table per
 * calculation method, combined over the active methods. The end of the file builds the template
 * for six value types and supplies one standard descriptor for each.
 */
#include "foundation/core/variables/cvariablebeschr.h"

#include <algorithm>

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/nichtgesetzt.h"
#include "foundation/core/zahlformat.h"
#include "foundation/core/variables/cpruefeintrag.h"

ORV_KLASSE_DEF(CVariableBeschr, CBasis)
ORV_RECORD_FUNKTION(cvariablebeschrtemplate_klasse, "CVariableBeschrTemplate")

int32_t SZeitpunkt::gib_minutenwert() const {
    // A day that is not set yields 0, the same value as 1 January 2000, 00:00.
    if (tag == 99999999) return 0;
    // Counts minutes with 31 days in each month (744 hours) and 12 such months in a year (8928
    // hours). The constant is 2000 * 8928 + 744 + 24, so 1 January 2000 gives 0 and 1 February
    // 2000 gives 44640. The values keep the order of dates but are no true durations: from 28
    // February to 1 March they count four days. The sum runs in 64 bits before it is narrowed.
    const int64_t wert = (int64_t(jahr) * 8928 + int64_t(monat) * 744 + int64_t(tag) * 24 + stunde - 17856768) * 60 + minute;
    return static_cast<int32_t>(wert);
}

std::vector<CVariableBeschr*>& gib_beschreiberliste() {
    // Built on first use, so descriptors that are static objects can register in whatever order
    // they are initialised. As their constructors call this first, the list is also destroyed
    // after them. It holds plain pointers and owns nothing.
    static std::vector<CVariableBeschr*> liste;
    return liste;
}

CVariableBeschr::CVariableBeschr(const std::string& name, const std::string& hilfetext,
                                 const std::string& einheitentext, KlassenId klasse, int laenge,
                                 const SZeitpunkt& zeit, void* objekt, int stellen,
                                 const std::string& anzeigename, int zusatzwert)
    : fvariablenname(name),
      fhilfetext(hilfetext),
      flaenge(laenge),
      fzusatzwert(zusatzwert),
      fstellen(stellen),
      fklasse(klasse),
      fobjekt(objekt),
      fzustaende(65, 5),
      fanzeigename(anzeigename),
      fzeitstempel(zeit.gib_minutenwert()) {
    // The unit text is turned into a unit code, which also becomes the first display unit.
    feinheit = string_in_einheit(einheitentext);
    fanzeigeeinheit = feinheit;
    // The raw text is kept only for a unit without a code; gib_einheitentext and
    // gib_anzeigeeinheitentext fall back on it.
    if (feinheit == EH_UNBEKANNT) feinheitentext = einheitentext;
    gib_beschreiberliste().push_back(this);
}

// Copies the description but not everything: the class id comes from the caller, fverweis starts
// as null, and the state table starts again with 65 entries of 5 instead of the source's states.
// The pointer fobjekt is shared with the source.
CVariableBeschr::CVariableBeschr(const CVariableBeschr& q, KlassenId neue_klasse)
    : CBasis(q),
      fverweis(nullptr),
      fvariablenname(q.fvariablenname),
      fmarke(q.fmarke),
      fhilfetext(q.fhilfetext),
      feinheitentext(q.feinheitentext),
      feinheit(q.feinheit),
      fanzeigeeinheit(q.fanzeigeeinheit),
      fzusatzkennung(q.fzusatzkennung),
      flaenge(q.flaenge),
      fnachkomma_kurz(q.fnachkomma_kurz),
      fnachkomma_lang(q.fnachkomma_lang),
      fzusatzwert(q.fzusatzwert),
      fstellen(q.fstellen),
      fexponential(q.fexponential),
      fklasse(neue_klasse),
      fobjekt(q.fobjekt),
      fzustaende(65, 5),
      fschalter(q.fschalter),
      fgrenzwert(q.fgrenzwert),
      fanzeigename(q.fanzeigename),
      fzusatztext(q.fzusatztext),
      fzeitstempel(q.fzeitstempel),
      fattribute(q.fattribute),
      fzusatzmarke(q.fzusatzmarke) {
    // A copy needs its own entry, because the destructor looks for its own address.
    gib_beschreiberliste().push_back(this);
}

CVariableBeschr::~CVariableBeschr() {
    // Removes just this object's entry by a linear search and keeps the order of the others.
    std::vector<CVariableBeschr*>& liste = gib_beschreiberliste();
    auto it = std::find(liste.begin(), liste.end(), this);
    if (it != liste.end()) {
        liste.erase(it);
        return;
    }
    // Not in the list: report it as a programming error without throwing out
    // of the destructor.
    try {
        CFehler fehler(E_PROGRAMMIERFEHLER, funktion_klasse(), "~CVariableBeschr",
                       uebersetze(CString("unplausibel: Variablenbeschreiber nicht in Liste"),
                                  CVariableBeschr::klassen_id())
                           .als_std_string());
        fehler.melde(true);
    } catch (...) {
    }
}

// Translated at every call, with the id of this base class as context even when the object is of a
// derived class.
CString CVariableBeschr::gib_hilfetext() const {
    return uebersetze(CString(fhilfetext), CVariableBeschr::klassen_id());
}

bool CVariableBeschr::ist_kopie() const { return false; }

std::string CVariableBeschr::gib_freie_einheit() const {
    // The constructor stores a text only for an unknown unit, so a variable with a known unit
    // returns an empty string here.
    if (feinheitentext.empty()) return std::string();
    return uebersetze(CString(feinheitentext), CVariableBeschr::klassen_id()).als_std_string();
}

const std::string& CVariableBeschr::gib_variablenname() const { return fvariablenname; }

const std::string& CVariableBeschr::gib_anzeigename() const {
    // Returns a reference into the descriptor, valid only while it lives and its names stay
    // unchanged.
    return fanzeigename.empty() ? fvariablenname : fanzeigename;
}

// These answers hold for a descriptor without a value type; the template overrides them with its
// own fields.
void* CVariableBeschr::gib_zusatzobjekt() const { return nullptr; }
bool CVariableBeschr::ist_merkmal_1() const { return false; }
bool CVariableBeschr::ist_merkmal_2() const { return false; }
bool CVariableBeschr::ist_merkmal_3() const { return false; }
bool CVariableBeschr::ist_merkmal_4() const { return false; }
int CVariableBeschr::hat_wertetexte() const { return 0; }
CWertetexte* CVariableBeschr::gib_wertetexte() const { return nullptr; }
bool CVariableBeschr::hat_auswahlliste() const { return false; }

std::string CVariableBeschr::gib_einheitentext() const {
    return feinheit == EH_UNBEKANNT ? feinheitentext : einheit_in_string(feinheit);
}

std::string CVariableBeschr::gib_anzeigeeinheitentext() const {
    // There is one raw text for both units, so an unknown display unit shows the text of the
    // variable's own unit.
    return fanzeigeeinheit == EH_UNBEKANNT ? feinheitentext : einheit_in_string(fanzeigeeinheit);
}

double CVariableBeschr::gib_umrechnungsfaktor() const {
    // The leading :: is needed to reach the free function; the bare name would find this member,
    // which takes no arguments.
    return ::gib_umrechnungsfaktor(feinheit, fanzeigeeinheit, true);
}

int CVariableBeschr::gib_zustand() const {
    const std::set<int>& aktiv = gib_aktive_verfahren();
    // Without active methods, entry 0 of the table is the state and is returned as it is, even
    // when it is 5.
    if (aktiv.empty()) return fzustaende.at(0);
    int zustand = 0;
    bool gefunden = false;
    for (int verfahren : aktiv) {
        // The table covers the method numbers 0 to 64; an active number outside it is ignored
        // instead of reading past the end.
        if (verfahren < 0 || verfahren >= int(fzustaende.size())) continue;
        const int z = fzustaende[size_t(verfahren)];
        // A 5 counts as no entry for this method and must not win as the highest value.
        if (z == 5) continue;
        // The highest remaining state wins: entries 1, 4 and 5 for three active methods give 4.
        // The flag lets the first entry count even if it is below the starting 0.
        if (!gefunden || z > zustand) zustand = z;
        gefunden = true;
    }
    // When all active methods have 5 or lie outside the table, the result is 0.
    return gefunden ? zustand : 0;
}

// ---------------------------------------------------------------------------

template <class T>
CVariableBeschrTemplate<T>::CVariableBeschrTemplate(
    const std::string& name, const std::string& hilfetext, const std::string& einheitentext,
    KlassenId klasse, bool hat_defaultwert, const T& defaultwert, int laenge, CWertetexteT<T>* wertetexte,
    bool merkmal_a, const SZeitpunkt& zeit, void* objekt, int stellen, bool merkmal_b, bool merkmal_c,
    bool merkmal_d)
    : CVariableBeschr(name, hilfetext, einheitentext, klasse, laenge, zeit, objekt, stellen, std::string(),
                      99999999),
      fhat_defaultwert(hat_defaultwert),
      fmerkmal_a(merkmal_a),
      fmerkmal_b(merkmal_b),
      fmerkmal_c(merkmal_c),
      fmerkmal_d(merkmal_d),
      fdefaultwert(defaultwert),
      fwertetexte(wertetexte),
      funtergrenze(SWerttyp<T>::leer()),
      fobergrenze(SWerttyp<T>::leer()),
      fplausibel_unten(SWerttyp<T>::leer()),
      fplausibel_oben(SWerttyp<T>::leer()) {}

// This form takes a display name and an extra value but no default and no value texts. The stored
// default is an empty T, which is zero for numbers, and fstellen is fixed at 5. The four limits
// start at the type's empty value, as in the other form.
template <class T>
CVariableBeschrTemplate<T>::CVariableBeschrTemplate(
    const std::string& name, const std::string& hilfetext, const std::string& einheitentext,
    KlassenId klasse, const std::string& anzeigename, const SZeitpunkt& zeit, int zusatzwert, int laenge,
    void* objekt, bool merkmal_b, bool merkmal_c, bool merkmal_d)
    : CVariableBeschr(name, hilfetext, einheitentext, klasse, laenge, zeit, objekt, 5, anzeigename,
                      zusatzwert),
      fmerkmal_b(merkmal_b),
      fmerkmal_c(merkmal_c),
      fmerkmal_d(merkmal_d),
      fdefaultwert(T()),
      funtergrenze(SWerttyp<T>::leer()),
      fobergrenze(SWerttyp<T>::leer()),
      fplausibel_unten(SWerttyp<T>::leer()),
      fplausibel_oben(SWerttyp<T>::leer()) {}

// Takes over the default and the limits by value but shares the value texts with the source. The
// extra pointer is dropped, and the copy is marked so that ist_kopie can tell it from an original.
template <class T>
CVariableBeschrTemplate<T>::CVariableBeschrTemplate(const CVariableBeschrTemplate& q, KlassenId neue_klasse)
    : CVariableBeschr(q, neue_klasse),
      fhat_defaultwert(q.fhat_defaultwert),
      fmerkmal_a(q.fmerkmal_a),
      fmerkmal_b(q.fmerkmal_b),
      fmerkmal_c(q.fmerkmal_c),
      fmerkmal_d(q.fmerkmal_d),
      fdefaultwert(q.fdefaultwert),
      fwertetexte(q.fwertetexte),
      funtergrenze(q.funtergrenze),
      fobergrenze(q.fobergrenze),
      fplausibel_unten(q.fplausibel_unten),
      fplausibel_oben(q.fplausibel_oben),
      fzusatzzeiger(nullptr),
      fist_kopie(true) {}

// Deletes neither the value texts nor the extra object, which matters because clones share the
// texts; the base destructor takes the entry out of the list.
template <class T> CVariableBeschrTemplate<T>::~CVariableBeschrTemplate() = default;

template <class T> bool CVariableBeschrTemplate<T>::ist_kopie() const { return fist_kopie; }
template <class T> int CVariableBeschrTemplate<T>::gib_typ() const { return SWerttyp<T>::code; }

template <class T> std::string CVariableBeschrTemplate<T>::gib_db_typ() const {
    // Types with one of these codes ignore the length.
    switch (SWerttyp<T>::code) {
        case 0: return "double";
        case 1: return "float";
        case 2:
        case 3: return "int";
        case 5: return "bool";
        default: break;
    }
    // For the remaining types the length decides: 0 gives "text", 20 gives "char(20)".
    if (flaenge == 0) return "text";
    return "char(" + itoa(flaenge, 0) + ")";
}

template <class T> void* CVariableBeschrTemplate<T>::gib_zusatzobjekt() const { return fzusatzzeiger; }
template <class T> bool CVariableBeschrTemplate<T>::ist_merkmal_1() const { return fmerkmal_a; }
template <class T> bool CVariableBeschrTemplate<T>::ist_merkmal_2() const { return fmerkmal_b; }
template <class T> bool CVariableBeschrTemplate<T>::ist_merkmal_3() const { return fmerkmal_c; }
template <class T> bool CVariableBeschrTemplate<T>::ist_merkmal_4() const { return fmerkmal_d; }
template <class T> int CVariableBeschrTemplate<T>::hat_wertetexte() const { return fwertetexte ? 1 : 0; }
template <class T> CWertetexte* CVariableBeschrTemplate<T>::gib_wertetexte() const { return fwertetexte; }
template <class T> bool CVariableBeschrTemplate<T>::hat_auswahlliste() const { return fwertetexte != nullptr; }

template <class T>
CVariableBeschrTemplate<T>* CVariableBeschrTemplate<T>::klone(KlassenId neue_klasse,
                                                             bool grenzwert_zuruecksetzen) const {
    // The caller owns the new object. Its constructor enters it in the descriptor list, where it
    // stays until it is deleted.
    auto* kopie = new CVariableBeschrTemplate<T>(*this, neue_klasse);
    // Replaces only the copied fgrenzwert; the typed lower and upper limits stay as in the source.
    if (grenzwert_zuruecksetzen) kopie->fgrenzwert = 9999;
    return kopie;
}

namespace {

// General case: exact comparison, with the tolerance ignored. The floating-point specialisations
// below must stand before the instantiations further down, which would otherwise use this version.
template <class T> bool gleich(const T& a, const T& b, double) { return a == b; }
template <> bool gleich<double>(const double& a, const double& b, double toleranz) {
    return gleich_mit_toleranz(a, b, toleranz, 0.0);
}
template <> bool gleich<float>(const float& a, const float& b, double toleranz) {
    // Widened to double so that both floating-point types share the same tolerance test.
    return gleich_mit_toleranz(double(a), double(b), toleranz, 0.0);
}

}  // namespace

template <class T>
bool CVariableBeschrTemplate<T>::sind_gleich(const T& a, const T& b, double toleranz) const {
    return gleich<T>(a, b, toleranz);
}

// The member bodies are defined only in this file, so each value type needs a line here, placed
// after those bodies. A further type would also need its own gib_standard_beschreiber.
template class CVariableBeschrTemplate<int>;
template class CVariableBeschrTemplate<unsigned int>;
template class CVariableBeschrTemplate<float>;
template class CVariableBeschrTemplate<double>;
template class CVariableBeschrTemplate<std::string>;
template class CVariableBeschrTemplate<EBool>;

// ---------------------------------------------------------------------------

namespace {

template <class T> CVariableBeschrTemplate<T>* erzeuge_standard(const T& null, int laenge) {
    // One static object per type T, built at the first call; the arguments of later calls with the
    // same T have no effect. It joins the descriptor list at that moment with an empty name. The
    // flag for a default is false although a zero value is stored.
    static CVariableBeschrTemplate<T> beschreiber("", "Steuervariable", "", funktion_klasse(), false, null,
                                                  laenge, nullptr, false, SZeitpunkt(), nullptr, 5, false,
                                                  false, false);
    return &beschreiber;
}

}  // namespace

// The pointer refers to a static object and must not be deleted by the caller.
template <> CVariableBeschrTemplate<int>* gib_standard_beschreiber<int>() {
    return erzeuge_standard<int>(0, 20);
}
template <> CVariableBeschrTemplate<unsigned int>* gib_standard_beschreiber<unsigned int>() {
    return erzeuge_standard<unsigned int>(0u, 20);
}
template <> CVariableBeschrTemplate<float>* gib_standard_beschreiber<float>() {
    return erzeuge_standard<float>(0.0f, 20);
}
template <> CVariableBeschrTemplate<double>* gib_standard_beschreiber<double>() {
    return erzeuge_standard<double>(0.0, 20);
}
template <> CVariableBeschrTemplate<std::string>* gib_standard_beschreiber<std::string>() {
    // With a length of 255, gib_db_typ gives "char(255)" here, while the 20 of the numeric types
    // does not appear in their database type.
    return erzeuge_standard<std::string>(std::string(), 255);
}
template <> CVariableBeschrTemplate<EBool>* gib_standard_beschreiber<EBool>() {
    return erzeuge_standard<EBool>(E_NEIN, 20);
}
