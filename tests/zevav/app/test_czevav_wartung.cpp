// The electricity maintenance widget: its form, the lock tables that take
// the form's places, and the row insertion and deletion of the
// network-operator table.

#include "zevav/app/czevav_wartung.h"

#include "foundation/shell/cqtableview.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/app/verwaltung_testhilfen.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

using namespace orvesta::test;

namespace {

// Exercises the maintenance widget in two ways. The plain tests build it on its own and check
// which tables sit in the form's grids and how the tabs are labelled. The fixture tests attach a
// QSqlTableModel on a small operator table, select a row, call insertRowNB or deleteRowNB and read
// the outcome back with SQL, so an edit held only in the model would not count. Where a question
// is expected, its answer has to be arranged before the call that raises it.
QStringList koepfe(const CQTableView* ansicht)
{
    QStringList texte;
    const QAbstractItemModel* m = ansicht->model();
    for (int i = 0; i < m->columnCount(); ++i) texte << m->headerData(i, Qt::Horizontal).toString();
    return texte;
}

TEST(CZevavWartung, FormTexteUndAufbau)
{
    CZevav_Wartung w;
    EXPECT_EQ(w.objectName(), QStringLiteral("Zevav_Wartung"));
    EXPECT_EQ(w.tab_subwartung->currentWidget(), w.tab_daten);
    EXPECT_TRUE(pruefe_texte_passen(&w));

    // One row for each table of the widget: ansicht has to take the place of form inside gitter,
    // while koepfe and rechtsklick are the expected results.
    struct SFall {
        CQTableView* ansicht;
        QTableView* form;
        QGridLayout* gitter;
        QStringList koepfe;
        bool rechtsklick;
    };
    const SFall faelle[] = {
        {w.ftabelle_netze, w.tableViewNetze, w.gridLayout1,
         {"ID", "Anwender", "Lockdatum", "Jahr", "EVU", "Spg", "Nummer"}, true},
        {w.ftabelle_struktur, w.tableViewStruktur, w.gridLayout_3,
         {"ID", "Anwender", "Lockdatum", "Jahr", "EVU", "Nummer"}, true},
        {w.ftabelle_stoerungen, w.tableViewStoer, w.gridLayout2,
         {"ID", "Anwender", "Lockdatum", "Jahr", "EVU", "Spg", "Netznummer", "Störungsnummer"}, true},
        {w.ftabelle_schaeden, w.tableViewSchaden, w.gridLayout3,
         {"ID", "Anwender", "Lockdatum", "Jahr", "EVU", "Spg", "Netznummer", "Schadensnummer"}, true},
        {w.ftabelle_nb, w.tableViewNB, w.gridLayout_5, {}, false},
    };
    // koepfe() uses model() without a null check, so each view needs a model here, even the
    // operator table, whose expected header list is empty.
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.form->objectName().toStdString());
        // indexOf gives -1 for a widget outside the layout. Together with the next check this
        // shows a replacement, not two tables side by side.
        EXPECT_EQ(f.gitter->indexOf(f.form), -1);
        EXPECT_GE(f.gitter->indexOf(f.ansicht), 0);
        // isHidden() reports an explicit hide. The widget is not shown in this test, so
        // isVisible() would be false for the replacement too and prove nothing.
        EXPECT_TRUE(f.form->isHidden());
        EXPECT_EQ(f.ansicht->parent(), f.form->parentWidget()) << "re-parented by its grid";
        EXPECT_EQ(koepfe(f.ansicht), f.koepfe);
        EXPECT_EQ(f.ansicht->gib_rechtsklick_klickt(), f.rechtsklick);
    }
    // With this policy Qt builds the context menu from the view's own actions, so their order is
    // also the menu order.
    EXPECT_EQ(w.ftabelle_nb->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList aktionen;
    for (QAction* a : w.ftabelle_nb->actions()) aktionen << a->text();
    EXPECT_EQ(aktionen, QStringList({"Zeile einfügen", "Zeile löschen"}));
    // The model comes from outside; the fixture below sets this pointer itself.
    EXPECT_EQ(w.fmodell_nb, nullptr);
}

TEST(CZevavWartung, ReitertexteNachEntfernenVonSeiten)
{
    CZevav_Wartung w;
    // The index is looked up anew for each page because removing one shifts those behind it.
    // removeTab does not delete the page.
    w.tab_subwartung->removeTab(w.tab_subwartung->indexOf(w.tab_lock_struktur));
    w.tab_subwartung->removeTab(w.tab_subwartung->indexOf(w.tab_lock_region));
    // Blank titles first, so that each text read afterwards must come from retranslateUi, which
    // has to label the six remaining pages correctly despite their shifted positions.
    for (int i = 0; i < w.tab_subwartung->count(); ++i) w.tab_subwartung->setTabText(i, QString());
    w.retranslateUi(&w);
    QStringList texte;
    for (int i = 0; i < w.tab_subwartung->count(); ++i) texte << w.tab_subwartung->tabText(i);
    EXPECT_EQ(texte, QStringList({"Gelockte Netze", "Gelockter Standort", "Gelockte Störungen", "Gelockte Schäden",
                                  "Daten", "Netzbetreiber"}));
}

// The widget with the operator table's model attached as the
// administration does it.
class NetzbetreiberTabelle : public VerwaltungsDatenbank {
protected:
    void SetUp() override
    {
        VerwaltungsDatenbank::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here before the database is used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(sql(QStringLiteral("CREATE TABLE ux_netzbetreiber (id INT PRIMARY KEY, nummer VARCHAR(40), "
                                       "name VARCHAR(80), bundesland VARCHAR(80), bnanummer VARCHAR(40), "
                                       "bnanetznr VARCHAR(40), status VARCHAR(40))")));
        // Id 3 is left out on purpose of the insertion test: the highest id plus one is 7, whereas
        // filling the gap would give 3 and counting rows would give 6.
        for (int id : {1, 2, 4, 5, 6})
            ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_netzbetreiber (id, nummer) VALUES (%1, 'N%1')").arg(id)));
        // The view is the model's parent and deletes it; setModel alone would not pass on
        // ownership.
        fmodell = new QSqlTableModel(fw.ftabelle_nb, fdb->verbindung()->gib_qsqldatabase());
        fmodell->setTable(QStringLiteral("ux_netzbetreiber"));
        fmodell->setEditStrategy(QSqlTableModel::OnRowChange);
        fmodell->select();
        fw.ftabelle_nb->setModel(fmodell);
        fw.fmodell_nb = fmodell;
    }
    QStringList ids() const { return spalte(QStringLiteral("SELECT id FROM ux_netzbetreiber ORDER BY id")); }
    void antworte(const QString& knopf) { beantworte_frage(knopf, &ffragen); }

    CZevav_Wartung fw;
    QSqlTableModel* fmodell = nullptr;
    QStringList ffragen;
};

TEST_F(NetzbetreiberTabelle, OhneAuswahlAendertNichts)
{
    // Administrator rights are granted so that the missing selection, and not a refusal, is what
    // keeps the table unchanged.
    CAdministrator admin(true);
    fw.insertRowNB();
    fw.deleteRowNB();
    EXPECT_EQ(ids(), QStringList({"1", "2", "4", "5", "6"}));
}

TEST_F(NetzbetreiberTabelle, EinfuegenNimmtDieNaechsteFreieId)
{
    CAdministrator admin(true);
    // Row 1 holds id 2. The new row still gets 7, so the selection does not determine the id.
    fw.ftabelle_nb->selectRow(1);
    fw.insertRowNB();
    EXPECT_EQ(ids(), QStringList({"1", "2", "4", "5", "6", "7"}));
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT nummer, name, bundesland, bnanummer, bnanetznr, status "
                                         "FROM ux_netzbetreiber WHERE id=7")),
              std::vector<QStringList>({{"NB-Nummer", "NB-Name", "Bundesland", "BNA-Nummer", "1", "NULL"}}));
}

TEST_F(NetzbetreiberTabelle, LoeschenFragtVorher)
{
    CAdministrator admin(true);
    // Rows count from zero: 0 is id 1, 1 is id 2, 2 is id 4. Hence the question names 'N4'.
    fw.ftabelle_nb->selectRow(2);
    antworte(QStringLiteral("Nein"));
    fw.deleteRowNB();
    // Fatal on purpose, since front() on an empty list is undefined.
    ASSERT_EQ(ffragen.size(), 1);
    EXPECT_EQ(ffragen.front(), QStringLiteral("Netzbetreiber 'N4' aus der Tabelle löschen?"));
    EXPECT_EQ(ids(), QStringList({"1", "2", "4", "5", "6"}));

    fw.ftabelle_nb->selectRow(2);
    antworte(QStringLiteral("Ja"));
    fw.deleteRowNB();
    EXPECT_EQ(ids(), QStringList({"1", "2", "5", "6"}));
}

TEST_F(NetzbetreiberTabelle, NurFuerAdministratoren)
{
    CAdministrator admin(false);
    fw.ftabelle_nb->selectRow(1);
    fw.insertRowNB();
    // A yes is ready, so a deletion that got as far as asking would go through and show up in the
    // ids.
    antworte(QStringLiteral("Ja"));
    fw.deleteRowNB();
    EXPECT_EQ(ids(), QStringList({"1", "2", "4", "5", "6"}));
    EXPECT_TRUE(fboxen.texte().contains(QStringLiteral("Funktion nur für Administratoren verfügbar.")));
}

}  // namespace
