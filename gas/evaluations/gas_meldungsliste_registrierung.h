// Start-up registration of the gas message list and the automatic gas evaluations.
#pragma once

#include "foundation/steuer/cqstring.h"

class QMainWindow;

void registriere_gas_meldungsliste();

// The built-in definition line of "Meldungsliste abgeschlossen".
CQString gib_meldliste_standardzeile();
// "Meldungsliste abgeschlossen": its stored mode-1 definition (else the
// built-in line) as message list (number 4, "Alle", group 99, mode 1), run
// with its window.
bool oeffne_meldliste_abgeschlossen();
// The wizard over the main window; its chosen definitions run as a job.
bool starte_gas_autoauswertung(QMainWindow* hauptfenster);
