/*
 * Converts between form text and numbers, with 99999999 standing for unset in both directions.
 */
#include "gas/model/gas_zahlen.h"

#include "foundation/steuer/cqstring.h"

double lies_gas_zahl(const QString& text)
{
    bool ok = false;
    double wert = CQString(text).toDouble(&ok);
    // Second try for a lone decimal comma: "12,5" becomes 12.5, while "1.234,5" also holds a point
    // and is not retried.
    if (!ok && text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.')))
        wert = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? wert : 99999999.0;
}

// A double holds 99999999 exactly, so the comparison is reliable. With six digits 1234567 shows as
// 1.23457e+06.
QString gib_gas_zahltext(double wert) { return wert == 99999999.0 ? QString() : QString::number(wert, 'g', 6); }

int lies_gas_anzahl(const QString& text)
{
    bool ok = false;
    const int wert = text.toInt(&ok, 10);
    // "-3" and "2.5" both end as unset, while 0 stays a valid count.
    return ok && wert >= 0 ? wert : 99999999;
}

QString gib_gas_anzahltext(int wert) { return wert == 99999999 ? QString() : QString::number(wert); }
