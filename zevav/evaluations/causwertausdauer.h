// Outage durations by fault-location kind (evaluation number 9): per
// network grouping and fault-location kind the number of durations, the
// 25 %, 50 % and 75 % quantiles and the mean of the outage hours recorded
// at the fault locations; or, with "Liste Fehlerorte", one row per fault
// location.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <vector>

class CAuswertAusdauer : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 9;

    explicit CAuswertAusdauer(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertAusdauer() override;

    // The run; false when cancelled (the rows made so far stay).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_aktive_ueberschrift(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    // 3 for every active column, 0 outside.
    int gib_aktives_format(int i) override;
    // No column is summed.
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // The base's row, with the row-kind text and empty cells for no value.
    void fuelle_zeile() override;

    // Statistics of one column's durations (hours): row kind 1 count, 2..4
    // the 25/50/75 % quantile by nearest rank, 5 mean; 99999999 without
    // durations.
    static double gib_statistik(std::vector<double> dauern, int zeilenart);

    // "Liste Fehlerorte" checked for the current run.
    bool fliste_fehlerorte = false;
    // Faults that threw while evaluated, logged and left out (last run).
    int fanz_fehlerhaft = 0;
};
