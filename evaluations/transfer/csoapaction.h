// The SOAP request runner of the DVGW transfer: its construction sends one
// request (POST of a SOAP message, or GET when no method namespace is set),
// answers authentication requests, reports SSL errors, waits for the answer
// while the calling thread's events are processed and writes the evaluated
// answer into the job's log.
#pragma once

#include "evaluations/transfer/qtsoap.h"

#include <QList>
#include <QObject>
#include <QSslError>

class CCBaseLog;
#include <QAuthenticator>
class QByteArray;
class QNetworkAccessManager;
#include <QNetworkProxy>
#include <QNetworkReply>

class CSoapAction : public QObject {
    Q_OBJECT
public:
    // Returns when the answer was evaluated, the request was ended by an
    // authentication, proxy or address failure, or the log reports a cancel
    // request. antwort gets the raw answer when one without fault came.
    CSoapAction(CCBaseLog* log, const QtSoapMessage& nachricht, QByteArray* antwort,
                bool ausfuehrlich, bool testsystem);
    ~CSoapAction() override;

    bool ist_fertig() const { return ffertig; }

public slots:
    void SLOTAuthenticationRequired(QNetworkReply* antwort, QAuthenticator* auth);
    void SLOTproxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* auth);
    void SlotsslErrors(QNetworkReply* antwort, const QList<QSslError>& fehler);
    void getResponse(const QtSoapMessage& antwort);

private:
    void beende();
    void liste_struktur(const QtSoapType& wert, int ebene);

    bool ffertig = false;
    bool fausfuehrlich;
    bool ftestsystem;
    int fauth_versuche = 0;
    int fproxy_versuche = 0;
    QtSoapHttpTransport* ftransport;
    QNetworkAccessManager* fnetz;
    CCBaseLog* flog;
    QByteArray* fantwort;
};
