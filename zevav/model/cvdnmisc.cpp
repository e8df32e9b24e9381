/*
 * Fills and hands out a process-wide bundle of pointers to catalogues, operator maps and model
 * registries. Owners register callbacks in one mutex-guarded record; the CVDNmisc constructor
 * calls them and keeps the returned pointers, so a source registered later does not reach a bundle
 * that already exists. gib_instanz builds the bundle on first demand, while setze_instanz swaps in
 * another and passes its registries back to their owners.
 */
#include "zevav/model/cvdnmisc.h"

#include "zevav/model/cinfobasis.h"

#include <mutex>
#include <utility>

namespace {

// Indexed by the EVdnKatalog value, so the order must match the enum; a swapped pair would hand
// out the wrong catalogue. The constructor also looks up the built-in catalogues by these strings.
const char* const katalognamen[VDN_KATALOG_ANZAHL] = {
    "Spannungsgruppe", "AnlageSchadensort", "Konstruktion_AnlageUW", "Konstruktion_AnlageNS",
    "Funktion_AnlageNS", "Typ_Kabelanlage", "Mastmaterial", "KonstruktionstypALT", "AntriebstypALT",
    "FunktionstypALT", "Konstruktionstyp", "Antriebstyp", "Funktionstyp", "Fahrwagen",
    "LS-Sicherung-Kombination", "Tageshoechstlast", "SchadensortALT", "Schadensort", "Ort_UW_ONS",
    "Kabeltyp", "Einbauort", "Verbinder", "Masttyp", "Isolatortyp", "Aufhaengeart", "Schadensanlass",
    "Erforderliche_Massnahme", "SchadensursacheALT", "Schadensursache", "Schadenspotential",
    "letzte_Massnahme", "naechste_Massnahme", "Schadensschaetzzeit", "Betriebsbedingungen",
    "feststellbare_Massnahme", "Ausfallmodell", "Schadensfeststellung"};

struct SQuellen {
    std::mutex sperre;
    SVdnRegisterZugang register_zugang[VDN_REGISTER_ANZAHL];
    FNetzbetreiberQuelle namen;
    FNetzbetreiberQuelle codes;
    CVDNmisc* instanz = nullptr;

    SQuellen()
    {
        // One process holds one catalogue registry: there is nothing to
        // install in its place.
        register_zugang[static_cast<int>(EVdnRegister::InfoBasisListe)] = {
            [] { return static_cast<void*>(&gib_infobasis_liste()); }, [](void*) {}};
    }
};

SQuellen& quellen()
{
    // Allocated once and not destroyed, so the record stays usable while other static objects are
    // torn down at exit.
    static auto* q = new SQuellen();
    return *q;
}

}  // namespace

const char* gib_vdn_katalogname(EVdnKatalog katalog) { return katalognamen[static_cast<int>(katalog)]; }

void setze_vdn_registerzugang(EVdnRegister art, SVdnRegisterZugang zugang)
{
    SQuellen& q = quellen();
    std::lock_guard<std::mutex> sperre(q.sperre);
    q.register_zugang[static_cast<int>(art)] = std::move(zugang);
}

void setze_netzbetreiber_quellen(FNetzbetreiberQuelle namen, FNetzbetreiberQuelle codes)
{
    SQuellen& q = quellen();
    std::lock_guard<std::mutex> sperre(q.sperre);
    q.namen = std::move(namen);
    q.codes = std::move(codes);
}

bool ist_netzbetreiber_quellen_gesetzt()
{
    SQuellen& q = quellen();
    std::lock_guard<std::mutex> sperre(q.sperre);
    return static_cast<bool>(q.namen);
}

CVDNmisc::CVDNmisc()
{
    for (int i = 0; i < VDN_KATALOG_ANZAHL; ++i) fkataloge[i] = &gib_eingebaute_infobasis(katalognamen[i]);
    SQuellen& q = quellen();
    std::lock_guard<std::mutex> sperre(q.sperre);
    // The callbacks run while the lock is held and the mutex is not recursive, so a callback must
    // not call gib_instanz or a setter of this record. A missing source leaves its pointer null.
    if (q.namen) fnetzbetreiber_namen = q.namen();
    if (q.codes) fnetzbetreiber_codes = q.codes();
    for (int i = 0; i < VDN_REGISTER_ANZAHL; ++i)
        if (q.register_zugang[i].gib) fregister[i] = q.register_zugang[i].gib();
}

CVDNmisc::~CVDNmisc() = default;

CVDNmisc* CVDNmisc::gib_instanz()
{
    SQuellen& q = quellen();
    {
        // The lock ends with this block because the constructor below takes the same mutex. Two
        // threads can therefore both build a bundle; the later one deletes its own and returns the
        // first.
        std::lock_guard<std::mutex> sperre(q.sperre);
        if (q.instanz) return q.instanz;
    }
    auto* neu = new CVDNmisc();
    std::lock_guard<std::mutex> sperre(q.sperre);
    if (!q.instanz) q.instanz = neu;
    else delete neu;
    return q.instanz;
}

void CVDNmisc::setze_instanz(CVDNmisc* bundle)
{
    SQuellen& q = quellen();
    std::lock_guard<std::mutex> sperre(q.sperre);
    q.instanz = bundle;
    // A null bundle clears the current one, and the next gib_instanz builds a fresh one.
    if (!bundle) return;
    for (int i = 0; i < VDN_REGISTER_ANZAHL; ++i)
        if (bundle->fregister[i] && q.register_zugang[i].installiere)
            q.register_zugang[i].installiere(bundle->fregister[i]);
}

CInfoBasisInterface* CVDNmisc::gib_katalog(EVdnKatalog katalog) const
{
    return fkataloge[static_cast<int>(katalog)];
}

void CVDNmisc::setze_katalog(EVdnKatalog katalog, CInfoBasisInterface* interface)
{
    fkataloge[static_cast<int>(katalog)] = interface;
}

void* CVDNmisc::gib_register(EVdnRegister art) const { return fregister[static_cast<int>(art)]; }

CQString CVDNmisc::gib_text(const CQString& code, bool leer_wenn_unbekannt) const
{
    if (code.isEmpty()) return CQString();
    if (fnetzbetreiber_namen) {
        const auto it = fnetzbetreiber_namen->find(code);
        if (it != fnetzbetreiber_namen->end()) return it->second;
    }
    const CQString unbekannt = leer_wenn_unbekannt ? CQString() : code;
    if (!fnetzbetreiber_codes || fnetzbetreiber_codes->empty()) return unbekannt;
    // code may itself be a second code: with names {A: Nord} and codes {A: B}, the text of B is
    // found through A as Nord. If A has no name either, A is returned rather than B.
    const CQString alt = gib_code_zu_zweitcode(code);
    if (alt.isEmpty()) return unbekannt;
    if (fnetzbetreiber_namen) {
        const auto it = fnetzbetreiber_namen->find(alt);
        if (it != fnetzbetreiber_namen->end()) return it->second;
    }
    return leer_wenn_unbekannt ? CQString() : alt;
}

CQString CVDNmisc::gib_code_zu_zweitcode(const CQString& zweitcode) const
{
    if (!fnetzbetreiber_codes) return CQString();
    // The map is sorted by first code, not by second code, so the search walks the entries; codes
    // {A: X, B: X} give A for X.
    for (const auto& eintrag : *fnetzbetreiber_codes)
        if (eintrag.second == zweitcode) return eintrag.first;
    return CQString();
}
