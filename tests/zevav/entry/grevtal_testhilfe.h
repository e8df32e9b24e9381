// The customer tables "ux_stationen" and "ux_gemeinden" of customer versions
// 17 and 44 on the electricity test database, with rows the tests give.
#pragma once

#include "tests/zevav/db/strom_datenbanktest.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"

#include <QVariant>

#include <vector>

namespace grevtal_test {

// A NULL text in a row.
inline const char* const NULLWERT = nullptr;

using Zeile = std::vector<const char*>;

class GrevtalDatenbank : public orvesta::test::CStromDatenbankTest {
protected:
    explicit GrevtalDatenbank(const char* praefix) : CStromDatenbankTest(praefix) {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (!fbereit) return;
        sql("DROP TABLE IF EXISTS ux_stationen");
        sql("DROP TABLE IF EXISTS ux_gemeinden");
        sql("CREATE TABLE ux_stationen (id INTEGER, bnetza_nr VARCHAR(20), netz_nr VARCHAR(20), uw VARCHAR(60), "
            "uw_kz VARCHAR(20), leitung VARCHAR(60), station VARCHAR(60), station_kz VARCHAR(20), plz VARCHAR(10))");
        sql("CREATE TABLE ux_gemeinden (id INTEGER, bnetza_nr VARCHAR(20), netz_nr VARCHAR(20), "
            "gemeinde VARCHAR(60), gkz VARCHAR(20), ort VARCHAR(60), plz VARCHAR(10))");
    }

    // A statement with bound values on the electricity database.
    void sql(const char* text, const QVariantList& werte = {})
    {
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        ASSERT_TRUE(q.isActive()) << text << ": " << q.lastError().text().toStdString();
    }

    static QVariantList werte(int id, const Zeile& zeile)
    {
        QVariantList w{id};
        for (const char* t : zeile) w << (t ? QVariant(QString::fromUtf8(t)) : QVariant(QVariant::String));
        return w;
    }
    // bnetza_nr, netz_nr, uw, uw_kz, leitung, station, station_kz, plz.
    void stationen(const std::vector<Zeile>& zeilen)
    {
        for (const Zeile& z : zeilen)
            sql("INSERT INTO ux_stationen (id, bnetza_nr, netz_nr, uw, uw_kz, leitung, station, station_kz, plz) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                werte(++fid, z));
    }
    // bnetza_nr, netz_nr, gemeinde, gkz, ort, plz.
    void gemeinden(const std::vector<Zeile>& zeilen)
    {
        for (const Zeile& z : zeilen)
            sql("INSERT INTO ux_gemeinden (id, bnetza_nr, netz_nr, gemeinde, gkz, ort, plz) VALUES (?, ?, ?, ?, ?, ?, ?)",
                werte(++fid, z));
    }
    int zeilen(const char* tabelle)
    {
        CSqlAbfrage q(CQString(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabelle))),
                      CIDataBase::gib_datenbank());
        return q.isActive() && q.next() ? q.value(0).toInt() : -1;
    }

    int fid = 0;
};

inline QStringList eintraege(const CComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

}  // namespace grevtal_test
