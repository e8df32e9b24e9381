// The district-heating database page: the cases of every sector (see
// sektor_dbseitentests.h).
#include "fernwaerme/cfwdbsetting.h"
#include "ui_FWdatabase.h"

#include "tests/fernwaerme/test_fw_verbindung_hilfen.h"
#include "tests/sektor/sektor_dbseitentests.h"

namespace orvesta::test {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(FW, SektorDbSeite, SFWSeitenSektor);
INSTANTIATE_TYPED_TEST_SUITE_P(FW, SektorDbSeiteDienste, SFWSeitenSektor);

}  // namespace
}  // namespace orvesta::test
