// Typing into the inventory pages: what each field stores in the net, the
// check signal, and what showing a net leaves in it.
#include "tests/gas/bestand/gas_bestand_testhilfe.h"

#include <QFocusEvent>
#include <QLocale>
#include <QSignalSpy>

#include <map>
#include <set>

namespace gas_bestand_test {
namespace {

// One typing case: stufe and jahr build the net and thereby choose the page variant, feld is the
// object name of the edit, and gespeichert is the raw number expected in spalte afterwards, NG for
// not set.
struct SEingabe {
    ESeite seite;
    int stufe;
    int jahr;
    const char* feld;
    const char* text;
    int spalte;
    double gespeichert;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SEingabe. Without it a failing case would be printed as raw bytes.
void PrintTo(const SEingabe& e, std::ostream* os) { *os << e.feld << " <- \"" << e.text << "\" (" << e.jahr << ")"; }

// BestandTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EingabeTest : public BestandTest, public ::testing::WithParamInterface<SEingabe> {};

TEST_P(EingabeTest, StoresTheTypedTextInTheFieldsColumn)
{
    const SEingabe& e = GetParam();
    auto n = netz(e.stufe, e.jahr);
    auto s = seite(e.seite);
    zeige(s.get(), n.get());
    tippe(feld(s.get(), e.feld), QString::fromUtf8(e.text));
    // The raw number is read as a double for counts and lengths alike, so one comparison serves
    // both kinds of column.
    EXPECT_EQ(n->gib_zahl_roh(e.spalte), e.gespeichert);
}

// The house connection rows come in pairs around the change of 2017. Up to 2016 fDNXA belongs to
// e_gn_i_ahadnx and the total field stores nothing; from 2017 the total field writes that same
// column, while fDN25A no longer stores. Where NG is expected, the column of the fresh net must
// still be unset after typing.
INSTANTIATE_TEST_SUITE_P(
    AlleSeiten, EingabeTest,
    ::testing::Values(
        // House connections up to 2016: counts per class.
        SEingabe{ESeite::hausanschluesse, 2, 2016, "fDN50A", "3", e_gn_i_ahadn50, 3},
        // A count takes no sign: -3 must not become 4294967293.
        SEingabe{ESeite::hausanschluesse, 2, 2016, "fDN25A", "-3", e_gn_i_ahadn25, 3},
        SEingabe{ESeite::hausanschluesse, 2, 2016, "fDNXA", "abc", e_gn_i_ahadnx, NG},
        // Up to 2016 the count total stores nothing.
        SEingabe{ESeite::hausanschluesse, 2, 2016, "fDNSummeA", "99", e_gn_i_ahadnx, NG},
        SEingabe{ESeite::hausanschluesse, 2, 2017, "fDNSummeA", "130", e_gn_i_ahadnx, 130},
        SEingabe{ESeite::hausanschluesse, 2, 2017, "fDN25A", "7", e_gn_i_ahadn25, NG},
        SEingabe{ESeite::hausanschluesse, 2, 2016, "fPVCL", "1.5", e_gn_d_lhapvc, 1.5},
        // Lengths: no sign, two decimals.
        SEingabe{ESeite::hausanschluesse, 2, 2016, "fPVCL", "-1.257", e_gn_d_lhapvc, 1.25},
        SEingabe{ESeite::hausanschluesse, 2, 2017, "fbaujahrXL", "4", e_gn_d_lhabaujahrx, 4},
        SEingabe{ESeite::hausanschluesse, 2, 2017, "f2020_2029L", "0", e_gn_d_lha2020_2029, 0},
        // Pipelines up to 16 bar: any text, a number or not set.
        SEingabe{ESeite::lt16bar, 2, 2019, "fPVCL", "12.5", e_gn_d_lpvc, 12.5},
        SEingabe{ESeite::lt16bar, 2, 2019, "fGGunbehandeltL", "0.125", e_gn_d_lgg_unbeh, 0.125},
        SEingabe{ESeite::lt16bar, 2, 2019, "fDNXL", "x1", e_gn_d_ldnx, NG},
        SEingabe{ESeite::lt16bar, 2, 2019, "f2010_2019L", "1e3", e_gn_d_l2010_2019, 1000},
        SEingabe{ESeite::gt16bar, 5, 2019, "fDN500_700L", "7", e_gn_d_ldn500_700, 7},
        SEingabe{ESeite::gt16bar, 5, 2019, "f100", "2.25", e_gn_d_l100, 2.25},
        SEingabe{ESeite::gt16bar, 5, 2019, "fbaujahrXL", "3", e_gn_d_lbaujahrx, 3},
        // The older page: the two connection steel edits are supply
        // steel classes at stage 5.
        SEingabe{ESeite::leitungen, 1, 2009, "fAStahl1Edit", "4", e_gn_d_a_stahl1, 4},
        SEingabe{ESeite::leitungen, 5, 2009, "fAStahl1Edit", "4", e_gn_d_v_stahl4, 4},
        SEingabe{ESeite::leitungen, 5, 2009, "fAStahl2Edit", "6", e_gn_d_v_stahl5, 6},
        SEingabe{ESeite::leitungen, 1, 2009, "fVDN3Edit", "2.5", e_gn_d_v_guss3, 2.5},
        SEingabe{ESeite::leitungen, 1, 2009, "fAPVC2Edit", "", e_gn_d_a_pvc2, NG}));

// The two columns start with different values, so the displayed "1" shows that the field reads
// e_gn_d_v_stahl4 at stage 5. Typing 2 must then change that column and leave the 8 in
// e_gn_d_a_stahl1.
TEST_F(BestandTest, AtStageFiveTheConnectionSteelColumnsStayAsTheyAre)
{
    auto n = netz(5, 2009);
    n->setze_double(e_gn_d_a_stahl1, 8);
    n->setze_double(e_gn_d_v_stahl4, 1);
    CGasNetz_leitungen_widget s;
    s.setze_netz(n.get());
    EXPECT_EQ(s.fform.fAStahl1Edit->text(), QString("1"));
    tippe(s.fform.fAStahl1Edit, "2");
    EXPECT_EQ(n->gib_double(e_gn_d_v_stahl4, true), 2.0);
    EXPECT_EQ(n->gib_double(e_gn_d_a_stahl1, true), 8.0);
}

TEST_F(BestandTest, CountsOutsideTheirRangeAreNotSet)
{
    auto n = netz(2, 2016);
    CGasNetz_hausanschluesse_widget s;
    s.setze_netz(n.get());
    // Texts the validator would refuse, set directly.
    for (const char* text : {"-3", "3000000000", "12.5", " "}) {
        // setText bypasses the validator but still signals the change, so the page's own
        // conversion has to refuse these texts. 3000000000 would fit an unsigned 32-bit number but
        // lies above the int maximum of 2147483647; 12.5 is not whole and the blank holds no
        // digits.
        s.fform.fDN25A->setText(QString::fromLatin1(text));
        EXPECT_EQ(n->gib_int(e_gn_i_ahadn25), 99999999) << text;
    }
    // The largest int is still accepted, which fixes the upper end of the range as inclusive.
    s.fform.fDN25A->setText(QStringLiteral("2147483647"));
    EXPECT_EQ(n->gib_int(e_gn_i_ahadn25), 2147483647);
}

// Showing a net stores nothing and asks for no check; a value the display
// rounds keeps what is stored.
TEST_F(BestandTest, ShowingANetWritesNothingBack)
{
    // Each row pairs a length column with the field that shows it, on a net whose stage and year
    // suit the page.
    const struct {
        ESeite seite;
        int stufe;
        int jahr;
        int spalte;
        const char* feld;
    } faelle[] = {
        {ESeite::hausanschluesse, 2, 2017, e_gn_d_lhadn25, "fDN25L"},
        {ESeite::hausanschluesse, 2, 2017, e_gn_d_lha1950_1959, "f1950_1959L"},
        {ESeite::leitungen, 1, 2009, e_gn_d_v_pe2, "fVPE2Edit"},
        {ESeite::lt16bar, 2, 2019, e_gn_d_lst_pe_o, "fStPEohneKKSL"},
        {ESeite::gt16bar, 5, 2019, e_gn_d_l55_65, "f55_65"},
    };
    for (const auto& f : faelle) {
        auto n = netz(f.stufe, f.jahr);
        // Six significant digits turn 12345.67 into "12345.7". If showing the net wrote the text
        // back, the column would hold 12345.7 and the exact comparison below would fail.
        n->setze_double(f.spalte, 12345.67);
        n->setze_uint(e_gn_i_ahadnx, 120);
        // Resets the changed state after the setters above, so that ist_geaendert below answers
        // for the showing alone.
        n->setze_gespeichert(true);
        auto s = seite(f.seite);
        // Created before the net is shown, because the signals to be ruled out would come during
        // setze_netz.
        QSignalSpy pruefe(s.get(), SIGNAL(pruefe_signal()));
        zeige(s.get(), n.get());
        EXPECT_EQ(feld(s.get(), f.feld)->text(), QString("12345.7")) << f.feld;
        EXPECT_EQ(n->gib_double(f.spalte, true), 12345.67) << f.feld;
        EXPECT_EQ(n->gib_int(e_gn_i_ahadnx), 120) << f.feld;
        EXPECT_FALSE(n->ist_geaendert()) << f.feld;
        // The older page is exempt from this count; for it the stored values and the changed state
        // are what is checked.
        if (f.seite != ESeite::leitungen)
            EXPECT_EQ(pruefe.count(), 0) << f.feld;
        // Shown again (the write permission changed): still nothing.
        zeige(s.get(), n.get());
        EXPECT_EQ(n->gib_double(f.spalte, true), 12345.67) << f.feld;
        // The page must not stay blocked after showing a net, even when the same net is shown
        // twice.
        EXPECT_FALSE(s->ist_blockiert());
    }
}

TEST_F(BestandTest, EachKeystrokeAsksForACheckAndRefreshesOnlyItsGroup)
{
    auto n = netz(2, 2019);
    // One value in each of two groups, so the diameter total starts at 1 and the material total at
    // 2.
    n->setze_double(e_gn_d_ldn100, 1);
    n->setze_double(e_gn_d_lpvc, 2);
    CGasNetz_ltg_lt16bar_widget s;
    QSignalSpy pruefe(&s, SIGNAL(pruefe_signal()));
    s.setze_netz(n.get());
    ASSERT_EQ(pruefe.count(), 0);
    // A marker in the material total: recalculating that group would overwrite it. It must survive
    // typing into a diameter field, which belongs to another group.
    s.fform.fWerkstoffSumme->setText(QStringLiteral("marke"));
    // The field is empty, so nothing has to be deleted first. The texts "2", "2." and "2.5" follow
    // one another, which makes three changes and three signals.
    QTest::keyClicks(s.fform.fDN500_700L, "2.5");
    EXPECT_EQ(pruefe.count(), 3);
    EXPECT_EQ(n->gib_double(e_gn_d_ldn500_700, true), 2.5);
    // 1 from the value set before plus the 2.5 just typed.
    EXPECT_EQ(s.fform.fDNSumme->text(), QString("3.5"));
    EXPECT_EQ(s.fform.fWerkstoffSumme->text(), QString("marke"));
    // Emptying the field: not set, out of the total.
    tippe(s.fform.fDN500_700L, "");
    EXPECT_EQ(n->gib_double(e_gn_d_ldn500_700, true), NG);
    EXPECT_EQ(s.fform.fDNSumme->text(), QString("1"));
}

TEST_F(BestandTest, WithoutANetTypingChangesNothing)
{
    for (const ESeite art : {ESeite::hausanschluesse, ESeite::leitungen, ESeite::lt16bar, ESeite::gt16bar}) {
        auto s = seite(art);
        QSignalSpy pruefe(s.get(), SIGNAL(pruefe_signal()));
        // No net is attached here, yet the fields can still be typed into. The keystrokes must
        // neither ask for a check nor make the page hold a net.
        zeige(s.get(), nullptr);
        // Covers nested edits as well and includes fields hidden in the current variant; the
        // read-only totals are left out.
        for (QLineEdit* f : s->findChildren<QLineEdit*>())
            if (!f->isReadOnly())
                QTest::keyClicks(f, "5");
        EXPECT_EQ(pruefe.count(), 0);
        EXPECT_EQ(s->gib_netz(), nullptr);
    }
}

// A text that is no number leaves the column unset; once the field loses
// the focus it shows so instead of the text.
TEST_F(BestandTest, AnUnreadableTextIsClearedWhenTheFieldIsLeft)
{
    auto n = netz(5, 2019);
    n->setze_double(e_gn_d_lkunstst, 4);
    CGasNetz_ltg_gt16bar_widget s;
    s.setze_netz(n.get());
    // The validator lets these letters through, so the conversion has to fail. The stored 4 gives
    // way to NG and the total drops to 0 while the text is still in the field.
    tippe(s.fform.fkunststoffL, "vier");
    EXPECT_EQ(n->gib_double(e_gn_d_lkunstst, true), NG);
    EXPECT_EQ(s.fform.fWerkstoffSumme->text(), QString("0"));
    // The page is never shown and so gets no real focus change; the event is sent by hand.
    // sendEvent delivers it before returning, so the local object can be used twice.
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(s.fform.fkunststoffL, &weg);
    EXPECT_EQ(s.fform.fkunststoffL->text(), QString());
    // Clearing the unreadable text must leave the column unset and not turn it into 0.
    EXPECT_EQ(n->gib_double(e_gn_d_lkunstst, true), NG);
    // A readable text stays as typed.
    tippe(s.fform.fkunststoffL, "4.50");
    QCoreApplication::sendEvent(s.fform.fkunststoffL, &weg);
    // Leaving the field does not reformat a readable text: "4.50" is kept, although the stored 4.5
    // would be shown as "4.5" when a net is loaded.
    EXPECT_EQ(s.fform.fkunststoffL->text(), QString("4.50"));
    EXPECT_EQ(n->gib_double(e_gn_d_lkunstst, true), 4.5);
}

TEST_F(BestandTest, ValuesAreShownInTheGeneralFormat)
{
    // The general format has six significant digits: 1000000 needs seven and becomes "1e+06". A
    // stored 0 is shown as "0", whereas NG gives an empty field, so the two can be told apart.
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{2.5, "2.5"}, {0.25, "0.25"}, {1000000, "1e+06"}, {0, "0"}, {NG, ""}};
    for (const auto& f : faelle) {
        auto n = netz(2, 2019);
        n->setze_double(e_gn_d_lpe80, f.wert);
        CGasNetz_ltg_lt16bar_widget s;
        s.setze_netz(n.get());
        EXPECT_EQ(s.fform.fPE80L->text(), QString(f.text)) << f.wert;
    }
}

// A decimal comma under a German system locale (ctest runs this once with
// LC_ALL=de_DE.UTF-8); the C format first, so 1.500 is one and a half.
TEST_F(BestandTest, LengthsTakeTheSystemLocalesDecimalComma)
{
    // QLocale::system() is not affected by setDefault, so it still reports the environment's
    // locale although the fixture has set C as the default.
    if (QLocale::system().decimalPoint() != QLatin1Char(','))
        GTEST_SKIP() << "no German system locale";
    auto n = netz(2, 2019);
    CGasNetz_ltg_lt16bar_widget s;
    s.setze_netz(n.get());
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"3,25", 3.25}, {"3.25", 3.25}, {"1.500", 1.5}, {"1.000,5", NG}};
    // The same field is used for all texts, and tippe empties it before each. "1.000,5", with both
    // a point and a comma, counts as unreadable and ends as NG.
    for (const auto& f : faelle) {
        tippe(s.fform.fPVCL, QString::fromLatin1(f.text));
        EXPECT_EQ(n->gib_double(e_gn_d_lpvc, true), f.wert) << f.text;
    }
    // The last text of the loop left the column unset, so nothing is in the total.
    EXPECT_EQ(s.fform.fWerkstoffSumme->text(), QString("0"));
    tippe(s.fform.fPVCL, "1,5");
    // The comma is accepted on input, but the total is written with a point.
    EXPECT_EQ(s.fform.fWerkstoffSumme->text(), QString("1.5"));
}

// Every editable field of a page goes into a column of its own, and the
// page reaches exactly its columns.
TEST_F(BestandTest, EachFieldHasAColumnOfItsOwn)
{
    // Expands pairs of first and last column, both included, into one set: {501, 507} and {509,
    // 518} give 7 + 10 = 17 columns.
    const auto bereich = [](std::initializer_list<std::pair<int, int>> stuecke) {
        std::set<int> spalten;
        for (const auto& [von, bis] : stuecke)
            for (int s = von; s <= bis; ++s)
                spalten.insert(s);
        return spalten;
    };
    // The expected columns depend on stage and year as well as on the page. On the older page it
    // is 14 + 16 = 30 columns at stage 1 but 1 + 2 + 2 = 5 at stage 5.
    const struct {
        ESeite seite;
        int stufe;
        int jahr;
        std::set<int> spalten;
    } faelle[] = {
        {ESeite::hausanschluesse, 2, 2016, bereich({{501, 507}, {509, 518}})},
        {ESeite::hausanschluesse, 2, 2017, bereich({{504, 507}, {509, 518}, {590, 602}})},
        {ESeite::lt16bar, 2, 2019, bereich({{519, 524}, {526, 526}, {537, 560}, {562, 564}})},
        {ESeite::gt16bar, 5, 2019, bereich({{519, 536}, {542, 546}, {550, 560}, {562, 564}})},
        {ESeite::leitungen, 1, 2009, bereich({{36, 49}, {61, 76}})},
        {ESeite::leitungen, 5, 2009, bereich({{36, 36}, {61, 62}, {77, 78}})},
    };
    for (const auto& f : faelle) {
        auto n = netz(f.stufe, f.jahr);
        auto s = seite(f.seite);
        zeige(s.get(), n.get());
        // Raw contents before typing. Comparing all columns from 1 to 699 also catches a write to
        // a column that no field of the page should reach.
        std::map<int, double> vorher;
        for (int spalte = 1; spalte < 700; ++spalte)
            vorher[spalte] = n->gib_zahl_roh(spalte);
        // The fields get 1, 2, 3 and so on, so a value found in a column stands for one field.
        // wert ends as the number of fields typed into.
        int wert = 0;
        // isVisibleTo asks whether the field would appear if the page were shown, so it works on a
        // page that is never on screen. Fields of another variant are skipped, as are the
        // read-only totals.
        for (QLineEdit* e : s->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->isVisibleTo(s.get()))
                tippe(e, QString::number(++wert));
        std::set<int> geaendert;
        std::set<double> werte;
        for (int spalte = 1; spalte < 700; ++spalte)
            if (n->gib_zahl_roh(spalte) != vorher[spalte]) {
                geaendert.insert(spalte);
                werte.insert(n->gib_zahl_roh(spalte));
            }
        EXPECT_EQ(geaendert, f.spalten) << s->objectName().toStdString() << " " << f.jahr << " " << f.stufe;
        // Two fields sharing a column would overwrite each other, leaving fewer distinct values
        // than fields typed into.
        EXPECT_EQ(int(werte.size()), wert) << s->objectName().toStdString() << " " << f.jahr;
    }
}

}  // namespace
}  // namespace gas_bestand_test
