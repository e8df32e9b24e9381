/*
 * Checks the store that keeps a sector record's values by column, the fault record built on it,
 * and the text helpers for packed blocks and trailing numbers. The fixture describes a table in
 * memory with no database behind it; each test puts its own record over that table and compares
 * what the getters return after the setters ran. An unset number reads as 99999999 when asked for
 * raw and as 0 otherwise, and many expectations rest on that pair. Write protection is global
 * state, so the fixture saves it and puts it back. The text helper tests need no fixture and run
 * through tables of input and result.
 */
#include "sektor/csektordatensatz.h"

#include "sektor/sektor_dienste.h"

#include "foundation/db/cdbtabelle.h"

#include <gtest/gtest.h>

namespace {

// Values are lookup keys, not positions. S_FEHLT is left out of the table on purpose and stands
// for an unknown column. S_LAENGE and S_LAENGE2 are neighbours (36, 37) because summe_roh_bereich
// gets them as first and last of a range.
enum ESpalte { S_ID = 11, S_NUMMER = 109, S_FLAG = 105, S_ERSTELLER = 103, S_ERSTELLT = 104, S_ANWENDER = 106,
               S_GEAENDERT = 107, S_STATUS = 108, S_LAENGE = 36, S_LAENGE2 = 37, S_ANZAHL = 501, S_TEXT = 200,
               S_LISTE = 300, S_FEHLT = 999 };

// A small table with one column of each kind the records use.
class CSektorDatensatzTest : public ::testing::Test {
protected:
    // Each column is named "c" plus its key, so S_LAENGE becomes "c36". The type letter decides
    // which accessors fit: "d" goes with setze_double, "i" with setze_uint, and a setter of
    // another kind leaves the column alone.
    CSektorDatensatzTest()
    {
        const struct {
            int spalte;
            const char* typ;
        } spalten[] = {{S_ID, "r"},      {S_NUMMER, "s"},   {S_FLAG, "b"},    {S_ERSTELLER, "s"},
                       {S_ERSTELLT, "v"}, {S_ANWENDER, "s"}, {S_GEAENDERT, "v"}, {S_STATUS, "i"},
                       {S_LAENGE, "d"},   {S_LAENGE2, "d"},  {S_ANZAHL, "i"},   {S_TEXT, "s"},
                       {S_LISTE, "l"}};
        for (const auto& s : spalten) {
            ftabelle.neue_spalte(s.spalte, CQString("c") + QString::number(s.spalte));
            ftabelle.setze_datentyp(s.spalte, QString::fromLatin1(s.typ));
        }
        // Saved before a test can change it. The destructor restores it even when a fatal
        // assertion ends the test body early, so later tests start with the same setting.
        fschreibschutz = gib_globalen_schreibschutz();
    }
    ~CSektorDatensatzTest() override { setze_globalen_schreibschutz(fschreibschutz); }

    // The order must follow the members of the struct. All values come from one enum, so swapping
    // S_ERSTELLER and S_ANWENDER would still compile and only show up when the fault setters are
    // read back.
    SSektorStoerungsspalten spalten() const
    {
        return {S_ID, S_NUMMER, S_ERSTELLER, S_ERSTELLT, S_ANWENDER, S_GEAENDERT, S_STATUS, S_FLAG};
    }

    CDBTabelle ftabelle;
    bool fschreibschutz = true;
};

TEST_F(CSektorDatensatzTest, FreshStoreGivesTheKindDefaultsRawAndNot)
{
    const CSektorDatensatz satz(&ftabelle);
    EXPECT_EQ(satz.gib_double(S_LAENGE, true), 99999999.0);
    EXPECT_EQ(satz.gib_double(S_LAENGE, false), 0.0);
    EXPECT_EQ(satz.gib_uint(S_ANZAHL, true), 99999999);
    EXPECT_EQ(satz.gib_uint(S_ANZAHL, false), 0);
    EXPECT_FALSE(satz.gib_bool(S_FLAG));
    EXPECT_TRUE(satz.gib_string(S_TEXT).isEmpty());
    EXPECT_TRUE(satz.gib_zeit(S_ERSTELLT).ist_ungueltig());
}

TEST_F(CSektorDatensatzTest, ColumnsOutsideTheTableReadAsDefaultsAndAreNotWritten)
{
    CSektorDatensatz satz(&ftabelle);
    // Writing to an unknown column is ignored without an error; the reads below must look just
    // like those of a fresh store.
    satz.setze_double(S_FEHLT, 5.0);
    satz.setze_uint(S_FEHLT, 5);
    satz.setze_string(S_FEHLT, CQString("x"));
    satz.setze_bool(S_FEHLT, true);
    EXPECT_EQ(satz.gib_double(S_FEHLT, true), 99999999.0);
    EXPECT_EQ(satz.gib_double(S_FEHLT, false), 0.0);
    EXPECT_EQ(satz.gib_uint(S_FEHLT, true), 99999999);
    EXPECT_TRUE(satz.gib_string(S_FEHLT).isEmpty());
    EXPECT_FALSE(satz.gib_bool(S_FEHLT));
    // A column of another kind is not written through the wrong setter.
    satz.setze_double(S_TEXT, 3.0);
    EXPECT_EQ(satz.gib_double(S_TEXT, true), 99999999.0);
}

TEST_F(CSektorDatensatzTest, NoTableGivesAStoreWithoutColumns)
{
    CSektorDatensatz satz(nullptr);
    satz.setze_uint(S_ANZAHL, 3);
    EXPECT_EQ(satz.gib_uint(S_ANZAHL, true), 99999999);
    // Without a table even S_ANZAHL is unknown, and a column that is no number column counts as
    // positive.
    EXPECT_TRUE(satz.ist_wert_positiv(S_ANZAHL));
}

TEST_F(CSektorDatensatzTest, CopiesOwnTheirValues)
{
    CSektorDatensatz quelle(&ftabelle);
    quelle.setze_string(S_TEXT, CQString("a"));
    CSektorDatensatz kopie(quelle);
    kopie.setze_string(S_TEXT, CQString("b"));
    EXPECT_EQ(quelle.gib_string(S_TEXT), QString("a"));
    EXPECT_EQ(kopie.gib_string(S_TEXT), QString("b"));
    // Starts without columns on purpose: the assignment has to bring the column set along with the
    // values, or the later write of "c" would be ignored.
    CSektorDatensatz zuweisung(nullptr);
    zuweisung = quelle;
    zuweisung.setze_string(S_TEXT, CQString("c"));
    EXPECT_EQ(quelle.gib_string(S_TEXT), QString("a"));
    EXPECT_EQ(zuweisung.gib_string(S_TEXT), QString("c"));
}

TEST_F(CSektorDatensatzTest, PositiveValuesByKind)
{
    CSektorDatensatz satz(&ftabelle);
    // Positive means above 0 and not the unset marker: 99999998 passes, 99999999 does not. Integer
    // cases are kept as double too, which holds these values exactly.
    const struct {
        int spalte;
        double wert;
        bool positiv;
    } faelle[] = {{S_LAENGE, 0.0, false},       {S_LAENGE, 0.5, true},    {S_LAENGE, 99999999.0, false},
                  {S_LAENGE, -1.0, false},      {S_ANZAHL, 0, false},     {S_ANZAHL, 1, true},
                  {S_ANZAHL, 99999998, true},   {S_ANZAHL, 99999999, false}, {S_ANZAHL, -3, false}};
    for (const auto& f : faelle) {
        if (f.spalte == S_LAENGE)
            satz.setze_double(f.spalte, f.wert);
        else
            satz.setze_uint(f.spalte, static_cast<int>(f.wert));
        EXPECT_EQ(satz.ist_wert_positiv(f.spalte), f.positiv) << f.spalte << " " << f.wert;
    }
    EXPECT_TRUE(satz.ist_wert_positiv(S_TEXT));
    EXPECT_TRUE(satz.ist_wert_positiv(S_FEHLT));
}

TEST_F(CSektorDatensatzTest, SumsSkipUnsetValuesOfBothNumberKinds)
{
    CSektorDatensatz satz(&ftabelle);
    // Three unset columns give 0, not three times 99999999.
    EXPECT_EQ(satz.summe_roh({S_LAENGE, S_LAENGE2, S_ANZAHL}), 0.0);
    satz.setze_double(S_LAENGE, 1.5);
    satz.setze_uint(S_ANZAHL, 4);
    // 1.5 + 4 = 5.5; the unset S_LAENGE2 and the unknown S_FEHLT add nothing. These values are
    // exact in binary, so comparing for equality is fine.
    EXPECT_EQ(satz.summe_roh({S_LAENGE, S_LAENGE2, S_ANZAHL, S_FEHLT}), 5.5);
    EXPECT_EQ(satz.summe_roh_bereich(S_LAENGE, S_LAENGE2), 1.5);
}

TEST_F(CSektorDatensatzTest, FaultSettersWriteTheSectorsColumns)
{
    CSektorStoerungsDatensatz satz(&ftabelle, spalten());
    const CZeitVDN zeit(3, 4, 2021, 10, 11, 12, 0);
    satz.setze_ersteller(CQString("anna"));
    satz.setze_aktuellanwender(CQString("bert"));
    satz.setze_erstelldatum(zeit);
    satz.setze_aktuelldatum(zeit);
    satz.setze_uint(S_STATUS, 2);
    EXPECT_EQ(satz.gib_string(S_ERSTELLER), QString("anna"));
    EXPECT_EQ(satz.gib_string(S_ANWENDER), QString("bert"));
    EXPECT_EQ(satz.gib_zeit(S_ERSTELLT), zeit);
    EXPECT_EQ(satz.gib_aktuelldatum(), zeit);
    EXPECT_EQ(satz.gib_uint(S_STATUS, true), 2);
}

TEST_F(CSektorDatensatzTest, StatusIsKeptUnderWriteProtectionUnlessForced)
{
    CSektorStoerungsDatensatz satz(&ftabelle, spalten());
    satz.setze_uint(S_STATUS, 0);
    setze_globalen_schreibschutz(true);
    // The return value tells whether the status was stored. Under protection the plain call is
    // refused and the 0 stays; the second argument overrides that.
    EXPECT_FALSE(satz.speichere_pstatus(2, false));
    EXPECT_EQ(satz.gib_uint(S_STATUS, true), 0);
    EXPECT_TRUE(satz.speichere_pstatus(2, true));
    EXPECT_EQ(satz.gib_uint(S_STATUS, true), 2);
    setze_globalen_schreibschutz(false);
    EXPECT_TRUE(satz.speichere_pstatus(1, false));
    EXPECT_EQ(satz.gib_uint(S_STATUS, true), 1);
}

// Keeps each status in order of arrival, so comparing with {2} proves both the value and that
// there was exactly one call.
class CZaehler : public CSektorBeobachter {
public:
    void pstatus_geaendert(int status) override { fstatus.push_back(status); }
    std::vector<int> fstatus;
};

TEST_F(CSektorDatensatzTest, ObserversThatAreSetAreTold)
{
    CZaehler a;
    CZaehler b;
    CSektorStoerungsDatensatz::melde_pstatus(2, {&a, nullptr, &b});
    EXPECT_EQ(a.fstatus, std::vector<int>{2});
    EXPECT_EQ(b.fstatus, std::vector<int>{2});
}

// ---- packed text blocks

const QString S = QStringLiteral("\n<Zel-EOB>\n");

TEST(SektorTextblock, ReadingBlocks)
{
    // A block that is not there reads as empty, and text without a separator is block 0. QString()
    // and "" compare equal in Qt, so either satisfies an empty expectation.
    const struct {
        QString text;
        QString b0, b1, b2;
    } faelle[] = {
        {QString(), QString(), QString(), QString()},
        {"alt", "alt", QString(), QString()},
        {"a" + S + "b" + S + "c", "a", "b", "c"},
        {S + "x" + S, QString(), "x", QString()},
        {"a" + S + "b" + S + "c" + S + "d", "a", "b", "c"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(gib_textblock(CQString(f.text), CQString(S), 0), f.b0) << f.text.toStdString();
        EXPECT_EQ(gib_textblock(CQString(f.text), CQString(S), 1), f.b1) << f.text.toStdString();
        EXPECT_EQ(gib_textblock(CQString(f.text), CQString(S), 2), f.b2) << f.text.toStdString();
    }
}

TEST(SektorTextblock, ReplacingBlocks)
{
    // Writing into empty text creates all three blocks: block 1 = "x" gives S + "x" + S. Writing
    // block 0 does not add separators to existing short text, so "alt" and "a" + S both end as "m"
    // + S with a single one.
    const struct {
        QString alt;
        int block;
        QString wert;
        QString neu;
    } faelle[] = {
        {QString(), 1, "x", S + "x" + S},
        {QString(), 0, "m", "m" + S + S},
        {"m" + S + S, 2, "z", "m" + S + S + "z"},
        {QString(), 2, "z", S + S + "z"},
        // Text from before the blocks: the message text replaces it.
        {"alt", 0, "m", "m" + S},
        {"alt", 1, "x", "alt" + S + "x" + S},
        {"a" + S, 0, "m", "m" + S},
        {"a" + S + S, 0, "m", "m" + S + S},
        {"a" + S + "b" + S + "c", 1, QString(), "a" + S + S + "c"},
        // Pieces behind block 2 are dropped.
        {"a" + S + "b" + S + "c" + S + "d", 1, "x", "a" + S + "x" + S + "c"},
        {"a" + S + "b" + S + "c" + S + "d", 0, "m", "m" + S + "b" + S + "c"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(setze_textblock(CQString(f.alt), CQString(S), f.block, CQString(f.wert)), f.neu)
            << f.alt.toStdString() << " / " << f.block;
}

TEST(SektorTextblock, ABlockHoldingTheSeparatorShiftsTheLaterBlocks)
{
    // Values are not escaped: "a" + S + "b" stored as block 0 comes back as "a" in block 0 and "b"
    // in block 1.
    const CQString text = setze_textblock(CQString(), CQString(S), 0, CQString("a" + S + "b"));
    EXPECT_EQ(gib_textblock(text, CQString(S), 0), QString("a"));
    EXPECT_EQ(gib_textblock(text, CQString(S), 1), QString("b"));
}

TEST(SektorEndnummer, IncreasesTheTrailingNumberKeepingItsLength)
{
    // The carry stays within the digits present: "AB0199" becomes "AB0200", but "A99" and "9"
    // would need one more digit and give an empty text, as does text without a trailing number.
    const struct {
        const char* alt;
        const char* neu;
    } faelle[] = {{"00007", "00008"}, {"00009", "00010"}, {"A99", ""},   {"ABC", ""},     {"", ""},
                  {"X-19", "X-20"},   {"7", "8"},         {"9", ""},     {"AB0199", "AB0200"}};
    for (const auto& f : faelle)
        EXPECT_EQ(erhoehe_endnummer(CQString(f.alt)), QString(f.neu)) << f.alt;
}

}  // namespace
