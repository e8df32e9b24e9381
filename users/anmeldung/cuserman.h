// Rights of the current user as session values, the two-step login at the
// server (base access and user login) with its server halves, and the
// password change of the current user.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/core/cbasis.h"

#include <cstdint>
#include <functional>

class CBVDataBase;

class CUserMan {
public:
    static KlassenId klassen_id();  // class record "CUserMan"

    static void setze_b_admin(bool wert);
    static bool gib_b_admin();
    static void setze_b_grant(bool wert);
    static bool gib_b_grant();
    static void setze_b_read(bool wert);
    static bool gib_b_read();
    static void setze_b_schutz(bool wert);
    static bool gib_b_schutz();
    static void setze_b_write(bool wert);
    static bool gib_b_write();
    static void setze_b_wnetz(bool wert);
    static bool gib_b_wnetz();
    static void setze_b_wstoe(bool wert);
    static bool gib_b_wstoe();
    static void setze_b_login(bool wert);
    static bool gib_b_login();
    // "CUserMan/meine_gruppenid"; -1 reads back as -1.
    static void setze_meine_gruppenid(unsigned gruppen_id);
    static int gib_meine_gruppenid();
    // "CUserMan/my_right"; derives the right flags and "COVmisc/orvesta_admin".
    static void setze_my_right(int recht_index);
    static int gib_my_right();

    // my_right 5 and admin, write, wnetz, wstoe, read (grant, schutz and
    // "COVmisc/orvesta_admin" unchanged).
    static void setze_alle_rechte();

    // Client halves (server mode: a text naming the misuse; mode 0: "").
    static CQString basis_zugang(bool pruefe_kennwort);
    static CQString benutzer_anmelden(bool pruefe_kennwort);

    // Server halves. The server never gives rights because a table is empty
    // or cannot be read: the first administrator is set up explicitly
    // (richte_ersten_administrator_ein).
    static CQString basis_zugang_server(bool pruefe_kennwort, bool& enable_userman,
                                        bool& keine_rechte, bool& sofort_beenden);
    // The group comes from the user table for the bound session's user; the
    // request's group id is not trusted.
    static CQString benutzer_anmelden_server(int32_t gruppenid, bool pruefe_kennwort,
                                             bool& enable_userman, bool& keine_rechte,
                                             bool& sofort_beenden);
    // Yes when the group table (and with the flag the user table) is empty
    // or cannot be counted; it only reports, it grants nothing.
    static bool pruefe_leere_tabellen(bool auch_anwender);
    static void aktualisiere_hauptfenster();
    static bool abspeichen_hostname(int user_id, const CQString& hostname);

    // Password change of the current user.
    static bool kennwort_aendern();
    // Sends the new password (clear text, encrypted for the trip) with the
    // old one for the server's check.
    static bool sende_kennwort(const CQString& neues_kennwort, int user_id,
                               const CQString& altes_kennwort);

    // Forgets the remembered user-management database (disconnection).
    static void vergiss_bv_datenbank();
};

// Server: stores a new password of a user (neues_kennwort in clear, as it
// came in the call's metadata). Accepted for the bound session's own user (with the
// right old password when one is stored) or from a session whose user is an
// administrator by the user table. The new password is stored as PBKDF2.
CQString o2_server_passwd_aendern(const CQString& neues_kennwort, int user_id,
                                  const CQString& altes_kennwort);

// Sets up the first administrator of an empty user administration: only
// while the user table holds no user with the right "A"; creates a group
// "Administratoren" when there is none. Empty text on success.
CQString richte_ersten_administrator_ein(const CQString& anwender, const CQString& kennwort);

// Services of the main window that the login calls; the main window
// registers them. Defaults: no main window, no program end, no nlsimport.
class CHauptfensterAnbindung {
public:
    virtual ~CHauptfensterAnbindung();
    virtual bool hat_hauptfenster() { return false; }
    virtual bool ist_programmende_angefordert() { return false; }
    virtual void aktualisiere_verwaltungsaktionen(bool /*nur_verwaltung*/) {}
};
void setze_hauptfenster_anbindung(CHauptfensterAnbindung* anbindung);
CHauptfensterAnbindung& gib_hauptfenster_anbindung();

// What the person typed into the password-change dialog.
struct CKennwortEingabe {
    CQString alt;
    CQString neu;
    CQString bestaetigung;
};
// The password dialog in change mode (object name "pass"), run modally with
// the user's name shown and the two new fields empty; false when cancelled.
// The password dialog registers it; without one no change is possible.
using FKennwortAendernDialog = std::function<bool(const CQString& anwender, CKennwortEingabe& eingabe)>;
void setze_kennwort_aendern_dialog(FKennwortAendernDialog dialog);
// True while a service is registered.
bool ist_kennwort_aendern_dialog_gesetzt();
