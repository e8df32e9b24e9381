// A pair of check-rule tables (A and B) read from two rule files, as the
// network and the fault collection of a sector keep them.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "zevav/model/regeldatei.h"

struct SGasRegelwerk {
    CRegeltabelle a;
    CRegeltabelle b;

    // Opens both named files first (an empty name skips its file; one that
    // cannot be opened throws CQFehler and leaves the tables as they were),
    // then empties both tables and reads the files into them.
    void importiere(const CQString& datei_a, const CQString& datei_b, KlassenId klasse, const char* funktion);
    // With mit_code the code and " : " first, then the text of table 0 (A)
    // or 1 (B); a code missing from its table is logged with the fehlertext
    // for that table (%1 = code); another table adds nothing and logs
    // nothing. With mit_umbruch the four characters \n\n.
    CQString gib_regel(int tabelle, const CQString& code, bool mit_umbruch, bool mit_code, KlassenId klasse,
                       const char* funktion, const char* fehlertext_a, const char* fehlertext_b,
                       const char* kontext) const;
};

// Counts the imports into any rule table; what a reader made of the tables
// stays good while the count is unchanged.
unsigned gib_gas_regelstand();
