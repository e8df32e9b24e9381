/*
 * Builds the lock condition for an UPDATE and finds out afterwards why such an UPDATE changed no
 * row. gib_sperrbedingung adds placeholders to the WHERE clause and binds the names in the same
 * order, so values for earlier placeholders must be bound before the call.
 */
#include "zevav/db/zeilensperre.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/cidatabase.h"

#include <QVariant>

CQString gib_sperrbedingung(const SZeilensperre& sperre, CSqlFelder& felder,
                            const QStringList& eigene)
{
    // The bracket opened here keeps the OR parts together; without it they would override the
    // conditions before the AND.
    QString text = QStringLiteral(" AND (%1 IS NULL").arg(sperre.lock_spalte);
    if (sperre.nur_x_sperrt)
        text += QStringLiteral(" OR %1<>'X'").arg(sperre.lock_spalte);
    for (const QString& name : eigene) {
        // An empty holder: a lock set without a user name.
        if (name.isEmpty()) {
            text += QStringLiteral(" OR %1 IS NULL OR %1=''").arg(sperre.name_spalte);
            continue;
        }
        text += QStringLiteral(" OR %1=?").arg(sperre.name_spalte);
        felder.binde(QVariant(name));
    }
    return CQString(text + QLatin1Char(')'));
}

CQString pruefe_zeile_nach_update(const SZeilensperre& sperre, int id, const QStringList& eigene,
                                  const QString& fehlt, const QString& gesperrt,
                                  const CQString& fehler)
{
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4=?")
                           .arg(sperre.lock_spalte, sperre.name_spalte, sperre.tabelle,
                                sperre.id_spalte));
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    if (!abfrage.isActive())
        return fehler;
    // No row means the id does not exist, which differs from a failed check above.
    if (!abfrage.next())
        return CQString(fehlt.arg(id));
    const CQString halter = CIDataBase::gib_sql_string(abfrage.value(1));
    // A lock held by one of the given users is no obstacle.
    if (CIDataBase::gib_sql_lock(abfrage.value(0)) && !eigene.contains(halter))
        return CQString(gesperrt.arg(id).arg(halter));
    return CQString();
}
