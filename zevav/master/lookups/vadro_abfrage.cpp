/*
 * Runs one parametrised SELECT for the station lookups and hands its rows to a callback. The
 * caller builds a CTabellennamen for a described table, composes the SQL text from its names with
 * a "?" per value, and passes both to frage. Inside the callback, wert turns a column of the
 * current row into text.
 */
#include "zevav/master/lookups/vadro_abfrage.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

namespace vadro {

CTabellennamen::CTabellennamen(unsigned int tabelle)
    : fnummer(tabelle), ftabelle(CIDataBase::gib_tabellenname(tabelle))
{
}

QString CTabellennamen::spalte(unsigned int enumerator) const
{
    CIDataBase* db = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    if (!struktur || !struktur->hat_tabelle(fnummer)) return QStringLiteral("?");
    const CDBTabelle* t = struktur->gib_tabelle(fnummer);
    return t ? QString(t->gib_spaltenname(enumerator)) : QStringLiteral("?");
}

// The values are bound in list order, so they must follow the order of the placeholders in sql.
// zeile runs synchronously before the return, which lets callers capture locals by reference; it
// cannot stop the loop, so the remaining rows are still fetched and logged.
bool frage(KlassenId klasse, const char* funktion, const CTabellennamen& namen, const QString& sql,
           const QVariantList& werte, int protokollspalten, const std::function<void(const QSqlQuery&)>& zeile)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    CSqlFelder felder;
    for (const QVariant& w : werte) felder.binde(w);
    setze_wartecursor(true);
    CSqlAbfrage abfrage{CQString(sql), felder, db, true};
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), felder, klasse, CQString(funktion),
                                     CQString(namen.tabelle()));
        setze_wartecursor(false);
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, protokollspalten, false);
        if (!abfrage.isValid()) continue;
        zeile(abfrage);
    }
    setze_wartecursor(false);
    return true;
}

QString wert(const QSqlQuery& abfrage, int i, bool roh)
{
    const QString text = CIDataBase::gib_sql_wert(abfrage.value(i));
    return roh ? text : text.trimmed();
}

}  // namespace vadro
