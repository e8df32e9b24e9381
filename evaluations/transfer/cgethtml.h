// The downloader of the HTTP download job: one GET over https, at most one
// redirect followed (never to a plain address), the body into the caller's
// buffer or a file, progress in bytes, an optional SHA-256 check.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QUrl>

class CCBaseLog;
#include <QAuthenticator>
class QFile;
#include <QNetworkProxy>

class CGetHtml : public QObject {
    Q_OBJECT
public:
    CGetHtml(CCBaseLog* log, const CQString& adresse, QByteArray* daten, bool ausfuehrlich);
    ~CGetHtml() override;

    void setze_ziel(QFile* ziel);
    // Expected SHA-256 of the body (hex); a file download needs one.
    void setze_pruefsumme(const QString& sha256_hex);
    // Runs one request to its end (a first redirect included).
    void starte_anfrage(const QUrl& adresse);
    const QUrl& gib_start_url() const { return fstart_url; }

public slots:
    void netFinished(QNetworkReply* antwort);
    void SLOTAuthenticationRequired(QNetworkReply* antwort, QAuthenticator* auth);
    void SlotsslErrors(QNetworkReply* antwort, const QList<QSslError>& fehler);
    void SLOTproxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* auth);
    void httpReadyRead();
    void updateDataReadProgress(qint64 gelesen, qint64 gesamt);
    void error_slot(QNetworkReply::NetworkError code);

private:
    bool ist_inhalt(QNetworkReply* antwort) const;
    void fehlerzeile(const QString& text);
    void gib_frei(QNetworkReply* antwort);
    void pruefe_summe();

    bool ffertig = false;
    bool fausfuehrlich;
    int fauth_versuche = 0;
    int fproxy_versuche = 0;
    int fumleitungen = 0;
    CCBaseLog* flog;
    QByteArray* fdaten;
    QUrl furl;
    QNetworkAccessManager fnetz;
    QNetworkReply* fnetzantwort = nullptr;
    QFile* fziel = nullptr;
    QUrl fstart_url;
    bool fabgebrochen = false;
    qint64 fgesamt = 0;
    qint64 fgelesen = 0;
    // Not in the reference layout: safety of the request.
    bool fproxy_ok = true;
    bool fzeitablauf = false;
    QElapsedTimer fletzte_daten;
    QString fsoll_summe;
    QCryptographicHash fsumme{QCryptographicHash::Sha256};
};
