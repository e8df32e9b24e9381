// Value conversions of the Excel and CSV imports: the cell texts that an
// import description delivers, read as numbers, yes/no, codes and times.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDateTime>

class CImportConfig;

namespace CImport::excel {

// Decimal number of the whole text; 0 for any other text.
int ganzzahl(const QString& text);
// The leading whole number of the text (blanks and a sign allowed before
// it); 0 without one. Values beyond int are clamped.
int zahl_vorne(const QString& text);
// The leading decimal number after replacing "," by "."; 0 without one.
double dezimal(const QString& text);
// The same without replacing ",".
double dezimal_ohne_komma(const QString& text);
// "X", "x", "Ja", "ja", "J", "j" and "1".
bool ist_ja_text(const QString& text);
// "0" becomes "00" ("000" for a fault-location code).
CQString als_code(const CQString& text, bool fehlerort);
// With anhaengen the old text, one blank and the new one (the new one alone
// when the old is empty); else the new text.
CQString angehaengt(const CQString& alt, const CQString& neu, bool anhaengen);
// Operator numbers of three or two characters padded with "0" to four.
CQString fuelle_evunummer(const CQString& text);
// The number after the prefix (edbf_schaden2 -> 2) when it is 1 to 5; else 0.
int nummer_am_ende(const QString& feld, const char* praefix);
// "Zeit": the cell's time of day on the base's date; "Datum": the cell's
// date at the base's time of day; else date and time from the cell.
QDateTime kombiniere_zeit(const CImportConfig& cfg, const CQString& art, const CQString& wert,
                          const QDateTime& basis);

}  // namespace CImport::excel
