/*
 * Runs a single statement with bound values on the database that CIDataBase supplies and reports a
 * failure under the class, function and table named in SLesen. lies hands each valid row to a
 * callback, while fuehre_aus only tells whether the statement ran.
 */
#include "zevav/entry/customer24/kunde24_sql.h"

#include "zevav/db/cidatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/core/fangen.h"

namespace kunde24 {

QString text(const QVariant& wert)
{
    return QString(CIDataBase::gib_sql_wert(wert)).trimmed();
}

bool lies(const QString& sql, const CSqlFelder& werte, const SLesen& art,
          const std::function<void(const QSqlQuery&)>& zeile)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    if (art.wartecursor) setze_wartecursor(true);
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, art.klasse, CQString(art.funktion),
                                     CQString(art.tabelle));
        // Switched off even when art.wartecursor is false, so a wait cursor the caller had set
        // ends here too.
        setze_wartecursor(false);
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, art.spalten, false);
        if (!abfrage.isValid()) continue;
        // An empty callback is allowed; the rows are then only logged.
        if (zeile) zeile(abfrage);
    }
    setze_wartecursor(false);
    return true;
}

bool fuehre_aus(const QString& sql, const CSqlFelder& werte, const SLesen& art)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    CSqlAbfrage abfrage(CQString(sql), werte, db);
    // Success means that the statement ran. One that changed no row also gives true.
    if (abfrage.isActive()) return true;
    CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, art.klasse, CQString(art.funktion),
                                 CQString(art.tabelle));
    return false;
}

}  // namespace kunde24
