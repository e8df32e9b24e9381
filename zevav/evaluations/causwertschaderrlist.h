// The damage error list (evaluation number 32): the damages whose network
// takes part and that fail a check of the damage module, one row per
// operator, network, voltage and damage number with the check messages.
// The damage module is reached through SSchadenssatzDienste (cschaden.h);
// without it the list refuses to run.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>

class CSchaden;

class CAuswertSchadErrlist : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 32;
    // Result type of the message column "Fehlertext".
    static constexpr int FEHLERTEXT = 83;

    explicit CAuswertSchadErrlist(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertSchadErrlist() override;

    // The run; false when cancelled (rows found so far stay) or when the
    // damage module is not there.
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }
    // The check text as shown: trailing paragraph marker (the four
    // characters \n\n) removed, every other one a line break.
    static CQString bereinige_meldung(const CQString& text);

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    bool ist_summierbar(int) override { return false; }
    bool mit_maske() override { return true; }
    void zeige_maske(int zeile) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // The damage of a row of the result table; null when none matches.
    CSchaden* suche_schaden_zeile(int zeile);
};
