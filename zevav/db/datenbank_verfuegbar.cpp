#include "zevav/db/datenbank_verfuegbar.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/db/ccdatabase.h"
#include "zevav/db/cidatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>

namespace CImport {

CQString gib_text_nicht_verbunden()
{
    return CQString(QCoreApplication::translate("CImport", "Datenbank NICHT verbunden !"));
}

void melde_nicht_verbunden() { CQCat::gib_instanz()->error(gib_text_nicht_verbunden()); }

bool hat_abfragegroesse()
{
    CIDataBase* db = gib_zevav_datenbank();
    CCDataBase* verbindung = db ? db->gib_verbindung() : nullptr;
    if (verbindung)
        return verbindung->kennt_abfragegroesse();
    const QSqlDatabase standard = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    return standard.isValid() && standard.driver() && standard.driver()->hasFeature(QSqlDriver::QuerySize);
}

}  // namespace CImport
