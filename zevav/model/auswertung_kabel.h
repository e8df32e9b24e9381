// Cable evaluations of the equipment statistics: all cables of a voltage
// group and neutral-point treatment, related to the total cable circuit
// length, and the cables of one insulation type, related to that type's
// circuit length.
#pragma once

#include "zevav/model/auswertungbasis.h"

#include <vector>

// The cable type of a cable location: 0 other plastic, 1 PE, 2 VPE, 3 oil,
// 4 paper-insulated, 5 gas internal pressure, 6 gas external pressure, 7
// other (also an unspecified cable whose ft3 is 11); 99999999 for none.
int gib_kabeltyp(const CVDNFehlerort& fehlerort);

class CAuswertungKabel : public CAuswertungBasis {
public:
    ORV_KLASSE

    explicit CAuswertungKabel(const CSchluessel& schluessel);
    CAuswertungKabel(const CAuswertungKabel& other);

    // N = the run's cable total (type 8).
    void ausgabe(std::ostream& os) const override;
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    // The location lies on a cable.
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    // "Kabel (alle)".
    CQString gib_name() const override;
    // "ALLE" and the voltage text.
    std::string gib_kennung() const override;
};

class CAuswertungKabelMS : public CAuswertungBasis {
public:
    ORV_KLASSE

    CAuswertungKabelMS(const CSchluessel& schluessel, int kabeltyp);
    CAuswertungKabelMS(const CAuswertungKabelMS& other);

    // N = circuit length of the type.
    void ausgabe(std::ostream& os) const override;
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    // A cable location whose type matches (passt_kabeltyp).
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    // "Kabel", a blank and the type's name; a blank and the key's operator
    // text when it has one.
    CQString gib_name() const override;
    // The type's code, a blank (or the first character of the key's
    // operator text) and the voltage text.
    std::string gib_kennung() const override;

    int32_t fkabeltyp;
};

// For every type (outer), voltage group and treatment (inner), in list
// order: one CAuswertungKabelMS whose key carries the group, the treatment
// and the operator text.
void erzeuge_kabel_ms(const std::vector<int>& kabeltypen, const std::vector<int>& spannungsgruppen,
                      const std::vector<int>& sternpunkte, const CQString& evunummer);
