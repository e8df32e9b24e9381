#include "evaluations/causwahltabelle.h"

#include "foundation/shell/cqtableview.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>

namespace {

QVector<QVariant> zeile(int spalten, const QString& vorsilbe)
{
    QVector<QVariant> werte;
    for (int i = 0; i < spalten; ++i)
        werte << QStringLiteral("%1%2").arg(vorsilbe).arg(i);
    return werte;
}

// Runs aktion on the dialog once it is shown modally.
void beim_zeigen(std::function<void(CAuswahlTabelle&)> aktion)
{
    QTimer::singleShot(0, [aktion] {
        auto* dialog = qobject_cast<CAuswahlTabelle*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        aktion(*dialog);
    });
}

TEST(AuswahlTabelle, KlickAufZeileUebernimmtElfSpaltenUndSchliesst)
{
    const struct {
        int spalten;
        int gefuellt;
    } faelle[] = {{1, 1}, {5, 5}, {11, 11}, {39, 11}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalten);
        CAuswahlTabelle dialog(f.spalten, nullptr);
        dialog.fuege_zeile_an(zeile(f.spalten, "a"), false);
        dialog.fuege_zeile_an(zeile(f.spalten, "b"), false);
        beim_zeigen([](CAuswahlTabelle& d) {
            const QRect zelle = d.tableView->visualRect(d.tableView->model()->index(1, 0));
            QTest::mouseClick(d.tableView->viewport(), Qt::LeftButton, Qt::NoModifier, zelle.center());
        });
        ASSERT_TRUE(dialog.zeige_modal());
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(QString(dialog.gib_spalte(i)),
                      i < f.gefuellt ? QStringLiteral("b%1").arg(i) : QString())
                << i;
    }
}

TEST(AuswahlTabelle, KlickNachSortierungNimmtDieAngezeigteZeile)
{
    CAuswahlTabelle dialog(2, nullptr);
    dialog.fuege_zeile_an({"Zeta", "1"}, false);
    dialog.fuege_zeile_an({"Alpha", "2"}, false);
    dialog.tableView->sortByColumn(0, Qt::AscendingOrder);
    beim_zeigen([](CAuswahlTabelle& d) {
        d.stations_itemSelected(d.tableView->model()->index(0, 1));
    });
    ASSERT_TRUE(dialog.zeige_modal());
    EXPECT_EQ(QString(dialog.fspalte0), "Alpha");
    EXPECT_EQ(QString(dialog.fspalte1), "2");
}

TEST(AuswahlTabelle, AbbruchLaesstDieTexteLeer)
{
    CAuswahlTabelle dialog(2, nullptr);
    dialog.fuege_zeile_an({"x", "y"}, true);
    beim_zeigen([](CAuswahlTabelle& d) {
        EXPECT_TRUE(d.AbbruchButton->isVisible());
        EXPECT_FALSE(d.OkButton->isVisible());
        d.AbbruchButton->click();
    });
    EXPECT_FALSE(dialog.zeige_modal());
    EXPECT_TRUE(dialog.fspalte0.isEmpty());
    EXPECT_TRUE(dialog.fspalte1.isEmpty());
}

TEST(AuswahlTabelle, MarkierteZeileIstBeimZeigenGewaehlt)
{
    CAuswahlTabelle dialog(1, nullptr);
    for (int i = 0; i < 40; ++i)
        dialog.fuege_zeile_an({QStringLiteral("z%1").arg(i)}, i == 30);
    beim_zeigen([](CAuswahlTabelle& d) {
        const QModelIndexList gewaehlt = d.tableView->selectionModel()->selectedRows();
        ASSERT_EQ(gewaehlt.size(), 1);
        EXPECT_EQ(gewaehlt.first().data().toString(), "z30");
        d.reject();
    });
    dialog.zeige_modal();
}

TEST(AuswahlTabelle, KoepfeTitelUndTexte)
{
    CAuswahlTabelle dialog(3, nullptr);
    dialog.setWindowTitle("Abzweige");
    dialog.setze_eintrag(0, CQString("Nr. Abzweig"), -1);
    dialog.setze_eintrag(1, CQString("Kennung\nTrafostation"), -1);
    dialog.setze_eintrag(2, CQString("Bez. Abzweig"), -1);
    dialog.setze_eintrag(3, CQString("ignoriert"), -1);
    dialog.fuege_zeile_an({"1", "2", "3", "4 fällt weg"}, false);
    const QAbstractItemModel* modell = dialog.tableView->model();
    EXPECT_EQ(modell->columnCount(), 3);
    EXPECT_EQ(modell->headerData(1, Qt::Horizontal).toString(), "Kennung\nTrafostation");
    EXPECT_EQ(modell->index(0, 2).data().toString(), "3");
    EXPECT_EQ(dialog.objectName(), "AuswahlTabelle");
    dialog.passe_tabelle_an();
    orvesta::test::pruefe_texte_passen(&dialog);
}

}  // namespace
