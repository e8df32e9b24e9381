// Helpers of the sub-record writers: the id and form of a new row, and the
// run of a row statement with bound values that reuses the prepared query
// while the same text runs again on the same connection (bulk imports).
#pragma once

#include "foundation/steuer/cqstring.h"

#include "foundation/db/sqltexte.h"

#include <cstdint>

class CCDataBase;
class CSqlFelder;
class QSqlQuery;

namespace CImport {

// The id of a new row of the table and whether the caller inserts it
// (true) or fills in the row that already holds only the id (false):
// the export counter in export mode on a table without automatic ids,
// else NeuerDatensatz. Error text of NeuerDatensatz, empty on success.
CQString waehle_zeilen_id(CCDataBase* verbindung, unsigned int tabelle,
                          const CQString& id_spalte, int& id, bool& einfuegen);

// Runs the statement with the bound values of felder; true when it ran.
// The prepared query stays for the next run of the same text on that
// connection; ergebnis shows it (for the error report) until the next call
// on this thread.
bool fuehre_zeile_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& felder,
                      QSqlQuery*& ergebnis);

// Number of row statements prepared on this thread so far.
int gib_anzahl_vorbereitungen();

// One new sub-record row: chooses its id and form (waehle_zeilen_id) and
// binds the head values; the caller appends the value columns to felder()
// with einfuegen(), then fuehre_aus() frames and runs the statement:
// "INSERT INTO t (id, stid, num, ...) VALUES (?,?,?,...);" or
// "UPDATE t SET stid=?,num=?,... WHERE (id=?);".
class CUnterzeile {
public:
    // spaltenname: the column-name lookup of the table.
    CUnterzeile(CCDataBase* verbindung, unsigned int tabelle, CQString (*spaltenname)(unsigned int),
                unsigned int id_spalte, unsigned int stid_spalte, unsigned int num_spalte,
                uint32_t stoerungsId, uint32_t laufnummer);
    // Error text of NeuerDatensatz (then nothing else may run).
    const CQString& gib_fehler() const { return ffehler; }
    bool einfuegen() const { return feinfuegen; }
    int gib_id() const { return fid; }
    CSqlFelder& felder() { return ffelder; }
    // A long-text column of an INSERT on a connection that stores such a
    // text as it is (CCDataBase::nimmt_langtext_direkt): the text joins the
    // row, an empty one stays out (as update_blob leaves it on a new row),
    // and true. Else false: the caller writes it after the row with
    // update_blob.
    bool nimm_langtext_auf(unsigned int spalte, const CQString& text);
    // False when the statement failed; it is then reported with kontext.
    bool fuehre_aus(const char* kontext);

private:
    CCDataBase* fverbindung;
    unsigned int ftabelle;
    CQString (*fspaltenname)(unsigned int);
    CQString fid_spalte;
    CQString fstid_spalte;
    CQString fnum_spalte;
    int fid = -1;
    bool feinfuegen = false;
    CQString ffehler;
    CSqlFelder ffelder;
};

}  // namespace CImport

#include <QSqlQuery>
#include <QVariant>

#include <string>

class CZeitVDN;

namespace CImport {

// Reads the columns of a result row by column id through a registry's
// position lookup. A column that the statement did not select is not read:
// the callback does not run and the field keeps its value.
class CZeilenleser {
public:
    CZeilenleser(const QSqlQuery& abfrage, int (*position)(unsigned int))
        : fabfrage(abfrage), fposition(position)
    {
    }
    bool hat(unsigned int spalte) const { return fposition(spalte) >= 0; }
    QVariant wert(unsigned int spalte) const
    {
        const int pos = fposition(spalte);
        return pos < 0 ? QVariant() : fabfrage.value(pos);
    }
    template <class F> void text(unsigned int spalte, F f) const;            // NULL: ""
    template <class F> void std_text(unsigned int spalte, F f) const;        // NULL: ""
    template <class F> void std_text_getrimmt(unsigned int spalte, F f) const;
    template <class F> void ganz(unsigned int spalte, F f) const;            // NULL: 0
    template <class F> void ganz_undefiniert(unsigned int spalte, F f) const; // NULL: 99999999
    template <class F> void zahl(unsigned int spalte, F f) const;            // NULL: 99999999
    template <class F> void flag(unsigned int spalte, F f) const;            // NULL: false
    template <class F> void zeit(unsigned int spalte, F f) const;            // NULL: unset

private:
    const QSqlQuery& fabfrage;
    int (*fposition)(unsigned int);
};

}  // namespace CImport
