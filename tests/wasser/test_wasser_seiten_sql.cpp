// The listing of the water creation statements through the database page
// (see sektor_sqltests.h).
#include "wasser/cwasserdbsetting.h"
#include "wasser/cwassersqlthread.h"

#include "tests/sektor/sektor_sqltests.h"
#include "tests/wasser/test_wasser_verbindung_hilfen.h"

namespace orvesta::test {
namespace {

struct SWasserSqlSektor : SWasserVerbindungsSektor {
    using Seite = CWasserDbSetting;
    using Fenster = CWasserSQLThread;
    static QString bildordner() { return QStringLiteral("wasser"); }
    static QString bildname() { return QStringLiteral("wasser_sql_befehle.png"); }
    static QString sektortext() { return QStringLiteral("Wasser"); }
    static QString artzeile() { return QStringLiteral("Art der Datenbank"); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Wasser, SektorSql, SWasserSqlSektor);

}  // namespace
}  // namespace orvesta::test
