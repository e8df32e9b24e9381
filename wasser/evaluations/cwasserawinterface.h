// The water answers of the evaluation framework: names and type identifiers
// of the water methods, the run of a stored water configuration, the record
// kind of a column and the default pressure stage.
#pragma once

#include "evaluations/cbasisawinterface.h"

class CBasisAuswertKonf;
class CWasserAuswertungen;

class CWasserAWInterface : public CBasisAWInterface {
public:
    ~CWasserAWInterface() override;

    // The method's label / type identifier; "?aw?" outside 0 .. 20.
    CQString gib_auswertungsname(int typ) override;
    CQString gib_typname(int typ) override;
    // Runs the configuration through starte_wasser_auswertung.
    bool starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                        bool mit_fenster, const bool& mit_einstellungen, const bool& berechnen,
                                        const int& modus) override;
    bool rechnet_im_thread(int typ) override;
    bool erlaubt_alle_jahre(int typ) override;
    // Damage location and cause (301, 302).
    bool ist_kennziffer(int nummer) override;
    // Empty for every water pressure stage.
    CQString gib_spannungsname(int code) override;
    // "Netz", "Störung", "Schaden", "VU"; "?klasse" otherwise.
    CQString gib_klassenname(int nummer) override;
    // 99: all pressure stages.
    int gib_code_alle_spannungen() override;
};

// The methods a stored configuration may name: 0 to 6, 12 and 13.
bool ist_wasser_konfigurationsmethode(int methode);

// Runs one stored configuration (year, operator, interactive flag, panel
// flag, compute flag, start mode); the created evaluation owns it. An
// unknown method logs and (outside an automatic run) shows "'name' (number)
// ist keine gültige Auswertungs-Methode!" and gives false; the
// configuration then stays with the caller.
bool starte_wasser_auswertung(CBasisAuswertKonf* konfiguration, int jahr, const CQString& evu, bool interaktiv,
                              const bool& mit_panel, const bool& berechnen, const int& modus);

// The one water interface of the program, made on first use.
CWasserAWInterface* gib_wasser_interface_instanz();
// Makes the water interface the framework's current one.
void installiere_wasser_hooks();
