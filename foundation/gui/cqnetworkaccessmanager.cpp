/*
 * Sends requests through the configured HTTP proxy, if there is one, and collects error texts for
 * the caller. The constructor reads the proxy settings once, while SLOTproxyAuthenticationRequired
 * reads them again whenever a proxy asks for credentials. createRequest stores the new reply in
 * fantwort and connects its signals; the slots work on that field rather than on the sender, so
 * requests need to run one after another. SlotsslErrors and SLOThttpError add to ffehlerliste,
 * which is not emptied between requests.
 */
#include "foundation/gui/cqnetworkaccessmanager.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/meldung.h"

#include <QAuthenticator>
#include <QMetaType>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QTimer>

#include <atomic>

CVariableSteuer<std::string>& gib_sv_proxy_host()
{
    static CQStringSteuer variable(CQString("/Privat/proxy/proxy_host"), std::string(), CQString(), false);
    return variable;
}

CVariableSteuer<unsigned int>& gib_sv_proxy_port()
{
    // The default stands for no port and has to be turned into 0 before the cast to quint16; cast
    // directly, 99999999 would become port 57599.
    static CVariableSteuer<unsigned int> variable("/Privat/proxy/proxy_port", 99999999u, "", "");
    return variable;
}

CVariableSteuer<std::string>& gib_sv_proxy_user()
{
    static CQStringSteuer variable(CQString("/Privat/proxy/proxy_user"), std::string(), CQString(), false);
    return variable;
}

CQString gib_proxy_kennwort()
{
    // The lambda lets the helper write a renewed value back into the same setting, so merely
    // asking for the password can change what is stored.
    return lies_geheimnis_und_erneuere(CQString(gib_sv_proxy_pass().gib_wert()),
                                       [](const CQString& neu) { gib_sv_proxy_pass().setze_wert(neu.toStdString()); });
}

CVariableSteuer<std::string>& gib_sv_proxy_pass()
{
    // Password: held enciphered, shown masked.
    static CQStringSteuer variable(CQString("/Privat/proxy/proxy_pass"), std::string(),
                                   CQString("Kennwort des Proxy Users"), true);
    return variable;
}

namespace {

std::atomic<int> g_zeitablauf_ms{10000};

const CQString& name_manager()
{
    static const CQString name("CQNetworkAccessManager");
    return name;
}

void logge(int typ, const QString& text)
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), name_manager(), CQString(text));
}


void registriere_typen()
{
    // The static initialiser registers the types once per process, when the first manager is
    // built. Qt needs them registered to pass these signal arguments through queued connections.
    static const bool registriert = [] {
        qRegisterMetaType<QList<QSslError>>("QList<QSslError>");
        qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
        return true;
    }();
    (void)registriert;
}

}  // namespace

// Clears flags but never sets them, so ssl_vorhanden keeps a false from an earlier error in the
// list. NoSslSupport leaves melden true and is therefore still reported.
void bewerte_ssl_fehler(QSslError::SslError fehler, bool& melden, bool& ssl_vorhanden)
{
    switch (fehler) {
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        melden = false;
        break;
    case QSslError::NoSslSupport:
        ssl_vorhanden = false;
        break;
    default:
        break;
    }
}

void CQNetworkAccessManager::setze_zeitablauf_ms(int ms) { g_zeitablauf_ms = ms; }
int CQNetworkAccessManager::gib_zeitablauf_ms() { return g_zeitablauf_ms; }

CQNetworkAccessManager::CQNetworkAccessManager() : QNetworkAccessManager(nullptr)
{
    registriere_typen();
    const std::string host = gib_sv_proxy_host().gib_wert();
    if (!host.empty()) {
        QNetworkProxy proxy;
        proxy.setHostName(QString::fromStdString(host));
        unsigned int port = gib_sv_proxy_port().gib_wert();
        if (port == 99999999u) port = 0;
        proxy.setPort(static_cast<quint16>(port));
        const std::string user = gib_sv_proxy_user().gib_wert();
        if (!user.empty()) {
            proxy.setUser(QString::fromStdString(user));
            const std::string pass = gib_sv_proxy_pass().gib_wert();
            if (!pass.empty()) proxy.setPassword(gib_proxy_kennwort());
        }
        proxy.setType(QNetworkProxy::HttpProxy);
        // setProxy takes a copy, so host, port, credentials and type have to be complete by now.
        // Without a host it is not called and Qt's usual proxy choice applies.
        setProxy(proxy);
        fproxy_host = proxy.hostName();
        fproxy_port = proxy.port();
    }
    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &CQNetworkAccessManager::SLOTproxyAuthenticationRequired);
}

CQNetworkAccessManager::~CQNetworkAccessManager() = default;

QNetworkReply* CQNetworkAccessManager::createRequest(Operation operation,
                                                     const QNetworkRequest& anfrage,
                                                     QIODevice* daten)
{
    fantwort = QNetworkAccessManager::createRequest(operation, anfrage, daten);
    connect(fantwort, &QNetworkReply::metaDataChanged, this,
            &CQNetworkAccessManager::SLOTmetaDataChanged);
    connect(fantwort, &QNetworkReply::sslErrors, this, &CQNetworkAccessManager::SlotsslErrors);
    connect(fantwort, &QNetworkReply::finished, this,
            &CQNetworkAccessManager::SLOTRequestFinished);
    connect(fantwort, &QNetworkReply::errorOccurred, this,
            &CQNetworkAccessManager::SLOThttpError);
    if (fzertifikatabfrage) {
        auto* zeitgeber = new QTimer(this);
        connect(zeitgeber, &QTimer::timeout, this, &CQNetworkAccessManager::SLOTtimeout);
        zeitgeber->setSingleShot(true);
        zeitgeber->start(g_zeitablauf_ms);
    }
    return fantwort;
}

void CQNetworkAccessManager::SLOTmetaDataChanged()
{
    if (fantwort == nullptr || fantwort->error() != QNetworkReply::NoError) return;
    if (!fantwort->isRunning() && !fantwort->isFinished()) fantwort->abort();
}

void CQNetworkAccessManager::SlotsslErrors(const QList<QSslError>& fehlerliste)
{
    bool ssl_vorhanden = true;
    for (const QSslError& fehler : fehlerliste) {
        bool melden = true;
        bewerte_ssl_fehler(fehler.error(), melden, ssl_vorhanden);
        // An expired certificate, code 6, is listed as "SSL-Fehler:(6) ...", while code 11 adds
        // nothing here. The slot does not call ignoreSslErrors, so leaving out a text does not
        // accept the certificate.
        if (melden)
            ffehlerliste.append(tr("SSL-Fehler:(%1) %2")
                                    .arg(static_cast<int>(fehler.error()))
                                    .arg(fehler.errorString()));
    }
}

void CQNetworkAccessManager::SLOTRequestFinished() {}

void CQNetworkAccessManager::SLOThttpError(QNetworkReply::NetworkError code)
{
    // The abort from SLOTtimeout arrives here as a cancellation and is not recorded as an error; a
    // cancellation without that flag is logged and listed.
    if (code == QNetworkReply::OperationCanceledError && fabbruch_zeitablauf) return;
    const QString text = tr("Netzwerkzugriff fehlgeschlagen: %1")
                             .arg(fantwort != nullptr ? fantwort->errorString() : QString());
    logge(E_EINGABEFEHLER, text);
    ffehlerliste.append(text);
}

void CQNetworkAccessManager::SLOTtimeout()
{
    if (!fzertifikatabfrage || fantwort == nullptr) return;
    const bool laeuft = fantwort->isRunning();
    const bool mit_kette = !fantwort->sslConfiguration().peerCertificateChain().isEmpty();
    // Aborts only a reply that still runs although its chain is there, for example one still
    // loading its body after 10000 ms. With no chain yet the request runs on and is not checked
    // again, because its timer fires once.
    if (laeuft && mit_kette) {
        logge(E_WARNUNG,
              tr("Zeitablauf bei Zertifikatabfrage von %1").arg(fantwort->url().toString()));
        // Set before abort(), which emits errorOccurred during the call; set later, SLOThttpError
        // would list the abort as a failure.
        fabbruch_zeitablauf = true;
        fantwort->abort();
    }
}

void CQNetworkAccessManager::SLOTproxyAuthenticationRequired(const QNetworkProxy& proxy,
                                                             QAuthenticator* auth)
{
    if (auth == nullptr) return;
    // Credentials go only to the proxy of the settings, never to another
    // proxy that asks (for instance one of the platform's choice).
    const QString host = QString::fromStdString(gib_sv_proxy_host().gib_wert());
    unsigned int port = gib_sv_proxy_port().gib_wert();
    if (port == 99999999u) port = 0;
    // The port is compared after the same conversion as in the constructor, so an unset port
    // matches a proxy with port 0. Queries refused here leave fproxy_anfragen unchanged.
    if (host.isEmpty() || host.compare(proxy.hostName(), Qt::CaseInsensitive) != 0 ||
        static_cast<quint16>(port) != proxy.port()) {
        logge(E_EINGABEFEHLER,
              tr("Proxy-Server Authentification: Anmeldedaten nur für den eingestellten "
                 "Proxy-Server (%1)")
                  .arg(proxy.hostName()));
        return;
    }

    const std::string user = gib_sv_proxy_user().gib_wert();
    const std::string pass = gib_sv_proxy_pass().gib_wert();
    auto liefere = [&] {
        auth->setUser(QString::fromStdString(user));
        auth->setPassword(gib_proxy_kennwort());
    };
    // The counter belongs to the manager, not to a single request. With a wrong password the first
    // query gets the credentials, the second only logs and leaves auth untouched, so Qt ends the
    // request with an authentication error, and from the third on they are supplied again.
    if (fproxy_anfragen == 0) {
        fproxy_anfragen = 1;
        if (user.empty())
            logge(E_EINGABEFEHLER,
                  tr("Proxy-Server Authentification: fehlender Proxy Benutzername"));
        else
            liefere();
    } else if (fproxy_anfragen == 1) {
        fproxy_anfragen = 2;
        if (pass.empty())
            logge(E_EINGABEFEHLER,
                  tr("Proxy-Server Authentification:  fehlendes Proxy Benutzerkennwort"));
        else
            logge(E_EINGABEFEHLER,
                  tr("Proxy-Server Authentification:  falsches Proxy Benutzerkennwort"));
    } else {
        liefere();
    }
}
