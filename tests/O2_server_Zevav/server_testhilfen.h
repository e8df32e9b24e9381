// The server's services in the test process: a data pump and a GRPCServer
// on 127.0.0.1 at a free port, access mode 1, the generated stubs on a
// channel to it, and a recorder of Qt's messages.
#pragma once

#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/dienste.h"
#include "O2_server_Zevav/grpcserver.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "users/anmeldung/anmeldung_server.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

namespace orvesta::test {

// Qt's messages while the object lives.
class CMeldungsrekorder {
public:
    // qInstallMessageHandler returns the handler it replaces, which the destructor puts back. The
    // recorded lines are static and outlive the object, so a test that wants only its own lines
    // calls leeren() first.
    CMeldungsrekorder() { fvorher = qInstallMessageHandler(&empfange); }
    ~CMeldungsrekorder() { qInstallMessageHandler(fvorher); }
    // The copy is made under the lock, so a caller can walk through it while another thread
    // appends.
    static QStringList zeilen()
    {
        std::lock_guard<std::mutex> sperre(gib_sperre());
        return gib_zeilen();
    }
    static void leeren()
    {
        std::lock_guard<std::mutex> sperre(gib_sperre());
        gib_zeilen().clear();
    }
    static bool enthaelt(const QString& teil)
    {
        for (const QString& z : zeilen())
            if (z.contains(teil)) return true;
        return false;
    }

private:
    // Qt calls this on whichever thread logs, the server's threads included, hence the lock. The
    // earlier handler is not called, so messages do not reach it while the recorder lives.
    static void empfange(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        std::lock_guard<std::mutex> sperre(gib_sperre());
        gib_zeilen().append(text);
    }
    // A static inside the function exists from first use and is initialised thread-safely, and the
    // header needs no definition in a source file.
    static std::mutex& gib_sperre()
    {
        static std::mutex m;
        return m;
    }
    static QStringList& gib_zeilen()
    {
        static QStringList z;
        return z;
    }
    QtMessageHandler fvorher = nullptr;
};

// Standard output while the object lives.
class CAusgabeRekorder {
public:
    // rdbuf(new) hands back the old buffer for falt. fpuffer is declared before falt, so it is
    // already built when its buffer is passed on.
    CAusgabeRekorder() : falt(std::cout.rdbuf(fpuffer.rdbuf())) {}
    // The destructor body runs before fpuffer is destroyed, so std::cout never points to a dead
    // buffer.
    ~CAusgabeRekorder() { std::cout.rdbuf(falt); }
    std::string text() const { return fpuffer.str(); }

private:
    std::ostringstream fpuffer;
    std::streambuf* falt;
};

class CServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mode is process-wide, so the value found here is kept for TearDown() to restore.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_mit_benutzerverwaltung(false);
        // Port 0 lets the system pick a free port; starte() then asks gib_port() for the real one.
        starte(SServerAdresse{"127.0.0.1", 0});
    }
    void TearDown() override
    {
        // The server holds a raw pointer to the pump, so it has to go first.
        fserver.reset();
        fpumpe.reset();
        setze_sessionauswahl_zurueck();
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        CDataPump::setze_testsession_id(std::string());
    }

    // Also replaces a running server. A failed ASSERT leaves only this function, so a caller has
    // to check HasFatalFailure() before using the stubs.
    void starte(SServerAdresse adresse)
    {
        fserver.reset();
        fpumpe.reset();
        fpumpe = std::make_unique<CDataPump>();
        fserver = std::make_unique<GRPCServer>(fpumpe.get(), adresse);
        ASSERT_TRUE(fserver->ist_gestartet()) << fserver->gib_fehler();
        fkanal = grpc::CreateChannel("127.0.0.1:" + std::to_string(fserver->gib_port()),
                                     grpc::InsecureChannelCredentials());
        fsession = o2_session::SessionService::NewStub(fkanal);
        flogin = o2_login::LoginService::NewStub(fkanal);
        fsteuer = o2_session::SteuerVarService::NewStub(fkanal);
        fsessionvar = o2_session::SessionVarService::NewStub(fkanal);
    }

    // A context with the session id (none when null) and extra metadata.
    static void fuelle(grpc::ClientContext& k, const std::string* id,
                       const std::multimap<std::string, std::string>& weitere = {})
    {
        // Null sends no session-id at all, while an empty string sends the key with an empty
        // value.
        if (id) k.AddMetadata("session-id", *id);
        for (const auto& e : weitere) k.AddMetadata(e.first, e.second);
    }

    // makeSession under a new id; the id, or empty when refused.
    std::string neue_session(const std::string& anwender = "anna", const std::string& kennwort = "x",
                             o2_session::MMakeSessionAnfrage anfrage = {})
    {
        const std::string id = erzeuge_session_id().toStdString();
        return mache_session(id, anwender, kennwort, anfrage).ok() ? id : std::string();
    }
    grpc::Status mache_session(const std::string& id, const std::string& anwender, const std::string& kennwort,
                               o2_session::MMakeSessionAnfrage anfrage = {})
    {
        // anfrage is the function's own copy; user and host overwrite what the caller set, the
        // other fields go out unchanged.
        anfrage.set_anwender(anwender);
        anfrage.set_hostname("pc-1");
        grpc::ClientContext k;
        // gRPC allows arbitrary bytes in the value of a key ending in "-bin", so a password need
        // not be ASCII.
        fuelle(k, &id, {{"kennwort-bin", kennwort}});
        o2_session::MMakeSessionAntwort a;
        return fsession->makeSession(&k, anfrage, &a);
    }
    // bdarf_lesen: a required-session call that always answers.
    grpc::Status frage_lesen(const std::string* id)
    {
        // A ClientContext serves one call only, so each helper makes its own.
        grpc::ClientContext k;
        fuelle(k, id);
        o2_session::MDarfAnfrage anfrage;
        anfrage.set_netz_id(3);
        o2_session::MDarfAntwort a;
        return fsession->bdarf_lesen(&k, anfrage, &a);
    }
    grpc::Status setze_sessionvar(const std::string& id, const std::string& schluessel, int wert)
    {
        grpc::ClientContext k;
        fuelle(k, &id);
        o2_session::MUpdateSessionVarAnfrage anfrage;
        anfrage.mutable_sessvar()->set_schluessel(schluessel);
        anfrage.mutable_sessvar()->set_valid(true);
        anfrage.mutable_sessvar()->set_intval(wert);
        o2_session::MUpdateSessionVarAntwort a;
        return fsessionvar->updateSessionVar(&k, anfrage, &a);
    }
    CSessionDaten* session(const std::string& id)
    {
        // The pointer leads into the pump's own map and is valid only while that entry and the
        // pump exist.
        const auto it = fpumpe->fsessions.find(id);
        return it == fpumpe->fsessions.end() ? nullptr : &it->second;
    }

    int fmodus = 0;
    // Declared before fserver, so that destruction in reverse order also ends the server before
    // its pump.
    std::unique_ptr<CDataPump> fpumpe;
    std::unique_ptr<GRPCServer> fserver;
    std::shared_ptr<grpc::Channel> fkanal;
    std::unique_ptr<o2_session::SessionService::Stub> fsession;
    std::unique_ptr<o2_login::LoginService::Stub> flogin;
    std::unique_ptr<o2_session::SteuerVarService::Stub> fsteuer;
    std::unique_ptr<o2_session::SessionVarService::Stub> fsessionvar;
};

}  // namespace orvesta::test
