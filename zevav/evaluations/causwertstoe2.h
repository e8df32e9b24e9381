// Fault statistics 2 (evaluation number 3): faults by fault-location kind
// in the layout of the DISQUAL cause categories, with shares of all fault
// locations ("%"), counts per 100 units of the matching network inventory
// ("bez.") and the inventory itself.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>

class CAuswertStoe2 : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 3;

    explicit CAuswertStoe2(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStoe2() override;

    // The run; false when cancelled (the rows counted so far stay in erg).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    bool ist_summierbar(int i) override { return ist_katalog_summierbar(i); }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    // Duration class 0..6 against an interruption duration in seconds; an
    // unknown duration (99999999) passes no class.
    static bool passt_dauerklasse(uint32_t dauer, int32_t klasse);
    // Category of a VDN outage-type code; -1 when the code has none.
    static int gib_ausfallart_kategorie(const CQString& code, bool nur_erster_fehlerort);
    // Network value a column relates to or shows; 0 for none.
    static uint32_t gib_netzbezug(int typ);

    // During a run the network statistics run with this evaluation's
    // selection gives the network values; otherwise the base's sum.
    double gib_bestandswert(const CASchluessel& schluessel, uint32_t netzwert) override;

    // ---- members, set afresh by every run ----
    int32_t fereignisfilter = 1;
    bool fnur_stochastisch = false;
    bool fnur_ausschaltung = false;
    bool fvu_oder_aus = false;
    bool fnur_erster_fehlerort = true;
    int32_t fdauerklasse = NICHT_GESETZT;
    bool fseq = false;
    int32_t fdisqual_gruppe = 0;
    // The network statistics of the running run's network reference.
    class CAuswertNetz* fnetzstatistik = nullptr;
};
