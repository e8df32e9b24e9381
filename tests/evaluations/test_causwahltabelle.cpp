/*
 * Checks the row selection table in its two modes. In single mode a click copies up to eleven
 * texts of the row into the dialog and ends it; in multiple mode clicks only mark rows, and OK
 * collects the marked ones into fwerte and fwerte2. Modal runs queue their action with
 * beim_zeigen() before zeige_modal(), while the tests of marking work on a dialog that is merely
 * shown or call its slots directly. An SBoxAntwort object has to exist before a call that opens
 * the limit message, and it records what the box said.
 */
#include "evaluations/causwahltabelle.h"

#include "foundation/shell/cqtableview.h"
#include "tests/evaluations/auswahltabelle_testhilfen.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>

namespace {

using orvesta::test::auswahlzeile;
using orvesta::test::markiere_zeilen;
using orvesta::test::SBoxAntwort;
using orvesta::test::texte;

// Runs aktion on the dialog once it is shown modally.
void beim_zeigen(std::function<void(CAuswahlTabelle&)> aktion)
{
    // The dialog is found as the active modal widget, so zeige_modal() has to follow the call. The
    // action must end the dialog, or the modal loop goes on.
    QTimer::singleShot(0, [aktion] {
        auto* dialog = qobject_cast<CAuswahlTabelle*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        aktion(*dialog);
    });
}

TEST(AuswahlTabelle, KlickAufZeileUebernimmtElfSpaltenUndSchliesst)
{
    // Column counts on both sides of the limit of eleven: with 5 columns gib_spalte(5) to
    // gib_spalte(10) are empty, with 39 the columns from 11 on are not kept.
    const struct {
        int spalten;
        int gefuellt;
    } faelle[] = {{1, 1}, {5, 5}, {11, 11}, {39, 11}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalten);
        CAuswahlTabelle dialog(f.spalten, nullptr);
        dialog.fuege_zeile_an(auswahlzeile(f.spalten, "a"), false);
        dialog.fuege_zeile_an(auswahlzeile(f.spalten, "b"), false);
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
        // Row 0 now shows Alpha, appended second, so the row has to be mapped back through the
        // sort. The index names column 1, but the texts are still taken from column 0 on.
        d.stations_itemSelected(d.tableView->model()->index(0, 1));
    });
    ASSERT_TRUE(dialog.zeige_modal());
    EXPECT_EQ(QString(dialog.fspalte0), "Alpha");
    EXPECT_EQ(QString(dialog.fspalte1), "2");
}

TEST(AuswahlTabelle, AbbruchLaesstDieTexteLeer)
{
    CAuswahlTabelle dialog(2, nullptr);
    // Marked from the start, yet cancel must not take it over as a choice.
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
    // Only row 30 of the 40 is marked; the text z30 read below proves that the mark landed on that
    // row.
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
    // Columns run from 0 to 2 here, so 3 has no heading to set; the fourth cell text in the next
    // row is likewise dropped and the count stays 3.
    dialog.setze_eintrag(3, CQString("ignoriert"), -1);
    dialog.fuege_zeile_an({"1", "2", "3", "4 fällt weg"}, false);
    const QAbstractItemModel* modell = dialog.tableView->model();
    EXPECT_EQ(modell->columnCount(), 3);
    EXPECT_EQ(modell->headerData(1, Qt::Horizontal).toString(), "Kennung\nTrafostation");
    EXPECT_EQ(modell->index(0, 2).data().toString(), "3");
    EXPECT_EQ(dialog.objectName(), "AuswahlTabelle");
    EXPECT_EQ(dialog.AbbruchButton->text(), "Abbruch");
    EXPECT_EQ(dialog.OkButton->text(), QString::fromUtf8("Übernehmen"));
    // Fits the three columns, all recorded with -1, before the check looks at whether the texts
    // fit.
    dialog.passe_tabelle_an();
    dialog.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
}

// Recorded widths: pixels, the header's hint (-2), fit to contents (-1).
TEST(AuswahlTabelle, SpaltenbreitenBeimAnpassen)
{
    CAuswahlTabelle dialog(3, nullptr);
    dialog.setze_eintrag(0, CQString("Nr"), 120);
    dialog.setze_eintrag(1, CQString("Kennung der Station"), -2);
    dialog.setze_eintrag(2, CQString("B"), -1);
    dialog.fuege_zeile_an({"1", "x", "ein recht langer Name einer Station"}, false);
    dialog.show();
    dialog.passe_tabelle_an();
    QHeaderView* kopf = dialog.tableView->horizontalHeader();
    EXPECT_EQ(dialog.tableView->columnWidth(0), 120);
    EXPECT_EQ(dialog.tableView->columnWidth(1), kopf->sectionSizeHint(1));
    const int angepasst = dialog.tableView->columnWidth(2);
    // The cell text is far longer than the heading "B", so fitting to contents must exceed the
    // heading's hint. Fitting once more leaves the width unchanged, which shows it was the content
    // width.
    EXPECT_GT(angepasst, kopf->sectionSizeHint(2));
    dialog.tableView->resizeColumnToContents(2);
    EXPECT_EQ(dialog.tableView->columnWidth(2), angepasst);
}

TEST(AuswahlTabelle, GrundzustandUndMehrfachmodus)
{
    CAuswahlTabelle dialog(2, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Stationsauswahl");
    EXPECT_EQ(dialog.tableView->toolTip(), QString::fromUtf8("Station durch Anklicken übernehmen"));
    EXPECT_TRUE(dialog.ist_einfachauswahl());
    EXPECT_EQ(dialog.gib_max_markierbar(), -1);
    // -1 means that no return column is set; confirmation then fills the two lists from columns 0
    // and 1.
    EXPECT_EQ(dialog.gib_rueckgabespalte(), -1);
    EXPECT_EQ(dialog.tableView->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(dialog.tableView->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(dialog.tableView->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(dialog.tableView->horizontalHeader()->stretchLastSection());
    EXPECT_EQ(dialog.tableView->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_TRUE(dialog.fwerte.isEmpty());
    EXPECT_TRUE(dialog.fwerte2.isEmpty());
    dialog.show();
    EXPECT_FALSE(dialog.OkButton->isVisible());
    // Switching works on the shown dialog: the OK button appears at once, since clicks no longer
    // finish the choice.
    dialog.setze_mehrfachauswahl();
    EXPECT_FALSE(dialog.ist_einfachauswahl());
    EXPECT_EQ(dialog.tableView->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(dialog.OkButton->isVisible());
    EXPECT_TRUE(dialog.AbbruchButton->isVisible());

    // Click and Ctrl-click mark two rows; no click ends the dialog.
    for (const char* v : {"a", "b", "c"})
        dialog.fuege_zeile_an(auswahlzeile(2, QString::fromLatin1(v)), false);
    const auto klick = [&dialog](int z, Qt::KeyboardModifiers tasten) {
        const QRect zelle = dialog.tableView->visualRect(dialog.tableView->model()->index(z, 0));
        QTest::mouseClick(dialog.tableView->viewport(), Qt::LeftButton, tasten, zelle.center());
    };
    klick(0, Qt::NoModifier);
    // In extended selection a plain click replaces the marking; Ctrl adds row 2 to row 0.
    klick(2, Qt::ControlModifier);
    EXPECT_EQ(dialog.tableView->selectionModel()->selectedRows().size(), 2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(dialog.fspalte0.isEmpty());
}

// Confirmation in multiple mode: which texts of the marked rows reach the
// two lists, in the displayed order.
TEST(AuswahlTabelle, UebernehmenFuelltDieListen)
{
    // A rueckgabe of -1 takes column 0 into werte and column 1 into werte2. With one column werte2
    // still gets an empty text per row, so both lists stay equally long; with a return column only
    // werte is filled, for example with a5 and b5.
    const struct SFall {
        const char* was;
        int spalten;
        int rueckgabe;
        bool absteigend;
        std::vector<int> markiert;
        QStringList werte, werte2;
    } faelle[] = {
        {"Spalten 0 und 1", 3, -1, false, {0, 2}, {"a0", "c0"}, {"a1", "c1"}},
        {"einspaltig", 1, -1, false, {1}, {"b0"}, {""}},
        {"Rückgabespalte", 6, 5, false, {0, 1}, {"a5", "b5"}, {}},
        {"nichts markiert", 2, -1, false, {}, {}, {}},
        {"sortiert", 2, -1, true, {0, 2}, {"c0", "a0"}, {"c1", "a1"}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.was);
        CAuswahlTabelle dialog(f.spalten, nullptr);
        dialog.setze_mehrfachauswahl();
        if (f.rueckgabe >= 0)
            dialog.setze_rueckgabespalte(f.rueckgabe);
        for (const char* v : {"a", "b", "c"})
            dialog.fuege_zeile_an(auswahlzeile(f.spalten, QString::fromLatin1(v)), false);
        if (f.absteigend)
            dialog.tableView->sortByColumn(0, Qt::DescendingOrder);
        const std::vector<int> markiert = f.markiert;
        beim_zeigen([markiert](CAuswahlTabelle& d) {
            // Each call adds to the marking already there. The numbers are displayed rows: sorted
            // descending, 0 and 2 are c and a, hence c0 before a0.
            for (int z : markiert)
                markiere_zeilen(d.tableView, {z});
            d.OkButton->click();
        });
        EXPECT_TRUE(dialog.zeige_modal());
        EXPECT_EQ(texte(dialog.fwerte), f.werte);
        EXPECT_EQ(texte(dialog.fwerte2), f.werte2);
        EXPECT_TRUE(dialog.fspalte0.isEmpty());
    }
}

TEST(AuswahlTabelle, GrenzeDerMarkierbarenZeilen)
{
    CAuswahlTabelle dialog(2, nullptr);
    dialog.setze_mehrfachauswahl();
    dialog.setze_max_markierbar(2);
    for (const char* v : {"a", "b", "c", "d"})
        dialog.fuege_zeile_an(auswahlzeile(2, QString::fromLatin1(v)), false);
    dialog.show();
    // Exactly the limit of 2; the third row below is the first to exceed it.
    markiere_zeilen(dialog.tableView, {0, 1});
    {
        SBoxAntwort antwort;
        markiere_zeilen(dialog.tableView, {2});
        EXPECT_EQ(antwort.anzahl, 1);
        EXPECT_EQ(antwort.titel, "Auswahl");
        EXPECT_EQ(antwort.text, "Nicht mehr als 2 Elemente markierbar!");
        EXPECT_EQ(antwort.knoepfe, QStringList{"Ok"});
    }
    // Going over the limit clears the whole marking, not just the row that was added last.
    EXPECT_FALSE(dialog.tableView->selectionModel()->hasSelection());

    // A click in multiple mode counts too and never takes a row over.
    {
        // With the selection model's signals blocked the limit check does not run while marking,
        // so three rows can be marked; the blocker's scope ends before the click is tested.
        const QSignalBlocker still(dialog.tableView->selectionModel());
        markiere_zeilen(dialog.tableView, {0, 1, 2});
    }
    {
        SBoxAntwort antwort;
        dialog.stations_itemSelected(dialog.tableView->model()->index(2, 0));
        EXPECT_EQ(antwort.anzahl, 1);
    }
    EXPECT_FALSE(dialog.tableView->selectionModel()->hasSelection());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.fspalte0.isEmpty());

    // Rows beyond the limit at confirmation are skipped, one message each.
    {
        const QSignalBlocker still(dialog.tableView->selectionModel());
        markiere_zeilen(dialog.tableView, {0, 1, 2, 3});
    }
    {
        SBoxAntwort antwort;
        // Four rows are marked with a limit of 2: a and b are kept, c and d give one message each,
        // and the dialog still ends as accepted.
        dialog.OkSlot();
        EXPECT_EQ(antwort.anzahl, 2);
    }
    EXPECT_EQ(texte(dialog.fwerte), (QStringList{"a0", "b0"}));
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));

    // In single-click mode marking never counts.
    CAuswahlTabelle einfach(2, nullptr);
    einfach.setze_max_markierbar(1);
    for (const char* v : {"a", "b"})
        einfach.fuege_zeile_an(auswahlzeile(2, QString::fromLatin1(v)), false);
    // Two marked rows exceed the limit of 1, yet both stay marked.
    markiere_zeilen(einfach.tableView, {0, 1});
    EXPECT_EQ(einfach.tableView->selectionModel()->selectedRows().size(), 2);
}

// The several-rows sequence of the forms: pre-marked rows, show, mark the
// first of them, exec, take the list, clear.
TEST(AuswahlTabelle, VorgemerkteZeilenBeimMehrfachmodus)
{
    CAuswahlTabelle dialog(1, nullptr);
    dialog.setze_mehrfachauswahl();
    dialog.setWindowTitle("Netze");
    dialog.setze_eintrag(0, CQString("Netz"), -1);
    // The number is padded to two digits, so row 3 reads n03; rows 3 and 35 are marked in advance.
    for (int i = 0; i < 40; ++i)
        dialog.fuege_zeile_an({QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0'))}, i == 3 || i == 35);
    dialog.tableView->resizeColumnsToContents();
    dialog.show();
    // Marking row 3 again must keep row 35 marked, as two rows are still selected below, and row 3
    // has to be in view afterwards. Rows -1 and 40 lie outside 0 to 39 and change nothing.
    dialog.markiere_zeile(3);
    dialog.markiere_zeile(-1);
    dialog.markiere_zeile(40);
    // Shown before exec: the dialog is not modal then.
    QTimer::singleShot(0, &dialog, [&dialog] {
        CAuswahlTabelle& d = dialog;
        EXPECT_EQ(d.tableView->selectionModel()->selectedRows().size(), 2);
        // Pending layout and scroll events have to run before the position of row 3 is measured.
        QApplication::processEvents();
        const QRect zeile3 = d.tableView->visualRect(d.tableView->model()->index(3, 0));
        EXPECT_TRUE(d.tableView->viewport()->rect().intersects(zeile3));
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        QDir().mkpath(ablage);
        EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/auswahltabelle.png")));
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
        d.OkButton->click();
    });
    ASSERT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_EQ(texte(dialog.fwerte), (QStringList{"n03", "n35"}));
    dialog.loesche_zeilen();
    EXPECT_EQ(dialog.tableView->model()->rowCount(), 0);
}

}  // namespace
