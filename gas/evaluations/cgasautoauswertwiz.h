// The gas wizard of the automatic evaluations: report years and networks
// from the gas networks in memory, the check that the year's relevant
// faults are free of errors, and the unattended run of one gas evaluation
// definition.
#pragma once

#include "evaluations/auto/cbasisautoauswertwiz.h"

class CBasisAuswertKonf;
class CGasAuswertungen;

class CGasAutoAuswertWiz : public CBasisAutoAuswertWiz {
    Q_OBJECT
public:
    CGasAutoAuswertWiz(QWidget* eltern = nullptr, const CQString& name = CQString(), int nummer = 1,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasAutoAuswertWiz() override;

    // Check of the chosen year: no BNetzA- or DVGW-relevant fault of its
    // networks (all networks for year 0) may be erroneous.
    void pruefe_datenbasis() override;
    // The networks of the chosen year as "number name", then "Alle".
    void fuelle_netzbetreiber() override;

    int fnummer = 1;
};

// The gas evaluation of a method number: numbers 0 to 10 and 23 to 25 whose
// maker is registered; none otherwise.
CGasAuswertungen* erzeuge_gas_auswertung(int methode);
// The evaluation of the definition's method number; without one the warning
// "'name' (number) ist keine gültige Auswertungs-Methode!" goes to the log
// and, outside a job run, into a box; the definition stays with the caller.
CGasAuswertungen* erzeuge_gas_auswertung(CBasisAuswertKonf* konfiguration);

// Runs one definition in the gas sector. interaktiv keeps the result window
// with the user (mit_einstellungen, berechnen as for the evaluation control);
// otherwise mode value 3 runs it without end-of-run messages and any other
// mode value runs it as a job step that exports its table. The created
// evaluation owns the definition. False for a method number without gas
// evaluation (warning "... ist keine gültige Auswertungs-Methode!"; the
// definition then stays with the caller) or a failed start.
bool fuehre_auto_auswertung_aus(CBasisAuswertKonf* konfiguration, int jahr, const CQString& netzauswahl,
                                bool interaktiv, const bool& mit_einstellungen, const bool& berechnen,
                                const int& modus);
