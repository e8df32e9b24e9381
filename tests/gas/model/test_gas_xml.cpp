#include "tests/gas/model/gas_testzugriff.h"

#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

TEST(GasXmlBasis, BeschreibungLesbar)
{
    try {
        orvesta::test::CGasTestZugriff z;
        SUCCEED();
    } catch (const CQFehler& f) {
        FAIL() << f.gib_text().toStdString();
    }
}
