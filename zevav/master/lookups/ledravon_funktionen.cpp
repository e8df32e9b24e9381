/*
 * Builds the station and field lists from one table and supplies the fixed texts and box filling
 * around them. Both list methods bind their values, let lies run the query and collect the rows in
 * a std::set, which sorts them and drops duplicates. The station list stays in one static object
 * shared by all callers until vergiss_stationen resets it, while fields are queried on each call.
 * Bound values must follow the order of the question marks in the SQL text.
 */
#include "zevav/master/lookups/ledravon_funktionen.h"

#include "foundation/core/cbasis.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/schutz.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"

#include <set>

ORV_KLASSE_DEF(CLEDRAVON_FUNKTIONEN, CObjekt)

namespace {

const char* const TABELLE = "ledravon_stationen_felder";

struct SStationen {
    bool gelesen = false;
    QStringList liste;
};

SStationen& stationen()
{
    static SStationen s;
    return s;
}

// The field numbers that count: first character "2", "4" or "8", taken
// with the connection's substring function.
QString feldbedingung()
{
    // Without a connection the text is still built with SUBSTR; lies then returns false before
    // using it.
    CCDataBase* db = CIDataBase::gib_datenbank();
    const QString funktion = db ? QString(db->gib_substr_funktion()) : QStringLiteral("SUBSTR");
    return QStringLiteral("%1(feldnummer,1,1) IN (?,?,?)").arg(funktion);
}

// Supplies the three placeholders of feldbedingung. That condition stands last in both queries, so
// this must run after any other binding.
void binde_feldnummern(CSqlFelder& werte)
{
    for (const char* z : {"2", "4", "8"}) werte.binde(QString(QLatin1String(z)));
}

// Every row's trimmed texts of the columns; false when the query did not
// run (reported).
bool lies(const CQString& sql, const CSqlFelder& werte, int spalten, const char* funktion,
          std::set<QString>& ergebnis, bool verbinde)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    // Switched on only after the connection check, so both later returns have to switch it off
    // again.
    setze_wartecursor(true);
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, CLEDRAVON_FUNKTIONEN::klassen_id(), CQString(funktion),
                                     CQString(TABELLE));
        setze_wartecursor(false);
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, spalten, false);
        if (!abfrage.isValid()) continue;
        QStringList teile;
        for (int i = 0; i < spalten; ++i) teile << QString(db->gib_text(abfrage.value(i))).trimmed();
        const QString text = verbinde ? teile.join(QLatin1Char('/')) : teile.value(0);
        // The first column decides whether a row counts: " 21 " with an empty second column still
        // gives "21/", but a row without a number is dropped.
        if (!teile.value(0).isEmpty()) ergebnis.insert(text);
    }
    setze_wartecursor(false);
    return true;
}

}  // namespace

QStringList CLEDRAVON_FUNKTIONEN::gib_stationen()
{
    SStationen& s = stationen();
    if (s.gelesen) return s.liste;
    CSqlFelder werte;
    binde_feldnummern(werte);
    const CQString sql(QStringLiteral("SELECT DISTINCT stationsname FROM %1 WHERE %2")
                           .arg(QLatin1String(TABELLE), feldbedingung()));
    std::set<QString> namen;
    // Leaves before gelesen is set, so a failure is not kept as the result.
    if (!lies(sql, werte, 1, "gib_stationen", namen, false)) return {};
    // lies never delivers an empty name, so this entry stays the single empty one. A successful
    // read without rows keeps a list of just this entry.
    s.liste = QStringList{QString()};
    for (const QString& n : namen) s.liste << n;
    s.gelesen = true;
    return s.liste;
}

QStringList CLEDRAVON_FUNKTIONEN::gib_felder(const CQString& station)
{
    CSqlFelder werte;
    werte.binde(QString(station));
    binde_feldnummern(werte);
    // The names were handed out trimmed: compare with the trimmed column.
    const CQString sql(
        QStringLiteral("SELECT feldnummer,feldbezeichnung FROM %1 WHERE TRIM(stationsname) = ? AND %2")
            .arg(QLatin1String(TABELLE), feldbedingung()));
    std::set<QString> felder;
    // A failed query leaves the set empty, so the caller gets the same empty list as for a station
    // without matching fields. The order is that of texts, not numbers: "210/x" comes before
    // "22/x".
    lies(sql, werte, 2, "gib_felder", felder, true);
    QStringList liste;
    for (const QString& f : felder) liste << f;
    return liste;
}

QStringList CLEDRAVON_FUNKTIONEN::gib_schutzarten_kurz()
{
    QStringList texte;
    for (int art = 0; art <= 6; ++art) texte << gib_schutzart_text(art);
    return texte;
}

QStringList CLEDRAVON_FUNKTIONEN::gib_hsl_kategorien()
{
    return {QStringLiteral("A"), QStringLiteral("V"), QStringLiteral("AWE")};
}

CQString CLEDRAVON_FUNKTIONEN::gib_stoerungsnummer_ohne_kategorie(const CQString& nummer)
{
    // The endings differ in their last character, so at most one fits and their order does not
    // matter. "17_A_V" becomes "17_A", since the first hit returns.
    for (const char* endung : {"_A", "_V", "_AWE", "_"}) {
        const QLatin1String e(endung);
        if (nummer.endsWith(e, Qt::CaseSensitive)) return CQString(nummer.left(nummer.size() - e.size()));
    }
    return nummer;
}

void CLEDRAVON_FUNKTIONEN::fuelle_combobox(CComboBox* box, const QStringList& texte, const CQString& aktuell,
                                           bool fehlende_hinzufuegen, bool leeren)
{
    if (!box) return;
    if (leeren) box->clear();
    box->addItems(texte);
    // Searched after the new texts are in, so a current text among them is not added twice.
    if (fehlende_hinzufuegen && box->findText(aktuell, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        box->addItem(aktuell);
    box->setze_aktuellen_text(aktuell);
}

void CLEDRAVON_FUNKTIONEN::vergiss_stationen() { stationen() = SStationen(); }
