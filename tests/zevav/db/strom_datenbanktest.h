// Fixtures of the tests that run on an electricity database set up from the
// shipped table description, on SQLite or the MariaDB test server.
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

#include <optional>
#include <vector>

namespace orvesta::test {

// Access mode 1 (server) while it lives, with customer version 0 in that
// mode and the user "anna" of the right *recht; the faults, registries and
// networks in memory are emptied before and after, and the mode before
// comes back.
class CStromServermodus {
public:
    explicit CStromServermodus(const int32_t& recht) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Session values are kept per mode: the customer version of mode 1
        // as well.
        setze_infobasis_kundenversion(0);
        setze_anwender(CQString("anna"));
        setze_sitzungsrechte_quelle([&recht] {
            SSitzungsrechte r;
            r.recht_stufe = recht;
            return r;
        });
        raeume_auf();
    }
    ~CStromServermodus()
    {
        raeume_auf();
        setze_sitzungsrechte_quelle({});
        // What a test set in mode 1 goes before the mode changes back.
        setze_infobasis_kundenversion(0);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    // The right is read at every check: a temporary would be gone by then.
    explicit CStromServermodus(int32_t&&) = delete;
    CStromServermodus(const CStromServermodus&) = delete;
    CStromServermodus& operator=(const CStromServermodus&) = delete;

    // Faults read from the database (the fault list owns them), registries
    // and loaded networks.
    static void raeume_auf()
    {
        leere_stoerungsliste();
        leere_netze();
    }
    // The faults in memory go; the networks stay loaded.
    static void leere_stoerungsliste()
    {
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        for (CStoerung* s : alle)
            delete s;
        gib_alle_stoerungen().clear();
        CImport::leere_stoerungsregister();
    }

private:
    int fmodus;
};

// The database settings made (a fresh SQLite file or MariaDB database named
// by the prefix), nothing opened yet; closed again at the end.
class CStromDatenbankBasis : public ImTempVerzeichnis,
                             public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    explicit CStromDatenbankBasis(const char* praefix) : fpraefix(praefix) {}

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
    }

    void TearDown() override
    {
        setze_kundenversion(0);
        schliesse_zevav_datenbank();
        CIDataBase::setze_automatische_tabellenpruefung(false);
        setze_gespeicherte_db_version(-1);
    }

    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    CStromTesteinstellungen feinstellungen;

private:
    const char* fpraefix;
};

// The database as the program's first start leaves it, in the server mode
// of CStromServermodus with the right frecht (full rights unless a test
// lowers it).
class CStromDatenbankTest : public CStromDatenbankBasis {
protected:
    explicit CStromDatenbankTest(const char* praefix) : CStromDatenbankBasis(praefix) {}

    void SetUp() override
    {
        CStromDatenbankBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        richte_zevav_datenbank_ein(feinstellungen);
        if (HasFatalFailure())
            return;
        fserver.emplace(frecht);
        fbereit = true;
    }

    void TearDown() override
    {
        fserver.reset();
        CStromDatenbankBasis::TearDown();
    }

    static void raeume_auf() { CStromServermodus::raeume_auf(); }
    static void leere_stoerungsliste() { CStromServermodus::leere_stoerungsliste(); }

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

    int32_t frecht = 5;
    bool fbereit = false;

private:
    std::optional<CStromServermodus> fserver;
};

}  // namespace orvesta::test
