// Structure data in the database: the bulk read of the load, existence and
// id lookups, the record lock, and the load's reads of the network
// component values and the per-network rights.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <vector>

class CQLogBase;
class CSchluessel;
class CStruktur;

// The lock column of "e_t_struktur" (the model names the others).
constexpr unsigned edbk_b_lock = 661;

// Columns of "e_t_netz_komponenten": id, network id, then the 15 counts
// k00, k01, k02, k10 ... k42 in this order.
enum ENetzKomponentenSpalte : unsigned {
    nek_i_rid = 875,
    nek_i_nid = 876,
    nek_i_k00 = 877,
    nek_i_k42 = 891
};
constexpr int ANZAHL_NETZKOMPONENTEN = 15;

namespace CImport {

// Text operations answer empty on success, else the message; without the
// database object or the table they answer "Datenbank NICHT verbunden !".

// All rows into the structure list (not under the Austrian variants other
// than customer version 25). A key the list holds already throws (the
// list's CQFehler) and ends the read. log may be null.
void ImpDBStruktur(CQLogBase* log);
// Austrian variants: the component values of the loaded networks after
// 2013, and the feeding network's key of the low-voltage networks.
void ImpDBNetzKomponenten(CQLogBase* log);
// The 15 counts of the network's first row, NULL as 0; empty without a row
// or when the statement fails.
std::vector<int32_t> lese_komponenten(int netz_id);
// The per-network rights (server only); without an open database the log
// is marked failed and the not-connected line logged.
void ImpDBNetzRechte(CQLogBase* log);

// By id; a record with id -1 by its key.
bool istStrukturVorhanden(const CStruktur& struktur);
bool istStrukturVorhanden(const CSchluessel& schluessel);
// The id of the last matching row, -1 when none or on failure.
int gibStrukturID(const CSchluessel& schluessel);

// The lock holder, empty when the row is not locked (or on failure).
CQString gibStrukturGelockt(int id);
// Empty for a record with a negative id.
CQString gibStrukturGelockt(const CStruktur& struktur);
// Takes the lock for the session user in one conditional update: a row
// held by another user stays his (answered as a message). The record gets
// the new change stamp and user. A missing row changes nothing (empty).
CQString setzeLockStruktur(CStruktur& struktur);
// gelockt: the row is locked (by anyone); geaendert: its change stamp
// differs from the record's. Only when both are false the lock is taken;
// a lock another session took in between comes back as gelockt.
CQString lockStruktur(CStruktur& struktur, bool& gelockt, bool& geaendert);
// Releases the lock when the session user holds it or is an administrator;
// a row locked by another user stays locked (answered as a message).
CQString entlockeStruktur(int id);

// Creates the row of a record that is not stored yet (id -1): new id,
// creator, creation and change stamps of the session user, every column of
// the table's description with its value bound. The record takes the new
// id. An error text when it cannot be stored (no database, no write right,
// the key already stored, the statement failed); then nothing is left in
// the table.
CQString lege_struktur_an(CStruktur& struktur);

// Store nothing: log the error line and answer "nicht implementiert".
CQString SchreibeStruktur(CStruktur& struktur);
CQString neueStruktur(CStruktur& struktur);
CQString loescheStruktur(CStruktur& struktur);

}  // namespace CImport
