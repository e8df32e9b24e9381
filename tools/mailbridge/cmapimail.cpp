#include "tools/mailbridge/cmapimail.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(mapi_log, "orvesta.mailbridge.mapi", QtInfoMsg)

namespace {

struct SMapiZustand {
    std::unique_ptr<CMapiBibliothek> bibliothek;
    uintptr_t sitzung = 0;
    uint32_t letzter_fehler = 0;
};

SMapiZustand& zustand()
{
    static SMapiZustand z;
    return z;
}

QString sendefehler(uint32_t code)
{
    switch (code) {
    case 1: return QStringLiteral("The user canceled one of the dialog boxes. No message was sent.");
    case 2: return QStringLiteral("One or more unspecified errors occurred. No message was sent.");
    case 3:
        return QStringLiteral("There was no default logon, and the user failed to log on successfully when the "
                              "logon dialog box was displayed. No message was sent.");
    case 5: return QStringLiteral("There was insufficient memory to proceed. No message was sent.");
    case 9: return QStringLiteral("There were too many file attachments. No message was sent.");
    case 10: return QStringLiteral("There were too many recipients. No message was sent.");
    case 11: return QStringLiteral("The specified attachment was not found. No message was sent.");
    case 12: return QStringLiteral("The specified attachment could not be opened. No message was sent.");
    case 14: return QStringLiteral("A recipient did not appear in the address list. No message was sent.");
    case 15:
        return QStringLiteral("The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC. No message was sent.");
    case 18: return QStringLiteral("The text in the message was too large. No message was sent.");
    case 21:
        return QStringLiteral("A recipient matched more than one of the recipient descriptor structures and "
                              "MAPI_DIALOG was not set. No message was sent.");
    case 25: return QStringLiteral("One or more recipients were invalid or did not resolve to any address.");
    default: return QString();
    }
}

}  // namespace

QString gib_mapi_fehlername(uint32_t code)
{
    static const char* const namen[] = {"NO_ERROR",
                                        "USER_ABORT",
                                        "FAILURE",
                                        "LOGON_FAILURE ",
                                        "DISK_FULL",
                                        "INSUFFICIENT_MEMORY",
                                        "ACCESS_DENIED",
                                        nullptr,
                                        "TOO_MANY_SESSIONS",
                                        "TOO_MANY_FILES",
                                        "TOO_MANY_RECIPIENTS",
                                        "ATTACHMENT_NOT_FOUND",
                                        "ATTACHMENT_OPEN_FAILURE",
                                        "ATTACHMENT_WRITE_FAILURE",
                                        "UNKNOWN_RECIPIENT",
                                        "BAD_RECIPTYPE",
                                        "NO_MESSAGES",
                                        "INVALID_MESSAGE",
                                        "TEXT_TOO_LARGE",
                                        "INVALID_SESSION",
                                        "TYPE_NOT_SUPPORTED",
                                        "AMBIGUOUS_RECIPIENT",
                                        "MESSAGE_IN_USE",
                                        "NETWORK_FAILURE",
                                        "INVALID_EDITFIELDS",
                                        "INVALID_RECIPS",
                                        "NOT_SUPPORTED"};
    if (code < sizeof(namen) / sizeof(namen[0]) && namen[code]) return QString::fromLatin1(namen[code]);
    return QStringLiteral("Errorcode:%1").arg(code);
}

CMapiMail::CMapiMail()
{
    std::unique_ptr<CMapiBibliothek> bibliothek = lade_mapi_bibliothek();
    const int status = bibliothek ? 0 : 2;
    init(std::move(bibliothek), status);
}

CMapiMail::CMapiMail(std::unique_ptr<CMapiBibliothek> bibliothek)
{
    const int status = bibliothek ? 0 : 2;
    init(std::move(bibliothek), status);
}

void CMapiMail::init(std::unique_ptr<CMapiBibliothek> bibliothek, int ladestatus)
{
    SMapiZustand& z = zustand();
    z.sitzung = 0;
    z.letzter_fehler = 0;
    z.bibliothek = std::move(bibliothek);
    ftext.clear();
    fladestatus = ladestatus;
    if (fladestatus != 0) {
        z.bibliothek.reset();
        ftext = QStringLiteral("Fehler bei MAPI Initialisierung");
        z.letzter_fehler = mapi::E_INVALID_SESSION;
    }
}

bool CMapiMail::ist_geladen() const { return zustand().bibliothek != nullptr; }

bool CMapiMail::hat_sitzung() const { return zustand().sitzung != 0; }

uint32_t CMapiMail::gib_fehlercode() const { return zustand().letzter_fehler; }

bool CMapiMail::logon(const QString& profil, const QString& kennwort)
{
    SMapiZustand& z = zustand();
    if (!ist_geladen()) return false;
    if (hat_sitzung()) logoff();
    const bool mit_profil = !profil.isEmpty();
    uint32_t flags = mapi::NEW_SESSION;
    if (!mit_profil) flags |= mapi::LOGON_UI;
    uint32_t rc = z.bibliothek->logon(mit_profil ? &profil : nullptr, mit_profil ? &kennwort : nullptr, flags,
                                      z.sitzung);
    if (rc != mapi::ERFOLG && rc != mapi::USER_ABORT) {
        ftext = QStringLiteral("Fehler bei MAPI new session");
        // Without a new session the call may share one that is open.
        rc = z.bibliothek->logon(nullptr, nullptr, flags & ~mapi::NEW_SESSION, z.sitzung);
    }
    if (rc == mapi::ERFOLG) {
        z.letzter_fehler = 0;
        return true;
    }
    z.sitzung = 0;
    ftext = QStringLiteral("Fehler bei MAPI Logon");
    z.letzter_fehler = rc == mapi::USER_ABORT ? 0 : rc;
    return false;
}

QString CMapiMail::loese_empfaenger_auf(const QString& text)
{
    if (text.startsWith(QLatin1Char('<'))) {
        QString adresse = text;
        adresse.remove(QLatin1Char('<'));
        adresse.remove(QLatin1Char('>'));
        return adresse;
    }
    SMapiZustand& z = zustand();
    if (!ist_geladen() || !hat_sitzung()) return text;
    QString name;
    const uint32_t rc = z.bibliothek->loese_name_auf(z.sitzung, text, name);
    if (rc == mapi::ERFOLG) return name;
    z.letzter_fehler = rc;
    return text;
}

bool CMapiMail::sende_mail(const CMailAuftrag& auftrag)
{
    SMapiZustand& z = zustand();
    if (!ist_geladen() || !hat_sitzung()) return false;
    SMapiNachricht nachricht;
    nachricht.fbetreff = auftrag.fbetreff;
    nachricht.ftext = auftrag.ftext;
    const auto empfaenger = [&](const QStringList& liste, uint32_t klasse) {
        for (const QString& e : liste) nachricht.fempfaenger.push_back({klasse, loese_empfaenger_auf(e)});
    };
    empfaenger(auftrag.fto, mapi::TO);
    empfaenger(auftrag.fcc, mapi::CC);
    empfaenger(auftrag.fbcc, mapi::BCC);
    const bool mit_titeln = !auftrag.ftitel.isEmpty() && auftrag.ftitel.size() == auftrag.fanlagen.size();
    for (int i = 0; i < auftrag.fanlagen.size(); ++i)
        nachricht.fanlagen.push_back({auftrag.fanlagen.at(i), mit_titeln ? auftrag.ftitel.at(i) : auftrag.fanlagen.at(i)});

    const uint32_t rc = z.bibliothek->sende(z.sitzung, nachricht, mapi::DIALOG);
    if (rc == mapi::ERFOLG) {
        z.letzter_fehler = 0;
        return true;
    }
    const QString meldung = sendefehler(rc);
    if (!meldung.isEmpty()) ftext = meldung;
    ftext += QStringLiteral("\nFehler beim Senden der EMail");
    z.letzter_fehler = rc == mapi::USER_ABORT ? 0 : rc;
    return false;
}

bool CMapiMail::logoff()
{
    SMapiZustand& z = zustand();
    if (!ist_geladen() || !hat_sitzung()) return false;
    const uint32_t rc = z.bibliothek->logoff(z.sitzung);
    if (rc == mapi::ERFOLG) {
        z.letzter_fehler = 0;
        z.sitzung = 0;
        return true;
    }
    ftext = QStringLiteral("Fehler bei MAPI Logoff");
    z.letzter_fehler = rc;
    return false;
}

QString CMapiMail::gib_fehlername(uint32_t code) const
{
    if (code == mapi::E_INVALID_SESSION && fladestatus == 2)
        return QStringLiteral("INVALID_SESSION: unable to load '%1'").arg(gib_mapi_bibliotheksname());
    return gib_mapi_fehlername(code);
}

QString CMapiMail::gib_fehlertext() const
{
    const uint32_t code = gib_fehlercode();
    if (code == 0) return QString();
    const QString text = QStringLiteral("%1 (%2)").arg(ftext, gib_fehlername(code));
    qCDebug(mapi_log).noquote() << QStringLiteral("Mail-Error: %1").arg(text);
    return text;
}

void CMapiMail::beende_mapi()
{
    logoff();
    SMapiZustand& z = zustand();
    if (z.bibliothek) z.bibliothek.reset();
    z.sitzung = 0;
}
