// The listing of the district-heating creation statements through the
// database page (see sektor_sqltests.h).
#include "fernwaerme/cfwdbsetting.h"
#include "fernwaerme/cfwsqlthread.h"

#include "tests/fernwaerme/test_fw_verbindung_hilfen.h"
#include "tests/sektor/sektor_sqltests.h"

namespace orvesta::test {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(FW, SektorSql, SFWSeitenSektor);

}  // namespace
}  // namespace orvesta::test
