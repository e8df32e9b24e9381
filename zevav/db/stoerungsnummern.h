// Fault numbers on the electricity database: the number given out last in a
// scope (newest creation time first), the next free proposal counted up
// from it, and whether a number is still free in a year. A proposal is not
// reserved; the existence tests at creation decide.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

class CSchluessel;

namespace CImport {

// Year, operator, network and voltage group of the key (year and operator
// only with the setting "/Orvesta/Zevav/Hochzaehlen_Stoerungen" 1 or customer
// version 37); customer versions 5 and 1 skip numbers they do not count.
// Empty without a row, on failure (reported) or without the database.
CQString gib_zuletzt_vergebene_stoerungsnummer(CSchluessel schluessel);
// Of the year, and of the operator when one is given.
CQString gib_zuletzt_vergebene_stoerungsnummer(int jahr, const CQString& evunummer);

// The last number as found; neu receives the first free number counted up
// from it ("00001" without one), empty when none can be formed or without
// the database.
CQString gib_neue_stoerungsnummer(const CNetzZeiger& netz, CQString& neu);
CQString gib_neue_stoerungsnummer(int jahr, const CQString& evunummer, CQString& neu);

// No fault has the number in the year (of the operator when one is given);
// false on failure (reported) or without the database.
bool ist_stoerungsnummer_eindeutig(const CQString& nummer, int jahr, const CQString& evunummer);
// The same; abgefragt tells whether the database answered (false without
// the database or when the query failed: the result then says nothing).
bool ist_stoerungsnummer_eindeutig(const CQString& nummer, int jahr, const CQString& evunummer, bool& abgefragt);

}  // namespace CImport
