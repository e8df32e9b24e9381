// Stand-ins of the server's parts that are not built yet: each answers no
// (the client then sees CANCELLED), fails or does nothing. The built parts
// replace them; this file goes when the last one is built.
#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/grpcserver.h"

#include <QDebug>

#define ORV_PLATZHALTER __attribute__((weak))

ORV_PLATZHALTER bool CDataPump::makeSession(const o2_session::MMakeSessionAnfrage&, o2_session::MMakeSessionAntwort&)
{
    qDebug() << "CDataPump::makeSession(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::login(const o2_login::MLoginAnfrage&, o2_login::MLoginAntwort&)
{
    qDebug() << "CDataPump::login(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::logoff(const o2_login::MLogoffAnfrage&, o2_login::MLogoffAntwort&)
{
    qDebug() << "CDataPump::logoff(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::makeDBSession(const o2_login::MMakeDBSessionAnfrage&, o2_login::MMakeDBSessionAntwort&)
{
    qDebug() << "CDataPump::makeDBSession(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::passwd_aendern(const o2_login::MPasswdAendernAnfrage&, o2_login::MPasswdAendernAntwort&)
{
    qDebug() << "CDataPump::passwd_aendern(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::basis_zugang(const o2_session::MBasisZugangAnfrage&, o2_session::MBasisZugangAntwort&)
{
    qDebug() << "CDataPump::basis_zugang(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::benutzer_anmelden(const o2_session::MAnmeldenAnfrage&, o2_session::MBenutzerAnmeldenAntwort&)
{
    qDebug() << "CDataPump::benutzer_anmelden(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::debugFetchAllSessionData(const o2_session::MFetchAllSessReq&, o2_session::MFetchAllSessRep&)
{
    qDebug() << "CDataPump::debugFetchAllSessionData(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gib_netz_recht(const o2_session::MGibNetzRechtAnfrage&, o2_session::MGibNetzRechtAntwort&)
{
    qDebug() << "CDataPump::gib_netz_recht(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::bdarf_lesen(const o2_session::MDarfAnfrage&, o2_session::MDarfAntwort&)
{
    qDebug() << "CDataPump::bdarf_lesen(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::bdarf_nschreiben(const o2_session::MDarfAnfrage&, o2_session::MDarfAntwort&)
{
    qDebug() << "CDataPump::bdarf_nschreiben(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::bdarf_sschreiben(const o2_session::MDarfAnfrage&, o2_session::MDarfAntwort&)
{
    qDebug() << "CDataPump::bdarf_sschreiben(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::aclright_ngruppe_vorhanden(const o2_session::MGruppeVorAnfrage&, o2_session::MGruppeVorAntwort&)
{
    qDebug() << "CDataPump::aclright_ngruppe_vorhanden(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::updateSteuerVar(const o2_session::MSteuerVariant&, o2_session::MUpdateSteuerVarAntwort&)
{
    qDebug() << "CDataPump::updateSteuerVar(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::checkSteuerVar(const o2_session::MCheckSteuerVarAnfrage&, o2_session::MCheckSteuerVarAntwort&)
{
    qDebug() << "CDataPump::checkSteuerVar(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::updateSessionVar(const o2_session::MUpdateSessionVarAnfrage&, o2_session::MUpdateSessionVarAntwort&)
{
    qDebug() << "CDataPump::updateSessionVar(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::checkSessionVar(const o2_session::MCheckSessionVarAnfrage&, o2_session::MCheckSessionVarAntwort&)
{
    qDebug() << "CDataPump::checkSessionVar(): nicht verfügbar";
    return false;
}


ORV_PLATZHALTER CSessionDaten* CDataPump::gib_aktuelle_session()
{
    const auto it = fsessions.find(fsession_id);
    return it == fsessions.end() ? nullptr : &it->second;
}

struct GRPCServer::SDaten {
    std::string fehler = "gRPC-Server nicht verfügbar";
};
ORV_PLATZHALTER std::string SServerAdresse::adresse() const { return maske + ":" + std::to_string(port); }
ORV_PLATZHALTER GRPCServer::GRPCServer(CDataPump*, const SServerAdresse&, QObject* eltern)
    : QObject(eltern), fdaten(new SDaten) {}
ORV_PLATZHALTER GRPCServer::~GRPCServer() = default;
ORV_PLATZHALTER bool GRPCServer::ist_gestartet() const { return false; }
ORV_PLATZHALTER const std::string& GRPCServer::gib_fehler() const { return fdaten->fehler; }
ORV_PLATZHALTER int GRPCServer::gib_port() const { return 0; }
ORV_PLATZHALTER void GRPCServer::warte() {}
ORV_PLATZHALTER void GRPCServer::shutdown() {}
ORV_PLATZHALTER grpc::Status pruefe_session(grpc::ServerContext*, CDataPump*, const char*)
{
    return grpc::Status(grpc::StatusCode::CANCELLED, "");
}
ORV_PLATZHALTER void keine_session(grpc::ServerContext*, CDataPump*, const char*) {}
ORV_PLATZHALTER grpc::Status pruefe_neue_session(grpc::ServerContext*, CDataPump*, const char*)
{
    return grpc::Status(grpc::StatusCode::CANCELLED, "");
}
ORV_PLATZHALTER void schreibe_session_aenderungen(CDataPump*, o2_session::MSessionChanged&) {}
