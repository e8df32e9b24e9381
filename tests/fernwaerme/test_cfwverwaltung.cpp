// The district-heating maintenance page: the cases of every sector (see
// sektor_verwaltungstests.h).
#include "fernwaerme/cfwverwaltung.h"

#include "fernwaerme/cfwrechte.h"
#include "tests/fernwaerme/test_fw_verbindung_hilfen.h"
#include "tests/sektor/sektor_verwaltungstests.h"

#include <vector>

namespace orvesta::test {
namespace {

// Supplies what the shared typed suites need to run against the district-heating maintenance page:
// the page type, its window title, the column counts of both tables and a way to lock a network
// row, with the rest inherited from the sector description that the other pages use.
struct SFWVerwaltungSektor : SFWSeitenSektor {
    using Verwaltung = CFWVerwaltung;
    // The fixed true selects the network rows.
    static bool sperre_netz(int id, const QString& anwender) { return sperre_zeile(true, id, anwender); }
    static QString wartungstitel() { return QStringLiteral("FW_Wartung"); }
    static int netzspalten() { return 6; }
    static int stoerungsspalten() { return 7; }
    static std::vector<SSektorKopfzeile> kopfzeilen() { return {}; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(FW, SektorVerwaltung, SFWVerwaltungSektor);
INSTANTIATE_TYPED_TEST_SUITE_P(FW, SektorVerwaltungMitRechten, SFWVerwaltungSektor);
INSTANTIATE_TYPED_TEST_SUITE_P(FW, SektorVerwaltungOhneFenster, SFWVerwaltungSektor);

}  // namespace
}  // namespace orvesta::test
