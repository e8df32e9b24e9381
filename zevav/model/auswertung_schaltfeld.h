// Switch-bay evaluations of the equipment statistics: the bays of all
// stations and switchgear of a voltage group and neutral-point treatment in
// seven bay groups (the first, "LS", with the protection key figures and
// the breaker-failure probability), and the bays of one high-voltage
// switchgear kind in two groups, both with the protection key figures.
#pragma once

#include "zevav/model/auswertungbasis.h"

#include <vector>

class CAuswertungSchutz;

class CAuswertungSchaltfeld : public CAuswertungBasis {
public:
    ORV_KLASSE

    // The protection instance is not owned.
    CAuswertungSchaltfeld(const CSchluessel& schluessel, int anlagenart, CAuswertungSchutz* schutz, int gruppe);
    CAuswertungSchaltfeld(const CAuswertungSchaltfeld& other);

    // One row; group 0 with the protection key figures, the counts and
    // the breaker-failure probability (fault counter 0, doubled at 110 to
    // 380 kV); a key figure without divisor stays empty.
    void ausgabe(std::ostream& os) const override;
    // Takes every fault of its key with a location; counts it when the
    // first location belongs to the group; counts a breaker failure at a
    // circuit breaker in any case.
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    // The kind matches and the bay code belongs to the group: 0 "LS"
    // circuit breaker, 1 "TR ab" 10, 2 "TR ss" 11, 3 "Sonst ab" 12, 4
    // "Sonst ss" 13, 5 "Feld aa" 10 or 12, 6 "Feld ss" 11, 13 or circuit
    // breaker.
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    // The kind's name, a blank and the group label.
    CQString gib_name() const override;
    // The kind's code and the voltage text.
    std::string gib_kennung() const override;
    // The population of the group.
    double gib_grundgesamtheit() const;

    unsigned fanzahl_ls_versager = 0;
    CAuswertungSchutz* fschutz;
    int32_t fanlagenart;
    int32_t fgruppe;
};

class CAuswertungSchaltfeldHS : public CAuswertungBasis {
public:
    ORV_KLASSE

    CAuswertungSchaltfeldHS(const CSchluessel& schluessel, int anlagenart, CAuswertungSchutz* schutz, int gruppe);
    CAuswertungSchaltfeldHS(const CAuswertungSchaltfeldHS& other);

    // One row over the kind's bays with the protection key figures and the
    // breaker-failure probability (fault counter 1 by the kind's share of
    // all switchgear bays, doubled).
    void ausgabe(std::ostream& os) const override;
    bool werte_stoerung_aus(CStoerung& stoerung) override;
    // The kind matches; group 0 "SF ab" bay codes 10 and 12, group 1 "SF
    // ss" 11 and 13.
    bool ist_fehlerort(const CVDNFehlerort& fehlerort) const override;
    CQString gib_name() const override;
    std::string gib_kennung() const override;

    unsigned fanzahl_ls_versager = 0;
    CAuswertungSchutz* fschutz;
    int32_t fanlagenart;
    int32_t fgruppe;
};

// For every voltage group (outer) and treatment (inner): seven
// CAuswertungSchaltfeld of Anlagenart 25 and the groups 0 to 6, pointing to
// a protection instance created per voltage group and treatment (flag set)
// or per voltage group with the treatment unset (flag clear).
void erzeuge_schaltfelder(const std::vector<int>& spannungsgruppen, const std::vector<int>& sternpunkte,
                          bool je_sternpunkt);
// For every voltage group (outer), treatment and kind (inner): two
// CAuswertungSchaltfeldHS of the groups 0 and 1, with the protection
// instances as in erzeuge_schaltfelder.
void erzeuge_schaltfelder_hs(const std::vector<int>& anlagenarten, const std::vector<int>& spannungsgruppen,
                             const std::vector<int>& sternpunkte, bool je_sternpunkt);
