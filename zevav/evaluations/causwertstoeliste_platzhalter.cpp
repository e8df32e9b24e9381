// Answers "nothing" for the list build, the actions and the entry points
// until their own files hold them; this file goes when they do.
#include "zevav/evaluations/causwertstoeliste.h"

// Succeeds with an empty result: the rows of an earlier run are dropped and the row count is set
// to match, so a caller gets true with zero rows, not a failure.
bool CAuswertStoeliste::auswerten()
{
    // Cleared together with num_of_rows below; a count left above zero would let a reader index
    // into an empty result.
    ergv.clear();
    num_of_rows = 0;
    return true;
}

void CAuswertStoeliste::setze_hoehere_gewalt_zeile(int) {}
CQString CAuswertStoeliste::gib_text_hoehere_gewalt() { return CQString(); }
CQString CAuswertStoeliste::gib_tipp_hoehere_gewalt() { return CQString(); }
// The four bietet_ methods answer false, in step with the empty texts and tips and the row actions
// that do nothing.
bool CAuswertStoeliste::bietet_hoehere_gewalt() { return false; }
void CAuswertStoeliste::zeige_maske_zeile(int) {}
CQString CAuswertStoeliste::gib_text_maske() { return CQString(); }
CQString CAuswertStoeliste::gib_tipp_maske() { return CQString(); }
bool CAuswertStoeliste::bietet_maske() { return false; }
void CAuswertStoeliste::loesche_zeile(int) {}
CQString CAuswertStoeliste::gib_text_loeschen() { return CQString(); }
CQString CAuswertStoeliste::gib_tipp_loeschen() { return CQString(); }
bool CAuswertStoeliste::bietet_loeschen() { return false; }
void CAuswertStoeliste::verschiebe_zeile(int) {}
CQString CAuswertStoeliste::gib_text_verschieben() { return CQString(); }
CQString CAuswertStoeliste::gib_tipp_verschieben() { return CQString(); }
bool CAuswertStoeliste::bietet_verschieben() { return false; }
void CAuswertStoeliste::setze_abgeschlossen_zeile(int) {}
CQString CAuswertStoeliste::gib_text_abgeschlossen() { return CQString(); }
CQString CAuswertStoeliste::gib_tipp_abgeschlossen() { return CQString(); }
bool CAuswertStoeliste::bietet_abgeschlossen() { return false; }

CQString CAuswertStoeliste::gib_konf_stoerungsliste() { return CQString(); }
CQString CAuswertStoeliste::gib_konf_stoerungsliste_station() { return CQString(); }
CQString CAuswertStoeliste::gib_konf_stoerung_suchen() { return CQString(); }
// The title is the one text here that is not empty: it comes from the base class.
CQString CAuswertStoeliste::gib_titel() { return CAuswertungen::gib_titel(); }
// Leaves an empty value vector and still reports success, so values of an earlier row cannot
// linger.
bool CAuswertStoeliste::baue_zeile()
{
    value_vector.clear();
    return true;
}
// Request and answer both go through the base class alone; this class adds no fields of its own to
// either message.
void CAuswertStoeliste::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) { CAuswertungen::rpcSerialize(anfrage); }
void CAuswertStoeliste::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    CAuswertungen::rpcDeserialize(antwort);
}
// Gives null for each row number, so a caller has to test the pointer before using it.
CStoerung* CAuswertStoeliste::suche_stoerung_zeile(int) { return nullptr; }
int CAuswertStoeliste::gib_spgklasse_zeile(int) { return -1; }
CQString CAuswertStoeliste::gib_netzbetreiber_zeile(int) { return CQString(); }
