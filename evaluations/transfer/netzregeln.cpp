/*
 * Applies the network rules of the transfer to a request: proxy choice, login answers, SSL error
 * lines, time limit and the waiting loop. Failures go two ways at once, as an error line that
 * marks the job as failed in the log and as a return value that tells the caller to stop. The two
 * text functions at the end try the settings store first and fall back to the registered control
 * variable; gib_dvgw_portal_host reads its address through them.
 */
#include "evaluations/transfer/netzregeln.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QTimer>

#include <atomic>

namespace {

// Atomic, so one thread may set the limit while another reads it; being local to the function, it
// is initialised at the first call.
std::atomic<int>& zeitlimit()
{
    static std::atomic<int> ms{60000};
    return ms;
}

QString tr_netz(const char* text) { return QCoreApplication::translate("CSoapAction", text); }

// Without a log both the text and the failed mark are dropped, so callers must also report the
// failure through their return value.
void fehlerzeile(CCBaseLog* log, const QString& text)
{
    if (!log) return;
    log->schreibe_zeile(CQString(text), 2);
    log->setze_fehler();
}

}  // namespace

int gib_netz_zeitlimit_ms() { return zeitlimit(); }
void setze_netz_zeitlimit_ms(int ms) { zeitlimit() = ms; }

CQString gib_proxy_benutzer() { return CQString(QString::fromStdString(gib_sv_proxy_user().gib_wert())); }

QNetworkProxy gib_proxy(bool mit_zugangsdaten, CQString* fehler)
{
    const QString host = QString::fromStdString(gib_sv_proxy_host().gib_wert()).trimmed();
    if (host.isEmpty()) return QNetworkProxy(QNetworkProxy::NoProxy);
    const unsigned int port = gib_sv_proxy_port().gib_wert();
    // 99999999 stands for a port that was never set and gets its own text. The range check must
    // come before the cast to quint16 below, where 65536 would wrap to 0.
    if (port == 99999999u || port == 0u || port > 65535u) {
        if (fehler)
            *fehler = CQString(port == 99999999u
                                   ? tr_netz("Proxy-Port ist nicht gesetzt (Proxy-Server %1)").arg(host)
                                   : tr_netz("Proxy-Port %1 ist ungültig (Proxy-Server %2)").arg(port).arg(host));
        return QNetworkProxy(QNetworkProxy::NoProxy);
    }
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(port));
    const CQString benutzer = gib_proxy_benutzer();
    if (mit_zugangsdaten && !benutzer.isEmpty()) {
        proxy.setUser(benutzer);
        const CQString kennwort = gib_proxy_kennwort();
        if (!kennwort.isEmpty()) proxy.setPassword(kennwort);
    }
    CQCat::gib_instanz()->debug(
        CQString(QStringLiteral("Proxy: %1, Benutzer: %2").arg(host, QString(benutzer))));
    return proxy;
}

bool richte_proxy_ein(QNetworkAccessManager& netz, bool mit_zugangsdaten, CCBaseLog* log,
                      const CQString&)
{
    CQString fehler;
    const QNetworkProxy proxy = gib_proxy(mit_zugangsdaten, &fehler);
    // The error text decides, not the proxy type: a missing host and an unusable port both come
    // back as NoProxy, but only the second may stop the request.
    if (!fehler.isEmpty()) {
        fehlerzeile(log, fehler);
        return false;
    }
    if (proxy.type() != QNetworkProxy::NoProxy) netz.setProxy(proxy);
    return true;
}

bool beantworte_anmeldung(bool proxy, int& versuche, bool ausfuehrlich, const CQString& benutzer,
                          const CQString& kennwort, QAuthenticator* auth, CCBaseLog* log)
{
    // The caller keeps the counter for the length of a request. It goes up before the user name is
    // checked, so a missing name uses up the first attempt as well.
    if (versuche == 0) {
        ++versuche;
        if (ausfuehrlich && log)
            log->schreibe_zeile(CQString(proxy ? tr_netz("Proxy-Server erfordert Authentification")
                                               : tr_netz("Server erfordert Authentification")),
                                0);
        if (benutzer.isEmpty()) {
            fehlerzeile(log, proxy ? tr_netz("Proxy-Server Authentification: fehlender Proxy Benutzername")
                                   : tr_netz("Server Authentification: fehlender Benutzername !"));
            return false;
        }
    } else if (versuche == 1) {
        // Being asked a second time means the first answer was turned down; an empty password is
        // then named as the likely cause instead of a wrong one.
        ++versuche;
        if (proxy)
            fehlerzeile(log, kennwort.isEmpty()
                                 ? tr_netz("Proxy-Server Authentification:  fehlendes Proxy Benutzerkennwort ?")
                                 : tr_netz("Proxy-Server Authentification:  falsches Proxy Benutzerkennwort ?"));
        else
            fehlerzeile(log, kennwort.isEmpty() ? tr_netz("Server Authentification:  fehlendes Benutzerkennwort ?")
                                                : tr_netz("Server Authentification:  falsches Benutzerkennwort ?"));
        return false;
    }
    if (auth) {
        auth->setUser(benutzer);
        auth->setPassword(kennwort);
    }
    return true;
}

void melde_ssl_fehler(const QList<QSslError>& fehler, CCBaseLog* log)
{
    for (const QSslError& f : fehler)
        fehlerzeile(log, tr_netz("SSl-Fehler:%1 ").arg(f.errorString()));
}

void warte_auf(const std::function<bool()>& fertig, CCBaseLog* log)
{
    // WaitForMoreEvents blocks until an event arrives. The timer supplies one every 50 ms, so a
    // cancel request that only changes the log's state is still noticed.
    QTimer wecker;
    wecker.start(50);
    while (!fertig() && !(log && log->gib_abbruch()))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

CQString lies_steuertext(const CQString& schluessel, bool* vorhanden)
{
    const QVariant wert = gib_einstellung(schluessel, true);
    // The store can answer with a marker text instead of a value; the marker and values that are
    // no string both lead on to the registered variable.
    if (wert.type() == QVariant::String && wert.toString() != QLatin1String("? nicht gefunden ?")) {
        if (vorhanden) *vorhanden = true;
        return CQString(wert.toString());
    }
    // Store without connection: the registered variable itself.
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel.toStdString())) {
        if (vorhanden) *vorhanden = true;
        std::string text;
        return CQString(QString::fromStdString(v->gib_wert_str(text)));
    }
    if (vorhanden) *vorhanden = false;
    return CQString();
}

bool schreibe_steuertext(const CQString& schluessel, const CQString& wert)
{
    if (setze_einstellung(schluessel, wert)) return true;
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel.toStdString())) {
        v->setze_wert_str(wert.toStdString(), false);
        return true;
    }
    return false;
}
