// The DVGW odour-report statistics (number 11): per odorisation record and
// odorant the gas-smell reports of its faults, unconfirmed and confirmed
// leaks and where the confirmed ones lay; records on one row key are added.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"

class CGasAuswertGeruchsmeldung : public CGasAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int NUMMER = 11;
    // Grouping variable of the odorant.
    static constexpr int VARIABLE_MITTEL = 8;

    explicit CGasAuswertGeruchsmeldung(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertGeruchsmeldung() override;

    bool auswerten(int* modus) override;
    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    // Own columns while the total row is on; never the house connections.
    bool ist_summierbar(int i) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    // Heading of count column id - fspalten_basis; "?" for another id.
    CQString gib_zusatzspalten_ueberschrift(int spalten_id) const;
    void zaehle_geruchsmeldungen();

    int fspalten_basis = 5001;
    bool fnach_mittel = false;

private:
    CQString gib_spaltentitel_id(int spalten_id) const;
    ZellenMap::iterator fzeile = fzellen.end();
};
