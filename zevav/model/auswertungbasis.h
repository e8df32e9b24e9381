// Base of the evaluation classes of the equipment statistics. One instance
// stands for one equipment class in one voltage group with one neutral-point
// treatment (for some classes also one station or switchgear kind). It holds
// its key, the faults it took, and the counters and duration samples that the
// counting routines of betriebsmittel_zaehlung.h fill while the statistics
// run (statistiklauf.h) offers faults. Durations are minutes.
#pragma once

#include "zevav/model/cschluessel.h"

#include "foundation/core/math/statistik.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <iosfwd>
#include <string>
#include <vector>

class CStoerung;
class CVDNFehlerort;

// The name of the common-mode overhead-line class, "Freileitung CM"
// (translated); the counting compares gib_name() with it.
CQString gib_name_freileitung_cm();

class CAuswertungBasis : public CObjekt {
public:
    ORV_KLASSE

    // Copies the key (all counters 0, samples empty) and appends the new
    // instance to the run's registry (gib_auswertungsklassen), which owns it
    // from then on.
    explicit CAuswertungBasis(const CSchluessel& schluessel);
    // Refused: throws CFehler (PROGRAMMIERFEHLER) "Copy-Konstruktor" under
    // the type id of the copied object.
    CAuswertungBasis(const CAuswertungBasis& other);
    CAuswertungBasis& operator=(const CAuswertungBasis&) = delete;
    ~CAuswertungBasis() override;

    // The instance's result; the base writes nothing. The classes write one
    // row through schreibe_tervusk_zeile.
    void ausgabe(std::ostream& os) const override;
    // Offered one fault of the run; true when the instance took it (and has
    // counted it through zaehle_stoerung).
    virtual bool werte_stoerung_aus(CStoerung& stoerung) = 0;
    // Whether the fault location belongs to the equipment class; the base
    // throws CFehler (FATALER FEHLER) "Methode ist nicht ueberladen" under
    // "ist_fehlerort".
    virtual bool ist_fehlerort(const CVDNFehlerort& fehlerort) const;
    // Display name of the equipment class, e.g. "Freileitung" (translated).
    virtual CQString gib_name() const = 0;
    // The root class's type id.
    virtual KlassenId gib_basistyp() const;
    // Identifier text of the instance, e.g. "ALLE" and the voltage text.
    virtual std::string gib_kennung() const = 0;

    const CSchluessel& gib_schluessel() const { return fschluessel; }
    // Voltage text of the key's group, ";", neutral-point treatment text
    // (empty when unset, "??" for an unknown value), ";", gib_name().
    std::string gib_zeilenkopf() const;
    // Over the accumulated networks of the run (gib_kumulierte_netze) whose
    // key matches schluessel: the sum of their set EVDNSchutz entries with
    // key eintrag (0 to 3 fault counters, 4 number of networks); 0 when
    // nothing matches.
    double summiere_netzwert(const CSchluessel& schluessel, int eintrag) const;

    // ---- state filled by the counting routines ----
    CSchluessel fschluessel;
    // Every fault taken (not owned).
    std::vector<CStoerung*> fstoerungen;
    // Earth-fault outages: fault-kind test passes and the first location's
    // outage kind is neither single nor common-mode.
    double fanz_fehlerart = 0.0;
    // Second and later locations of multiple-earth-fault faults (fault kind
    // "40") that belong to the class; of these with multiple outage.
    double fanz_folgeorte = 0.0;
    double fanz_folgeorte_mehrfach = 0.0;
    // Outages with protection trip (single outages, other outages of the
    // protection effects, common-mode outages of the common-mode class).
    double fanz_ausfall = 0.0;
    // fanz_ausfall plus fanz_unverzoegert_fehlerart.
    double fanz_ausfall_gesamt = 0.0;
    // Outages of fault kind 16 ("91") without interruption code 1 or unset.
    double fanz_fehlerart16 = 0.0;
    // Relevant faults (zaehlt_fuer_betriebsmittelstatistik) with a cause
    // other than 26.
    int fanz_relevant = 0;
    // Of fanz_fehlerart / fanz_ausfall: interruption code 1 or unset.
    unsigned fanz_fehlerart_vu = 0;
    unsigned fanz_ausfall_vu = 0;
    // Manual switch-offs, delayed / undelayed, with passing fault-kind test
    // and (_fehlerart) with failing test.
    unsigned fanz_verzoegert = 0;
    unsigned fanz_verzoegert_fehlerart = 0;
    unsigned fanz_unverzoegert = 0;
    unsigned fanz_unverzoegert_fehlerart = 0;
    // Faults taken with effect 1 or 3 (cleared automatically); relevant
    // faults taken with effect 2 to 11 (unsuccessful reclosure).
    unsigned fanz_auswirkung_1_3 = 0;
    unsigned fanz_auswirkung_2_11 = 0;
    // Of fanz_ausfall: with damage at a fault location.
    double fanz_ausfall_schaden = 0.0;

    CStatistik<double> fdauer_ausfall;
    CStatistik<double> fdauer_gesamt;
    CStatistik<double> fdauer_hand;
    CStatistik<double> fdauer_hand_fehlerart;
    CStatistik<double> fdauer_verzoegert_fehlerart;
    CStatistik<double> fdauer_unverzoegert;
    CStatistik<double> fdauer_unverzoegert_fehlerart;
    CStatistik<double> fdauer_fehlerart;
    CStatistik<double> fdauer_folgeorte;
    CStatistik<double> fdauer_folgeorte_mehrfach;
    // The outages of fanz_ausfall with and without damage; the manual
    // switch-offs with and without damage; the delayed ones.
    CStatistik<double> fdauer_ausfall_schaden;
    CStatistik<double> fdauer_ausfall_ohne_schaden;
    CStatistik<double> fdauer_hand_schaden;
    CStatistik<double> fdauer_hand_ohne_schaden;
    CStatistik<double> fdauer_verzoegert;
};
