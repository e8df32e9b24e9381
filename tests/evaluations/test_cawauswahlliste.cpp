// The pick list: columns, rows, the click and marking modes, the limit,
// sorting before the run, the remembered row and the Excel export.
#include "evaluations/cawauswahlliste.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/cqtableview.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace {

using orvesta::test::beim_zeigen;

// Titles are read through the model the table shows, so the result is what the user sees and not
// what was passed to the setters. It works inside a running dialog as well as outside one.
QStringList kopf(const CAwAuswahlliste& d)
{
    QStringList texte;
    const QAbstractItemModel* m = d.gib_tabelle()->model();
    for (int s = 0; s < m->columnCount(); ++s) texte << m->headerData(s, Qt::Horizontal).toString();
    return texte;
}

// Column 0 in the table's current order.
QStringList ansicht(const CAwAuswahlliste& d)
{
    // The row handed to gib_wert is a view row: after sorting, 0 means the topmost row and not the
    // first one added.
    QStringList texte;
    for (int r = 0; r < d.gib_tabelle()->model()->rowCount(); ++r) texte << d.gib_wert(r, 0).toString();
    return texte;
}

// zeile is a view row. visualRect answers in viewport coordinates, so the click has to go to the
// viewport and not to the table itself. The row must be laid out for that, which is why the tests
// call this while the dialog is shown.
void klicke(CAwAuswahlliste& d, int zeile, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QTableView* t = d.gib_tabelle();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, tasten, t->visualRect(t->model()->index(zeile, 0)).center());
}

// Marks rows through the selection model, without any mouse event. Select without Clear adds to
// what is already marked, and Rows widens the index in column 0 to the full row, so that
// selectedRows() counts it.
void markiere(CAwAuswahlliste& d, const QList<int>& zeilen)
{
    QTableView* t = d.gib_tabelle();
    for (const int r : zeilen)
        t->selectionModel()->select(t->model()->index(r, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Three rows "b", "a", "c" with a number column.
void fuelle(CAwAuswahlliste& d)
{
    d.setze_spalte(0, CQString("Name"), -1);
    d.neue_spalte(CQString("Wert"));
    // The three possible orders all differ: as added b, a, c; by Name a, b, c; by Wert c, b, a (1,
    // 2, 3). A test can therefore tell from column 0 alone which sorting took place.
    d.neue_zeile({QStringLiteral("b"), 2}, false);
    d.neue_zeile({QStringLiteral("a"), 3}, false);
    d.neue_zeile({QStringLiteral("c"), 1}, false);
}

// Columns can be defined until the first row arrives. That row hands them to the table, and later
// column calls change nothing.
TEST(CAwAuswahlliste, SpaltenBisZurErstenZeile)
{
    CAwAuswahlliste leer;
    EXPECT_EQ(leer.objectName(), QStringLiteral("AwAuswahlListe"));
    // No column was set up here, so the row lands under the single column and the title that the
    // list starts with.
    leer.neue_zeile({QStringLiteral("x")}, false);
    EXPECT_EQ(kopf(leer), QStringList{QStringLiteral("Datenspalte")});

    CAwAuswahlliste d(nullptr, CQString("PopupView"));
    EXPECT_EQ(d.objectName(), QStringLiteral("PopupView"));
    d.setze_spalte(0, CQString("A"), 40);
    d.neue_spalte(CQString("B"));
    // Past the end: appended and counted, so it reaches the table.
    d.setze_spalte(5, CQString("C"), -1);
    d.setze_ausrichtung(1, 2);
    // Four values meet three columns: the fourth is dropped, which the invalid gib_wert(0, 3)
    // below confirms. The return value is the index of the new row, 0 here and 1 for the next
    // call.
    EXPECT_EQ(d.neue_zeile({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                           false),
              0);
    // Comes after the first row, so neither the headings nor the column count take it in.
    d.neue_spalte(CQString("zu spät"));
    EXPECT_EQ(d.neue_zeile({QStringLiteral("5")}, false), 1);
    EXPECT_EQ(kopf(d), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(d.gib_spaltenanzahl(), 3);
    EXPECT_EQ(d.gib_wert(0, 2).toString(), QStringLiteral("3"));
    EXPECT_FALSE(d.gib_wert(0, 3).isValid());
    // 40 was given for A; B was added without a width and C with -1, and both are reported as -1.
    EXPECT_EQ(d.gib_tabelle()->gib_spaltenbreiten(), (QList<int>{40, -1, -1}));
}

// With no first row to hand the columns over, the start of the run has to do it. The headings are
// therefore read while the dialog is shown.
TEST(CAwAuswahlliste, OhneZeilenZeigtSieIhreSpalten)
{
    CAwAuswahlliste d;
    d.setze_spalte(0, CQString("Kennziffer"), -1);
    d.neue_spalte(CQString("Beschreibung"));
    QStringList gezeigt;
    // The handler has to be registered before exec(), which blocks until the dialog ends. It must
    // also end the dialog itself, here with reject(), or the test would hang.
    beim_zeigen<CAwAuswahlliste>([&](CAwAuswahlliste& l) {
        gezeigt = kopf(l);
        l.reject();
    });
    EXPECT_EQ(d.exec(), 0);
    EXPECT_EQ(gezeigt, (QStringList{"Kennziffer", "Beschreibung"}));
    EXPECT_EQ(d.gib_spaltenanzahl(), 2);
    EXPECT_EQ(d.gib_tabelle()->model()->rowCount(), 0);
}

TEST(CAwAuswahlliste, KlickUebernimmtZeileDerSortiertenAnsicht)
{
    CAwAuswahlliste d;
    fuelle(d);
    // Nothing has been clicked yet, so there is no row to read from and the value is invalid
    // instead of coming from row 0.
    EXPECT_FALSE(d.gib_auswahl_wert(0).isValid());
    beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& d) {
        // Sorted by column 0 before the run.
        EXPECT_EQ(ansicht(d), (QStringList{"a", "b", "c"}));
        // View row 1 is "b", although "b" was added first. The checks after the run thus show that
        // gib_auswahl() returns view rows ({1}, not {0}) and that gib_auswahl_wert() reads from
        // the same row, giving "b" and 2.
        klicke(d, 1);
    });
    // No button was pressed: with the default settings the click itself accepts the dialog.
    EXPECT_EQ(d.exec(), 1);
    EXPECT_EQ(d.gib_auswahl(), QList<int>{1});
    EXPECT_EQ(d.gib_auswahl_wert(0).toString(), QStringLiteral("b"));
    EXPECT_EQ(d.gib_auswahl_wert(1).toInt(), 2);
}

TEST(CAwAuswahlliste, SortierungVorDemLauf)
{
    const struct {
        const char* fall;
        std::function<void(CAwAuswahlliste&)> vorher;
        QStringList reihenfolge;
    } faelle[] = {
        {"Vorgabe", [](CAwAuswahlliste&) {}, {"a", "b", "c"}},
        {"Spalte 1", [](CAwAuswahlliste& d) { d.setze_sortierspalte(1); }, {"c", "b", "a"}},
        {"aus", [](CAwAuswahlliste& d) { d.sortierung_aus(); }, {"b", "a", "c"}},
        {"aus, dann Spalte 1",
         [](CAwAuswahlliste& d) {
             // Switching sorting off wins over a sort column named afterwards: the rows stay b, a,
             // c, where column 1 would have given c, b, a.
             d.sortierung_aus();
             d.setze_sortierspalte(1);
         },
         {"b", "a", "c"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        CAwAuswahlliste d;
        // The setting is made before columns and rows exist, so it has to be remembered until the
        // run begins.
        f.vorher(d);
        fuelle(d);
        QStringList gesehen;
        beim_zeigen<CAwAuswahlliste>([&gesehen](CAwAuswahlliste& d) {
            gesehen = ansicht(d);
            d.reject();
        });
        EXPECT_EQ(d.exec(), 0);
        EXPECT_EQ(gesehen, f.reihenfolge);
        // A rejected run leaves no chosen rows, whatever the sorting was.
        EXPECT_TRUE(d.gib_auswahl().isEmpty());
    }
}

TEST(CAwAuswahlliste, GemerkteZeileIstBeimLaufGewaehlt)
{
    CAwAuswahlliste d;
    fuelle(d);
    // The row is requested before the dialog runs and before it sorts, so the request has to be
    // kept until then. "c" stands at index 2 both as added and when sorted by Name.
    d.waehle_zeile(2, true);  // "c", the last row added
    QString gewaehlt;
    beim_zeigen<CAwAuswahlliste>([&gewaehlt](CAwAuswahlliste& d) {
        const QModelIndexList zeilen = d.gib_tabelle()->selectionModel()->selectedRows();
        // The size check keeps first() away from an empty list. With no row or several rows
        // selected, gewaehlt stays empty and the comparison after the run fails.
        if (zeilen.size() == 1) gewaehlt = d.gib_wert(zeilen.first().row(), 0).toString();
        d.reject();
    });
    d.exec();
    EXPECT_EQ(gewaehlt, QStringLiteral("c"));
}

TEST(CAwAuswahlliste, UebernahmeNurMitKlick)
{
    CAwAuswahlliste d;
    d.setze_uebernahme_bei_klick(false);
    fuelle(d);
    beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& d) {
        klicke(d, 0);
        // With takeover switched off, the click leaves the dialog open, so the handler has to end
        // it.
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(d.exec(), 0);
    EXPECT_TRUE(d.gib_auswahl().isEmpty());
    // The two getters differ after a rejected run: gib_auswahl() is empty, while
    // gib_auswahl_wert() still reads the row clicked last, view row 0 with "a".
    EXPECT_EQ(d.gib_auswahl_wert(0).toString(), QStringLiteral("a"));
}

TEST(CAwAuswahlliste, MarkierenMitGrenze)
{
    // Three rows marked by the keyboard: OK takes the first two in view order.
    {
        CAwAuswahlliste d;
        d.setze_mehrfachauswahl(true);
        d.setze_max_markierungen(2);
        fuelle(d);
        beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& d) {
            EXPECT_TRUE(d.OkButton->isVisible());
            EXPECT_TRUE(d.AbbruchButton->isVisible());
            // The rows are marked in the order 2, 0, 1 and without clicks, so the limit is not
            // checked until OK. The result {0, 1} shows that OK goes by view position and not by
            // the order of marking, and then cuts at two.
            markiere(d, {2, 0, 1});
            d.OkButton->click();
        });
        EXPECT_EQ(d.exec(), 1);
        EXPECT_EQ(d.gib_auswahl(), (QList<int>{0, 1}));
    }
    // Clicking a third row: the box names the limit and no row stays marked.
    {
        CAwAuswahlliste d;
        // The flag decides about the OK button, which is hidden in this block and visible in the
        // one above. Several rows can still be marked with Ctrl held down.
        d.setze_mehrfachauswahl(false);
        d.setze_max_markierungen(2);
        fuelle(d);
        QString meldung;
        bool leer = false;
        beim_zeigen<CAwAuswahlliste>([&](CAwAuswahlliste& d) {
            EXPECT_FALSE(d.OkButton->isVisible());
            klicke(d, 0);
            // Ctrl extends the selection instead of replacing it. Two marked rows are exactly the
            // limit, so no message is due yet.
            klicke(d, 1, Qt::ControlModifier);
            EXPECT_EQ(d.gib_tabelle()->selectionModel()->selectedRows().size(), 2);
            // This inner handler must be in place before the third click, because that click opens
            // the message box and something has to close it.
            beim_zeigen<QMessageBox>([&meldung](QMessageBox& box) {
                meldung = box.text();
                box.buttons().first()->click();
            });
            klicke(d, 2, Qt::ControlModifier);
            // Going over the limit clears the whole selection, including the two rows that were
            // within it.
            leer = !d.gib_tabelle()->selectionModel()->hasSelection();
            EXPECT_TRUE(d.isVisible());
            d.AbbruchButton->click();
        });
        // Abbruch: result 0, nothing chosen.
        EXPECT_EQ(d.exec(), 0);
        EXPECT_EQ(meldung, QStringLiteral("Nicht mehr als 2 Elemente markierbar!"));
        EXPECT_TRUE(leer);
        EXPECT_TRUE(d.gib_auswahl().isEmpty());
        // Clearing the marks and cancelling do not reset the row clicked last: view row 2, "c",
        // can still be read.
        EXPECT_EQ(d.gib_auswahl_wert(0).toString(), QStringLiteral("c"));
    }
}

TEST(CAwAuswahlliste, KopiertMarkierteZellen)
{
    CAwAuswahlliste d;
    d.setze_mehrfachauswahl(true);
    fuelle(d);
    QString text;
    beim_zeigen<CAwAuswahlliste>([&text](CAwAuswahlliste& d) {
        // Emptied first, so that text left over from earlier cannot satisfy the checks.
        QApplication::clipboard()->clear();
        // View rows 0 and 2 are "a" and "c", with the unmarked "b" between them. A copy that took
        // the whole range would therefore contain "b" and its value 2.
        markiere(d, {0, 2});
        d.Slot_fcopy();
        text = QApplication::clipboard()->text();
        d.reject();
    });
    d.exec();
    EXPECT_TRUE(text.contains(QStringLiteral("Name\tWert"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("a\t3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("c\t1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("b\t2"))) << text.toStdString();
}

// The Excel interface number and the back end factory are set through static and free functions,
// so a change outlives the test that made it. TearDown puts both back even when an ASSERT has left
// the test early.
class AuswahllisteExcel : public orvesta::test::ImTempVerzeichnis {
protected:
    void TearDown() override
    {
        CQExcel::setze_schnittstelle(1);
        setze_excel_backend_fabrik(ExcelBackendFabrik());
    }
};

// The workbook back end whose saving fails after the workbook was created.
class OhneSpeichern : public CQExcelDatei {
public:
    using CQExcelDatei::CQExcelDatei;
    // The counter rises on each call. The first call passes on to the real save, so the workbook
    // is created; from the second on the comparison is false, the base class is not called and
    // saving reports failure.
    bool abspeichen() override { return ++faufrufe == 1 && CQExcelDatei::abspeichen(); }

private:
    int faufrufe = 0;
};

TEST_F(AuswahllisteExcel, GanzeTabelleInAnsichtsreihenfolge)
{
    CAwAuswahlliste d;
    d.setze_spalte(0, CQString("Nr"), -1);
    d.neue_spalte(CQString("Text"));
    // The leading zeros and the apostrophe would be lost if the cells were written as numbers or
    // interpreted by Excel. They have to come back as the same text.
    d.neue_zeile({QStringLiteral("007"), QStringLiteral("'x")}, false);
    d.neue_zeile({QStringLiteral("002"), QStringLiteral("y")}, false);
    d.neue_zeile({QStringLiteral("010"), QString()}, false);
    // The export takes the table's current order and needs no run of the dialog, so the sorting is
    // done here by hand: 002, 007, 010.
    d.gib_tabelle()->sortByColumn(0, Qt::AscendingOrder);
    const QString datei = fverz.qpfad(QStringLiteral("liste.xlsx"));
    // The target already exists and is not a workbook. The export has to replace it; otherwise
    // opening it below would fail.
    orvesta::test::schreibe_datei(datei.toStdString(), "alt");
    d.schreibe_excel(CQString(datei));

    CQExcel excel(false, false, false);
    ASSERT_TRUE(excel.oeffne_mappe(CQString(datei), CQString("Tabelle")));
    // Workbook cells count from 1, so view row 0 is expected in row 1: the data starts at the top,
    // without a heading row.
    const QStringList erwartet[] = {{"002", "y"}, {"007", "'x"}, {"010", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(QString(excel.lese_zelle(r + 1, c + 1)), erwartet[r][c]) << r << "," << c;
    // Three rows and two columns were exported, so the first cell below them and the first to
    // their right must be empty.
    EXPECT_TRUE(QString(excel.lese_zelle(4, 1)).isEmpty());
    EXPECT_TRUE(QString(excel.lese_zelle(1, 3)).isEmpty());
}

TEST_F(AuswahllisteExcel, Fehlerfaelle)
{
    const QString ordner = fverz.qpfad(QStringLiteral("ordner.xlsx"));
    const QString neu = fverz.qpfad(QStringLiteral("neu.xlsx"));
    const QString xls = fverz.qpfad(QStringLiteral("liste.xls"));
    const QString ungespeichert = fverz.qpfad(QStringLiteral("ungespeichert.xlsx"));
    const struct {
        const char* fall;
        QString datei;
        std::function<void()> vorher;
        QString beginn;
        bool bleibt_ordner;
        // Also serves as a marker: in the one case where it is filled, a file is expected to
        // remain; in the others none may exist.
        QString ende;
    } faelle[] = {
        // A name that cannot be deleted (a folder): no workbook.
        {"nicht loeschbar", ordner, [&ordner] { QDir().mkpath(ordner); },
         QStringLiteral("Datei %1 kann nicht gelöscht werden! \n").arg(ordner), true},
        {"kein Excel", neu, [] { CQExcel::setze_schnittstelle(99); }, QStringLiteral("Fehler beim Verbinden mit Excel! \n"),
         false},
        {"xls", xls, [] {}, QStringLiteral("Fehler beim Öffnen der Datei %1").arg(xls), false},
        // Saving fails: reported, not logged as written.
        {"nicht gespeichert", ungespeichert,
         [] {
             // The factory replaces the back end for the export that follows. The first save goes
             // through and creates the file, and the later one fails, which is the situation this
             // case needs.
             setze_excel_backend_fabrik(
                 [](int modus, bool, bool, bool) -> CQExcelBackend* { return new OhneSpeichern(modus == 1); });
         },
         QString(), false, QStringLiteral("\nFehler beim Erzeugen der Datei %1").arg(ungespeichert)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        f.vorher();
        CAwAuswahlliste d;
        d.neue_zeile({QStringLiteral("1")}, false);
        QString meldung;
        beim_zeigen<QMessageBox>([&meldung](QMessageBox& box) {
            meldung = box.text();
            box.buttons().first()->click();
        });
        d.schreibe_excel(CQString(f.datei));
        // Both settings are put back in each round, since TearDown comes too late for the next
        // case: "xls" would otherwise run with interface 99 and fail for the wrong reason.
        CQExcel::setze_schnittstelle(1);
        setze_excel_backend_fabrik(ExcelBackendFabrik());
        // startsWith() is true for an empty text, so the failed save is judged by the end of its
        // message alone.
        EXPECT_TRUE(meldung.startsWith(f.beginn)) << meldung.toStdString();
        EXPECT_TRUE(f.ende.isEmpty() || meldung.endsWith(f.ende)) << meldung.toStdString();
        EXPECT_EQ(QFileInfo(f.datei).isDir(), f.bleibt_ordner);
        // Only the failed save leaves the workbook that was created empty.
        EXPECT_EQ(QFileInfo(f.datei).isFile(), !f.ende.isEmpty());
    }
}

TEST(CAwAuswahlliste, TextePassenUndBild)
{
    CAwAuswahlliste d;
    d.setze_mehrfachauswahl(true);
    d.zeige_excel_knopf();
    fuelle(d);
    EXPECT_EQ(d.DruckenButton->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(d.DruckenButton->toolTip(), QStringLiteral("Tabelle als Excel speichern und Excel anzeigen"));
    EXPECT_EQ(d.OkButton->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswahl"));
    beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& d) {
        // Whether texts fit depends on the laid-out widget sizes, so the check and the picture are
        // made while the dialog is shown.
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        // save() does not create folders, so the target folder has to exist first.
        QDir().mkpath(ablage);
        EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/auswahlliste.png")));
        d.reject();
    });
    d.exec();
}

}  // namespace
