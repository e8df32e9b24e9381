// Settings access by key through the control-data singleton: values of the
// control variables as QVariant, set from text, the help text of a key.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QVariant>

class CCDataBase;
class CQStringSteuer;
class CSteuerDaten;

// Creates the singleton when there is none (program start, before the
// control file is read).
void erzeuge_steuerdaten();
// The singleton or null; with uebernehmen the one the misc object records
// is taken over when there is none.
CSteuerDaten* gib_steuerdaten(bool uebernehmen = true);
void setze_steuerdaten(CSteuerDaten* steuerdaten);

// Value of the control variable of the key: invalid without singleton,
// false while the store has no connection, "? nicht gefunden ?" (and a
// warning) for an unknown key. als_text: the value as text.
QVariant gib_einstellung(const CQString& schluessel, bool als_text = false);
// Sets the variable from the text; false without singleton or variable.
bool setze_einstellung(const CQString& schluessel, const CQString& wert);
// Help text of the key from the store; "" without singleton.
CQString gib_steuer_info(const CQString& schluessel);
// The text variable of the key, or null.
CQStringSteuer* gib_qstring_steuer(const CQString& schluessel);

// Worker-thread connection of the singleton (null without singleton).
CCDataBase* oeffne_steuerdaten_thread();
void schliesse_steuerdaten_thread();
