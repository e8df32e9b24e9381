// The process-wide district-heating connection: the cases of every sector
// (see sektor_verbindungstests.h).
#include "fernwaerme/fw_verbindung.h"
#include "tests/fernwaerme/test_fw_verbindung_hilfen.h"
#include "tests/sektor/sektor_verbindungstests.h"

namespace orvesta::test {
namespace {

SEKTOR_VERBINDUNGSTESTS(FW, SFWVerbindungsSektor);

}  // namespace
}  // namespace orvesta::test
