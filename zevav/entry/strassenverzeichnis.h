// Lookups in the street directory, the table ux_strassen (postcode plz,
// place gemeinde, district ortsteil, street strasse). Lists are in text
// order without repeats. A missing connection or a failed statement is
// logged and gives an empty result or false. The wait cursor is shown while
// a statement runs.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CCDataBase;

namespace strassenverzeichnis {

// All postcodes, with an empty entry.
QStringList gib_plz(CCDataBase* db);
// The postcode is not empty and in the directory.
bool pruefe_plz(CCDataBase* db, const CQString& plz);
// Places of the postcode; all places for an empty one.
QStringList gib_orte(CCDataBase* db, const CQString& plz);
// Districts of the place; of the postcode without place; else all.
QStringList gib_ortteile(CCDataBase* db, const CQString& plz, const CQString& ort);
// An empty entry and the streets of the district; without district of
// postcode and place together, else of the one given, else all.
QStringList gib_strassen(CCDataBase* db, const CQString& plz, const CQString& ort, const CQString& ortsteil);
// The place of the district when it has exactly one, else empty.
CQString gib_ort_aus_ortsteil(CCDataBase* db, const CQString& ortsteil);
// A postcode of the street (the first found), else empty.
CQString gib_plz_aus_strasse(CCDataBase* db, const CQString& strasse);
// The postcode of the district / place when it has exactly one, else empty.
CQString gib_plz_aus_ortsteil(CCDataBase* db, const CQString& ortsteil);
CQString gib_plz_aus_ort(CCDataBase* db, const CQString& ort);
// The directory has the district / place with that postcode.
bool pruefe_plz_aus_ortsteil(CCDataBase* db, const CQString& ortsteil, const CQString& plz);
bool pruefe_plz_aus_ort(CCDataBase* db, const CQString& ort, const CQString& plz);

}  // namespace strassenverzeichnis
