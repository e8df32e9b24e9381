// The common part of the DVGW event tables: columns, filter and variation
// entries, the run over the loaded faults, the rows, the "Maske" action
// and the configuration string. The tables differ in their kind.
#pragma once

#include "gas/evaluations/cgasauswertereignis_regeln.h"
#include "gas/evaluations/cgasauswertungen.h"

#include <functional>

class CQStringSteuer;

class CGasAuswertErgBasis : public CGasAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    CGasAuswertErgBasis(QObject* parent, const CQString& name, EGasEreignistabelle tabelle, const char* kontext);
    ~CGasAuswertErgBasis() override;

    bool auswerten(int* modus) override;

    CQString gib_aktive_ueberschrift(int i) override;  // chosen column i
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;  // available column i
    CQString gib_ergebnisvariable(int i) override;
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    bool ist_summierbar(int) override { return false; }
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    // Heading of an own column; "?" for an id that is none of the table.
    CQString gib_zusatzspalten_ueberschrift(int id) const;
    // The fault of a result row by its key cells; null when none.
    CGasStoerung* finde_stoerung_zeile(int zeile);
    EGasEreignistabelle gib_tabelle() const { return ftabelle; }

    int fspalten_basis = gas_dvgw_ereignis::spalten_basis;
    // How a found fault is shown; empty: the gas module's entry form.
    std::function<void(CGasStoerung*)> fzeige_stoerung;
    // The signal tone when no fault is found; empty: the application's.
    std::function<void()> fsignalton;

private:
    CQString gib_spaltentitel_id(int id) const;
    CQStringSteuer& konfiguration() const;

    EGasEreignistabelle ftabelle;
    const char* fkontext;
    ZellenMap::iterator fzeile = fzellen.end();
};
