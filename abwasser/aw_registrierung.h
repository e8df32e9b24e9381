// Start-up registration of the sewage module: the main window's sector 4
// starts the module object (made on the first switch, shown again on every
// later one).
#pragma once

class CUX_AW;
class CMainWindowInterface;
class QMainWindow;

void registriere_abwasser_modul();

// The sewage start: the module object, made, connected and loaded once;
// keine_daten skips the first load (the main window loads later in its set-up).
CUX_AW* starte_abwasser(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt, bool keine_daten);

// The module object once sector 4 has been entered; null before.
CUX_AW* gib_aw_modul();
