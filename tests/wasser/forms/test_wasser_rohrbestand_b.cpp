/*
 * Tests a grid of line edits bound to one category code of a network, and the page that puts ten
 * such grids into tabs. Codes 1 to 10 read and write the network's 13so record, codes 11 to 20 its
 * 13fz record, and the code also decides which rows are visible. The page turns its variant into
 * the first code and numbers the tabs on from there. Control runs from the page's setze_netz to
 * the grids; from then on each edit goes straight into the record, which the tests read back.
 */
#include "wasser/forms/cwassernetz_leitungen_13_widget.h"
#include "wasser/forms/cwassernetz_leitungenbasis_13_widget.h"
#include "tests/wasser/forms/wasser_rohrbestand_testhilfe.h"

#include <QLabel>
#include <QTabWidget>

namespace {

using namespace wasser_rohrbestand_test;
using Grid = CWasserNetz_leitungenbasis_13_widget;
using Seite = CWasserNetz_leitungen_13_widget;

// In code order: tab i belongs to code 1 + i or 11 + i, so both halves share these headings.
const QStringList kTitel = {"Grauguss",
                            "Duktiler Guss mit passivem Korr.schutz",
                            "Duktiler Guss ohne passivem Korr.schutz",
                            "Stahl mit passivem Korr.schutz",
                            "Stahl ohne passivem Korr.schutz",
                            "PE bis 1980",
                            "PE ab 1981",
                            "PVC",
                            "Faserzement",
                            "Sonstige"};

QStringList titel(const Seite& s)
{
    QStringList t;
    for (int i = 0; i < s.LeitungentabWidget->count(); ++i)
        t << s.LeitungentabWidget->tabText(i);
    return t;
}

// Picks the record in the same way as the grid must; the result is null when the network has no
// such record, as in the 2012 test.
CWasserNetzDVGW_13* satz(CWasserNetz* n, int code)
{
    if (code <= 10)
        return n->gib_dvgw_13so();
    return n->gib_dvgw_13fz();
}

TEST_F(RohrbestandTest, Grid13BindsEachFieldToOneColumn)
{
    // Columns run on without gaps, ten to a code in the first half and fourteen in the second.
    // Code 3 starts at 1018 + 2 * 10 = 1038 and its f41 is the seventh field, 1044; code 13 starts
    // at 1118 + 2 * 14 = 1146 and its f51, again the seventh, is 1152.
    const struct {
        int code;
        const char* feld;
        int id;
    } faelle[] = {
        {1, "f11", 1018}, {1, "f12", 1019}, {1, "f81", 1026}, {1, "f82", 1027}, {3, "f41", 1044},
        {10, "f82", 1117}, {11, "f11", 1118}, {11, "f51", 1124}, {13, "f51", 1152}, {16, "f61", 1196},
        {20, "f82", 1257}, {20, "f72", 1255},
    };
    for (const auto& f : faelle) {
        // Each case creates network 1 of 2013 again, so the one from the case before has to go
        // first.
        CWasserNetze::loesche_alle();
        CWasserNetz* n = netz("1", 2013);
        // 12.25 and 7.5 are exact in binary, so text and number can be compared without a
        // tolerance.
        satz(n, f.code)->setze_double(f.id, 12.25);
        Grid g;
        g.setze_netz(*n, f.code);
        QLineEdit* e = feld(&g, f.feld);
        EXPECT_EQ(e->text(), QString("12.25")) << f.code << f.feld;
        tippe(e, "7.5");
        EXPECT_EQ(satz(n, f.code)->gib_double(f.id, true), 7.5) << f.code << f.feld;
        tippe(e, "");
        // An emptied field stores the unset value NG and not 0, which would be a real entry.
        EXPECT_EQ(satz(n, f.code)->gib_double(f.id, true), NG) << f.code << f.feld;
    }
}

TEST_F(RohrbestandTest, Grid13TypingChangesOnlyItsColumn)
{
    CWasserNetz* n = netz("1", 2013);
    // Both grids hang on the same network, so an edit that reached the wrong record would show up
    // in one of the two loops.
    Grid so, fz;
    so.setze_netz(*n, 1);
    fz.setze_netz(*n, 11);
    tippe(so.f11, "3");
    for (int id = 1018; id <= 1117; ++id)
        EXPECT_EQ(n->gib_dvgw_13so()->gib_double(id, true), id == 1018 ? 3.0 : NG) << id;
    for (int id = 1118; id <= 1257; ++id)
        EXPECT_EQ(n->gib_dvgw_13fz()->gib_double(id, true), NG) << id;
    // Fields bound to nothing for the code store nothing.
    so.f51->show();
    tippe(so.f51, "4");
    // 1124 is the column f51 has under code 11, the likeliest place for a stray value.
    EXPECT_EQ(n->gib_dvgw_13fz()->gib_double(1124, true), NG);
}

TEST_F(RohrbestandTest, Grid13RowsFollowTheCategory)
{
    CWasserNetz* n = netz("1", 2013);
    Grid g;
    // Children of a window that is not shown report isVisible() as false, so the grid must be
    // shown before the rows are checked.
    g.show();
    g.setze_netz(*n, 3);
    EXPECT_EQ(g.main_label->text(), QString("<b>Duktiler Guss ohne hochwertigem passivem Korrossionsschutz</b>"));
    EXPECT_TRUE(g.f41->isVisible());
    for (QLineEdit* f : {g.f51, g.f61, g.f71})
        EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(g.f81->isVisible());
    // Bound again to the other category: its rows come back.
    g.setze_netz(*n, 13);
    EXPECT_EQ(g.main_label->text(), QString("<b>Duktiler Guss ohne hochwertigem passivem Korrossionsschutz</b>"));
    EXPECT_FALSE(g.f41->isVisible());
    for (QLineEdit* f : {g.f51, g.f61, g.f71, g.f72, g.f81})
        EXPECT_TRUE(f->isVisible());
    // Outside 1 to 20: no heading, nothing bound.
    g.setze_netz(*n, 21);
    EXPECT_EQ(g.main_label->text(), QString());
    tippe(g.f11, "5");
    EXPECT_EQ(n->gib_dvgw_13fz()->gib_double(1118, true), NG);
}

TEST_F(RohrbestandTest, Grid13ShowsEveryDigitAndStoresNothingWhileFilling)
{
    CWasserNetz* n = netz("1", 2013);
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{12345.67, "12345.67"}, {1234567.89, "1234567.89"}, {0.0, "0"}, {3.0, "3"}, {NG, ""}};
    for (const auto& f : faelle) {
        n->gib_dvgw_13so()->setze_double(1018, f.wert);
        Grid g;
        g.setze_netz(*n, 1);
        EXPECT_EQ(g.f11->text(), QString(f.text)) << f.wert;
        // Filling the field must not send its text back; the stored number stays exactly as it
        // was, NG included.
        EXPECT_EQ(n->gib_dvgw_13so()->gib_double(1018, true), f.wert);
    }
    // Not negative, at most two decimals.
    Grid g;
    g.setze_netz(*n, 1);
    // Each field must have room for a seven-digit number with two decimals in its own font.
    for (QLineEdit* f : g.findChildren<QLineEdit*>())
        EXPECT_GT(f->minimumWidth(), f->fontMetrics().horizontalAdvance(QStringLiteral("1234567.89"))) << f->objectName().toStdString();
    tippe(g.f12, "-1");
    EXPECT_EQ(g.f12->text(), QString("1"));
    tippe(g.f21, "1.234");
    EXPECT_EQ(g.f21->text(), QString("1.23"));
    EXPECT_EQ(n->gib_dvgw_13so()->gib_double(1020, true), 1.23);
}

TEST_F(RohrbestandTest, Grid13WithoutTheRecordIgnoresInput)
{
    CWasserNetz* n = netz("1", 2012);
    Grid g;
    // First without any network, then with one from 2012 that has no 13so record; neither may
    // fail.
    tippe(g.f11, "1");
    g.setze_netz(*n, 1);
    EXPECT_EQ(g.f11->text(), QString());
    tippe(g.f11, "2");
    // Typing must not create the missing record.
    EXPECT_EQ(n->gib_dvgw_13so(), nullptr);
}

// Run by ctest under LC_ALL=de_DE.UTF-8: the decimal comma of the system
// locale, the C point first; seven digits kept.
TEST_F(RohrbestandTest, Grid13TakesTheSystemLocalesDecimalComma)
{
    // The comma comes from the system locale, which setDefault does not change, so the test makes
    // sense only where that locale has one.
    if (QLocale::system().decimalPoint() != QLatin1Char(','))
        GTEST_SKIP() << "no German system locale";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CWasserNetz* n = netz("1", 2013);
    Grid g;
    g.setze_netz(*n, 1);
    // "1.5" has to give 1.5: read the German way, the point would be a group separator.
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"1234567,25", 1234567.25}, {"1234567", 1234567.0}};
    for (const auto& f : faelle) {
        g.f11->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(n->gib_dvgw_13so()->gib_double(1018, true), f.wert) << f.text;
    }
    tippe(g.f12, "2,75");
    EXPECT_EQ(n->gib_dvgw_13so()->gib_double(1019, true), 2.75);
    // The last case left 1234567 in column 1018, and a new grid must show it without an exponent.
    Grid wieder;
    wieder.setze_netz(*n, 1);
    EXPECT_EQ(wieder.f11->text(), QString("1234567"));
}

TEST_F(RohrbestandTest, Page13CarriesTheVariantsCodes)
{
    CWasserNetz* n = netz("1", 2013);
    Seite leer(nullptr, "fviewF_LTG_13", false);
    // Built with false, the page has no tabs yet, and the name passed in does not become its
    // object name.
    EXPECT_EQ(leer.LeitungentabWidget->count(), 0);
    EXPECT_EQ(leer.objectName(), QString("ui_wassernetz_leitungen"));
    for (const int variante : {1, 2, 0, 7}) {
        Seite s;
        s.setze_netz(*n, variante);
        EXPECT_EQ(titel(s), kTitel) << variante;
        EXPECT_EQ(s.LeitungentabWidget->currentIndex(), 0);
        for (int i = 0; i < 10; ++i) {
            auto* g = qobject_cast<Grid*>(s.LeitungentabWidget->widget(i));
            ASSERT_NE(g, nullptr);
            // Variant 2 starts at code 1, any other value tried here at 11, so the fifth tab has
            // code 5 or 15.
            EXPECT_EQ(g->gib_code(), (variante == 2 ? 1 : 11) + i) << variante << i;
        }
    }
}

TEST_F(RohrbestandTest, Page13SecondShowingKeepsTenTabs)
{
    CWasserNetz* a = netz("1", 2013);
    CWasserNetz* b = netz("2", 2014);
    // Column 1028 is f11 of code 2 (1018 + 10), which sits on the second tab.
    b->gib_dvgw_13so()->setze_double(1028, 4.0);
    Seite s;
    s.setze_netz(*a, 2);
    const QList<Grid*> vorher = s.findChildren<Grid*>();
    s.setze_netz(*b, 2);
    EXPECT_EQ(titel(s), kTitel);
    // The same pointers in the same order: the grids are bound again and not rebuilt, so pointers
    // to them stay valid.
    EXPECT_EQ(s.findChildren<Grid*>(), vorher);
    auto* g = qobject_cast<Grid*>(s.LeitungentabWidget->widget(1));
    EXPECT_EQ(g->gib_netz(), b);
    EXPECT_EQ(g->f11->text(), QString("4"));
    // Switching tabs changes nothing.
    s.LeitungentabWidget->setCurrentIndex(5);
    EXPECT_EQ(b->gib_dvgw_13so()->gib_double(1028, true), 4.0);
}

TEST_F(RohrbestandTest, Pages13Screenshots)
{
    CWasserNetz* n = netz("1", 2013);
    // One value for each variant's first tab: variant 1 shows the 13fz record, variant 2 the 13so
    // record.
    n->gib_dvgw_13fz()->setze_double(1118, 1234567.5);
    n->gib_dvgw_13so()->setze_double(1018, 12.5);
    const struct {
        int variante;
        const char* datei;
    } seiten[] = {{1, "rohrbestand_b_zubringer.png"}, {2, "rohrbestand_b_versorgung.png"}};
    for (const auto& f : seiten) {
        Seite s;
        s.setze_netz(*n, f.variante);
        s.resize(s.sizeHint().expandedTo(QSize(900, 420)));
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&s)) << f.variante;
        s.show();
        bild(&s, f.datei);
    }
}

}  // namespace
