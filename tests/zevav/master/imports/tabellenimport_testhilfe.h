// The customer tables of the Excel master-data imports on a real electricity
// database, small workbooks written into the test's folder, and a job log
// that can cancel.
#pragma once

#include "tests/zevav/db/excel_import_testhilfen.h"
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/db/servicegruppen.h"
#include "zevav/master/imports/vadro_stationen.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"

#include <QSqlError>
#include <QSqlRecord>

#include <vector>

namespace orvesta::test {

// Cancels at the given progress step (0: never).
class CAbbruchLog : public CImportLog {
public:
    unsigned abbruch_bei = 0;
    // The comparison is "at least", so a step that jumps over the number still cancels. With
    // abbruch_bei = 3 and the steps 2 and 5, the cancel comes at 5.
    void setze_fortschritt(const unsigned int& schritt) override
    {
        if (abbruch_bei > 0 && schritt >= abbruch_bei) setze_abbruch();
    }
};

// One sheet: rows of cells from column 1; an empty text leaves the cell out.
struct SBlatt {
    QString name;
    std::vector<QStringList> zeilen;
};

// A failed write is recorded as a test failure and also returned, so a caller may stop or go on.
inline bool schreibe_mappe(const QString& pfad, const std::vector<SBlatt>& blaetter)
{
    std::vector<CQExcelDatei::CBlatt> b;
    for (const SBlatt& s : blaetter) {
        CQExcelDatei::CBlatt blatt;
        blatt.name = s.name;
        for (int r = 0; r < static_cast<int>(s.zeilen.size()); ++r)
            for (int c = 0; c < s.zeilen[static_cast<std::size_t>(r)].size(); ++c) {
                // The vectors count from 0 and the sheet from 1: the third text of the first row
                // goes to cell {1, 3}. Rows may differ in length.
                const QString& t = s.zeilen[static_cast<std::size_t>(r)].at(c);
                if (!t.isEmpty()) blatt.zellen[{r + 1, c + 1}].wert = t;
            }
        b.push_back(blatt);
    }
    QString fehler;
    const bool ok = CQExcelDatei::schreibe_mappe(pfad, b, fehler);
    EXPECT_TRUE(ok) << fehler.toStdString();
    return ok;
}

// Each test runs against the database named by its parameter. SetUp() creates the customer tables
// anew, mappe() writes the input, and zeilen() reads back what an import left in the tables.
class CTabellenImportTest : public CStromDatenbankTest {
protected:
    CTabellenImportTest() : CStromDatenbankTest("orv_tabimp") {}

    void SetUp() override
    {
        CQExcel::setze_schnittstelle(1);
        CStromDatenbankTest::SetUp();
        // Without a ready database there is nothing to create the tables in, so the rest is left
        // out.
        if (!fbereit) return;
        // The service groups are emptied first, so that group 7 is the only one the imports find.
        loesche_servicegruppen();
        erzeuge_servicegruppe(7, 1, CQString("SL Nord"), CQString("KC Nord"));
        // The CHECK makes the database itself refuse a row whose sknam is 'kaputt'. A test can
        // thus provoke an insert error in the middle of an import.
        lege_an("ux_stromkreise", {"service", "uw", "skk", "sknam CHECK (sknam <> 'kaputt')", "stat"});
        lege_an("ux_ms_trafo", {"kc", "uw", "uwkenn", "egebiet", "spg", "skr", "gemeindeschluessel", "gemeinde",
                                "tsname", "tsnummer", "tstyp", "trafo", "trafotyp", "leistung", "kundenname",
                                "kundennummer", "branche", "plz"});
        lege_an("ux_hs_trafo", {"kc", "uw", "uwkenn", "egebiet", "spg", "skr", "gemeinde", "satyp", "trafo",
                                "trafotyp", "leistung"});
        lege_an("ux_gservicemitarbeiter", {"gservice", "worker"});
        lege_an("ux_ns_stationen", {"kc", "gemeinde", "ortsteil", "tsname", "tsnummer", "plz", "gemeindeschluessel"});
    }

    // Runs even when SetUp() returned early. The service groups are cleared before the base class
    // takes down its own part.
    void TearDown() override
    {
        loesche_servicegruppen();
        CStromDatenbankTest::TearDown();
    }

    // Text columns, leistung as a double.
    void lege_an(const char* tabelle, std::initializer_list<const char*> spalten)
    {
        // Dropping the table first makes the creation repeatable on a database that still holds it
        // from an earlier test.
        sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(tabelle)));
        // the record creation of MariaDB lets the database count the key
        QStringList def{GetParam() == CZevavTestDatenbank::MariaDB
                            ? QStringLiteral("stid INTEGER NOT NULL AUTO_INCREMENT PRIMARY KEY")
                            : QStringLiteral("stid INTEGER PRIMARY KEY")};
        for (const char* s : spalten) {
            QString name = QString::fromLatin1(s);
            // A column text is split at its first blank, and the rest follows the type. "sknam
            // CHECK (sknam <> 'kaputt')" becomes "sknam VARCHAR(80) CHECK (sknam <> 'kaputt')",
            // while a plain "uw" becomes "uw VARCHAR(80)".
            const QString rest = name.section(QLatin1Char(' '), 1);
            name = name.section(QLatin1Char(' '), 0, 0);
            def << name + (name == QLatin1String("leistung") ? QStringLiteral(" DOUBLE PRECISION")
                                                            : QStringLiteral(" VARCHAR(80)")) +
                       (rest.isEmpty() ? QString() : QLatin1Char(' ') + rest);
        }
        // Table and columns go in with one arg() call, which fills both places in a single pass; a
        // percent sign in the column text would not be taken for a place marker.
        sql(QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(tabelle), def.join(QStringLiteral(", "))));
    }

    // The values are bound in the order of the list, so they must match the order of the
    // placeholders. A failed statement ends this helper only, and the calling test continues.
    void sql(const QString& text, const QVariantList& werte = {})
    {
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        ASSERT_TRUE(q.isActive()) << text.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // The rows of the select, each value as text ("NULL" for NULL).
    std::vector<QStringList> zeilen(const QString& select)
    {
        // Rows come in the order the database delivers them, so a test that compares several rows
        // needs an ORDER BY in its select.
        std::vector<QStringList> z;
        CSqlAbfrage q(CQString(select), CIDataBase::gib_datenbank());
        EXPECT_TRUE(q.isActive()) << select.toStdString() << ": " << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList r;
            // NULL gets a text of its own because toString() would turn it into an empty string,
            // and the two could not be told apart.
            for (int i = 0; i < q.record().count(); ++i)
                r << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            z.push_back(r);
        }
        return z;
    }

    QString mappe(const std::vector<SBlatt>& blaetter, const char* name = "daten.xlsx")
    {
        // The name decides the file: two workbooks needed at the same time must have different
        // names.
        const QString pfad = fverz.qpfad(name);
        schreibe_mappe(pfad, blaetter);
        return pfad;
    }
};

}  // namespace orvesta::test
