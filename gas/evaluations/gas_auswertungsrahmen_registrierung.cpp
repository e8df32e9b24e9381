#include "gas/evaluations/gas_auswertungsrahmen_registrierung.h"

#include "gas/evaluations/cgasauswertungen.h"
#include "gas/gas_formular_dienste.h"

#include <QMainWindow>

void registriere_gas_auswertungsrahmen()
{
    registriere_gas_befehl(EGasBefehl::auswertungen, [](QMainWindow* hauptfenster, int) {
        // The named frame is registered and lives on as the main window's child.
        auto* rahmen = new CGasAuswertungen(hauptfenster, CQString("CGasAuswertungen"));
        if (rahmen->starte_steuerung()) return true;
        delete rahmen;
        return false;
    });
}
