// Start-up registration of the district-heating module: the main window's
// sector 3 starts the module object (made on the first switch, shown again
// on every later one).
#pragma once

class CUX_FW;
class CMainWindowInterface;
class QMainWindow;

void registriere_fernwaerme_modul();

// The district-heating start: the module object, made, connected and loaded
// once; ohne_daten skips the first load (the main window loads later in its
// set-up).
CUX_FW* starte_fernwaerme_modul(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt, bool ohne_daten);
