/*
 * Checks how CQIOZeileExcel splits a text line into elements, reports a bad index and writes
 * elements back as a line. The splitting tests run tables of cases through lese_zeile and compare
 * what elemente collects by index. The separator is shared by the whole class, so a test that
 * changes it holds a guard that puts the semicolon back.
 */
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqfehler.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <sstream>

namespace {

QStringList elemente(const CQIOZeileExcel& z)
{
    QStringList l;
    for (unsigned i = 0; i < static_cast<unsigned>(z.gib_anzahl()); ++i) l << z.gib_element(i);
    return l;
}

// Restores the separator after a test.
struct TrennzeichenWaechter {
    // As a destructor this also runs when a test is left by an exception, so the tests that follow
    // still start with the semicolon.
    ~TrennzeichenWaechter() { CQIOZeileExcel::setze_trennzeichen(';'); }
};

}  // namespace

TEST(CQIOZeileExcel, Zerlegen)
{
    struct Fall { const char* zeile; bool trimmen; QStringList erwartet; };
    // A quote protects separators only at the start of an element. With trimming the blank before
    // it goes first, so "b;c" stays whole; without trimming that blank makes the quote plain text
    // and the line splits inside it.
    const Fall faelle[] = {
        {"a ; \"b;c\" ; d", true, {"a", "b;c", "d"}},
        {"a ; \"b;c\" ; d", false, {"a ", " \"b", "c\" ", " d"}},
        {"", false, {""}},
        {"   ", true, {""}},
        {"a;", false, {"a", ""}},
        {" \t a;b \r\n", false, {"a", "b"}},
        {"\"offen;bis zum Ende", false, {"offen;bis zum Ende"}},
        {"\"q\"x y ;z", true, {"qx y", "z"}},
        {"a;;b", true, {"a", "", "b"}},
    };
    for (const Fall& f : faelle) {
        CQIOZeileExcel z;
        bool trimmen = f.trimmen;
        EXPECT_TRUE(z.lese_zeile(CQString(f.zeile), trimmen));
        EXPECT_EQ(elemente(z), f.erwartet) << f.zeile;
    }
}

TEST(CQIOZeileExcel, TabAlsTrennzeichen)
{
    TrennzeichenWaechter w;
    CQIOZeileExcel::setze_trennzeichen('\t');
    struct Fall { const char* zeile; bool trimmen; QStringList erwartet; };
    // The line is split before white space around it goes, so empty tab
    // fields at the ends keep their positions.
    const Fall faelle[] = {
        {"a \t b;c\t", true, {"a", "b;c", ""}},
        {"\t\tc\r\n", false, {"", "", "c"}},
        {" a\t\t ", false, {"a", "", ""}},
        {"\t", true, {"", ""}},
        {" \"x\ty\"\t z ", true, {"x\ty", "z"}},
    };
    for (const Fall& f : faelle) {
        CQIOZeileExcel z;
        z.lese_zeile(CQString(f.zeile), f.trimmen);
        EXPECT_EQ(elemente(z), f.erwartet) << f.zeile;
    }
}

// The errors write their entries into the test's own folder.
class CQIOZeileExcelFehler : public orvesta::test::ImTempVerzeichnis {};

TEST_F(CQIOZeileExcelFehler, GibElementFehler)
{
    CQIOZeileExcel z;
    z.lese_zeile(CQString("a;b"), false);
    try {
        z.gib_element(3);
        FAIL();
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_text(), QString("Index 3 nicht zulaessig! Erlaubter Indexbereich: 0 bis 1"));
        EXPECT_EQ(f.gib_methode(), QString("gib_element"));
    }
    // An empty row has no valid range to name, so it gets a text of its own.
    CQIOZeileExcel leer;
    try {
        leer.gib_element(0);
        FAIL();
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_text(), QString("Es sind keine Elemente enthalten!"));
    }
}

TEST(CQIOZeileExcel, SetzeElementUndSchreibe)
{
    CQIOZeileExcel z;
    z.setze_element(0, CQString("a"));
    z.setze_element(1, CQString("b c"));
    z.setze_element(2, CQString(" x"));
    z.setze_element(3, CQString("y;z"));
    // Index 4 was never set and is filled with an empty element, hence the two semicolons in a
    // row.
    z.setze_element(5, 7);
    z.setze_element(6, 99999999u);
    z.setze_element(7, 0.5);
    std::ostringstream aus;
    z.schreibe(aus);
    EXPECT_EQ(aus.str(), "a;b c;\" x\";\"y;z\";;7;-;0.500000\n");

    // Indexes 8 and 9 are now empty and go; the gap at 4 stays because 7 is filled.
    z.setze_element(9, CQString(""));
    z.entferne_leere_am_ende();
    EXPECT_EQ(z.gib_anzahl(), 8);
}

TEST(CQIOZeileExcel, SchreibeMitAnderemTrenner)
{
    TrennzeichenWaechter w;
    CQIOZeileExcel::setze_trennzeichen('|');
    CQIOZeileExcel z;
    z.setze_element(0, CQString("a;b"));
    z.setze_element(1, CQString("c|d"));
    z.setze_element(2, CQString("ä"));
    std::ostringstream aus;
    z.schreibe(aus);
    EXPECT_EQ(aus.str(), "a;b|\"c|d\"|ä\n");
}
