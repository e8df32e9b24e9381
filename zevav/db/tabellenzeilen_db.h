// Rows of the generic sub-record tables of a fault (orders, protection
// records, voltage dips, message data), whose columns come from the table
// description: writing one record's values, reading rows into a record,
// deleting a fault's rows, and reusing prepared statements per connection.
#pragma once

#include "foundation/db/cdbdaten.h"
#include "foundation/steuer/cqstring.h"

#include <QSqlQuery>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class CCDataBase;
class CDBDaten;
class CDBTabelle;
class CSqlFelder;

namespace CImport {

inline constexpr unsigned int ZEILE_OHNE_SPALTE = 99999999;

// The table's description and name on the process's electricity database;
// all null/empty when the object, its connection or the description of the
// table is missing.
struct STabellenzugang {
    CCDataBase* verbindung = nullptr;
    const CDBTabelle* tabelle = nullptr;
    CQString name;
    bool ist_da() const { return verbindung && tabelle; }
};
STabellenzugang gib_tabellenzugang(unsigned int tabelle);

// Runs the statement with its bound values through the connection's store
// of prepared statements (CCDataBase::lies_vorbereitet); the result is the
// caller's to read until the next statement. Null only when no query could
// be built.
QSqlQuery* fuehre_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& felder);

// How one record kind is written.
struct SZeilenart {
    unsigned int tabelle;
    unsigned int spalte_id;
    unsigned int spalte_stoerung;
    unsigned int spalte_nummer;  // ZEILE_OHNE_SPALTE: none
    const char* kontext;         // "schreibe_auftrag" ...
    const char* fehlertext;      // "... mit ID %1 konnte nicht ..." (translated)
};

enum class EZeilenform {
    einfuegen,      // INSERT with id, fault id [, number] first
    nach_id,        // UPDATE of the row by its id (a row NeuerDatensatz made)
    aktualisieren,  // UPDATE of the fault's row of that id
};
// The record's columns into felder, kind by kind, each in description
// order: times (without milliseconds), flags (as 1.0/0.0, or as flag values
// when flags_als_zahl is false), integers, enumerators, numbers, texts (cut
// to their declared width); the columns auslassen names are left out.
void schreibe_datenspalten(bool einfuegen, CSqlFelder& felder, const CDBTabelle& tabelle, const CDBDaten& daten,
                           const std::function<bool(unsigned int spalte)>& auslassen, bool flags_als_zahl = true);

// The statement of the record's row; felder receives its bound values. The
// columns follow kind by kind, each in description order: times (without
// milliseconds), flags (as 1.0/0.0), integers except the key columns,
// enumerators, numbers, texts (cut to their declared width).
CQString gib_zeilenanweisung(const STabellenzugang& zugang, const SZeilenart& art,
                            const CDBDaten& daten, int id, int stoerungs_id, EZeilenform form,
                            CSqlFelder& felder);

// Inserts or updates the record's row for the fault. A record is new when
// its id is -1 or 99999999; it gets its id from NeuerDatensatz. An update
// that finds no row of this fault (a row of another fault, or one rolled
// back) writes the record as a new one.
bool schreibe_zeile(const STabellenzugang& zugang, const SZeilenart& art, CDBDaten& daten,
                    int stoerungs_id);

inline bool ist_gespeicherte_id(int id) { return id != -1 && id != 99999999; }

// The fault's id for a record: that of its fault, else the stored one.

// Deletes the fault's rows whose ids are not in behalten (all of them when
// it is empty). False when the statement failed (reported).
bool loesche_uebrige_zeilen(const STabellenzugang& zugang, const SZeilenart& art,
                            int stoerungs_id, const std::vector<int>& behalten);
// Deletes every row of the fault; the message is logged at ERROR.
bool loesche_stoerungszeilen(const STabellenzugang& zugang, unsigned int spalte_stoerung,
                             unsigned int stoerungs_id, const char* kontext,
                             const CQString& meldung);

// Data-type codes the readers take (b 1, d 4, e 5, g 6, i 8, r 17, s 18,
// v 21).
using SLesetypen = std::initializer_list<unsigned int>;
inline constexpr SLesetypen LESETYPEN_ZEILE = {1, 4, 5, 8, 17, 18, 21};
bool wird_gelesen(unsigned int typ, SLesetypen typen);
// The column names of the read kinds, in description order, joined by ",";
// g columns qualified with the table name when qualifiziert is not empty.
CQString gib_lesespalten(const CDBTabelle& tabelle, SLesetypen typen,
                         const CQString& qualifiziert = CQString());
// Sets the record from the row: each read column from the next result
// column, starting at 0.
void setze_aus_zeile(CDBDaten& daten, const CDBTabelle& tabelle, const QSqlQuery& abfrage,
                     SLesetypen typen);
// Reads the rows of "SELECT <columns> FROM t WHERE <stoerung>=id" (only
// the first with nur_erste) and sets each into the record that neu gives
// (null: the row is passed over). The number of rows, or -1 when the
// statement failed: meldung is logged at ERROR and the SQL error reported
// with kontext.
int lese_stoerungszeilen(const STabellenzugang& zugang, unsigned int spalte_stoerung,
                         int stoerungs_id, SLesetypen typen, const char* kontext,
                         const CQString& meldung, bool nur_erste,
                         const std::function<CDBDaten*()>& neu);

// Deletes the fault's rows of records no longer in the list (see
// loesche_uebrige_zeilen), then writes each record of a copy of the list.
// Nothing for a fault without id or without the table. False when a
// statement failed (all records are tried).
template <class T, class F>
bool schreibe_liste(const SZeilenart& art, int stoerungs_id, std::vector<T*> liste, F&& schreibe)
{
    const STabellenzugang zugang = gib_tabellenzugang(art.tabelle);
    if (!zugang.ist_da() || stoerungs_id < 0)
        return true;
    std::vector<int> behalten;
    for (T* eintrag : liste) {
        const int id = eintrag->gib_daten().gib_int(art.spalte_id, true);
        if (ist_gespeicherte_id(id))
            behalten.push_back(id);
    }
    bool ok = loesche_uebrige_zeilen(zugang, art, stoerungs_id, behalten);
    for (T* eintrag : liste)
        if (!schreibe(*eintrag))
            ok = false;
    return ok;
}

}  // namespace CImport
