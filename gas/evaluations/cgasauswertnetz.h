// The gas net evaluation (number 0): one row per combination of the chosen
// grouping variables (year, operator, net number, pressure stage; with
// "SEQ" per step of the stage sequence), the nets' yearly fields, counts,
// fault counts and the results of their BNetzA and DVGW checks.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"

class CGasAuswertNetz : public CGasAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int NUMMER = 0;

    explicit CGasAuswertNetz(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertNetz() override;

    // Reads the options, builds the template and the columns, then the rows.
    bool auswerten(int* modus) override;
    // The rows; seq: a row per step of the stage sequence, no sums.
    bool berechne_ergebnis(bool seq);

    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int i) override;
    bool gib_exportmerker() override;
    // "Maske des Netzes aufschalten": the entry form of the row's net.
    void zeige_maske(int zeile) override;
    CQString gib_text_maske() override;
    bool mit_maske() override { return true; }

    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    // "<check name>-Status" of a status column id.
    CQString gib_statusspalte_titel(int spalten_id);

    int fstatusspalten_start = 5001;

private:
    CQString gib_spaltentitel_id(unsigned spalten_id);
    void zaehle_netzbetreiber();
    ZellenMap::iterator fzeile = fzellen.end();
};
