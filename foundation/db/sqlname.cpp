/*
 * Matches names and column types against patterns anchored with \A and \z, so the whole text has
 * to fit and even a trailing newline is rejected.
 */
#include "foundation/db/sqlname.h"

#include <QRegularExpression>
#include <QString>

bool ist_sql_name(const QString& name)
{
    static const QRegularExpression muster(QStringLiteral("\\A[A-Za-z_][A-Za-z0-9_]*\\z"));
    return muster.match(name).hasMatch();
}

bool ist_sql_typ(const QString& typ)
{
    static const QRegularExpression muster(QStringLiteral(
        "\\A[A-Za-z_][A-Za-z0-9_]*( ?\\([A-Za-z0-9_, ]+\\))?"
        "( +[A-Za-z_][A-Za-z0-9_]*( ?\\([A-Za-z0-9_, ]+\\))?)*\\z"));
    return muster.match(typ).hasMatch();
}
