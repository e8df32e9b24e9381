// Narrow interface of the desktop to the login and session services of
// kora_server. The server client registers its implementation at start-up;
// without one every call answers "no answer" (not connected).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <cstdint>
#include <vector>

// Answer of gibInit.
struct CInitAntwort {
    int32_t gruppenid = -1;
    int32_t acright = 99999999;
    int32_t user_id = -1;
    std::vector<int> module_rights;
    bool hat_errmsg = false;
    CQString errmsg;
};

// Answer of basis_zugang and benutzer_anmelden.
struct CZugangAntwort {
    bool enable_userman = false;
    bool keine_rechte = false;
    bool sofort_beenden = false;
    CQString errmsg;
};

// Every operation returns false when no answer came; the outputs are then
// left as they were.
class CAnmeldeServerDienst {
public:
    virtual ~CAnmeldeServerDienst();

    // LoginService.gibInit with the user's name.
    virtual bool holeInit(const CQString& anwender, CInitAntwort& antwort);
    // LoginService.login; login_ok from the answer.
    virtual bool login(int32_t user_id, const CQString& hostname, bool& login_ok);
    // LoginService.logoff.
    virtual bool logoff(int32_t user_id);
    // LoginService.passwd_aendern: the new password travels as the metadata
    // "kennwort-neu-bin" and the old one as "kennwort-bin" (UTF-8 bytes, as
    // the typed password of makeSession), so that the server can check the
    // old one and store the new one as PBKDF2; the message field enc_passwd
    // stays empty. errmsg from the answer.
    virtual bool passwd_aendern(const CQString& neues_kennwort, int32_t user_id,
                                const CQString& altes_kennwort, CQString& errmsg);
    // SessionService.basis_zugang (no session id).
    virtual bool basis_zugang(bool pruefe_kennwort, CZugangAntwort& antwort);
    // SessionService.benutzer_anmelden.
    virtual bool benutzer_anmelden(int32_t gruppenid, bool pruefe_kennwort, CZugangAntwort& antwort);
    // SessionService.makeSession with a new random session id; the typed
    // password goes as the metadata "kennwort-bin" (UTF-8 bytes): the server
    // checks it before it makes the session. True when the server made it.
    virtual bool makeSession(const CQString& anwender, int32_t user_id, const CQString& hostname,
                             const CQString& kennwort);
    // LoginService.gibAnwenderListe.
    virtual bool holeAnwenderListe(bool modul, bool gruppe, QStringList& liste);
    // LoginService.gibIstAnwender.
    virtual bool holeIstAnwender(const CQString& anwender, bool& ist_anw);
    // LoginService.gibAnwenderKennwort: the server answers only whether the
    // user has a password (anw_kennwort "****" or empty), never the stored
    // form or a comparison value.
    virtual bool holeAnwenderKennwort(const CQString& anwender, CQString& anw_kennwort);
};

// Not owned; null restores the default (no server).
void setze_anmelde_serverdienst(CAnmeldeServerDienst* dienst);
CAnmeldeServerDienst& gib_anmelde_serverdienst();

// Marker of answer field anw_kennwort for a user with a stored password.
inline constexpr const char* KENNWORT_VORHANDEN_MARKE = "****";
// Metadata key of the typed password (binary value: UTF-8 bytes).
inline constexpr const char* KENNWORT_METADATEN_SCHLUESSEL = "kennwort-bin";
// Metadata key of the new password of passwd_aendern (binary value: UTF-8
// bytes).
inline constexpr const char* NEUES_KENNWORT_METADATEN_SCHLUESSEL = "kennwort-neu-bin";
