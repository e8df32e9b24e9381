#include "tools/mailbridge/mailbridge.h"

#include "foundation/core/bauversion.h"
#include "foundation/steuer/umgebung.h"
#include "tools/mailbridge/cmapimail.h"
#include "tools/mailbridge/schnittstellendatei.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(mailbridge_log, "orvesta.mailbridge", QtInfoMsg)

namespace {

const char* const PROGRAMMNAME = "MailBridge";

// The result file, written with CR LF; a symbolic link is not followed.
class CErgebnisdatei {
public:
    bool oeffne(const QString& pfad)
    {
        const int fd = ::open(QFile::encodeName(pfad).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        if (!fdatei.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return false;
        }
        return true;
    }
    bool ist_offen() const { return fdatei.isOpen(); }
    void zeile(const QString& art, const QString& text)
    {
        if (!ist_offen()) return;
        fdatei.write((art + QLatin1Char(';') + text + QStringLiteral("\r\n")).toUtf8());
        fdatei.flush();
    }
    void schliesse()
    {
        if (ist_offen()) fdatei.close();
    }

private:
    QFile fdatei;
};

void schreibe(std::FILE* strom, const QString& zeile)
{
    const QByteArray text = zeile.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), strom);
    std::fflush(strom);
}

int sende_aus_schnittstelle(const QString& pfad, CMailKonsole& konsole)
{
    SSchnittstelle s;
    switch (lese_schnittstellendatei(pfad, s)) {
    case ESchnittstelle::nicht_lesbar:
        konsole.fehler(QStringLiteral("Konnte Interfacedatei '%1' nicht oeffnen.").arg(pfad));
        return -1;
    case ESchnittstelle::gelesen:
        for (const QString& zeile : gib_protokollzeilen(pfad, s)) konsole.info(zeile);
        break;
    case ESchnittstelle::fehlt:
        break;
    }

    konsole.info(QStringLiteral("vor InitMAPI"));
    CMapiMail mail;
    if (mail.gib_fehlercode() != 0) {
        konsole.fehler(QStringLiteral("Fehler beim Mailinterface !"));
        konsole.fehler(mail.gib_fehlertext());
        return -1;
    }
    konsole.info(QStringLiteral("vor MAPI-Logon"));
    if (mail.logon(s.fprofil, QString())) {
        konsole.info(QStringLiteral("vor MAPI-Send"));
        if (mail.sende_mail(s.fauftrag)) {
            konsole.info(QStringLiteral("Email gesendet: %1").arg(s.fauftrag.fbetreff));
        } else if (mail.gib_fehlercode() != 0) {
            konsole.fehler(QStringLiteral("Fehler beim Mailinterface !"));
            konsole.fehler(mail.gib_fehlertext());
            return -1;
        }
        konsole.info(QStringLiteral("vor MAPI-Logoff"));
        mail.logoff();
    } else if (mail.gib_fehlercode() != 0) {
        konsole.fehler(QStringLiteral("Fehler beim Mailinterface !"));
        konsole.fehler(mail.gib_fehlertext());
        return -1;
    }
    return 0;
}

// The mail client's items cannot be saved here: no such interface.
int speichere_aus_mailclient(EMailModus modus, CErgebnisdatei& ergebnis, CMailKonsole& konsole)
{
    const QString text = QStringLiteral("Modus '%1': Speichern aus dem Mail-Client nicht verfuegbar (%2)")
                             .arg(gib_modusname(modus), gib_mapi_fehlername(mapi::E_NOT_SUPPORTED));
    konsole.fehler(QStringLiteral("Fehler beim Mailinterface !"));
    konsole.fehler(text);
    ergebnis.zeile(QStringLiteral("err"), text);
    return -1;
}

}  // namespace

QString gib_modusname(EMailModus modus)
{
    switch (modus) {
    case EMailModus::mail: return QStringLiteral("Mail");
    case EMailModus::anlage: return QStringLiteral("Anlage");
    case EMailModus::ms_mapi: break;
    }
    return QStringLiteral("MS-MAPI");
}

QString gib_versionszeile()
{
    return QStringLiteral("%1 %2 Version %3 vom %4")
        .arg(QLatin1String(PROGRAMMNAME), ist_64bit_system() ? QStringLiteral("64bit") : QStringLiteral("32bit"),
             gib_projektversion(), gib_baudatum_text());
}

QString gib_kopfzeile(EMailModus modus)
{
    return QStringLiteral("inf;%1 (%2 %3) %4")
        .arg(QLatin1String(PROGRAMMNAME), gib_projektversion(), gib_baudatum_text(), gib_modusname(modus));
}

SMailAufruf lies_mailaufruf(const QStringList& argumente)
{
    SMailAufruf a;
    const auto ist = [](const QString& arg, const char* option) {
        return arg.compare(QLatin1String(option), Qt::CaseInsensitive) == 0;
    };
    for (int i = 0; i < argumente.size(); ++i) {
        const QString& arg = argumente.at(i);
        const bool hat_wert = i + 1 < argumente.size();
        const QString wert = hat_wert ? argumente.at(i + 1) : QString();
        if (ist(arg, "-version")) {
            a.fversion = true;
            return a;
        }
        if (ist(arg, "-mail")) {
            a.fmodus = EMailModus::mail;
        } else if (ist(arg, "-anlage")) {
            a.fmodus = EMailModus::anlage;
        } else if (ist(arg, "-mapi")) {
            a.fmodus = EMailModus::ms_mapi;
            if (hat_wert) a.fschnittstelle = wert;
        } else if (ist(arg, "-dest")) {
            if (hat_wert) a.fziel = wert;
        } else if (ist(arg, "-name")) {
            if (hat_wert) a.fname = wert;
        } else if (ist(arg, "-back")) {
            if (hat_wert) a.fergebnisdatei = wert;
        } else if (ist(arg, "-wd")) {
            // The desktop's working folder: not the interface file.
            ++i;
        } else if (!arg.startsWith(QLatin1Char('-')) && i > 0 && a.fmodus == EMailModus::ms_mapi) {
            a.fschnittstelle = arg;
        }
    }
    return a;
}

void CStandardKonsole::info(const QString& zeile) { schreibe(stdout, zeile); }

void CStandardKonsole::fehler(const QString& zeile) { schreibe(stderr, zeile); }

int fuehre_mailbridge_aus(const QStringList& argumente, CMailKonsole& konsole)
{
    konsole.info(gib_versionszeile() + QLatin1Char('\n'));
    const SMailAufruf aufruf = lies_mailaufruf(argumente);
    if (aufruf.fversion) return 0;

    CErgebnisdatei ergebnis;
    int resultat = 0;
    if (aufruf.fmodus == EMailModus::ms_mapi) {
        if (aufruf.fschnittstelle.isEmpty()) {
            konsole.fehler(QStringLiteral("Fehlende Angabe fuer Interfacedatei"));
            return -1;
        }
        qCDebug(mailbridge_log).noquote() << QStringLiteral("Interfacedatei '") + aufruf.fschnittstelle +
                                                 QLatin1Char('\'');
        resultat = sende_aus_schnittstelle(aufruf.fschnittstelle, konsole);
    } else {
        const QString pfad = aufruf.fergebnisdatei.isEmpty()
                                 ? QDir::tempPath() + QLatin1Char('/') + QStringLiteral("MailBridge_result.csv")
                                 : aufruf.fergebnisdatei;
        if (ergebnis.oeffne(pfad)) ergebnis.zeile(QStringLiteral("inf"), gib_kopfzeile(aufruf.fmodus).mid(4));
        resultat = speichere_aus_mailclient(aufruf.fmodus, ergebnis, konsole);
    }
    if (resultat < 0) konsole.fehler(QStringLiteral("\n\n- Programmende mit Fehlern -\n"));
    ergebnis.schliesse();
    return resultat;
}
