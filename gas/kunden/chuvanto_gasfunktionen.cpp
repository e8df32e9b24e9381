/*
 * Answers small look-ups on the gas catalogue tables and fills combo boxes from their results. A
 * look-up builds its statement and hands it with the bound texts to frage, which checks the
 * connection, runs the statement and passes the rows to a callback. erster_wert and lese_spalte
 * reduce those rows to one value or one column, and ort_abfrage builds the place condition that
 * four look-ups share. The list look-ups empty and refill a static list and return a reference to
 * it, so a caller that needs two results from the same list must copy the first.
 */
#include "gas/kunden/chuvanto_gasfunktionen.h"

#include "gas/cgaszusatzdb.h"
#include "gas/db/gasdb_hilfen.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"

#include "sektor/csektorverbindung.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>

ORV_KLASSE_DEF(CVADRO_Gasfunktionen, CObjekt)

CVADRO_Gasfunktionen::CTextliste CVADRO_Gasfunktionen::ergebnisliste;
std::list<CVADRO_PLZEintrag> CVADRO_Gasfunktionen::ortsliste;

CVADRO_PLZEintrag::CVADRO_PLZEintrag(const CQString& plz, const CQString& o, const CQString& teil, const CQString& evu,
                                     const CQString& nc)
    : PLZ(plz), ort(o), ortsteil(teil), evunummer(evu), NC(nc)
{
}

bool CVADRO_PLZEintrag::operator==(const CVADRO_PLZEintrag& o) const
{
    return PLZ == o.PLZ && ort == o.ort && ortsteil == o.ortsteil && evunummer == o.evunummer && NC == o.NC;
}

// The first field that differs decides, and equal entries give false, as sorting and ordered
// containers require. It looks at the same five fields as operator==, so a new field belongs in
// both.
bool CVADRO_PLZEintrag::operator<(const CVADRO_PLZEintrag& o) const
{
    for (const auto feld : {&CVADRO_PLZEintrag::PLZ, &CVADRO_PLZEintrag::ort, &CVADRO_PLZEintrag::ortsteil,
                            &CVADRO_PLZEintrag::NC, &CVADRO_PLZEintrag::evunummer}) {
        // QString compares by character code, not by number or locale, so "10115" sorts before
        // "9000".
        if (this->*feld != o.*feld) return QString(this->*feld) < QString(o.*feld);
    }
    return false;
}

namespace {

const char* const kGasschadenmeldung = "ux_gasschadenmeldung";
const char* const kMapping = "ux_vadrogas_tolvexmapping";
const char* const kNc = "ux_VADROGAS_NC";
const char* const kPlz = "ux_VADROGAS_PLZ";
const char* const kNamen = "ux_VADROGAS_namen";

// Holds the wait cursor for the lifetime of the object, so the returns in frage need no clean-up
// of their own. With an set to false it does nothing.
class CWartecursor {
public:
    explicit CWartecursor(bool an) : fan(an)
    {
        if (fan) setze_wartecursor(true);
    }
    ~CWartecursor()
    {
        if (fan) setze_wartecursor(false);
    }
    // A copy would switch the cursor off a second time when it is destroyed.
    CWartecursor(const CWartecursor&) = delete;
    CWartecursor& operator=(const CWartecursor&) = delete;

private:
    bool fan;
};

// Runs the statement on the gas connection with the values bound; zeile
// gets each valid row. False (logged, reported) without an open connection
// or when the statement fails.
bool frage(const char* bericht, const char* tabelle, const QString& sql, const QVariantList& werte, bool wartecursor,
           const std::function<void(const QSqlQuery&)>& zeile)
{
    // The sector's current connection (the gas database object follows it).
    CCDataBase* verbindung = gib_gas_sektorverbindung().gib();
    // Checked before the cursor object exists, so a missing connection leaves the cursor alone.
    if (!gasdb::ist_offen(verbindung)) {
        CQCat::gib_instanz()->error("Datenbank ist nicht verbunden !");
        return false;
    }
    const CWartecursor cursor(wartecursor);
    CSqlFelder felder;
    // Values are bound by position: werte must have the order of the question marks in sql.
    for (const QVariant& w : werte) felder.binde(w);
    const CQString text(sql);
    CSqlAbfrage abfrage(text, felder, verbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Fehler beim Lesen der Tabelle %1 aus der Datenbank").arg(QLatin1String(tabelle))));
        zeige_sql_fehler(abfrage, text, felder, CVADRO_Gasfunktionen::klassen_id(), CQString(bericht),
                         CQString(tabelle));
        return false;
    }
    // Finding no row is not an error: the loop is skipped and the result is true. The callback
    // cannot stop the loop, so a caller that wants one row has to ignore the rest itself.
    while (abfrage.next()) {
        if (abfrage.isValid()) zeile(abfrage);
    }
    return true;
}

// Trimming removes the blanks that pad fixed-width columns, so results can be compared exactly. A
// NULL column gives an empty text.
CQString wert(const QSqlQuery& abfrage, int i) { return CQString(abfrage.value(i).toString().trimmed()); }

// The first row's first column, or empty.
CQString erster_wert(const char* bericht, const char* tabelle, const QString& sql, const QVariantList& werte,
                     bool wartecursor)
{
    CQString ergebnis;
    // A flag instead of a test for an empty ergebnis: if the first row holds an empty value, the
    // second must not take its place. The statements here have no ORDER BY, so with several
    // matches the database decides which row is first.
    bool gefunden = false;
    frage(bericht, tabelle, sql, werte, wartecursor, [&](const QSqlQuery& q) {
        if (gefunden) return;
        gefunden = true;
        ergebnis = wert(q, 0);
    });
    return ergebnis;
}

// Appends the first column of every row.
void lese_spalte(CVADRO_Gasfunktionen::CTextliste& liste, const char* bericht, const char* tabelle,
                 const QString& sql, const QVariantList& werte, bool wartecursor)
{
    // Appends without clearing, so the caller empties the list first and may put a blank entry in
    // front. If frage fails, the list stays as the caller left it.
    frage(bericht, tabelle, sql, werte, wartecursor, [&liste](const QSqlQuery& q) { liste.push_back(wert(q, 0)); });
}

// "SELECT spalten FROM ux_VADROGAS_PLZ WHERE PLZ = ? AND ort = ?" and, with a
// district, "AND ortsteil = ?".
QString ort_abfrage(const QString& spalten, const CQString& ortsteil, QVariantList& werte, const CQString& plz,
                    const CQString& ort)
{
    // Column and table names cannot be bound like values, so they are set into the text; they come
    // from literals in this file.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (PLZ = ?) AND (ort = ?)").arg(spalten, QLatin1String(kPlz));
    // Assigned, not appended: whatever werte held before is lost.
    werte = {QString(plz), QString(ort)};
    // Without a district the condition is left out instead of being compared with an empty text. A
    // town stored with three districts then yields three rows, of which the callers use the first.
    if (!ortsteil.isEmpty()) {
        sql += QStringLiteral(" AND (ortsteil = ?)");
        werte << QString(ortsteil);
    }
    return sql;
}

// An unknown place and a failed statement both give an empty text; the caller cannot tell them
// apart.
CQString ort_wert(const char* bericht, const char* spalte, const CQString& plz, const CQString& ort,
                  const CQString& ortsteil)
{
    QVariantList werte;
    const QString sql = ort_abfrage(QLatin1String(spalte), ortsteil, werte, plz, ort);
    return erster_wert(bericht, kPlz, sql, werte, true);
}

// Links an odorant name to the yes/no column of an odorisation record that stands for it.
struct SOdorant {
    const char* name;
    int spalte;
};

// Tested in this order; the names are compared exactly.
const SOdorant kOdoranten[] = {
    {"THT", e_gno_b_tetrahyd},          {"S-Free", e_gno_b_gasodor},        {"Scentinel E", e_gno_b_scent_e},
    {"Mecaptan", e_gno_b_scent_e},      {"MER", e_gno_b_scent_e},           {"TBM", e_gno_b_scent_tb},
    {"Scentinel TB", e_gno_b_scent_tb}, {"Spotleak 1009", e_gno_b_spotl_09}, {"Spotleak 1005", e_gno_b_spotl_05},
};

// True when the name is in kOdoranten and the record has the linked column set. "Mecaptan" and
// "MER" both test e_gno_b_scent_e. A name that is not in the table, such as an empty one, gives
// false.
bool hat_odorant(const COdorierung& odorierung, const CQString& name)
{
    for (const SOdorant& o : kOdoranten) {
        if (name == QLatin1String(o.name) && odorierung.gib_bool(o.spalte)) return true;
    }
    return false;
}

}  // namespace

CVADRO_Gasfunktionen::CTextliste& CVADRO_Gasfunktionen::gib_liste(int art, bool mit_leereintrag)
{
    ergebnisliste.clear();
    // Placed after the clear and before the blank entry, so the list is really empty here even
    // with mit_leereintrag set.
    if (ist_oesterreich_variante()) return ergebnisliste;
    if (mit_leereintrag) ergebnisliste.push_back(CQString());
    lese_spalte(ergebnisliste, "gib_liste", kGasschadenmeldung,
                QStringLiteral("SELECT eintrag FROM ux_gasschadenmeldung WHERE (art=%1);").arg(art), {}, true);
    return ergebnisliste;
}

CQString CVADRO_Gasfunktionen::gib_aufloesung_liste(int art, const CQString& kennung)
{
    return erster_wert("gib_aufloesung_liste", kGasschadenmeldung,
                       QStringLiteral("SELECT eintrag FROM ux_gasschadenmeldung WHERE (art=%1) AND (kennung = ?)")
                           .arg(art),
                       {QString(kennung)}, false);
}

CQString CVADRO_Gasfunktionen::gib_kennung_pappingtabelle(int art, const CQString& tolvexkenn)
{
    return erster_wert(
        "gib_kennung_pappingtabelle", kMapping,
        QStringLiteral("SELECT orvestakenn FROM ux_vadrogas_tolvexmapping WHERE (art=%1) AND (tolvexkenn = ?)")
            .arg(art),
        {QString(tolvexkenn)}, false);
}

CVADRO_Gasfunktionen::CTextliste& CVADRO_Gasfunktionen::gib_liste_beschreibung_mappingtabelle(int art)
{
    ergebnisliste.clear();
    lese_spalte(ergebnisliste, "gib_liste_beschreibung_mappingtabelle", kMapping,
                QStringLiteral("SELECT beschreibung FROM ux_vadrogas_tolvexmapping WHERE (art=%1);").arg(art), {},
                false);
    return ergebnisliste;
}

CVADRO_Gasfunktionen::CTextliste& CVADRO_Gasfunktionen::gib_NC(const CQString& evunummer, bool mit_leereintrag)
{
    ergebnisliste.clear();
    if (mit_leereintrag) ergebnisliste.push_back(CQString());
    lese_spalte(ergebnisliste, "gib_NC", kNc, QStringLiteral("SELECT NC FROM ux_VADROGAS_NC WHERE (evunummer = ?)"),
                {QString(evunummer)}, true);
    return ergebnisliste;
}

std::vector<CGasNetz*> CVADRO_Gasfunktionen::gib_netze(int jahr, const CQString& evunummer, const CQString& nc,
                                                       int netzart)
{
    const CQString kennung =
        erster_wert("gib_netze", kNc, QStringLiteral("SELECT kennung FROM ux_VADROGAS_NC WHERE (NC = ?) AND (evunummer = ?)"),
                    {QString(nc), QString(evunummer)}, true);
    std::vector<CGasNetz*> netze;
    // An empty code must not reach the comparison below: mid(1, 2) of a number with fewer than two
    // characters is empty too and would match it.
    if (kennung.isEmpty()) return netze;
    for (CGasNetz* netz : CGasNetze::gib_netze_auswahl(jahr, evunummer, netzart)) {
        // mid counts from 0, so the number "4127" gives "12" and belongs to the code "12".
        if (netz && netz->gib_nummer().mid(1, 2) == kennung) netze.push_back(netz);
    }
    return netze;
}

std::list<CVADRO_PLZEintrag>& CVADRO_Gasfunktionen::gib_ortsliste(const CQString& wert_, int modus)
{
    ortsliste.clear();
    QString sql = QStringLiteral("SELECT PLZ, ortsteil, evunummer, NC, ort FROM ux_VADROGAS_PLZ");
    QVariantList werte;
    static const char* const kSpalten[] = {"PLZ", "ort", "ortsteil"};
    // The range check also protects the index into kSpalten.
    if (!wert_.isEmpty() && modus >= 0 && modus <= 2) {
        sql += QStringLiteral(" WHERE (%1 = ?)").arg(QLatin1String(kSpalten[modus]));
        werte << QString(wert_);
    }
    frage("gib_ortsliste", kPlz, sql, werte, true, [](const QSqlQuery& q) {
        // The constructor wants the town second, but the statement selects it last, hence column 4
        // right after column 0. A change to the select list means a change to these indexes.
        ortsliste.emplace_back(wert(q, 0), wert(q, 4), wert(q, 1), wert(q, 2), wert(q, 3));
    });
    return ortsliste;
}

CQString CVADRO_Gasfunktionen::gib_TOLVEX_namen(const CQString& code, int art)
{
    QString sql = QStringLiteral("SELECT NAMEN FROM ux_VADROGAS_namen WHERE (CODE = ?)");
    if (art != 0) sql += QStringLiteral(" AND (ART=%1)").arg(art);
    // Only the argument is raised to upper case; the CODE column is compared as stored.
    return erster_wert("gib_TOLVEX_namen", kNamen, sql, {QString(code).toUpper()}, true);
}

// Works in two steps: the place table gives the odorant and the operator number, then that
// operator's odorisation records of the year are searched for one with the odorant's column set.
// The first hit in the order of the collection wins.
CQString CVADRO_Gasfunktionen::gib_teilnetz_nr(int jahr, const CQString& plz, const CQString& ort,
                                               const CQString& ortsteil)
{
    QVariantList werte;
    const QString sql = ort_abfrage(QStringLiteral("odorierung, evunummer"), ortsteil, werte, plz, ort);
    CQString odorant;
    CQString evunummer;
    bool gefunden = false;
    // Both values must come from the same row, which is why this does not call erster_wert twice.
    frage("gib_teilnetz_nr", kPlz, sql, werte, true, [&](const QSqlQuery& q) {
        if (gefunden) return;
        gefunden = true;
        odorant = wert(q, 0);
        evunummer = wert(q, 1);
    });
    // A place that was not found leaves evunummer empty. A negative year is stopped here because
    // the cast below would turn -1 into 4294967295.
    if (evunummer.isEmpty() || jahr < 0) return CQString();
    for (COdorierung* odorierung : COdorierungen::gib_liste_jahr_evu(static_cast<unsigned>(jahr), evunummer)) {
        if (odorierung && hat_odorant(*odorierung, odorant)) return odorierung->gib_schluessel().gib_netznummer();
    }
    return CQString();
}

CQString CVADRO_Gasfunktionen::gib_eigentuemer(const CQString& plz, const CQString& ort, const CQString& ortsteil)
{
    return ort_wert("gib_eigentuemer", "eigentuemer", plz, ort, ortsteil);
}

CQString CVADRO_Gasfunktionen::gib_gemeindeschluessel(const CQString& plz, const CQString& ort,
                                                      const CQString& ortsteil)
{
    return ort_wert("gib_gemeindeschluessel", "gemeindeschluessel", plz, ort, ortsteil);
}

CQString CVADRO_Gasfunktionen::gib_odorierung(const CQString& plz, const CQString& ort, const CQString& ortsteil)
{
    return ort_wert("gib_odorierung", "odorierung", plz, ort, ortsteil);
}

CQString CVADRO_Gasfunktionen::konvertiere_a_code(const CQString& code, bool flag)
{
    if (flag) return CQString("80");
    if (code == QLatin1String("09")) return CQString("01");
    if (code == QLatin1String("91") || code == QLatin1String("92") || code == QLatin1String("93"))
        return CQString("90");
    return code;
}

CCDataBase* CVADRO_Gasfunktionen::gib_gaszusatz_verbindung()
{
    // The leading :: picks the global function; without it the method would call itself endlessly.
    CCDataBase* verbindung = ::gib_gaszusatz_verbindung();
    return gasdb::ist_offen(verbindung) ? verbindung : nullptr;
}

void CVADRO_Gasfunktionen::fuelle_combobox(QComboBox* box, const CTextliste& liste, const CQString& aktueller_wert,
                                           bool aktuellen_ergaenzen, bool leeren)
{
    ::fuelle_combobox(box, liste, aktueller_wert, aktuellen_ergaenzen, leeren);
}

void CVADRO_Gasfunktionen::fuelle_combobox_menge(QComboBox* box, const std::set<CQString>& menge,
                                                 const CQString& aktueller_wert, bool aktuellen_ergaenzen, bool leeren)
{
    CTextliste liste(menge.begin(), menge.end());
    // Adding the value here puts it in front: the set {"A", "C"} with the current value "B" gives
    // B, A, C. The next call therefore passes false, so that the value is not added again at the
    // end.
    if (aktuellen_ergaenzen && menge.count(aktueller_wert) == 0) liste.push_front(aktueller_wert);
    ::fuelle_combobox(box, liste, aktueller_wert, false, leeren);
}

void CVADRO_Gasfunktionen::leere_combobox(QComboBox* box) { ::leere_combobox(box); }
