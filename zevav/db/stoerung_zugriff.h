// Reading faults, their identity and existence in the electricity
// database, and creating, saving and deleting them: SQL inside the server,
// calls to the server from its client. Outcomes of the writes are kept as
// protocol entries.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/cschluessel.h"

class CSqlFelder;
class CStoerung;

namespace CImport {

// ---- reading and identity (SQL on the calling program's connection)

// Reads the faults of the key (with the number, or every fault of the key
// when it is empty) into memory. anzahl: faults read (-1 when the statement
// did not run); modifiziert describes the first against zeit (an invalid
// time counts as changed), gelockt the last row. mit_sperre locks the first
// when it is free.
CQString LeseStoerung(CQString nummer, CSchluessel schluessel, CZeitVDN zeit, bool mit_sperre,
                      bool& gelockt, bool& modifiziert, int& anzahl);
// Reads the fault of that id; stoerung is null unless it was read (and, with
// mit_sperre, locked when it was free).
CQString LeseEineStoerung(int dbid, CZeitVDN zeit, bool mit_sperre, bool& gelockt,
                          bool& modifiziert, CStoerung*& stoerung);
// The fault that the latest successful read produced first, while it is
// still in the list of faults in memory; null otherwise. Not owned.
CStoerung* gib_zuletzt_gelesene_stoerung();
void setze_zuletzt_gelesene_stoerung(CStoerung* stoerung);

bool ist_stoerung_vorhanden(const CStoerung& stoerung);
bool ist_stoerung_vorhanden(const CQString& nummer, const CSchluessel& schluessel);
bool ist_stoerung_vorhanden(const CQString& nummer, unsigned int jahr);
// -1 when the fault is not stored.
int gibStoerungID(const CStoerung& stoerung);
int gibStoerungID(const CQString& nummer, const CSchluessel& schluessel);

// What the stored row of a fault says of its network and its creation.
struct SStoerungszeile {
    int netz_id = -1;
    CQString ersteller;
    CZeitVDN erstellt;
};
// False when the fault has no row or the statement fails.
bool lies_stoerungszeile(int dbid, SStoerungszeile& zeile);

// The key condition on the fault table (year, number unless mit_nummer is
// false, operator, network number, the voltage group's code when given),
// its values bound into felder; columns qualified with the table name.
CQString gib_schluesselbedingung(const CQString& nummer, const CSchluessel& schluessel,
                                 bool mit_nummer, CSqlFelder& felder);
// "year operator code network number" of the messages.
CQString gib_schluessel_label(const CQString& nummer, const CSchluessel& schluessel);

// ---- creating, saving and deleting

// Client of the server: the server writes. Elsewhere a failure text.
CQString o2_client_neueStoerung(CStoerung& stoerung);
CQString o2_client_SchreibeStoerung(CStoerung& stoerung, bool strukturupdate, int dbid, bool unlock);
// The server deletes (no mode test); "Keine Antwort vom Server" without an
// answer.
CQString o2_client_loescheStoerung(int dbid, CZeitVDN zeit, bool mit_sperrpruefung);

// Server paths (the service handlers call them under their mutex).
// mit_dokumenten: the fault's document list replaces its rows of the
// documents table in the fault's transaction (a client's save: the
// desktop there has no database to store them itself).
CQString o2_server_neueStoerung(CStoerung& stoerung, bool sperren, bool mit_dokumenten = false);
// strukturupdate keeps the record's last-change user and time; dbid stands
// in for a record without id; unlock releases the lock after the save.
CQString o2_server_SchreibeStoerung(CStoerung& stoerung, bool strukturupdate, int dbid, bool unlock,
                                    bool mit_dokumenten = false);
// Saves and releases; no protocol entry.
CQString o2_server_SyncStoerung(CStoerung& stoerung, bool mit_dokumenten = false);
// Reads the fault of that id and deletes it; with mit_sperrpruefung only
// after locking it (refused when it is locked or changed since zeit; the
// lock taken here is released again when the delete fails). A fault locked
// by another user is never deleted.
CQString o2_server_loescheStoerung(int dbid, CZeitVDN zeit, bool mit_sperrpruefung);
// The desktop's deletion, with the lock asked of the server first when
// mit_sperrpruefung (the reason of a refusal shown in a message box). In the
// client the server deletes (o2_client_loescheStoerung without its lock
// check, the session holding the lock) and writes the protocol entry; a
// failed delete gives back the lock taken for it. Elsewhere the delete runs
// on this program's connection.
CQString loescheStoerung(CStoerung& stoerung, bool mit_sperrpruefung);

}  // namespace CImport
