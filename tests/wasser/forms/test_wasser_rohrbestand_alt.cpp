/*
 * Checks a page of 31 line edits, each showing and storing one double column of a water network
 * without rounding. The table felder() pairs field names with columns and drives the loops, while
 * spalten() adds columns the page must leave alone. Tests make a network with netz_2010, bind the
 * form to it with setze_netz, change a field and read the column back. Further tests cover tab
 * order, switching networks, decimal commas and whether long values fit.
 */
#include "wasser/forms/cwassernetz_leitungen_alt_widget.h"

#include "tests/support/formpruefung.h"
#include "tests/wasser/forms/wasser_rohrbestand_alt_testhilfen.h"
#include "ui_wassernetz_leitungen_alt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using orvesta::test::WasserRohrbestandAltTest;

// Field and column of the 31 fields.
const std::vector<std::pair<const char*, int>>& felder()
{
    // Built on the first call and then shared by reference. Seven groups of four and one of three
    // make 31. The numbers cannot be computed from the position, as the fourth field often lies
    // apart, such as 84 after 47 to 49.
    static const std::vector<std::pair<const char*, int>> liste = {
        {"fStahl1Edit", 47}, {"fStahl2Edit", 48}, {"fStahl3Edit", 49}, {"fStahl4Edit", 84},
        {"fPE1Edit", 50},    {"fPE2Edit", 51},    {"fPE3Edit", 52},    {"fPE4Edit", 85},
        {"fGuss1Edit", 41},  {"fGuss2Edit", 42},  {"fGuss3Edit", 43},  {"fGuss4Edit", 82},
        {"fPVC1Edit", 53},   {"fPVC2Edit", 54},   {"fPVC3Edit", 55},   {"fPVC4Edit", 86},
        {"fDN1Edit", 44},    {"fDN2Edit", 45},    {"fDN3Edit", 46},    {"fDN4Edit", 83},
        {"fFz1Edit", 56},    {"fFz2Edit", 57},    {"fFz3Edit", 58},    {"fFz4Edit", 87},
        {"fGFK1Edit", 88},   {"fGFK2Edit", 89},   {"fGFK3Edit", 90},   {"fGFK4Edit", 91},
        {"fSb1Edit", 59},    {"fSb2Edit", 60},    {"fSb3Edit", 61},
    };
    return liste;
}

// The page's columns and, as a check that nothing else moves, the steel
// generation columns of the extended page.
std::vector<int> spalten()
{
    std::vector<int> s;
    for (const auto& feld : felder())
        s.push_back(feld.second);
    // Both ends are included, so 16 columns join the 31 of the page.
    for (int i = 225; i <= 240; ++i)
        s.push_back(i);
    return s;
}

class WasserRohrbestandAlt : public WasserRohrbestandAltTest {
protected:
    // Returns null for an unknown name, which the check for the absent fSb4Edit relies on.
    QLineEdit* feld(const char* name) { return fform.findChild<QLineEdit*>(QString::fromLatin1(name)); }

    // Googletest builds a new fixture for each test, so the form starts unbound and empty every
    // time.
    CWasserNetz_leitungen_alt_widget fform;
};

TEST_F(WasserRohrbestandAlt, AufbauUndFelder)
{
    EXPECT_EQ(fform.objectName(), QStringLiteral("ui_wassernetz_leitungen_alt"));
    // The count completes the lookup by name below: together they show that the page has no line
    // edit beyond those in the table.
    EXPECT_EQ(fform.findChildren<QLineEdit*>().size(), 31);
    for (const auto& [name, spalte] : felder()) {
        QLineEdit* f = feld(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_TRUE(f->text().isEmpty()) << name;
        // 50 at least, fixed, and room for a seven-digit length.
        EXPECT_GE(f->minimumWidth(), 50) << name;
        EXPECT_EQ(f->maximumWidth(), f->minimumWidth()) << name;
        // The height limit of 20 holds for two groups. The prefix "fPE" does not match the PVC
        // fields, which belong to the others.
        const bool stahl_pe = QString::fromLatin1(name).startsWith(QLatin1String("fStahl")) ||
                              QString::fromLatin1(name).startsWith(QLatin1String("fPE"));
        EXPECT_EQ(f->maximumHeight(), stahl_pe ? 20 : 32767) << name;
    }
    EXPECT_EQ(feld("fSb4Edit"), nullptr);
    auto* kopf = fform.findChild<QLabel*>(QStringLiteral("VDN100Label"));
    ASSERT_NE(kopf, nullptr);
    EXPECT_TRUE(kopf->text().contains(QLatin1String("DN &#60;= 100")));
    EXPECT_EQ(fform.findChild<QLabel*>(QStringLiteral("VDN100Label_2"))->text(),
              QStringLiteral("<p align=\"left\">DN &#60;= 500</p>"));

    // setupUi names a widget only if it has no name yet, so "eigen" stays, while the unnamed form
    // above received the name from the form description.
    QWidget benannt;
    benannt.setObjectName(QStringLiteral("eigen"));
    Ui_ui_wassernetz_leitungen_alt ui;
    ui.setupUi(&benannt);
    EXPECT_EQ(benannt.objectName(), QStringLiteral("eigen"));
}

TEST_F(WasserRohrbestandAlt, TabReihenfolge)
{
    // Samples from the tab chain, which does not simply follow the numbering: fPE3Edit leads to
    // fGuss1Edit, not to fPE4Edit.
    const std::vector<std::pair<const char*, const char*>> folgen = {
        {"fPE3Edit", "fGuss1Edit"}, {"fGFK4Edit", "fStahl1Edit"}, {"fDN3Edit", "fSb1Edit"},
        {"fDN4Edit", "fGFK3Edit"},  {"fSb2Edit", "fSb3Edit"}};
    for (const auto& [von, nach] : folgen)
        EXPECT_EQ(orvesta::test::naechstes_feld(feld(von)), QString::fromLatin1(nach)) << von;
}

TEST_F(WasserRohrbestandAlt, JedesFeldZeigtUndSchreibtNurSeineSpalte)
{
    const std::vector<int> alle = spalten();
    for (const auto& [name, spalte] : felder()) {
        auto netz = netz_2010(alle);
        // Each column gets its own number, 100 for the first and 146 for the last, so a field
        // wired to the wrong column shows up and any stray write changes a known value.
        for (size_t i = 0; i < alle.size(); ++i)
            netz->setze_double(alle[i], 100.0 + static_cast<double>(i));
        netz->setze_double(spalte, 12.5);
        fform.setze_netz(netz.get());
        EXPECT_EQ(feld(name)->text(), QStringLiteral("12.5")) << name;

        // A change of text is enough to store the value; no key press or loss of focus is needed.
        feld(name)->setText(QStringLiteral("7.25"));
        EXPECT_EQ(netz->gib_double(spalte, true), 7.25) << name;
        for (size_t i = 0; i < alle.size(); ++i)
            if (alle[i] != spalte)
                EXPECT_EQ(netz->gib_double(alle[i], true), 100.0 + static_cast<double>(i)) << name << " " << alle[i];
        // An emptied field stores 99999999.0, the marker for unset, and not 0.
        feld(name)->clear();
        EXPECT_EQ(netz->gib_double(spalte, true), 99999999.0) << name;
    }
}

TEST_F(WasserRohrbestandAlt, AnzeigeRundetNichtUndSpeichertNichts)
{
    auto netz = netz_2010(spalten());
    netz->setze_double(47, 12345.67);
    netz->setze_double(48, 1234567.89);
    netz->setze_double(49, 0.0);
    // The sum is not exactly 0.3 as a double. If binding wrote the displayed text back, the exact
    // comparison below could reveal the lost digits.
    netz->setze_double(50, 0.1 + 0.2);
    fform.setze_netz(netz.get());
    EXPECT_EQ(feld("fStahl1Edit")->text(), QStringLiteral("12345.67"));
    EXPECT_EQ(feld("fStahl2Edit")->text(), QStringLiteral("1234567.89"));
    // Zero is a value and shows "0"; the unset column 84 leaves its field empty.
    EXPECT_EQ(feld("fStahl3Edit")->text(), QStringLiteral("0"));
    EXPECT_EQ(feld("fStahl4Edit")->text(), QString());
    EXPECT_EQ(netz->gib_double(47, true), 12345.67);
    EXPECT_EQ(netz->gib_double(48, true), 1234567.89);
    EXPECT_EQ(netz->gib_double(50, true), 0.1 + 0.2);
    EXPECT_EQ(netz->gib_double(84, true), 99999999.0);

    // The next network empties what it does not hold and keeps it unset.
    auto zweites = netz_2010(spalten());
    fform.setze_netz(zweites.get());
    EXPECT_EQ(feld("fStahl1Edit")->text(), QString());
    EXPECT_EQ(zweites->gib_double(47, true), 99999999.0);
    // Binding the second network empties the fields. That must not reach the first network, or its
    // 12345.67 would be replaced by the unset marker.
    EXPECT_EQ(netz->gib_double(47, true), 12345.67);
}

TEST_F(WasserRohrbestandAlt, OhneNetzWirdNichtsGespeichert)
{
    // Text entered before any network is bound has nowhere to go. The later binding must replace
    // it with the stored 8 and not carry the 3 over.
    feld("fPE1Edit")->setText(QStringLiteral("3"));
    auto netz = netz_2010(spalten());
    netz->setze_double(50, 8.0);
    fform.setze_netz(netz.get());
    EXPECT_EQ(netz->gib_double(50, true), 8.0);
    EXPECT_EQ(feld("fPE1Edit")->text(), QStringLiteral("8"));
}

TEST_F(WasserRohrbestandAlt, EingabeMitKommaUndGrenzenDesValidators)
{
    struct SFall {
        QLocale sprache;
        const char* getippt;
        const char* text;
        double wert;
    };
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    // Expected text and value for keys typed under each locale. The third decimal is refused
    // rather than rounded, so "2.345" leaves "2.34", and a refused minus sign leaves "3".
    const std::vector<SFall> faelle = {
        {deutsch, "1,5", "1,5", 1.5},
        {deutsch, "1234567,25", "1234567,25", 1234567.25},
        {QLocale::c(), "1.5", "1.5", 1.5},
        {QLocale::c(), "2.345", "2.34", 2.34},
        {QLocale::c(), "-3", "3", 3.0},
        {deutsch, "-3", "3", 3.0},
    };
    for (const SFall& fall : faelle) {
        // The locale has to be set before the form is built, hence a form of its own in each case
        // instead of fform, which already exists.
        QLocale::setDefault(fall.sprache);
        CWasserNetz_leitungen_alt_widget form;
        auto netz = netz_2010(spalten());
        form.setze_netz(netz.get());
        auto* f = form.findChild<QLineEdit*>(QStringLiteral("fGFK2Edit"));
        // Key presses pass through the validator one at a time, whereas setText would bypass it.
        QTest::keyClicks(f, QString::fromLatin1(fall.getippt));
        EXPECT_EQ(f->text(), QString::fromLatin1(fall.text)) << fall.getippt;
        EXPECT_DOUBLE_EQ(netz->gib_double(89, true), fall.wert) << fall.getippt;
    }
    // What no notation reads is unset.
    QLocale::setDefault(QLocale::c());
    auto netz = netz_2010(spalten());
    fform.setze_netz(netz.get());
    // setText gets letters past the validator, so the conversion itself has to turn unreadable
    // text into the unset marker.
    feld("fSb3Edit")->setText(QStringLiteral("abc"));
    EXPECT_EQ(netz->gib_double(61, true), 99999999.0);
}

TEST_F(WasserRohrbestandAlt, StehtSichtbarUndTextePassen)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto netz = netz_2010(spalten());
    int n = 0;
    // The fields get different seven-digit lengths, from 1234567 to 1234597, to test the width
    // with realistic long values.
    for (const auto& feld : felder())
        netz->setze_double(feld.second, 1234567.0 + n++);
    fform.setze_netz(netz.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&fform));
    fform.show();
    // Lets pending show and layout events run, so the fields have their final size before their
    // text is measured.
    QApplication::processEvents();
    for (const auto& [name, spalte] : felder())
        EXPECT_TRUE(orvesta::test::zeigt_ganzen_text(feld(name))) << name << " " << spalte;
    // The result of save is checked, so a picture that cannot be written fails the test.
    EXPECT_TRUE(fform.grab().save(orvesta::test::wasser_artefakt(QStringLiteral("wasser_leitungen_alt.png"))));
}

}  // namespace
