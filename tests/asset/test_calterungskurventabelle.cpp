// The curve table over the points of a model: rows by row number, edits on
// the points, the spin box ranges and the display of decimals.
#include "asset/asset_kommastellen.h"
#include "asset/calterungskurventabelle.h"
#include "asset/calterungsmodell.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A model with the given ages (rate 0.1 each) handed to a table.
struct STabelle {
    // The points are chained before they are handed over because chaining gives them the row
    // numbers by which the table finds them. The table receives the model's own pointers, not
    // copies.
    explicit STabelle(const std::vector<uint32_t>& alter)
    {
        for (uint32_t a : alter) modell.haenge_punkt_an(new CKurvenPunkt(a, 0.1, 0.05, 0.2));
        modell.verkette_punkte();
        modell.fuelle_tabellenzeilen([this](CKurvenPunkt* p) { tabelle.haenge_zeile_an(p); });
    }
    // Declared before the table, so the table, which holds pointers to these points, is destroyed
    // first.
    CAlterungsModell modell;
    CAlterTableModel tabelle;
};

}  // namespace

// The headers answer without any rows: four columns, nothing for section 4 or for another role,
// and row labels counted from 1. Reading or writing a cell is refused because no point stands
// behind it.
TEST(AlterTableModel, LeereTabelle)
{
    CAlterTableModel t;
    EXPECT_EQ(t.rowCount(), 0);
    EXPECT_EQ(t.columnCount(), 4);
    const char* kopf[] = {"Alter", "Rate", "unt. Grenze", "ob. Grenze"};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(t.headerData(s, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), kopf[s]);
    EXPECT_FALSE(t.headerData(4, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(t.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_EQ(t.headerData(0, Qt::Vertical, Qt::DisplayRole).toString().toStdString(), "1");
    EXPECT_FALSE(t.data(t.index(0, 0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(t.setData(t.index(0, 0), 3, Qt::EditRole));
}

TEST(AlterTableModel, WerteFarbenUndAendern)
{
    // Three points give the middle row a neighbour on both sides. Columns 0 to 3 are age, rate,
    // lower bound and upper bound.
    STabelle s({3, 4, 7});
    CAlterTableModel& t = s.tabelle;
    t.ffarbe_rate = QStringLiteral("#FF0000");
    t.ffarbe_unten = QStringLiteral("#99CA53");
    t.ffarbe_oben = QStringLiteral("#F6A625");
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.data(t.index(2, 0), Qt::DisplayRole).toUInt(), 7u);
    EXPECT_DOUBLE_EQ(t.data(t.index(1, 3), Qt::EditRole).toDouble(), 0.2);
    EXPECT_EQ(t.data(t.index(1, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    // The age column stays black; the other colours belong to the curve columns, so column 2 shows
    // the colour set in ffarbe_unten.
    EXPECT_EQ(t.data(t.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(t.data(t.index(1, 2), Qt::ForegroundRole).value<QColor>(), QColor(QStringLiteral("#99CA53")));
    EXPECT_TRUE(t.flags(t.index(0, 0)) & Qt::ItemIsEditable);

    QSignalSpy geaendert(&t, &QAbstractItemModel::dataChanged);
    // Writing under the display role is refused and sends no signal, which is why three calls give
    // a count of two.
    EXPECT_FALSE(t.setData(t.index(1, 1), 0.7, Qt::DisplayRole));
    ASSERT_TRUE(t.setData(t.index(1, 1), 0.7, Qt::EditRole));
    ASSERT_TRUE(t.setData(t.index(1, 0), 5, Qt::EditRole));
    EXPECT_EQ(geaendert.count(), 2);
    // The edit lands on the model's own point.
    EXPECT_DOUBLE_EQ(s.modell.gib_kurve().at(1)->rate, 0.7);
    EXPECT_EQ(s.modell.gib_kurve().at(1)->alter, 5u);

    // Clearing the table drops its rows but leaves the three points in the model.
    t.loesche_zeilen();
    EXPECT_EQ(t.rowCount(), 0);
    EXPECT_EQ(s.modell.gib_kurve().size(), 3);
}

// One point never numbered by a chain: a row without values.
TEST(AlterTableModel, EinzelnerPunktOhneZeilennummer)
{
    STabelle s({4});
    ASSERT_EQ(s.tabelle.rowCount(), 1);
    // The row is counted, yet cells are looked up by row number, and a lone point has none that
    // matches row 0.
    EXPECT_FALSE(s.tabelle.data(s.tabelle.index(0, 0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(s.tabelle.setData(s.tabelle.index(0, 1), 0.5, Qt::EditRole));
}

TEST(AlterSpinBoxDelegate, Altersbereiche)
{
    struct SFall {
        std::vector<uint32_t> alter;
        int zeile, minimum, maximum;
    };
    // An age has to stay strictly between its neighbours. For 3, 4, 7 the middle row runs from 3 +
    // 1 = 4 to 7 - 1 = 6. The first row starts at 0 and ends at 4 - 1 = 3; the last starts at 4 +
    // 1 = 5 and ends at 150.
    const SFall faelle[] = {
        {{3, 4, 7}, 1, 4, 6},
        {{3, 4, 7}, 0, 0, 3},
        {{3, 4, 7}, 2, 5, 150},
        {{2, 9}, 1, 3, 150},
    };
    QWidget eltern;
    CAlterSpinBoxDelegate d;
    for (const SFall& f : faelle) {
        STabelle s(f.alter);
        // The editor is a child of eltern but is held by the unique_ptr as well. It is deleted at
        // the end of each pass, and Qt then takes it off its parent, so it is not deleted twice.
        std::unique_ptr<QWidget> w(d.createEditor(&eltern, QStyleOptionViewItem(), s.tabelle.index(f.zeile, 0)));
        auto* box = qobject_cast<QSpinBox*>(w.get());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->minimum(), f.minimum) << f.zeile;
        EXPECT_EQ(box->maximum(), f.maximum) << f.zeile;
        d.setEditorData(box, s.tabelle.index(f.zeile, 0));
        // The current age has to lie inside the range set above, or the spin box would clamp it
        // and show another value.
        EXPECT_EQ(box->value(), static_cast<int>(f.alter[static_cast<size_t>(f.zeile)]));
    }
}

TEST(AlterSpinBoxDelegate, RatenEditorUndAnzeige)
{
    STabelle s({1, 2});
    QWidget eltern;
    CAlterSpinBoxDelegate d;
    // Column 2 is a bound, so the delegate makes a QDoubleSpinBox here, where column 0 gave a
    // QSpinBox.
    std::unique_ptr<QWidget> w(d.createEditor(&eltern, QStyleOptionViewItem(), s.tabelle.index(0, 2)));
    auto* box = qobject_cast<QDoubleSpinBox*>(w.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->minimum(), 0.0);
    EXPECT_EQ(box->maximum(), 1.0);
    EXPECT_EQ(box->decimals(), asset_kommastellen);
    d.setEditorData(box, s.tabelle.index(0, 2));
    EXPECT_DOUBLE_EQ(box->value(), 0.05);
    // Above the rate is accepted; beyond 1 is not.
    box->setValue(0.5);
    d.setModelData(box, &s.tabelle, s.tabelle.index(0, 2));
    EXPECT_DOUBLE_EQ(s.modell.gib_kurve().at(0)->lim_unten, 0.5);
    // The spin box clamps 3.0 to its maximum of 1.0 before setModelData reads it, so the point
    // receives 1.0.
    box->setValue(3.0);
    d.setModelData(box, &s.tabelle, s.tabelle.index(0, 2));
    EXPECT_DOUBLE_EQ(s.modell.gib_kurve().at(0)->lim_unten, 1.0);

    // Floating-point values are shown with nine decimals and the separator of the locale, whole
    // numbers such as an age without decimals.
    EXPECT_EQ(d.displayText(0.1, QLocale::c()).toStdString(), "0.100000000");
    EXPECT_EQ(d.displayText(0.1, QLocale(QLocale::German)).toStdString(), "0,100000000");
    EXPECT_EQ(d.displayText(7u, QLocale::c()).toStdString(), "7");
}
