// The gas evaluation "Meldungsliste" (number 4): one row per gas message
// (a fault record without network) with its filters and check-status
// columns; the rows are kept in fzellen.
#pragma once

#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "gas/evaluations/cgasauswertungen.h"

class CGasAuswertMeldliste : public CGasAuswertungen, public CGasAuswertListenaktionen {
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
    CQString gib_ergebnisvariable(int i) override;
    bool gib_exportmerker() override { return false; }
    // Opening finds the message by " Meldung", operator, year and number;
    // deleting by operator, year and number among the messages only.
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    void loesche_zeile(int zeile) override;
    CQString gib_text_loeschen() override { return CGasAuswertListenaktionen::gib_text_loeschen(); }
    CQString gib_tipp_loeschen() override { return CGasAuswertListenaktionen::gib_text_loeschen(); }
    bool mit_loeschen() override { return true; }
    // Mode 1: the name alone.
    CQString gib_titel() override;
    // Row export over fzellen.
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;

    // The message (record without network) of the operator, year and number;
    // a fault with the same values is never taken.
    static CGasStoerung* finde_meldung(const CQString& evu, int jahr, const CQString& nummer);

    int ferste_statusspalte = 5001;
    ZellenMap::iterator fzellenzeiger = fzellen.end();
    int fzeilenzaehler = 0;
    int fzeilen = 0;

private:
    // The key values of a shown row.
    SGasZeilenidentitaet lies_zeilenidentitaet(int zeile);
};
