// The per-sector answers of the evaluation framework. Each sector makes its
// singleton current when its module starts; the last started sector wins.
#pragma once

#include "evaluations/auto/causwertungsstart.h"
#include "foundation/steuer/cqstring.h"

class CBasisAuswertKonf;

class CBasisAWInterface : public CAuswertungsStart {
public:
    ~CBasisAWInterface() override;

    virtual CQString gib_auswertungsname(int typ);
    virtual CQString gib_typname(int typ);
    // Builds and starts the evaluation of a stored configuration; true when
    // the run started.
    virtual bool starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                                bool mit_fenster, const bool& mit_einstellungen,
                                                const bool& berechnen, const int& modus);
    // Opening an evaluation computes it at once.
    virtual bool automatischer_aufbau();
    virtual bool rechnet_im_thread(int typ);
    virtual bool erlaubt_alle_jahre(int typ);
    virtual bool ist_kennziffer(int nummer);
    virtual CQString gib_spannungsname(int code);
    virtual CQString gib_klassenname(int nummer);
    // The module's name: "zevav", "gas", "wasser", "fernwaerme", "abwasser".
    virtual CQString gib_spartenname();
    virtual int gib_code_alle_spannungen();
};

// The current interface, or null before a sector module has started;
// installing it also makes it the automatic run's start.
CBasisAWInterface* gib_aw_interface();
void setze_aw_interface(CBasisAWInterface* interface);
