// The district-heating answers of the evaluation framework: names and type
// keys of the two methods, the column classes and the job run of a stored
// district-heating configuration.
#pragma once

#include "evaluations/cbasisawinterface.h"

class CBasisAuswertKonf;
class CFWAuswertungen;

class CFWAWInterface : public CBasisAWInterface {
public:
    ~CFWAWInterface() override;

    // 0 "Netz", 1 "Störungsliste", else "?aw?".
    CQString gib_auswertungsname(int typ) override;
    // 0 "etypaFW_netz", 1 "etypaFW_stoeliste", else "?aw?".
    CQString gib_typname(int typ) override;
    bool starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                        bool mit_fenster, const bool& mit_einstellungen, const bool& berechnen,
                                        const int& modus) override;
    // The job run of one configuration; a configuration that no method
    // takes is deleted here.
    bool starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                           const bool& erstes, const bool& zweites, const int& modus) override;
    bool rechnet_im_thread(int typ) override;
    bool ist_kennziffer(int nummer) override;
    // District heating has no voltage groups.
    CQString gib_spannungsname(int code) override;
    // "Netz", "Störung", "Schaden"; "?klasse" otherwise.
    CQString gib_klassenname(int nummer) override;

    // Runs one stored configuration (K, year, operator, direct flag, the
    // two display flags, mode); the created evaluation owns K. An unknown
    // method logs and (outside an automatic run) shows "'name' (number) ist
    // keine gültige Auswertungs-Methode!" and gives false; K then stays with
    // the caller.
    static bool starte_auftrag(CBasisAuswertKonf* konfiguration, int jahr, const CQString& evu, bool direkt,
                               const bool& anzeige1, const bool& anzeige2, const int& modus);
};

// 0 network evaluation, 1 fault list.
bool ist_fw_methode(int methode);
// The evaluation of a method number; null for another number.
CFWAuswertungen* erzeuge_fw_auswertung(int methode);

// The one district-heating interface of the program, made on first use.
CFWAWInterface* gib_fw_interface_instanz();
// Makes the district-heating interface the framework's current one.
void setze_fw_interface();
