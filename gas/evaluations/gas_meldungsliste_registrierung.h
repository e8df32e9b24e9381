// Start-up registration of the gas message list and the automatic gas evaluations.
#pragma once

#include "foundation/steuer/cqstring.h"

class QMainWindow;

void registriere_gas_meldungsliste();

// The built-in definition line of "Meldungsliste abgeschlossen".
CQString gib_meldliste_standardzeile();
// The wizard over the main window; its chosen definitions run as a job.
bool starte_gas_autoauswertung(QMainWindow* hauptfenster);
