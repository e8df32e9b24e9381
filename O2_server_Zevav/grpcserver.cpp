/*
 * Turns settings into a listening address, runs the gRPC server on it and supplies the session
 * checks that precede a service method's operation. Settings become an SServerAdresse, which is
 * checked before the server binds; a failed start leaves a German message in the error text
 * instead of throwing. The three checks first reset the session selection, so no call inherits the
 * session of the one before. They share the pump's session id and the CSessionVars singleton, so
 * they must run under the RPC mutex. Shutdown first drains the calls and then ends the remaining
 * sessions.
 */
#include "O2_server_Zevav/grpcserver.h"

#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/dienste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cvariablebasis.h"
#include "zevav/db/client_verbindung.h"

#include "o2_session_upd.pb.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cctype>

#include <grpcpp/security/server_credentials.h>

namespace {

const char* const VERDECKT = "...na-no...na-no...na-no...";

// The client sees only CANCELLED with an empty text; the reason for a refusal goes to the log
// through melde.
grpc::Status abgebrochen() { return grpc::Status(grpc::StatusCode::CANCELLED, ""); }

void melde(const char* rpc, const char* text) { qDebug() << QString::fromLatin1(rpc) + QString::fromUtf8(text); }

// Steps common to both checks: the id from the metadata into the pump.
bool lies_session_id(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc)
{
    // Reset before anything can fail, so a refused call leaves no session selected.
    setze_sessionauswahl_zurueck();
    const auto& metadaten = kontext->client_metadata();
    const auto it = metadaten.find("session-id");
    if (it == metadaten.end()) {
        melde(rpc, "() hat keine session-id");
        return false;
    }
    if (it->second.empty()) {
        melde(rpc, "() hat leere session-id");
        return false;
    }
    // The id itself stays out of the log.
    melde(rpc, (std::string("() session-id: ") + VERDECKT).c_str());
    // The metadata value is not null-terminated, so the copy needs its explicit size.
    pumpe->fsession_id = std::string(it->second.data(), it->second.size());
    return true;
}

// The form erzeuge_session_id makes: 32 hexadecimal digits.
bool ist_neue_session_id(const std::string& id)
{
    if (id.size() != 32) return false;
    // Upper and lower case digits both pass. The cast is needed because isxdigit is undefined for
    // negative char values.
    for (const char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Sets fehler on failure but never clears it, so a caller can read several files and test once at
// the end; a later failure replaces an earlier message.
std::string lies_pem(const std::string& pfad, std::string& fehler)
{
    QFile datei(QString::fromStdString(pfad));
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = "Die Datei " + pfad + " kann nicht gelesen werden.";
        return std::string();
    }
    const QByteArray inhalt = datei.readAll();
    if (inhalt.isEmpty()) fehler = "Die Datei " + pfad + " ist leer.";
    return inhalt.toStdString();
}

// An empty file counts as unreadable here, matching lies_pem, which reports one as an error.
bool ist_lesbar(const std::string& pfad)
{
    QFile datei(QString::fromStdString(pfad));
    return datei.open(QIODevice::ReadOnly) && datei.size() > 0;
}

}  // namespace

void setze_sessionauswahl_zurueck()
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.waehle_session(sv.gib_server());
    sv.hebe_session_auf();
    sv.setze_session_aktiv(false);
}

std::string SServerAdresse::adresse() const
{
    const bool ipv6 = maske.find(':') != std::string::npos && maske.front() != '[';
    return (ipv6 ? "[" + maske + "]" : maske) + ":" + std::to_string(port);
}

// Starts from the defaults of SServerAdresse and overwrites only what the settings supply. Nothing
// is rejected here; pruefe_server_adresse does that.
SServerAdresse bestimme_server_adresse(const QMap<QString, QString>& einstellungen, const QString& ordner)
{
    SServerAdresse a;
    if (einstellungen.contains(QStringLiteral("OV2-Port"))) {
        bool ok = false;
        // Text that is not a number gives 0, whereas 70000 is kept as it is and refused later by
        // the range check.
        const uint port = einstellungen.value(QStringLiteral("OV2-Port")).toUInt(&ok, 10);
        a.port = ok ? port : 0u;
    }
    if (einstellungen.contains(QStringLiteral("OV2-Mask")))
        a.maske = einstellungen.value(QStringLiteral("OV2-Mask")).toUtf8().toStdString();
    // A missing or empty setting yields an empty path, which means "not given". Relative paths are
    // resolved against ordner: "tls/a.pem" with "/etc/kora" becomes "/etc/kora/tls/a.pem".
    const auto pfad = [&](const char* schluessel) {
        const QString wert = einstellungen.value(QString::fromLatin1(schluessel));
        if (wert.isEmpty()) return std::string();
        const QString voll = QFileInfo(wert).isAbsolute() ? wert : QDir(ordner).filePath(wert);
        return voll.toStdString();
    };
    a.tls_zertifikat = pfad("OV2-TLS-Zertifikat");
    a.tls_schluessel = pfad("OV2-TLS-Schluessel");
    bool ok = false;
    // A missing entry converts from an empty string, so ok is false and the default stays.
    const int max = einstellungen.value(QStringLiteral("OV2-Max-Nachricht")).toInt(&ok, 10);
    if (ok && max > 0) a.max_nachricht = max;
    const int leerlauf = einstellungen.value(QStringLiteral("OV2-Session-Leerlauf")).toInt(&ok, 10);
    // Unlike the message size, 0 is accepted here.
    if (ok && leerlauf >= 0) a.leerlauf_minuten = leerlauf;
    return a;
}

bool pruefe_server_adresse(const SServerAdresse& adresse, QString& fehler)
{
    fehler.clear();
    if (adresse.port > 65535u) {
        fehler = QStringLiteral("OV2-Port %1 ist kein gültiger Port").arg(adresse.port);
        return false;
    }
    // One path alone already counts as a wish for TLS, so a half-filled configuration is refused
    // instead of falling back to plain text.
    const bool mit_tls = !adresse.tls_zertifikat.empty() || !adresse.tls_schluessel.empty();
    if (mit_tls) {
        for (const std::string* pfad : {&adresse.tls_zertifikat, &adresse.tls_schluessel}) {
            if (pfad->empty() || !ist_lesbar(*pfad)) {
                fehler = QStringLiteral("TLS braucht Zertifikat und Schlüssel (OV2-TLS-Zertifikat, "
                                        "OV2-TLS-Schluessel); nicht lesbar: %1")
                             .arg(pfad->empty() ? QStringLiteral("(nicht angegeben)") : QString::fromStdString(*pfad));
                return false;
            }
        }
        return true;
    }
    // Without TLS the host decides: only a loopback address may be served unencrypted.
    if (ist_loopback_host(adresse.maske)) return true;
    fehler = QStringLiteral("%1 ist keine lokale Adresse; ohne TLS (OV2-TLS-Zertifikat, OV2-TLS-Schluessel) "
                            "wird nur auf 127.0.0.1, ::1 oder localhost gehört.")
                 .arg(QString::fromStdString(adresse.maske));
    return false;
}

struct GRPCServer::SDaten {
    // The services outlive the server that calls them.
    CHelloServiceImpl hello;
    CStoerungServiceImpl stoerung;
    CUXZevavServiceImpl zevav;
    CLoginServiceImpl login;
    SessionServiceImpl session;
    SteuerVarServiceImpl steuervar;
    SessionVarServiceImpl sessionvar;
    ZevavAuswertungService auswertung;
    // Declared after the services, so it is destroyed before them; members are destroyed in
    // reverse order.
    std::shared_ptr<grpc::Server> server;
    CDataPump* pumpe = nullptr;
    // Set by the first shutdown; server itself stays set, so ist_gestartet still answers true
    // afterwards.
    bool beendet = false;
    int port = 0;
    std::string fehler;
};

// On any failure the constructor returns early with fehler set and server null, so callers must
// ask ist_gestartet before relying on the port.
GRPCServer::GRPCServer(CDataPump* pumpe, const SServerAdresse& adresse, QObject* eltern)
    : QObject(eltern), fdaten(new SDaten)
{
    SDaten& d = *fdaten;
    const std::string ziel = adresse.adresse();
    if (pumpe == nullptr) {
        d.fehler = "Keine Datenpumpe für den gRPC-Server";
        return;
    }
    // Minutes to seconds, for example 30 becomes 1800; widening before the multiplication avoids
    // int overflow.
    pumpe->fleerlauf_sekunden = static_cast<long long>(adresse.leerlauf_minuten) * 60;
    d.pumpe = pumpe;

    QString unzulaessig;
    if (!pruefe_server_adresse(adresse, unzulaessig)) {
        d.fehler = unzulaessig.toStdString();
        return;
    }
    std::shared_ptr<grpc::ServerCredentials> zugang;
    // Testing the certificate is enough, because the check above lets TLS through only with both
    // paths.
    if (!adresse.tls_zertifikat.empty()) {
        grpc::SslServerCredentialsOptions::PemKeyCertPair paar;
        paar.private_key = lies_pem(adresse.tls_schluessel, d.fehler);
        paar.cert_chain = lies_pem(adresse.tls_zertifikat, d.fehler);
        if (!d.fehler.empty()) return;
        grpc::SslServerCredentialsOptions optionen;
        optionen.pem_key_cert_pairs.push_back(paar);
        zugang = grpc::SslServerCredentials(optionen);
    } else {
        zugang = grpc::InsecureServerCredentials();
    }

    // The pump must be set before BuildAndStart, since calls can arrive as soon as the server
    // runs.
    for (CDienstBasis* dienst : std::initializer_list<CDienstBasis*>{&d.hello, &d.stoerung, &d.zevav, &d.login,
                                                                       &d.session, &d.steuervar, &d.sessionvar,
                                                                       &d.auswertung})
        dienst->setze_pumpe(pumpe);

    const int max = adresse.max_nachricht > 0 ? adresse.max_nachricht : STANDARD_MAX_NACHRICHT;
    grpc::ServerBuilder builder;
    // BuildAndStart writes the bound port into d.port; with a requested port of 0 that is the one
    // the system chose, and it stays 0 if binding failed.
    builder.AddListeningPort(ziel, zugang, &d.port);
    builder.SetMaxReceiveMessageSize(max);
    builder.SetMaxSendMessageSize(max);
    // A second server on a port in use must fail, not share its calls.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    builder.RegisterService(&d.hello);
    builder.RegisterService(&d.stoerung);
    builder.RegisterService(&d.zevav);
    builder.RegisterService(&d.login);
    builder.RegisterService(&d.session);
    builder.RegisterService(&d.steuervar);
    builder.RegisterService(&d.sessionvar);
    builder.RegisterService(&d.auswertung);
    d.server = builder.BuildAndStart();
    if (!d.server || d.port == 0) {
        d.server.reset();
        d.port = 0;
        d.fehler = "Der gRPC-Server kann auf " + ziel + " nicht starten (Adresse ungültig oder Port belegt).";
        return;
    }
    qDebug() << QString::fromStdString("GRPCServer: lauscht auf " + adresse.maske + ":" + std::to_string(d.port));
}

GRPCServer::~GRPCServer() { shutdown(); }

bool GRPCServer::ist_gestartet() const { return fdaten->server != nullptr; }
const std::string& GRPCServer::gib_fehler() const { return fdaten->fehler; }
int GRPCServer::gib_port() const { return fdaten->port; }

void GRPCServer::warte()
{
    if (fdaten->server) fdaten->server->Wait();
}

// Does nothing if the server never started or was already shut down, so the destructor may follow
// an explicit call.
void GRPCServer::shutdown()
{
    if (!fdaten->server || fdaten->beendet) return;
    fdaten->beendet = true;
    // Must come before the mutex is taken: Shutdown waits for running calls, and those need the
    // mutex to finish, so holding it here would deadlock.
    fdaten->server->Shutdown();
    // No call runs any more: the live sessions end as on logoff (logoff
    // marks, record locks).
    std::lock_guard<std::mutex> sperre(gib_rpc_sperre());
    fdaten->pumpe->beende_alle_sessions();
}

// Selects the caller's session for the operation that follows. Needs the RPC mutex, because the
// selection is shared by the whole process.
grpc::Status pruefe_session(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc)
{
    if (!lies_session_id(kontext, pumpe, rpc)) return abgebrochen();
    // Runs before the lookup, so a session ended here is already refused in this same call.
    pumpe->beende_leerlaufende_sessions();
    CSessionDaten* session = pumpe->gib_aktuelle_session();
    if (session == nullptr) {
        melde(rpc, "() session nicht gefunden");
        return abgebrochen();
    }
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.waehle_session(*session);
    sv.setze_session_aktiv(true);
    // Both change lists are emptied per call, so schreibe_session_aenderungen reports only what
    // this call changed.
    session->fgeaenderte_steuervars.clear();
    session->fgeaenderte_sessionvars.clear();
    return grpc::Status::OK;
}

// For methods that need no session: it cannot fail, and the server's own variables stay selected.
void keine_session(grpc::ServerContext*, CDataPump*, const char* rpc)
{
    setze_sessionauswahl_zurueck();
    melde(rpc, "() no session, ok");
}

// The reverse of pruefe_session: an id that already has a session is refused, and a free one must
// have the 32-digit form. The session does not exist yet, so it is only marked active while the
// selection remains on the server's variables.
grpc::Status pruefe_neue_session(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc)
{
    if (!lies_session_id(kontext, pumpe, rpc)) return abgebrochen();
    pumpe->beende_leerlaufende_sessions();
    if (pumpe->gib_aktuelle_session() != nullptr) {
        melde(rpc, "() session gefunden, kann keine neue anlegen");
        return abgebrochen();
    }
    if (!ist_neue_session_id(pumpe->fsession_id)) {
        melde(rpc, "() session-id ist keine Zufallskennung aus 32 Hexadezimalziffern");
        return abgebrochen();
    }
    CSessionVars::gib_instanz().setze_session_aktiv(true);
    return grpc::Status::OK;
}

// Copies the variables changed during the current call into the reply; without a session the
// message stays untouched.
void schreibe_session_aenderungen(CDataPump* pumpe, o2_session::MSessionChanged& aenderungen)
{
    const CSessionDaten* session = pumpe->gib_aktuelle_session();
    if (session == nullptr) return;
    for (const QString& schluessel : session->fgeaenderte_steuervars) {
        const std::string name = schluessel.toStdString();
        const CVariableBasis* variable = CVariableBasis::gib_steuervariable(name);
        // Control variables that are unknown or not shared with the client are left out; session
        // variables below are sent without such a filter.
        if (variable == nullptr || variable->gib_scope() != CLIENT_AND_SERVER) continue;
        o2_session::MSteuerVariant* var = aenderungen.add_steuervars();
        var->set_schluessel(name);
        variant_nach_steuervariant(session->fsteuervars.value(schluessel), *var);
    }
    for (const QString& schluessel : session->fgeaenderte_sessionvars) {
        o2_session::MSessionVariant* var = aenderungen.add_sessionvars();
        var->set_schluessel(schluessel.toStdString());
        variant_nach_sessionvariant(session->fsessionvars.value(schluessel), *var);
    }
}
