// The one opener of web addresses and outside documents: by the user
// setting "/Privat/surfPane" in the program's own browser window, in the
// separate browser program "SurfPane", in a browser program the user named,
// or with the desktop's handler.
#pragma once

#include <QString>

// True when the address was handed over (window shown, program started,
// desktop asked); false when a program did not start, or the desktop was
// to be asked while no main widget exists. programm_erlaubt: a program
// named in the setting may open the address ("intern" and "surfpane" are
// honoured regardless). GUI thread only.
bool zeige_url(const QString& adresse, const bool& programm_erlaubt);
