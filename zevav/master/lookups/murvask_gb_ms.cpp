#include "zevav/master/lookups/murvask_gb_ms.h"

#include "foundation/core/cbasis.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"

#include <set>

namespace {
// Class record under which failed queries are reported.
ORV_RECORD_FUNKTION(lookup_klasse, "CMurvask_fe_ms")
}  // namespace

QStringList gib_gestoerte_betriebsmittel()
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return {};
    setze_wartecursor(true);
    const CQString sql("SELECT betriebsmittel, betriebsmittelname FROM murvask_gb_ms");
    CSqlAbfrage abfrage(sql, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, lookup_klasse(), CQString("lese_stromkreise"),
                                     CQString("murvask_gb_ms"));
        setze_wartecursor(false);
        return {};
    }
    std::set<QString> eintraege;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        if (!abfrage.isValid()) continue;
        eintraege.insert(QString(CIDataBase::gib_sql_wert(abfrage.value(0))).trimmed() + QLatin1Char('\t') +
                         QString(CIDataBase::gib_sql_wert(abfrage.value(1))).trimmed());
    }
    setze_wartecursor(false);
    QStringList liste;
    for (const QString& e : eintraege) liste << e;
    return liste;
}
