/*
 * Enters five makers into the table of evaluations; each call of a maker creates a new object,
 * which the table does not keep or delete.
 */
#include "gas/evaluations/gas_disqual_registrierung.h"

#include "gas/evaluations/cgasauswertdisqual.h"
#include "gas/evaluations/cgasauswertdvgw.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"

void registriere_gas_disqual_und_dvgw()
{
    registriere_gas_auswertung(CGasAuswertDisqual::NUMMER, [] { return new CGasAuswertDisqual(nullptr, CQString()); });
    // The number comes from the class's own table description, so it is maintained in one place.
    // It must differ from all others, as a later registration replaces an earlier one.
    registriere_gas_auswertung(CGasAuswertDVGW_Vlth::tabelle().nummer,
                               [] { return new CGasAuswertDVGW_Vlth(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertDVGW_Alth::tabelle().nummer,
                               [] { return new CGasAuswertDVGW_Alth(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertDVGW_Hlth::tabelle().nummer,
                               [] { return new CGasAuswertDVGW_Hlth(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertDVGW_H16lth::tabelle().nummer,
                               [] { return new CGasAuswertDVGW_H16lth(nullptr, CQString()); });
}
