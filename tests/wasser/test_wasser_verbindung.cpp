// The process-wide water connection: the cases of every sector (see
// sektor_verbindungstests.h), the password kept encrypted and the
// connection's names.
#include "wasser/wasser_verbindung.h"
#include "tests/wasser/test_wasser_verbindung_hilfen.h"
#include "tests/sektor/sektor_verbindungstests.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Runs the connection cases shared by the sectors for water and adds two on a temporary SQLite
// setup. One compares the stored password with the one read back, the other follows the
// connection's name in Qt's registry from connecting to disconnecting.
SEKTOR_VERBINDUNGSTESTS(Wasser, SWasserVerbindungsSektor);

class WasserVerbindungFehler : public ::testing::Test {
protected:
    // Declared before the database, so the folder is made first and removed last, after the
    // database object is gone.
    TempArbeitsverzeichnis fverz;
    CWasserVerbindungsDb fdb{EWasserArt::SQLite};
};

TEST_F(WasserVerbindungFehler, KennwortWirdNurVerschluesseltGespeichert)
{
    setze_wasser_db_passwort(CQString(" ge heim "));
    EXPECT_NE(gib_sv_wasser_db_db_passwort().gib_qwert(), QStringLiteral(" ge heim "));
    // Being different is not enough: no readable piece may remain in the stored text either.
    EXPECT_FALSE(gib_sv_wasser_db_db_passwort().gib_qwert().contains(QStringLiteral("heim")));
    // Leading, inner and trailing blanks all survive the round trip.
    EXPECT_EQ(gib_wasser_db_passwort(), QStringLiteral(" ge heim "));
    setze_wasser_db_passwort(CQString());
}

TEST_F(WasserVerbindungFehler, VerbindungTraegtDieNamenDesWassersektors)
{
    ASSERT_TRUE(verbinde_wasser_db());
    EXPECT_TRUE(QSqlDatabase::contains(QStringLiteral("Wasser")));
    EXPECT_EQ(QString(gib_wasser_verbindung()->gib_verbindungsname()), QStringLiteral("Wasser"));
    trenne_wasser_db();
    // Disconnecting must also take the name out of Qt's registry, not merely close the connection.
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("Wasser")));
}

}  // namespace
}  // namespace orvesta::test
