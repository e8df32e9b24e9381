/*
 * Tests the tabbed form that shows and edits one water network's pipe figures by material, column
 * and, for four of the materials, generation. A table built by rule, felder(), gives each line
 * edit's object name, the record column it writes and the total it feeds, and the tests walk it or
 * look fields up by name. Data goes both ways: setze_netz fills the fields from the record and
 * puts sums into the totals, and an edit goes straight into its column and its total. A test that
 * checks stored values therefore binds a record first. An unset column reads 99999999.0 and shows
 * as empty text.
 */
#include "wasser/forms/cwassernetz_leitungen_erw_alt_widget.h"

#include "tests/support/formpruefung.h"
#include "tests/wasser/forms/wasser_rohrbestand_alt_testhilfen.h"
#include "ui_wassernetz_leitungen_erw_alt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using orvesta::test::WasserRohrbestandAltTest;

// One line edit: the object name used to find it, the record column it writes, and the total it
// feeds. A summe of 0 stands both for fields that are totals themselves and for rows without
// generations, so tests must check for it before using it as a column.
struct SFeld {
    QString name;
    int spalte;
    int summe;  // the total's column of a generation field, else 0
};

// The 79 fields, built from the naming and numbering rules.
const std::vector<SFeld>& felder()
{
    // Built once by the lambda on the first call; later calls get a reference to the same list, so
    // callers may hold it or iterate over it freely.
    static const std::vector<SFeld> liste = [] {
        std::vector<SFeld> l;
        // Numbering of a material with generations: basis is the column of its first generation
        // field, zeilen the number of generations, summen the total columns for c = 1 to 4. The
        // totals are not contiguous (41, 42, 43, then 82), so they are listed and not computed.
        struct SMaterial {
            const char* vorsatz;
            int basis;
            int zeilen;
            int summen[4];
        };
        const SMaterial materialien[] = {{"Guss", 201, 3, {41, 42, 43, 82}},
                                         {"DN", 213, 3, {44, 45, 46, 83}},
                                         {"Stahl", 225, 4, {47, 48, 49, 84}},
                                         {"PE", 241, 2, {50, 51, 52, 85}}};
        for (const SMaterial& m : materialien)
            for (int c = 1; c <= 4; ++c) {
                // The total comes first, named with the column digit alone, and feeds no further
                // total.
                l.push_back({QStringLiteral("f%1%2Edit").arg(QLatin1String(m.vorsatz)).arg(c), m.summen[c - 1], 0});
                // Generation fields carry two digits, generation then column, and run four columns
                // to a generation. fStahl23Edit has r = 2 and c = 3, which gives 225 + 4 + 2 = 231
                // and the total 49.
                for (int r = 1; r <= m.zeilen; ++r)
                    l.push_back({QStringLiteral("f%1%2%3Edit").arg(QLatin1String(m.vorsatz)).arg(r).arg(c),
                                 m.basis + 4 * (r - 1) + (c - 1), m.summen[c - 1]});
            }
        // Rows without generations, with their columns written out because they follow no common
        // step. Sb has three columns where the others have four.
        const std::map<QString, std::vector<int>> einzeln = {{QStringLiteral("PVC"), {53, 54, 55, 86}},
                                                             {QStringLiteral("Fz"), {56, 57, 58, 87}},
                                                             {QStringLiteral("GFK"), {88, 89, 90, 91}},
                                                             {QStringLiteral("Sb"), {59, 60, 61}}};
        for (const auto& [vorsatz, spalten] : einzeln)
            for (size_t i = 0; i < spalten.size(); ++i)
                l.push_back({QStringLiteral("f%1%2Edit").arg(vorsatz).arg(i + 1), spalten[i], 0});
        return l;
    }();
    return liste;
}

// All columns the form can touch, totals included, in the order of felder(); used to set up a
// record and to look for stray writes.
std::vector<int> spalten()
{
    std::vector<int> s;
    for (const SFeld& f : felder())
        s.push_back(f.spalte);
    return s;
}

class WasserRohrbestandAltErweitert : public WasserRohrbestandAltTest {
protected:
    // Gives nullptr for an unknown name, so farbe() and the direct calls on the result need a name
    // that exists.
    QLineEdit* feld(const QString& name) { return fform.findChild<QLineEdit*>(name); }
    QColor farbe(const QString& name) { return feld(name)->palette().color(QPalette::Text); }

    // Built anew for each test along with the fixture, before the test body runs, so a locale set
    // in the body comes too late for its construction.
    CWasserNetz_leitungen_erw_alt_widget fform;
};

TEST_F(WasserRohrbestandAltErweitert, AufbauTabsUndFelder)
{
    EXPECT_EQ(fform.objectName(), QStringLiteral("ui_wassernetz_leitungen_erw_alt"));
    auto* tabs = fform.gib_form().LeitungentabWidget;
    QStringList titel;
    for (int i = 0; i < tabs->count(); ++i)
        titel << tabs->tabText(i);
    EXPECT_EQ(titel, (QStringList{QStringLiteral("Grauguss"), QStringLiteral("Duktiler Guss"), QStringLiteral("Stahl"),
                                  QStringLiteral("PE"), QStringLiteral("Sonstige")}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(fform.findChildren<QLineEdit*>().size(), 79);
    // Four materials give 4 * (1 + generations) each, 16 + 16 + 20 + 12 = 64, and the single rows
    // add 15. With the same count in the form and each name found below, table and form hold the
    // same fields.
    ASSERT_EQ(felder().size(), 79u);
    for (const SFeld& f : felder()) {
        ASSERT_NE(feld(f.name), nullptr) << f.name.toStdString();
        EXPECT_TRUE(feld(f.name)->text().isEmpty());
        EXPECT_GE(feld(f.name)->width(), 50);
        EXPECT_FALSE(feld(f.name)->isReadOnly());
    }
    EXPECT_EQ(feld(QStringLiteral("fStahl23Edit"))->maximumHeight(), 20);
    EXPECT_EQ(feld(QStringLiteral("fPE1Edit"))->maximumHeight(), 20);
    EXPECT_EQ(feld(QStringLiteral("fStahl1Edit"))->maximumHeight(), 32767);
    EXPECT_EQ(feld(QStringLiteral("fSb1Edit"))->maximumHeight(), 32767);
    EXPECT_EQ(feld(QStringLiteral("fSb4Edit")), nullptr);
    EXPECT_TRUE(fform.findChild<QLabel*>(QStringLiteral("StahlLabel2"))->toolTip().endsWith(QLatin1String("(neue BL)")));
    EXPECT_TRUE(fform.findChild<QLabel*>(QStringLiteral("GussLabel1"))->toolTip().contains(QLatin1String("neue BL")));

    // setupUi gives a default name to an unnamed widget, as checked at the top, but must leave a
    // name set beforehand alone.
    QWidget benannt;
    benannt.setObjectName(QStringLiteral("eigen"));
    Ui_ui_wassernetz_leitungen_erw_alt ui;
    ui.setupUi(&benannt);
    EXPECT_EQ(benannt.objectName(), QStringLiteral("eigen"));
}

TEST_F(WasserRohrbestandAltErweitert, TabReihenfolge)
{
    // Pairs of a field and its successor. The order cannot be derived from the names: fStahl11Edit
    // sits between the totals fStahl4Edit and fStahl1Edit, and fPVC1Edit leads to fPVC3Edit.
    const std::vector<std::pair<const char*, const char*>> folgen = {
        {"fGuss21Edit", "fGuss12Edit"}, {"fGuss2Edit", "fGuss11Edit"},   {"fStahl4Edit", "fStahl11Edit"},
        {"fStahl11Edit", "fStahl1Edit"}, {"fPE24Edit", "fPE11Edit"},     {"fPVC1Edit", "fPVC3Edit"}};
    for (const auto& [von, nach] : folgen)
        EXPECT_EQ(orvesta::test::naechstes_feld(feld(QString::fromLatin1(von))), QString::fromLatin1(nach)) << von;
}

TEST_F(WasserRohrbestandAltErweitert, JedesFeldSchreibtSeineSpalteUndHoechstensSeineSumme)
{
    const std::vector<int> alle = spalten();
    for (const SFeld& f : felder()) {
        // A fresh record for each field, so that a value left by the field before cannot pass for
        // a stray write.
        auto netz = netz_2010(alle);
        fform.setze_netz(netz.get());
        feld(f.name)->setText(QStringLiteral("4"));
        EXPECT_EQ(netz->gib_double(f.spalte, true), 4.0) << f.name.toStdString();
        if (f.summe != 0) {
            EXPECT_EQ(netz->gib_double(f.summe, true), 4.0) << f.name.toStdString();
            // Cutting the sixth character from the end drops the generation digit and leaves the
            // total's name: fGuss21Edit has 11 characters, index 5 is the 2, and fGuss1Edit
            // remains. Blue marks a total that was computed.
            EXPECT_EQ(farbe(feld(f.name)->objectName().remove(f.name.size() - 6, 1)), QColor(Qt::blue))
                << f.name.toStdString();
        }
        // Compares each other column with the unset value; for a field with summe 0 that means all
        // columns but its own.
        for (const int spalte : alle)
            if (spalte != f.spalte && spalte != f.summe)
                EXPECT_EQ(netz->gib_double(spalte, true), 99999999.0) << f.name.toStdString() << " " << spalte;
    }
}

TEST_F(WasserRohrbestandAltErweitert, SummenBeimAnzeigen)
{
    auto netz = netz_2010(spalten());
    // Columns 225 and 229 are generations 1 and 2 of the first Stahl column, so 1.5 + 2.0 = 3.5
    // must replace the stored 10.0 in column 47.
    netz->setze_double(225, 1.5);
    netz->setze_double(229, 2.0);
    netz->setze_double(47, 10.0);
    netz->setze_double(48, 7.0);    // no generation values
    netz->setze_double(201, 0.0);   // generations all 0
    netz->setze_double(205, 0.0);
    // A sum of 0 does not count as a computed total, so this 6 has to survive the display.
    netz->setze_double(41, 6.0);
    netz->setze_double(241, 0.1);
    netz->setze_double(245, 0.2);
    fform.setze_netz(netz.get());
    EXPECT_EQ(feld(QStringLiteral("fStahl1Edit"))->text(), QStringLiteral("3.5"));
    EXPECT_EQ(farbe(QStringLiteral("fStahl1Edit")), QColor(Qt::blue));
    EXPECT_EQ(netz->gib_double(47, true), 3.5);
    EXPECT_EQ(feld(QStringLiteral("fStahl2Edit"))->text(), QStringLiteral("7"));
    EXPECT_EQ(farbe(QStringLiteral("fStahl2Edit")), QColor(Qt::black));
    EXPECT_EQ(netz->gib_double(48, true), 7.0);
    EXPECT_EQ(feld(QStringLiteral("fGuss1Edit"))->text(), QStringLiteral("6"));
    EXPECT_EQ(netz->gib_double(41, true), 6.0);
    // Neither generations nor a total: the sum must not turn up as 0 in the field or in the
    // record.
    EXPECT_EQ(feld(QStringLiteral("fStahl3Edit"))->text(), QString());
    EXPECT_EQ(netz->gib_double(49, true), 99999999.0);
    // The double sum, not its text.
    EXPECT_EQ(feld(QStringLiteral("fPE1Edit"))->text(), QStringLiteral("0.3"));
    // The record gets the full double, slightly above 0.3; a value read back from the shown text
    // "0.3" would fail this exact comparison.
    EXPECT_EQ(netz->gib_double(50, true), 0.1 + 0.2);
}

TEST_F(WasserRohrbestandAltErweitert, EingabeInSummeUndGeneration)
{
    auto netz = netz_2010(spalten());
    // Generation 3 of the first DN column (213 + 8), which makes fDN1Edit a computed total while
    // fDN2Edit and fDN3Edit stay free.
    netz->setze_double(221, 2.0);
    fform.setze_netz(netz.get());
    feld(QStringLiteral("fDN23Edit"))->setText(QStringLiteral("4"));
    EXPECT_EQ(netz->gib_double(219, true), 4.0);
    EXPECT_EQ(netz->gib_double(46, true), 4.0);
    EXPECT_EQ(feld(QStringLiteral("fDN3Edit"))->text(), QStringLiteral("4"));

    // A total with generation values is undone at once.
    feld(QStringLiteral("fDN1Edit"))->setText(QStringLiteral("9"));
    EXPECT_EQ(feld(QStringLiteral("fDN1Edit"))->text(), QStringLiteral("2"));
    EXPECT_EQ(netz->gib_double(44, true), 2.0);
    // Without: the typed total is kept, clearing it unsets it.
    feld(QStringLiteral("fDN2Edit"))->setText(QStringLiteral("9"));
    EXPECT_EQ(netz->gib_double(45, true), 9.0);
    feld(QStringLiteral("fDN2Edit"))->clear();
    EXPECT_EQ(netz->gib_double(45, true), 99999999.0);
    // Clearing the last generation value keeps the last sum as the total.
    feld(QStringLiteral("fDN23Edit"))->clear();
    EXPECT_EQ(netz->gib_double(219, true), 99999999.0);
    EXPECT_EQ(feld(QStringLiteral("fDN3Edit"))->text(), QStringLiteral("4"));
    EXPECT_EQ(netz->gib_double(46, true), 4.0);
    // Black again, since the 4 now counts as an entered total and no longer as a sum.
    EXPECT_EQ(farbe(QStringLiteral("fDN3Edit")), QColor(Qt::black));
}

TEST_F(WasserRohrbestandAltErweitert, NeuLadenRechnetNurMitDenNeuenWerten)
{
    auto netz = netz_2010(spalten());
    netz->setze_double(225, 1.0);
    netz->setze_double(229, 2.0);
    fform.setze_netz(netz.get());
    ASSERT_EQ(netz->gib_double(47, true), 3.0);

    // The same record reloaded with other values.
    for (const int spalte : spalten())
        netz->setze_double(spalte, 99999999.0);
    // Generation 4 of the same Stahl column. The fields of generations 1 and 2 still show 1 and 2
    // at this moment, so adding up while the form is only partly refilled would give a wrong
    // total.
    netz->setze_double(237, 5.0);
    netz->setze_double(82, 8.5);
    fform.setze_netz(netz.get());
    EXPECT_EQ(feld(QStringLiteral("fStahl1Edit"))->text(), QStringLiteral("5"));
    EXPECT_EQ(netz->gib_double(47, true), 5.0);
    // The old texts must not be written back into the reloaded record either.
    EXPECT_EQ(netz->gib_double(225, true), 99999999.0);
    EXPECT_EQ(netz->gib_double(229, true), 99999999.0);
    EXPECT_EQ(feld(QStringLiteral("fGuss4Edit"))->text(), QStringLiteral("8.5"));
    EXPECT_EQ(netz->gib_double(82, true), 8.5);

    // Showing it once more changes nothing.
    fform.setze_netz(netz.get());
    EXPECT_EQ(netz->gib_double(47, true), 5.0);
    EXPECT_EQ(netz->gib_double(237, true), 5.0);
}

TEST_F(WasserRohrbestandAltErweitert, SiebenStelligeWerteUndKommaUnterDeutsch)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A form of its own, because the fixture's was constructed before the German locale was set.
    CWasserNetz_leitungen_erw_alt_widget form;
    auto netz = netz_2010(spalten());
    netz->setze_double(241, 1234567.25);
    netz->setze_double(245, 7654321.0);
    netz->setze_double(56, 12345.67);
    form.setze_netz(netz.get());
    auto* pe11 = form.findChild<QLineEdit*>(QStringLiteral("fPE11Edit"));
    // Shown with a point even under the German locale and with all digits; the usual six
    // significant digits would give 1.23457e+06.
    EXPECT_EQ(pe11->text(), QStringLiteral("1234567.25"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("fFz1Edit"))->text(), QStringLiteral("12345.67"));
    EXPECT_EQ(netz->gib_double(56, true), 12345.67);
    EXPECT_EQ(netz->gib_double(50, true), 1234567.25 + 7654321.0);

    auto* pe12 = form.findChild<QLineEdit*>(QStringLiteral("fPE12Edit"));
    // Typed key by key, because setText does not pass through a validator.
    QTest::keyClicks(pe12, QStringLiteral("1,5"));
    EXPECT_EQ(pe12->text(), QStringLiteral("1,5"));
    EXPECT_EQ(netz->gib_double(242, true), 1.5);
    EXPECT_EQ(netz->gib_double(51, true), 1.5);
    auto* sb = form.findChild<QLineEdit*>(QStringLiteral("fSb2Edit"));
    QTest::keyClicks(sb, QStringLiteral("-2,345"));
    // The minus sign and the third decimal are refused as they are typed, and the rest stays.
    EXPECT_EQ(sb->text(), QStringLiteral("2,34"));
    EXPECT_DOUBLE_EQ(netz->gib_double(60, true), 2.34);
}

TEST_F(WasserRohrbestandAltErweitert, OhneNetzNichtsUndKeineFarbe)
{
    // Taken from the form itself, since the initial text colour depends on style and palette and
    // need not be black.
    const QColor vorher = farbe(QStringLiteral("fStahl1Edit"));
    feld(QStringLiteral("fStahl11Edit"))->setText(QStringLiteral("3"));
    EXPECT_EQ(feld(QStringLiteral("fStahl1Edit"))->text(), QString());
    EXPECT_EQ(farbe(QStringLiteral("fStahl1Edit")), vorher);
}

TEST_F(WasserRohrbestandAltErweitert, JederTabSichtbarUndTextePassen)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto netz = netz_2010(spalten());
    // Counts up so that each field gets a different number. The generation values are small enough
    // for four of them to add up to about 4.9 million, so the computed totals keep seven digits
    // too.
    int n = 0;
    for (const SFeld& f : felder())
        if (f.summe != 0)
            netz->setze_double(f.spalte, 1234500.0 + n++);
        else
            netz->setze_double(f.spalte, 2345678.0 + n++);
    fform.setze_netz(netz.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&fform));
    fform.show();
    auto* tabs = fform.gib_form().LeitungentabWidget;
    // File name parts in tab order; the loop indexes them by tab, so there must be one for each
    // tab.
    const char* namen[] = {"grauguss", "duktiler_guss", "stahl", "pe", "sonstige"};
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Lets the newly chosen page be laid out before its fields are measured and the picture is
        // taken.
        QApplication::processEvents();
        for (QLineEdit* f : tabs->widget(i)->findChildren<QLineEdit*>())
            EXPECT_TRUE(orvesta::test::zeigt_ganzen_text(f)) << f->objectName().toStdString();
        EXPECT_TRUE(fform.grab().save(
            orvesta::test::wasser_artefakt(QStringLiteral("wasser_leitungen_erw_alt_%1.png").arg(QLatin1String(namen[i])))));
    }
}

}  // namespace
