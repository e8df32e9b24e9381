// Network collection tests: server mode and an empty store, no server
// services and no operator names before and after each test; the
// capture-mode setting kept.
#pragma once

#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/erfassungsmodus.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"

#include <functional>
#include <string>

namespace netz_test {

// The CQFehler the call throws; a test failure when it throws none.
CQFehler fehler_von(const std::function<void()>& aufruf);

// An exchange file with LF line ends and without the lines of the export
// time (<datum>, <uhrzeit>).
std::string ohne_exportzeit(const std::string& inhalt);

class SammlungTest : public NetzTest {
protected:
    SammlungTest()
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        raeume_auf();
    }
    ~SammlungTest() override { raeume_auf(); }

    static void raeume_auf()
    {
        leere_netze();
        setze_netz_server_dienste(SNetzServerDienste());
        setze_netz_meldungsanzeige(FNetzMeldung());
        leere_betreibernamen();
    }

    CErfassungsmodusSicherung fmodus;
};

}  // namespace netz_test
