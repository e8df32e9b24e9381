// Administration actions on the electricity database as a whole. Each one
// needs the connected database and the administrator right.
#pragma once

// Empties the networks, faults, fault locations and supply interruptions;
// records who did it. False when one table could not be emptied.
bool LoescheDaten();
// "DELETE FROM" the table; false when it did not run.
bool emptyTabelle(unsigned int tabelle);
// Not realised yet: shows the notice only.
bool kopiere_datenbank();
// Probe table "ux_ztest": whether NULL columns come back as invalid values.
bool teste_null_werte();
