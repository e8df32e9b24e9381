/*
 * Checks the pipe stock of a water network at two levels: a single grid, and the tabbed page that
 * creates and holds such grids. The usual path is to make a network with netz, bind a widget to it
 * with setze_netz, type through tippe and read the column back from the network or its attached
 * records. The kind code given to a grid selects which columns its fields show. Four flags on the
 * network decide whether a material is entered as totals or per generation, which in turn decides
 * the page's tabs and which grids are read-only. Flags or records a test needs at binding are
 * therefore set before setze_netz.
 */
#include "wasser/forms/cwassernetz_leitungen_widget.h"
#include "wasser/forms/cwassernetz_leitungenbasis_widget.h"
#include "tests/wasser/forms/wasser_rohrbestand_testhilfe.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

namespace {

using namespace wasser_rohrbestand_test;
using Grid = CWasserNetz_leitungenbasis_widget;
using Seite = CWasserNetz_leitungen_widget;

// Returns the captions from left to right, so one comparison checks both which tabs exist and
// their order.
QStringList titel(const Seite& s)
{
    QStringList t;
    for (int i = 0; i < s.LeitungentabWidget->count(); ++i)
        t << s.LeitungentabWidget->tabText(i);
    return t;
}

// The page's tabs when no detail flag is set. The order matters, since tests fetch grids by these
// positions, for example 2 for steel and 3 for PE.
const QStringList kAchtTabs = {"Grauguss", "Duktiler Guss", "Stahl", "PE", "PVC", "Faserzement", "GFK",
                               "Spannbeton"};

// Where a field of a grid kind lives: 0 the network, 1 DVGW, 2 first and 3
// second options record.
struct SBindung {
    // Kind code given to Grid::setze_netz. Single digits are the materials in tab order; in
    // two-digit codes the tens give the material and the units the generation, so 12 is the second
    // generation of kind 1.
    int code;
    // Name of the line edit. The first digit is the row, so the f4 fields of kind 8 belong to the
    // row that kind hides.
    const char* feld;
    int satz;
    // Column id inside the record named by satz. Network columns (satz 0) are doubles, the columns
    // of the other three are unsigned integers.
    int id;
};

// Takes satz 1 to 3; any value other than 1 or 2 ends at the second options record, so satz 0 must
// be read with gib_double instead. The record must be attached already, because the pointer is
// used unchecked.
std::uint32_t lies_uint(CWasserNetz* n, int satz, int id)
{
    if (satz == 1)
        return n->gib_dvgw()->gib_uint(id, true);
    if (satz == 2)
        return n->gib_opt1()->gib_uint(id, true);
    return n->gib_opt2()->gib_uint(id, true);
}

// Writes straight to the record with the same satz mapping as lies_uint, passing by the widgets,
// so that a grid bound afterwards has to fetch the value itself.
void setze_uint(CWasserNetz* n, int satz, int id, std::uint32_t wert)
{
    if (satz == 1)
        n->gib_dvgw()->setze_uint(id, wert);
    else if (satz == 2)
        n->gib_opt1()->setze_uint(id, wert);
    else
        n->gib_opt2()->setze_uint(id, wert);
}

// Samples rather than a full list, mixing kinds, rows and records. For example {12, "f22", 2, 722}
// says that field f22 in the grid of kind 12 shows and stores column 722 of the first options
// record.
const SBindung kBindungen[] = {
    {1, "f11", 0, 41},  {1, "f41", 0, 82},  {1, "f34", 1, 412}, {1, "f12", 1, 402}, {1, "f46", 1, 421},
    {5, "f12", 1, 486}, {7, "f41", 0, 91},  {8, "f41", 0, 256}, {8, "f46", 1, 565}, {12, "f22", 2, 722},
    {32, "f15", 3, 933}, {34, "f46", 3, 980}, {43, "f11", 0, 261}, {43, "f46", 2, 880}, {23, "f21", 0, 222},
};

// Takes each binding through three stages: a stored value appears in the field, a typed number
// reaches the column, and an emptied field unsets it.
TEST_F(RohrbestandTest, GridShowsAndStoresEachFieldUnderItsColumn)
{
    for (const SBindung& b : kBindungen) {
        // Each round creates network "1" of 2011 again, so the networks of the round before are
        // cleared first.
        CWasserNetze::loesche_alle();
        CWasserNetz* n = netz("1", 2011);
        // Both option records are attached for each row, because satz 2 and 3 dereference them in
        // setze_uint before the grid is bound.
        n->setze_opt1(new CWasserNetzOpt1(n));
        n->setze_opt2(new CWasserNetzOpt2(n));
        if (b.satz == 0)
            n->setze_double(b.id, 12.5);
        else
            setze_uint(n, b.satz, b.id, 37);
        Grid g;
        g.setze_netz(n, b.code);
        QLineEdit* f = feld(&g, b.feld);
        // Lengths are shown as whole numbers, so 12.5 reads "13", while the integer 37 appears
        // unchanged. The stored 12.5 must survive this, or opening a grid would round the data.
        EXPECT_EQ(f->text(), b.satz == 0 ? QString("13") : QString("37")) << b.code << b.feld;
        // Filling stored nothing back.
        if (b.satz == 0)
            EXPECT_EQ(n->gib_double(b.id, true), 12.5) << b.code << b.feld;
        // For f41 and f46 of kind 8 the check ends with the display, since that row is hidden and
        // nobody can type there.
        if (!f->isVisible() && b.code == 8 && QString(b.feld).startsWith("f4"))
            continue;
        // Typing is tested here whatever enabled state the binding left; the rules for that state
        // have their own test.
        f->setEnabled(true);
        tippe(f, "1234567");
        if (b.satz == 0)
            EXPECT_EQ(n->gib_double(b.id, true), 1234567.0) << b.code << b.feld;
        else
            EXPECT_EQ(lies_uint(n, b.satz, b.id), 1234567u) << b.code << b.feld;
        // An emptied field must store the unset marker, NG for doubles and NGU for integers, and
        // not 0, which is a valid entry.
        tippe(f, "");
        if (b.satz == 0)
            EXPECT_EQ(n->gib_double(b.id, true), NG) << b.code << b.feld;
        else
            EXPECT_EQ(lies_uint(n, b.satz, b.id), NGU) << b.code << b.feld;
    }
}

// Typing in a generation grid stores the part and also updates the material's total in its own
// column, which the grid of the material shows.
TEST_F(RohrbestandTest, GenerationGridsKeepTheMaterialTotals)
{
    CWasserNetz* n = netz("1", 2012);
    n->setze_opt1(new CWasserNetzOpt1(n));
    n->setze_opt2(new CWasserNetzOpt2(n));
    Grid gg1, gg2, st1, st3, pe3;
    gg1.setze_netz(n, 11);
    gg2.setze_netz(n, 12);
    st1.setze_netz(n, 31);
    st3.setze_netz(n, 33);
    pe3.setze_netz(n, 43);
    // The parts land in columns 702 and 722 of the first options record, and column 403 of the
    // DVGW record becomes 3 + 4 = 7.
    tippe(feld(&gg1, "f22"), "3");
    tippe(feld(&gg2, "f22"), "4");
    EXPECT_EQ(n->gib_opt1()->gib_uint(702, true), 3u);
    EXPECT_EQ(n->gib_opt1()->gib_uint(722, true), 4u);
    EXPECT_EQ(n->gib_dvgw()->gib_uint(403, true), 7u);
    // Steel generations 2 and 4 stay unset and add nothing: 10 + 5 = 15. Were their unset marker
    // summed as a number, the total would be wrong.
    tippe(feld(&st1, "f11"), "10");
    tippe(feld(&st3, "f11"), "5");
    EXPECT_EQ(n->gib_double(47, true), 15.0);
    tippe(feld(&pe3, "f41"), "2");
    EXPECT_EQ(n->gib_double(264, true), 2.0);
    EXPECT_EQ(n->gib_double(85, true), 2.0);
    // Emptying the last entered part leaves the total 0, shown as 0.
    tippe(feld(&gg1, "f22"), "");
    tippe(feld(&gg2, "f22"), "");
    // Part and total differ here: the emptied part is unset, while its total is a real 0.
    EXPECT_EQ(n->gib_opt1()->gib_uint(722, true), NGU);
    EXPECT_EQ(n->gib_dvgw()->gib_uint(403, true), 0u);
    Grid grauguss;
    grauguss.setze_netz(n, 1);
    EXPECT_EQ(feld(&grauguss, "f22")->text(), QString("0"));
}

// The case 12.5 tells the rounding rules apart, since rounding half to even would give "12". Unset
// and zero must also stay distinct: NG shows an empty field, 0.0 shows "0".
TEST_F(RohrbestandTest, GridShowsLengthsRoundedHalfAwayFromZero)
{
    CWasserNetz* n = netz("1", 2011);
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{12.5, "13"}, {12.49, "12"}, {0.0, "0"}, {NG, ""}, {1234567.4, "1234567"}};
    for (const auto& f : faelle) {
        n->setze_double(41, f.wert);
        Grid g;
        g.setze_netz(n, 1);
        EXPECT_EQ(g.f11->text(), QString(f.text)) << f.wert;
    }
    // Leading zeros and signs: the number typed; seven digits fit.
    Grid g;
    g.setze_netz(n, 2);
    // The comparison is strict because the frame and margins of the field need room besides the
    // seven digits.
    for (QLineEdit* f : g.findChildren<QLineEdit*>())
        EXPECT_GT(f->minimumWidth(), f->fontMetrics().horizontalAdvance(QStringLiteral("1234567")));
    tippe(g.f12, "007");
    EXPECT_EQ(n->gib_dvgw()->gib_uint(422, true), 7u);
    // Characters other than digits are dropped one by one while the rest is kept, so "-5" leaves
    // "5" and "1.5" joins to "15".
    tippe(g.f13, "-5");
    EXPECT_EQ(g.f13->text(), QString("5"));
    tippe(g.f14, "1.5");
    EXPECT_EQ(g.f14->text(), QString("15"));
}

TEST_F(RohrbestandTest, PrestressedConcreteGridHasThreeRows)
{
    CWasserNetz* n = netz("1", 2011);
    Grid g;
    g.resize(700, 300);
    // Children of a window that is not shown report isVisible() as false, so without this call the
    // checks for hidden widgets below would pass for any kind.
    g.show();
    g.setze_netz(n, 8);
    // The label text is compared as raw rich text, where "<" is written as an entity and ">" is
    // plain.
    EXPECT_TRUE(g.VDN100Label->text().contains("DN &#60;= 500"));
    EXPECT_TRUE(g.V_00DN200Label->text().contains("DN > 500 &#60;= 1000"));
    EXPECT_TRUE(g.VDB200Label->text().contains("DN > 1000"));
    EXPECT_FALSE(g.VDB200Label_2->isVisible());
    EXPECT_FALSE(g.f41->isVisible());
    EXPECT_FALSE(g.opt_check->isVisible());
    EXPECT_FALSE(g.main_label->isVisible());
}

TEST_F(RohrbestandTest, CheckBoxAndFieldsFollowFlagAndWriteMode)
{
    CWasserNetz* erstes = netz("1", 2011);
    CWasserNetz* zweites = netz("2", 2011);
    // Expected header for each kind: a check box for materials that can be split into generations,
    // a caption for the generation grids, and neither for PVC (5).
    const struct {
        int code;
        bool box;
        bool text;
    } arten[] = {{1, true, false}, {4, true, false}, {5, false, false}, {11, false, true}, {34, false, true}};
    for (const auto& a : arten) {
        Grid g;
        g.show();
        // Two-digit kinds keep values in the option records, so these are attached before the grid
        // is bound.
        if (a.code > 10) {
            erstes->setze_opt1(new CWasserNetzOpt1(erstes));
            erstes->setze_opt2(new CWasserNetzOpt2(erstes));
        }
        g.setze_netz(erstes, a.code);
        EXPECT_EQ(g.opt_check->isVisible(), a.box) << a.code;
        EXPECT_EQ(g.main_label->isVisible(), a.text) << a.code;
        EXPECT_TRUE(g.f11->isEnabled()) << a.code;
    }
    // Detailed capture of steel: the material grid is read-only, its values stay.
    erstes->setze_double(47, 5.0);
    Grid stahl;
    stahl.setze_netz(erstes, 3);
    // Ticking the box writes the flag to the network and locks the fields at once, without another
    // setze_netz.
    stahl.opt_check->setChecked(true);
    EXPECT_TRUE(erstes->gib_bool(e_wn_b_optstahl));
    EXPECT_FALSE(stahl.f11->isEnabled());
    EXPECT_EQ(erstes->gib_double(47, true), 5.0);
    stahl.opt_check->setChecked(false);
    EXPECT_TRUE(stahl.f11->isEnabled());
    // The second network of the group reads the first one's flag in a
    // disabled check box; its steel grid is read-only though writable.
    erstes->setze_bool(e_wn_b_optstahl, true);
    Grid zweit;
    zweit.setze_netz(zweites, 3);
    EXPECT_TRUE(zweit.opt_check->isChecked());
    EXPECT_FALSE(zweit.opt_check->isEnabled());
    EXPECT_FALSE(zweit.f11->isEnabled());
    // Showing the first network's flag must not copy it into the second one.
    EXPECT_FALSE(zweites->gib_bool(e_wn_b_optstahl));
    // Write-protected: every field off whatever the flag.
    erstes->setze_schreibschutz(true);
    // PVC has no detail flag, so write protection alone explains the disabled field.
    Grid pvc;
    pvc.setze_netz(erstes, 5);
    EXPECT_FALSE(pvc.f11->isEnabled());
    // Unbound: typing stores nothing.
    Grid leer;
    tippe(leer.f11, "4");
    EXPECT_EQ(erstes->gib_double(41, true), NG);
}

TEST_F(RohrbestandTest, PageWithoutDetailShowsEightTabs)
{
    Seite s(nullptr, "fviewLTG", false);
    // Tabs come with the first setze_netz, not with the constructor.
    EXPECT_EQ(s.LeitungentabWidget->count(), 0);
    s.setze_schreibberechtigung(true);
    CWasserNetz* n = netz("1", 2011);
    s.setze_netz(n);
    EXPECT_EQ(titel(s), kAchtTabs);
    EXPECT_EQ(s.LeitungentabWidget->currentIndex(), 0);
    // While no flag is set, showing a network must not attach option records to it.
    EXPECT_EQ(n->gib_opt1(), nullptr);
    EXPECT_EQ(n->gib_opt2(), nullptr);
    s.resize(s.sizeHint().expandedTo(QSize(900, 420)));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&s));
    bild(&s, "rohrbestand_a.png");
}

// The four flags add 3 + 3 + 4 + 3 = 13 generation tabs to the 8 materials, each group directly
// behind its material. The page also attaches both option records, as the test supplies none.
TEST_F(RohrbestandTest, PageWithAllFlagsShowsTwentyOneTabs)
{
    CWasserNetz* n = netz("1", 2011);
    for (int id : {e_wn_b_optgrauguss, e_wn_b_optguss, e_wn_b_optstahl, e_wn_b_optpe})
        n->setze_bool(id, true);
    Seite s;
    s.setze_netz(n);
    const QStringList erwartet = {"Grauguss", "GG Opt1", "GG Opt2", "GG Opt3", "Duktiler Guss", "DG Opt1", "DG Opt2",
                                  "DG Opt3", "Stahl", "St Opt1", "St Opt2", "St Opt3", "St Opt4", "PE", "PE Opt1",
                                  "PE Opt2", "PE Opt3", "PVC", "Faserzement", "GFK", "Spannbeton"};
    EXPECT_EQ(titel(s), erwartet);
    ASSERT_NE(n->gib_opt1(), nullptr);
    ASSERT_NE(n->gib_opt2(), nullptr);
    s.LeitungentabWidget->setCurrentIndex(2);
    s.resize(s.sizeHint().expandedTo(QSize(900, 420)));
    s.show();
    bild(&s, "rohrbestand_a_generationen.png");
    // A second showing of the network (after the write permission was
    // granted) keeps one set of tabs and grids.
    QList<QWidget*> vorher;
    // Widget pointers are kept because equal captions alone would not reveal grids that were
    // rebuilt.
    for (int i = 0; i < s.LeitungentabWidget->count(); ++i)
        vorher << s.LeitungentabWidget->widget(i);
    s.setze_netz(n);
    EXPECT_EQ(titel(s), erwartet);
    for (int i = 0; i < s.LeitungentabWidget->count(); ++i)
        EXPECT_EQ(s.LeitungentabWidget->widget(i), vorher[i]) << i;
    // This counts all descendants of the page, so it also finds a duplicate grid that sits in no
    // tab.
    EXPECT_EQ(s.findChildren<Grid*>().size(), 21);
}

TEST_F(RohrbestandTest, TickingSteelAddsItsGenerationsOnly)
{
    CWasserNetz* n = netz("1", 2011);
    Seite s;
    s.show();
    s.setze_netz(n);
    auto* stahl = qobject_cast<Grid*>(s.LeitungentabWidget->widget(2));
    ASSERT_NE(stahl, nullptr);
    // The click is handled by the page too: it inserts four tabs after steel and attaches the
    // second options record, the one steel generations use, leaving the first absent.
    stahl->opt_check->setChecked(true);
    EXPECT_EQ(titel(s), (QStringList{"Grauguss", "Duktiler Guss", "Stahl", "St Opt1", "St Opt2", "St Opt3", "St Opt4",
                                     "PE", "PVC", "Faserzement", "GFK", "Spannbeton"}));
    EXPECT_NE(n->gib_opt2(), nullptr);
    EXPECT_EQ(n->gib_opt1(), nullptr);
    // Steel is at 2 and its first generation at 3, so 4 is the second generation.
    auto* st2 = qobject_cast<Grid*>(s.LeitungentabWidget->widget(4));
    ASSERT_NE(st2, nullptr);
    tippe(st2->f12, "6");
    EXPECT_EQ(n->gib_opt2()->gib_uint(921, true), 6u);
    EXPECT_EQ(n->gib_dvgw()->gib_uint(442, true), 6u);
    // Clearing removes the tabs; ticking again shows the same grids and values.
    stahl->opt_check->setChecked(false);
    EXPECT_EQ(titel(s), kAchtTabs);
    stahl->opt_check->setChecked(true);
    // The same pointer shows that the page keeps a grid while its tab is removed.
    EXPECT_EQ(s.LeitungentabWidget->widget(4), st2);
    EXPECT_EQ(st2->f12->text(), QString("6"));
}

TEST_F(RohrbestandTest, BackToTheMaterialShowsNewTotals)
{
    CWasserNetz* n = netz("1", 2011);
    n->setze_bool(e_wn_b_optgrauguss, true);
    Seite s;
    s.show();
    s.setze_netz(n);
    auto* gg2 = qobject_cast<Grid*>(s.LeitungentabWidget->widget(2));
    ASSERT_NE(gg2, nullptr);
    EXPECT_EQ(s.LeitungentabWidget->tabText(2), QString("GG Opt2"));
    // Makes another tab current first, since selecting the tab that is already current emits no
    // change signal and would not refill the material grid.
    s.LeitungentabWidget->setCurrentIndex(2);
    tippe(gg2->f11, "8");
    tippe(gg2->f13, "2");
    auto* gg = qobject_cast<Grid*>(s.LeitungentabWidget->widget(0));
    // The material grid is not updated while typing goes on elsewhere; it reads the new totals
    // when its tab is selected again.
    EXPECT_EQ(gg->f11->text(), QString());
    s.LeitungentabWidget->setCurrentIndex(0);
    EXPECT_EQ(gg->f11->text(), QString("8"));
    EXPECT_EQ(gg->f13->text(), QString("2"));
    EXPECT_FALSE(gg->f11->isEnabled());
}

TEST_F(RohrbestandTest, SecondNetworkRebindsTheHeldGrids)
{
    CWasserNetz* a = netz("1", 2011);
    a->setze_bool(e_wn_b_optpe, true);
    CWasserNetz* b = netz("1", 2012, true, "4712");
    b->setze_double(50, 9.0);
    Seite s;
    s.setze_netz(a);
    // Eight materials and three PE generations.
    EXPECT_EQ(s.LeitungentabWidget->count(), 11);
    s.setze_netz(b);
    EXPECT_EQ(titel(s), kAchtTabs);
    auto* pe = qobject_cast<Grid*>(s.LeitungentabWidget->widget(3));
    EXPECT_EQ(pe->gib_netz(), b);
    EXPECT_EQ(pe->f11->text(), QString("9"));
    // Switching PE on for the second network binds the held generation grids to it.
    pe->opt_check->setChecked(true);
    auto* pe1 = qobject_cast<Grid*>(s.LeitungentabWidget->widget(4));
    ASSERT_NE(pe1, nullptr);
    // These grids were first bound to a. If they kept that binding, entries made for b would be
    // stored in a.
    EXPECT_EQ(pe1->gib_netz(), b);
    ASSERT_NE(b->gib_opt1(), nullptr);
}

TEST_F(RohrbestandTest, SameNetworkReadAgainRefillsTheGenerationGrids)
{
    CWasserNetz* a = netz("1", 2011);
    a->setze_bool(e_wn_b_optpe, true);
    Seite s;
    s.setze_netz(a);
    const int index = titel(s).indexOf(QStringLiteral("PE Opt1"));
    ASSERT_GE(index, 0) << titel(s).join('|').toStdString();
    auto* pe1 = qobject_cast<Grid*>(s.LeitungentabWidget->widget(index));
    ASSERT_NE(pe1, nullptr);
    // Read again: the record holds a value the held grid must show.
    Grid anders;
    // A separate grid changes the network behind the page's back, so pe1 still holds the old,
    // empty text until the page is bound again.
    anders.setze_netz(a, 41);
    tippe(anders.f12, "4711");
    // Binding the same network again must still refill the fields; skipping it because the pointer
    // is unchanged would leave pe1 outdated.
    s.setze_netz(a);
    EXPECT_EQ(qobject_cast<Grid*>(s.LeitungentabWidget->widget(index)), pe1);
    EXPECT_EQ(pe1->f12->text(), QString("4711"));
}

}  // namespace

namespace {

// Run by ctest under LC_ALL=de_DE.UTF-8 as well: seven-digit whole numbers
// typed under the German locale are stored as typed.
TEST_F(RohrbestandTest, GridTakesSevenDigitsUnderTheSystemLocale)
{
    // The default locale is set before the grid exists, because widgets and validators take it
    // over when they are constructed.
    QLocale::setDefault(QLocale::system());
    CWasserNetz* n = netz("1", 2011);
    Grid g;
    g.setze_netz(n, 1);
    tippe(g.f11, "1234567");
    tippe(g.f12, "7654321");
    EXPECT_EQ(n->gib_double(41, true), 1234567.0);
    EXPECT_EQ(n->gib_dvgw()->gib_uint(402, true), 7654321u);
    // A new grid reads the stored values, which covers the display as well: under a German locale
    // 1234567 must not appear with group separators such as "1.234.567".
    Grid wieder;
    wieder.setze_netz(n, 1);
    EXPECT_EQ(wieder.f11->text(), QString("1234567"));
    EXPECT_EQ(wieder.f12->text(), QString("7654321"));
}

}  // namespace
