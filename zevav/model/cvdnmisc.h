// Process-wide bundle that hands the electricity catalogues, the network-
// operator texts and the shared model registries to other modules (damage,
// asset and evaluation code).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QObject>

#include <array>
#include <functional>
#include <map>

class CInfoBasisInterface;

// The catalogues of the bundle, in member order.
enum class EVdnKatalog {
    Spannungsgruppe,
    AnlageSchadensort,
    Konstruktion_AnlageUW,
    Konstruktion_AnlageNS,
    Funktion_AnlageNS,
    Typ_Kabelanlage,
    Mastmaterial,
    KonstruktionstypALT,
    AntriebstypALT,
    FunktionstypALT,
    Konstruktionstyp,
    Antriebstyp,
    Funktionstyp,
    Fahrwagen,
    LS_Sicherung_Kombination,
    Tageshoechstlast,
    SchadensortALT,
    Schadensort,
    Ort_UW_ONS,
    Kabeltyp,
    Einbauort,
    Verbinder,
    Masttyp,
    Isolatortyp,
    Aufhaengeart,
    Schadensanlass,
    Erforderliche_Massnahme,
    SchadensursacheALT,
    Schadensursache,
    Schadenspotential,
    letzte_Massnahme,
    naechste_Massnahme,
    Schadensschaetzzeit,
    Betriebsbedingungen,
    feststellbare_Massnahme,
    Ausfallmodell,
    Schadensfeststellung,
};
constexpr int VDN_KATALOG_ANZAHL = 37;
// Name of the catalogue ("LS-Sicherung-Kombination" ...).
const char* gib_vdn_katalogname(EVdnKatalog katalog);

// The shared registries the bundle carries, in member order. Their owners
// (network records, fault records) register a way to reach them.
enum class EVdnRegister {
    GGDatensaetzeListe,
    Stoerungen,
    InfoBasisListe,
    NetzIndex1,
    NetzIndex2,
};
constexpr int VDN_REGISTER_ANZAHL = 5;

// Access of an owner to its registry: gib returns it (created on first use),
// installiere makes the given one the process-wide registry.
struct SVdnRegisterZugang {
    std::function<void*()> gib;
    std::function<void(void*)> installiere;
};
// Registered by the owner at start-up; without one the bundle carries none.
void setze_vdn_registerzugang(EVdnRegister art, SVdnRegisterZugang zugang);

using CNetzbetreiberMap = std::map<CQString, CQString>;
// The network-operator reader's maps (code -> name, code -> second code),
// registered by their owner; without one the bundle knows no operator.
using FNetzbetreiberQuelle = std::function<const CNetzbetreiberMap*()>;
void setze_netzbetreiber_quellen(FNetzbetreiberQuelle namen, FNetzbetreiberQuelle codes);
// True while a service is registered.
bool ist_netzbetreiber_quellen_gesetzt();

class CVDNmisc : public QObject {
public:
    // Takes the built-in catalogues, the operator maps and the registries.
    CVDNmisc();
    ~CVDNmisc() override;

    // The current bundle; constructs one when there is none.
    static CVDNmisc* gib_instanz();
    // Makes the bundle current and installs each registry it carries as its
    // owner's process-wide registry. The previous bundle is not freed.
    static void setze_instanz(CVDNmisc* bundle);

    CInfoBasisInterface* gib_katalog(EVdnKatalog katalog) const;
    void setze_katalog(EVdnKatalog katalog, CInfoBasisInterface* interface);

    const CNetzbetreiberMap* gib_netzbetreiber_namen() const { return fnetzbetreiber_namen; }
    const CNetzbetreiberMap* gib_netzbetreiber_codes() const { return fnetzbetreiber_codes; }
    void setze_netzbetreiber_namen(const CNetzbetreiberMap* namen) { fnetzbetreiber_namen = namen; }
    void setze_netzbetreiber_codes(const CNetzbetreiberMap* codes) { fnetzbetreiber_codes = codes; }

    void* gib_register(EVdnRegister art) const;

    // Operator name of a code; the code itself (or empty with
    // leer_wenn_unbekannt) when it cannot be named.
    CQString gib_text(const CQString& code, bool leer_wenn_unbekannt) const;
    // First code (ascending) whose second code is zweitcode; empty if none.
    CQString gib_code_zu_zweitcode(const CQString& zweitcode) const;

private:
    std::array<CInfoBasisInterface*, VDN_KATALOG_ANZAHL> fkataloge{};
    const CNetzbetreiberMap* fnetzbetreiber_namen = nullptr;
    const CNetzbetreiberMap* fnetzbetreiber_codes = nullptr;
    std::array<void*, VDN_REGISTER_ANZAHL> fregister{};
};
