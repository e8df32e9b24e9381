// kora_server's services inside the test program: a data pump and its gRPC
// server on 127.0.0.1 at a free port, the client connection pointed at it,
// and the client's session known to the server. The evaluation service
// client then runs evaluations through the server's real route; a test
// registers the maker of its evaluation class with
// CAuswertungsfabrik::registriere (evaluations/auswertungsfabrik.h).
//
// Started before the first test (a global test environment), so before the
// client connection's first use; it lives until the program ends.
#pragma once

#include <string>

class CDataPump;
class CSessionDaten;

namespace orvesta::test {

class CAuswertungsTestserver {
public:
    static CAuswertungsTestserver& gib_instanz();

    bool ist_gestartet() const { return fgestartet; }
    const std::string& gib_fehler() const { return ffehler; }
    int gib_port() const { return fport; }
    CDataPump& gib_pumpe();
    // The server's record of the client's session: user "aw_test", user id
    // 7, group 3 unless a test changes them.
    CSessionDaten& gib_sitzung();

    CAuswertungsTestserver(const CAuswertungsTestserver&) = delete;
    CAuswertungsTestserver& operator=(const CAuswertungsTestserver&) = delete;

private:
    CAuswertungsTestserver();
    ~CAuswertungsTestserver();

    struct SDaten;
    SDaten* fdaten = nullptr;
    bool fgestartet = false;
    std::string ffehler;
    int fport = 0;
    std::string fsession_id;
};

}  // namespace orvesta::test
