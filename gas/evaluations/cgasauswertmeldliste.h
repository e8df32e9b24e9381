// The gas evaluation "Meldungsliste" (number 4): one row per gas message
// (a fault record without network) with its filters and check-status
// columns; the rows are kept in fzellen.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"

class CGasAuswertMeldliste : public CGasAuswertungen {
    Q_OBJECT
public:
    CGasAuswertMeldliste(QObject* eltern = nullptr, const CQString& name = CQString());
    ~CGasAuswertMeldliste() override;

    // The rows of the messages in memory (filters, selection, cells).
    bool auswerten(int* modus) override;
    // Read from the mode-0 setting; written to the setting of the mode.
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // Headings and formats of the shown and the catalogue columns; "???"
    // and 0 out of range.
    CQString gib_aktive_ueberschrift(int a) override;
    int gib_aktives_format(int a) override;
    CQString gib_ergebnisueberschrift(int i) override;
    // Mode 1: the name alone.
    CQString gib_titel() override;
    // Row export over fzellen.
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    int ferste_statusspalte = 5001;
    int floeschphase = 0;
    int floeschfehler = 0;
    ZellenMap::iterator fzellenzeiger = fzellen.end();
    int fzeilenzaehler = 0;
    int fzeilen = 0;
};
