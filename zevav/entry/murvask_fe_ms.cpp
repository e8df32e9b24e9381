/*
 * Looks up the substations and circuits of one network with bound SQL parameters. The constructor
 * reads the substation list once and keeps it, whereas circuits and long names are queried anew on
 * each call. Both list queries run through lese_spalte, which cleans and sorts the result.
 */
#include "zevav/entry/murvask_fe_ms.h"

#include "zevav/entry/stationsfelder.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <set>

namespace {

const char* const TABELLE = "murvask_fe_ms";

// The trimmed, distinct, sorted texts of the first column; empty when the
// query cannot run (reported).
QStringList lese_spalte(const CQString& sql, const CSqlFelder& werte, const char* funktion)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return {};
    // Switched on only once a connection exists. Every way out below this line has to switch the
    // cursor back.
    setze_wartecursor(true);
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, stoerungserfassung_klasse(), CQString(funktion),
                                     CQString(TABELLE));
        setze_wartecursor(false);
        return {};
    }
    // The set removes duplicates and sorts in one go. Trimming comes first, so "A1" and "A1 "
    // become one entry, and blank texts are dropped.
    std::set<QString> texte;
    while (abfrage.next()) {
        const QString text = QString(db->gib_text(abfrage.value(0))).trimmed();
        if (!text.isEmpty()) texte.insert(text);
    }
    setze_wartecursor(false);
    QStringList liste;
    for (const QString& t : texte) liste << t;
    return liste;
}

}  // namespace

CMurvask_fe_ms::CMurvask_fe_ms(const CQString& netz_nr) : fnetz(netz_nr) { lese_daten(); }

void CMurvask_fe_ms::lese_daten()
{
    fumspannwerke.clear();
    if (fnetz.isEmpty()) return;
    CSqlFelder werte;
    werte.binde(QString(fnetz));
    // Only the first column, uw, is read from the result.
    fumspannwerke = lese_spalte(CQString("SELECT uw,netz FROM murvask_fe_ms WHERE netz = ?"), werte, "lese_daten");
}

QStringList CMurvask_fe_ms::lese_stromkreise(const CQString& uw) const
{
    if (fnetz.isEmpty()) return {};
    CSqlFelder werte;
    werte.binde(QString(fnetz));
    // The list entries were trimmed when read, so the argument is trimmed in the same way before
    // the comparison.
    werte.binde(QString(uw).trimmed());
    return lese_spalte(CQString("SELECT stk_ab FROM murvask_fe_ms WHERE netz = ? AND uw = ?"), werte,
                       "lese_stromkreise");
}

CQString CMurvask_fe_ms::gib_stknam(const CQString& uw, const CQString& stk_ab) const
{
    if (fnetz.isEmpty()) return CQString();
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return CQString();
    CSqlFelder werte;
    // The binding order has to match the question marks in the statement: netz, uw, stk_ab.
    werte.binde(QString(fnetz));
    werte.binde(QString(uw).trimmed());
    werte.binde(QString(stk_ab).trimmed());
    const CQString sql("SELECT stk_lang FROM murvask_fe_ms WHERE netz = ? AND uw = ? AND stk_ab = ?");
    setze_wartecursor(true);
    CSqlAbfrage abfrage(sql, werte, db, true);
    CQString name;
    if (!abfrage.isActive())
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, stoerungserfassung_klasse(), CQString("gib_stknam"),
                                     CQString(TABELLE));
    else if (abfrage.next())
        name = CQString(QString(db->gib_text(abfrage.value(0))).trimmed());
    setze_wartecursor(false);
    return name;
}
