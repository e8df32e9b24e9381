/*
 * Drives the filterable selection dialog the way a user and a calling form do: fill it, filter,
 * sort, click rows and read the choice. Row checks go through spalte(), which reads the view's own
 * model, so the row numbers passed to klicke() and ist_rot() are displayed rows. With a red list
 * the expected order is the red rows, one empty separator, then the offered rows. Tests that run
 * exec() must queue their clicks with beim_zeigen() beforehand, because exec() returns only when
 * such an action closes the dialog. One test leaves out the dialog and sorts the proxy model
 * alone.
 */
#include "evaluations/causwahl_mitfilter.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using CTextMap = CAuswahl_mitFilter::CTextMap;

// The data is chosen so that wrong matching shows: mixed case in keys and texts, an umlaut, and a
// literal * once in a key and once in a text.
const CTextMap& betreiber()
{
    static const CTextMap daten = {{CQString("A1"), CQString("Berlin Nord")},
                                   {CQString("b2"), CQString("Hamburg*")},
                                   {CQString("C3"), CQString("berlin süd")},
                                   {CQString("D*"), CQString("Köln")}};
    return daten;
}

// Column texts of the rows as the view shows them.
QStringList spalte(const CAuswahl_mitFilter& d, int s = 0)
{
    QStringList texte;
    const QAbstractItemModel* m = d.form.tabelle->model();
    for (int r = 0; r < m->rowCount(); ++r) texte << m->index(r, s).data().toString();
    return texte;
}

// Rows without a colour of their own return an invalid variant, which counts as not red. Only
// column 0 is looked at.
bool ist_rot(const CAuswahl_mitFilter& d, int zeile)
{
    const QVariant farbe = d.form.tabelle->model()->index(zeile, 0).data(Qt::ForegroundRole);
    return farbe.isValid() && farbe.value<QColor>() == QColor(Qt::red);
}

// A real mouse click on a row of the shown table.
void klicke(CAuswahl_mitFilter& d, int zeile)
{
    QTableView* t = d.form.tabelle;
    const QRect zelle = t->visualRect(t->model()->index(zeile, 0));
    // For a row outside the model visualRect() gives an invalid rectangle, whose centre could
    // still hit some other row.
    ASSERT_TRUE(zelle.isValid()) << zeile;
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, zelle.center());
}

// Call it before exec(): the zero timer fires once the dialog's event loop runs. The action is
// captured by value because the parameter is gone by then, and it has to close the dialog, or
// exec() does not return.
void beim_zeigen(std::function<void(CAuswahl_mitFilter&)> aktion)
{
    QTimer::singleShot(0, [aktion] {
        auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        aktion(*d);
    });
}

TEST(AuswahlMitFilter, FilterIgnoriertGrossKleinUndKenntKeinePlatzhalter)
{
    // The table pairs a filter column and text with the keys expected to remain. "BERLIN" in
    // column 1 hits "Berlin Nord" and "berlin süd", so A1 and C3 stay. "Ber*" hits nothing since *
    // is an ordinary character, and column 7 filters the texts just as column 1 does.
    const struct {
        int filterspalte;
        const char* text;
        QStringList schluessel;
    } faelle[] = {
        {0, "", {"A1", "C3", "D*", "b2"}},  // code-unit order: upper case first
        {0, "a", {"A1"}},
        {0, "B", {"b2"}},
        {1, "BERLIN", {"A1", "C3"}},
        {1, "*", {"b2"}},
        {0, "*", {"D*"}},
        {7, "köln", {"D*"}},
        {1, "?", {}},
        {1, "Ber*", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(f.filterspalte).arg(f.text).toStdString());
        // A new dialog for each case, since the filter text stays in a dialog when its rows
        // change.
        CAuswahl_mitFilter d(nullptr, CQString("t"));
        d.zeige_spalte(f.filterspalte);
        d.setze_daten(betreiber());
        d.form.filterE->setText(QString::fromUtf8(f.text));
        EXPECT_EQ(spalte(d), f.schluessel);
    }

    // One column: the filter tests the entry whatever the filter column.
    CAuswahl_mitFilter d(nullptr, CQString("t"));
    d.setze_liste({CQString("Aue"), CQString("Bad Elster"), CQString("Zwickau")});
    d.zeige_spalte(0);
    d.form.filterE->setText(QStringLiteral("E"));
    EXPECT_EQ(spalte(d), (QStringList{"Aue", "Bad Elster"}));
    // The filter text survives a change of mode; column 0 tests the keys.
    d.setze_daten(betreiber());
    // No key among A1, C3, D* and b2 contains an e, so the kept filter text leaves no row.
    EXPECT_TRUE(spalte(d).isEmpty());
    d.zeige_spalte(1);
    // Refills the table after the change of column; of the four texts only the two Berlin ones
    // contain an e.
    d.zeige_tabelle();
    EXPECT_EQ(spalte(d), (QStringList{"A1", "C3"}));
}

TEST(AuswahlMitFilter, KlickWaehltZeileUndSchliesst)
{
    CAuswahl_mitFilter d(nullptr, CQString("t"));
    d.setze_daten(betreiber());
    // Sorting makes displayed row 0 differ from the first row of the data, A1, so the test fails
    // if a click is read without mapping it back through the sort.
    d.form.tabelle->sortByColumn(1, Qt::DescendingOrder);
    beim_zeigen([](CAuswahl_mitFilter& dlg) {
        EXPECT_TRUE(dlg.form.AbbruchButton->isVisible());
        EXPECT_FALSE(dlg.form.OKButton->isVisible());
        EXPECT_FALSE(dlg.form.MitnehmenButton->isVisible());
        EXPECT_FALSE(dlg.form.EntfernenButton->isVisible());
        klicke(dlg, 0);  // "berlin süd" sorts last ascending, so first here
    });
    EXPECT_EQ(d.exec(), 1);
    EXPECT_EQ(QString(d.gib_schluessel()), "C3");
    EXPECT_EQ(QString(d.gib_text()), "berlin süd");
    EXPECT_EQ(d.gib_wert(0).toString(), "C3");
    EXPECT_EQ(d.gib_wert(1).toString(), "berlin süd");
    EXPECT_FALSE(d.gib_wert(2).isValid());
    EXPECT_FALSE(d.ist_abgebrochen());
    EXPECT_TRUE(d.gib_auswahl().empty());
}

TEST(AuswahlMitFilter, AbbruchUndSchliessen)
{
    {
        CAuswahl_mitFilter d(nullptr, CQString("t"));
        d.setze_mehrfachauswahl(true);
        d.setze_vorauswahl({{CQString("A1"), CQString("Berlin Nord")}});
        d.setze_daten(betreiber());
        EXPECT_FALSE(d.gib_wert(0).isValid());
        beim_zeigen([](CAuswahl_mitFilter& dlg) {
            // Row 2 is C3, after the red A1 and the separator. In multiple mode the click keeps
            // the dialog open, so the cancel button can still be pressed.
            klicke(dlg, 2);
            dlg.form.AbbruchButton->click();
        });
        // The cancel button ends exec() with 1, so the return value alone does not tell a choice
        // from a cancel; ist_abgebrochen() does. Cancelling also drops the preselected A1.
        EXPECT_EQ(d.exec(), 1);
        EXPECT_TRUE(d.ist_abgebrochen());
        EXPECT_TRUE(d.gib_schluessel().isEmpty());
        EXPECT_TRUE(d.gib_text().isEmpty());
        EXPECT_TRUE(d.gib_auswahl().empty());
    }
    {
        CAuswahl_mitFilter d(nullptr, CQString("t"));
        d.setze_daten(betreiber());
        beim_zeigen([](CAuswahl_mitFilter& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); });
        // Escape is the other way round: exec() gives 0 and ist_abgebrochen() stays false. A
        // caller has to look at both, or at the empty key.
        EXPECT_EQ(d.exec(), 0);
        EXPECT_FALSE(d.ist_abgebrochen());
        EXPECT_TRUE(d.gib_schluessel().isEmpty());
    }
}

TEST(AuswahlMitFilter, MehrfachauswahlSammeltRoteListe)
{
    CAuswahl_mitFilter d(nullptr, CQString("t"));
    d.setze_mehrfachauswahl(true);
    d.zeige_spalte(1);
    d.setze_daten(betreiber());
    // Shown without exec(), so that the test can click step by step and look at the rows in
    // between; the wait makes sure the window is there for the mouse events.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    for (QPushButton* k : {d.form.AbbruchButton, d.form.OKButton, d.form.MitnehmenButton, d.form.EntfernenButton})
        EXPECT_TRUE(k->isVisible()) << k->objectName().toStdString();

    // Nothing chosen yet: Mitnehmen changes nothing.
    d.form.MitnehmenButton->click();
    EXPECT_TRUE(d.gib_auswahl().empty());
    EXPECT_EQ(spalte(d).size(), 4);

    klicke(d, 2);  // D*
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QString(d.gib_schluessel()), "D*");
    d.form.MitnehmenButton->click();
    klicke(d, 3);  // after the red row, the separator and A1: C3
    d.form.MitnehmenButton->click();
    // D* was taken first, yet C3 stands above it: the red part follows key order, not the order of
    // picking.
    EXPECT_EQ(spalte(d), (QStringList{"C3", "D*", "", "A1", "b2"}));
    EXPECT_TRUE(ist_rot(d, 0));
    EXPECT_TRUE(ist_rot(d, 1));
    EXPECT_FALSE(ist_rot(d, 2));
    EXPECT_FALSE(ist_rot(d, 3));

    // The red list survives a filter that leaves out its entries.
    d.form.filterE->setText(QStringLiteral("hamburg"));
    EXPECT_EQ(spalte(d), (QStringList{"C3", "D*", "", "b2"}));

    // Entfernen of a red row gives it back to the offered rows.
    klicke(d, 1);
    d.form.EntfernenButton->click();
    d.form.filterE->clear();
    EXPECT_EQ(spalte(d), (QStringList{"C3", "", "A1", "D*", "b2"}));

    // Row 4 is b2, with C3, the separator, A1 and D* above it. OK takes the clicked row along
    // without Mitnehmen, so the result holds C3 and b2.
    klicke(d, 4);
    d.form.OKButton->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 1);
    const CTextMap erwartet = {{CQString("C3"), CQString("berlin süd")}, {CQString("b2"), CQString("Hamburg*")}};
    EXPECT_EQ(d.gib_auswahl(), erwartet);
}

TEST(AuswahlMitFilter, OkOhneSchluesselSchliesstOhneNeuenEintrag)
{
    CAuswahl_mitFilter d(nullptr, CQString("t"));
    d.setze_mehrfachauswahl(true);
    // X does not occur in the data. OK without a click must keep it and must not add an entry with
    // an empty key.
    d.setze_vorauswahl({{CQString("X"), CQString("x")}});
    d.setze_daten(betreiber());
    beim_zeigen([](CAuswahl_mitFilter& dlg) { dlg.form.OKButton->click(); });
    EXPECT_EQ(d.exec(), 1);
    EXPECT_EQ(d.gib_auswahl(), (CTextMap{{CQString("X"), CQString("x")}}));
}

TEST(AuswahlMitFilter, TrennzeileUndFixzeilen)
{
    // The cast is unchecked and relies on the table's model being the sort proxy itself.
    const auto fixzeilen = [](const CAuswahl_mitFilter& d) {
        return static_cast<const CSortFilterProxyModel*>(d.form.tabelle->model())->gib_fixzeilen();
    };
    CAuswahl_mitFilter d(nullptr, CQString("t"));
    d.setze_daten(betreiber());
    EXPECT_EQ(fixzeilen(d), 0);
    EXPECT_FALSE(spalte(d).contains(QString()));
    d.setze_vorauswahl({{CQString("A1"), CQString("Berlin Nord")}, {CQString("C3"), CQString("berlin süd")},
                        {CQString("Q"), CQString("nicht angeboten")}});
    // Three red entries plus the separator. Q counts although the data does not offer it.
    EXPECT_EQ(fixzeilen(d), 4);
    // Red rows whatever the filter, and never a second time below.
    d.zeige_spalte(1);
    d.form.filterE->setText(QStringLiteral("berlin"));
    EXPECT_EQ(spalte(d), (QStringList{"A1", "C3", "Q", ""}));

    // Normal mode: a click on the separator closes with an empty key.
    beim_zeigen([](CAuswahl_mitFilter& dlg) { klicke(dlg, 3); });
    EXPECT_EQ(d.exec(), 1);
    // The dialog ends as after a normal pick, with 1 and no cancel flag, so callers must check for
    // an empty key.
    EXPECT_TRUE(d.gib_schluessel().isEmpty());
    EXPECT_FALSE(d.ist_abgebrochen());
}

TEST(AuswahlMitFilter, RoteListeBleibtBeimSortierenOben)
{
    CAuswahl_mitFilter d(nullptr, CQString("t"));
    d.setze_vorauswahl({{CQString("4"), CQString("Celle")}, {CQString("10"), CQString("Dessau")}});
    d.setze_daten({{CQString("10"), CQString("Dessau")}, {CQString("2"), CQString("Bonn")},
                   {CQString("33"), CQString("Aachen")}, {CQString("4"), CQString("Celle")}});
    // Keys are compared as texts: "10" stands before "4" in the red part.
    ASSERT_EQ(spalte(d), (QStringList{"10", "4", "", "2", "33"}));
    const struct {
        int spalte;
        Qt::SortOrder folge;
        QStringList schluessel;
    } faelle[] = {{0, Qt::AscendingOrder, {"10", "4", "", "2", "33"}},
                  {0, Qt::DescendingOrder, {"10", "4", "", "33", "2"}},
                  {1, Qt::AscendingOrder, {"10", "4", "", "33", "2"}},
                  {1, Qt::DescendingOrder, {"10", "4", "", "2", "33"}}};
    // The cases share one dialog, so each sort starts from the order the last one left. The red
    // rows and the separator must keep their places in either direction while only 2 and 33
    // change.
    for (const auto& f : faelle) {
        // Column 1 descending, for instance, is reported as 11.
        SCOPED_TRACE(f.spalte * 10 + f.folge);
        d.form.tabelle->sortByColumn(f.spalte, f.folge);
        EXPECT_EQ(spalte(d), f.schluessel);
        EXPECT_TRUE(ist_rot(d, 0));
        EXPECT_TRUE(ist_rot(d, 1));
        EXPECT_FALSE(ist_rot(d, 3));
    }

    // A sort column above 0 sorts every fill.
    CAuswahl_mitFilter s(nullptr, CQString("t"));
    s.setze_sortierspalte(1);
    s.setze_daten({{CQString("1"), CQString("Zeta")}, {CQString("2"), CQString("Alpha")},
                   {CQString("3"), CQString("Mitte")}});
    EXPECT_EQ(spalte(s, 1), (QStringList{"Alpha", "Mitte", "Zeta"}));
}

TEST(AuswahlMitFilter, ProxyVergleichtNachWerttypUndHaeltFixzeilen)
{
    // The cases would come out wrong under another comparison: as texts 10 would precede 2, and
    // 4000000000 exceeds the range of a signed 32-bit int. The text case shows the opposite, "10"
    // before "2", with the empty text first.
    const struct {
        const char* name;
        QVariantList werte;  // first value is the fixed row's
        QVariantList aufsteigend;
    } faelle[] = {
        {"int", {50, 10, 2, -3}, {50, -3, 2, 10}},
        {"uint", {7u, 4000000000u, 3u}, {7u, 3u, 4000000000u}},
        {"double", {0.5, 2.25, -1.5, 10.0}, {0.5, -1.5, 2.25, 10.0}},
        {"text", {"z", "10", "2", ""}, {"z", "", "10", "2"}},
        {"datum", {QDate(2030, 1, 1), QDate(2024, 3, 5), QDate(2019, 12, 31)},
         {QDate(2030, 1, 1), QDate(2019, 12, 31), QDate(2024, 3, 5)}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QStandardItemModel modell(0, 1);
        for (const QVariant& w : f.werte) {
            auto* zelle = new QStandardItem;
            // QStandardItem keeps edit and display data as one value, so data() below reads the
            // same typed variant back.
            zelle->setData(w, Qt::EditRole);
            modell.appendRow(zelle);
        }
        CSortFilterProxyModel proxy(nullptr);
        proxy.setSourceModel(&modell);
        proxy.setDynamicSortFilter(false);
        proxy.setze_fixzeilen(1);
        proxy.sort(0, Qt::AscendingOrder);
        QVariantList auf, ab;
        for (int r = 0; r < proxy.rowCount(); ++r) auf << proxy.index(r, 0).data();
        EXPECT_EQ(auf, f.aufsteigend);
        proxy.sort(0, Qt::DescendingOrder);
        for (int r = 0; r < proxy.rowCount(); ++r) ab << proxy.index(r, 0).data();
        QVariantList erwartet = f.aufsteigend;
        // The reversal starts at the second value since the fixed row stays on top: the int case
        // gives 50, 10, 2, -3 when descending.
        std::reverse(erwartet.begin() + 1, erwartet.end());
        EXPECT_EQ(ab, erwartet);
    }
}

TEST(AuswahlMitFilter, UeberschriftenUndBreiten)
{
    CAuswahl_mitFilter d(nullptr, CQString("t"));
    d.setze_ueberschrift(CQString(), 5, 0);  // column 0, width 200, placeholder
    d.setze_daten(betreiber());
    const QAbstractItemModel* m = d.form.tabelle->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Überschrift nicht gesetzt"));
    EXPECT_EQ(d.form.tabelle->columnWidth(0), 200);
    // Column 1 has no width entry: the header's hint.
    EXPECT_EQ(d.form.tabelle->columnWidth(1), d.form.tabelle->horizontalHeader()->sectionSizeHint(1));

    CAuswahl_mitFilter n(nullptr, CQString("t"));
    n.setze_ueberschrift(CQString("Nummer"), 0, 100);
    n.setze_ueberschrift(CQString("Netzbetreibername"), 1, 400);
    n.setze_daten(betreiber());
    EXPECT_EQ(n.form.tabelle->model()->headerData(1, Qt::Horizontal).toString(), "Netzbetreibername");
    EXPECT_EQ(n.form.tabelle->columnWidth(0), 100);
    EXPECT_EQ(n.form.tabelle->columnWidth(1), 400);
    EXPECT_EQ(n.form.tabelle->verticalHeader()->sectionSize(0), 20);

    // A negative filter column hides the filter line.
    n.zeige_spalte(-1);
    // isVisible() is false for any child of a hidden window, so without show() the next check
    // would pass whatever zeige_spalte() did.
    n.show();
    EXPECT_FALSE(n.form.filtergB->isVisible());
    n.zeige_spalte(0);
    EXPECT_TRUE(n.form.filtergB->isVisible());
    n.zeige_filter(false);
    EXPECT_FALSE(n.form.filterE->isVisible());
}

TEST(AuswahlMitFilter, EinspaltigerModus)
{
    CAuswahl_mitFilter d(nullptr, CQString("t"));
    d.setze_liste({CQString("Zwickau"), CQString("Aue")});
    d.setze_ueberschrift(CQString("Gemeinde"), 0, 200);
    d.setze_ueberschrift(CQString("weg"), 1, 50);  // no second column
    EXPECT_EQ(d.form.tabelle->model()->columnCount(), 1);
    EXPECT_EQ(d.form.tabelle->model()->headerData(0, Qt::Horizontal).toString(), "Gemeinde");
    d.zeige_tabelle();
    EXPECT_EQ(d.form.tabelle->columnWidth(0), 200);
    // An empty two-column map keeps the list.
    d.setze_daten({});
    EXPECT_EQ(spalte(d), (QStringList{"Aue", "Zwickau"}));

    // Rows added one by one, the marked one selected; a click takes it.
    CAuswahl_mitFilter p(nullptr, CQString("t"));
    p.setze_liste({});
    p.setze_ueberschrift(CQString("Auswahl"), 0, 300);
    EXPECT_EQ(p.fuege_zeile_an({QStringLiteral("eins")}, false), 0);
    EXPECT_EQ(p.fuege_zeile_an({QStringLiteral("zwei"), QStringLiteral("weg")}, true), 1);
    const QModelIndexList gewaehlt = p.form.tabelle->selectionModel()->selectedRows();
    ASSERT_EQ(gewaehlt.size(), 1);
    EXPECT_EQ(gewaehlt.first().row(), 1);
    beim_zeigen([](CAuswahl_mitFilter& dlg) { klicke(dlg, 0); });
    EXPECT_EQ(p.exec(), 1);
    EXPECT_EQ(QString(p.gib_schluessel()), "eins");
    // In one-column mode the entry itself is the key and the text stays empty.
    EXPECT_TRUE(p.gib_text().isEmpty());
    // The rows entered the list: a refill keeps them.
    p.zeige_tabelle();
    EXPECT_EQ(spalte(p), (QStringList{"eins", "zwei"}));

    // Integers added row by row sort as numbers, the filled texts do not.
    CAuswahl_mitFilter z(nullptr, CQString("t"));
    z.fuege_zeile_an({10}, false);
    z.fuege_zeile_an({2}, false);
    z.form.tabelle->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(spalte(z), (QStringList{"2", "10"}));
    // The refill puts the entries back as texts, so the same ascending sort now places "10" before
    // "2".
    z.zeige_tabelle();
    z.form.tabelle->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(spalte(z), (QStringList{"10", "2"}));

    // Back to two columns after a list: the texts are shown again.
    d.setze_daten(betreiber());
    EXPECT_EQ(d.form.tabelle->model()->columnCount(), 2);
    EXPECT_EQ(spalte(d, 1).first(), "Berlin Nord");
}

// One column: Entfernen gives a red entry back to the offered rows and
// leaves the offered entries alone.
TEST(AuswahlMitFilter, EntfernenEinspaltigNimmtAusDerRotenListe)
{
    CAuswahl_mitFilter d(nullptr, CQString("t"));
    d.setze_mehrfachauswahl(true);
    d.setze_liste({CQString("Aue"), CQString("Bad Elster"), CQString("Zwickau")});
    d.show();
    klicke(d, 1);
    d.form.MitnehmenButton->click();
    EXPECT_EQ(spalte(d), (QStringList{"Bad Elster", "", "Aue", "Zwickau"}));
    EXPECT_TRUE(ist_rot(d, 0));

    // Row 0 is the red Bad Elster. With the red list empty again the separator goes too, and the
    // entry returns to its place between its neighbours.
    klicke(d, 0);
    d.form.EntfernenButton->click();
    EXPECT_EQ(spalte(d), (QStringList{"Aue", "Bad Elster", "Zwickau"}));
    EXPECT_FALSE(ist_rot(d, 1));

    // Entfernen of an offered row removes nothing.
    klicke(d, 2);
    d.form.EntfernenButton->click();
    EXPECT_EQ(spalte(d), (QStringList{"Aue", "Bad Elster", "Zwickau"}));
}

TEST(AuswahlMitFilter, FormUndTexte)
{
    CAuswahl_mitFilter d(nullptr, CQString());
    EXPECT_EQ(d.objectName(), QStringLiteral("ui_auswahl_mitfilter"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswahl"));
    EXPECT_EQ(d.size(), QSize(660, 508));
    // A non-empty name becomes the object name; the empty one above falls back to the form's own.
    EXPECT_EQ(CAuswahl_mitFilter(nullptr, CQString("Netzbetreiberauswahl")).objectName(),
              QStringLiteral("Netzbetreiberauswahl"));
    for (const char* name : {"filtergB", "filterE", "tabelle", "AbbruchButton", "EntfernenButton",
                             "MitnehmenButton", "OKButton"})
        EXPECT_NE(d.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(d.form.EntfernenButton->toolTip(), QStringLiteral("Entfernen des Eintrages aus der roten Liste"));
    d.setze_mehrfachauswahl(true);
    d.setze_ueberschrift(CQString("Nummer"), 0, 100);
    d.setze_ueberschrift(CQString("Netzbetreibername"), 1, 400);
    d.setze_vorauswahl({{CQString("C3"), CQString("berlin süd")}});
    d.setze_daten(betreiber());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    d.show();
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/auswahl_mit_filter.png")));
}

}  // namespace
