// Clauses from the selection lists of the fault filter.
#include "zevav/db/auswahlklauseln.h"

#include <gtest/gtest.h>

namespace {

// The whole clause text is compared. An entry ends at its ";", so "" holds none and gives the
// unfulfillable (1=0), while ";" holds one empty entry and gives (C = ''). With unquoted set,
// entries that are not numbers drop out: " 5; 07;x;1 OR 1=1;2.5" keeps 5, 7 and 2.5.
TEST(Auswahlklausel, EintraegeWerdenMitOrVerbunden)
{
    struct Fall {
        const char* liste;
        const char* op;
        bool unquoted;
        const char* klausel;
    };
    const Fall faelle[] = {
        {"A;B;", "=", false, "(C = 'A' OR C = 'B')"},
        // the last entry counts without its ";"
        {"A;B", "=", false, "(C = 'A' OR C = 'B')"},
        {"  12;", "=", false, "(C = '12')"},
        {"5;7;", "=", true, "(C = 5 OR C = 7)"},
        {" 5; 07;x;1 OR 1=1;2.5", "=", true, "(C = 5 OR C = 7 OR C = 2.5)"},
        {"1__;", "LIKE", false, "(C LIKE '1__')"},
        // a quote stays inside the literal
        {"O'Neil;x') OR ('1'='1;", "=", false, "(C = 'O''Neil' OR C = 'x'') OR (''1''=''1')"},
        {"", "=", false, "(1=0)"},
        {";", "=", false, "(C = '')"},
        {"x;", "=", true, "(1=0)"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CImport::erzeuge_auswahl_klausel(CQString("C"), CQString(f.liste), CQString(f.op), f.unquoted),
                  CQString(f.klausel))
            << f.liste;
}

// Entries without "_" are joined with OR as full codes. Patterns with one fixed character are
// grouped by its position: OR within a group, AND between groups, so "1__;2__;_5_;" needs 1 or 2
// in front and 5 in the middle. "___" lands in all three groups; "1_" (too short) and "12_" (two
// fixed characters) are dropped.
TEST(Auswahlklausel, CodemusterNachPosition)
{
    struct Fall {
        const char* liste;
        const char* klausel;
    };
    const Fall faelle[] = {
        {"123;1__;__4;", "((FE LIKE '123') OR ( (FE LIKE '1__') AND (FE LIKE '__4') ) )"},
        {"1__;2__;_5_;", "((FE LIKE '1__' OR FE LIKE '2__') AND (FE LIKE '_5_'))"},
        {"123;456;", "((FE LIKE '123' OR FE LIKE '456'))"},
        {"123;456", "((FE LIKE '123' OR FE LIKE '456'))"},
        {"___;", "((FE LIKE '___') AND (FE LIKE '___') AND (FE LIKE '___'))"},
        {"1_;12_;__3;", "((FE LIKE '__3'))"},
        {"1_;12_;", "(1=0)"},
        {"", "(1=0)"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CImport::erzeuge_codemuster_klausel(CQString("FE"), CQString(f.liste)), CQString(f.klausel))
            << f.liste;
}

}  // namespace
