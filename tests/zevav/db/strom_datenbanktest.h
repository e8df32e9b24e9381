// Fixture of the tests that run on an electricity database set up from the
// shipped table description the way the program's first start does it, on
// SQLite or the MariaDB test server: access mode 1 (server) with the user
// "anna" of full rights, the faults, registries and networks in memory
// emptied before and after.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/strom_testeinstellungen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace orvesta::test {

class CStromDatenbankTest : public ImTempVerzeichnis,
                            public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    // praefix names the MariaDB database of the test.
    explicit CStromDatenbankTest(const char* praefix) : fpraefix(praefix) {}

    void SetUp() override
    {
        switch (feinstellungen.richte_ein(GetParam(), fpraefix)) {
        case CStromTesteinstellungen::EStand::ohne_mariadb:
            GTEST_SKIP() << "MariaDB-Test übersprungen: " << feinstellungen.gib_grund().toStdString();
        case CStromTesteinstellungen::EStand::fehler:
            FAIL() << feinstellungen.gib_grund().toStdString();
        case CStromTesteinstellungen::EStand::bereit:
            break;
        }
        // The program's first start: tables of the description created.
        richte_zevav_datenbank_ein();
        if (HasFatalFailure())
            return;

        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_anwender(CQString("anna"));
        setze_sitzungsrechte_quelle([] {
            SSitzungsrechte r;
            r.recht_stufe = 5;
            return r;
        });
        raeume_auf();
        fbereit = true;
    }

    void TearDown() override
    {
        if (fbereit) {
            raeume_auf();
            setze_sitzungsrechte_quelle({});
            CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        }
        setze_kundenversion(0);
        schliesse_zevav_datenbank();
        CIDataBase::setze_automatische_tabellenpruefung(false);
        setze_gespeicherte_db_version(-1);
    }

    // Faults read from the database (the fault list owns them), registries
    // and loaded networks.
    static void raeume_auf()
    {
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        for (CStoerung* s : alle)
            delete s;
        gib_alle_stoerungen().clear();
        CImport::leere_stoerungsregister();
        leere_netze();
    }

    static CSchluessel schluessel(const char* nr, uint32_t schema = 0)
    {
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString(nr);
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.netzart = static_cast<ENetzart>(2);
        // Schemas 0 and 2 carry no neutral-point treatment.
        k.sternpunkt = schema == 0 || schema == 2 ? E_STERNPUNKT_NICHT_GESETZT : static_cast<ESternpunkt>(2);
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        return k;
    }

    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    CStromTesteinstellungen feinstellungen;
    int fmodus = 0;
    bool fbereit = false;

private:
    const char* fpraefix;
};

}  // namespace orvesta::test
