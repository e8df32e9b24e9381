/*
 * Builds SELECT statements on one table and turns their rows into lists, single values or table
 * rows. The public functions choose column, conditions and values; liste, einzelwert and tabelle
 * wrap them in an SAnfrage and collect what lies hands them row by row. The conditions carry only
 * question marks, so the values must be bound in the same order as the conditions are joined.
 * Lists are read strictly and stop at the first failure, while single values and tables go on as
 * far as the query object allows.
 */
#include "zevav/entry/customer24/kontierung_abfragen.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <functional>
#include <set>

namespace kontierung_abfragen {

namespace {

const char* const TABELLE = "ORVESTA_KONTIERUNG";
// tabelle reads these columns by position, 0 for ABRECHNUNG_NR up to 7 for KOKRS_NR, so a change
// of order or number here must be made there too.
const char* const TABELLENSPALTEN =
    "ABRECHNUNG_NR, ABRECHNUNG_BEZ, NUMMER, BEZEICHNUNG, VERANTWORTLICH, BEBUCHBAR_VON, BEBUCHBAR_BIS, KOKRS_NR";

// Everything one statement needs, including the class and function name under which a failure is
// reported.
struct SAnfrage {
    KlassenId klasse;
    const char* funktion;
    QString sql;
    CSqlFelder werte;
};

void melde(const SAnfrage& a, const QSqlQuery& abfrage)
{
    CIDataBase::melde_sql_fehler(abfrage, CQString(a.sql), a.werte, a.klasse, CQString(a.funktion),
                                 CQString(TABELLE));
    setze_wartecursor(false);
}

// Runs the statement and hands every valid row on. streng: stops at the
// first failure; otherwise runs on after a failed preparation, reporting
// each failure. False when the rows could not be read.
bool lies(const SAnfrage& a, bool streng, int protokollspalten, const std::function<bool(const QSqlQuery&)>& zeile)
{
    // Without a database the result is false and nothing is reported, because there is no query
    // object to report on.
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    CSqlAbfrage abfrage(db);
    // A lenient caller still binds and executes after a failed preparation, so one bad statement
    // can be reported up to three times: on prepare, on exec and on the check below. A strict
    // caller gets one report.
    if (!abfrage.prepare(CQString(a.sql))) {
        melde(a, abfrage);
        if (streng) return false;
    }
    abfrage.binde_werte(a.werte);
    if (!abfrage.exec()) {
        melde(a, abfrage);
        if (streng) return false;
    }
    // This check stops the lenient path before rows are fetched from a statement that never ran.
    if (!abfrage.isActive()) {
        melde(a, abfrage);
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, protokollspalten, false);
        // Invalid rows are logged but not handed on. A row function that returns false ends the
        // reading, which is how einzelwert takes just one row.
        if (abfrage.isValid() && !zeile(abfrage)) break;
    }
    return true;
}

QString wert(const QSqlQuery& q, int i) { return QString(CIDataBase::gib_sql_wert(q.value(i))); }

// The distinct values of the column where the conditions hold, ascending.
QStringList liste(KlassenId klasse, const char* funktion, const char* spalte, const QStringList& bedingungen,
                  const QStringList& werte)
{
    // Column and table names cannot be bound as values, so they are inserted into the text; the
    // callers here pass them as fixed literals.
    SAnfrage a{klasse, funktion, QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(spalte), QLatin1String(TABELLE)),
               CSqlFelder()};
    // Without conditions the WHERE is left out altogether, as for the list of KOKRS_BEZ, which
    // covers the whole table.
    if (!bedingungen.isEmpty()) a.sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    a.sql += QLatin1Char(';');
    for (const QString& w : werte) a.werte.binde(w);
    // The set removes duplicates and sorts in one step. After a failure it is still empty, so a
    // caller cannot tell a failed query from one without rows.
    std::set<QString> texte;
    lies(a, true, 1, [&texte](const QSqlQuery& q) {
        texte.insert(wert(q, 0));
        return true;
    });
    return QStringList(texte.begin(), texte.end());
}

// The column of the first row where the conditions hold; aktuell without.
CQString einzelwert(KlassenId klasse, const char* funktion, const char* spalte, const QStringList& bedingungen,
                    const QStringList& werte, const CQString& aktuell)
{
    SAnfrage a{klasse, funktion,
               QStringLiteral("SELECT %1 FROM %2 WHERE %3;")
                   .arg(QLatin1String(spalte), QLatin1String(TABELLE), bedingungen.join(QStringLiteral(" AND "))),
               CSqlFelder()};
    for (const QString& w : werte) a.werte.binde(w);
    // The fallback is set beforehand and replaced only when a row arrives, so both no match and a
    // failed query give back aktuell.
    CQString ergebnis = aktuell;
    lies(a, false, 1, [&ergebnis](const QSqlQuery& q) {
        ergebnis = CQString(wert(q, 0));
        // Ends the reading after the first row. The statement has no ORDER BY, so with several
        // matches the database decides which row that is.
        return false;
    });
    return ergebnis;
}

std::vector<SKontierungszeile> tabelle(const SAnfrage& a)
{
    std::vector<SKontierungszeile> zeilen;
    lies(a, false, 7, [&zeilen](const QSqlQuery& q) {
        SKontierungszeile z;
        z.abrechnung_nr = CQString(wert(q, 0));
        z.abrechnung_bez = CQString(wert(q, 1));
        z.nummer = CQString(wert(q, 2));
        z.bezeichnung = CQString(wert(q, 3));
        z.verantwortlich = CQString(wert(q, 4));
        // Dates are taken as QDate and not as text; a NULL column gives an invalid QDate, which
        // users of the row must expect.
        z.bebuchbar_von = q.value(5).toDate();
        z.bebuchbar_bis = q.value(6).toDate();
        z.kokrs_nr = CQString(wert(q, 7));
        zeilen.push_back(z);
        return true;
    });
    return zeilen;
}

// Holds two placeholders, so each statement that uses it must bind the KOKRS_BEZ value first and
// the TYP value second, ahead of any further value.
const QString KREIS_TYP = QStringLiteral("(KOKRS_BEZ = ?) AND (TYP = ?)");

}  // namespace

QStringList gib_listekostenrechnungskreis(KlassenId klasse)
{
    return liste(klasse, "gib_listekostenrechnungskreis", "KOKRS_BEZ", {}, {});
}

QStringList gib_listekontierungstyp(KlassenId klasse, const CQString& kreis)
{
    return liste(klasse, "gib_listekontierungstyp", "TYP", {QStringLiteral("(KOKRS_BEZ = ?)")}, {kreis});
}

QStringList gib_listeverantwortlicher(KlassenId klasse, const CQString& kreis, const CQString& typ)
{
    // The leading empty entry stands for no choice: passed on to gib_listeprojekt1 or
    // gib_listeprojekt2, it leaves the VERANTWORTLICH condition out.
    return QStringList{QString()} + liste(klasse, "gib_listeverantwortlicher", "VERANTWORTLICH", {KREIS_TYP},
                                          {kreis, typ});
}

namespace {

QStringList projekte(KlassenId klasse, const char* funktion, const char* spalte, const CQString& kreis,
                     const CQString& typ, const CQString& verantwortlicher)
{
    QStringList bedingungen{KREIS_TYP};
    QStringList werte{kreis, typ};
    // Condition and value are added together, so that the number of question marks and of bound
    // values stays equal.
    if (!verantwortlicher.isEmpty()) {
        bedingungen << QStringLiteral("(VERANTWORTLICH = ?)");
        werte << verantwortlicher;
    }
    return liste(klasse, funktion, spalte, bedingungen, werte);
}

}  // namespace

QStringList gib_listeprojekt1(KlassenId klasse, const CQString& kreis, const CQString& typ,
                              const CQString& verantwortlicher)
{
    return projekte(klasse, "gib_listeprojekt1", "ABRECHNUNG_NR", kreis, typ, verantwortlicher);
}

QStringList gib_listeprojekt2(KlassenId klasse, const CQString& kreis, const CQString& typ,
                              const CQString& verantwortlicher)
{
    return projekte(klasse, "gib_listeprojekt2", "ABRECHNUNG_BEZ", kreis, typ, verantwortlicher);
}

CQString gib_projekt1(KlassenId klasse, const CQString& kreis, const CQString& typ, const CQString& beschreibung,
                      const CQString& aktuell)
{
    // The counterpart of gib_projekt2: description to number here, number to description there.
    // Both keep the current entry when nothing matches.
    return einzelwert(klasse, "gib_projekt1", "ABRECHNUNG_NR", {KREIS_TYP, QStringLiteral("(ABRECHNUNG_BEZ = ?)")},
                      {kreis, typ, beschreibung}, aktuell);
}

CQString gib_projekt2(KlassenId klasse, const CQString& kreis, const CQString& typ, const CQString& nummer,
                      const CQString& aktuell)
{
    return einzelwert(klasse, "gib_projekt2", "ABRECHNUNG_BEZ", {KREIS_TYP, QStringLiteral("(ABRECHNUNG_NR = ?)")},
                      {kreis, typ, nummer}, aktuell);
}

CQString gib_kostenrechnungskreis(KlassenId klasse, const CQString& kokrs_nr)
{
    return einzelwert(klasse, "gib_kostenrechnungskreis", "KOKRS_BEZ", {QStringLiteral("(KOKRS_NR = ?)")},
                      {kokrs_nr}, CQString());
}

CQString gib_abrechnungsbeschreibung(KlassenId klasse, const CQString& kokrs_nr, const CQString& typ,
                                     const CQString& nummer)
{
    if (kokrs_nr.isEmpty() || typ.isEmpty() || nummer.isEmpty()) return CQString();
    return einzelwert(klasse, "gib_abrechnungsbeschreibung", "BEZEICHNUNG",
                      {QStringLiteral("(KOKRS_NR = ?) AND (TYP = ?) AND (NUMMER = ?)")}, {kokrs_nr, typ, nummer},
                      CQString());
}

std::vector<SKontierungszeile> gib_kontierungstabelle(KlassenId klasse, const CQString& kreis, const CQString& typ,
                                                      const CQString& verantwortlicher,
                                                      const CQString& abrechnung_nr, bool alle)
{
    if (verantwortlicher.isEmpty() && abrechnung_nr.isEmpty() && !alle) return {};
    SAnfrage a{klasse, "gib_listeprojekt2", QString(), CSqlFelder()};
    // The condition text and the bound values grow side by side. With both optional filters set,
    // four values are bound: kreis, typ, verantwortlicher, abrechnung_nr. With alle on and both
    // filters empty, only the first two remain.
    QString bedingung = KREIS_TYP;
    a.werte.binde(QString(kreis));
    a.werte.binde(QString(typ));
    if (!verantwortlicher.isEmpty()) {
        bedingung += QStringLiteral(" AND (VERANTWORTLICH = ?)");
        a.werte.binde(QString(verantwortlicher));
    }
    if (!abrechnung_nr.isEmpty()) {
        bedingung += QStringLiteral(" AND (ABRECHNUNG_NR = ?)");
        a.werte.binde(QString(abrechnung_nr));
    }
    a.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3;")
                .arg(QLatin1String(TABELLENSPALTEN), QLatin1String(TABELLE), bedingung);
    return tabelle(a);
}

QString gib_filtermuster(const QString& filter)
{
    // For example "12*4" becomes "%12%4%", which finds 12 followed anywhere later by 4. An empty
    // filter becomes "%%", which matches every text but not a NULL column.
    return QLatin1Char('%') + QString(filter).replace(QLatin1Char('*'), QLatin1Char('%')) + QLatin1Char('%');
}

std::vector<SKontierungszeile> gib_gefilterte_tabelle(KlassenId klasse, const CQString& kreis, const CQString& typ,
                                                      const QStringList& filter)
{
    SAnfrage a{klasse, "gib_listeprojekt2", QString(), CSqlFelder()};
    a.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND (ABRECHNUNG_NR LIKE ?) AND (ABRECHNUNG_BEZ LIKE ?) AND "
                           "(NUMMER LIKE ?) AND (BEZEICHNUNG LIKE ?) AND (VERANTWORTLICH LIKE ?);")
                .arg(QLatin1String(TABELLENSPALTEN), QLatin1String(TABELLE), KREIS_TYP);
    a.werte.binde(QString(kreis));
    a.werte.binde(QString(typ));
    // The filter entries follow the order of the LIKE conditions, from ABRECHNUNG_NR at 0 to
    // VERANTWORTLICH at 4. A shorter list is allowed: value(i) gives an empty text beyond its end,
    // and that column is then matched with "%%".
    for (int i = 0; i < 5; ++i) a.werte.binde(gib_filtermuster(filter.value(i)));
    return tabelle(a);
}

}  // namespace kontierung_abfragen
