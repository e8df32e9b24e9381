// Transformer evaluations of the equipment statistics: the transformers of
// a voltage group and neutral-point treatment, related to the number of
// network transformers, and the transformers in one kind of local-network
// station, related to the number of such stations.
#pragma once

#include "zevav/model/auswertungbasis.h"

#include <vector>

class CAuswertungTrafo : public CAuswertungBasis {
public:
    ORV_KLASSE

    explicit CAuswertungTrafo(const CSchluessel& schluessel);
    CAuswertungTrafo(const CAuswertungTrafo& other);

    // N = the transformers of the run (entry 8).
    void ausgabe(std::ostream& os) const override;
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    // The damaged part (ft3) is the transformer.
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    // "Trafo".
    CQString gib_name() const override;
    // "ALLE" and the voltage text.
    std::string gib_kennung() const override;
};

class CAuswertungTrafoONS : public CAuswertungBasis {
public:
    ORV_KLASSE

    CAuswertungTrafoONS(const CSchluessel& schluessel, int anlagenart);
    CAuswertungTrafoONS(const CAuswertungTrafoONS& other);

    // N = the stations of exactly the instance's kind.
    void ausgabe(std::ostream& os) const override;
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    // A transformer in a station whose kind matches (passt_anlagenart).
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    // The kind's name, a blank and "Trafo".
    CQString gib_name() const override;
    // The kind's code and the voltage text.
    std::string gib_kennung() const override;

    int32_t fanlagenart;
};

// For every voltage group (outer), treatment and kind (inner), in list
// order: one CAuswertungTrafoONS.
void erzeuge_trafos_ons(const std::vector<int>& anlagenarten, const std::vector<int>& spannungsgruppen,
                        const std::vector<int>& sternpunkte);
