// Column-value builders: the column's name from the electricity table
// description, the value through the field writers of the database object.
#include "zevav/db/spaltenwerte.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/meldungsdaten.h"

namespace CImport {

namespace {

// Marks a value as not set: a key code equal to it is written as NULL, and schreibe_text_tabelle
// uses it as the start value for a type not yet known.
constexpr unsigned int kNichtGesetzt = 99999999;
constexpr unsigned int kStoerungsId = 150;  // edbs_stid

// The innermost CZeilenspalten of this thread, null when there is none. Being per thread, a scope
// and its cache are not seen by other threads.
thread_local CZeilenspalten* t_zeilenspalten = nullptr;

// Returns null when the database object or its structure is missing, so callers have to test the
// result.
const CDBTabelle* finde_beschreibung(CIDataBase* db, unsigned int tabelle)
{
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    return struktur ? struktur->finde_tabelle(tabelle) : nullptr;
}

// Within a CZeilenspalten scope the description comes from the scope's cache; outside it each call
// searches the structure of the current database again.
const CDBTabelle* gib_beschreibung(unsigned int tabelle)
{
    if (const CZeilenspalten* z = CZeilenspalten::gib_aktuelle())
        return z->gib_tabelle(tabelle);
    return finde_beschreibung(gib_zevav_datenbank(), tabelle);
}

// Within a scope this is the connection taken when the scope was opened, so all columns of a row
// use the same one.
CCDataBase* gib_verbindung()
{
    if (const CZeilenspalten* z = CZeilenspalten::gib_aktuelle())
        return z->gib_verbindung();
    return CIDataBase::gib_datenbank();
}

// The column's name in its table; "?" when the table is not described.
CQString spaltenname(unsigned int tabelle, unsigned int spalte)
{
    const CDBTabelle* beschreibung = gib_beschreibung(tabelle);
    // The per-table text builders do not come through here; schreibe_text_tabelle leaves the
    // column out when the description is missing.
    if (!beschreibung)
        return CQString("?");
    return beschreibung->gib_spaltenname(spalte);
}

// Has to be true before the result of gib_verbindung() is dereferenced. It asks for the database
// object as well as the connection, from the scope when there is one.
bool mit_verbindung()
{
    if (const CZeilenspalten* z = CZeilenspalten::gib_aktuelle())
        return z->gib_db() && z->gib_verbindung();
    return gib_zevav_datenbank() && CIDataBase::gib_datenbank();
}

}  // namespace

// Looks up database and connection once for all columns written in the scope and makes itself the
// current scope of the thread. The previous one is remembered, so scopes can be nested: if B is
// opened inside A, fvorher of B is A. Without a database object the connection stays null too.
CZeilenspalten::CZeilenspalten()
    : fdb(gib_zevav_datenbank()), fverbindung(fdb ? CIDataBase::gib_datenbank() : nullptr),
      fvorher(t_zeilenspalten)
{
    t_zeilenspalten = this;
}

// Makes the outer scope current again. Scopes must end in reverse order on the thread that opened
// them; if A ended before the inner B, B would afterwards restore a pointer to the destroyed A.
CZeilenspalten::~CZeilenspalten() { t_zeilenspalten = fvorher; }

// Null tells the helpers above to fall back on the process-wide database and connection.
const CZeilenspalten* CZeilenspalten::gib_aktuelle() { return t_zeilenspalten; }

// Fills its cache although it is const. A table that was not found is stored as well, with a null
// description, so it is not searched for again within the scope.
const CDBTabelle* CZeilenspalten::gib_tabelle(unsigned int tabelle) const
{
    for (int i = 0; i < fanzahl; ++i)
        if (ftabellen[i].tabelle == tabelle)
            return ftabellen[i].beschreibung;
    const CDBTabelle* beschreibung = finde_beschreibung(fdb, tabelle);
    // When the array is full the description is still returned, only not remembered; further
    // tables are then searched on each call.
    if (fanzahl < static_cast<int>(sizeof ftabellen / sizeof ftabellen[0]))
        ftabellen[fanzahl++] = {tabelle, beschreibung};
    return beschreibung;
}

void schreibe_text_tabelle(bool einfuegen, CSqlFelder& felder, unsigned int tabelle,
                           unsigned int spalte, const CQString& text)
{
    CCDataBase* verbindung = gib_verbindung();
    const CDBTabelle* beschreibung = gib_beschreibung(tabelle);
    // The column is left out altogether, name and value, so the two sides of the statement still
    // match.
    if (!verbindung || !beschreibung)
        return;
    CQString name;
    unsigned int typ = kNichtGesetzt;
    int groesse = 0;
    // One call fetches name, type and size together, where separate lookups would search for the
    // column each time.
    if (!beschreibung->gib_spaltenangaben(spalte, name, typ, groesse)) {
        // A missing column: logged as the single lookups log it.
        CIDataBase::schreibe_feld_text(einfuegen, felder, beschreibung->gib_spaltenname(spalte),
                                       beschreibung->gib_groesse(spalte, 0), text);
        return;
    }
    // A stored size wins, so 40 stays 40. With size 0 the connection's standard length for the
    // type is used, and with size 0 and no type the width is 0.
    const int breite =
        groesse != 0 ? groesse : (typ == kNichtGesetzt ? 0 : verbindung->gib_standardlaenge(typ));
    verbindung->schreibe_feld_text(einfuegen, felder, name, breite, text);
}

// --- By column name

void schreibe_spalte_text(bool einfuegen, CSqlFelder& felder, const CQString& spalte, int breite,
                          const CQString& text)
{
    // Without a connection nothing is appended, whereas schreibe_spalte_zeit still writes the
    // column as NULL.
    if (!mit_verbindung())
        return;
    gib_verbindung()->schreibe_feld_text(einfuegen, felder, spalte, breite, text);
}

void schreibe_spalte_text(bool einfuegen, CSqlFelder& felder, const CQString& spalte, int breite,
                          const std::string& text)
{
    // Goes through the CQString overload, so the connection check applies to both.
    schreibe_spalte_text(einfuegen, felder, spalte, breite, CQString(text));
}

void schreibe_spalte_schluessel(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                int code, const std::string& schluessel)
{
    // The name is appended first and each path below adds exactly one value, which keeps names and
    // values paired.
    felder.haenge_spalte_an(spalte);
    // The code only decides between NULL and a value; what is stored is schluessel. Code 3 with
    // "AB" binds "AB", while code 99999999 gives NULL even if schluessel holds a text.
    if (static_cast<unsigned int>(code) == kNichtGesetzt) {
        CIDataBase::schreibe_wert(einfuegen, felder, null_text());
        return;
    }
    const QString text = QString::fromStdString(schluessel);
    CIDataBase::schreibe_wert(einfuegen, felder, platzhalter_text(), QVariant(text));
}

// The bool, bool3, double, uint and lock writers pass the column on without testing for a
// connection; only text and time test it first.
void schreibe_spalte_bool(bool einfuegen, CSqlFelder& felder, const CQString& spalte, bool wert)
{
    ::schreibe_feld_bool(einfuegen, felder, spalte, wert);
}

void schreibe_spalte_bool3(bool einfuegen, CSqlFelder& felder, const CQString& spalte, int wert)
{
    ::schreibe_feld_bool3(einfuegen, felder, spalte, wert);
}

void schreibe_spalte_double(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                            double wert)
{
    ::schreibe_feld_double(einfuegen, felder, spalte, wert);
}

// The value as a signed 32-bit number, as uint_roh.
void schreibe_spalte_uint(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                          unsigned int wert)
{
    // 99999999 would also fit into a signed int, so it has to be caught before the cast below.
    // Other values are reinterpreted: 4294967295 is written as -1.
    if (wert == kNichtGesetzt) {
        ::schreibe_feld_uint(einfuegen, felder, spalte, wert, false);
        return;
    }
    ::schreibe_feld_int(einfuegen, felder, spalte, static_cast<int>(wert));
}

// Has no test for the unset mark, so 99999999 is passed on as an ordinary number. Use
// schreibe_spalte_uint where that value means not set.
void schreibe_spalte_uint_roh(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                              unsigned int wert)
{
    ::schreibe_feld_int(einfuegen, felder, spalte, static_cast<int>(wert));
}

void schreibe_spalte_zeit(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                          const CZeitVDN& zeit, bool millisekunden)
{
    // The column stays in the statement with NULL, so a time column is not dropped without a
    // connection as a text column is.
    if (!mit_verbindung()) {
        felder.haenge_spalte_an(spalte);
        CIDataBase::schreibe_wert(einfuegen, felder, null_text());
        return;
    }
    gib_verbindung()->schreibe_feld_zeit(einfuegen, felder, spalte, zeit, millisekunden);
}

// A lock flag goes through schreibe_feld_x and not through the bool writer, so the two builders
// are not interchangeable for a column.
void schreibe_spalte_lock(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                          bool gesetzt)
{
    ::schreibe_feld_x(einfuegen, felder, spalte, gesetzt);
}

// --- Per table

#define ORV_TABELLEN_BAUER(praefix, tabelle)                                                    \
    void schreibe_##praefix##_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,     \
                                   const CQString& text)                                        \
    {                                                                                           \
        schreibe_text_tabelle(einfuegen, felder, tabelle, spalte, text);                        \
    }                                                                                           \
    void schreibe_##praefix##_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,     \
                                   const std::string& text)                                     \
    {                                                                                           \
        schreibe_text_tabelle(einfuegen, felder, tabelle, spalte, CQString(text));              \
    }                                                                                           \
    void schreibe_##praefix##_bool(bool einfuegen, CSqlFelder& felder, unsigned int spalte,     \
                                   bool wert)                                                   \
    {                                                                                           \
        schreibe_spalte_bool(einfuegen, felder, spaltenname(tabelle, spalte), wert);            \
    }                                                                                           \
    void schreibe_##praefix##_double(bool einfuegen, CSqlFelder& felder, unsigned int spalte,   \
                                     double wert)                                               \
    {                                                                                           \
        schreibe_spalte_double(einfuegen, felder, spaltenname(tabelle, spalte), wert);          \
    }                                                                                           \
    void schreibe_##praefix##_uint(bool einfuegen, CSqlFelder& felder, unsigned int spalte,     \
                                   unsigned int wert)                                           \
    {                                                                                           \
        schreibe_spalte_uint(einfuegen, felder, spaltenname(tabelle, spalte), wert);            \
    }                                                                                           \
    void schreibe_##praefix##_uint_roh(bool einfuegen, CSqlFelder& felder, unsigned int spalte, \
                                       unsigned int wert)                                       \
    {                                                                                           \
        schreibe_spalte_uint_roh(einfuegen, felder, spaltenname(tabelle, spalte), wert);        \
    }

// Each line defines six functions for its table: for stoe these are two overloads of
// schreibe_stoe_text and one each of _bool, _double, _uint and _uint_roh. A text search for these
// names finds no definition. If the table is not described, text columns are left out, while the
// others are passed on under the name "?".
ORV_TABELLEN_BAUER(stoe, edbt_stoe)
ORV_TABELLEN_BAUER(fehl, edbt_fehl)
ORV_TABELLEN_BAUER(vu, edbt_vu)
ORV_TABELLEN_BAUER(netz, edbt_netze)

#undef ORV_TABELLEN_BAUER

void schreibe_stoe_schluessel(bool einfuegen, CSqlFelder& felder, unsigned int spalte, int code,
                              const std::string& schluessel)
{
    // Key builders exist for the fault and network tables only, so they are written out by hand
    // instead of being part of the macro.
    schreibe_spalte_schluessel(einfuegen, felder, spaltenname(edbt_stoe, spalte), code,
                               schluessel);
}

void schreibe_netz_schluessel(bool einfuegen, CSqlFelder& felder, unsigned int spalte, int code,
                              const std::string& schluessel)
{
    schreibe_spalte_schluessel(einfuegen, felder, spaltenname(edbt_netze, spalte), code,
                               schluessel);
}

void schreibe_stoe_bool3(bool einfuegen, CSqlFelder& felder, unsigned int spalte, int wert)
{
    schreibe_spalte_bool3(einfuegen, felder, spaltenname(edbt_stoe, spalte), wert);
}

void schreibe_stoe_zeit(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const CZeitVDN& zeit, bool millisekunden)
{
    // Only the builders for stoe and vu let the caller choose milliseconds; those for fehl and
    // netz pass false.
    schreibe_spalte_zeit(einfuegen, felder, spaltenname(edbt_stoe, spalte), zeit, millisekunden);
}

void schreibe_fehl_zeit(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const CZeitVDN& zeit)
{
    schreibe_spalte_zeit(einfuegen, felder, spaltenname(edbt_fehl, spalte), zeit, false);
}

void schreibe_vu_zeit(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                      const CZeitVDN& zeit, bool millisekunden)
{
    schreibe_spalte_zeit(einfuegen, felder, spaltenname(edbt_vu, spalte), zeit, millisekunden);
}

void schreibe_netz_zeit(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const CZeitVDN& zeit)
{
    schreibe_spalte_zeit(einfuegen, felder, spaltenname(edbt_netze, spalte), zeit, false);
}

void schreibe_stoe_lock(bool einfuegen, CSqlFelder& felder, unsigned int spalte, bool gesetzt)
{
    schreibe_spalte_lock(einfuegen, felder, spaltenname(edbt_stoe, spalte), gesetzt);
}

void schreibe_netz_lock(bool einfuegen, CSqlFelder& felder, unsigned int spalte, bool gesetzt)
{
    // As in the other builders written out here, the id is turned into a name first and the write
    // is left to the function that works by column name.
    schreibe_spalte_lock(einfuegen, felder, spaltenname(edbt_netze, spalte), gesetzt);
}

// --- Message data

void schreibe_meldungsdaten(bool einfuegen, CSqlFelder& felder, const CStoerung& stoerung)
{
    // Writes all described columns of e_t_stoerungen, grouped by kind: times, bools, integers,
    // doubles, texts. The same id gives both the column name and the value in the message data, so
    // the table description alone decides which columns appear. Database and description are
    // looked up directly here, not through a CZeilenspalten scope.
    CIDataBase* db = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    const CDBTabelle* tabelle = struktur ? struktur->finde_tabelle(e_t_stoerungen) : nullptr;
    // Tested before the first column, so without a connection no column at all is added, not even
    // times as NULL.
    if (!CIDataBase::gib_datenbank())
        return;
    const CMeldung* meldung = stoerung.gib_meldung();
    if (!tabelle || !meldung)
        return;
    const CDBDaten& daten = meldung->gib_daten();
    for (unsigned int id : tabelle->gib_ids_zeit())
        schreibe_spalte_zeit(einfuegen, felder, tabelle->gib_spaltenname(id), daten.gib_zeit(id),
                             false);
    // Bools are written as the numbers 1 and 0 through the double writer, not through
    // schreibe_spalte_bool.
    for (unsigned int id : tabelle->gib_ids_bool())
        schreibe_spalte_double(einfuegen, felder, tabelle->gib_spaltenname(id),
                               daten.gib_bool(id) ? 1.0 : 0.0);
    // The int kinds g, i and r share one list; the fault id is in the
    // statement's head already.
    for (unsigned int id : tabelle->gib_ids_uint()) {
        // Without this the id column would be named twice, which SQL does not accept in an INSERT.
        if (id == kStoerungsId)
            continue;
        // The cast to unsigned is undone in schreibe_spalte_uint_roh, so -5 passes as 4294967291
        // and is written as -5 again.
        schreibe_spalte_uint_roh(einfuegen, felder, tabelle->gib_spaltenname(id),
                                 static_cast<unsigned int>(daten.gib_int(id, true)));
    }
    for (unsigned int id : tabelle->gib_ids_double())
        schreibe_spalte_double(einfuegen, felder, tabelle->gib_spaltenname(id),
                               daten.gib_double(id, true));
    // The width comes from gib_groesse alone; the fallback to the connection's standard length in
    // schreibe_text_tabelle does not apply here.
    for (unsigned int id : tabelle->gib_ids_string())
        schreibe_spalte_text(einfuegen, felder, tabelle->gib_spaltenname(id),
                             tabelle->gib_groesse(id, 0), daten.gib_string(id));
}

}  // namespace CImport
