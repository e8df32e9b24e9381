// The order-queue window of customer version 24 on SQLite and MariaDB: the
// status boxes, the filtered list (values bound), a missing queue table,
// closing, the placement in the MDI area, and the module's command that
// opens it.
#include "gis_testhilfe.h"
#include "kunde24_testhilfe.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/app/menues_testhilfen.h"
#include "zevav/entry/customer24/chuvanto_auswertung_wfm.h"
#include "zevav/entry/customer24/chuvanto_funktionen.h"
#include "zevav/entry/customer24/kunde24_registrierung.h"
#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/entry/stationsfelder.h"

#include "evaluations/cwauswahltabelle.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/widgets/ccombobox.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

using gis_test::Kunde24DbTest;
using orvesta::test::CZevavTestDatenbank;

// Builds the table from the column list the module itself uses, so both keep the same columns in
// the same order. QUEUE_ID is numeric so that 5 sorts before 40; as text it would come after.
QString auftrag_tabelle()
{
    QStringList spalten;
    for (const QString& s : CHUVANTO_FUNKTIONEN::gib_auftragsspalten())
        spalten << s + (s == QLatin1String("QUEUE_ID") ? QStringLiteral(" INTEGER") : QStringLiteral(" VARCHAR(40)"));
    return QStringLiteral("CREATE TABLE ORVESTA_AUFTRAG (%1)").arg(spalten.join(QStringLiteral(", ")));
}

// The rows are inserted out of order (30, 10, 20, 40, 50), so an ascending list cannot come from
// the insertion order. Order 40 has a NULL status, which gives the first box a second empty entry.
// Order 50 carries an apostrophe and a bus status with a leading blank, to test quoting and exact
// comparison. Columns not named here stay NULL.
const char* const AUFTRAEGE =
    "INSERT INTO ORVESTA_AUFTRAG (QUEUE_ID, ORVESTA_ID, WFM_ID, RUECKMELDEGRUND, AUFTRAGSSTATUS, BUSSTATUS, "
    "VERARBEITUNGSTATUS) VALUES "
    "(30, '7', 'W30', 'r30', 'offen', 'B1', 'neu'), (10, '5', 'W10', 'r10', 'Zu', 'B1', 'neu'), "
    "(20, '6', 'W20', 'r20', 'offen', 'B2', 'alt'), (40, '8', 'W40', NULL, NULL, 'b3', 'neu'), "
    "(50, '9', 'W50', 'r50', 'O''Neil', ' B1', 'alt')";

QStringList eintraege(const QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// Column c of the list in its displayed order.
QStringList spalte(const CWAuswahlTabelle& t, int c)
{
    QStringList werte;
    const QAbstractItemModel* m = t.tableView->model();
    for (int r = 0; r < m->rowCount(); ++r) werte << m->index(r, c).data().toString();
    return werte;
}

// Chooses an entry by its exact text, case included, so "B1" does not find " B1". For an empty
// text the first match is index 0, the entry that does not filter. A failed ASSERT leaves only
// this helper; the calling test goes on with the former choice.
void waehle(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
}

// Fixture for the window tests, run once per database. It creates and fills the queue table and
// puts a QMdiArea of its own in place of the global one, which is where the windows under test
// appear.
class AuftragsAuswertung : public Kunde24DbTest {
protected:
    void SetUp() override
    {
        Kunde24DbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(fdb->sql(auftrag_tabelle()));
        ASSERT_TRUE(fdb->sql(AUFTRAEGE));
        fmdi = std::make_unique<QMdiArea>();
        fmdi->resize(1200, 800);
        fmdi->show();
        // The area is global state; the former one is kept so that TearDown can put it back.
        falter_bereich = gib_mdi_bereich();
        setze_mdi_bereich(fmdi.get());
    }
    void TearDown() override
    {
        // Put back before fmdi is destroyed, so the global pointer does not refer to a deleted
        // area.
        setze_mdi_bereich(falter_bereich);
        fmdi.reset();
        // No event loop runs here, so deletions still pending are carried out by hand, before the
        // base class takes down its part.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Kunde24DbTest::TearDown();
    }
    std::unique_ptr<QMdiArea> fmdi;
    QMdiArea* falter_bereich = nullptr;
};

TEST_P(AuftragsAuswertung, NeuesFensterZeigtKoepfeUndStatuslisten)
{
    // Not deleted by the test: the window has WA_DeleteOnClose, and close() at the end releases
    // it.
    auto* fenster = new Chuvanto_auswertung_wfm(nullptr, CQString());
    ui_huvanto_auswertung_wfm& f = fenster->gib_form();
    EXPECT_EQ(fenster->objectName(), "ui_huvanto_auswertung_wfm");
    EXPECT_EQ(fenster->windowTitle(), QString::fromUtf8("Auswertung Aufträge"));
    EXPECT_TRUE(fenster->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(f.groupBox2->title(), "Filter auf ORVESTA_AUFTRAG");
    EXPECT_EQ(f.pfilternButton->text(), "Filtern");
    EXPECT_EQ(f.pbreakButton->text(), "Abbrechen");
    // The empty entry first, then each value once in ascending text order.
    EXPECT_EQ(eintraege(f.cauftragBox), (QStringList{"", "", "O'Neil", "Zu", "offen"}));
    // Values are offered exactly as stored: " B1" and "B1" remain two entries, and the lower-case
    // "b3" sorts after the capitals.
    EXPECT_EQ(eintraege(f.cbusBox), (QStringList{"", " B1", "B1", "B2", "b3"}));
    EXPECT_EQ(eintraege(f.cverarbeitungBox), (QStringList{"", "alt", "neu"}));
    for (QComboBox* b : {static_cast<QComboBox*>(f.cauftragBox), static_cast<QComboBox*>(f.cbusBox),
                         static_cast<QComboBox*>(f.cverarbeitungBox)})
        EXPECT_EQ(b->currentIndex(), 0);
    CWAuswahlTabelle* t = fenster->gib_tabelle();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parentWidget(), f.fplatzhaltergB);
    QStringList koepfe;
    for (int i = 0; i < t->gib_modell()->columnCount(); ++i)
        koepfe << t->gib_modell()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(koepfe, CHUVANTO_FUNKTIONEN::gib_auftragsspalten());
    // Opening the window fills only the status boxes; the list stays empty until the first
    // filtering.
    EXPECT_EQ(t->gib_modell()->rowCount(), 0);
    ASSERT_NE(fenster->gib_mdi_fenster(), nullptr);
    // The window was given no parent, so it reached this area through setze_mdi_bereich() in
    // SetUp.
    EXPECT_EQ(fenster->gib_mdi_fenster()->mdiArea(), fmdi.get());

    fenster->zeige_fenster();
    EXPECT_TRUE(fenster->isVisible());
    // isVisible() is true only when the ancestors are shown too, so these checks have to come
    // after zeige_fenster(). The list's own OK and cancel buttons stay hidden in this window.
    EXPECT_TRUE(t->tableView->isVisible());
    EXPECT_FALSE(t->AbbruchButton->isVisible());
    EXPECT_FALSE(t->OkButton->isVisible());
    f.pfilternButton->click();
    EXPECT_EQ(t->gib_modell()->rowCount(), 5);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster));
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(fenster->gib_mdi_fenster()->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) +
                                                       QStringLiteral("/huvanto_auftraege.png")));
    fenster->close();
}

// Checks that the three statuses are combined with AND and that an empty choice leaves its status
// unrestricted.
TEST_P(AuftragsAuswertung, FilternNachDenDreiStati)
{
    struct SFall {
        const char *auftrag, *bus, *verarbeitung;
        QStringList queue_ids;
    };
    // Two orders are "offen": 30 with B1 and "neu", 20 with B2 and "alt". Adding "neu" therefore
    // leaves 30. "Zu" belongs to order 10 alone, whose bus status is B1, so "Zu" with B2 gives an
    // empty list. Read as a pattern, "of%" would also return 20 and 30 instead of 60 alone.
    const SFall faelle[] = {
        {"", "", "", {"10", "20", "30", "40", "50", "60"}},
        {"of%", "", "", {"60"}},
        {"", "", "alt", {"20", "50"}},
        {"offen", "", "neu", {"30"}},
        {"offen", "B1", "neu", {"30"}},
        {"", "B1", "", {"10", "30"}},
        {"", " B1", "", {"50"}},
        {"O'Neil", "", "", {"50"}},
        {"Zu", "B2", "", {}},
    };
    // A status with wildcards matches only itself.
    ASSERT_TRUE(fdb->sql("INSERT INTO ORVESTA_AUFTRAG (QUEUE_ID, AUFTRAGSSTATUS) VALUES (60, 'of%')"));
    // Created after order 60 is inserted, because the boxes read their values when the window is
    // built; otherwise waehle() would not find "of%".
    auto* fenster = new Chuvanto_auswertung_wfm(nullptr, CQString());
    ui_huvanto_auswertung_wfm& f = fenster->gib_form();
    CWAuswahlTabelle* t = fenster->gib_tabelle();
    for (const SFall& fall : faelle) {
        waehle(f.cauftragBox, QString::fromUtf8(fall.auftrag));
        waehle(f.cbusBox, QString::fromUtf8(fall.bus));
        waehle(f.cverarbeitungBox, QString::fromUtf8(fall.verarbeitung));
        // Twice: the list is replaced, not doubled.
        for (int i = 0; i < 2; ++i) {
            f.pfilternButton->click();
            // Column 0 is QUEUE_ID. The comparison includes the order, so the list has to come
            // back ascending by number.
            EXPECT_EQ(spalte(*t, 0), fall.queue_ids) << fall.auftrag << "/" << fall.bus << "/" << fall.verarbeitung;
        }
        // A cursor set for the duration of the query must have been taken back by now.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Cells as delivered; NULL gives an empty cell.
    waehle(f.cauftragBox, QString());
    // "b3" belongs to order 40 alone, the one with NULL values.
    waehle(f.cbusBox, QStringLiteral("b3"));
    waehle(f.cverarbeitungBox, QString());
    f.pfilternButton->click();
    ASSERT_EQ(t->gib_modell()->rowCount(), 1);
    EXPECT_EQ(t->gib_modell()->index(0, 2).data().toString(), "W40");
    // The column numbers follow gib_auftragsspalten(); when a column is inserted or moved there,
    // these indexes have to move as well.
    EXPECT_EQ(t->gib_modell()->index(0, 35).data().toString(), "");
    EXPECT_EQ(t->gib_modell()->index(0, 36).data().toString(), "");
    EXPECT_EQ(t->gib_modell()->index(0, 37).data().toString(), "b3");
    // A new order is listed; its status is offered only by a new window.
    ASSERT_TRUE(fdb->sql("INSERT INTO ORVESTA_AUFTRAG (QUEUE_ID, AUFTRAGSSTATUS, BUSSTATUS) VALUES (5, 'neu', 'b3')"));
    f.pfilternButton->click();
    // The bus status is still "b3", so the new order 5 joins 40. It comes first because the
    // numbers are compared as numbers.
    EXPECT_EQ(spalte(*t, 0), (QStringList{"5", "40"}));
    EXPECT_EQ(f.cauftragBox->findText(QStringLiteral("neu")), -1);
    // A click only selects.
    t->stations_itemSelected(t->tableView->model()->index(0, 0));
    EXPECT_NE(fenster->gib_mdi_fenster(), nullptr);
    fenster->close();
}

TEST_P(AuftragsAuswertung, OhneTabelleOeffnetEsLeerUndMeldetDenFehler)
{
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_AUFTRAG"));
    // The collector has to exist before the window, since the constructor already runs a failing
    // query that is checked below.
    CLogSammler log("auftraege");
    auto* fenster = new Chuvanto_auswertung_wfm(nullptr, CQString());
    ui_huvanto_auswertung_wfm& f = fenster->gib_form();
    // Even when the query fails, each box keeps its empty entry, so a later filtering still finds
    // a valid choice.
    for (QComboBox* b : {static_cast<QComboBox*>(f.cauftragBox), static_cast<QComboBox*>(f.cbusBox),
                         static_cast<QComboBox*>(f.cverarbeitungBox)})
        EXPECT_EQ(eintraege(b), QStringList{""});
    EXPECT_TRUE(kunde24_test::im_log(log, "gib_auftragsstati: Fehler beim Zugriff auf Tabelle ORVESTA_AUFTRAG"));
    // The constructor has already logged errors of its own. Counting from here shows that one
    // click causes exactly one further SQL error.
    const int vorher = kunde24_test::sql_fehler(log);
    f.pfilternButton->click();
    EXPECT_EQ(kunde24_test::sql_fehler(log), vorher + 1);
    EXPECT_TRUE(kunde24_test::im_log(log, "zeige_ORVESTA_AUFTRAG: Fehler beim Zugriff auf Tabelle ORVESTA_AUFTRAG"));
    EXPECT_TRUE(kunde24_test::im_log(log, "SQL-Befehl: SELECT QUEUE_ID"));
    EXPECT_EQ(fenster->gib_tabelle()->gib_modell()->rowCount(), 0);
    // The cursor has to be restored on the error path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Still usable.
    ASSERT_TRUE(fdb->sql(auftrag_tabelle()));
    ASSERT_TRUE(fdb->sql(AUFTRAEGE));
    // The same window is used on: the boxes still hold only the empty entry, so nothing is
    // restricted and the five orders appear.
    f.pfilternButton->click();
    EXPECT_EQ(fenster->gib_tabelle()->gib_modell()->rowCount(), 5);
    fenster->close();
}

// Closing has to remove window and sub-window together, whether it starts from the cancel button
// inside or from the frame outside.
TEST_P(AuftragsAuswertung, AbbrechenSchliesstFensterUndUnterfenster)
{
    for (bool ueber_rahmen : {false, true}) {
        // QPointer turns null when its object is deleted, which makes the deletion visible without
        // touching freed memory.
        QPointer<Chuvanto_auswertung_wfm> fenster = new Chuvanto_auswertung_wfm(nullptr, CQString());
        QPointer<QMdiSubWindow> rahmen = fenster->gib_mdi_fenster();
        fenster->zeige_fenster();
        ASSERT_EQ(fmdi->subWindowList().size(), 1);
        if (ueber_rahmen)
            rahmen->close();
        else
            fenster->gib_form().pbreakButton->click();
        // Deferred deletions wait for an event loop that does not run here. The second pass covers
        // a deletion requested during the first.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(fenster.isNull()) << ueber_rahmen;
        EXPECT_TRUE(rahmen.isNull()) << ueber_rahmen;
        EXPECT_TRUE(fmdi->subWindowList().isEmpty()) << ueber_rahmen;
    }
}

TEST_P(AuftragsAuswertung, PlatzImMdiBereich)
{
    // Sub-window view: 800 x 500.
    auto* erstes = new Chuvanto_auswertung_wfm(nullptr, CQString());
    erstes->zeige_fenster();
    // The fixture's area measures 1200 x 800, so a window of 800 x 500 fits without being cut.
    EXPECT_EQ(erstes->gib_mdi_fenster()->size(), QSize(800, 500));
    EXPECT_FALSE(erstes->gib_mdi_fenster()->isMaximized());
    // The active sub-window maximised: the new one is shown maximised.
    fmdi->setActiveSubWindow(erstes->gib_mdi_fenster());
    // The first window must be both active and maximised before the second is created and shown,
    // because the second follows the state of the active one.
    erstes->gib_mdi_fenster()->showMaximized();
    auto* zweites = new Chuvanto_auswertung_wfm(nullptr, CQString());
    zweites->zeige_fenster();
    EXPECT_TRUE(zweites->gib_mdi_fenster()->isMaximized());
    erstes->close();
    zweites->close();
    // Clears away the closed windows before the view mode changes.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Tabbed view: not resized.
    fmdi->setViewMode(QMdiArea::TabbedView);
    auto* drittes = new Chuvanto_auswertung_wfm(nullptr, CQString());
    drittes->zeige_fenster();
    // In the tabbed view the area sets the size of its sub-windows itself, so the fixed 800 x 500
    // must not appear.
    EXPECT_NE(drittes->gib_mdi_fenster()->size(), QSize(800, 500));
    drittes->close();
}

// Runs each TEST_P above once per database; zevav_art_name supplies the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AuftragsAuswertung,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// The module's command under customer version 24.
class AuftragsBefehl : public orvesta::test::MenueModulTest {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        // Copies of the three global service tables, because registriere_zevav_kunde24() changes
        // global registrations that other tests would otherwise inherit.
        fauftrag = gib_auftragdienste();
        fseiten = gib_erfassungsseiten();
        fstationen = gib_stationsdienste();
    }
    void TearDown() override
    {
        // subWindowList() returns a list of its own, so deleting the windows does not disturb the
        // loop. They go before the services are put back.
        for (QMdiSubWindow* f : ffenster.fmdi->subWindowList()) delete f;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gib_auftragdienste() = fauftrag;
        gib_erfassungsseiten() = fseiten;
        gib_stationsdienste() = fstationen;
        MenueModulTest::TearDown();
    }
    SAuftragDienste fauftrag;
    SErfassungsseiten fseiten;
    SStationsdienste fstationen;
};

// Triggers the same menu action before and after the customer additions are registered. The menu
// is not rebuilt in between, so the service must be looked up at the moment of the trigger.
TEST_F(AuftragsBefehl, BefehlOeffnetDasFensterUnterVersion24)
{
    baue(24);
    ASSERT_NE(fmodul->fakt_HUVANTO_WFM_AUFTRAG, nullptr);
    EXPECT_EQ(fmodul->fakt_HUVANTO_WFM_AUFTRAG->text(), "Zeige Orvesta_AUFTRAG");
    {
        // Without the customer additions only the notice.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        orvesta::test::CBVLogSammler log;
        fmodul->fakt_HUVANTO_WFM_AUFTRAG->trigger();
        // The mode is set back to 2 before the checks, so that a failing one cannot leave the
        // changed value behind.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        EXPECT_EQ(log.zeilen(600),
                  QStringList{"NOT_IMPLEMENTED SlotHUVANTO_WFM_AUFTRAG() noch nicht implementiert"});
        EXPECT_TRUE(ffenster.fmdi->subWindowList().isEmpty());
    }
    registriere_zevav_kunde24();
    fmodul->fakt_HUVANTO_WFM_AUFTRAG->trigger();
    // ASSERT, because the next line takes the first element of the list.
    ASSERT_EQ(ffenster.fmdi->subWindowList().size(), 1);
    QMdiSubWindow* rahmen = ffenster.fmdi->subWindowList()[0];
    EXPECT_NE(qobject_cast<Chuvanto_auswertung_wfm*>(rahmen->widget()), nullptr);
    // isHidden() does not depend on whether the main window is shown; isVisible() would.
    EXPECT_FALSE(rahmen->isHidden());
}

}  // namespace
