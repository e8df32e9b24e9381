// The gas DISQUAL evaluation (number 5): per group of gas nets the number
// of supply interruptions, their frequency Hu [1/a], the unavailability
// Qu [min/a] and the mean duration Tu [min], in total and per customer
// group (KG1 per final consumer, KG2 per unit of capacity), with the
// customer and capacity sums behind them.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"

#include <map>
#include <vector>

class CGasNetz;
class CGasStoerung;

class CGasAuswertDisqual : public CGasAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int NUMMER = 5;

    explicit CGasAuswertDisqual(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertDisqual() override;

    // Reads the options, builds the rows from the nets, then the figures.
    bool auswerten(int* modus) override;

    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    bool ist_summierbar(int i) override;

    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    // Whether a fault of a row's net counts: relevant, with an interruption,
    // of the chosen kind and force majeure, and passing the record filter.
    struct SFehlerauswahl {
        int art = 0;  // 0 all, 1 planned only, 2 unplanned only
        bool mit_hoeherer_gewalt = true;
        bool mit_filter = false;
    };
    bool zaehlt_stoerung(const CGasStoerung& stoerung, const SFehlerauswahl& auswahl);

    // Output columns below this id keep what the row building put in.
    int ferste_katalogspalte = 821;
    // The nets of each row.
    std::map<CGasAuswertSchluessel, std::vector<CGasNetz*>> fnetze;

private:
    SFehlerauswahl lies_fehlerauswahl();
    void fuege_netz_ein(const CGasAuswertSchluessel& k, CGasNetz* netz, const std::vector<QVariant>& zellen);
    void berechne_kennzahlen(const SFehlerauswahl& auswahl, const CZeitVDN& beginn, const CZeitVDN& ende,
                             bool jahre_einzeln);
    ZellenMap::iterator fzeile = fzellen.end();
};
