/*
 * Scales an interruption figure from its period to a full year and divides it by a reference
 * value.
 */
#include "gas/model/gas_kennzahlen.h"

#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/czeitvdn.h"

// A year of 365 days gives 31535999, one second short of the full day count.
double gib_gas_jahressekunden(int jahr) { return CZeitVDN::gib_tage_im_jahr(jahr) * 86400.0 - 1; }

double gib_gas_hochrechnung(double zaehler, double nenner, const CZeitVDN& von, const CZeitVDN& bis)
{
    // Checked before the formula because sekunden is a divisor there.
    const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(bis, von);
    if (sekunden == 0 || sekunden == static_cast<int32_t>(GAS_NICHT_GESETZT)) return 0;
    if (nenner == 0 || nenner == static_cast<double>(GAS_NICHT_GESETZT) || zaehler == static_cast<double>(GAS_NICHT_GESETZT)) return 0;
    // The year of von alone sets the year length, even when bis lies in a later year. A zaehler of
    // 10 over about half a year with a nenner of 1000 gives about 0.02.
    return zaehler * gib_gas_jahressekunden(von.gib_jahr()) / sekunden / nenner;
}
