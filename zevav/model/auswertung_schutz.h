// Protection evaluation of the equipment statistics: per voltage group and
// neutral-point treatment (or any treatment) the faults with a protection
// under-function, a protection over-function or a spontaneous opening of a
// circuit breaker, and the key figures the switch-bay rows carry. It
// writes no row of its own.
#pragma once

#include "zevav/model/auswertungbasis.h"

class CAuswertungSchutz : public CAuswertungBasis {
public:
    ORV_KLASSE

    // A key fraction whose divisor is 0 has no value.
    static constexpr double KEIN_WERT = 99999999.0;

    explicit CAuswertungSchutz(const CSchluessel& schluessel);
    CAuswertungSchutz(const CAuswertungSchutz& other);

    // Counts the fault into the first of: breaker failure at a protection
    // location (under-function), protection over-function, spontaneous
    // breaker opening; takes and counts it then. Other faults: false.
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    // "Schutz " and the key's voltage and neutral-point text.
    CQString gib_name() const override;
    // Empty.
    std::string gib_kennung() const override;

    int gib_anzahl_schutzunterfunktion() const { return fanzahl_schutzunterfunktion; }
    int gib_anzahl_schutzueberfunktion() const { return fanzahl_schutzueberfunktion; }
    int gib_anzahl_spontane_ls_oeffnung() const { return fanzahl_spontane_ls_oeffnung; }
    // Fault counter 0 of the matching networks, doubled at 110, 220 and 380
    // kV.
    double gib_schutzbezug() const;
    // The counts over gib_schutzbezug(); KEIN_WERT when it is 0.
    double gib_wahrscheinlichkeit_schutzunterfunktion() const;
    double gib_wahrscheinlichkeit_schutzueberfunktion() const;
    // Spontaneous openings per circuit breaker of the matching networks;
    // KEIN_WERT without breakers.
    double gib_haeufigkeit_spontane_ls_oeffnung() const;

    int32_t fanzahl_schutzunterfunktion = 0;
    int32_t fanzahl_schutzueberfunktion = 0;
    int32_t fanzahl_spontane_ls_oeffnung = 0;
};

// 2 for the voltage groups 5, 6 and 7, else 1.
double gib_schutzfaktor(const CSchluessel& schluessel);
