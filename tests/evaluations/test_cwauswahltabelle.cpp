/*
 * Drives a selection table through its two ways of handing back rows. In single-click mode a click
 * copies the row's cells into fspalte0 to fspalte10 and emits uebernehmen_signal; after
 * setze_mehrfachauswahl, confirming appends the marked rows' texts to the per-column lists fwerte0
 * to fwerte10. Either way only the first eleven columns are delivered, however wide the table is.
 * A row flagged while being added is marked only when passe_tabelle_an runs, so that call belongs
 * after filling. The tests check values, signal counts and state after cancelling.
 */
#include "evaluations/cwauswahltabelle.h"

#include "tests/evaluations/auswahltabelle_testhilfen.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using orvesta::test::auswahlzeile;
using orvesta::test::markiere_zeilen;
using orvesta::test::SBoxAntwort;
using orvesta::test::texte;

TEST(WAuswahlTabelle, KlickUebernimmtElfSpaltenUndMeldetEinmal)
{
    // The counts lie below, at and above the eleven result fields.
    for (int spalten : {1, 5, 11, 39}) {
        SCOPED_TRACE(spalten);
        CWAuswahlTabelle t(spalten, nullptr);
        QSignalSpy uebernommen(&t, &CWAuswahlTabelle::uebernehmen_signal);
        t.fuege_zeile_an(auswahlzeile(spalten, "a"), false);
        t.fuege_zeile_an(auswahlzeile(spalten, "b"), false);
        t.show();
        t.passe_tabelle_an();
        // The cell's position is meaningful only after showing and fitting the table. The click
        // goes to the viewport because that is the widget which draws the cells and receives their
        // mouse events.
        const QRect zelle = t.tableView->visualRect(t.tableView->model()->index(1, 0));
        QTest::mouseClick(t.tableView->viewport(), Qt::LeftButton, Qt::NoModifier, zelle.center());
        EXPECT_EQ(uebernommen.count(), 1);
        const CQString* felder[] = {&t.fspalte0, &t.fspalte1, &t.fspalte2, &t.fspalte3, &t.fspalte4, &t.fspalte5,
                                    &t.fspalte6, &t.fspalte7, &t.fspalte8, &t.fspalte9, &t.fspalte10};
        // With 5 columns fspalte4 is "b4" and fspalte5 stays empty; with 39 columns the fields end
        // at "b10" and the remaining cells are not delivered.
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(QString(*felder[i]), i < spalten ? QStringLiteral("b%1").arg(i) : QString()) << i;
        // The widget stays.
        EXPECT_TRUE(t.isVisible());
    }
}

TEST(WAuswahlTabelle, KlickNachSortierungNimmtDieAngezeigteZeile)
{
    CWAuswahlTabelle t(2, nullptr);
    t.fuege_zeile_an({"Zeta", "1"}, false);
    t.fuege_zeile_an({"Alpha", "2"}, false);
    t.tableView->sortByColumn(0, Qt::AscendingOrder);
    // After sorting, view row 0 is "Alpha", the row added second. Using the view's row number on
    // the unsorted data would give "Zeta" and "1". The index names column 1, yet the row is still
    // read from column 0 on.
    t.stations_itemSelected(t.tableView->model()->index(0, 1));
    EXPECT_EQ(QString(t.fspalte0), "Alpha");
    EXPECT_EQ(QString(t.fspalte1), "2");
    // An invalid index takes nothing over.
    QSignalSpy uebernommen(&t, &CWAuswahlTabelle::uebernehmen_signal);
    t.stations_itemSelected(QModelIndex());
    EXPECT_EQ(uebernommen.count(), 0);
}

TEST(WAuswahlTabelle, AufbauUndKoepfe)
{
    CWAuswahlTabelle t(3, nullptr);
    EXPECT_EQ(t.objectName(), "WAuswahlTabelle");
    EXPECT_EQ(t.tableView->toolTip(), QString::fromUtf8("Element durch Anklicken übernehmen"));
    EXPECT_EQ(t.AbbruchButton->text(), "Abbruch");
    EXPECT_EQ(t.OkButton->text(), QString::fromUtf8("Übernehmen"));
    EXPECT_TRUE(t.ist_einfachauswahl());
    EXPECT_EQ(t.gib_max_markierbar(), -1);
    EXPECT_EQ(t.tableView->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    EXPECT_FALSE(t.tableView->horizontalHeader()->stretchLastSection());
    t.setze_eintrag(0, CQString("Nummer"), 300);
    t.setze_eintrag(2, CQString("Name"), -1);
    // Column 3 does not exist in a table of three, so this call must add neither a column nor a
    // width.
    t.setze_eintrag(3, CQString("zu weit"), 5);
    EXPECT_EQ(t.gib_modell()->headerData(0, Qt::Horizontal).toString(), "Nummer");
    EXPECT_EQ(t.gib_modell()->headerData(2, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(t.gib_modell()->columnCount(), 3);
    // Widths are listed in the order of the calls, not by column number: the -1 at position 1 was
    // given for column 2.
    EXPECT_EQ(t.gib_spaltenbreiten(), (QList<int>{300, -1}));
    // Values beyond the column count are dropped, missing ones leave cells
    // empty.
    t.fuege_zeile_an({"a", "b", "c", "d"}, false);
    t.fuege_zeile_an({"x"}, false);
    EXPECT_EQ(t.gib_modell()->index(0, 2).data().toString(), "c");
    // A missing value leaves no data at all, which is different from an empty string.
    EXPECT_FALSE(t.gib_modell()->index(1, 1).data().isValid());
    t.loesche_zeilen();
    EXPECT_EQ(t.gib_modell()->rowCount(), 0);
    t.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&t));
}

TEST(WAuswahlTabelle, MehrfachauswahlListenJeSpalte)
{
    CWAuswahlTabelle t(8, nullptr);
    t.setze_mehrfachauswahl();
    // isVisible is true only once the parent is on screen, so showing comes before the button
    // checks.
    t.show();
    EXPECT_TRUE(t.OkButton->isVisible());
    EXPECT_TRUE(t.AbbruchButton->isVisible());
    for (const char* v : {"r", "s", "t"}) t.fuege_zeile_an(auswahlzeile(8, QString::fromLatin1(v)), false);
    // Hidden columns deliver their texts too.
    t.verstecke_spalte(3);
    // This mode allows rows 0 and 2 to be marked together with row 1 left out.
    t.tableView->setSelectionMode(QAbstractItemView::MultiSelection);
    markiere_zeilen(t.tableView, {0, 2});
    QSignalSpy uebernommen(&t, &CWAuswahlTabelle::uebernehmen_signal);
    t.OkButton->click();
    EXPECT_EQ(uebernommen.count(), 1);
    const QList<CQString>* listen[] = {&t.fwerte0, &t.fwerte1, &t.fwerte2, &t.fwerte3, &t.fwerte4, &t.fwerte5,
                                       &t.fwerte6, &t.fwerte7, &t.fwerte8, &t.fwerte9, &t.fwerte10};
    // List k holds column k of each marked row, in row order: fwerte2 is "r2", "t2". Equal
    // positions in the lists therefore belong to the same row. Lists 8 to 10 have no column and
    // stay empty.
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(texte(*listen[k]),
                  k < 8 ? (QStringList{QStringLiteral("r%1").arg(k), QStringLiteral("t%1").arg(k)}) : QStringList())
            << k;
    // A second confirmation appends again; cancelling empties the lists
    // and keeps the click texts.
    t.OkButton->click();
    // Two rows confirmed twice give four entries, so whoever reuses the widget has to allow for
    // results of an earlier confirmation.
    EXPECT_EQ(t.fwerte5.size(), 4);
    t.fspalte0 = CQString("bleibt");
    QSignalSpy abgebrochen(&t, &CWAuswahlTabelle::abbruch_signal);
    t.AbbruchButton->click();
    EXPECT_EQ(abgebrochen.count(), 1);
    for (const QList<CQString>* l : listen) EXPECT_TRUE(l->isEmpty());
    EXPECT_EQ(QString(t.fspalte0), "bleibt");
}

TEST(WAuswahlTabelle, EinspaltigGibtLeereZweiteSpalte)
{
    CWAuswahlTabelle t(1, nullptr);
    t.setze_mehrfachauswahl();
    t.fuege_zeile_an({"nur"}, false);
    markiere_zeilen(t.tableView, {0});
    t.OkSlot();
    EXPECT_EQ(texte(t.fwerte0), QStringList{"nur"});
    // With a single column fwerte1 still receives an empty text for the marked row, so it is as
    // long as fwerte0. In the eight-column case the lists beyond the last column stay empty
    // instead.
    EXPECT_EQ(texte(t.fwerte1), QStringList{""});
}

TEST(WAuswahlTabelle, GrenzeDerMarkierbarenZeilen)
{
    CWAuswahlTabelle t(2, nullptr);
    t.setze_mehrfachauswahl();
    t.setze_max_markierbar(2);
    for (const char* v : {"a", "b", "c"}) t.fuege_zeile_an(auswahlzeile(2, QString::fromLatin1(v)), false);
    t.show();
    t.tableView->setSelectionMode(QAbstractItemView::MultiSelection);
    markiere_zeilen(t.tableView, {0, 1});
    {
        // Has to exist before the third row is marked, because the message box opens and is
        // answered within that call.
        SBoxAntwort antwort;
        markiere_zeilen(t.tableView, {2});
        // Clearing the marks changes the selection once more, and that must not raise a second
        // box.
        EXPECT_EQ(antwort.anzahl, 1);
        EXPECT_EQ(antwort.titel, "Auswahl");
        EXPECT_EQ(antwort.text, "Nicht mehr als 2 Elemente markierbar!");
        EXPECT_EQ(antwort.knoepfe, QStringList{"Ok"});
    }
    // Exceeding the limit drops all marks, including the two that were allowed, not just the
    // third.
    EXPECT_FALSE(t.tableView->selectionModel()->hasSelection());
    // In single-click mode marking never counts.
    CWAuswahlTabelle einfach(2, nullptr);
    einfach.setze_max_markierbar(1);
    for (const char* v : {"a", "b"}) einfach.fuege_zeile_an(auswahlzeile(2, QString::fromLatin1(v)), false);
    einfach.tableView->setSelectionMode(QAbstractItemView::MultiSelection);
    markiere_zeilen(einfach.tableView, {0, 1});
    // Two rows stay marked although the limit is 1.
    EXPECT_EQ(einfach.tableView->selectionModel()->selectedRows().size(), 2);
}

TEST(WAuswahlTabelle, MarkierteZeileErstBeimAnpassen)
{
    CWAuswahlTabelle t(2, nullptr);
    t.resize(300, 120);
    // The table is far taller than its window: at 20 pixels per row, at most six rows fit into 120
    // pixels, so row 30 can only be seen after scrolling.
    for (int i = 0; i < 40; ++i) t.fuege_zeile_an({QString::number(i), "x"}, i == 30);
    t.show();
    EXPECT_FALSE(t.tableView->selectionModel()->hasSelection());
    t.passe_tabelle_an();
    const QModelIndexList zeilen = t.tableView->selectionModel()->selectedRows();
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen.first().row(), 30);
    EXPECT_EQ(t.tableView->rowHeight(30), 20);
    // Lets pending layout and scrolling finish before positions are compared. Intersecting is
    // enough, as the row may be partly cut off at the edge.
    QApplication::processEvents();
    EXPECT_TRUE(t.tableView->viewport()->rect().intersects(t.tableView->visualRect(zeilen.first())));
    // Removed rows leave nothing to mark.
    t.loesche_zeilen();
    t.passe_tabelle_an();
    EXPECT_FALSE(t.tableView->selectionModel()->hasSelection());
}

TEST(WAuswahlTabelle, BreitenNurVermerktAbbruchSchaltbar)
{
    CWAuswahlTabelle t(3, nullptr);
    t.resize(500, 200);
    // The widths are chosen to contradict the contents: 300 is far too wide for "Nr", 40 too
    // narrow for "Mustermann, Erika". The comparisons below can hold only if the contents decide.
    t.setze_eintrag(0, CQString("Nr"), 300);
    t.setze_eintrag(1, CQString("Name"), 40);
    t.setze_eintrag(2, CQString("Bereich"), -1);
    t.fuege_zeile_an({"1", "Mustermann, Erika", "Netzbetrieb Nord"}, false);
    t.fuege_zeile_an({"2", "Beispiel, Max", "Leitstelle"}, true);
    t.show();
    t.passe_tabelle_an();
    QApplication::processEvents();
    // The columns fit their contents whatever width was given.
    EXPECT_LT(t.tableView->columnWidth(0), 300);
    EXPECT_GT(t.tableView->columnWidth(1), 40);
    t.setze_abbruch_sichtbar(false);
    EXPECT_FALSE(t.AbbruchButton->isVisible());
    // Brings the button back after it was switched off, so the text check and the picture include
    // it.
    t.zeige_abbruch();
    EXPECT_TRUE(t.AbbruchButton->isVisible());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&t));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(t.grab().save(ablage + QStringLiteral("/wauswahltabelle.png")));
}

}  // namespace
