// The customer-version-1 station tables on a real electricity database for
// the lookup and item tests: the medium- and high-voltage transformer tables
// and the low-voltage station table under their described names, the
// service groups that name the customer centres, and the lookups' shared
// lists emptied before and after.
#pragma once

#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/db/servicegruppen.h"
#include "zevav/master/lookups/vadro_fe.h"
#include "zevav/master/imports/vadro_stationen.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <QSqlError>
#include <QUuid>

namespace orvesta::test {

inline void vergiss_vadro_listen()
{
    CVadro_stationen::loesche_ms_trafodaten();
    CVadro_stationen::loesche_hs_trafodaten();
    CVadro_stationen::ms_geladen() = -1;
    CVadro_stationen::hs_geladen() = -1;
    CVADRO_fe::loesche_gemeinden();
    CVADRO_fe::loesche_ortsteile();
    // A station read no row can match, without a database: the map holds
    // only its empty entry.
    CVADRO_fe::gib_stationen(CQString(QUuid::createUuid().toString()), CQString());
}

class CVadroDatenbankTest : public CStromDatenbankTest {
protected:
    CVadroDatenbankTest() : CStromDatenbankTest("orv_vadro") {}

    void SetUp() override
    {
        vergiss_vadro_listen();
        CStromDatenbankTest::SetUp();
        if (!fbereit) return;
        loesche_servicegruppen();
        erzeuge_servicegruppe(7, 1, CQString("SL Nord"), CQString("KC Nord"));
        erzeuge_servicegruppe(8, 1, CQString("SL Ost"), CQString("KC O'Brien"));
        erzeuge_servicegruppe(9, 1, CQString("SL X"), CQString("x' OR '1'='1"));
        for (const char* t : {"ux_ms_trafo", "ux_hs_trafo", "ux_ns_stationen"})
            sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
        sql(QStringLiteral("CREATE TABLE ux_ms_trafo (stid INTEGER, kc VARCHAR(40), uw VARCHAR(80), "
                           "uwkenn VARCHAR(40), egebiet VARCHAR(80), spg VARCHAR(40), skr VARCHAR(40), "
                           "gemeindeschluessel VARCHAR(40), gemeinde VARCHAR(80), tsname VARCHAR(80), "
                           "tsnummer VARCHAR(40), plz VARCHAR(20))"));
        sql(QStringLiteral("CREATE TABLE ux_hs_trafo (stid INTEGER, kc VARCHAR(40), uw VARCHAR(80), "
                           "uwkenn VARCHAR(40), egebiet VARCHAR(80), spg VARCHAR(40), skr VARCHAR(40))"));
        sql(QStringLiteral("CREATE TABLE ux_ns_stationen (stid INTEGER, kc VARCHAR(40), gemeinde VARCHAR(80), "
                           "ortsteil VARCHAR(80), tsname VARCHAR(80), tsnummer VARCHAR(40), plz VARCHAR(20), "
                           "gemeindeschluessel VARCHAR(40))"));
    }

    void TearDown() override
    {
        loesche_servicegruppen();
        CStromDatenbankTest::TearDown();
        vergiss_vadro_listen();
    }

    void sql(const QString& text, const QVariantList& werte = {})
    {
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        ASSERT_TRUE(q.isActive()) << text.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // kc, uw, uwkenn, egebiet, spg, skr, gemeindeschluessel, gemeinde,
    // tsname, tsnummer, plz
    void ms(const QStringList& w)
    {
        QVariantList werte{++fid};
        for (const QString& t : w) werte << t;
        while (werte.size() < 12) werte << QString();
        sql(QStringLiteral("INSERT INTO ux_ms_trafo (stid, kc, uw, uwkenn, egebiet, spg, skr, gemeindeschluessel, "
                           "gemeinde, tsname, tsnummer, plz) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
            werte);
    }
    // kc, uw, uwkenn, egebiet, spg, skr
    void hs(const QStringList& w)
    {
        QVariantList werte{++fid};
        for (const QString& t : w) werte << t;
        while (werte.size() < 7) werte << QString();
        sql(QStringLiteral("INSERT INTO ux_hs_trafo (stid, kc, uw, uwkenn, egebiet, spg, skr) VALUES (?,?,?,?,?,?,?)"),
            werte);
    }
    // kc, gemeinde, ortsteil, tsname, tsnummer, plz, gemeindeschluessel
    void ns(const QStringList& w)
    {
        QVariantList werte{++fid};
        for (const QString& t : w) werte << t;
        while (werte.size() < 8) werte << QString();
        sql(QStringLiteral("INSERT INTO ux_ns_stationen (stid, kc, gemeinde, ortsteil, tsname, tsnummer, plz, "
                           "gemeindeschluessel) VALUES (?,?,?,?,?,?,?,?)"),
            werte);
    }

    int fid = 0;
};

}  // namespace orvesta::test
