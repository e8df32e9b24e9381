// The current user's record: id, group, right index and module rights, the
// lookups of one user by name, the password check of the current user, and
// login and logoff (lock flag, login and logoff times).
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <functional>
#include <vector>

class CBenutzerVerwaltung;

class CAclUser : public CObjekt {
public:
    ORV_KLASSE
    CAclUser();
    ~CAclUser() override;
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;
};

// Right index of "no right".
constexpr int KEIN_RECHT = 99999999;

// Text of the failed access, the start value of the SQL forms.
CQString text_fehler_benutzerdaten();  // "Fehler beim Zugriff auf Benutzerdaten"
CQString text_anwender_nicht_gefunden();  // "Anwender nicht gefunden"

// Session value "CAclUser/meine_user_id".
int gib_meine_user_id();
void setze_meine_user_id(int id);

// The process-wide module list of the current user (mode numbers 0..4).
const std::vector<int>& gib_modulrechte();
// Empties it: a login that failed keeps no module.
void leere_modulrechte();

// The current user's data. Client mode: from the server (gibInit), stored in
// the session values; other modes: the SQL form with the current user.
CQString gib_meine_daten_id(int& gruppen_id, int& recht_index);

// SQL form. Unlike a successful read that found nobody, a failed read
// returns "Fehler beim Zugriff auf Benutzerdaten" (callers fail closed).
CQString gib_meine_daten_id(const CQString& anwender, int& gruppen_id, int& recht_index,
                            int& user_id, std::vector<int>& module);

// Lookup of the server's login request: "Anwender nicht gefunden" when no
// row, "Fehler beim Zugriff auf Benutzerdaten" when the read failed or the
// database is missing.
CQString o2_server_gib_meine_daten_login(const CQString& anwender, int& gruppen_id,
                                          int& recht_index, int& user_id);

// Lookups by name (export of the user administration). A failed read
// returns "Fehler beim Zugriff auf Benutzerdaten".
CQString gib_rechte(const CQString& anwender, int& recht_index);
CQString gib_rechte(const CQString& anwender, unsigned app_modus, bool& recht);
CQString gib_bemerkung(const CQString& anwender, CQString& bemerkung);

// Client: the mode is in the module list, or a sector without a right
// column (5 to 7) for the administrator; server: the module flag of the
// bound session's user by the user table.
bool hat_modulrecht(unsigned app_modus);

// Number of users of the group; 999 on failure.
int ngruppe_vorhanden(int gruppen_id);

// The password check of the current user (see CUserMan::benutzer_anmelden).
CQString kennwort_pruefen(int& gruppen_id, int& recht_index, bool pruefe_kennwort);

// Client: reports the login at the server.
void melde_login();
// Server: lock flag "X" and login time, then the host name.
void login(int user_id, const CQString& hostname);
// Server: lock flag cleared; with mit_zeit also the logoff time.
void logoff(int user_id, bool mit_zeit);
void logoff_mit_zeit(int user_id);
// Client: the logoff at the server.
void logout();
void melde_logout();

// The user administration window registers itself (not owned).
CBenutzerVerwaltung* gib_benutzerverwaltung();
void setze_benutzerverwaltung(CBenutzerVerwaltung* fenster);
// The window's setze_gruppen_id, registered with the window; default: nothing.
using FGruppenIdEmpfaenger = std::function<void(int gruppen_id)>;
void setze_gruppen_id_empfaenger(FGruppenIdEmpfaenger empfaenger);
const FGruppenIdEmpfaenger& gib_gruppen_id_empfaenger();
