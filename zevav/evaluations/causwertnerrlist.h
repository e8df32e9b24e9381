// The network error list (evaluation number 21): the plausibility check of
// every network in memory that passes the filters, one row per message of a
// failing network; with the statistics class active, then the check of each
// operator and year met, its messages as rows of the voltage group "Alle".
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>

class CAuswertNErrlist : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 21;

    explicit CAuswertNErrlist(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertNErrlist() override;

    // The run; false when cancelled (the rows made so far stay).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    // The network-value key of column i of ergall; "???" outside.
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // Row action "Maske": looks up the row's network and its data record;
    // the signal tone when either is missing.
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }

    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;
};
