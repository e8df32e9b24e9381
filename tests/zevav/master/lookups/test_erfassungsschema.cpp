// Names of the capture schemes; unknown numbers give "?".
#include "zevav/master/lookups/erfassungsschema.h"

#include <gtest/gtest.h>

// Numbers 0 to 4 and 99999999 have a name. Their neighbours 5 and 99999998 and the largest
// uint32_t value must fall through to "?".
TEST(Erfassungsschema, NameJeNummer)
{
    struct Fall {
        uint32_t schema;
        const char* name;
    } faelle[] = {
        {0, "FNN Schema A"}, {1, "FNN Schema B"}, {2, "OE Schema A"}, {3, "OE Schema B"},
        {4, "Schema I"},     {99999999u, "keine Angabe"}, {5, "?"},  {99999998u, "?"},
        {0xFFFFFFFFu, "?"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(gib_erfassungsschema_text(f.schema), QString(f.name)) << f.schema;
}
