/*
 * Backs the state object of a conversion run with neutral default hooks, so schreibe_bna_dateien
 * also works on a plain CBNAUebertragung that has no dialog behind it.
 */
#include "zevav/bna/cbnauebertragung.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_transaktionsdateien.h"
#include "zevav/bna/cbnanetz.h"

CBNAUebertragung::CBNAUebertragung() = default;

CBNAUebertragung::~CBNAUebertragung() = default;

bool CBNAUebertragung::ist_kombination_vollstaendig() const
{
    return !fjahr.isEmpty() && !fbetriebsnummer.isEmpty() && !fnetzbereich.isEmpty();
}

CQString CBNAUebertragung::gib_kombinationsdatei(const CQString& endung, CQString* fehler) const
{
    return gib_bna_kombinationsdatei(gib_bna_ausgabeordner(), fjahr, fbetriebsnummer, fnetzbereich, endung,
                                     fehler);
}

// Reports success because schreibe_bna_dateien ends the run early on false.
bool CBNAUebertragung::schreibe_statusdatei() { return true; }

void CBNAUebertragung::aktualisiere_status() {}
