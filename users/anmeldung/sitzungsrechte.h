// Who the bound server session's user is by the user table, and the rights
// session values written from it.
#pragma once

#include "foundation/steuer/cqstring.h"

class CSessionDaten;

struct SSitzungsnutzer {
    CQString anwender;
    int user_id = -1;
    int gruppen_id = -1;
    int recht = 99999999;
};

// The bound session's user looked up by name in the user table; false when
// no session is bound, the user is unknown, the read failed or the table's
// id differs from the session's. A user whose row is gone ends the session
// (beende_sitzung).
bool lies_sitzungsnutzer(SSitzungsnutzer& nutzer);
// Group, right (with its flags) and user id into the bound session.
void schreibe_sitzungsrechte(const SSitzungsnutzer& nutzer);
// The same into a session that is not bound.
void schreibe_sitzungsrechte(CSessionDaten& session, const SSitzungsnutzer& nutzer);

// The typed password against a stored form: PBKDF2, the digest form or the
// older reversible coding. An empty typed password or an empty stored form
// never fits.
bool kennwort_passt(const CQString& eingabe, const CQString& gespeichert);
CQString text_altes_kennwort_falsch();  // "Das alte Kennwort ist falsch !"

bool sende_kennwort_intern(const CQString& neues_kennwort, int user_id, const CQString& altes_kennwort,
                           CQString& fehler);

// login with its outcome: true when lock flag and login time were written.
bool login_mit_ergebnis(int user_id, const CQString& hostname);

// Replaces the stored form of the user by a PBKDF2 form (other forms are
// refused); false when nothing was written.
bool ersetze_kennwortform(const CQString& anwender, const CQString& pbkdf2_form);
