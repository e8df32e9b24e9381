// Numbers typed into the gas forms and shown there; 99999999 is unset.
#pragma once

#include <QString>

// An entered decimal: C format, the system locale, or a decimal comma (the
// number fields turn the point into a comma); 99999999 when it is none.
double lies_gas_zahl(const QString& text);
// Six significant digits, point as separator; empty for 99999999.
QString gib_gas_zahltext(double wert);

// An entered count: unset (99999999) for an empty text, a text that is no
// whole number and a negative number (the count columns are unsigned).
int lies_gas_anzahl(const QString& text);
// Decimal digits; empty for 99999999.
QString gib_gas_anzahltext(int wert);
