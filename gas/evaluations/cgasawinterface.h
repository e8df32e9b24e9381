// The gas answers of the evaluation framework: names and type keys of the
// gas evaluation numbers, the code columns, the pressure-stage texts and
// the automatic run of a stored configuration.
#pragma once

#include "evaluations/cbasisawinterface.h"

#include <functional>

class CGasAWInterface : public CBasisAWInterface {
public:
    ~CGasAWInterface() override;

    // "?aw?" outside 0 to 28.
    CQString gib_auswertungsname(int typ) override;
    // "?aw?" for 26 to 28 and outside 0 to 25.
    CQString gib_typname(int typ) override;
    // Hands everything unchanged to the registered automatic gas run; false
    // while none is registered.
    bool starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                        bool mit_fenster, const bool& mit_einstellungen, const bool& berechnen,
                                        const int& modus) override;
    // The automatic run's start, which owns the configuration: one that no
    // gas evaluation can take (no run registered, number without maker) is
    // deleted here.
    bool starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                           const bool& erstes, const bool& zweites, const int& modus) override;
    // The fault and damage columns that hold a code of a key catalogue.
    bool ist_kennziffer(int nummer) override;
    CQString gib_spannungsname(int code) override;
    // "Netz", "Störung", "Schäden", "VU", "Odorierung"; "?klasse" otherwise.
    CQString gib_klassenname(int nummer) override;
    // 99: all pressure stages.
    int gib_code_alle_spannungen() override;
    int gib_spg_vorgabe() override;
};

// The automatic run of one gas evaluation definition: the arguments of
// starte_gespeicherte_auswertung; a definition whose number has no gas
// evaluation stays with the caller, otherwise the evaluation owns it.
using FGasAutoAuswertung = std::function<bool(CBasisAuswertKonf* konfiguration, int jahr, const CQString& netzauswahl,
                                              bool interaktiv, const bool& mit_einstellungen,
                                              const bool& berechnen, const int& modus)>;
void registriere_gas_auto_auswertung(FGasAutoAuswertung ausfuehrung);
const FGasAutoAuswertung& gib_gas_auto_auswertung();

// The one gas interface of the program (made on first use), and making it
// the framework's current interface.
CGasAWInterface* gib_gas_aw_interface();
void aktiviere_gas_awinterface();
