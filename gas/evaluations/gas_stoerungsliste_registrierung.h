// Start-up registration of the gas fault list and its list actions.
#pragma once

class QMainWindow;

void registriere_gas_stoerungsliste();
// The gas module's fault-list action; false when the list did not start
// (no automatic run available or an unreadable definition).
bool starte_gas_stoerungsliste(QMainWindow* hauptfenster);
