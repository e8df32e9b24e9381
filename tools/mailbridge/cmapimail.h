// The mail session of the mailer, shaped as a Simple MAPI session: logon,
// send with the send window of the mail client, logoff, recipient lookup
// and the names of the Simple MAPI return codes. The calls go to a mail
// system (CMapiBibliothek); the platform's one is the desktop's mail client
// reached through xdg-email. The library, session handle and last error are
// process-wide, shared by every session object.
#pragma once

#include "tools/mailbridge/cmailauftrag.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace mapi {
// Flags.
constexpr uint32_t LOGON_UI = 0x1;
constexpr uint32_t NEW_SESSION = 0x2;
constexpr uint32_t DIALOG = 0x8;
// Recipient classes.
constexpr uint32_t TO = 1;
constexpr uint32_t CC = 2;
constexpr uint32_t BCC = 3;
// Return codes.
constexpr uint32_t ERFOLG = 0;
constexpr uint32_t USER_ABORT = 1;
constexpr uint32_t E_FAILURE = 2;
constexpr uint32_t E_LOGIN_FAILURE = 3;
constexpr uint32_t E_ATTACHMENT_NOT_FOUND = 11;
constexpr uint32_t E_ATTACHMENT_OPEN_FAILURE = 12;
constexpr uint32_t E_TEXT_TOO_LARGE = 18;
constexpr uint32_t E_INVALID_SESSION = 19;
constexpr uint32_t E_INVALID_RECIPS = 25;
constexpr uint32_t E_NOT_SUPPORTED = 26;
}  // namespace mapi

struct SMapiEmpfaenger {
    uint32_t fklasse = mapi::TO;
    QString fname;
};

struct SMapiAnlage {
    QString fpfad;
    QString fdateiname;
};

// The message handed to the mail system.
struct SMapiNachricht {
    QString fbetreff;
    QString ftext;
    std::vector<SMapiEmpfaenger> fempfaenger;  // TO, then CC, then BCC
    std::vector<SMapiAnlage> fanlagen;
};

// The calls of a mail system, with Simple MAPI's return codes. Profile and
// password are null when none is given.
class CMapiBibliothek {
public:
    virtual ~CMapiBibliothek() = default;
    virtual uint32_t logon(const QString* profil, const QString* kennwort, uint32_t flags, uintptr_t& sitzung) = 0;
    virtual uint32_t logoff(uintptr_t sitzung) = 0;
    virtual uint32_t loese_name_auf(uintptr_t sitzung, const QString& name, QString& anzeigename) = 0;
    virtual uint32_t sende(uintptr_t sitzung, const SMapiNachricht& nachricht, uint32_t flags) = 0;
};

// Name of a Simple MAPI return code ("Errorcode:%1" for unknown ones).
QString gib_mapi_fehlername(uint32_t code);

class CMapiMail {
public:
    // Resets the process-wide state and loads the platform's mail system.
    CMapiMail();
    // The same with the given mail system; null: none could be loaded.
    explicit CMapiMail(std::unique_ptr<CMapiBibliothek> bibliothek);
    CMapiMail(const CMapiMail&) = delete;
    CMapiMail& operator=(const CMapiMail&) = delete;

    bool logon(const QString& profil, const QString& kennwort);
    bool sende_mail(const CMailAuftrag& auftrag);
    bool logoff();
    uint32_t gib_fehlercode() const;
    // "%1 (%2)" from the error text and the error name; empty without error.
    QString gib_fehlertext() const;
    QString gib_fehlername(uint32_t code) const;
    // The error text alone, also when the last error is 0.
    const QString& gib_fehlerbeschreibung() const { return ftext; }
    QString loese_empfaenger_auf(const QString& text);
    bool ist_geladen() const;
    bool hat_sitzung() const;
    // Logs off and unloads the mail system.
    void beende_mapi();

    // 0 loaded, 2 the mail system could not be loaded.
    int gib_ladestatus() const { return fladestatus; }

private:
    void init(std::unique_ptr<CMapiBibliothek> bibliothek, int ladestatus);

    QString ftext;
    int fladestatus = 0;
};

// The platform's mail system: the program "xdg-email" found on PATH; null
// when there is none.
std::unique_ptr<CMapiBibliothek> lade_mapi_bibliothek();
// Name of the mail system that lade_mapi_bibliothek looks for.
QString gib_mapi_bibliotheksname();
