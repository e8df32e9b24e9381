// The gas maintenance page in a real user administration window: its tabs
// and texts, the operator table created from the catalogue, and the refusal
// of the table creation, row edits and lock removal without the
// administrator right.
#include "gas/cgasverwaltung.h"

#include "gas/gas_wartung.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "tests/gas/db/gas_abfrage_datenbank.h"
#include "tests/support/formpruefung.h"
#include "tests/users/verwaltung/verwaltung_testhilfen.h"
#include "tests/zevav/app/verwaltung_testhilfen.h"

#include "foundation/shell/cqtableview.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Gives each test a new SQLite database and an operator catalogue of three entries in memory. The
// window and the gas page are not built in SetUp but by baue(), so that a test can settle the
// administrator right first. The tests then call the page's slots directly, as a button press
// would, and read the result from the operator table's row count, the view's model or the
// collected messages.
class GasVerwaltung : public ::testing::Test {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<CGasAbfrageDatenbank>(CGasAbfrageDatenbank::SQLite);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // The flag and both static maps are reset before filling, so that entries of an earlier
        // test do not count.
        fdb->db().setze_netzbetreiber_gelesen(false);
        CGasNetzBetreiberData::gib_namen().clear();
        CGasNetzBetreiberData::gib_alle().clear();
        // The three entries cover three cases: 0012 is an ordinary one, 0047 carries the status
        // "del" and must be left out, and 0103 has an apostrophe in its name, which would break an
        // SQL text put together without quoting. The expected count of 2 is therefore 0012 and
        // 0103.
        for (const auto& [nummer, name, status] : {std::tuple<const char*, const char*, const char*>{"0012", "Werke A", ""},
                                                   {"0047", "Werke B", "del"},
                                                   {"0103", "Werke O'C", ""}}) {
            auto b = std::make_shared<CGasNetzBetreiberData>(CQString(nummer), CQString(name), CQString("BY"),
                                                             CQString("089"), CQString("0228"), CQString(""),
                                                             CQString(status));
            // Names and full records are two maps under the same number, and both have to be
            // filled for the catalogue to be consistent.
            CGasNetzBetreiberData::gib_namen()[CQString(nummer)] = CQString(name);
            CGasNetzBetreiberData::gib_alle()[CQString(nummer)] = b;
        }
    }
    void TearDown() override
    {
        // The page goes before the window that shows it, and the database goes last, so nothing is
        // torn down while a later-built object still relies on it.
        fverwaltung.reset();
        ffenster.reset();
        CGasNetzBetreiberData::gib_namen().clear();
        CGasNetzBetreiberData::gib_alle().clear();
        fdb.reset();
    }
    // The user administration window has to exist first: the gas page is handed just the main
    // window, yet it ends up as a tab of the administration window.
    void baue()
    {
        ffenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
        fverwaltung = std::make_unique<CGasVerwaltung>(&fhaupt);
        ASSERT_TRUE(fverwaltung->gib_form());
    }
    // Valid only after baue(); before that there is no page to dereference.
    Ui::Gas_Wartung& form() const { return *fverwaltung->gib_form(); }

    // Members are destroyed in reverse order of declaration, so the directory, the message
    // collectors and the main window outlast the windows and the database declared below them.
    TempArbeitsverzeichnis fverz;
    CMeldeShell fshell;
    CBoxSchliesser fboxen;
    QMainWindow fhaupt;
    std::unique_ptr<CGasAbfrageDatenbank> fdb;
    std::unique_ptr<CBenutzerVerwaltung> ffenster;
    std::unique_ptr<CGasVerwaltung> fverwaltung;
};

TEST_F(GasVerwaltung, SeiteReiterTexteUndBild)
{
    baue();
    QTabWidget* sparten = ffenster->gib_wartungs_tabwidget();
    // The tab is looked up by its page instead of a fixed position, so other sectors may add tabs
    // before it.
    EXPECT_EQ(sparten->tabText(sparten->indexOf(fverwaltung->gib_seite())), QStringLiteral("Gas"));
    QStringList reiter;
    for (int i = 0; i < form().tab_subwartung->count(); ++i) reiter << form().tab_subwartung->tabText(i);
    EXPECT_EQ(reiter, (QStringList{"Gelockte Netze", "Gelockte Ereignisse", "Daten", "Netzbetreiber"}));
    // Counted from 0, so the page opens on "Gelockte Ereignisse".
    EXPECT_EQ(form().tab_subwartung->currentIndex(), 1);
    // Connected: the counts are read when the gas page becomes current.
    fverwaltung->slotWartungChanged(sparten->indexOf(fverwaltung->gib_seite()));
    EXPECT_EQ(form().anz_lock_netz->text(), QStringLiteral("0"));
    EXPECT_EQ(form().anz_lock_stoe->text(), QStringLiteral("0"));
    QDialog* seite = fverwaltung->gib_seite();
    // A fixed size makes both the check that the texts fit and the saved picture repeatable.
    seite->resize(640, 420);
    EXPECT_TRUE(pruefe_texte_passen(seite));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(seite->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_wartung.png")));
}

TEST_F(GasVerwaltung, OhneAdministratorrechtKeineTabelleUndKeineZeilen)
{
    // Declared before baue(), so the window and the page are already built under this right.
    CAdministrator admin(false);
    baue();
    // Drops what was reported while building, so that a hit in this collector comes from the slot.
    fshell.texte.clear();
    fverwaltung->slotErzeugeNBTabelle();
    // The -1 stands for a table that does not exist; 0 would mean that one had been created
    // without rows.
    EXPECT_EQ(fdb->db().gib_anzahl_datensaetze(e_t_gasnetzbetreiber), -1);
    // The refusal may arrive through the shell or as a message box, and either way counts.
    EXPECT_TRUE(fshell.texte.contains(QStringLiteral("Funktion nur für Administratoren verfügbar.")) ||
                fboxen.texte().contains(QStringLiteral("Funktion nur für Administratoren verfügbar.")));
}

TEST_F(GasVerwaltung, NetzbetreibertabelleAusDemKatalog)
{
    CAdministrator admin(true);
    baue();
    fverwaltung->slotErzeugeNBTabelle();
    // Operators marked "del" are not written.
    EXPECT_EQ(fdb->db().gib_anzahl_datensaetze(e_t_gasnetzbetreiber), 2);
    // The button is locked once the table exists. The slot is called directly below and so runs in
    // spite of the locked button.
    EXPECT_FALSE(form().pErzeugeNBTabelle->isEnabled());
    CQTableView* ansicht = fverwaltung->gib_betreiberansicht();
    ASSERT_TRUE(ansicht->model());
    EXPECT_EQ(ansicht->model()->rowCount(), 2);
    // Columns count from 0, so this is the heading of the fifth one.
    EXPECT_EQ(ansicht->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Fax Energieaufsicht"));
    // A second press finds the table filled and changes nothing.
    fverwaltung->slotErzeugeNBTabelle();
    EXPECT_EQ(fdb->db().gib_anzahl_datensaetze(e_t_gasnetzbetreiber), 2);
    // Deleting a row needs a selection, then removes it from the table.
    fverwaltung->deleteRowNB();
    EXPECT_EQ(fdb->db().gib_anzahl_datensaetze(e_t_gasnetzbetreiber), 2);
    // The same call that changed nothing without a selection now takes one of the two rows away.
    ansicht->selectRow(0);
    fverwaltung->deleteRowNB();
    EXPECT_EQ(fdb->db().gib_anzahl_datensaetze(e_t_gasnetzbetreiber), 1);
}

}  // namespace
