// The mail system of this platform: the desktop's mail client, started
// through xdg-email with an argument vector. It knows no profiles and has no
// address book; its compose window is the send window.
#include "tools/mailbridge/cmapimail.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

const char* const PROGRAMM = "xdg-email";
// The mail client gets one mailto URL; a single argument may hold 128 KiB.
constexpr int HOECHSTE_URLLAENGE = 120000;

class CXdgEmail : public CMapiBibliothek {
public:
    explicit CXdgEmail(const QString& programm) : fprogramm(programm) {}

    uint32_t logon(const QString* profil, const QString*, uint32_t, uintptr_t& sitzung) override
    {
        // The mail client has its own accounts: no profile names one.
        if (profil) {
            sitzung = 0;
            return mapi::E_LOGIN_FAILURE;
        }
        sitzung = 1;
        return mapi::ERFOLG;
    }
    uint32_t logoff(uintptr_t) override { return mapi::ERFOLG; }
    uint32_t loese_name_auf(uintptr_t, const QString&, QString&) override { return mapi::E_NOT_SUPPORTED; }
    uint32_t sende(uintptr_t sitzung, const SMapiNachricht& nachricht, uint32_t) override;

private:
    QString fprogramm;
};

int url_laenge(const QString& text) { return QUrl::toPercentEncoding(text).size(); }

uint32_t CXdgEmail::sende(uintptr_t sitzung, const SMapiNachricht& nachricht, uint32_t)
{
    if (sitzung == 0) return mapi::E_INVALID_SESSION;
    QStringList argumente{QStringLiteral("--utf8")};
    int laenge = url_laenge(nachricht.fbetreff) + url_laenge(nachricht.ftext);
    if (!nachricht.fbetreff.isEmpty()) argumente << QStringLiteral("--subject") << nachricht.fbetreff;
    if (!nachricht.ftext.isEmpty()) argumente << QStringLiteral("--body") << nachricht.ftext;
    QStringList an;
    for (const SMapiEmpfaenger& e : nachricht.fempfaenger) {
        if (e.fname.trimmed().isEmpty()) continue;
        laenge += url_laenge(e.fname);
        if (e.fklasse == mapi::CC) {
            argumente << QStringLiteral("--cc") << e.fname;
        } else if (e.fklasse == mapi::BCC) {
            argumente << QStringLiteral("--bcc") << e.fname;
        } else {
            // xdg-email would read it as an option.
            if (e.fname.startsWith(QLatin1Char('-'))) return mapi::E_INVALID_RECIPS;
            an << e.fname;
        }
    }
    for (const SMapiAnlage& a : nachricht.fanlagen) {
        QString pfad = a.fpfad;
        pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QFileInfo info(pfad);
        if (!info.isFile()) return mapi::E_ATTACHMENT_NOT_FOUND;
        if (!info.isReadable()) return mapi::E_ATTACHMENT_OPEN_FAILURE;
        argumente << QStringLiteral("--attach") << info.absoluteFilePath();
        laenge += url_laenge(info.absoluteFilePath());
    }
    if (laenge > HOECHSTE_URLLAENGE) return mapi::E_TEXT_TOO_LARGE;
    argumente << an;

    QProcess prozess;
    prozess.setProgram(fprogramm);
    prozess.setArguments(argumente);
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    prozess.start();
    if (!prozess.waitForStarted(30000)) return mapi::E_FAILURE;
    // The call returns when the mail client has taken the message.
    prozess.waitForFinished(-1);
    if (prozess.exitStatus() != QProcess::NormalExit) return mapi::E_FAILURE;
    switch (prozess.exitCode()) {
    case 0: return mapi::ERFOLG;
    case 2: return mapi::E_ATTACHMENT_NOT_FOUND;
    default: return mapi::E_FAILURE;
    }
}

}  // namespace

QString gib_mapi_bibliotheksname() { return QString::fromLatin1(PROGRAMM); }

std::unique_ptr<CMapiBibliothek> lade_mapi_bibliothek()
{
    const QString programm = QStandardPaths::findExecutable(gib_mapi_bibliotheksname());
    if (programm.isEmpty()) return nullptr;
    return std::make_unique<CXdgEmail>(programm);
}
