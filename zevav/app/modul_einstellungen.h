// Settings and images of the electricity module object's construction.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QIcon>
#include <QKeySequence>

class CQStringSteuer;

// "/Privat/Tastatur_Kuerzel_Suchen": the key of the fault search (empty by
// default).
CQStringSteuer& gib_sv_privat_tastatur_kuerzel_suchen();

// The shortcut and tool tip of the fault search for the stored key text:
// empty gives the platform's Find key; otherwise the text in native
// notation (no shortcut when it is none), the tip showing the text as stored.
struct SSuchtaste {
    QKeySequence ftaste;
    QString ftooltip;
};
SSuchtaste gib_suchtaste(const CQString& text);

// Icons of the module's actions by base name: from the built-in images,
// from the program's icon folder on disk, or from the 16-pixel image alone.
QIcon gib_modul_icon(const char* name);
QIcon gib_modul_icon_datei(const char* name);
QIcon gib_modul_icon_klein(const char* name);
