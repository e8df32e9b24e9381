// Opens a URL or a file in the web browser of "/Privat/surfPane" or with
// the desktop's handler.
#pragma once

#include <QString>

// The program named by "/Privat/surfPane" gets the target as its only
// argument; empty, "explorer", "intern" or "surfpane" (browsers this build
// does not have) use the desktop's handler. Never through a shell. True
// when something was started.
bool oeffne_mit_browser(const QString& ziel, bool ist_url);
