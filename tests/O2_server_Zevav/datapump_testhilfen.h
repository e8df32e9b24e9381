// Fixture of the data pump's database operations: the electricity database
// of the fault access tests (SQLite or MariaDB, server mode, user "anna"),
// a data pump, and requests built from records.
#pragma once

#include "O2_server_Zevav/cdatapump.h"

#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netznachricht.h"

#include <QSqlQuery>

namespace orvesta::test {

class CDataPumpTest : public CStoerungZugriffTest {
protected:
    explicit CDataPumpTest(const char* praefix) : CStoerungZugriffTest(praefix) {}

    template <class Anfrage>
    static void setze_stoerung(Anfrage& anfrage, const CStoerung& st)
    {
        st.schreibe_in_nachricht(*anfrage.mutable_b());
        st.schreibe_in_nachricht(*anfrage.mutable_st());
    }
    template <class Anfrage>
    static void setze_netz(Anfrage& anfrage, const CGGDatensatz& netz)
    {
        basis_in_message(netz, *anfrage.mutable_b());
        werte_in_message(netz, *anfrage.mutable_gg());
    }

    static int anzahl_im_speicher(int id)
    {
        int n = 0;
        for (const CStoerung* s : gib_alle_stoerungen())
            if (s && s->gib_iddatenbank() == id)
                ++n;
        return n;
    }

    static QString netzwert(int id, const char* spalte)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM ux_netze WHERE netzid=%2").arg(QLatin1String(spalte)).arg(id)));
        if (!q.next())
            return QStringLiteral("-");
        return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
    }

    CDataPump fpumpe;
};

}  // namespace orvesta::test
