// The customer-24 tables of the tests in SQLite and MariaDB, on the
// electricity database connection.
#pragma once

#include "tests/zevav/db/zevav_testdatenbank.h"
#include "tests/zevav/entry/stationen_testhilfen.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/customer24/huvanto_gemeinden.h"
#include "foundation/shell/camisc.h"

#include <gtest/gtest.h>

#include <memory>

namespace gis_test {

using orvesta::test::CZevavTestDatenbank;

inline const char* const GIS_TABELLEN[] = {
    "CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Nord'),('Süd'),('O''Brien')",
    "CREATE TABLE ORVESTA_NETZGEMEINDEN (VID INTEGER, REGION VARCHAR(40), DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZGEMEINDEN VALUES (0,'Alle','Nord'),(1,'Adorf','Nord'),(2,' Bdorf ','Nord'),"
    "(12,'Cdorf','Süd'),(5,'Edorf','O''Brien')",
    "CREATE TABLE ORVESTA_STATIONEN (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_statio VARCHAR(20), bez_statio VARCHAR(40))",
    "INSERT INTO ORVESTA_STATIONEN VALUES (21,' Nord ','Adorf','9','ONS Neun'),(22,'Nord','Adorf','10','ONS Zehn'),"
    "(22,'Nord','Adorf','10','ONS Zehn'),(24,'Nord','Bdorf','11','ONS Elf'),(25,'','','12','Ohne'),"
    "(26,'O''Brien','Edorf','13','Ire')",
    "CREATE TABLE ORVESTA_VERTEILER (g3e_fid INTEGER, netzbezirk VARCHAR(40), netzgemeinde VARCHAR(40), "
    "num_verteiler VARCHAR(20), bez_verteiler VARCHAR(40))",
    "INSERT INTO ORVESTA_VERTEILER VALUES (31,'Süd','Cdorf','55','KVS 55')",
    "CREATE TABLE ORVESTA_ABGANG (g3e_fid INTEGER, bez_abgang VARCHAR(40), versorgungsbereich VARCHAR(40), "
    "stromkreis VARCHAR(40))",
    "INSERT INTO ORVESTA_ABGANG VALUES (7001,' Abgang 1 ','VB1','SK1')",
    "CREATE TABLE ORVESTA_STOERUNGSGEMEINDEN (SID INTEGER, GEMEINDE_VID INTEGER, GEMEINDE VARCHAR(40), "
    "BEZIRK VARCHAR(40))",
};

// Settings, the electricity database with the customer tables, and the
// lists and lookups that live for one run forgotten before and after.
class Kunde24DbTest : public orvesta::test::StationenTest,
                      public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        // The program's shell services (wait cursor, message boxes), not the
        // empty defaults.
        registriere_shell_dienste();
        CHUVANTO_fe::vergiss_listen();
        CHUVANTO_gemeinden::vergiss_bezirk();
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : GIS_TABELLEN) ASSERT_TRUE(fdb->sql(sql)) << sql;
    }
    void TearDown() override
    {
        CHUVANTO_fe::vergiss_listen();
        CHUVANTO_gemeinden::vergiss_bezirk();
        fdb.reset();
        StationenTest::TearDown();
    }
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

}  // namespace gis_test
