/*
 * Pads operator numbers so that "12" and "  12" both become "0012", while "A12" and "-5" come back
 * unchanged.
 */
#include "sektor/sektor_betreibernummer.h"

CQString normiere_sektor_betreibernummer(const CQString& text)
{
    bool ok = false;
    const qlonglong wert = text.trimmed().toLongLong(&ok, 10);
    if (!ok || wert < 0)
        return text;
    QString nummer = text;
    nummer.replace(QLatin1Char(' '), QLatin1Char('0'));
    if (nummer.length() < 4)
        nummer.prepend(QString(4 - nummer.length(), QLatin1Char('0')));
    return CQString(nummer);
}
