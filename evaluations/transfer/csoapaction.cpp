#include "evaluations/transfer/csoapaction.h"

#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/netzregeln.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqhtml.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace {

const QString kNichtGefunden = QStringLiteral("? nicht gefunden ?");

// Normal lines carry outside text: shown escaped.
void zeile(CCBaseLog* log, const QString& text, int art)
{
    if (!log) return;
    log->schreibe_zeile(art == 0 ? CQHtml::info_text(CQString(text)) : CQString(text), art);
}

QString markierung(const QtSoapType& wert)
{
    switch (wert.type()) {
    case QtSoapType::Array: return QStringLiteral(" (Array)");
    case QtSoapType::Struct: return QStringLiteral(" (Struct)");
    case QtSoapType::Complex: return QStringLiteral(" (Complex)");
    default: return QStringLiteral(":");
    }
}

bool ist_zusammengesetzt(const QtSoapType& wert)
{
    return wert.type() == QtSoapType::Array || wert.type() == QtSoapType::Struct
           || wert.type() == QtSoapType::Complex;
}

}  // namespace

CSoapAction::CSoapAction(CCBaseLog* log, const QtSoapMessage& nachricht, QByteArray* antwort,
                         bool ausfuehrlich, bool testsystem)
    : QObject(nullptr), fausfuehrlich(ausfuehrlich), ftestsystem(testsystem),
      ftransport(new QtSoapHttpTransport(this)), fnetz(ftransport->networkAccessManager()),
      flog(log), fantwort(antwort)
{
    ftransport->setze_zeitlimit_ms(gib_netz_zeitlimit_ms());
    QtSoapType::setXsiTypeAktiv(false);

    connect(ftransport, &QtSoapHttpTransport::responseReady, this, &CSoapAction::getResponse);
    connect(fnetz, &QNetworkAccessManager::authenticationRequired, this,
            &CSoapAction::SLOTAuthenticationRequired);
    connect(fnetz, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &CSoapAction::SLOTproxyAuthenticationRequired);
    connect(fnetz, &QNetworkAccessManager::sslErrors, this, &CSoapAction::SlotsslErrors);

    QtSoapMessage anfrage(nachricht);
    const QString methode = anfrage.method().name();
    const bool get_modus = dvgw_proc_pfad.isEmpty();

    if (dvgw_soap_pfad.isEmpty() || dvgw_soap_pfad == kNichtGefunden || dvgw_proc_pfad == kNichtGefunden) {
        zeile(flog, tr("Die Adresse des DVGW-Dienstes ist nicht konfiguriert."), 2);
        ffertig = true;
        return;
    }

    const QString schema = QStringLiteral("https");
    const QString host = gib_dvgw_portal_host(ftestsystem);
    if (!ftestsystem && host.isEmpty()) {
        zeile(flog, tr("Der Rechner des DVGW-Dienstes ist in dieser Installation nicht festgelegt."), 2);
        ffertig = true;
        return;
    }
    if (ftestsystem && host.isEmpty()) {
        const QString basis = lies_steuertext(CQString("/DVGW/Soap_ent"));
        zeile(flog, tr("Die Adresse des DVGW-Testsystems (\"/DVGW/Soap_ent\") ist ungültig: %1").arg(basis), 2);
        ffertig = true;
        return;
    }
    // The host text may name a port ("host:port").
    const QUrl basis_url(schema + QStringLiteral("://") + host);
    if (!basis_url.isValid() || basis_url.host().isEmpty()) {
        zeile(flog, tr("Ungültiger Rechnername des DVGW-Dienstes: %1").arg(host), 2);
        ffertig = true;
        return;
    }
    ftransport->setHost(basis_url.host(), true, basis_url.port(0));

    if (!richte_proxy_ein(*fnetz, true, flog, CQString("CSoapAction"))) {
        ffertig = true;
        return;
    }

    if (get_modus) {
        const QString adresse = QStringLiteral("%1://%2%3%4").arg(schema, host, dvgw_soap_pfad, methode);
        zeile(flog, tr("Get: %1").arg(adresse), 0);
        ftransport->get(QUrl(adresse));
    } else {
        const QString aktion = QStringLiteral("%1://%2%3#%4").arg(schema, host, dvgw_soap_pfad, methode);
        ftransport->setAction(aktion);
        if (ftestsystem) zeile(flog, tr("ACHTUNG Testsystem wird verwendet!\n"), 0);
        zeile(flog, tr("SOAPAction: %1").arg(aktion), 0);
        if (fausfuehrlich) zeile(flog, anfrage.toXmlString(), 0);
        ftransport->submitRequest(anfrage, dvgw_soap_pfad);
    }

    warte_auf([this]() { return ffertig; }, flog);
    // Refused logins and cancels leave the request running: it ends here.
    ftransport->abbrechen();
}

CSoapAction::~CSoapAction() = default;

void CSoapAction::beende() { ffertig = true; }

void CSoapAction::SLOTAuthenticationRequired(QNetworkReply*, QAuthenticator* auth)
{
    if (ffertig) return;
    if (!beantworte_anmeldung(false, fauth_versuche, fausfuehrlich, dvgw_job_benutzer, dvgw_job_kennwort, auth, flog))
        beende();
}

void CSoapAction::SLOTproxyAuthenticationRequired(const QNetworkProxy&, QAuthenticator* auth)
{
    if (ffertig) return;
    if (!beantworte_anmeldung(true, fproxy_versuche, fausfuehrlich, gib_proxy_benutzer(),
                              gib_proxy_kennwort(), auth, flog))
        beende();
}

void CSoapAction::SlotsslErrors(QNetworkReply*, const QList<QSslError>& fehler)
{
    melde_ssl_fehler(fehler, flog);
}

void CSoapAction::getResponse(const QtSoapMessage& antwort)
{
    if (ffertig) return;
    const QString roh = QString::fromUtf8(antwort.gib_rohdaten());
    if (antwort.isFault()) {
        const QString text = antwort.faultString().toString();
        // An empty expected text never matches.
        if (!dvgw_erwarteter_fehlertext.isEmpty() && text == dvgw_erwarteter_fehlertext) {
            zeile(flog, text, 0);
            dvgw_erwarteter_fehler_gemeldet = true;
        } else {
            zeile(flog, tr("Bei der Datenübertragung ist ein Fehler aufgetreten:"), 2);
            zeile(flog, text, 2);
            const QtSoapType& detail = antwort.faultDetail();
            for (int i = 0; i < detail.count(); ++i) {
                const QtSoapType& kind = detail[i];
                if (kind.type() == QtSoapType::String && !fausfuehrlich)
                    zeile(flog, QStringLiteral("%1: %2").arg(kind.name().name(), kind.toString()), 2);
            }
            zeile(flog, roh, 0);
            if (flog) flog->setze_fehler();
        }
    } else {
        if (fantwort) *fantwort = antwort.gib_rohdaten();
        if (fausfuehrlich) zeile(flog, roh, 0);
        const QtSoapType& rueckgabe = antwort.returnValue();
        if (rueckgabe.toString().isEmpty() && !fausfuehrlich) liste_struktur(rueckgabe, 0);
    }
    ffertig = true;
}

void CSoapAction::liste_struktur(const QtSoapType& wert, int ebene)
{
    static const QString einzug[] = {QString(), QStringLiteral("-- "), QStringLiteral("---- ")};
    for (int i = 0; i < wert.count(); ++i) {
        const QtSoapType& kind = wert[i];
        zeile(flog, einzug[ebene] + kind.name().name() + markierung(kind) + kind.toString(), 3);
        if (ebene < 2 && ist_zusammengesetzt(kind)) liste_struktur(kind, ebene + 1);
    }
}
