#include "zevav/evaluations/auswertung_anbindung.h"

SAuswertungAnbindung& gib_auswertung_anbindung()
{
    static SAuswertungAnbindung anbindung;
    return anbindung;
}
