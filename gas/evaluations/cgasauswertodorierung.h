// The gas odorisation evaluation (number 10): the yearly odorisation
// records per chosen grouping (year, operator, net number), the use,
// periods, measured values and counts of the seven odorants, and the
// result of the DVGW odorisation check.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"

class CGasAuswertOdorierung : public CGasAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int NUMMER = 10;

    explicit CGasAuswertOdorierung(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertOdorierung() override;

    bool auswerten(int* modus) override;
    bool berechne_ergebnis(bool seq);

    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int i) override;
    bool gib_exportmerker() override;
    // The odorisation entry form of the row's record.
    void zeige_maske(int zeile) override;
    CQString gib_text_maske() override;
    bool mit_maske() override { return true; }

    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    CQString gib_statusspalte_titel(int spalten_id);

    // Highest selectable column id + 1 (818).
    int fstatusspalten_start = 0;

private:
    CQString gib_spaltentitel_id(unsigned spalten_id);
    ZellenMap::iterator fzeile = fzellen.end();
};
