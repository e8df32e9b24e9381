// The fault entry form's road to the server for one fault: the edit lock,
// writing with or without releasing it, reading the stored state again and
// the hand-over of another user's lock. No widgets; every answer is an
// error text, empty on success.
#pragma once

#include "foundation/steuer/cqstring.h"

class CStoerung;

namespace erfassung {

struct SSperrantwort {
    CQString fehler;
    bool gelockt = false;    // another session holds the lock
    bool geaendert = false;  // stored since the fault's last-change time
};

// The server locks the fault for this session; "--" outside the server's
// client (write mode cannot be entered).
SSperrantwort sperre(CStoerung& stoerung);

// The server writes the fault (its own id, no structure update);
// freigeben releases the lock in the same request. Outside the server's
// client nothing is written and the answer says so.
CQString schreibe(CStoerung& stoerung, bool freigeben);

// Releases the lock of this session without writing.
CQString gib_frei(CStoerung& stoerung);

// Takes a lock away for a takeover: a free or own row as gib_frei, another
// user's lock only by the server's removal for an administrator.
CQString nimm_sperre_weg(CStoerung& stoerung);

struct SLesung {
    CQString fehler;
    bool gelockt = false;
    bool geaendert = false;
    int anzahl = 0;  // records found
};
// Reads the stored fault again by its id (client) or by number, key and
// last-change time; the fault takes the stored values, keeps its network.
SLesung lies_neu(CStoerung& stoerung);

// Saves the fault and releases its lock on the server.
CQString synchronisiere(CStoerung& stoerung);

// The user holding the fault's lock, empty when free; "???" when it cannot
// be told (no database here, or a fault never stored).
CQString gib_sperrhalter(const CStoerung& stoerung);

}  // namespace erfassung
