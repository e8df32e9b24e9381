// Start-up registration of the water module: the main window's sector 2
// starts the module object (made on the first switch, shown again on every
// later one).
#pragma once

class CUX_Wasser;
class CMainWindowInterface;
class QMainWindow;

void registriere_wasser_modul();

// The water start: the module object, made and given its basic load once;
// beim_programmstart skips the first loading job (the main window loads
// later in its set-up).
CUX_Wasser* starte_wassermodul(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt,
                               bool beim_programmstart);

// The module object once sector 2 has been entered; null before.
CUX_Wasser* gib_wasser_modul();
