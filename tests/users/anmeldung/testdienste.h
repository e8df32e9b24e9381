// In-process login and session services over the server halves, and the
// server client of the tests over the generated stubs. The services switch
// the process to server mode while they answer: the client waits in its
// synchronous call meanwhile.
#pragma once

#include "foundation/core/sessionvars.h"
#include "users/anmeldung/serverdienst.h"

#include <grpcpp/grpcpp.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace o2_login {
class LoginService;
}

class CTestSitzungen {
public:
    std::map<std::string, std::unique_ptr<CSessionDaten>> sitzungen;
    std::mutex sperre;
    // Found session of the call, or null.
    CSessionDaten* finde(const grpc::ServerContext* kontext);
    int anzahl();
};

class CTestServer {
public:
    CTestServer();
    ~CTestServer();
    int gib_port() const { return fport; }
    CTestSitzungen& gib_sitzungen();

private:
    struct SDienste;
    std::unique_ptr<SDienste> fdienste;
    std::unique_ptr<grpc::Server> fserver;
    int fport = 0;
};

// The narrow interface over the stubs, with "session-id" metadata.
class CTestServerClient : public CAnmeldeServerDienst {
public:
    explicit CTestServerClient(int port);
    ~CTestServerClient() override;

    bool holeInit(const CQString& anwender, CInitAntwort& antwort) override;
    bool login(int32_t user_id, const CQString& hostname, bool& login_ok) override;
    bool logoff(int32_t user_id) override;
    bool passwd_aendern(const CQString& neues_kennwort, int32_t user_id, const CQString& altes_kennwort,
                        CQString& errmsg) override;
    bool basis_zugang(bool pruefe_kennwort, CZugangAntwort& antwort) override;
    bool benutzer_anmelden(int32_t gruppenid, bool pruefe_kennwort, CZugangAntwort& antwort) override;
    bool makeSession(const CQString& anwender, int32_t user_id, const CQString& hostname,
                     const CQString& kennwort) override;
    bool holeAnwenderListe(bool modul, bool gruppe, QStringList& liste) override;
    bool holeIstAnwender(const CQString& anwender, bool& ist_anw) override;
    bool holeAnwenderKennwort(const CQString& anwender, CQString& anw_kennwort) override;

    const std::string& gib_session_id() const { return fsession_id; }
    void setze_session_id(const std::string& id) { fsession_id = id; }

private:
    struct SStubs;
    std::unique_ptr<SStubs> fstubs;
    std::string fsession_id;
};
