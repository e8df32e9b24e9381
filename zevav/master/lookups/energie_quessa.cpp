/*
 * Answers lookups on fixed tables by building a SELECT, binding the search values and passing both
 * to the helpers in the unnamed namespace. frage runs the statement and hands over one list of
 * trimmed texts per row; namensliste sits on top of it and gathers the non-empty first column. The
 * voltage group decides both the table and the level text to search for. Table names are put into
 * the SQL text, while level and substation go in as bound values.
 */
#include "zevav/master/lookups/energie_quessa.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <QVariant>

#include <functional>

ORV_KLASSE_DEF(CEnergie_Quessa, CObjekt)

namespace {

const char* const MS_TABELLE = "MSOrvesta_Abzweige";
const char* const HS_TABELLE = "HSOrvesta_Abzweige";

const char* feedertabelle(int spgruppe) { return spgruppe > 4 ? HS_TABELLE : MS_TABELLE; }

// Runs the statement, hands each valid row's trimmed texts to zeile; false
// after a reported failure.
bool frage(const char* funktion, const char* tabelle, const QString& sql, const QVariantList& werte, int spalten,
           const std::function<void(const QStringList&)>& zeile)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    CSqlFelder felder;
    for (const QVariant& w : werte) felder.binde(w);
    // From here on each way out has to switch the wait cursor off again by hand; a new return in
    // between must do the same. The exit above needs no reset, because it leaves before this
    // point.
    setze_wartecursor(true);
    CSqlAbfrage abfrage{CQString(sql), felder, db, true};
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), felder, CEnergie_Quessa::klassen_id(),
                                     CQString(funktion), CQString(tabelle));
        setze_wartecursor(false);
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, spalten, false);
        if (!abfrage.isValid()) continue;
        // The list has exactly spalten entries, so a callback may use at(0) to at(spalten - 1)
        // without a size check.
        QStringList texte;
        for (int i = 0; i < spalten; ++i) texte << QString(CIDataBase::gib_sql_wert(abfrage.value(i))).trimmed();
        zeile(texte);
    }
    setze_wartecursor(false);
    return true;
}

QStringList namensliste(const char* funktion, const char* tabelle, const QString& sql, const QVariantList& werte)
{
    // Trimming and the test for empty names come after DISTINCT and ORDER BY, so the list keeps
    // the order of the database. The result of frage is not passed on: a failed query looks like
    // one without hits.
    QStringList liste;
    frage(funktion, tabelle, sql, werte, 1, [&liste](const QStringList& z) {
        if (!z.at(0).isEmpty()) liste << z.at(0);
    });
    return liste;
}

// Pattern for "contains": "20kV" becomes "%20kV%", and an empty text becomes "%%", which lets
// every non-NULL value through. As "%10kV%" also fits "110kV", the choice of table matters for the
// low groups.
QString enthaelt(const QString& text) { return QLatin1Char('%') + text + QLatin1Char('%'); }

}  // namespace

CQString CEnergie_Quessa::gib_spannungsebene_text(int spgruppe)
{
    static const char* const texte[] = {"10kV", "20kV", "30kV", "60kV", "110kV", "220kV", "380kV"};
    // Guards the array access below: group 1 reads index 0, group 7 index 6.
    if (spgruppe < 1 || spgruppe > 7) return CQString("???");
    return CQString(texte[spgruppe - 1]);
}

QStringList CEnergie_Quessa::gib_uw_liste(int spgruppe)
{
    const char* tabelle = feedertabelle(spgruppe);
    const QString sql =
        QStringLiteral("SELECT DISTINCT UW_Name_lang FROM %1 WHERE Spg_Ebene LIKE ? ORDER BY UW_Name_lang")
            .arg(QLatin1String(tabelle));
    return namensliste("gib_uw_liste", tabelle, sql, {enthaelt(gib_spannungsebene_text(spgruppe))});
}

QStringList CEnergie_Quessa::gib_abzweig_liste(int spgruppe, const CQString& uw)
{
    const char* tabelle = feedertabelle(spgruppe);
    const QString sql = QStringLiteral("SELECT DISTINCT Abzwg_Name_lang FROM %1 WHERE Spg_Ebene LIKE ? AND "
                                       "UW_Name_lang LIKE ? ORDER BY Abzwg_Name_lang")
                            .arg(QLatin1String(tabelle));
    // The values must stand in the order of the question marks: level first, then substation.
    return namensliste("gib_abzweig_liste", tabelle, sql,
                       {enthaelt(gib_spannungsebene_text(spgruppe)), enthaelt(uw)});
}

QList<CAbzweigSatz> CEnergie_Quessa::gib_abzweig_liste()
{
    QList<CAbzweigSatz> liste;
    // The tables are read one after the other into the same list. A failure in the first does not
    // stop the second, because the result of frage is not evaluated.
    for (const char* tabelle : {MS_TABELLE, HS_TABELLE}) {
        const QString sql =
            QStringLiteral("SELECT Spg_Ebene, UW_Name_lang, Abzwg_Name_lang FROM %1").arg(QLatin1String(tabelle));
        frage("gib_abzweig_liste", tabelle, sql, {}, 3, [&liste](const QStringList& z) {
            // Only the feeder name is required; level and substation may be empty in the stored
            // row.
            if (z.at(2).isEmpty()) return;
            liste << CAbzweigSatz{CQString(z.at(0)), CQString(z.at(1)), CQString(z.at(2))};
        });
    }
    return liste;
}

QStringList CEnergie_Quessa::gib_netztrennungen()
{
    const char* tabelle = "HSOrvesta_Netztrennungen";
    return namensliste("gib_netztrennungen", tabelle,
                       QStringLiteral("SELECT DISTINCT netztrennungen FROM %1 ORDER BY netztrennungen")
                           .arg(QLatin1String(tabelle)),
                       {});
}

QStringList CEnergie_Quessa::gib_teilnetze()
{
    const char* tabelle = "HSOrvesta_Teilnetze";
    return namensliste("gib_teilnetze", tabelle,
                       QStringLiteral("SELECT DISTINCT teilnetze FROM %1 ORDER BY teilnetze").arg(QLatin1String(tabelle)),
                       {});
}
