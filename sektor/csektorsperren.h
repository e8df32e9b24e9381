// Record locks of a sector's tables: a row is locked by 'X' in its lock
// column together with the holder and the time. Taking a lock is one
// conditional UPDATE whose changed-row count decides; counting, listing and
// releasing work on the same columns. Table and column names come from the
// table description only, every value is bound.
#pragma once

#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QVariant>
#include <QVector>

#include <functional>

class CCDataBase;
class CDBDatenstruktur;

// The lock columns of one table, by the sector's identifiers.
struct SSektorSperre {
    unsigned int tabelle = 99999999;
    unsigned int id_spalte = 99999999;
    unsigned int lock_spalte = 99999999;
    unsigned int benutzer_spalte = 99999999;
    unsigned int zeit_spalte = 99999999;
};

// Physical names of those columns, checked as SQL names.
struct SSektorSperrnamen {
    CQString tabelle;
    CQString id;
    CQString lock;
    CQString benutzer;
    CQString zeit;
};

// False (fehler set) when the description lacks the table or a column, or a
// name is no SQL name.
bool gib_sektor_sperrnamen(const CDBDatenstruktur* struktur, const SSektorSperre& sperre,
                           SSektorSperrnamen& namen, CQString& fehler);

enum class ESektorSperrErgebnis {
    genommen,   // the lock is ours now
    gelockt,    // 'X' stands in the row, whoever holds it
    geaendert,  // the row was saved since the record was read
    fehlt,      // no such row
    fehler,     // a statement failed (fehler set)
};

// Takes the lock of row id for benutzer with the time jetzt: one UPDATE
// "... SET lock='X', user=?, time=? WHERE id=? AND lock IS NULL AND time
// matches gelesen" (an invalid gelesen matches NULL). When no row changed, the
// row is read once to tell which of the refusals applies.
ESektorSperrErgebnis nimm_sektor_sperre(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                        const SSektorSperre& sperre, int id,
                                        const CZeitVDN& gelesen, const CQString& benutzer,
                                        const CZeitVDN& jetzt, CQString& fehler);

// Locked rows ('X'), with nur_eigene only those of benutzer. False when the
// statement failed (anzahl 0).
bool zaehle_sektor_sperren(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                           const SSektorSperre& sperre, bool nur_eigene,
                           const CQString& benutzer, int& anzahl, const CQString& kontext);

// Sets the lock column to NULL: of row id (when id is not empty; it must be
// a decimal number) or of every locked row; with nur_eigene only among the
// rows of benutzer. False when the id is no number or the statement failed.
bool loese_sektor_sperren(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                          const SSektorSperre& sperre, bool nur_eigene, const CQString& benutzer,
                          const CQString& id, const CQString& kontext);

// The holder of row id's lock; empty when free, missing or on an error.
CQString gib_sektor_sperrinhaber(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                 const SSektorSperre& sperre, int id, const CQString& kontext);

// One locked row: id, holder, time, then the extra columns asked for.
struct SSektorSperrzeile {
    int id = -1;
    CQString benutzer;
    CZeitVDN zeit;
    QVector<QVariant> weitere;
};

// The locked rows with the extra columns (identifiers of the same table).
// False when the statement failed.
bool liste_sektor_sperren(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                          const SSektorSperre& sperre, const QVector<unsigned int>& weitere,
                          QVector<SSektorSperrzeile>& zeilen, const CQString& kontext);

// nimm_sektor_sperre for a record's edit lock, taken at the current time
// (whole seconds): uebernimm gets the user and the time once it is taken;
// gelockt or geaendert with an empty text when refused; fehlt for a missing
// row; setzfehler when the UPDATE failed, else lesefehler (logged).
CQString sperre_sektor_datensatz(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                 const SSektorSperre& sperre, int id, const CZeitVDN& gelesen,
                                 const CQString& benutzer, bool& gelockt, bool& geaendert,
                                 const CQString& lesefehler, const CQString& setzfehler, const CQString& fehlt,
                                 const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm);

// Whether benutzer may write or delete row id: a save needs the row locked
// by him (a missing row passes: nothing is written), a delete a row no one
// else holds locked. Empty when he may, else the reason; the SQL condition
// that keeps it so up to the statement goes into bedingung (to append after
// the WHERE of the row's id) with its values bound into felder. A failed
// read is reported under klasse.
CQString pruefe_sektor_schreibsperre(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                     const SSektorSperre& sperre, int id, bool zum_loeschen,
                                     const CQString& benutzer, KlassenId klasse, QString& bedingung,
                                     CSqlFelder& felder);
