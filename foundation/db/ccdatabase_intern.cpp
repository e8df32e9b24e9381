/*
 * Guards and runs SQL text that is put together by string insertion. Table names, column names and
 * types cannot be bound as parameters, so callers pass them through the checks before building a
 * statement and then hand the finished text on to be run or logged. A check stops at the first
 * rejected value and returns false, and the caller is expected to give up there.
 */
#include "foundation/db/ccdatabase_intern.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

bool pruefe_sql_namen(CCDataBase*, const char* methode, const CQString& tabelle,
                      std::initializer_list<QString> namen)
{
    for (const QString& name : namen) {
        if (ist_sql_name(name))
            continue;
        protokolliere_meldung(
            E_EINGABEFEHLER, ccdatabase_klasse(), CQString(methode),
            CQString(QCoreApplication::translate("CCDataBase",
                                                 "Ungültiger Tabellen- oder Spaltenname '%1' "
                                                 "(Tabelle '%2')")
                         .arg(name, tabelle)));
        return false;
    }
    return true;
}

bool pruefe_sql_spaltentyp(CCDataBase*, const char* methode, const CQString& tabelle,
                           const QString& typ)
{
    if (ist_sql_typ(typ))
        return true;
    protokolliere_meldung(
        E_EINGABEFEHLER, ccdatabase_klasse(), CQString(methode),
        CQString(QCoreApplication::translate("CCDataBase",
                                             "Ungültiger Spaltentyp '%1' (Tabelle '%2')")
                     .arg(typ, tabelle)));
    return false;
}

bool fuehre_sql_aus(CCDataBase* db, const CQString& sql, CQLogBase* log, const char* methode,
                    const CQString& tabelle)
{
    // Nothing reaches the database on this path, so true does not mean that the table or column
    // now exists.
    if (log) {
        log->neue_textzeile(sql, 0);
        return true;
    }
    CSqlAbfrage abfrage(sql, db);
    // The constructor has already run the statement; an inactive query means it failed.
    if (abfrage.isActive())
        return true;
    zeige_sql_fehler(abfrage, sql, ccdatabase_klasse(), CQString(methode), tabelle);
    return false;
}
