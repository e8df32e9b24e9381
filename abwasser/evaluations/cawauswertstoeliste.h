// The sewage evaluation "Störungsliste" (method 1): one row per loaded
// sewage fault that passes the selection and filters, the key cells first,
// then the chosen fault columns, the network name and the check results.
#pragma once

#include "abwasser/evaluations/cawauswertungen.h"
#include "sektor/sektor_loeschlauf.h"

#include <functional>

class CAWStoerung;
class CQStringSteuer;

// What the delete run of the fault list calls; the defaults are the
// program's (message boxes, the sewage module, the data dock), tests hand
// in their own.
using SAWLoeschdienste = SSektorLoeschdienste<CAWStoerung>;
SAWLoeschdienste gib_aw_loesch_standarddienste();

class CAWAuswertStoeliste : public CAWAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 1;

    CAWAuswertStoeliste(QObject* parent, const CQString& name);
    ~CAWAuswertStoeliste() override;

    bool berechne() override;
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    // No column is summed: the list has no sum row.
    bool ist_summierbar(int) override { return false; }
    // Always the mode-0 setting.
    CQString lese_konfiguration() override;
    // Into the setting of the current mode.
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;
    CQString gib_titel() override;
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    // -k (k marked rows), then each marked row, then -1.
    void loesche_zeile(int zeile) override;
    CQString gib_text_loeschen() override;
    CQString gib_tipp_loeschen() override;
    bool mit_loeschen() override { return true; }

    // The definition line of the module's fault list.
    static CQString gib_standardkonfiguration();
    // The configuration setting of a mode (0 for any other than 1 and 2).
    static CQStringSteuer& gib_konfigurationseinstellung(int modus);

    // The fault of a result row by its key cells; null when none.
    CAWStoerung* finde_zeilenstoerung(int zeile);
    // The cells of one fault's row for the active variables.
    std::vector<QVariant> bilde_zellen(CAWStoerung& stoerung);
    // Value kind, class and column type of the active variables, worked out
    // once per run.
    void baue_spalteninfo();
    struct SSpalte {
        int kennung = 0;
        int art = -1;
        int klasse = 0;
        unsigned int typ = 99999999;
    };
    std::vector<SSpalte> fspalteninfo;

    CSektorLoeschlauf<CAWStoerung> floeschlauf;
    // Null: the program's services.
    SAWLoeschdienste* floeschdienste = nullptr;
};
