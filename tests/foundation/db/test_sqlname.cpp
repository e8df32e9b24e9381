// Checks of names and column types before they go into SQL text.

#include "foundation/db/sqlname.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

TEST(SqlName, Bezeichner)
{
    // An accepted name starts with a letter or underscore and goes on with letters, digits or
    // underscores.
    for (const char* gut : {"t", "_t", "ux_stoerungen", "T1", "a_1_b"})
        EXPECT_TRUE(ist_sql_name(gut)) << gut;
    // "t\n" catches a pattern whose end anchor would let a final line break through, and "ä" shows
    // that letters outside ASCII are refused.
    for (const char* schlecht : {"", "1t", "a b", "a-b", "t;", "t'", "t\"", "a.b", "t\n", "ä",
                                 "t; DROP TABLE x", "?col dbcol?"})
        EXPECT_FALSE(ist_sql_name(schlecht)) << schlecht;
}

TEST(SqlName, Spaltentypen)
{
    for (const char* gut : {"INT", "VARCHAR(40)", "VARCHAR (40)", "DOUBLE PRECISION", "NUMBER(10,2)",
                            "NUMBER(10, 2)", "VARCHAR2(100 CHAR)", "TIMESTAMP(3) WITH TIME ZONE",
                            "Memo", "CLOB"})
        EXPECT_TRUE(ist_sql_typ(gut)) << gut;
    // Blanks may separate the parts but not stand at either end, and brackets must close and may
    // not nest.
    for (const char* schlecht : {"", " INT", "INT ", "INT;", "INT); DROP TABLE x; --", "INT -- x",
                                 "ENUM('a')", "INT((1))", "INT/*x*/", "VARCHAR(40"})
        EXPECT_FALSE(ist_sql_typ(schlecht)) << schlecht;
}

}  // namespace
