// The sewage wizard of the automatic evaluations: report years and
// operators from the sewage networks in memory, the check that no fault of
// the chosen year is marked faulty, and the unattended run of one stored
// sewage configuration.
#pragma once

#include "evaluations/auto/cbasisautoauswertwiz.h"

class CBasisAuswertKonf;
class CAWAuswertungen;

class CAWAutoAuswertWiz : public CBasisAutoAuswertWiz {
    Q_OBJECT
public:
    // The name and the modal flag are not used.
    CAWAutoAuswertWiz(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAWAutoAuswertWiz() override;

    // "Prüfen": no fault of the chosen year's networks may have failed its
    // check.
    void pruefe_datenbasis() override;
    // The operators of the chosen year as "number name", then "Alle".
    void fuelle_netzbetreiber() override;

    // Runs one stored configuration in the sewage sector; the created
    // evaluation owns it. An unknown method logs and (outside a job run)
    // shows "'name' (number) ist keine gültige Auswertungs-Methode!" and
    // gives false; the configuration then stays with the caller.
    static bool starte_konfiguration(CBasisAuswertKonf* konfiguration, int jahr, const CQString& evu,
                                     bool interaktiv, const bool& erster_lauf, const bool& zweiter_lauf,
                                     const int& modus);
};

// 0 network evaluation, 1 fault list.
bool ist_aw_methode(int methode);
// The sewage evaluation of a method number; null for another number.
CAWAuswertungen* erzeuge_aw_auswertung(int methode);

