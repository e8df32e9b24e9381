/*
 * Holds the process-wide connection to the server and decides how it may be made. Settings from a
 * map are turned into a target, the target into a gRPC channel with TLS, without TLS to a loopback
 * host, or refused, and the variable clients are then built on that channel. This happens once, on
 * the first gib_instanz, so replacement settings must be set before it. Afterwards the session id
 * is the part that changes here, and a mutex guards it.
 */
#include "zevav/db/client_verbindung.h"

#include "zevav/db/client_aufruf.h"
#include "zevav/db/variablen_sync.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"
#include "users/anmeldung/anmeldung_server.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>

#include <optional>

namespace CImport {

void melde_rufehler(const char* praefix, const char* trenner, const grpc::Status& status)
{
    // The message is written when zeile is destroyed at the end of the function, so all parts land
    // in one log line.
    QDebug zeile = QMessageLogger().debug();
    if (praefix != nullptr && *praefix != '\0') zeile << praefix;
    zeile << QString::number(static_cast<int>(status.error_code()), 10) << trenner
          << QString::fromStdString(status.error_message());
}

}  // namespace CImport

namespace {

std::optional<QMap<QString, QString>>& testeinstellungen()
{
    static std::optional<QMap<QString, QString>> einstellungen;
    return einstellungen;
}

QString systemordner()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + "system";
}

// The server takes a new session only under such a random id.
std::string neue_uuid() { return erzeuge_session_id().toStdString(); }

void melde_verweigert(const QString& text)
{
    CQCat::gib_instanz()->error(CQString(QString::fromUtf8("Keine Verbindung zum Server: ") + text));
}

}  // namespace

bool ist_loopback_host(const std::string& host)
{
    QString h = QString::fromStdString(host);
    // A name other than localhost is not resolved: setAddress parses literal addresses only, so a
    // host name that points to this machine still counts as remote.
    if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    // "[::1]" has five characters; mid(1, 3) leaves "::1", which QHostAddress can parse.
    if (h.startsWith('[') && h.endsWith(']')) h = h.mid(1, h.size() - 2);
    QHostAddress adresse;
    return adresse.setAddress(h) && adresse.isLoopback();
}

SVerbindungsziel bestimme_verbindungsziel(const QMap<QString, QString>& einstellungen)
{
    SVerbindungsziel z;
    if (einstellungen.contains(QStringLiteral("OV2-Port"))) {
        bool ok = false;
        const uint port = einstellungen.value(QStringLiteral("OV2-Port")).toUInt(&ok, 10);
        z.port = ok ? port : 0u;
    }
    if (einstellungen.contains(QStringLiteral("OV2-Host")))
        z.host = einstellungen.value(QStringLiteral("OV2-Host")).toUtf8().toStdString();
    // The colon test comes first, so front() is not reached for an empty host. "::1" with port
    // 50061 becomes "[::1]:50061"; "[::1]" keeps its own brackets.
    const bool ipv6 = z.host.find(':') != std::string::npos && z.host.front() != '[';
    z.ziel = (ipv6 ? "[" + z.host + "]" : z.host) + ":" + std::to_string(z.port);
    z.ist_loopback = ist_loopback_host(z.host);
    z.ca_datei = einstellungen.value(QStringLiteral("OV2-TLS-CA"));
    bool ok = false;
    const int max = einstellungen.value(QStringLiteral("OV2-Max-Nachricht")).toInt(&ok, 10);
    // A missing key gives an empty text that does not parse, so it keeps the default, as do 0 and
    // negative numbers.
    if (ok && max > 0) z.max_nachricht = max;
    return z;
}

CClientVerbindung& CClientVerbindung::gib_instanz()
{
    // The static initialiser runs once even when several threads arrive together. The object is
    // not deleted, so references to it stay valid until the process ends.
    static CClientVerbindung* instanz = [] {
        auto* v = new CClientVerbindung;
        v->initialisiere(testeinstellungen() ? *testeinstellungen() : lese_einstellungen_db());
        return v;
    }();
    return *instanz;
}

void CClientVerbindung::setze_einstellungen_fuer_test(const QMap<QString, QString>& einstellungen)
{
    testeinstellungen() = einstellungen;
}

void CClientVerbindung::setze_einstellungen(const QMap<QString, QString>& einstellungen)
{
    // Replaces the whole map: a key missing here falls back to the built-in default, not to the
    // settings file.
    testeinstellungen() = einstellungen;
}

CClientVerbindung::CClientVerbindung() = default;
CClientVerbindung::~CClientVerbindung() = default;

std::shared_ptr<grpc::Channel> erzeuge_kanal(const SVerbindungsziel& ziel, bool& verweigert)
{
    std::shared_ptr<grpc::ChannelCredentials> zugang;
    // A configured CA takes precedence over the loopback rule. If its file is missing or empty the
    // connection is refused even to loopback, with no fallback to an unencrypted channel.
    if (!ziel.ca_datei.isEmpty()) {
        const QString pfad = QFileInfo(ziel.ca_datei).isAbsolute()
                                 ? ziel.ca_datei
                                 : systemordner() + QDir::separator() + ziel.ca_datei;
        QFile datei(pfad);
        const QByteArray pem = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
        if (pem.isEmpty()) {
            melde_verweigert(QString::fromUtf8("die CA-Datei %1 (OV2-TLS-CA) kann nicht gelesen werden.").arg(pfad));
        } else {
            grpc::SslCredentialsOptions optionen;
            optionen.pem_root_certs = pem.toStdString();
            zugang = grpc::SslCredentials(optionen);
        }
    } else if (ziel.ist_loopback) {
        zugang = grpc::InsecureChannelCredentials();
    } else {
        melde_verweigert(QString::fromUtf8("%1 ist kein lokaler Rechner; ohne TLS (OV2-TLS-CA) wird nur zu "
                                           "127.0.0.1, ::1 oder localhost verbunden.")
                             .arg(QString::fromStdString(ziel.ziel)));
    }
    // Without credentials the channel is one on which every call fails.
    verweigert = !zugang;
    if (!zugang) return grpc::CreateChannel(ziel.ziel, zugang);
    grpc::ChannelArguments argumente;
    // gRPC limits received messages to 4 MiB by default; larger answers would fail without this.
    argumente.SetMaxReceiveMessageSize(ziel.max_nachricht);
    argumente.SetMaxSendMessageSize(ziel.max_nachricht);
    return grpc::CreateCustomChannel(ziel.ziel, zugang, argumente);
}

void CClientVerbindung::initialisiere(const QMap<QString, QString>& einstellungen)
{
    // Order matters: the channel is built from fziel, and both variable clients share the finished
    // channel.
    fziel = bestimme_verbindungsziel(einstellungen);
    fchannel = erzeuge_kanal(fziel, fverweigert);
    fsteuervar_client = std::make_unique<CSteuerVarClient>(fchannel);
    fsessionvar_client = std::make_unique<CSessionVarClient>(fchannel);
    std::lock_guard<std::mutex> sperre(fsession_sperre);
    fsession_id = neue_uuid();
}

std::string CClientVerbindung::gib_session_id() const
{
    // Returns a copy made under the lock, so the caller's id stays intact when neue_session_id
    // replaces the member.
    std::lock_guard<std::mutex> sperre(fsession_sperre);
    return fsession_id;
}

std::string CClientVerbindung::neue_session_id()
{
    std::lock_guard<std::mutex> sperre(fsession_sperre);
    fsession_id = neue_uuid();
    return fsession_id;
}

std::shared_ptr<grpc::Channel> CClientVerbindung::gib_channel() const { return fchannel; }
