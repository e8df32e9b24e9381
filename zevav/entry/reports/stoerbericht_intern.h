// Text pieces shared by the code-built report layouts.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

class QTextStream;

namespace stoerbericht {

constexpr double NICHT_GESETZT = 99999999.0;

// One line with its line break.
void zeile(QTextStream& seite, const QString& text);
// General format, six significant digits, decimal point ("%1").
QString zahl(double wert);
// The same in the user's locale ("%L1"); an unset value gives 0.
QString zahl_lokal(double wert);
// The second text of the key catalogue for the code; empty when none.
QString katalogtext(const char* katalog, const QString& code);
// Entities for HTML; an empty text gives "&nbsp;".
QString html(const QString& text);
// html with every line feed and carriage return as "<BR>".
QString html_mit_umbruch(const QString& text);
// Translated text of the report.
QString tr(const char* text);
// "Ja" / "Nein" of a yes/no field; "???" when not set.
QString ja_nein(int wert);

}  // namespace stoerbericht
