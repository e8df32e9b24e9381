// Fixture of the fault access tests: the electricity database of
// CStromDatenbankTest with the data kept in it, networks and faults stored
// through the persistence, and the rows looked at behind the program's back.
#pragma once

#include "tests/zevav/db/strom_datenbanktest.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include <QSqlQuery>

#include <vector>

namespace orvesta::test {

class CStoerungZugriffTest : public CStromDatenbankTest {
protected:
    explicit CStoerungZugriffTest(const char* praefix) : CStromDatenbankTest(praefix) {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        setze_mit_datenbank(true);
    }
    void TearDown() override
    {
        setze_mit_datenbank(false);
        CStromDatenbankTest::TearDown();
    }

    static CNetzZeiger netz(const char* nr)
    {
        auto n = CGGDatensaetze::neuesNetz(schluessel(nr));
        EXPECT_EQ(CImport::schreibeNeuesNetz(n, false), CQString());
        return n;
    }

    // A fault of the network that is not stored yet, held in memory.
    static CStoerung* neue_stoerung(const CNetzZeiger& n, const char* nummer)
    {
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(n->schluessel);
        st->setze_gg(n);
        st->setze_o(CQString(nummer));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        gib_alle_stoerungen().push_back(st);
        return st;
    }

    // A stored fault of the network, held in the list of faults in memory.
    static CStoerung* stoerung(const CNetzZeiger& n, const QString& nummer, int stufen = 0)
    {
        CStoerung* st = neue_stoerung(n, nummer.toUtf8().constData());
        for (int i = 0; i < stufen; ++i) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            vu->setze_beginn(CZeitVDN(5, 3, 2024, 6 + i, 10, 0, 0), true, false);
            vu->setze_ende(CZeitVDN(5, 3, 2024, 8 + i, 30, 0, 0), true);
        }
        const bool behalten = false;
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
        return st;
    }

    // The faults in memory go; the networks stay loaded.
    static void vergiss_stoerungen()
    {
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        for (CStoerung* s : alle)
            delete s;
        CImport::leere_stoerungsregister();
    }

    static QString wert(int id, const char* spalte)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM ux_stoerungen WHERE stid=%2").arg(QLatin1String(spalte)).arg(id)));
        if (!q.next())
            return QStringLiteral("-");
        return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
    }

    static bool sql(const QString& text)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        const bool ok = q.exec(text);
        EXPECT_TRUE(ok) << text.toStdString();
        return ok;
    }

    // Locks the row for another user behind the program's back.
    static void sperre_fuer(int id, const char* wer)
    {
        sql(QStringLiteral("UPDATE ux_stoerungen SET sperre='X', namelock='%1' WHERE stid=%2")
                .arg(QLatin1String(wer))
                .arg(id));
    }

    static size_t anzahl_stoerungen()
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ux_stoerungen")) && q.next());
        return q.value(0).toUInt();
    }
};

}  // namespace orvesta::test
