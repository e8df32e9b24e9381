// Images of menus, tool bars and trees: PNG files found by base name and
// size variant (0 "_16.png", 2 ".png", other "_22.png"), in a resource
// folder or through the support-file search.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QIcon>
#include <QPixmap>

// The default image folder.
extern const char* const STANDARD_BILDORDNER;  // ":/Orvesta_common/images/default/"

// Never null; owned by the process-wide registry and kept until the program
// ends. A file that was not found gives an empty pixmap. A repeated request
// that resolves to the same file returns the pixmap loaded before.
QPixmap* lade_pixmap(const CQString& verzeichnis, const CQString& name, int groesse,
                     int weiteres, const bool& support);
// The small and, when available, the larger image.
QIcon erzeuge_icon(const CQString& verzeichnis, const CQString& name, const bool& support);
QIcon gib_icon(const CQString& name, const bool& support);
QIcon gib_standard_icon(const CQString& name);
// A lightened grey copy; alpha stays.
QPixmap grau_pixmap(const QPixmap& pixmap);
