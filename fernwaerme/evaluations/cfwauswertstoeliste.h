// The district-heating evaluation "Störungsliste" (method 1): one row per
// loaded fault that passes the selection and filters, the key cells first,
// then the chosen fault columns, the network name and the check results.
#pragma once

#include "fernwaerme/evaluations/cfwauswertungen.h"
#include "sektor/sektor_loeschlauf.h"

#include <functional>

class CFWStoerung;
class CQStringSteuer;

// What the delete run of the fault list calls; the defaults are the
// program's (message boxes, the module, the data dock), tests hand in their
// own.
using SFWLoeschdienste = SSektorLoeschdienste<CFWStoerung>;
SFWLoeschdienste gib_fw_loesch_standarddienste();

class CFWAuswertStoeliste : public CFWAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 1;

    CFWAuswertStoeliste(QObject* parent, const CQString& name);
    ~CFWAuswertStoeliste() override;

    bool auswerten() override;
    int gib_aktives_format(int i) override;
    // The catalogue tag; empty for check columns, "???" outside.
    CQString gib_ergebnisvariable(int i) override;
    // No column is summed: the list has no totals row.
    bool ist_summierbar(int) override { return false; }
    // Always the mode-0 setting.
    CQString lese_konfiguration() override;
    // Into the setting of the current mode.
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool gib_zeile() override;
    CQString gib_titel() override;
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    // -k (k marked rows), then each marked row, then -1.
    void loesche_zeile(int zeile) override;
    CQString gib_text_loeschen() override;
    CQString gib_tipp_loeschen() override;
    bool mit_loeschen() override { return true; }

    // The configuration setting of a mode (0 for any other than 1 and 2).
    static CQStringSteuer& gib_konfigurationseinstellung(int modus);

    // The fault of a result row by its key cells; null when none.
    CFWStoerung* finde_zeilenstoerung(int zeile);
    // The cells of one fault's row for the shown columns.
    std::vector<QVariant> bilde_zellen(CFWStoerung& stoerung);

    CSektorLoeschlauf<CFWStoerung> loeschlauf;
    // Null: the program's services.
    SFWLoeschdienste* loeschdienste = nullptr;

private:
    struct SSpalte {
        int kennung = 0;
        int format = -1;
        int klasse = 0;
        unsigned int typ = 99999999;
    };
    void baue_spalteninfo();
    std::vector<SSpalte> fspalteninfo;
};

// The module's fault-list configuration when none is stored.
CQString gib_stoeliste_standardkonfiguration();
