// Client tests whose desktop program also holds its own electricity
// database connection (an SQLite file in a temporary folder, set up as on
// the program's first start). Access mode 2 stays; message boxes are closed
// and their texts kept.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/client/testdienste.h"
#include "tests/zevav/db/strom_testeinstellungen.h"

#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

// A key of the tests' networks and faults (2024, operator 10042).
inline CSchluessel test_schluessel(const char* netz_nr)
{
    CSchluessel k;
    k.jahr = 2024;
    k.evunummer = CQString("10042");
    k.netz_nr = CQString(netz_nr);
    return k;
}

class ClientMitDatenbank : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        fmit_datenbank = mit_datenbank();
        ASSERT_EQ(feinstellungen.richte_ein(orvesta::test::CZevavTestDatenbank::SQLite, "orv_client"),
                  orvesta::test::CStromTesteinstellungen::EStand::bereit);
        orvesta::test::richte_zevav_datenbank_ein(feinstellungen);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(CImport::ist_datenbank_verbunden());
        setze_mit_datenbank(true);
    }
    void TearDown() override
    {
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        for (CStoerung* s : alle)
            delete s;
        gib_alle_stoerungen().clear();
        schliesse_zevav_datenbank();
        CIDataBase::setze_automatische_tabellenpruefung(false);
        setze_gespeicherte_db_version(-1);
        setze_mit_datenbank(fmit_datenbank);
        ClientTest::TearDown();
    }

    orvesta::test::TempArbeitsverzeichnis fverz;
    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
    orvesta::test::CStromTesteinstellungen feinstellungen;

private:
    bool fmit_datenbank = false;
};
