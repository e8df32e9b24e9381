// The browser's own pictures (":defaulticon.png", ":closetab.png").
#pragma once

#include <QIcon>

// Registers the pictures compiled into the library; called before one of
// them is read.
void stelle_browsersymbole_bereit();

// The page icon for pages without one, loaded on first use and kept.
QIcon browser_standard_icon();
