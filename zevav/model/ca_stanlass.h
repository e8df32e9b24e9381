// The cause entry of an electricity fault: the cause as value and as code
// text of the cause catalogue. With the standard catalogue the value
// decides; with the alternative catalogue of customer version 23 the text
// decides and a cause's group is the first character of its text in the
// catalogue "Stoerungsanlass_B".
#pragma once

#include "foundation/core/cbasis.h"

#include <cstdint>
#include <string>

class CStoerung;

namespace o2_zevav {
class MCA_StAnlass;
}

class CA_StAnlass : public CObjekt {
public:
    ORV_KLASSE

    explicit CA_StAnlass(CStoerung* eigentuemer);
    // Value and text of quelle, owned by eigentuemer.
    CA_StAnlass(CStoerung* eigentuemer, const CA_StAnlass& quelle);
    CA_StAnlass(const CA_StAnlass& other) = default;
    CA_StAnlass& operator=(const CA_StAnlass& other) = default;
    ~CA_StAnlass() override = default;
    void ausgabe(std::ostream&) const override {}

    int32_t gib_anlass() const { return fanlass; }
    void setze_anlass(int32_t wert) { fanlass = wert; }
    std::string gib_text() const { return fanlass_st; }
    // Replaces the text; the value is not touched.
    void setze_text(const std::string& text) { fanlass_st = text; }
    CStoerung* gib_eigentuemer() const { return feigentuemer; }
    void setze_eigentuemer(CStoerung* eigentuemer) { feigentuemer = eigentuemer; }

    void schreibe_nachricht(o2_zevav::MCA_StAnlass& n) const;
    // The owner stays.
    void lese_nachricht(const o2_zevav::MCA_StAnlass& n);

    bool ist_ohne_anlass() const;
    bool ist_kein_erkennbarer() const;
    bool ist_atmosphaerisch() const;
    bool ist_fremde_einwirkung() const;
    bool ist_hilfseinrichtung() const;
    bool ist_rueckwirkung() const;
    bool ist_fehlbedienung() const;
    bool ist_geplant() const;
    bool ist_ungeplant() const;
    bool ist_sonstiger() const;
    // Cause value 90, in both catalogue modes.
    bool ist_gepl_schaltung_ohne_vu() const { return fanlass == 90; }

private:
    // Alternative catalogue: the first character of the catalogue text is z.
    bool katalogtext_beginnt_mit(char z) const;

    int32_t fanlass = 99999999;
    std::string fanlass_st;
    CStoerung* feigentuemer = nullptr;
};
