/*
 * Gives the general evaluation code one object through which it reaches the evaluations of this
 * module. The object answers questions about names, threading and years by type number and passes
 * starts on to CAutoAuswert. aktiviere_zevav_auswertung has to be called to register it.
 */
#include "zevav/evaluations/czevavawinterface.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_typen.h"
#include "zevav/model/vdncodes.h"

CZevavAWInterface::~CZevavAWInterface() = default;

CQString CZevavAWInterface::gib_auswertungsname(int typ)
{
    return gib_auswerttyp_text(static_cast<unsigned int>(typ));
}

CQString CZevavAWInterface::gib_typname(int typ) { return gib_auswerttyp_schluessel(static_cast<unsigned int>(typ)); }

bool CZevavAWInterface::starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                                       bool mit_fenster, const bool& mit_einstellungen,
                                                       const bool& berechnen, const int& modus)
{
    // The run takes pointers to these three values, so it gets local copies; anything written
    // through the pointers does not reach the caller.
    bool erstes = mit_einstellungen;
    bool zweites = berechnen;
    int m = modus;
    const CQString betreiber = name;
    return CAutoAuswert::fuehre_auswertung_aus(konfiguration, jahr, betreiber, mit_fenster, &erstes, &zweites, &m);
}

// The automatic run hands the configuration over for good: one that a
// refused start left with the caller goes here.
bool CZevavAWInterface::starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                                          const bool& erstes, const bool& zweites, const int& modus)
{
    // The flag is shared and may still be set from an earlier run, so it is cleared first. Only a
    // failed start with the flag set leads to the delete, after which the caller must not use the
    // configuration.
    auswertungsfehler_gemeldet() = false;
    const bool ok = starte_gespeicherte_auswertung(konfiguration, jahr, evu, zeigen, erstes, zweites, modus);
    if (!ok && auswertungsfehler_gemeldet().load()) delete konfiguration;
    return ok;
}

bool CZevavAWInterface::rechnet_im_thread(int typ) { return typ != 13; }

bool CZevavAWInterface::erlaubt_alle_jahre(int typ) { return typ != 22 && typ != 27; }

CQString CZevavAWInterface::gib_spannungsname(int code)
{
    return gib_spannung_text(static_cast<ESpannungsgruppe>(code));
}

int CZevavAWInterface::gib_code_alle_spannungen() { return 20; }

CZevavAWInterface* gib_zevav_aw_interface()
{
    // Created on the first call and never deleted, so the pointer stays valid until the program
    // ends.
    static CZevavAWInterface* schnittstelle = new CZevavAWInterface;
    return schnittstelle;
}

void aktiviere_zevav_auswertung() { setze_aw_interface(gib_zevav_aw_interface()); }
