// The listing of the district-heating creation statements through the
// database page (see sektor_sqltests.h).
#include "fernwaerme/cfwdbsetting.h"
#include "fernwaerme/cfwsqlthread.h"

#include "tests/fernwaerme/test_fw_verbindung_hilfen.h"
#include "tests/sektor/sektor_sqltests.h"

namespace orvesta::test {
namespace {

struct SFWSqlSektor : SFWVerbindungsSektor {
    using Seite = CFWDbSetting;
    using Fenster = CFWSQLThread;
    static QString bildordner() { return QStringLiteral("fernwaerme"); }
    static QString bildname() { return QStringLiteral("fernwaerme_sql_befehle.png"); }
    static QString sektortext() { return QStringLiteral("Fernwärme"); }
    static QString artzeile() { return QStringLiteral("Art der Datenbank"); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(FW, SektorSql, SFWSqlSektor);

}  // namespace
}  // namespace orvesta::test
