// The customer tables of customer version 24 in the test's gas database
// (SQLite or MariaDB), created and filled by plain statements, and the
// process-wide lists of the look-ups emptied around each test.
#pragma once

#include "gas/kunden/cgasnetzfunktionen.h"
#include "tests/gas/db/gas_abfrage_datenbank.h"

#include <QString>

#include <initializer_list>

namespace orvesta::test {

// False with the failing statement in fehler.
inline bool fuehre_aus(CCDataBase* v, std::initializer_list<const char*> statements, QString* fehler)
{
    for (const char* sql : statements) {
        CSqlAbfrage abfrage(CQString(QString::fromUtf8(sql)), v);
        if (!abfrage.isActive()) {
            if (fehler) *fehler = QString::fromUtf8(sql);
            return false;
        }
    }
    return true;
}

inline void leere_netzlisten()
{
    CHUVANTO_Gasfunktionen::gib_bezirke().clear();
    CHUVANTO_Gasfunktionen::gib_gemeinden().clear();
    CHUVANTO_Gasfunktionen::gib_versorgungsbereiche().clear();
    CHUVANTO_Gasfunktionen::gib_foelemente().clear();
    CHUVANTO_Gasfunktionen::gib_stationen().clear();
    CHUVANTO_Gasfunktionen::gib_gewaehlte_station().clear();
    CHUVANTO_Gasfunktionen::gib_gewaehlte_station_daten().clear();
    CHUVANTO_Gasfunktionen::auswahl_anzeige() = nullptr;
}

class GasKundenTabellenTest : public GasAbfrageTest {
protected:
    void SetUp() override
    {
        GasAbfrageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        leere_netzlisten();
    }
    void TearDown() override
    {
        leere_netzlisten();
        GasAbfrageTest::TearDown();
    }
    bool sql(std::initializer_list<const char*> statements)
    {
        QString fehler;
        const bool ok = fuehre_aus(fdb->verbindung(), statements, &fehler);
        EXPECT_TRUE(ok) << fehler.toStdString();
        return ok;
    }
};

}  // namespace orvesta::test
