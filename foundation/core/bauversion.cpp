/*
 * Returns the version set at build time, or "0" without one, and the compile date.
 */
#include "foundation/core/bauversion.h"

#include <QDate>
#include <QLocale>

#ifndef ORVESTA_VERSION
#define ORVESTA_VERSION "0"
#endif

QString gib_projektversion()
{
    return QStringLiteral(ORVESTA_VERSION);
}

QString gib_baudatum_text()
{
    // __DATE__ has English month names, hence the C locale, and pads one-digit days with a blank
    // ("Jan  5 2024"), which simplified() reduces to fit the pattern.
    const QDate datum =
        QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return datum.toString(QStringLiteral("dd.MM.yy"));
}
