// The gas module's services for the database settings page.
#include "gas/cdbgassetting.h"
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"
#include "gas/gas_registrierung.h"

// The callables capture nothing and look the module up when they are called, so the struct can be
// filled before the module exists. Without a module the first two do nothing.
SDbGasDienste gib_dbgas_standarddienste()
{
    SDbGasDienste dienste;
    dienste.leere_arbeitsspeicher = [] {
        if (CUX_Gas* modul = gib_gas_modul()) modul->leere_arbeitsspeicher();
    };
    dienste.lese_datenbank_neu_ein = [] {
        if (CUX_Gas* modul = gib_gas_modul()) {
            modul->nach_datenbankverbindung();
            modul->lese_datenbank_neu_ein();
        }
    };
    dienste.zaehle_gasformulare = [](int& offen, int& in_bearbeitung) {
        const SGasFormularZahlen z = zaehle_gasformulare();
        // Both outputs are overwritten with sums over the three kinds: 2 nets, 1 disturbance and 3
        // odorisations give offen = 6.
        offen = z.netze + z.stoerungen + z.odorierungen;
        in_bearbeitung = z.netze_in_bearbeitung + z.stoerungen_in_bearbeitung + z.odorierungen_in_bearbeitung;
    };
    return dienste;
}

