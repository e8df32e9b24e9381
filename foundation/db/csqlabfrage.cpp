/*
 * Runs SQL on a connection's Qt handle after the connection object has adapted the statement to
 * its database. The constructors that take a statement run it at once and swallow exceptions, so
 * callers must look at the query's state afterwards. With values the order is adapt, prepare,
 * bind, run, and fsql keeps the adapted text.
 */
#include "foundation/db/csqlabfrage.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/dbdienste.h"
#include "foundation/db/sqltexte.h"

namespace {

QSqlDatabase handle_von(CCDataBase* verbindung)
{
    return verbindung ? verbindung->gib_qsqldatabase() : QSqlDatabase();
}

}  // namespace

CSqlAbfrage::CSqlAbfrage(const CQString& sql, CCDataBase* verbindung, bool forward_only)
    : QSqlQuery(handle_von(verbindung)), fverbindung(verbindung), fsql(sql)
{
    // Has to come before the statement runs, because Qt applies forward-only mode only to results
    // fetched afterwards.
    setze_forward_only_wunsch(forward_only);
    if (sql.isEmpty()) return;
    fang_schlucke([&] {
        if (fverbindung && fverbindung->gib_typ() == eMySQL) {
            fsql = fverbindung->passe_sql_an(sql);
            QSqlQuery::exec(fsql);
        } else if (prepare(sql)) {
            QSqlQuery::exec();
        }
    });
}

CSqlAbfrage::CSqlAbfrage(const CQString& sql, const CSqlFelder& werte, CCDataBase* verbindung,
                         bool forward_only)
    : QSqlQuery(handle_von(verbindung)), fverbindung(verbindung), fsql(sql)
{
    setze_forward_only_wunsch(forward_only);
    if (sql.isEmpty()) return;
    fang_schlucke([&] { fuehre_aus(sql, werte); });
}

CSqlAbfrage::CSqlAbfrage(CCDataBase* verbindung)
    : QSqlQuery(handle_von(verbindung)), fverbindung(verbindung)
{
}

CSqlAbfrage::CSqlAbfrage() : QSqlQuery(QSqlDatabase()) {}

CSqlAbfrage::~CSqlAbfrage() = default;

void CSqlAbfrage::setze_forward_only_wunsch(bool wunsch)
{
    // Without a connection object the kind of database is unknown, so the wish is dropped.
    if (!wunsch || !fverbindung) return;
    const int typ = fverbindung->gib_typ();
    if (typ == eSQLite || typ == eMySQL) return;
    if (gib_db_dienste().ist_forward_only_erlaubt()) setForwardOnly(true);
}

bool CSqlAbfrage::prepare(const CQString& sql)
{
    fsql = fverbindung ? fverbindung->passe_sql_an(sql) : sql;
    return QSqlQuery::prepare(fsql);
}

void CSqlAbfrage::binde_werte(const CSqlFelder& werte)
{
    for (const CSqlFelder::SWert& w : werte.gib_gebundene_werte()) addBindValue(w.wert);
}

bool CSqlAbfrage::fuehre_aus(const CQString& sql, const CSqlFelder& werte)
{
    // The adaptation also receives the values here, unlike in prepare.
    fsql = fverbindung ? fverbindung->passe_sql_an(sql, werte) : sql;
    // Stops before binding when the driver refuses the statement, so nothing is run.
    if (!QSqlQuery::prepare(fsql)) return false;
    binde_werte(werte);
    return QSqlQuery::exec();
}

bool CSqlAbfrage::next() { return QSqlQuery::next(); }
