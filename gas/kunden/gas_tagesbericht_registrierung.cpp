#include "gas/kunden/gas_tagesbericht_registrierung.h"

#include "gas/gas_formular_dienste.h"
#include "gas/kunden/cgastagesbericht.h"

#include "foundation/shell/camisc.h"

#include <QCoreApplication>
#include <QMdiArea>

namespace {

bool oeffne_bericht(int modus)
{
    const char* name = modus == 1 ? "Monatsbericht" : "Tagesbericht";
    auto* bericht = new CGasTagesBericht(modus, gib_mdi_bereich(), CQString(QCoreApplication::translate("CUX_Gas", name)));
    bericht->zeige_als_unterfenster();
    return true;
}

}  // namespace

void registriere_gas_tagesbericht()
{
    registriere_gas_befehl(EGasBefehl::vadro_tagesbericht, [](QMainWindow*, int) { return oeffne_bericht(0); });
    registriere_gas_befehl(EGasBefehl::vadro_monatsbericht, [](QMainWindow*, int) { return oeffne_bericht(1); });
}
