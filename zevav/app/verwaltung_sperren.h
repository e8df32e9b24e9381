// Lock lists of the electricity administration (networks, structure data,
// faults, damages) and the removal of one lock by an administrator.
#pragma once

#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

namespace zevav_sperren {

enum class ESperrart { netz, struktur, stoerung, schaden };

// The damage locks of the equipment-damage database; empty while that
// module is absent.
struct SSchadenSperren {
    // Locks of all users; false when the count failed.
    std::function<bool(int& anzahl)> zaehle;
    // Clears the view and lists the locked damages (id, user, time, ...).
    std::function<void(CQTableView* ansicht, const CSpaltenTypen& typen)> liste;
    // Removes the lock of the damage id; false when the statement failed.
    std::function<bool(const CQString& id)> entferne;
    // The current user's locks: count and removal; false on failure.
    std::function<bool(int& anzahl)> zaehle_eigene;
    std::function<bool()> entferne_eigene;
};
SSchadenSperren& gib_schadensperren();

// The actions of the administration change every user's data: true for an
// administrator as the server verified him, otherwise the notice
// "Funktion nur für Administratoren verfügbar." (logged and shown).
bool darf_verwalten();

// Clears the view and lists the locked records of the kind: id (number),
// user, lock time (date-time), year (number) and the kind's key columns, the
// voltage as its text. A failed select reports itself and shows
// "Fehler beim Zugriff auf Anwendertabelle !".
void lade_sperrliste(ESperrart art, CQTableView* ansicht);

// The kind's word in the context menu ("Netz", "Struktur", "Störung",
// "Schaden") and in the log ("Netz", "Strukturdaten", ...).
CQString gib_artwort(ESperrart art);

// Removes the lock of the record with that id (a decimal number) for a
// server-verified administrator: in the server's client through the server
// (networks, structure data, faults; damages refused), otherwise on the
// connection. Empty on success, else why
// nothing was removed. An empty or non-numeric id removes nothing.
CQString entferne_sperre(ESperrart art, const CQString& id);

// The log line after a removal: WARN "Lock <kind> (ID=.., gelockt von '..')
// entfernt" on success, else ERROR with the reason.
void protokolliere_entfernung(ESperrart art, const CQString& id, const CQString& anwender,
                              const CQString& fehler);

}  // namespace zevav_sperren
