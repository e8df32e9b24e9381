// The one-line text form of an evaluation's choices: type number, name,
// sheet, network operator, voltage group, result columns, settings and
// variations, each section ended by ";".
#pragma once

#include "foundation/steuer/cqstring.h"

class CBasisAuswertungen;

// A field that the line reader would split or trim (";", blanks at its ends,
// a leading quote) is put in double quotes. False when that cannot be done
// because the field itself holds a double quote; feld is unchanged then.
bool schuetze_konfigurationsfeld(CQString& feld);

// The settings section (without its ";") of the evaluation.
CQString gib_filterabschnitt(CBasisAuswertungen& auswertung);
// The variations section (without its ";").
CQString gib_variationsabschnitt(CBasisAuswertungen& auswertung);

// The whole line; empty (with an ERROR log line) when a field cannot be
// written so that it reads back the same.
CQString baue_konfigurationszeile(CBasisAuswertungen* auswertung, int typ, const CQString& name,
                                  const CQString& sheet);
