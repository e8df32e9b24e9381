// Helpers of the description, table-check and record tests: stand-ins for
// the application's misc data interface and a database object's name table,
// the log lines of one priority, and an open connection on the recording
// driver.
#pragma once

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstring.h"
#include "tests/foundation/db/aufzeichnungstreiber.h"
#include "tests/foundation/db/dbtesthilfen.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include <utility>

// Misc data interface of the application: the Austrian-variant answer.
class CTestMiscDaten : public CDBMiscDaten {
public:
    CTestMiscDaten() { setze_db_misc_daten(this); }
    ~CTestMiscDaten() override { setze_db_misc_daten(nullptr); }
    bool ist_oesterreich_variante() override { return foesterreich; }
    bool foesterreich = false;
};

// Names to numbers from a fixed map; 99999999 otherwise.
class CTestEnums : public CEnumInterface {
public:
    explicit CTestEnums(QMap<QString, unsigned int> namen) : fnamen(std::move(namen)) {}
    void ausgabe(std::ostream&) const override {}
    unsigned int gib_enumerator(const CQString& name) override
    {
        return fnamen.value(name, 99999999u);
    }
    QMap<QString, unsigned int> fnamen;
};

// The collected lines of one log4cpp priority (300 error, 400 warn, 600
// info, 700 debug); all lines for -1.
inline QStringList log_zeilen(const orvesta::test::CLogSammler& log, int prioritaet = -1)
{
    QStringList ergebnis;
    for (const auto& z : log.zeilen())
        if (prioritaet < 0 || z.first == prioritaet)
            ergebnis << z.second;
    return ergebnis;
}

// The recording driver under the Qt driver of a kind and an open connection
// on it; the statements of the open are cleared.
struct SAufgezeichnet {
    SAufgezeichnet(const char* treiber, const char* qt_treiber, const char* name)
        : fregistrierung(qt_treiber),
          fdb(new CCDataBase(CQString(treiber), CQString(name), CQString(name), false))
    {
        fdb->setze_datenbankname(CQString("testdsn"));
        QString fehler;
        EXPECT_TRUE(fdb->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
        orvesta::test::aufzeichnung().anweisungen.clear();
    }
    CCDataBase* operator->() const { return fdb.get(); }
    CCDataBase* get() const { return fdb.get(); }

    orvesta::test::CAufzeichnungsTreiberRegistrierung fregistrierung;
    orvesta::test::DbZeiger fdb;
};

// Statements executed on the recording driver so far.
inline QStringList ausgefuehrt() { return orvesta::test::aufzeichnung().ausgefuehrt(); }
