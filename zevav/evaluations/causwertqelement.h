// The quality-element evaluation (evaluation number 31): per report year
// and BNetzA network ten rows, one per interruption cause class and the
// sums of the unplanned, the planned and all classes, with counts,
// durations, affected customers and transformer power, Qu of NS and MS,
// the class weight and the weighted Qu.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/bna_ansichten.h"

#include <cstdint>

class CBNANetz;

class CAuswertQElement : public CBNAAnsicht {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 31;
    static constexpr int ANZAHL_ZEILEN = 10;
    // Key column of the row label.
    static constexpr int SCHLUESSEL_ZEILE = 10;

    explicit CAuswertQElement(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertQElement() override;

    // The run; false when cancelled.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }
    // The ten rows of one network with at least one record.
    void werte_netz_aus(CBNANetz& net) override;

    // Heading of own column 5001 to 5015; empty for another id.
    CQString gib_eigenen_spaltentitel(int32_t id) override;
    int gib_aktives_format(int i) override;
    int gib_spaltentyp_id(int32_t id);
    CQString gib_ergall_schluessel(int i) { return gib_netzstatistik_schluessel(i); }
    CQString gib_ergebnisvariable(int i) override { return gib_ergall_schluessel(i); }
    // No column is summed.
    bool ist_summierbar(int) override { return false; }
    // The settings page hides the voltage group.
    bool verberge_spannungsgruppe() { return true; }
    bool ohne_spannungsgruppe() override { return verberge_spannungsgruppe(); }

    // Label of row 0 to 9 (translated); empty outside.
    static CQString gib_zeilentext(int zeile);
    // Weight of row 0 to 9; -1 for the sum rows and outside.
    static double gib_gewichtung(int zeile);

    // Key columns "SEQ", "Jahr", "BNA BNR-NNR" and the row label; then the
    // values.
    bool baue_zeile() override;

    // ---- members ----
    // The run numbers its rows (setting "SEQ").
    bool fmit_seq = false;
};
