// The annualisation of interruption figures shared by the fault record and
// the net collection.
#pragma once

class CZeitVDN;

// Seconds from 1 January 00:00:00 to 31 December 23:59:59 of the year.
double gib_gas_jahressekunden(int jahr);
// zaehler * year seconds of von / seconds from von to bis / nenner; 0 when
// the period or the denominator is 0 or either value is 99999999.
double gib_gas_hochrechnung(double zaehler, double nenner, const CZeitVDN& von, const CZeitVDN& bis);
