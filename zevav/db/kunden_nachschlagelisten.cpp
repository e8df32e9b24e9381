#include "zevav/db/kunden_nachschlagelisten.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"

#include "foundation/core/cbasis.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/widgethilfen.h"

namespace {

// SQL text and names are fixed here, never taken from input.
QList<CQString> lies_werte(const char* spalte, const char* tabelle, const char* funktion)
{
    QList<CQString> liste;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return liste;
    setze_wartecursor(true, false);
    const CQString sql(QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1 ASC;")
                           .arg(QString::fromLatin1(spalte), QString::fromLatin1(tabelle)));
    CSqlAbfrage abfrage(sql, db, true);
    if (!abfrage.isActive()) {
        setze_wartecursor(false, false);
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString(funktion),
                                     CQString(tabelle));
        return liste;
    }
    while (abfrage.next()) {
        const CQString text = CIDataBase::gib_sql_wert(abfrage.value(0)).trimmed();
        if (!text.isEmpty()) liste << text;
    }
    setze_wartecursor(false, false);
    return liste;
}

}  // namespace

QList<CQString> gib_teilnetze()
{
    return lies_werte("teilnetze", "HSOrvesta_Teilnetze", "gib_teilnetze");
}

QList<CQString> gib_netztrennungen()
{
    return lies_werte("netztrennungen", "HSOrvesta_Netztrennungen", "gib_netztrennungen");
}

