// The common part of the gas fault lists by fault location: columns,
// filter and variation entries, the run over the loaded faults, the rows,
// the "Maske" and "Löschen" actions and the configuration string. The
// lists differ only in the kind (EGasOrtsliste) and their texts' context.
#pragma once

#include "gas/evaluations/cgasauswertstoelistekunde_schema.h"
#include "gas/evaluations/cgasauswertloeschlauf.h"
#include "gas/evaluations/cgasauswertungen.h"

class CGasAuswertOrtsliste : public CGasAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    CGasAuswertOrtsliste(QObject* parent, const CQString& name, EGasOrtsliste liste, const char* kontext);
    ~CGasAuswertOrtsliste() override;

    bool auswerten(int* modus) override;

    CQString gib_ergebnisueberschrift(int i) override;  // selectable column i
    CQString gib_aktive_ueberschrift(int i) override;   // chosen column i
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisbedeutung(int i) override;
    bool ist_summierbar(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    void loesche_zeile(int zeile) override;
    CQString gib_text_loeschen() override;
    CQString gib_tipp_loeschen() override;
    bool mit_loeschen() override { return true; }
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;
    CQString gib_titel() override;

    CQString gib_statusspalte_titel(int id) const;
    // The fault of a result row by its grouping cells; null when none.
    CGasStoerung* finde_stoerung_zeile(int zeile);
    // The environment the column choice and cells read.
    static SGasOrtslisteUmgebung gib_umgebung();

    EGasOrtsliste gib_liste() const { return fliste; }

    int fstatusspalten_start = gas_ortsliste::statusspalten_start;
    int floeschzustand = 0;  // 0 idle, 1 deleting, 2 declined
    int ffehleranzahl = 0;
    SGasLoeschlaufDienste* floeschdienste = nullptr;  // null: the program's (tests hand in theirs)

private:
    CQString gib_spaltentitel_id(int id) const;
    int gib_spaltenformat_id(int id) const;
    CQString tr_liste(const char* text) const;

    EGasOrtsliste fliste;
    const char* fkontext;
    SGasOrtslisteUmgebung fumgebung;
    ZellenMap::iterator fzeile = fzellen.end();
};
