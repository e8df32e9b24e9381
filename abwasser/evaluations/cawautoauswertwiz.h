// The sewage wizard of the automatic evaluations: report years and
// operators from the sewage networks in memory, the check that no fault of
// the chosen year is marked faulty, and the unattended run of one stored
// sewage configuration.
#pragma once

#include "sektor/csektorautoauswertwiz.h"

class CBasisAuswertKonf;
class CAWAuswertungen;

class CAWAutoAuswertWiz : public CSektorAutoAuswertWiz {
    Q_OBJECT
public:
    // The name and the modal flag are not used.
    CAWAutoAuswertWiz(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAWAutoAuswertWiz() override;


    // Runs one stored configuration in the sewage sector; the created
    // evaluation owns it. An unknown method logs and (outside a job run)
    // shows "'name' (number) ist keine gültige Auswertungs-Methode!" and
    // gives false; the configuration then stays with the caller.
    static bool starte_konfiguration(CBasisAuswertKonf* konfiguration, int jahr, const CQString& evu,
                                     bool interaktiv, const bool& erster_lauf, const bool& zweiter_lauf,
                                     const int& modus);

protected:
    std::set<int> gib_netzjahre() override;
    bool hat_fehlerhafte_stoerung(int jahr) override;
    std::set<CQString> gib_betreiber_des_jahres(int jahr) override;
    CQString gib_betreibername(const CQString& evu) override;
    CQString gib_zuletzt_verwendet() override;
};

// 0 network evaluation, 1 fault list.
bool ist_aw_methode(int methode);
// The sewage evaluation of a method number; null for another number.
CAWAuswertungen* erzeuge_aw_auswertung(int methode);

