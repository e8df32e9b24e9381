// The sewage answers of the evaluation framework: names and type keys of the
// two sewage methods, the variable classes and the unattended run of a
// stored sewage configuration.
#pragma once

#include "evaluations/cbasisawinterface.h"

class CAWAWInterface : public CBasisAWInterface {
public:
    ~CAWAWInterface() override;

    // 0 "Netz", 1 "Störungsliste", else "?aw?".
    CQString gib_auswertungsname(int typ) override;
    // 0 "etypaAW_netz", 1 "etypaAW_stoeliste", else "?awt?".
    CQString gib_typname(int typ) override;
    // Hands everything unchanged to starte_konfiguration.
    bool starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                        bool mit_fenster, const bool& mit_einstellungen, const bool& berechnen,
                                        const int& modus) override;
    // The automatic run's start: a configuration no sewage method takes is
    // deleted here (the run's next step is requested by the framework).
    bool starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                           const bool& erstes, const bool& zweites, const int& modus) override;
    bool rechnet_im_thread(int typ) override;
    bool ist_kennziffer(int nummer) override;
    // Sewage has no voltage groups.
    CQString gib_spannungsname(int code) override;
    // "Netz", "Störung", "Schaden"; "?klasse" otherwise.
    CQString gib_klassenname(int nummer) override;
};

// The one sewage interface of the program, made on first use.
CAWAWInterface* gib_aw_interface_instanz();
// Makes the sewage interface the framework's current one.
void installiere_aw_interface();
