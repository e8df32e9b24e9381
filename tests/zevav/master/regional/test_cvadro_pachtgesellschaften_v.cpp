// The lease-company page and its assignment dialog on SQLite and the
// MariaDB test server: the list of the known years, the row kept over a
// refresh, the two tables of the dialog, moving rows and storing the
// assignment on OK.
#include "zevav/master/regional/cvadro_pachtgesellschaften_v.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/clineedit.h"
#include "tests/support/formpruefung.h"
#include "tests/users/rechteseite/rechteseite_testhilfen.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/master/regional/egebiet_testhilfe.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

using namespace orvesta::test;

namespace {

// The page with the dialog's run replaced by a look at it.
class CTestSeite : public CVADRO_Pachtgesellschaften_V {
public:
    using CVADRO_Pachtgesellschaften_V::CVADRO_Pachtgesellschaften_V;
    // Runs in place of the dialog's own loop. While it is empty, fuehre_dialog_aus returns at once
    // and the dialog stays as the page built it.
    std::function<void(CVADRO_PachtgesellschaftenDialog&)> beim_dialog;

protected:
    // The base version is not called, so no modal loop holds up the test. The callback has to end
    // the dialog itself with accept() or reject().
    void fuehre_dialog_aus(QDialog& dialog) override
    {
        // The cast is unchecked: it holds as long as the page sends no other kind of dialog
        // through this hook.
        if (beim_dialog) beim_dialog(static_cast<CVADRO_PachtgesellschaftenDialog&>(dialog));
    }
};

// Counts and reads rows through the sort model, so a comparison covers the shown order as well as
// the values. Columns 0 and 2 of the first company give "1/Netz Ost".
QStringList zeilen(CQTableView* t, int a, int b)
{
    QStringList z;
    for (int r = 0; r < t->gib_sortiermodell()->rowCount(); ++r)
        z << t->gib_zellwert(r, a).toString() + "/" + t->gib_zellwert(r, b).toString();
    return z;
}

class Pachtgesellschaften : public ImTempVerzeichnis, public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    // A failed ASSERT in here ends the setup and the test body is not run; TearDown still follows.
    void SetUp() override
    {
        // The test database takes one description, so the base text and the regional text are
        // joined into a single string.
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString::fromUtf8(kZevavBasisbeschreibung) +
                                                                    QString::fromUtf8(regional_test::kRegionalBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->sql(QString::fromUtf8(regional_test::kPachtTabelle)));
        ASSERT_TRUE(fdb->sql(QString::fromUtf8(regional_test::kGemeindeTabelle)));
        // Companies 1 and 3 agree in name and year and differ in the row id alone. Company 4 lies
        // in 2010, a year missing from fjahre.
        ASSERT_TRUE(fdb->sql("INSERT INTO ux_vadro_pachtgesellschaften (rid, pgname, jahr) VALUES "
                             "(1, 'Netz Ost', 2012), (2, 'Netz West', 2012), (3, 'Netz Ost', 2012), "
                             "(4, 'Alt', 2010), (5, 'Frueh', 2011)"));
        // One municipality of company 1, one of company 2 and two free ones in 2012. Number 14
        // repeats the key TP-A in 2011, so a mix-up of the years would show.
        ASSERT_TRUE(fdb->sql("INSERT INTO ux_vadro_gemeinden (id, gemeinde, sap_tp, jahr, pachtgesellschaft) VALUES "
                             "(10, 'Adorf', 'TP-A', 2012, 1), (11, 'Bedorf', 'TP-B', 2012, 2), "
                             "(12, 'Cedorf', 'TP-C', 2012, NULL), (13, 'Dedorf', 'TP-D', 2012, NULL), "
                             "(14, 'Altdorf', 'TP-A', 2011, 5)"));
        fantworten.texte.clear();
    }
    // The page goes first because it hands out a pointer to a current record. The two lists are
    // static and outlive the fixture, so without clearing them their records would reach the next
    // test.
    void TearDown() override
    {
        fseite.reset();
        CVADRO_Pachtgesellschaften::loesche_alle();
        CVADRO_Gemeinden::loesche_alle();
        fdb.reset();
    }
    // Has to run before oeffne, which uses fseite without a check. A second call destroys the
    // earlier page and with it the reference returned before.
    CTestSeite& seite()
    {
        fseite = std::make_unique<CTestSeite>(nullptr, CQString("vadropachtgesellschaften"));
        fseite->aktualisiere_liste();
        return *fseite;
    }
    // Asks the database and not the lists in memory, so it shows what was really stored. A row
    // reads "10|1", a free municipality "12|NULL".
    QStringList zuordnung() const
    {
        QStringList t;
        for (const QStringList& z : fdb->zeilen("SELECT id, pachtgesellschaft FROM ux_vadro_gemeinden ORDER BY id"))
            t << z.join('|');
        return t;
    }
    // The dialog for the lease company of the row.
    void oeffne(int zeile, const std::function<void(CVADRO_PachtgesellschaftenDialog&)>& tue)
    {
        // The slot below gets an empty index, so the row has to be selected in the table first.
        fseite->ftabelle->waehle_zeile(zeile, true);
        fseite->tabrowSelected(QModelIndex());
        // Set before changeEntry, which runs the callback within the call. It stays set afterwards
        // until the next oeffne replaces it.
        fseite->beim_dialog = tue;
        fseite->changeEntry();
    }
    // Picks rows by the name in column 2. Every row with a listed name is taken, and a name that
    // is not in the table is passed over silently.
    static void waehle(CQTableView* t, const QStringList& namen)
    {
        // The Select flag below adds to what is selected already, so earlier picks have to go
        // first.
        t->clearSelection();
        for (int r = 0; r < t->gib_sortiermodell()->rowCount(); ++r)
            if (namen.contains(t->gib_zellwert(r, 2).toString()))
                t->selectionModel()->select(t->gib_index(r), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    regional_test::CBekannteJahre fjahre{2011, 2012};
    CZevavSitzung fsitzung{true};
    CBVTestMiscDaten fmisc;
    CBVMeldungen fmeldungen;
    rstest::CBoxAntworten fantworten;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    std::unique_ptr<CTestSeite> fseite;
};

TEST_P(Pachtgesellschaften, ListeDerBekanntenJahreUndGemerkteZeile)
{
    CTestSeite& s = seite();
    // 2010 is no known year; by year, then name; the ids shown.
    EXPECT_EQ(zeilen(s.ftabelle, 0, 2), (QStringList{"5/Frueh", "1/Netz Ost", "3/Netz Ost", "2/Netz West"}));
    EXPECT_FALSE(s.ftabelle->isColumnHidden(0));
    ASSERT_NE(s.gib_aktuellen_datensatz(), nullptr);
    EXPECT_EQ(s.gib_aktuellen_datensatz()->frid, 5);
    // Two companies of one name: the row id tells them apart over a refresh.
    s.ftabelle->waehle_zeile(2, true);
    s.tabrowSelected(QModelIndex());
    EXPECT_EQ(s.gib_aktuellen_datensatz()->frid, 3);
    s.aktualisiere_liste();
    // A search by name and year would have stopped at row 1 and returned id 1.
    EXPECT_EQ(s.gib_aktuellen_datensatz()->frid, 3);
    EXPECT_EQ(s.fjahr->text(), QStringLiteral("2012"));
    // Adding and deleting change nothing.
    s.addEntry();
    s.deleteEntry();
    // Counts the table and not the view: company 4 of the unlisted year is among the five.
    EXPECT_EQ(fdb->zeilen("SELECT rid FROM ux_vadro_pachtgesellschaften").size(), 5u);
    pruefe_texte_passen(&s);
    // Both database runs would write the same picture, so it is saved in one of them.
    if (GetParam() == CZevavTestDatenbank::SQLite) {
        s.resize(520, 300);
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(s.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/regional_pachtgesellschaften.png")));
    }
}

TEST_P(Pachtgesellschaften, DialogVerschiebtUndSpeichert)
{
    CTestSeite& s = seite();
    // The expectations inside the callback are skipped without a word if the dialog never opens;
    // this flag makes that a failure.
    bool geoeffnet = false;
    oeffne(1, [&](CVADRO_PachtgesellschaftenDialog& d) {
        geoeffnet = true;
        // Company 1 of 2012: its own municipality on the right; another
        // company's and free ones on the left; 2011 not at all.
        EXPECT_EQ(zeilen(d.fpachtgesellschaftTableView, 1, 3), (QStringList{"2012/TP-A"}));
        EXPECT_EQ(zeilen(d.fgemeindenTableView, 2, 3), (QStringList{"Bedorf/TP-B", "Cedorf/TP-C", "Dedorf/TP-D"}));
        EXPECT_EQ(d.fpachtgesellschaftnameLineEdit->text(), QStringLiteral("Netz Ost"));
        EXPECT_FALSE(d.fplusButton->isEnabled());
        // Two of three picked on the left move; the third stays.
        waehle(d.fgemeindenTableView, {"Bedorf", "Dedorf"});
        // The rows were selected through the selection model without a click, so the slot is
        // called directly.
        d.gem_tabrowSelected(QModelIndex());
        EXPECT_TRUE(d.fplusButton->isEnabled());
        d.add_gemeinde();
        EXPECT_FALSE(d.fplusButton->isEnabled());
        EXPECT_EQ(zeilen(d.fgemeindenTableView, 2, 3), (QStringList{"Cedorf/TP-C"}));
        // Adorf, which was there before, plus Bedorf and Dedorf.
        EXPECT_EQ(d.gib_zugeordnet().size(), 3u);
        pruefe_texte_passen(&d);
        if (GetParam() == CZevavTestDatenbank::SQLite) {
            QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
            EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/regional_pacht_zuordnung.png")));
        }
        d.fpachtgesellschaftnameLineEdit->setText("Netz Nordost");
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    ASSERT_TRUE(geoeffnet);
    // Bedorf has moved from company 2 to company 1, Cedorf was left on the other side and stays
    // free, and Altdorf of 2011 keeps company 5.
    EXPECT_EQ(zuordnung(), (QStringList{"10|1", "11|1", "12|NULL", "13|1", "14|5"}));
    // The name changes only in memory.
    EXPECT_EQ(s.gib_aktuellen_datensatz()->gib_string(e_vadropg_s_pgname), CQString("Netz Nordost"));
    EXPECT_EQ(fdb->zeilen("SELECT pgname FROM ux_vadro_pachtgesellschaften WHERE rid = 1")[0][0],
              QStringLiteral("Netz Ost"));

    // "keine" and OK: no municipality left with company 1.
    oeffne(1, [&](CVADRO_PachtgesellschaftenDialog& d) {
        // Row 1 is still company 1: the new name "Netz Nordost" also sorts after "Frueh" of 2011
        // and before "Netz Ost".
        d.remove_alle();
        EXPECT_TRUE(d.gib_zugeordnet().empty());
        d.accept();
    });
    // Bedorf ends up free; it does not fall back to company 2, which held it at the start.
    EXPECT_EQ(zuordnung(), (QStringList{"10|NULL", "11|NULL", "12|NULL", "13|NULL", "14|5"}));
    // "alle" on the other company, then Cancel: nothing stored.
    oeffne(3, [&](CVADRO_PachtgesellschaftenDialog& d) {
        d.add_alle();
        // Row 3 is company 2, and all four municipalities of 2012 are free by now, so all four
        // move over.
        EXPECT_EQ(d.gib_zugeordnet().size(), 4u);
        d.reject();
    });
    EXPECT_EQ(zuordnung(), (QStringList{"10|NULL", "11|NULL", "12|NULL", "13|NULL", "14|5"}));
}

TEST_P(Pachtgesellschaften, DialogOhnePachtgesellschaft)
{
    CVADRO_PachtgesellschaftenDialog d(nullptr, CQString(), 0, Qt::WindowFlags());
    EXPECT_FALSE(d.initialisiere());
    EXPECT_EQ(d.fgemeindenModel->rowCount(), 0);
    // There is nothing to move in the empty table; the call must simply pass.
    d.add_alle();
    d.accept();
    // OK does nothing: the dialog is not accepted.
    EXPECT_NE(d.result(), QDialog::Accepted);
    // Exactly the rows written by SetUp, so the refused OK has not touched the table.
    EXPECT_EQ(zuordnung(), (QStringList{"10|1", "11|2", "12|NULL", "13|NULL", "14|5"}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Pachtgesellschaften,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
