// The check rules (evaluation number 16): one row per rule of the chosen
// family (network data, fault data, damage recording) with its number, its
// set or severity and its text, ordered by set and number as text.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

class CAuswertRegeln : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 16;

    explicit CAuswertRegeln(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertRegeln() override;

    // The run; false when cancelled (the rows made so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool ohne_jahr() override { return true; }
    bool ohne_netzbetreiber() override { return true; }
    bool ohne_spannungsgruppe() override { return true; }
    bool zeige_variationen() override { return false; }
    bool zeige_konfiguration() override { return false; }

    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;
};
