// Start-up registration of the gas module: the main window's sector 1
// starts the module object (made on the first switch, started again on
// every later one), and the gas code directory fills the main window's list.
#pragma once

class CUX_Gas;
class CMainWindowInterface;
class QMainWindow;

void registriere_gas_modul();

// The gas start: the module object, made and read in once; ohne_laden
// skips the first load (the main window loads later in its set-up).
CUX_Gas* starte_gasmodul(QMainWindow* hauptfenster, CMainWindowInterface* fenster, bool flag, bool ohne_laden);

// The module object once sector 1 has been entered; null before.
CUX_Gas* gib_gas_modul();
