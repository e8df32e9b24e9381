/*
 * Drives the user administration window as a whole: its tabs and connection messages, the sector
 * pages, the locked years and the locked users. The fixture puts global settings into a known
 * state, collects the shell messages and builds the window through baue(), or directly where a
 * connection attempt is wanted. Tests that need stored data open fdb first and then build the
 * window. Much of the state is global (customer version, admin flag, year set, services), so
 * TearDown sets back what later tests would otherwise inherit.
 */
#include "users/verwaltung/cbenutzerverwaltung.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/testhilfen.h"
#include "tests/users/verwaltung/verwaltung_testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/serverdienst.h"
#include "users/bvsetting/cdbbvsetting.h"
#include "users/db/sperrejahre.h"
#include "users/verwaltung/verwaltungsseite.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QTest>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using orvesta::test::CMeldeShell;

using orvesta::test::CBoxSchliesser;
using orvesta::test::CBVTestDatenbank;

// A sector page that notes what the window asks of it.
class CTestSeite : public CVerwaltungsseite {
public:
    // The page borrows the protocol, so the vector has to outlive it.
    CTestSeite(int nummer, std::vector<QString>* protokoll) : fnummer(nummer), fprotokoll(protokoll)
    {
    }
    void zeige_reiter() override { notiere("zeige"); }
    void beim_schliessen() override { notiere("schliesse"); }
    void setze_gruppen_id(int id) override { notiere("gruppe" + std::to_string(id)); }

private:
    // An entry is the call name followed directly by the page number: group id 12 on page 0 reads
    // "gruppe120".
    void notiere(const std::string& was)
    {
        fprotokoll->push_back(QString::fromStdString(was) + QString::number(fnummer));
    }
    int fnummer;
    std::vector<QString>* fprotokoll;
};

// Holds the window and the optional test database. Both start out null; each test builds what it
// needs, in the order database, then window.
class Benutzerverwaltung : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        setze_einstellung_wert("/Privat/BVDB-Verbindung", false);
        // Client mode keeps the session values (customer version, admin flag).
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_kundenversion(0);
        setze_orvesta_admin(true);
        // The set of locked years is global; starting empty lets the tests compare whole sets.
        setze_sperrejahre({});
    }
    void TearDown() override
    {
        // The window goes before the database, so it is never destroyed over a connection that has
        // already gone. The global values follow once nobody reads them any more.
        fenster.reset();
        fdb.reset();
        setze_mit_benutzerverwaltung(false);
        setze_sperrejahre({});
        setze_kundenversion(0);
        CSessionVars::gib_instanz().setze_modus_wert(0);
    }

    // Built without connecting (the setting says no).
    CBenutzerVerwaltung& baue(unsigned kundenversion)
    {
        // Must precede the constructor, because the customer version decides the names of the tabs
        // and whether the year tab is enabled.
        setze_kundenversion(kundenversion);
        // The assignment builds the new window before it destroys the old one. A test that builds
        // twice therefore resets fenster in between, so that two windows never exist together.
        fenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
        return *fenster;
    }

    QStringList reiter() const
    {
        QStringList texte;
        for (int i = 0; i < fenster->tabWidget->count(); ++i)
            texte << fenster->tabWidget->tabText(i);
        return texte;
    }

    QList<unsigned> jahre_der_ansicht() const
    {
        // Reads column 0 of the view's model and sorts it, so comparisons do not depend on the
        // order in which the view lists the years.
        QList<unsigned> jahre;
        QAbstractItemModel* modell = fenster->SperrejahreView->model();
        for (int i = 0; i < modell->rowCount(); ++i) jahre << modell->index(i, 0).data().toUInt();
        std::sort(jahre.begin(), jahre.end());
        return jahre;
    }

    CMeldeShell fshell;
    // Boxes shown directly (the client logoff without a server).
    CBoxSchliesser fboxen;
    std::unique_ptr<CBVTestDatenbank> fdb;
    std::unique_ptr<CBenutzerVerwaltung> fenster;
};

TEST_F(Benutzerverwaltung, OhneVerbindungWarnungUndAlleReiter)
{
    CBenutzerVerwaltung& f = baue(0);
    EXPECT_FALSE(f.ist_verbunden());
    // Stops here on a wrong count, since the next check reads entry 0.
    ASSERT_EQ(fshell.warnungen.size(), 1);
    EXPECT_TRUE(
        fshell.warnungen[0].contains(QStringLiteral("Achtung: Datenbank ist nicht verbunden!")));
    EXPECT_TRUE(fshell.kritisch.isEmpty());
    EXPECT_EQ(gib_benutzerverwaltung(), &f);
    EXPECT_EQ(reiter(), (QStringList{"Datenbank", "Gruppen", "Anwender", "Wartung",
                                     QString::fromUtf8("Eingabesperre Jahre")}));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anwenderverwaltung"));
    // With customer version 0 the year tab exists but is disabled; version 2 enables it, as the
    // year tests below show.
    EXPECT_FALSE(f.tab_sperre->isEnabled());
    EXPECT_TRUE(gib_sperrejahre().empty());
    EXPECT_FALSE(f.tableViewUser->isVisibleTo(&f));
    EXPECT_EQ(f.gib_wartungsreiter(), f.tab_wartung);
    EXPECT_EQ(f.gib_wartungs_tabwidget(), f.tab_subwartung);
    EXPECT_FALSE(f.windowIcon().isNull());

    // Destroying the window must also clear the global pointer, or callers would keep a dangling
    // one.
    fenster.reset();
    EXPECT_EQ(gib_benutzerverwaltung(), nullptr);
}

TEST_F(Benutzerverwaltung, FehlgeschlageneVerbindungWirdGemeldet)
{
    // A server database without host cannot be connected.
    setze_einstellung_wert("/BV-DB/DB-Treiber", CQString("QMYSQL"));
    setze_einstellung_wert("/BV-DB/DB-Host", CQString());
    // With false as first argument the connection is tried although SetUp set the connection
    // setting to false. The failure then arrives in kritisch, not in warnungen.
    fenster = std::make_unique<CBenutzerVerwaltung>(false, nullptr, CQString("usermanager"));
    EXPECT_FALSE(fenster->ist_verbunden());
    ASSERT_EQ(fshell.kritisch.size(), 1);
    EXPECT_TRUE(fshell.kritisch[0].startsWith(
        QStringLiteral("Benutzerverwaltung<BR><BR>Verbindung zur Datenbank fehlgeschlagen!<BR>")));
    EXPECT_TRUE(fshell.kritisch[0].contains(QString(gib_bv_verbindungsfehler())));
    // Gives the check before it its meaning: every string contains the empty string, so an empty
    // error text would pass there.
    EXPECT_FALSE(gib_bv_verbindungsfehler().isEmpty());
    // The tabs are there all the same.
    EXPECT_EQ(fenster->tabWidget->count(), 5);
}

TEST_F(Benutzerverwaltung, AbgelehnterBasiszugangTrenntWieder)
{
    // The database connects, but the client has no server to ask.
    fdb = std::make_unique<CBVTestDatenbank>(CBVTestDatenbank::SQLite);
    ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    // Drops whatever opening the test database reported, so that the count below covers the window
    // alone.
    fshell.kritisch.clear();
    fenster = std::make_unique<CBenutzerVerwaltung>(false, nullptr, CQString("usermanager"));
    EXPECT_FALSE(fenster->ist_verbunden());
    // The connection had been made, so the refused access has to close it again.
    EXPECT_FALSE(ist_bv_datenbank_offen());
    ASSERT_EQ(fshell.kritisch.size(), 1);
    const QString text = fshell.kritisch[0];
    // The refusal of the base access, not a failed connection.
    EXPECT_FALSE(text.contains(QStringLiteral("konnte nicht eingelesen werden"))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Benutzerverwaltung<BR><BR>Verbindung zur Datenbank fehlgeschlagen!<BR>")));
    // Behind the fixed heading there must be a reason; the heading alone would be too short.
    EXPECT_GT(
        text.size(),
        QStringLiteral("Benutzerverwaltung<BR><BR>Verbindung zur Datenbank fehlgeschlagen!<BR>")
            .size());
}

// The base access throws after the database was connected: the window is
// not connected and the database is disconnected again.
TEST_F(Benutzerverwaltung, AusnahmeImBasiszugangGiltAlsNichtVerbunden)
{
    // Stands in for the server and throws from the base access, which the window asks for while it
    // is being constructed. The exception must not leave the constructor.
    struct CWerfenderDienst : CAnmeldeServerDienst {
        bool basis_zugang(bool, CZugangAntwort&) override
        {
            throw CQFehler(E_FATALER_FEHLER, CQString("Server antwortet unlesbar"));
        }
    } dienst;
    // A database with its tables: the window connects it again.
    fdb = std::make_unique<CBVTestDatenbank>(CBVTestDatenbank::SQLite);
    ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    fshell.kritisch.clear();
    setze_anmelde_serverdienst(&dienst);
    fenster = std::make_unique<CBenutzerVerwaltung>(false, nullptr, CQString("usermanager"));
    // The service is a local object, so the global pointer is withdrawn before the test ends and
    // before any further call could reach it.
    setze_anmelde_serverdienst(nullptr);
    EXPECT_FALSE(fenster->ist_verbunden());
    EXPECT_FALSE(ist_bv_datenbank_offen());
    // Accepts the message at any position, as the number of critical messages is not part of what
    // is tested here.
    EXPECT_TRUE(std::any_of(fshell.kritisch.begin(), fshell.kritisch.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral(
            "Benutzerverwaltung<BR><BR>Verbindung zur Datenbank fehlgeschlagen!<BR>"));
    }));
    EXPECT_EQ(fenster->tabWidget->count(), 5);
}

TEST_F(Benutzerverwaltung, HilfeknopfRuftDieHilfe)
{
    int aufrufe = 0;
    // The handler holds a reference to a local counter, so it must be replaced before the function
    // returns. With an empty handler the second click does nothing and the count stays at 1.
    setze_verwaltungs_hilfe([&aufrufe]() { ++aufrufe; });
    CBenutzerVerwaltung& f = baue(0);
    f.buttonHelp->click();
    EXPECT_EQ(aufrufe, 1);
    setze_verwaltungs_hilfe({});
    f.buttonHelp->click();
    EXPECT_EQ(aufrufe, 1);
}

TEST_F(Benutzerverwaltung, KundenversionBestimmtReiter)
{
    // Version 1 renames the second tab from "Gruppen" to "Schaltleitung"; version 9 keeps
    // "Gruppen" but names the last tab "Steuerdaten".
    baue(1);
    EXPECT_EQ(reiter().at(1), QStringLiteral("Schaltleitung"));
    fenster.reset();
    baue(9);
    EXPECT_EQ(reiter().last(), QStringLiteral("Steuerdaten"));
    EXPECT_EQ(reiter().at(1), QStringLiteral("Gruppen"));
}

TEST_F(Benutzerverwaltung, MarkierenUndKopierenNurBeimAnwenderreiter)
{
    CBenutzerVerwaltung& f = baue(0);
    // isVisible() is true only when the parents are visible too, so without showing the window
    // both buttons would count as hidden on the user tab as well.
    f.show();
    for (int i = 0; i < f.tabWidget->count(); ++i) {
        f.tabWidget->setCurrentIndex(i);
        const bool anwender = f.tabWidget->tabText(i) == QStringLiteral("Anwender");
        EXPECT_EQ(f.gib_markierknopf()->isVisible(), anwender) << i;
        EXPECT_EQ(f.gib_kopierknopf()->isVisible(), anwender) << i;
    }
}

TEST_F(Benutzerverwaltung, SektorseitenInIhrerReihenfolge)
{
    std::vector<QString> protokoll;
    // Owns the pages; the window is given plain pointers to them.
    std::vector<std::unique_ptr<CTestSeite>> seiten;
    CBenutzerVerwaltung& f = baue(0);
    // Registered out of order on purpose: the window calls the pages in its own order 0, 1, 4, 2,
    // 3. Number 7 is no valid sector, so that page is not kept and never appears in the protocol.
    for (int nummer : {3, 0, 4, 1, 2, 7}) {
        seiten.push_back(std::make_unique<CTestSeite>(nummer, &protokoll));
        f.setze_verwaltung(nummer, seiten.back().get());
    }
    EXPECT_EQ(f.gib_verwaltung(7), nullptr);
    f.setze_gruppen_id(12);
    EXPECT_EQ(protokoll, (std::vector<QString>{"gruppe120", "gruppe121", "gruppe124", "gruppe122",
                                               "gruppe123"}));
    // The login hands the group id through the registered receiver.
    protokoll.clear();
    // An empty receiver would throw when called, hence the check before the call.
    ASSERT_TRUE(gib_gruppen_id_empfaenger());
    gib_gruppen_id_empfaenger()(5);
    EXPECT_EQ(protokoll.size(), 5u);

    protokoll.clear();
    f.zeige_fenster();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.tabWidget->currentIndex(), 0);  // database closed: the database tab
    EXPECT_EQ(protokoll, (std::vector<QString>{"zeige0", "zeige1", "zeige4", "zeige2", "zeige3"}));

    // Closing asks only the page of the current sector.
    protokoll.clear();
    // The current sector is taken from the application mode at the time of closing. With mode 4
    // just page 4 is told; with no mode set, none is.
    setze_app_modus(4);
    f.close();
    EXPECT_EQ(protokoll, (std::vector<QString>{"schliesse4"}));
    protokoll.clear();
    setze_app_modus(OVMISC_NICHT_GESETZT);
    f.show();
    f.close();
    EXPECT_TRUE(protokoll.empty());
}

TEST_F(Benutzerverwaltung, SperrjahreUebernehmenEntfernenUndVerwerfen)
{
    CBoxSchliesser& boxen = fboxen;
    CBenutzerVerwaltung& f = baue(2);
    EXPECT_TRUE(f.tab_sperre->isEnabled());
    EXPECT_TRUE(f.fneuesJahrLE->isEnabled());

    // The cases build on each other, and danach is the whole set after each step in ascending
    // order. Empty input adds nothing, 2021 entered twice is kept once, and 99 is accepted as a
    // year.
    struct SFall {
        const char* eingabe;
        QList<unsigned> danach;
    } const faelle[] = {
        {"", {}},           {"2021", {2021}},           {"2021", {2021}},
        {"99", {99, 2021}}, {"1999", {99, 1999, 2021}},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        f.fneuesJahrLE->setText(QString::fromLatin1(fall.eingabe));
        f.fJahruebernehmenPB->click();
        EXPECT_EQ(jahre_der_ansicht(), fall.danach);
        // The copy keeps both iterators on the same set while the list is built.
        const CSperrjahre menge = gib_sperrejahre();
        EXPECT_EQ(QList<unsigned>(menge.begin(), menge.end()), fall.danach);
    }

    // Nothing selected: a notice, the set stays.
    f.SperreClear->click();
    // Lets pending events run before the collected box texts are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxen.texte().contains(QString::fromUtf8("Kein Jahr ausgewählt !")));
    EXPECT_EQ(gib_sperrejahre().size(), 3u);

    f.SperrejahreView->selectRow(1);
    // Read before the removal, because afterwards row 1 shows another year. The order of the view
    // is not assumed, so the test asks which year it is about to remove.
    const unsigned gewaehlt = f.SperrejahreView->model()->index(1, 0).data().toUInt();
    f.SperreClear->click();
    EXPECT_EQ(jahre_der_ansicht().size(), 2);
    EXPECT_FALSE(jahre_der_ansicht().contains(gewaehlt));
    EXPECT_EQ(gib_sperrejahre().count(gewaehlt), 0u);

    // "Abbruch" discards every change since the set was read.
    f.SperreAbbruch->click();
    // Nothing was saved in this test, so discarding leads back to the empty set from SetUp.
    EXPECT_TRUE(gib_sperrejahre().empty());
    EXPECT_TRUE(jahre_der_ansicht().isEmpty());
}

TEST_F(Benutzerverwaltung, SperrjahreOhneAdministratorNurEntfernen)
{
    // Without the admin flag no year can be added, but removing and saving stay possible. Two
    // years are put in place before the window is built.
    setze_orvesta_admin(false);
    setze_sperrejahre({2019, 2020});
    CBenutzerVerwaltung& f = baue(2);
    EXPECT_FALSE(f.fneuesJahrLE->isEnabled());
    EXPECT_FALSE(f.fJahruebernehmenPB->isEnabled());
    EXPECT_TRUE(f.SperreClear->isEnabled());
    EXPECT_TRUE(f.SperreSave->isEnabled());
}

TEST_F(Benutzerverwaltung, SperrjahreSichernUndDanachVerwerfen)
{
    fdb = std::make_unique<CBVTestDatenbank>(CBVTestDatenbank::SQLite);
    ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    CBenutzerVerwaltung& f = baue(2);
    f.fneuesJahrLE->setText(QStringLiteral("2020"));
    f.fJahruebernehmenPB->click();
    f.SperreSave->click();
    bool ok = false;
    // Reads the stored years afresh instead of asking gib_sperrejahre(), which would show 2020
    // even if the save had written nothing.
    EXPECT_EQ(lese_sperrejahre(&ok), (CSperrjahre{2020}));
    EXPECT_TRUE(ok);

    f.fneuesJahrLE->setText(QStringLiteral("2021"));
    f.fJahruebernehmenPB->click();
    f.SperreAbbruch->click();
    // Saving moves the point to which discarding returns: 2021 is dropped, 2020 stays.
    EXPECT_EQ(gib_sperrejahre(), (CSperrjahre{2020}));
    EXPECT_EQ(jahre_der_ansicht(), (QList<unsigned>{2020}));
}

TEST_F(Benutzerverwaltung, GelockteAnwenderAnzeigenUndEntsperren)
{
    fdb = std::make_unique<CBVTestDatenbank>(CBVTestDatenbank::SQLite);
    ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    CBVDataBase* bv = fdb->bv();
    const QString tab = bv->gib_tabellenname(e_t_user);
    // Short form for the column names of the user table, which the statements below need several
    // times.
    auto sp = [&](unsigned s) { return QString(bv->gib_spaltenname(e_t_user, s)); };
    // The only group has id 1. The user bert is given group 77 below and so belongs to no listed
    // group.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO %1 (id,%2,%3,%4) VALUES (1,'Leit',NULL,NULL)")
                             .arg(bv->gib_tabellenname(e_t_groups),
                                  QString(bv->gib_spaltenname(e_t_groups, e_gr_s_grpname)),
                                  QString(bv->gib_spaltenname(e_t_groups, e_gr_s_bezirk)),
                                  QString(bv->gib_spaltenname(e_t_groups, e_gr_s_telefon)))));
    // Two of the three users carry the lock mark "X"; carl has an empty one and must not be
    // counted.
    for (const auto& [id, name, lock, gruppe] :
         std::vector<std::tuple<int, const char*, const char*, int>>{
             {1, "anna", "X", 1}, {2, "bert", "X", 77}, {3, "carl", "", 1}}) {
        // Each arg() call fills the lowest place markers still open, so the calls must keep this
        // order: the first fills %1 to %4, then the id %5, name and lock %6 and %7, the group %8.
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO %1 (id,%2,%3,%4) VALUES (%5,'%6','%7',%8)")
                                 .arg(tab, sp(e_us_s_username), sp(e_us_b_lock), sp(e_us_g_ggid))
                                 .arg(id)
                                 .arg(QString::fromLatin1(name), QString::fromLatin1(lock))
                                 .arg(gruppe)));
    }
    // Has to be set before the window is built. Together with the open test database it gives a
    // window that works on an open database, although baue() is used.
    setze_mit_benutzerverwaltung(true);
    CBenutzerVerwaltung& f = baue(0);
    ASSERT_TRUE(ist_bv_datenbank_offen());
    f.zeige_fenster();
    // Database open: the first showing starts on the group tab.
    EXPECT_EQ(f.tabWidget->currentIndex(), 1);
    f.tabWidget->setCurrentWidget(f.tab_wartung);
    EXPECT_EQ(f.gib_anzahl_gelockt(), 2);
    EXPECT_EQ(f.anz_lock_user->text(), QStringLiteral("2"));
    CQTableView* tabelle = f.gib_lock_tabelle();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->model()->columnCount(), 7);
    ASSERT_EQ(tabelle->model()->rowCount(), 2);

    // A group id outside the group list leaves the group cell empty.
    for (int zeile = 0; zeile < 2; ++zeile) {
        // The rows are not sorted yet, so bert is found by name and not by position.
        if (tabelle->gib_zellwert(zeile, 1).toString() == QStringLiteral("bert")) {
            EXPECT_TRUE(tabelle->gib_zellwert(zeile, 4).toString().isEmpty());
        }
    }
    EXPECT_EQ(tabelle->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Gruppe"));

    // Context menu: only a right click on a row opens it.
    auto offene_menues = []() {
        // Counts just the visible menus whose first action is the unlock entry, so other open
        // menus do not disturb the result.
        int anzahl = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* menue = qobject_cast<QMenu*>(w);
            if (menue && menue->isVisible() && !menue->actions().isEmpty() &&
                menue->actions().first()->text() == QString::fromUtf8("Lock löschen"))
                ++anzahl;
        }
        return anzahl;
    };
    // visualRect() gives viewport coordinates, which is why the clicks go to the viewport and not
    // to the table itself.
    const QPoint zeile0 = tabelle->visualRect(tabelle->model()->index(0, 1)).center();
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, Qt::NoModifier, zeile0);
    EXPECT_EQ(offene_menues(), 0);
    // Two pixels above the lower edge, below the two rows, so the click hits no row.
    QTest::mouseClick(tabelle->viewport(), Qt::RightButton, Qt::NoModifier,
                      QPoint(5, tabelle->viewport()->height() - 2));
    EXPECT_EQ(offene_menues(), 0);
    QTest::mouseClick(tabelle->viewport(), Qt::RightButton, Qt::NoModifier, zeile0);
    EXPECT_EQ(offene_menues(), 1);
    // An open popup menu would take the input meant for the table, so it is closed before the test
    // goes on.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(w)) w->close();

    // Rows in display order; the second is selected: only its lock goes.
    tabelle->sortByColumn(1, Qt::AscendingOrder);
    tabelle->selectRow(1);
    const QString entsperrt = tabelle->gib_zellwert(1, 1).toString();
    f.DeleteLock();
    EXPECT_EQ(f.gib_anzahl_gelockt(), 1);
    // Asks the database directly: exactly one locked user is left, and it is not the one just
    // unlocked.
    QSqlQuery abfrage(fdb->db()->gib_qsqldatabase());
    ASSERT_TRUE(abfrage.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3='X'")
                                 .arg(sp(e_us_s_username), tab, sp(e_us_b_lock))));
    ASSERT_TRUE(abfrage.next());
    EXPECT_NE(abfrage.value(0).toString(), entsperrt);
    EXPECT_FALSE(abfrage.next());

    // Without selection nothing changes.
    tabelle->clearSelection();
    f.DeleteLock();
    EXPECT_EQ(f.gib_anzahl_gelockt(), 1);
}

}  // namespace

TEST_F(Benutzerverwaltung, TextePassen)
{
    // Covers the different tab names and the enabled year tab, since texts that fit under one
    // customer version may not fit under another.
    for (unsigned kunde : {0u, 2u, 9u}) {
        SCOPED_TRACE(kunde);
        orvesta::test::pruefe_texte_passen(&baue(kunde));
        fenster.reset();
    }
}
