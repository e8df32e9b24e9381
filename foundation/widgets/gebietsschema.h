// The German locale of the desktop program: dates, month names and Qt's
// own texts as a German control room expects them.
#pragma once

#include <QString>

// Run right after the application object exists: keeps the C library's
// numbers with "." (LC_NUMERIC "C"), makes de_DE the default QLocale and
// gives date edits that take the locale's short format a four-digit year
// ("29.12.2026"). Safe to call more than once.
void richte_gebietsschema_ein();

// The locale's short date format with a four-digit year ("dd.MM.yyyy").
QString gib_kurzes_datumsformat();
// The same for date and time ("dd.MM.yyyy HH:mm").
QString gib_kurzes_datum_zeit_format();
