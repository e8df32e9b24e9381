// Look-ups that every sector other than electricity makes: the session's
// rights, the window arrangement, the auto-save interval, operator names in
// the data trees and the program-wide write protection of the records.
#pragma once

#include <QString>

// The session's rights of the logged-in user (false without a session).
bool pruefe_recht_b_grant();
bool pruefe_recht_b_wstoe();
bool pruefe_recht_b_admin();
// May write the faults of every network (the right "CUserMan/b_wstoe").
bool darf_alle_stoerungen_schreiben();

// "/Privat/Fensteranordnung" (1 = tabbed windows).
unsigned gib_fensteranordnung();
// "/Orvesta/Auto_Sichern_Intervall" in minutes.
unsigned gib_auto_sichern_intervall();
// "/Orvesta/NBname_im_Baum": the data trees show operator names.
bool ist_nbname_im_baum();

// One flag for the records of all sectors; on at program start. Not locked:
// the GUI thread and a worker that holds the GUI waiting use it in turn.
bool gib_globalen_schreibschutz();
void setze_globalen_schreibschutz(bool an);

// "Diese Funktion ist in dieser Installation noch nicht verfügbar.",
// translated in the sector module's context; and that text in an
// information box with the title.
QString gib_sektor_text_nicht_verfuegbar(const char* kontext);
void melde_sektor_nicht_verfuegbar(const QString& titel, const char* kontext);
