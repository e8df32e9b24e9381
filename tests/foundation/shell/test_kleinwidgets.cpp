/*
 * Pins down where the shell widgets deviate from their Qt base classes: sorting of tree items,
 * right clicks in a list, a combo box that acts as a button, and a spin box that steps by cursor
 * position and knows a state without a value. The tests drive the widgets through QTest or their
 * own methods and read the results from signals, palettes and the inner line edit. Tests that send
 * mouse events first show the widget and wait for its exposure, so that its geometry is settled.
 */
#include "foundation/shell/caction.h"
#include "foundation/shell/cbasisinterface.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/shell/cdoublespinbox.h"
#include "foundation/shell/cqlistview.h"
#include "foundation/shell/cqtreewidgetitem.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QTreeWidget>

TEST(CQTreeWidgetItem, SortierungErsteSpalteNumerisch)
{
    // In column 0 two texts that are both numbers compare by value, so "9" comes before "10"; with
    // "10a" the comparison falls back to text, where '9' sorts after '1'. Column 1 compares as
    // text even for numbers, and case counts there: 'a' comes after 'A'.
    struct Fall {
        int spalte;
        const char* a;
        const char* b;
        bool a_vor_b;
    } faelle[] = {
        {0, "9", "10", true},  {0, "9", "10a", false}, {0, "-5", "3", true}, {0, "3", "x", true},
        {1, "abc", "Abd", false}, {1, "9", "10", false},
    };
    for (const Fall& f : faelle) {
        QTreeWidget baum;
        baum.setColumnCount(2);
        auto* a = new CQTreeWidgetItem(&baum);
        auto* b = new CQTreeWidgetItem(&baum);
        a->setText(f.spalte, f.a);
        b->setText(f.spalte, f.b);
        // Sorting also sets the sort column of the tree, on which the comparison below depends:
        // "9" and "10" give true for column 0 and false for column 1.
        baum.sortItems(f.spalte, Qt::AscendingOrder);
        EXPECT_EQ(*a < *b, f.a_vor_b) << f.spalte << " " << f.a << " " << f.b;
    }
    // Items without a tree have no sort column to ask, yet must still compare as numbers; as text,
    // "9" would not be less than "10".
    CQTreeWidgetItem frei1(QString("9"));
    CQTreeWidgetItem frei2(QString("10"));
    EXPECT_TRUE(frei1 < frei2);
    EXPECT_EQ(frei1.fwert1, -1);
    EXPECT_EQ(frei1.fwert2, -1);
}

TEST(CQListView, RechtsklickKlicktLetztenIndex)
{
    QStringListModel modell({"a", "b"});
    CQListView liste;
    liste.setModel(&modell);
    liste.resize(200, 200);
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    QSignalSpy klick(&liste, &QAbstractItemView::clicked);
    const QPoint b = liste.visualRect(modell.index(1)).center();
    QTest::mouseClick(liste.viewport(), Qt::RightButton, {}, b);
    EXPECT_EQ(klick.count(), 0); // flag clear
    liste.setze_rechtsklick_klickt(true);
    QTest::mouseClick(liste.viewport(), Qt::RightButton, {}, b);
    ASSERT_EQ(klick.count(), 1);
    EXPECT_EQ(klick.at(0).at(0).value<QModelIndex>().row(), 1);
    // This point lies below the two rows, on no item. The click is still reported, and the stored
    // index stays at row 1 from the click before.
    QTest::mouseClick(liste.viewport(), Qt::RightButton, {}, QPoint(5, 190));
    ASSERT_EQ(klick.count(), 2);
    EXPECT_EQ(liste.gib_letzter_index().row(), 1);
}

namespace {
struct Empfaenger : CBasisInterface {
    QWidget* knopf = nullptr;
    int kennung = -1;
    QColor farbe_waehrenddessen;
    void button_betaetigt(int k) override
    {
        kennung = k;
        // The colour has to be taken during the call, because the button is blue just while it
        // notifies its receiver.
        farbe_waehrenddessen = knopf->palette().color(QPalette::Text);
    }
};
} // namespace

TEST(CComboButton, KlickGehtAnEmpfaengerOhneListe)
{
    Empfaenger empfaenger;
    CComboButton knopf(nullptr, CQString("n"), 7, &empfaenger);
    // Button and receiver need each other, so this pointer is filled in after construction; it
    // must be set before showPopup, since the callback dereferences it untested.
    empfaenger.knopf = &knopf;
    knopf.setze_text("Netz");
    // A second text replaces the first entry instead of adding one, so the count stays 1.
    knopf.setze_text("Anderes");
    EXPECT_EQ(knopf.count(), 1);
    knopf.showPopup();
    EXPECT_EQ(empfaenger.kennung, 7);
    EXPECT_EQ(empfaenger.farbe_waehrenddessen, QColor(Qt::blue));
    EXPECT_NE(knopf.palette().color(QPalette::Text), QColor(Qt::blue));

    CComboButton ohne(nullptr, CQString(), 1, nullptr);
    ohne.showPopup(); // nothing happens
    EXPECT_EQ(ohne.count(), 0);
}

TEST(CComboButton, RechtsklickMeldetPosition)
{
    CComboButton knopf(nullptr, CQString(), 1, nullptr);
    knopf.resize(100, 25);
    knopf.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&knopf));
    QSignalSpy rechts(&knopf, &CComboButton::rightButtonPressed);
    QTest::mousePress(&knopf, Qt::RightButton, {}, QPoint(10, 10));
    ASSERT_EQ(rechts.count(), 1);
    EXPECT_EQ(rechts.at(0).at(0).value<CComboButton*>(), &knopf);
    EXPECT_EQ(knopf.gib_kontextposition(), knopf.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(knopf.ist_rechte_maustaste());
}

namespace {
// QAbstractSpinBox keeps its line edit protected, so it is looked up as a child object.
void setze_cursor(CDoubleSpinBox& box, int pos) { box.findChild<QLineEdit*>()->setCursorPosition(pos); }
} // namespace

TEST(CDoubleSpinBox, SchrittNachCursorposition)
{
    struct Fall {
        int cursor;
        bool ganzzahl;
        double erwartet;
    } faelle[] = {{4, false, 12.445}, {5, false, 12.355}, {3, false, 13.345}, {0, false, 13.345}, {0, true, 22.345}};
    for (const Fall& f : faelle) {
        CDoubleSpinBox box;
        box.setLocale(QLocale(QLocale::German));
        box.setDecimals(3);
        box.setRange(0, 1000);
        box.setValue(12.345);
        // The cursor positions hold for exactly this text, so locale and decimals are checked
        // first.
        ASSERT_EQ(box.findChild<QLineEdit*>()->text(), QString("12,345"));
        box.setze_ganzzahlschritte(f.ganzzahl);
        setze_cursor(box, f.cursor);
        box.stepBy(1);
        EXPECT_NEAR(box.gib_wert(), f.erwartet, 1e-9) << f.cursor;
    }
}

TEST(CDoubleSpinBox, KeinWert)
{
    CDoubleSpinBox box;
    box.setRange(0, 100);
    box.setValue(50);
    QSignalSpy geaendert(&box, SIGNAL(valueChanged(double)));
    QSignalSpy eigen(&box, &CDoubleSpinBox::value_Changed);
    box.setze_kein_wert();
    EXPECT_EQ(box.gib_wert(), 99999999.0);
    EXPECT_EQ(box.findChild<QLineEdit*>()->text(), QString("n/a"));
    EXPECT_EQ(geaendert.count(), 0);
    setze_cursor(box, 0);
    // A step out of the state without a value starts from 0, not from the earlier 50, hence 1.0
    // below.
    box.stepBy(1);
    EXPECT_FALSE(box.ist_kein_wert());
    EXPECT_TRUE(box.specialValueText().isEmpty());
    EXPECT_EQ(box.gib_wert(), 1.0);
    ASSERT_GE(eigen.count(), 1);
    EXPECT_EQ(eigen.last().at(0).value<CDoubleSpinBox*>(), &box);
    // The marker number has the same effect as setze_kein_wert, whereas 5 is an ordinary value and
    // is cut to the maximum of 1.
    box.setze_wert(99999999);
    EXPECT_TRUE(box.ist_kein_wert());
    box.setMaximum(1);
    box.setze_wert(5);
    EXPECT_EQ(box.gib_wert(), 1.0);
    box.setze_zelle(3, 4);
    int z = 0, s = 0;
    box.gib_zelle(z, s);
    EXPECT_EQ(z, 3);
    EXPECT_EQ(s, 4);
}

TEST(CDoubleSpinBox, VorlageMitTooltip)
{
    QWidget eltern;
    auto* vorlage = new QDoubleSpinBox(&eltern);
    vorlage->setToolTip("Kosten");
    vorlage->setRange(0, 9000000);
    vorlage->setDecimals(2);
    vorlage->setStatusTip("Status");
    CDoubleSpinBox box(vorlage);
    EXPECT_EQ(box.parentWidget(), &eltern);
    // The range of the template is appended to its tooltip with six significant digits, which
    // turns 9000000 into 9e+06.
    EXPECT_EQ(box.toolTip(), QString("Kosten  Minimum: 0  Maximum: 9e+06"));
    EXPECT_EQ(box.statusTip(), QString("Status"));
    EXPECT_EQ(box.decimals(), 2);
    // Ends the ownership by eltern, since box lives on the stack and must not be deleted by a
    // parent.
    box.setParent(nullptr);
}

TEST(CAction, TextUndEltern)
{
    QObject eltern;
    auto* aktion = new CAction("Drucken", &eltern);
    EXPECT_EQ(aktion->text(), QString("Drucken"));
    EXPECT_EQ(aktion->parent(), &eltern);
    CBasisInterface basis;
    basis.button_betaetigt(3); // does nothing
}
