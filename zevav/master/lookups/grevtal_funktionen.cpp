/*
 * Looks up values in two tables, one for municipalities and one for stations, narrowing step by
 * step: each further choice adds a condition to the same query. The list methods feed selection
 * fields through liste, the key and postcode methods fetch a single value through einzeln, and
 * both rest on lese, which builds, runs and reports the query. The caller passes the choices made
 * so far with every call, as nothing is kept between calls.
 */
#include "zevav/master/lookups/grevtal_funktionen.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"

#include <initializer_list>
#include <set>

ORV_KLASSE_DEF(CGREVTAL_FUNKTIONEN, CObjekt)

namespace {

const char* const GEMEINDEN = "ux_gemeinden";
const char* const STATIONEN = "ux_stationen";

// Holds the value by reference, so a condition is valid only during the call it is written in and
// must not be stored.
struct SBedingung {
    const char* spalte;
    const CQString& wert;
};

// Wait cursor on for the life of the object.
class CWarten {
public:
    CWarten() { setze_wartecursor(true); }
    ~CWarten() { setze_wartecursor(false); }
    // A copy would switch the cursor off a second time, and too early.
    CWarten(const CWarten&) = delete;
    CWarten& operator=(const CWarten&) = delete;
};

// The trimmed values of the column for the conditions, in database order;
// false when the query did not run (reported). einzeln stops at the first
// non-empty value.
bool lese(const char* funktion, const char* tabelle, const char* spalte, std::initializer_list<SBedingung> bedingungen,
          bool einzeln, QStringList& werte)
{
    // Declared first, so the destructor resets the cursor on every return below.
    const CWarten warten;
    CCDataBase* db = CIDataBase::gib_datenbank();
    QStringList teile;
    CSqlFelder felder;
    // Text and value are added in the same pass, which keeps the question marks and bound values
    // in step. Two conditions give "bnetza_nr = ? AND netz_nr = ?". An empty value is not skipped
    // but compared like any other.
    for (const SBedingung& b : bedingungen) {
        teile << QStringLiteral("%1 = ?").arg(QLatin1String(b.spalte));
        felder.binde(QString(b.wert));
    }
    // Needs at least one condition, or the statement would end in a bare WHERE. Only names go into
    // the text; the values are bound.
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                           .arg(QLatin1String(spalte), QLatin1String(tabelle), teile.join(QStringLiteral(" AND "))));
    // Tested only now so that the report can include the finished statement and its values.
    if (!db) {
        CIDataBase::melde_sql_fehler(QSqlQuery(), sql, felder, CGREVTAL_FUNKTIONEN::klassen_id(), CQString(funktion),
                                     CQString(tabelle));
        return false;
    }
    CSqlAbfrage abfrage(sql, felder, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, CGREVTAL_FUNKTIONEN::klassen_id(), CQString(funktion),
                                     CQString(tabelle));
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        if (!abfrage.isValid()) continue;
        const QString wert = QString(CIDataBase::gib_sql_wert(abfrage.value(0))).trimmed();
        // Skipping comes before the stop below, so a single lookup passes over blank rows until it
        // finds a usable value.
        if (wert.isEmpty()) continue;
        werte << wert;
        if (einzeln) break;
    }
    return true;
}

QStringList liste(const char* funktion, const char* tabelle, const char* spalte,
                  std::initializer_list<SBedingung> bedingungen)
{
    QStringList werte;
    lese(funktion, tabelle, spalte, bedingungen, false, werte);
    // The set removes duplicates and sorts by character code, so capitals come before small
    // letters and umlauts after "z". The empty entry put in front allows "no choice": "Ulm",
    // "Aalen", "Ulm" become "", "Aalen", "Ulm". After a failed query just the empty entry is left.
    const std::set<QString> menge(werte.begin(), werte.end());
    QStringList ergebnis{QString()};
    for (const QString& w : menge) ergebnis << w;
    return ergebnis;
}

CQString einzeln(const char* funktion, const char* tabelle, const char* spalte,
                 std::initializer_list<SBedingung> bedingungen)
{
    // The statement has no ORDER BY, so with several different hits the database decides which is
    // first. "Not found" and "query failed" both give the empty text.
    QStringList werte;
    lese(funktion, tabelle, spalte, bedingungen, true, werte);
    return werte.isEmpty() ? CQString() : CQString(werte.first());
}

}  // namespace

QStringList CGREVTAL_FUNKTIONEN::gib_gemeindeliste(const CQString& bnetza_nr, const CQString& netz_nr)
{
    return liste("gib_gemeindeliste", GEMEINDEN, "gemeinde", {{"bnetza_nr", bnetza_nr}, {"netz_nr", netz_nr}});
}

CQString CGREVTAL_FUNKTIONEN::gib_gemeindeschluessel(const CQString& bnetza_nr, const CQString& netz_nr,
                                                     const CQString& gemeinde)
{
    return einzeln("gib_gemeindeschluessel", GEMEINDEN, "gkz",
                   {{"bnetza_nr", bnetza_nr}, {"netz_nr", netz_nr}, {"gemeinde", gemeinde}});
}

QStringList CGREVTAL_FUNKTIONEN::gib_ortliste(const CQString& bnetza_nr, const CQString& netz_nr,
                                              const CQString& gemeinde)
{
    return liste("gib_ortliste", GEMEINDEN, "ort",
                 {{"bnetza_nr", bnetza_nr}, {"netz_nr", netz_nr}, {"gemeinde", gemeinde}});
}

// The number of arguments selects the table: four texts search the municipalities, five the
// stations. As they all have the same type, one argument too few or too many compiles and asks the
// other table.
CQString CGREVTAL_FUNKTIONEN::gib_plz(const CQString& bnetza_nr, const CQString& netz_nr, const CQString& gemeinde,
                                      const CQString& ort)
{
    return einzeln("gib_plz", GEMEINDEN, "plz",
                   {{"bnetza_nr", bnetza_nr}, {"netz_nr", netz_nr}, {"gemeinde", gemeinde}, {"ort", ort}});
}

QStringList CGREVTAL_FUNKTIONEN::gib_uwliste(const CQString& bnetza_nr, const CQString& netz_nr)
{
    return liste("gib_uwliste", STATIONEN, "uw", {{"bnetza_nr", bnetza_nr}, {"netz_nr", netz_nr}});
}

CQString CGREVTAL_FUNKTIONEN::gib_uwschluessel(const CQString& bnetza_nr, const CQString& netz_nr,
                                               const CQString& uw)
{
    return einzeln("gib_uwschluessel", STATIONEN, "uw_kz", {{"bnetza_nr", bnetza_nr}, {"netz_nr", netz_nr}, {"uw", uw}});
}

QStringList CGREVTAL_FUNKTIONEN::gib_leitungliste(const CQString& bnetza_nr, const CQString& netz_nr,
                                                  const CQString& uw)
{
    return liste("gib_leitungliste", STATIONEN, "leitung", {{"bnetza_nr", bnetza_nr}, {"netz_nr", netz_nr}, {"uw", uw}});
}

// Expects uw and leitung as the preceding lists returned them, because the comparison is for
// equality and not for a part of the text.
QStringList CGREVTAL_FUNKTIONEN::gib_stationliste(const CQString& bnetza_nr, const CQString& netz_nr,
                                                  const CQString& uw, const CQString& leitung)
{
    return liste("gib_stationliste", STATIONEN, "station",
                 {{"bnetza_nr", bnetza_nr}, {"netz_nr", netz_nr}, {"uw", uw}, {"leitung", leitung}});
}

// The whole path is given, since the station name alone need not be unique across substations and
// lines.
CQString CGREVTAL_FUNKTIONEN::gib_stationschluessel(const CQString& bnetza_nr, const CQString& netz_nr,
                                                    const CQString& uw, const CQString& leitung,
                                                    const CQString& station)
{
    return einzeln("gib_stationschluessel", STATIONEN, "station_kz",
                   {{"bnetza_nr", bnetza_nr},
                    {"netz_nr", netz_nr},
                    {"uw", uw},
                    {"leitung", leitung},
                    {"station", station}});
}

CQString CGREVTAL_FUNKTIONEN::gib_plz(const CQString& bnetza_nr, const CQString& netz_nr, const CQString& uw,
                                      const CQString& leitung, const CQString& station)
{
    return einzeln("gib_plz", STATIONEN, "plz",
                   {{"bnetza_nr", bnetza_nr},
                    {"netz_nr", netz_nr},
                    {"uw", uw},
                    {"leitung", leitung},
                    {"station", station}});
}

void CGREVTAL_FUNKTIONEN::fuelle_combobox(CComboBox* box, const QStringList& liste, const CQString& aktuell,
                                          bool behalten, bool leeren)
{
    if (!box) return;
    // Without leeren the new entries are added behind the existing ones.
    if (leeren) box->clear();
    for (const QString& t : liste) box->addItem(t, QVariant());
    // Keeps a stored value selectable that the list no longer contains: with "A", "B" and the
    // current text "C", the box gets "A", "B", "C". The test looks at liste, not at entries
    // already in the box. An empty current text adds nothing to lists from this class, as they
    // start with an empty entry.
    if (behalten && !liste.contains(QString(aktuell))) box->addItem(aktuell, QVariant());
    // Comes last, so that the entry for the current text already exists.
    box->setze_aktuellen_text(aktuell);
}
