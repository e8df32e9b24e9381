// The server halves of the login and session services, for the service
// implementation in kora_server. Every function that names a session works
// on the session bound to the request (CSessionVars::waehle_session), never
// on user, group or rights that a request or a client-pushed value claims.
#pragma once

#include "users/anmeldung/serverdienst.h"

#include <QString>
#include <QVariant>

class CSessionDaten;

// gibInit: the user's group, right index, id and module rights from the user
// table; errmsg "Fehler beim Zugriff auf Benutzerdaten" when the database
// cannot be reached or read.
void o2_server_gib_init(const CQString& anwender, CInitAntwort& antwort);

// makeSession: checks the typed password against the user table (PBKDF2; an
// older stored form is accepted once and then replaced), then fills the
// given new session with user name, id, group and host and its rights
// session values from the table. An empty password, a user without a
// stored password, an unknown user (after the same PBKDF2 work as for a
// known one) and a failed read are refused. False with the reason.
bool o2_server_erzeuge_session(const CQString& anwender, const CQString& kennwort,
                               const CQString& hostname, CSessionDaten& session,
                               CQString& fehler);

// The password check alone (true when the typed password fits the stored
// form; replaces an older form by the PBKDF2 form).
bool o2_server_pruefe_kennwort(const CQString& anwender, const CQString& kennwort);

// login: for the bound session's user only (a different user id is
// refused): sets the session's group and right from the table and writes
// lock flag, login time and host. login_ok.
bool o2_server_login(int32_t user_id, const CQString& hostname);
// logoff: the bound session's own user, or any user from an administrator's
// session; false when refused.
bool o2_server_logoff(int32_t user_id);

// True for the session values that only the server sets (user id, group,
// right and right flags): a value pushed by a client under such a key must
// be refused.
bool ist_geschuetzter_sessionwert(const QString& schluessel);

// A session value pushed by a client into the session: refused (false) for
// a protected key, and "COVmisc/app_modus" only for a module that the
// session user's row allows (or "not set"); the server owns the sector.
bool o2_server_nimm_sessionwert(CSessionDaten& session, const QString& schluessel, const QVariant& wert);

// 16 random bytes (RAND_bytes) as 32 hexadecimal digits.
QString erzeuge_session_id();
