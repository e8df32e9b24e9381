// The fault-location check per network (evaluation number 11): counts the
// fault locations of the relevant faults of every network by the network
// value of their equipment, where the network's inventory holds no such
// equipment (check mode) or wherever the column applies (list mode "Liste
// Fehlerorte"); three columns count the locations the correction (number
// 12) would rewrite to the catch-all kind.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>
#include <vector>

class CAuswert_p_netz_fe : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 11;

    explicit CAuswert_p_netz_fe(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswert_p_netz_fe() override;

    // The run; false when cancelled (the rows made so far stay).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    // The columns of the construction in order (id, shown): the fixed part,
    // then one per station kind, switchgear kind, station field, switchgear
    // field and cable kind.
    static std::vector<std::pair<int32_t, bool>> gib_spaltenliste(bool mit_niederspannung);

    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    // The own heading of column i of ergall when set, else its key.
    CQString gib_ergebnisvariable(int i) override;
    // Every column but the operator name.
    bool ist_summierbar(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // Row action "Maske": opens the row's fault; nothing when none is found.
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }

    // Grouping level of the last run: 0 none, 1 year, 2 operator, 3
    // network, 4 voltage level, 5 fault.
    int fstufe = 0;
};
