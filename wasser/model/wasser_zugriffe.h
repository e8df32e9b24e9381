// Small accessors through which the water classes read and write the water
// settings, a few flags and columns of the water records, and add records
// to the two in-memory lists.
#pragma once

#include "foundation/steuer/cqstring.h"

class CWasserNetz;
class CWasserStoerung;

// "/Privat/Wasser_Erfassungsjahr"
unsigned int gib_wasser_erfassungsjahr();
void setze_wasser_erfassungsjahr(unsigned int jahr);
// "/Orvesta/Wasser/Erfassungsmodus"
unsigned int gib_wasser_erfassungsmodus();
// "/Orvesta/Wasser/evu_zuletzt_verwendet", "/Orvesta/Wasser/netz_zuletzt_verwendet"
void setze_evu_zuletzt(const CQString& evunr);
void setze_netz_zuletzt(const CQString& netz_nr);
// "/Privat/Wasser/Druckstufe"
void setze_druckstufe_aktiv(bool aktiv);
bool ist_druckstufe_aktiv();
// "/Privat/WasserNetzfilter/WasserNetzfilter aktiv"
bool ist_netzfilter_aktiv();
// "/Orvesta/KonfigWasserimport"
CQString gib_konfig_wasserimport();
// The path of the water statistics file (process-wide).
void setze_statistikdatei(const CQString& pfad);

// The fault's write right, not in write mode, read-complete flag, number
// (own copy and e_ws_s_nummer).
bool darf_schreiben(const CWasserStoerung& stoerung);
bool ist_frei(const CWasserStoerung& stoerung);
void setze_gelesen(CWasserStoerung& stoerung, bool gelesen);
void setze_nummer(CWasserStoerung& stoerung, const CQString& nummer);
// The network's id and e_wn_r_id; a text column of its values.
void setze_db_id(CWasserNetz& netz, int id);
void setze_textspalte(CWasserNetz& netz, int spalte, const CQString& text);

// At the end of the process-wide lists.
void fuege_netz_hinzu(CWasserNetz* netz);
void fuege_stoerung_hinzu(CWasserStoerung* stoerung);
// " Meldung": the network text of faults without network.
CQString gib_meldungsnetz();
