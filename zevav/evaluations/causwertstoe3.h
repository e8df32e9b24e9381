// Fault statistics 3 (evaluation number 4): faults per network grouping,
// cause, effect, fault type or outage type, counted by effect class, earth
// fault and short-circuit type and first fault location, and related to the
// circuit length of the networks ("bez." per 100 km).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>
#include <functional>
#include <vector>

class CSt_base;
class CStoerung;

class CAuswertStoe3 : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 4;

    explicit CAuswertStoe3(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStoe3() override;

    // ---- columns ----
    // Heading of offered / active column i; "???" outside.
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    // Decimals of active column i; 0 outside.
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    // Whether active column i is summed; false outside or without sums.
    bool ist_summierbar(int i) override { return ist_katalog_summierbar(i); }

    // ---- configuration ----
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    // ---- run ----
    // True when run to the end; false when cancelled (rows so far kept).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    // ---- rows ----
    // The base's row, then the texts of the cause, effect, fault-type and
    // outage-type key columns.
    void fuelle_zeile() override;

    // ---- shared with the fault-location statistics ----
    // Fills the empty key cells of value_vector for the variable columns 10,
    // 32, 33 (cause), 11 (effect), 12 (fault type), 13 (fault location) and,
    // with mit_ausfallart, 15 (outage type) with their row texts.
    static void setze_zeilentexte(CAuswertungen& a, const CASchluessel& k, bool mit_ausfallart);
    // The share columns (262 to 268, 292) of every row other than a
    // reference row as per cent of their group's reference: the group's
    // reference row when there is one, else the total of the group's rows
    // that count towards it (all when no test is given). Groups: voltage,
    // star point, earth fault, operator, region, site, network, network
    // kind, year, mode and time slice. No value for a count not above 0 or
    // a reference not above 0.
    static void berechne_anteile(ErgebnisMap& ergebnis, const QVector<int>& typen,
                                 const std::function<bool(const CASchluessel&)>& ist_bezugszeile,
                                 const std::function<bool(const CASchluessel&)>& zaehlt_zum_bezug);

    // ---- members (set by every run) ----
    bool fseq = false;
    int fereignisfilter = 1;
    bool fsuchfilter = false;
    bool fnur_erster_fehlerort = true;
    int32_t fdauerklasse = NICHT_GESETZT;
    int32_t fstoerungsart = NICHT_GESETZT;

    // The "Ereignisse" row and the subtotal rows of the SEQ layout.
    bool ist_ereigniszeile(const CASchluessel& k) const;
    bool ist_summenzeile(const CASchluessel& k) const;

private:
    // One fault into the rows; false when it was skipped.
    bool zaehle_stoerung(CSt_base& satz, CStoerung* stoerung);
    void addiere(const CASchluessel& schluessel, const std::vector<double>& werte);
    void bilde_ereigniszeilen();
    // False when cancelled.
    bool beziehe_auf_stromkreislaenge();
};
