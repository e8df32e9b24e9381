// The electricity database of CStromDatenbankTest with helpers for network
// rows.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
#include "tests/support/testhilfen.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <vector>

namespace orvesta::test {

class CNetzDbTest : public CStromDatenbankTest {
protected:
    CNetzDbTest() : CStromDatenbankTest("orv_netze") {}

    void TearDown() override
    {
        if (fbereit)
            setze_netzfilter_dienste({});
        CStromDatenbankTest::TearDown();
    }

    static CSchluessel schluessel(const char* nr, int spg = 2, uint32_t jahr = 2024)
    {
        CSchluessel k;
        k.jahr = jahr;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString(nr);
        k.spgruppe = static_cast<ESpannungsgruppe>(spg);
        k.netzart = static_cast<ENetzart>(1);
        k.erdschluss = static_cast<EErdschlusserfassung>(2);
        return k;
    }

    // A stored full network (unlocked); the store keeps it.
    static std::shared_ptr<CGGDatensatz> gespeichert(const char* nr, int spg = 2)
    {
        auto netz = CGGDatensaetze::neuesNetz(schluessel(nr, spg));
        netz->fschema = 1;
        netz->fbeschr = CQString("Netz");
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        return netz;
    }

    static QString spalte(unsigned int id) { return CIDataBase::gib_spaltenname_netze(id); }
    static QString tabelle() { return CIDataBase::gib_tabellenname(edbt_netze); }

    // "%T" the network table, "%<id>" a column of it.
    static QString ersetze(QString sql)
    {
        for (unsigned int id = 160; id >= 63; --id)
            sql.replace(QStringLiteral("%") + QString::number(id), spalte(id));
        return sql.replace(QStringLiteral("%T"), tabelle());
    }

    static bool sql(const QString& text)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        const bool ok = q.exec(ersetze(text));
        EXPECT_TRUE(ok) << ersetze(text).toStdString() << " " << q.lastError().text().toStdString();
        return ok;
    }

    static std::vector<QStringList> zeilen(const QString& text)
    {
        std::vector<QStringList> ergebnis;
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(ersetze(text))) << ersetze(text).toStdString();
        while (q.next()) {
            QStringList z;
            for (int i = 0; i < q.record().count(); ++i)
                z << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            ergebnis.push_back(z);
        }
        return ergebnis;
    }

    // Lock flag and holder of the row.
    static QStringList sperre(int id)
    {
        const auto z = zeilen(QStringLiteral("SELECT %65, %66 FROM %T WHERE %63=%1").arg(id));
        return z.empty() ? QStringList() : z[0];
    }

    static int anzahl_zeilen()
    {
        return zeilen(QStringLiteral("SELECT %63 FROM %T")).size();
    }
};

}  // namespace orvesta::test
