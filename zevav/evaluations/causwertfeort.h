// Fault-location statistics (evaluation number 5): every fault location of
// the chosen faults counted into the row of its code, with the outage
// durations of the locations, related to the matching network equipment
// and to the circuit length; with "SEQ" the fixed row layout of the
// fault-location statistics.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class CFe_base;
class CSt_base;
class CStoerung;

class CAuswertFEort : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 5;

    explicit CAuswertFEort(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertFEort() override;

    // ---- columns ----
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    bool ist_summierbar(int i) override { return ist_katalog_summierbar(i); }

    // ---- configuration ----
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    // ---- rows ----
    // The base's row, then the texts of the fault-location, cause and
    // fault-type key columns.
    void fuelle_zeile() override;

    // ---- request ----
    // The case "feort", then the electricity base.
    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    // Another case is refused with a debug line and changes nothing.
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;

    // ---- run ----
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    // ---- members (set by every run) ----
    bool fseq = false;
    int fereignisfilter = 1;
    bool fsuchfilter = false;
    bool fschadensfilter = false;
    bool fnur_mit_schaden = true;
    bool fohne_trafo = false;
    int fortauswahl = 0;

private:
    // One fault: its key, then each location it takes; false when skipped
    // or cancelled.
    bool zaehle_stoerung(CSt_base& satz, CStoerung* stoerung);
    bool zaehle_fehlerort(CSt_base& satz, CStoerung* stoerung, const CFe_base& ort, CASchluessel schluessel,
                          uint64_t basis);
    // One pass of a location into the first matching row, or a new row.
    void addiere(const CASchluessel& schluessel, const std::vector<double>& werte, double dauer);
    void bilde_ereigniszeilen();
    void vervollstaendige_layout();
    // False when cancelled.
    bool beziehe_auf_betriebsmittel();

    // The outage durations counted into each row during a run.
    std::map<CASchluessel, std::multiset<double>> fdauern;
};
