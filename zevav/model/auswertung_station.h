// Station-bay and busbar evaluations of the equipment statistics: the
// switch bays of one kind of local-network station, and the busbars of all
// stations and switchgear, per voltage group and neutral-point treatment;
// both related to the number of bays of their kind.
#pragma once

#include "zevav/model/auswertungbasis.h"

#include <vector>

class CAuswertungSFONS : public CAuswertungBasis {
public:
    ORV_KLASSE

    CAuswertungSFONS(const CSchluessel& schluessel, int anlagenart);
    CAuswertungSFONS(const CAuswertungSFONS& other);

    // N = the bays of the kind.
    void ausgabe(std::ostream& os) const override;
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    // The kind matches, the insulation of an air- or gas-insulated kind is
    // that one, and the part (ft3) is a bay code 9 to 13.
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    // The kind's name (kind 5 "Ringkabelfeld"), a blank and "SF".
    CQString gib_name() const override;
    // The kind's code and the voltage text.
    std::string gib_kennung() const override;

    int32_t fanlagenart;
};

class CAuswertungSS : public CAuswertungBasis {
public:
    ORV_KLASSE

    CAuswertungSS(const CSchluessel& schluessel, int anlagenart);
    CAuswertungSS(const CAuswertungSS& other);

    // N = the bays of the kind.
    void ausgabe(std::ostream& os) const override;
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    // The kind matches and the part (ft3) is the busbar.
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    // The kind's name, a blank and "SS".
    CQString gib_name() const override;
    // The kind's code ("SASO" for kind 0) and the voltage text.
    std::string gib_kennung() const override;

    int32_t fanlagenart;
};

// For every voltage group (outer), treatment and station kind (inner): one
// CAuswertungSFONS.
void erzeuge_stationsfelder(const std::vector<int>& anlagenarten, const std::vector<int>& spannungsgruppen,
                            const std::vector<int>& sternpunkte);
// For every voltage group (outer) and treatment (inner): one CAuswertungSS
// of the kind.
void erzeuge_sammelschienen(int anlagenart, const std::vector<int>& spannungsgruppen,
                            const std::vector<int>& sternpunkte);
