// The water maintenance page: the cases of every sector (see
// sektor_verwaltungstests.h) and a removal that fails.
#include "wasser/cwasserverwaltung.h"

#include "wasser/cwasserrechte.h"
#include "tests/sektor/sektor_verwaltungstests.h"
#include "tests/wasser/test_wasser_verbindung_hilfen.h"
#include "tests/support/logmitschnitt.h"

#include "foundation/db/ccdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvesta::test {
namespace {

// Supplies the shared maintenance suites with what is particular to water: the page class, a way
// to lock a network, the title, the column counts and sample headers. The suites run on these
// traits, and the water fixture below uses them too for a removal that fails. That case locks a
// network, builds the page, selects the row, closes the connection and then reads the outcome from
// the log.
struct SWasserVerwaltungSektor : SWasserSeitenSektor {
    using Verwaltung = CWasserVerwaltung;
    static bool sperre_netz(int id, const QString& anwender) { return sperre_zeile(true, id, anwender); }
    static QString wartungstitel() { return QStringLiteral("Wasser_Wartung"); }
    static int netzspalten() { return 7; }
    static int stoerungsspalten() { return 8; }
    static std::vector<SSektorKopfzeile> kopfzeilen() { return {{true, 5, "Druckstufe"}, {false, 6, "Netznummer"}}; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Wasser, SektorVerwaltung, SWasserVerwaltungSektor);
INSTANTIATE_TYPED_TEST_SUITE_P(Wasser, SektorVerwaltungMitRechten, SWasserVerwaltungSektor);
INSTANTIATE_TYPED_TEST_SUITE_P(Wasser, SektorVerwaltungOhneFenster, SWasserVerwaltungSektor);

class WasserVerwaltung : public CSektorVerwaltungTest<SWasserVerwaltungSektor> {};

TEST_F(WasserVerwaltung, FehlgeschlageneEntfernungMeldetKeinEntfernt)
{
    // The lock has to be in the database before the page is built, since the table is expected to
    // show it at once.
    ASSERT_TRUE(wasser_sperre_zeile(true, 1, QStringLiteral("berta")));
    baue();
    zeige_netzreiter();
    CQTableView* tabelle = form().listViewNetze;
    ASSERT_EQ(tabelle->model()->rowCount(), 1);
    tabelle->selectRow(0);
    // The slot is called directly with the selected row, so that the page knows which lock the
    // removal means.
    fverwaltung->slot_tabrowSelected(tabelle->model()->index(0, 0));
    CSektorTestAdministrator rechte(true);
    // The connection is gone before the removal: the lock stays.
    gib_wasser_verbindung()->schliesse_datenbank();
    // Recording starts after the connection is closed, so the log holds the removal's lines and
    // not those of the closing.
    CLogMitschnitt mitschnitt;
    fverwaltung->slot_deleteLock();
    const QString log = mitschnitt.zeilen.join(QLatin1Char('\n'));
    // The closing bracket directly before "entfernt" matters: the error line has "konnte nicht" in
    // between, so it cannot be mistaken for the success message.
    EXPECT_FALSE(log.contains(QStringLiteral("gelockt von 'berta') entfernt"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("ERROR|Lock Netz (ID=1, gelockt von 'berta') konnte nicht entfernt werden")))
        << log.toStdString();
}

}  // namespace
}  // namespace orvesta::test
