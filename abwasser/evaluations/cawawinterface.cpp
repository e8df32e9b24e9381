/*
 * Answers the evaluation framework's questions about sewage: names come from the sewage
 * vocabulary, starts go to the sewage wizard. Both starts share one routine and differ in who
 * cleans up when the method is unknown. The framework reaches the single instance after
 * installiere_aw_interface has been called.
 */
#include "abwasser/evaluations/cawawinterface.h"

#include "abwasser/evaluations/aw_vokabular.h"
#include "abwasser/evaluations/cawautoauswertwiz.h"
#include "evaluations/auto/cbasisauswertkonf.h"

CAWAWInterface::~CAWAWInterface() = default;

CQString CAWAWInterface::gib_auswertungsname(int typ) { return aw_methodenname(typ); }

CQString CAWAWInterface::gib_typname(int typ) { return aw_methodentyp(typ); }

// The text passed as name arrives as the operator filter of the run. A configuration with an
// unknown method stays with the caller.
bool CAWAWInterface::starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                                    bool mit_fenster, const bool& mit_einstellungen,
                                                    const bool& berechnen, const int& modus)
{
    return CAWAutoAuswertWiz::starte_konfiguration(konfiguration, jahr, name, mit_fenster, mit_einstellungen, berechnen, modus);
}

bool CAWAWInterface::starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                                       const bool& erstes, const bool& zweites, const int& modus)
{
    if (!konfiguration) return false;
    // False has two meanings here: a known method whose start failed, or an unknown one. In the
    // first case the evaluation already owns the configuration, so deleting it here would free it
    // twice.
    if (CAWAutoAuswertWiz::starte_konfiguration(konfiguration, jahr, evu, zeigen, erstes, zweites, modus)) return true;
    // Unknown method: the configuration stayed here.
    if (!ist_aw_methode(konfiguration->gib_nummer())) delete konfiguration;
    return false;
}

bool CAWAWInterface::rechnet_im_thread(int) { return true; }

bool CAWAWInterface::ist_kennziffer(int) { return false; }

CQString CAWAWInterface::gib_spannungsname(int) { return CQString("?AW: gib_name_spannungsgruppe?"); }

// Takes two steps: the column number gives its variable class, and the class gives the name.
CQString CAWAWInterface::gib_klassenname(int nummer) { return aw_klassenname(aw_variablenklasse(nummer)); }

CAWAWInterface* gib_aw_interface_instanz()
{
    // Created on the first call and never deleted, so the pointer stays valid until the program
    // ends.
    static CAWAWInterface* schnittstelle = new CAWAWInterface;
    return schnittstelle;
}

void installiere_aw_interface() { setze_aw_interface(gib_aw_interface_instanz()); }
