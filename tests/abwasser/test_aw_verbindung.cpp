// The process-wide sewage connection: the cases of every sector (see
// sektor_verbindungstests.h).
#include "abwasser/aw_verbindung.h"
#include "tests/abwasser/test_aw_verbindung_hilfen.h"
#include "tests/sektor/sektor_verbindungstests.h"

namespace orvesta::test {
namespace {

SEKTOR_VERBINDUNGSTESTS(AW, SAWVerbindungsSektor);

}  // namespace
}  // namespace orvesta::test
