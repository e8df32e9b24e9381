// The edit lock of a fault and the questions about its state. The desktop
// program asks the server to lock or release a fault; the server writes
// the lock columns of the fault's row, and only the holder (the session
// user) releases a held lock.
#pragma once

#include "foundation/steuer/cqstring.h"

class CStoerung;
struct SZeilensperre;

namespace CImport {

// The lock columns of the fault table, for the conditional updates.
SZeilensperre gib_stoerungssperre();

// Client: the server locks; server: o2_server_lockStoerung; mode 0: the
// text of a missing access mode. The flags are untouched unless an answer
// or a read set them.
CQString lockStoerung(int dbid, bool& gelockt, bool& modifiziert);
// The server locks the fault of that id (no mode test).
CQString o2_client_lockStoerung(int dbid, bool& gelockt, bool& modifiziert);
// The record's id in the client; "--" in any other mode.
CQString o2_client_lockStoerung(CStoerung& stoerung, bool& gelockt, bool& modifiziert);
// Locks the fault held in memory when its row is free and unchanged since
// the record's last-change time (gelockt / modifiziert tell why not; then
// nothing is written and the result is empty).
CQString o2_server_lockStoerung(int dbid, bool& gelockt, bool& modifiziert);

// Client: the server releases the lock of the record's id.
CQString o2_client_loescheLockStoerung(CStoerung& stoerung);
// Clears the lock of the record's row and sets its last-change user and
// time back to the record's; refused while another user holds the lock.
CQString o2_server_loescheLockStoerung(CStoerung& stoerung);

// The holder of the lock of the fault; empty when it is free (or without
// database, or when the query fails).
CQString ist_stoerung_gelockt(int dbid);
// "???" without database or for a record never stored.
CQString ist_stoerung_gelockt(const CStoerung& stoerung);
// Yes when the fault's row is marked closed; yes also without database or
// when the query fails.
bool ist_stoerung_abgeschlossen(int dbid);

// Inside the server: empty when the fault's row is free or locked by the
// session user, else why the session must not change it (also when the row
// is gone or the check fails).
CQString pruefe_sperrhalter_stoerung(int dbid);

}  // namespace CImport
