// The operator numbers of the sector operator files.
#pragma once

#include "foundation/steuer/cqstring.h"

// A non-negative decimal number (blanks around allowed) gets its blanks
// turned into "0" and is filled to 4 characters with leading "0"; any other
// text stays.
CQString normiere_sektor_betreibernummer(const CQString& text);
