// Overhead-line evaluations of the equipment statistics: the faults on
// overhead lines per voltage group and neutral-point treatment, related to
// the circuit length, and the common-mode faults of overhead lines, related
// to the route length of multi-circuit lines.
#pragma once

#include "zevav/model/auswertungbasis.h"

// Outage kind "2" (common mode) at the first location, at least two
// locations, one of them on an overhead line.
bool ist_common_mode_freileitung(const CStoerung& stoerung);

class CAuswertungLeitung : public CAuswertungBasis {
public:
    ORV_KLASSE

    explicit CAuswertungLeitung(const CSchluessel& schluessel);
    // Refused like every evaluation copy.
    CAuswertungLeitung(const CAuswertungLeitung& other);

    // N = circuit length of overhead lines.
    void ausgabe(std::ostream& os) const override;
    // Takes the faults whose first location is an overhead line, except
    // common-mode faults of overhead lines; the further locations are
    // counted before the first one is tested.
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    // "Freileitung".
    CQString gib_name() const override;
    // "ALLE" and the voltage text.
    std::string gib_kennung() const override;
};

class CAuswertungLeitungCM : public CAuswertungBasis {
public:
    ORV_KLASSE

    explicit CAuswertungLeitungCM(const CSchluessel& schluessel);
    CAuswertungLeitungCM(const CAuswertungLeitungCM& other);

    // N = route length of multi-circuit overhead lines.
    void ausgabe(std::ostream& os) const override;
    // Takes exactly the common-mode faults of overhead lines of its key.
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    // gib_name_freileitung_cm(): the counting recognises the class by it.
    CQString gib_name() const override;
    // "CMFL" and the voltage text.
    std::string gib_kennung() const override;
};
