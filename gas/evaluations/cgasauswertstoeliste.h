// The gas evaluation "Störungsliste" (number 1): one row per gas fault in
// memory that passes the filters, the key cells first, then the columns
// chosen from the fault-list catalogue.
#pragma once

#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "gas/evaluations/cgasauswertungen.h"
#include "gas/evaluations/cgasstoeliste_spalten.h"

#include <vector>

class CDBTabelle;
class CGasInfoBasis;

class CGasAuswertStoeliste : public CGasAuswertungen, public CGasAuswertListenaktionen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kNummer = 1;

    CGasAuswertStoeliste(QObject* parent, const CQString& name);
    ~CGasAuswertStoeliste() override;

    // Computes the result table on the worker thread.
    bool auswerten(int* modus) override;

    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    // Always the mode-0 setting.
    CQString lese_konfiguration() override;
    // Into the setting of the current mode.
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    void loesche_zeile(int zeile) override;
    CQString gib_text_loeschen() override { return CGasAuswertListenaktionen::gib_text_loeschen(); }
    CQString gib_tipp_loeschen() override { return CGasAuswertListenaktionen::gib_text_loeschen(); }
    bool mit_loeschen() override { return true; }
    // No column is summed: the list shows no totals row.
    bool ist_summierbar(int) override { return false; }
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;
    CQString gib_titel() override;

    // Configuration setting of a mode (0 for any other than 1 and 2).
    static const char* gib_konfigurationsschluessel(int modus);
    // The definition line the gas module runs when the mode-1 setting is
    // empty.
    static CQString gib_standardkonfiguration();

    // The fault of a result row, from its key cells.
    CGasStoerung* suche_stoerung_zeile(int zeile);
    // The active key columns in order.
    std::vector<int> gib_aktive_gruppierungen();
    // Cells of the shown columns for one fault.
    std::vector<QVariant> bilde_zellen(CGasStoerung& stoerung);

    int fstatusspalte = 5001;

private:
    void registriere_filter();
    void registriere_gruppierungen();
    // What a shown column needs per cell, worked out once per run.
    struct SSpalte {
        int spalte = 0;
        int datentyp = 0;
        int format = -1;
        int klasse = 0;
        bool textspalte = false;
        int code_spalte = 0;
        CGasInfoBasis* katalog = nullptr;  // null: chosen per fault
    };
    void baue_spalteninfo();
    QVariant bilde_zelle(const SSpalte& info, CGasStoerung& stoerung);
    std::vector<SSpalte> fspalteninfo;
    CQString gib_zellentext(int zeile, int spalte);

    ZellenMap::iterator fzellenzeiger = fzellen.end();
    SGasStoelisteBedingungen fbedingungen;
};
