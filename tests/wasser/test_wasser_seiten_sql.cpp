// The listing of the water creation statements through the database page
// (see sektor_sqltests.h).
#include "wasser/cwasserdbsetting.h"
#include "wasser/cwassersqlthread.h"

#include "tests/sektor/sektor_sqltests.h"
#include "tests/wasser/test_wasser_verbindung_hilfen.h"

namespace orvesta::test {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Wasser, SektorSql, SWasserSeitenSektor);

}  // namespace
}  // namespace orvesta::test
