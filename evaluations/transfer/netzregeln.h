// Rules shared by the SOAP runner and the download job: proxy from the
// settings, one answer to each authentication request, SSL errors as error
// lines, the time limit of a request and the waiting loop of the worker.
#pragma once

#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QNetworkProxy>
#include <QSslError>

#include <functional>

class CCBaseLog;
class QAuthenticator;
class QNetworkAccessManager;

// Time without data after which a SOAP request or download fails (ms);
// 60 s unless set.
int gib_netz_zeitlimit_ms();
void setze_netz_zeitlimit_ms(int ms);

// The proxy of "/Privat/proxy/...": NoProxy when no host is set. A host
// with an unset or impossible port gives an error text and no proxy.
// mit_zugangsdaten: user and deciphered password go into the proxy.
QNetworkProxy gib_proxy(bool mit_zugangsdaten, CQString* fehler);
// Sets the proxy on the manager; false (error line, job failed) when the
// port is unusable: no request may be sent then.
bool richte_proxy_ein(QNetworkAccessManager& netz, bool mit_zugangsdaten, CCBaseLog* log,
                      const CQString& methode);
CQString gib_proxy_benutzer();
// The deciphered proxy password is the settings layer's gib_proxy_kennwort().

// One answer to an authentication request. The first is answered from the
// given user and password (none without user), a second ends the request.
// Returns true when the request goes on; false: error line written, job
// failed, the caller ends the request.
bool beantworte_anmeldung(bool proxy, int& versuche, bool ausfuehrlich, const CQString& benutzer,
                          const CQString& kennwort, QAuthenticator* auth, CCBaseLog* log);

// Every error as the error line "SSl-Fehler:%1 "; none is ignored.
void melde_ssl_fehler(const QList<QSslError>& fehler, CCBaseLog* log);

// Processes the calling thread's events until fertig() is true or the log
// reports the user's cancel request; wakes at least every 50 ms.
void warte_auf(const std::function<bool()>& fertig, CCBaseLog* log);

// Text of a control variable ("" and false when the key is not there).
CQString lies_steuertext(const CQString& schluessel, bool* vorhanden = nullptr);
// Sets a control variable from text; false without it.
bool schreibe_steuertext(const CQString& schluessel, const CQString& wert);
