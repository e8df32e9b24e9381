#include "evaluations/transfer/cgethtml.h"

#include "evaluations/transfer/cloadhtml.h"
#include "evaluations/transfer/netzregeln.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqhtml.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkRequest>
#include <QTimer>

#include <limits>

namespace {

int http_status(const QNetworkReply* antwort)
{
    return antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool ist_https(const QUrl& adresse)
{
    return adresse.isValid() && adresse.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

}  // namespace

CGetHtml::CGetHtml(CCBaseLog* log, const CQString& adresse, QByteArray* daten, bool ausfuehrlich)
    : QObject(nullptr), fausfuehrlich(ausfuehrlich), flog(log), fdaten(daten),
      fstart_url(QUrl(adresse))
{
    if (flog) flog->schreibe_zeile(CQHtml::info_text(CQString(tr("Get: %1").arg(adresse))), 0);
    connect(&fnetz, &QNetworkAccessManager::finished, this, &CGetHtml::netFinished);
    connect(&fnetz, &QNetworkAccessManager::authenticationRequired, this,
            &CGetHtml::SLOTAuthenticationRequired);
    connect(&fnetz, &QNetworkAccessManager::sslErrors, this, &CGetHtml::SlotsslErrors);
    connect(&fnetz, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &CGetHtml::SLOTproxyAuthenticationRequired);
    fproxy_ok = richte_proxy_ein(fnetz, false, flog, CQString("CGetHtml"));
}

CGetHtml::~CGetHtml()
{
    if (fnetzantwort) {
        disconnect(fnetzantwort, nullptr, this, nullptr);
        fnetzantwort->abort();
    }
}

void CGetHtml::setze_ziel(QFile* ziel)
{
    fziel = ziel;
    if (flog && ziel)
        flog->schreibe_zeile(CQHtml::info_text(CQString(tr("Destination: %1").arg(ziel->fileName()))), 0);
}

void CGetHtml::setze_pruefsumme(const QString& sha256_hex) { fsoll_summe = sha256_hex.trimmed().toLower(); }

void CGetHtml::fehlerzeile(const QString& text)
{
    if (!flog) return;
    flog->schreibe_zeile(CQString(text), 2);
    flog->setze_fehler();
}

void CGetHtml::starte_anfrage(const QUrl& adresse)
{
    fabgebrochen = false;
    ffertig = false;
    fzeitablauf = false;
    furl = adresse;
    if (!fproxy_ok) {
        ffertig = true;
        return;
    }
    if (!ist_https(adresse)) {
        fehlerzeile(tr("Download abgelehnt: nur https-Adressen werden geladen (%1).").arg(adresse.toString()));
        ffertig = true;
        return;
    }
    if (fziel && fumleitungen == 0 && fsoll_summe.isEmpty()) {
        fehlerzeile(tr("Download abgelehnt: für die Zieldatei ist keine SHA-256-Prüfsumme angegeben."));
        ffertig = true;
        return;
    }
    fsumme.reset();
    QNetworkRequest anfrage(adresse);
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    fnetzantwort = fnetz.get(anfrage);
    connect(fnetzantwort, &QNetworkReply::readyRead, this, &CGetHtml::httpReadyRead);
    connect(fnetzantwort, &QNetworkReply::downloadProgress, this, &CGetHtml::updateDataReadProgress);
    connect(fnetzantwort, &QNetworkReply::errorOccurred, this, &CGetHtml::error_slot);
    fletzte_daten.start();

    QTimer wecker;
    wecker.start(50);
    while (fnetzantwort) {
        if (flog && flog->gib_abbruch()) {
            fabgebrochen = true;
            fnetzantwort->abort();
            break;
        }
        if (ffertig) break;
        if (fnetzantwort->isFinished()) {
            netFinished(fnetzantwort);
            break;
        }
        const int limit = gib_netz_zeitlimit_ms();
        if (limit > 0 && fletzte_daten.elapsed() > limit) {
            fzeitablauf = true;
            fehlerzeile(tr("Download failed: %1.").arg(tr("Zeitüberschreitung: keine Daten seit %1 s").arg(limit / 1000.0)));
            fnetzantwort->abort();
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // A refused login or a cancel leaves the reply: it ends here.
    if (fnetzantwort && ffertig && !fnetzantwort->isFinished()) {
        QNetworkReply* antwort = fnetzantwort;
        fabgebrochen = true;
        antwort->abort();
        gib_frei(antwort);
    }
}

bool CGetHtml::ist_inhalt(QNetworkReply* antwort) const
{
    const int status = http_status(antwort);
    return status >= 200 && status < 300;
}

void CGetHtml::gib_frei(QNetworkReply* antwort)
{
    if (!antwort) return;
    disconnect(antwort, nullptr, this, nullptr);
    antwort->deleteLater();
    if (antwort == fnetzantwort) fnetzantwort = nullptr;
}

void CGetHtml::httpReadyRead()
{
    fletzte_daten.start();
    if (!fziel || !fnetzantwort || sender() != fnetzantwort) return;
    // Redirect and error bodies never go into the file.
    if (!ist_inhalt(fnetzantwort)) return;
    const QByteArray teil = fnetzantwort->readAll();
    fsumme.addData(teil);
    fziel->write(teil);
}

void CGetHtml::updateDataReadProgress(qint64 gelesen, qint64 gesamt)
{
    fletzte_daten.start();
    const qint64 grenze = std::numeric_limits<unsigned int>::max();
    // Only the announced size of content counts (not that of a redirect).
    const bool angekuendigt = fnetzantwort && ist_inhalt(fnetzantwort)
                              && fnetzantwort->header(QNetworkRequest::ContentLengthHeader).isValid();
    if (fgesamt == 0 && gesamt >= 0 && angekuendigt) {
        fgesamt = gesamt;
        if (flog) {
            flog->setze_gesamtschritte(static_cast<unsigned int>(std::min(gesamt, grenze)));
            flog->schreibe_zeile(CQHtml::info_text(CQString(tr("Total size: %1 Bytes").arg(gesamt))), 0);
        }
    }
    fgelesen = gelesen;
    if (flog) flog->setze_fortschritt(static_cast<unsigned int>(std::min(gelesen, grenze)));
}

void CGetHtml::netFinished(QNetworkReply* antwort)
{
    ffertig = true;
    if (!antwort || antwort != fnetzantwort) return;
    if (fabgebrochen) {
        gib_frei(antwort);
        return;
    }
    const QByteArray rest = antwort->readAll();
    const QVariant ziel = antwort->attribute(QNetworkRequest::RedirectionTargetAttribute);
    const int status = http_status(antwort);
    if (antwort->error() == QNetworkReply::NoError && ziel.isValid() && status >= 300 && status < 400) {
        // The body of a redirect is no content.
        const QUrl neu = furl.resolved(ziel.toUrl());
        if (flog) flog->schreibe_zeile(CQString(tr("Redirect to %1").arg(neu.toString())), 1);
        furl = neu;
        ++fumleitungen;
        gib_frei(antwort);
        if (!ist_https(neu)) {
            fehlerzeile(tr("Umleitung abgelehnt: %1 ist keine https-Adresse.").arg(neu.toString()));
            return;
        }
        if (fumleitungen == 1) {
            starte_anfrage(neu);
            return;
        }
        fehlerzeile(tr("Zu viele Umleitungen: %1 wird nicht gefolgt.").arg(neu.toString()));
        return;
    }
    if (fziel && ist_inhalt(antwort)) {
        fsumme.addData(rest);
        fziel->write(rest);
        if (fdaten) fdaten->clear();
    } else if (fdaten) {
        *fdaten = rest;
        if (ist_inhalt(antwort)) fsumme.addData(rest);
    }
    if (fausfuehrlich && flog && fdaten)
        flog->schreibe_zeile(CQHtml::info_text(CQString(QString::fromUtf8(*fdaten))), 0);
    if (antwort->error() == QNetworkReply::NoError) {
        if (!ist_inhalt(antwort))
            fehlerzeile(tr("Download failed: %1.").arg(tr("HTTP-Status %1").arg(status)));
        else
            pruefe_summe();
    }
    gib_frei(antwort);
}

void CGetHtml::pruefe_summe()
{
    if (fsoll_summe.isEmpty()) return;
    const QString ist = QString::fromLatin1(fsumme.result().toHex());
    if (ist == fsoll_summe) return;
    fehlerzeile(tr("SHA-256-Prüfsumme stimmt nicht (erwartet %1, erhalten %2); die Daten werden verworfen.")
                    .arg(fsoll_summe, ist));
    if (fziel) fziel->resize(0);
    if (fdaten) fdaten->clear();
}

void CGetHtml::error_slot(QNetworkReply::NetworkError code)
{
    ffertig = true;
    QNetworkReply* antwort = qobject_cast<QNetworkReply*>(sender());
    if (antwort == nullptr) antwort = fnetzantwort;
    if (antwort != fnetzantwort || !antwort) return;
    if (code != QNetworkReply::OperationCanceledError && !fzeitablauf && !fabgebrochen) {
        fehlerzeile(tr("Download failed: %1.").arg(antwort->errorString()));
        // The body that came with the error, never into the file.
        if (fdaten) *fdaten = antwort->readAll();
    }
    gib_frei(antwort);
}

void CGetHtml::SLOTAuthenticationRequired(QNetworkReply*, QAuthenticator* auth)
{
    if (ffertig) return;
    // A refused login ends the request without a further line.
    if (!beantworte_anmeldung(false, fauth_versuche, fausfuehrlich, html_benutzer, html_kennwort, auth, flog))
        ffertig = fabgebrochen = true;
}

void CGetHtml::SLOTproxyAuthenticationRequired(const QNetworkProxy&, QAuthenticator* auth)
{
    if (ffertig) return;
    if (!beantworte_anmeldung(true, fproxy_versuche, fausfuehrlich, gib_proxy_benutzer(),
                              gib_proxy_kennwort(), auth, flog))
        ffertig = fabgebrochen = true;
}

void CGetHtml::SlotsslErrors(QNetworkReply*, const QList<QSslError>& fehler)
{
    melde_ssl_fehler(fehler, flog);
}
