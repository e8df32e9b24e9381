// Record locks across the lockable kinds (networks, faults, structure data,
// regions, sites): release and count.
#pragma once

#include "foundation/steuer/cqstring.h"

// Lock kinds of DeleteLocks: the table numbers of networks and faults, and
// 17 for every kind that takes part.
inline constexpr unsigned int ZEVAV_SPERRE_NETZE = 4;
inline constexpr unsigned int ZEVAV_SPERRE_STOERUNGEN = 1;
inline constexpr unsigned int ZEVAV_SPERRE_ALLE = 17;

// Releases the current user's own locks (nur_eigene), the lock of the
// record id (a decimal number) or every lock of the kinds taking part. The
// released rows name the releasing user and the time. False when a
// statement failed or the id is not a number.
bool DeleteLocks(bool nur_eigene, unsigned int art, const CQString& id);

// Counts the locked records per kind (the current user's with nur_eigene and
// user administration). False when a statement failed.
bool CountLocks(bool nur_eigene, int& netze, int& stoerungen, int& struktur, int& regionen,
                int& standorte);

// Record kinds of an administrator's lock removal, numbered as the server's
// request message numbers them (0 also for requests that name none).
enum class EEntsperrart : int { stoerung = 0, netz = 1, struktur = 2 };

namespace CImport {

// Clears the lock of the record of that kind and id, whoever holds it; only
// for an administrator by the user table (in the server the session's).
// Empty on success, else why nothing was removed.
CQString o2_server_entferneLock(int art, int dbid);

}  // namespace CImport
