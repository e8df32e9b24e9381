// The program's HTTP(S) access object: proxy from the settings, proxy
// credentials on demand, error texts of its requests, and an optional
// watchdog for certificate queries.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>
#include <QStringList>

#include <cstdint>
#include <string>

class CQString;
class QAuthenticator;
class QNetworkProxy;
template <class T>
class CVariableSteuer;

// "/Privat/proxy/..." settings read by the manager.
CVariableSteuer<std::string>& gib_sv_proxy_host();
CVariableSteuer<unsigned int>& gib_sv_proxy_port();
CVariableSteuer<std::string>& gib_sv_proxy_user();
CVariableSteuer<std::string>& gib_sv_proxy_pass();
// The clear proxy password (a value stored the old way is stored again in
// the new form); "" when there is none or it cannot be read.
CQString gib_proxy_kennwort();

// Codes 11, 12 and 17 clear melden, code 23 clears ssl_vorhanden; both start
// true (set by the caller).
void bewerte_ssl_fehler(QSslError::SslError fehler, bool& melden, bool& ssl_vorhanden);

class CQNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    // No parent: the creator owns the manager.
    CQNetworkAccessManager();
    ~CQNetworkAccessManager() override;

    // For requests created afterwards: a 10-second watchdog that aborts a
    // request still running once the certificate chain has arrived.
    void setze_zertifikatabfrage(bool an) { fzertifikatabfrage = an; }
    QStringList gib_fehlerliste() const { return ffehlerliste; }

    // Read access for owners and tests.
    bool ist_zertifikatabfrage() const { return fzertifikatabfrage; }
    bool ist_abbruch_zeitablauf() const { return fabbruch_zeitablauf; }
    int32_t gib_proxy_anfragen() const { return fproxy_anfragen; }
    QNetworkReply* gib_antwort() const { return fantwort; }

    // Watchdog interval in ms (10000); tests shorten it.
    static void setze_zeitablauf_ms(int ms);
    static int gib_zeitablauf_ms();

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& anfrage,
                                 QIODevice* daten) override;

private slots:
    void SLOTmetaDataChanged();
    void SlotsslErrors(const QList<QSslError>&);
    void SLOTRequestFinished();
    void SLOTproxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* auth);
    void SLOThttpError(QNetworkReply::NetworkError);
    void SLOTtimeout();

private:
    QNetworkReply* fantwort = nullptr;
    bool fzertifikatabfrage = false;
    bool fabbruch_zeitablauf = false;
    int32_t fproxy_anfragen = 0;
    QStringList ffehlerliste;
    // Host and port of the proxy set at construction (empty: none of our own).
    QString fproxy_host;
    quint16 fproxy_port = 0;
};
