/*
 * Turns a few fixed look-up patterns into SELECT statements on two tables and hands the rows back
 * as sets, lists, single texts or an address. The public methods choose column and conditions;
 * everything runs through lies, directly or by way of menge, vorhanden and einziger, which differ
 * in how they treat the rows. A callback receives the rows one by one and decides by its return
 * value whether reading goes on. Nothing is kept between calls. The public methods do not pass on
 * whether the statement ran, so a failed read looks to the caller like one without rows.
 */
#include "evaluations/cfunktionenkastuv.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"

#include <QStringList>

#include <functional>
#include <initializer_list>

ORV_KLASSE_DEF(CFunktionenKastuv, CObjekt)

CFunktionenKastuv::~CFunktionenKastuv() = default;

void CFunktionenKastuv::ausgabe(std::ostream&) const {}

namespace {

// Table and column names go into the SQL text as they stand and only the values are bound, so
// these names must stay constants of the code.
const char* const kStrassen = "ux_strassen";
const char* const kAnlagen = "ux_anlagen";

// One equality test of the WHERE clause: spalte becomes part of the SQL text, wert is bound to its
// question mark. Several of them are joined with AND.
struct SBedingung {
    const char* spalte;
    CQString wert;
};

// Wait cursor on for the look-up, off on every way out.
class CWarten {
public:
    // Copying is barred because each copy's destructor would switch the cursor off once more.
    CWarten() { setze_wartecursor(true, false); }
    ~CWarten() { setze_wartecursor(false, false); }
    CWarten(const CWarten&) = delete;
    CWarten& operator=(const CWarten&) = delete;
};

// Runs SELECT [DISTINCT] spalten FROM tabelle WHERE (conditions, values
// bound) and hands each valid row's trimmed texts to zeile until it returns
// false. False when the statement did not run (logged).
bool lies(CCDataBase* db, const char* tabelle, const char* spalten, bool distinct,
          std::initializer_list<SBedingung> bedingungen, const char* operation,
          const std::function<bool(const QStringList&)>& zeile)
{
    // For gib_orte with postcode 12345 the finished text is "SELECT DISTINCT gemeinde FROM
    // ux_strassen WHERE plz = ?", with 12345 bound.
    QString sql = QStringLiteral("SELECT %1%2 FROM %3")
                      .arg(distinct ? QStringLiteral("DISTINCT ") : QString(), QLatin1String(spalten),
                           QLatin1String(tabelle));
    CSqlFelder werte;
    QStringList teile;
    // Question marks and bound values are matched by position, so both are added in the same pass,
    // in the order of the list.
    for (const SBedingung& b : bedingungen) {
        teile << QStringLiteral("%1 = ?").arg(QLatin1String(b.spalte));
        werte.binde(QString(b.wert));
    }
    // Without conditions the WHERE is left out and the whole table is read.
    if (!teile.isEmpty()) sql += QStringLiteral(" WHERE ") + teile.join(QStringLiteral(" AND "));
    const CQString statement(sql);

    // The null test has to come first, as db is dereferenced here and again for the texts of each
    // row.
    if (!db || !db->ist_offen()) {
        CQCat::gib_instanz()->error("Datenbank ist nicht verbunden !");
        return false;
    }
    CSqlAbfrage abfrage(statement, werte, db, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Fehler beim Lesen der Tabelle %1 aus der Datenbank").arg(QLatin1String(tabelle))));
        zeige_sql_fehler(abfrage, statement, werte, CFunktionenKastuv::klassen_id(), CQString(operation),
                         CQString(tabelle));
        return false;
    }
    // The column count comes from the commas: "plz, gemeinde, ortsteil, strasse" has three, so
    // four values are read. An expression with a comma of its own would be counted as two columns,
    // so spalten must list plain names.
    const int spaltenzahl = QString(QLatin1String(spalten)).count(QLatin1Char(',')) + 1;
    while (abfrage.next()) {
        if (!abfrage.isValid()) continue;
        QStringList texte;
        for (int i = 0; i < spaltenzahl; ++i) texte << db->gib_text(abfrage.value(i)).trimmed();
        // Stopping early is no failure: the result is still true, as it is for a statement without
        // rows.
        if (!zeile(texte)) break;
    }
    return true;
}

// The set sorts the texts and drops duplicates, also those that become equal only by trimming;
// distinct merely cuts down the rows delivered. With mit_leerem the empty text is there even if
// the read fails.
std::set<CQString> menge(CCDataBase* db, const char* tabelle, const char* spalte, bool distinct,
                         std::initializer_list<SBedingung> bedingungen, const char* operation,
                         bool mit_leerem)
{
    std::set<CQString> ergebnis;
    if (mit_leerem) ergebnis.insert(CQString());
    lies(db, tabelle, spalte, distinct, bedingungen, operation, [&](const QStringList& t) {
        ergebnis.insert(CQString(t.first()));
        return true;
    });
    return ergebnis;
}

// The first row settles the answer, so reading stops there. The column plz is selected only to
// have something to fetch; its value is not looked at.
bool vorhanden(CCDataBase* db, std::initializer_list<SBedingung> bedingungen, const char* operation)
{
    bool gefunden = false;
    lies(db, kStrassen, "plz", true, bedingungen, operation, [&](const QStringList&) {
        gefunden = true;
        return false;
    });
    return gefunden;
}

// The one value the rows name: empty values before the first non-empty one
// are passed over, any differing value after it empties the result.
CQString einziger(CCDataBase* db, const char* spalte, bool distinct, std::initializer_list<SBedingung> bedingungen,
                  const char* operation)
{
    CQString ergebnis;
    lies(db, kStrassen, spalte, distinct, bedingungen, operation, [&](const QStringList& t) {
        const CQString wert(t.first());
        if (ergebnis.isEmpty()) {
            ergebnis = wert;
            return true;
        }
        // Rows "A", "A" give "A"; rows "A", "B" give the empty text, and reading stops so that a
        // later row cannot fill it again. An empty value after "A" also counts as differing. No
        // hit and several values look the same to the caller.
        if (wert != ergebnis) {
            ergebnis = CQString();
            return false;
        }
        return true;
    });
    return ergebnis;
}

}  // namespace

std::set<CQString> CFunktionenKastuv::gib_plz(CCDataBase* db)
{
    // The guard needs a name: an unnamed temporary would end with this statement and switch the
    // cursor off before the query runs.
    const CWarten warten;
    return menge(db, kStrassen, "plz", true, {}, "gib_plz", true);
}

bool CFunktionenKastuv::pruefe_plz(CCDataBase* db, const CQString& plz)
{
    // An empty postcode is answered without touching the database or the cursor.
    if (plz.isEmpty()) return false;
    const CWarten warten;
    return vorhanden(db, {{"plz", plz}}, "gib_orte");
}

std::set<CQString> CFunktionenKastuv::gib_orte(CCDataBase* db, const CQString& plz)
{
    const CWarten warten;
    // An empty postcode means no restriction here, so the condition is dropped instead of being
    // compared with an empty text.
    if (plz.isEmpty()) return menge(db, kStrassen, "gemeinde", true, {}, "gib_orte", false);
    return menge(db, kStrassen, "gemeinde", true, {{"plz", plz}}, "gib_orte", false);
}

std::set<CQString> CFunktionenKastuv::gib_ortteile(CCDataBase* db, const CQString& plz, const CQString& gemeinde)
{
    const CWarten warten;
    // The municipality outranks the postcode: when both are given, plz is ignored.
    if (!gemeinde.isEmpty())
        return menge(db, kStrassen, "ortsteil", true, {{"gemeinde", gemeinde}}, "gib_ortteile", false);
    if (!plz.isEmpty()) return menge(db, kStrassen, "ortsteil", true, {{"plz", plz}}, "gib_ortteile", false);
    return menge(db, kStrassen, "ortsteil", true, {}, "gib_ortteile", false);
}

std::set<CQString> CFunktionenKastuv::gib_strassen(CCDataBase* db, const CQString& plz, const CQString& gemeinde,
                                                   const CQString& ortsteil)
{
    const CWarten warten;
    const char* const op = "gib_ortteile";
    if (!ortsteil.isEmpty()) return menge(db, kStrassen, "strasse", false, {{"ortsteil", ortsteil}}, op, true);
    // The pair has to be tested before the single values; otherwise a given postcode would win
    // alone and the municipality would be lost.
    if (!plz.isEmpty() && !gemeinde.isEmpty())
        return menge(db, kStrassen, "strasse", false, {{"plz", plz}, {"gemeinde", gemeinde}}, op, true);
    if (!plz.isEmpty()) return menge(db, kStrassen, "strasse", false, {{"plz", plz}}, op, true);
    if (!gemeinde.isEmpty()) return menge(db, kStrassen, "strasse", false, {{"gemeinde", gemeinde}}, op, true);
    return menge(db, kStrassen, "strasse", false, {}, op, true);
}

CQString CFunktionenKastuv::gib_ort_aus_ortsteil(CCDataBase* db, const CQString& ortsteil)
{
    const CWarten warten;
    // Without DISTINCT the same municipality may come once per street; einziger accepts such
    // repeats.
    return einziger(db, "gemeinde", false, {{"ortsteil", ortsteil}}, "gib_ort_aus_ortsteil");
}

CQString CFunktionenKastuv::gib_plz_aus_strasse(CCDataBase* db, const CQString& strasse)
{
    const CWarten warten;
    CQString ergebnis;
    lies(db, kStrassen, "plz", true, {{"strasse", strasse}}, "gib_plz_aus_strasse", [&](const QStringList& t) {
        // Ends at the first row, even if its postcode is empty. The statement sets no order, so
        // for a street with several postcodes the database decides which one comes.
        ergebnis = CQString(t.first());
        return false;
    });
    return ergebnis;
}

CQString CFunktionenKastuv::gib_plz_aus_ortsteil(CCDataBase* db, const CQString& ortsteil)
{
    const CWarten warten;
    return einziger(db, "plz", true, {{"ortsteil", ortsteil}}, "gib_plz_aus_ortsteil");
}

bool CFunktionenKastuv::pruefe_plz_aus_ortsteil(CCDataBase* db, const CQString& ortsteil, const CQString& plz)
{
    const CWarten warten;
    // Both conditions must hold in the same row; district and postcode found in separate rows do
    // not count.
    return vorhanden(db, {{"ortsteil", ortsteil}, {"plz", plz}}, "pruefe_plz_aus_ortsteil");
}

CQString CFunktionenKastuv::gib_plz_aus_ort(CCDataBase* db, const CQString& gemeinde)
{
    const CWarten warten;
    return einziger(db, "plz", true, {{"gemeinde", gemeinde}}, "gib_plz_aus_ort");
}

bool CFunktionenKastuv::pruefe_plz_aus_ort(CCDataBase* db, const CQString& gemeinde, const CQString& plz)
{
    const CWarten warten;
    return vorhanden(db, {{"gemeinde", gemeinde}, {"plz", plz}}, "pruefe_plz_aus_ort");
}

CAnlageInfo CFunktionenKastuv::gib_info_anlage(CCDataBase* db, const CQString& anlage)
{
    const CWarten warten;
    const bool mit_hausnr = gib_ovmisc_kundenversion() == 27;
    CAnlageInfo info;
    // The column hausnr is named only when mit_hausnr is set. The row then has five texts instead
    // of four, so index 4 may be read only under the same flag.
    lies(db, kAnlagen, mit_hausnr ? "plz, gemeinde, ortsteil, strasse, hausnr" : "plz, gemeinde, ortsteil, strasse",
         false, {{"anlage", anlage}}, "gib_info_anlage", [&](const QStringList& t) {
             // Set only when a row arrives, so an empty fanlage tells the caller that nothing was
             // found.
             info.fanlage = anlage;
             info.fplz = CQString(t.at(0));
             info.fgemeinde = CQString(t.at(1));
             info.fortsteil = CQString(t.at(2));
             info.fstrasse = CQString(t.at(3));
             info.fhausnr = mit_hausnr ? CQString(t.at(4)) : CQString();
             return true;
         });
    return info;
}

std::list<CQString> CFunktionenKastuv::gib_anlagen_gemeinden(CCDataBase* db, const CQString& sparte)
{
    const CWarten warten;
    std::list<CQString> ergebnis;
    // A list does not remove duplicates as the sets do, so here DISTINCT in the statement has to
    // do it.
    const auto sammle = [&](const QStringList& t) {
        ergebnis.push_back(CQString(t.first()));
        return true;
    };
    if (sparte.isEmpty())
        lies(db, kAnlagen, "anlage", true, {}, "gib_anlagen_gemeinden", sammle);
    else
        lies(db, kAnlagen, "anlage", true, {{"sparte", sparte}}, "gib_anlagen_gemeinden", sammle);
    return ergebnis;
}

std::set<CQString> CFunktionenKastuv::gib_anlagen(CCDataBase* db, const CQString& sparte, const CQString& gemeinde)
{
    const CWarten warten;
    const char* const op = "gib_anlagen";
    // Both filters first, then each alone, then none, so that no given value is passed over.
    // Unlike gib_anlagen_gemeinden the result is sorted.
    if (!sparte.isEmpty() && !gemeinde.isEmpty())
        return menge(db, kAnlagen, "anlage", true, {{"sparte", sparte}, {"gemeinde", gemeinde}}, op, false);
    if (!sparte.isEmpty()) return menge(db, kAnlagen, "anlage", true, {{"sparte", sparte}}, op, false);
    if (!gemeinde.isEmpty()) return menge(db, kAnlagen, "anlage", true, {{"gemeinde", gemeinde}}, op, false);
    return menge(db, kAnlagen, "anlage", true, {}, op, false);
}
