// The typed cell readers over the workbook facade.

#include "zevav/db/zellenleser.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "tests/users/db/bv_logsammler.h"

#include <gtest/gtest.h>

#include <map>

using orvesta::test::CBVLogSammler;

namespace {

// A back end whose cells are set by the test; a failure of Excel is
// reported for the cell "kaputt".
class CZellen : public CQExcelDatei {
public:
    CZellen() : CQExcelDatei(true) {}
    CQString lese_zelle(int zeile, int spalte) override
    {
        const CQString text = zellen()[{zeile, spalte}];
        ffehler = text == CQString("kaputt");
        return text;
    }
    bool hat_fehler() override { return ffehler; }
    static std::map<std::pair<int, int>, CQString>& zellen()
    {
        static std::map<std::pair<int, int>, CQString> z;
        return z;
    }

private:
    bool ffehler = false;
};

class Zellenleser : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CZellen; });
        CZellen::zellen() = {{{1, 1}, CQString("42")},  {{1, 2}, CQString("4.5")},
                             {{1, 4}, CQString("")},    {{1, 5}, CQString("kaputt")}, {{1, 6}, CQString("-7")}};
    }
    void TearDown() override
    {
        setze_excel_backend_fabrik(ExcelBackendFabrik());
    }
};

TEST_F(Zellenleser, ZahlenUndTexteMitErfolg)
{
    CQExcel excel(false, false, false, 1);
    bool ok = false;
    EXPECT_EQ(CImport::lese_zelle_int(excel, 1, 1, ok), 42);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CImport::lese_zelle_int(excel, 1, 6, ok), -7);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CImport::lese_zelle_double(excel, 1, 2, ok), 4.5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CImport::lese_zelle_text(excel, 1, 2, ok), CQString("4.5"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(CImport::lese_zelle_text(excel, 1, 4, ok), CQString());
    EXPECT_TRUE(ok) << "an empty cell is a text";
}

TEST_F(Zellenleser, KeineZahlUndLesefehler)
{
    CQExcel excel(false, false, false, 1);
    const struct {
        int spalte;
        bool ganzzahl;
        const char* meldung;
    } faelle[] = {{2, true, "In Zeile 1 Spalte 2 kein Ganzahl-Wert"},
                  {4, true, "In Zeile 1 Spalte 4 kein Ganzahl-Wert"},
                  {4, false, "In Zeile 1 Spalte 4 kein Gleitkomma-Wert"},
                  {5, true, "Lesefehler in Zeile 1 Spalte 5"},
                  {5, false, "Lesefehler in Zeile 1 Spalte 5"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        CBVLogSammler log;
        bool ok = true;
        if (f.ganzzahl)
            EXPECT_EQ(CImport::lese_zelle_int(excel, 1, f.spalte, ok), 0);
        else
            EXPECT_EQ(CImport::lese_zelle_double(excel, 1, f.spalte, ok), 0.0);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(log.enthaelt(QString::fromUtf8(f.meldung), 300)) << log.alles().toStdString();
    }
    bool ok = true;
    EXPECT_EQ(CImport::lese_zelle_text(excel, 1, 5, ok), CQString());
    EXPECT_FALSE(ok);
}

TEST_F(Zellenleser, OhneBackendJederLesefehler)
{
    CQExcel excel(false, false, false, 99);
    CBVLogSammler log;
    bool ok = true;
    EXPECT_EQ(CImport::lese_zelle_text(excel, 3, 4, ok), CQString());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Lesefehler in Zeile 3 Spalte 4"), 300));
}

}  // namespace
