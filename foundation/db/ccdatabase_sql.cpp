// Statement adaptation, statement and row logging, error codes and the SQL
// fragments that differ by kind.
#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqltexte.h"

#include "foundation/steuer/cqcat.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Only the last semicolon goes, and only under eOracle: "SELECT 1 FROM t;" loses it, while a lone
// ";" or a semicolon followed by a blank stays.
CQString oracle_ohne_semikolon(int typ, const CQString& sql)
{
    if (typ == eOracle && sql.size() > 1 && sql.endsWith(';')) return sql.mid(0, sql.size() - 1);
    return sql;
}

}  // namespace

CQString CCDataBase::passe_sql_an(const CQString& sql)
{
    if (sql.isEmpty()) return sql;
    protokolliere_sql(sql);
    return oracle_ohne_semikolon(ftyp, sql);
}

// The statement is logged with its values filled in but returned with its placeholders. The debug
// level is tested here first so that the display text is not built when nothing is logged.
CQString CCDataBase::passe_sql_an(const CQString& sql, const CSqlFelder& werte)
{
    if (sql.isEmpty()) return sql;
    if (fsql_debug > 0) protokolliere_sql(werte.gib_anzeigetext(sql));
    return oracle_ohne_semikolon(ftyp, sql);
}

void CCDataBase::protokolliere_sql(const CQString& sql)
{
    if (fsql_debug <= 0) return;
    QString kopie = sql;
    kopie.replace('<', "&lt;");
    kopie.replace('>', "&gt;");
    CQCat::gib_instanz()->info(CQString(kopie));
}

// Rows need debug level 2 or erzwingen, statements only level 1. The query must already stand on a
// row.
void CCDataBase::protokolliere_sql_zeile(const QSqlQuery& abfrage, int spalten, bool erzwingen)
{
    if (!erzwingen && fsql_debug <= 1) return;
    QString zeile;
    for (int i = 0; i < spalten; ++i) zeile += abfrage.value(i).toString() + ": :";
    CQCat::gib_instanz()->info(CQString(zeile));
}

// The code is the part before the first colon: "ORA-00942: table or view does not exist" gives
// "ORA-00942". A text of at most one character counts as no error.
CQString CCDataBase::gib_fehlercode(const QSqlQuery& abfrage) const
{
    const QString text = abfrage.lastError().text();
    if (text.size() <= 1) return CQString();
    const int pos = text.indexOf(':');
    return CQString(pos < 0 ? text : text.left(pos));
}

CQString CCDataBase::gib_substr_funktion() const
{
    return CQString(ftyp == eAccess ? "MID" : "SUBSTR");
}

CQString CCDataBase::gib_ist_null(const CQString& ausdruck) const
{
    if (ftyp == eAccess) return CQString(QString("IsNull(%1)").arg(ausdruck));
    return CQString(QString("(%1 Is Null)").arg(ausdruck));
}

// Each fragment belongs at another place of a statement: TOP behind SELECT, the ROWNUM test among
// the conditions, LIMIT at the end. An empty result means no limit.
CQString CCDataBase::gib_zeilenlimit(unsigned int anzahl) const
{
    switch (ftyp) {
    case eAccess:
    case eODBC:
    case eMSSQL: return CQString(QString("TOP %1").arg(anzahl));
    case eOracle: return CQString(QString("(ROWNUM <= %1)").arg(anzahl));
    case eMySQL:
    case eSQLite: return CQString(QString("LIMIT %1").arg(anzahl));
    default: return CQString();
    }
}
