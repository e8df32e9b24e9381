// The electricity administration in a real user administration window:
// its pages per customer version and sector, the lock counters and lock
// removal, the network-operator table and the refusals for users who are
// not administrators.

#include "zevav/app/czevavverwaltung.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/formpruefung.h"
#include "tests/users/verwaltung/verwaltung_testhilfen.h"
#include "tests/zevav/app/verwaltung_testhilfen.h"
#include "users/verwaltung/cbenutzerverwaltung.h"
#include "zevav/app/cnetzrechte.h"
#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/czevav_wartung.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QSpinBox>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace orvesta::test;

namespace {

// Fixture for a CBenutzerVerwaltung window with a CZevavVerwaltung beside it. Customer version,
// sector, session mode and the connection hooks are process-wide, so SetUp() saves or presets them
// and TearDown() puts them back. A test first sets hooks and database rows, then calls baue(), and
// only then shows the window, because the window adds the version's main pages in zeige_fenster().
// Tests that look at the lock tables go through zeige_wartung() and then drive the slots directly.
class ZevavVerwaltung : public VerwaltungsDatenbank {
protected:
    void SetUp() override
    {
        VerwaltungsDatenbank::SetUp();
        // A fatal failure in the base SetUp() leaves only that function, so without this check the
        // preparation would go on without a usable database.
        if (HasFatalFailure()) return;
        registriere_anwendung_einstellungen();
        setze_einstellung_wert("/Privat/BVDB-Verbindung", false);
        setze_einstellung_wert("/BV-DB/Protokollierung", true);
        // This is a copy by value. The accessor returns a reference, so tests overwrite single
        // hooks in place and TearDown() assigns the whole copy back.
        fanbindung = gib_zevav_verwaltung_anbindung();
        // The desktop is the server's client: the session keeps the
        // customer version and the sector.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // Sector 0 is the one in which the version's main pages appear. Tests switch to 1 or 2 to
        // see them go.
        setze_app_modus(0);
    }
    void TearDown() override
    {
        // The administration goes before the window, because its maintenance page sits in the
        // window's tab widget.
        fverwaltung.reset();
        ffenster.reset();
        // Hooks set by a test capture its local variables by reference. Putting the old ones back
        // here keeps a later test from calling into variables that no longer exist.
        gib_zevav_verwaltung_anbindung() = fanbindung;
        setze_einstellung_wert("/BV-DB/Protokollierung", false);
        setze_standort_region_verwendung(0);
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_app_modus(0);
        // The mode goes back last, so the resets above still run in the session mode the test used
        // when it set the version and the sector.
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        VerwaltungsDatenbank::TearDown();
    }
    // The window and the administration for the customer version.
    void baue(unsigned kundenversion, int standort_region = 0)
    {
        // Both version settings and the region use must be in place before the objects are built,
        // since the maintenance tabs already follow them when baue() returns.
        setze_kundenversion(kundenversion);
        setze_infobasis_kundenversion(kundenversion);
        setze_standort_region_verwendung(standort_region);
        ffenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
        // The administration gets no pointer to the window, only the main window, and has to find
        // the user window by itself. So the window must be built first; the other way round there
        // would be no maintenance page, as in OhneFensterUntaetig.
        fverwaltung = std::make_unique<CZevavVerwaltung>(&fhaupt);
    }
    // Regional pages of the later layer, plain widgets by object name.
    void mit_regionalseiten()
    {
        SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
        // One factory serves all six hooks. The page is created as a child of the widget passed
        // in, so Qt's parent ownership deletes it and the tests keep no pointer.
        const auto seite = [](QWidget* eltern, const CQString& name) {
            auto* w = new QWidget(eltern);
            w->setObjectName(name);
            return w;
        };
        a.erzeuge_gebietsservice = a.erzeuge_erdschlussgebiete = a.erzeuge_vadro_gemeinden =
            a.erzeuge_pachtgesellschaften = a.erzeuge_oskil_gemeinden = a.erzeuge_kundencenter = seite;
    }
    QStringList reiter() const
    {
        // Titles are collected in tab order, so a comparison checks the position of a page as well
        // as its presence.
        QStringList texte;
        for (int i = 0; i < ffenster->tabWidget->count(); ++i) texte << ffenster->tabWidget->tabText(i);
        return texte;
    }
    QStringList unterreiter() const
    {
        QStringList texte;
        // Needs a preceding baue(): without a window gib_wartung() is null and this line would
        // dereference it.
        QTabWidget* t = fverwaltung->gib_wartung()->tab_subwartung;
        for (int i = 0; i < t->count(); ++i) texte << t->tabText(i);
        return texte;
    }
    CZevav_Wartung* wartung() const { return fverwaltung->gib_wartung(); }
    // The maintenance tab "Zevav" is shown (main tab, then its tab).
    void zeige_wartung()
    {
        // The window comes first because showing it inserts main pages. The tabs are then chosen
        // by widget and not by index, so the inserted pages cannot shift the choice. Rows a test
        // wants to see in the tables are inserted before this call.
        ffenster->zeige_fenster();
        ffenster->tabWidget->setCurrentWidget(ffenster->tab_wartung);
        ffenster->tab_subwartung->setCurrentWidget(wartung());
    }

    int fmodus = 0;
    CMeldeShell fshell;
    QMainWindow fhaupt;
    SZevavVerwaltungAnbindung fanbindung;
    // The order of these two members matters: members are destroyed in reverse, so the
    // administration would go before the window even without the resets in TearDown(). The main
    // window stands above both and outlives them.
    std::unique_ptr<CBenutzerVerwaltung> ffenster;
    std::unique_ptr<CZevavVerwaltung> fverwaltung;
};

TEST_F(ZevavVerwaltung, OhneFensterUntaetig)
{
    // The fixture builds no window by itself, so at this point the administration finds none and
    // has neither page.
    fverwaltung = std::make_unique<CZevavVerwaltung>(&fhaupt);
    EXPECT_EQ(fverwaltung->gib_wartung(), nullptr);
    EXPECT_EQ(fverwaltung->gib_netzrechte(), nullptr);
    // No expectation follows these two calls. They only have to return although there is no
    // maintenance page they could work on.
    fverwaltung->passe_an_modul_an();
    fverwaltung->slot_deleteLock();
}

TEST_F(ZevavVerwaltung, WartungsreiterUndSeitenJeKundenversion)
{
    // One row gives the settings for baue() and what they must lead to: the inner tabs in order,
    // whether the two data buttons show, and whether the copy button shows.
    struct SFall {
        unsigned version;
        int standort_region;
        QStringList unterreiter;
        bool daten_knoepfe;
        bool kopieren;
    };
    // The first row is the base case with six tabs. Region use 2 adds "Gelockte Regionen" and
    // region use 1 adds "Gelockter Standort", both in third place. Version 4 drops "Gelockte
    // Strukturdaten" and is left with five tabs. Version 44 shows only the copy button, version 1
    // the data buttons too.
    const SFall faelle[] = {
        {0, 0, {"Gelockte Netze", "Gelockte Strukturdaten", "Gelockte Störungen", "Gelockte Schäden", "Daten",
                "Netzbetreiber"}, false, false},
        {0, 2, {"Gelockte Netze", "Gelockte Strukturdaten", "Gelockte Regionen", "Gelockte Störungen",
                "Gelockte Schäden", "Daten", "Netzbetreiber"}, false, false},
        {0, 1, {"Gelockte Netze", "Gelockte Strukturdaten", "Gelockter Standort", "Gelockte Störungen",
                "Gelockte Schäden", "Daten", "Netzbetreiber"}, false, false},
        {4, 0, {"Gelockte Netze", "Gelockte Störungen", "Gelockte Schäden", "Daten", "Netzbetreiber"}, false, false},
        {25, 0, {"Gelockte Netze", "Gelockte Strukturdaten", "Gelockte Störungen", "Gelockte Schäden", "Daten",
                 "Netzbetreiber"}, false, false},
        {44, 0, {"Gelockte Netze", "Gelockte Strukturdaten", "Gelockte Störungen", "Gelockte Schäden", "Daten",
                 "Netzbetreiber"}, false, true},
        {1, 0, {"Gelockte Netze", "Gelockte Strukturdaten", "Gelockte Störungen", "Gelockte Schäden", "Daten",
                "Netzbetreiber"}, true, true},
    };
    for (const SFall& f : faelle) {
        // The traces add version and region use to a failure message. Both are needed, as version
        // 0 occurs three times.
        SCOPED_TRACE(f.version);
        SCOPED_TRACE(f.standort_region);
        // Without these resets baue() would build the new window while the old one still exists,
        // and would then delete the old one while its administration is still alive.
        fverwaltung.reset();
        ffenster.reset();
        baue(f.version, f.standort_region);
        ASSERT_NE(wartung(), nullptr);
        // If the page were not in the tab widget, indexOf() would give -1 and tabText() an empty
        // string, so this line also proves that the page was added.
        EXPECT_EQ(ffenster->tab_subwartung->tabText(ffenster->tab_subwartung->indexOf(wartung())),
                  QStringLiteral("Zevav"));
        EXPECT_EQ(unterreiter(), f.unterreiter);
        // The counter on the overview has to agree with the tab list, so the expectation is
        // derived from the list: true for every row but version 4.
        const bool struktur = f.unterreiter.contains(QStringLiteral("Gelockte Strukturdaten"));
        // The window is not shown in this test, so isVisible() would be false for every widget.
        // isHidden() tells whether the widget itself was hidden.
        EXPECT_EQ(!wartung()->tl_lock_struktur->isHidden(), struktur);
        EXPECT_EQ(!wartung()->anz_lock_struktur->isHidden(), struktur);
        // Only region use 2 brings out the region counter. With region use 1, the location case,
        // it stays hidden.
        EXPECT_EQ(!wartung()->tl_lock_region->isHidden(), f.standort_region == 2);
        EXPECT_EQ(!wartung()->anz_lock_region->isHidden(), f.standort_region == 2);
        EXPECT_EQ(!wartung()->push_stromkreise->isHidden(), f.daten_knoepfe);
        EXPECT_EQ(!wartung()->push_LoeschEGebiete->isHidden(), f.daten_knoepfe);
        EXPECT_EQ(!wartung()->push_KopiereGemeinden->isHidden(), f.kopieren);
        EXPECT_FALSE(wartung()->push_Gemeinden->isHidden());
    }
}

TEST_F(ZevavVerwaltung, SeitenDerKundenversion1FolgenDemSektor)
{
    mit_regionalseiten();
    // The titles are read before the first zeige_fenster(), so they are the window's own pages
    // without those of the customer version.
    baue(1);
    const QStringList vorher = reiter();
    const int k = vorher.indexOf(QStringLiteral("Wartung"));
    // A missing "Wartung" page would give -1, and the insertions below would then start at an
    // invalid position.
    ASSERT_GE(k, 0);
    ffenster->zeige_fenster();
    QStringList erwartet = vorher;
    const QStringList seiten{"Betroffene KCs", "Gebietsservice/SG", "E-Gebiete", "Gemeinde", "Netze-Rechte",
                             "Kundencenter", "Protokoll"};
    // The pages stand as a block directly before "Wartung". With k = 3, "Betroffene KCs" goes to
    // 3, "Protokoll" to 9, and "Wartung" moves from 3 to 10.
    for (int i = 0; i < seiten.size(); ++i) erwartet.insert(k + i, seiten[i]);
    EXPECT_EQ(reiter(), erwartet);
    const int kc = reiter().indexOf(QStringLiteral("Betroffene KCs"));
    EXPECT_EQ(ffenster->tabWidget->tabToolTip(kc), QStringLiteral("Verwalten der Betroffenen KCs"));

    // Another sector: exactly these pages go.
    setze_app_modus(1);
    // The pages are matched to the sector when the window is shown, so each change of sector is
    // followed by this call.
    ffenster->zeige_fenster();
    EXPECT_EQ(reiter(), vorher);
    setze_app_modus(0);
    ffenster->zeige_fenster();
    // Coming back to sector 0 must give the same list again, with no page doubled and none in
    // another place.
    EXPECT_EQ(reiter(), erwartet);
}

TEST_F(ZevavVerwaltung, FehlendeRegionalseitenVerschiebenNichts)
{
    // The regional hooks are not set here, so only the three pages that need no hook can appear.
    baue(1);
    const QStringList vorher = reiter();
    const int k = vorher.indexOf(QStringLiteral("Wartung"));
    ffenster->zeige_fenster();
    QStringList erwartet = vorher;
    // All three are inserted at the same index k, so the last one inserted ends up first:
    // "Betroffene KCs", "Netze-Rechte", "Protokoll", then "Wartung". A missing page must leave no
    // gap and no empty tab.
    erwartet.insert(k, QStringLiteral("Protokoll"));
    erwartet.insert(k, QStringLiteral("Netze-Rechte"));
    erwartet.insert(k, QStringLiteral("Betroffene KCs"));
    EXPECT_EQ(reiter(), erwartet);
}

TEST_F(ZevavVerwaltung, GemeindeDerVersion44NurImStromsektor)
{
    mit_regionalseiten();
    baue(44);
    const QStringList vorher = reiter();
    ffenster->zeige_fenster();
    EXPECT_EQ(reiter().count(QStringLiteral("Gemeinde")), 1);
    // The page takes the index "Wartung" had before, so it stands directly in front of it.
    EXPECT_EQ(reiter().indexOf(QStringLiteral("Gemeinde")), vorher.indexOf(QStringLiteral("Wartung")));
    // Customer version and hooks stay as they are. Only the sector changes, so it alone must take
    // the page away.
    setze_app_modus(2);
    ffenster->zeige_fenster();
    EXPECT_EQ(reiter().count(QStringLiteral("Gemeinde")), 0);
}

TEST_F(ZevavVerwaltung, ZaehlerUndLockEntfernen)
{
    // The administrator right lasts as long as this object, so it has to live until the end of the
    // test.
    CAdministrator admin(true);
    // Two nets are locked by different users, which lets the log line below show whose lock was
    // taken off. The rows must be in the database before the page is shown and reads them.
    ASSERT_TRUE(sql(QStringLiteral(
        "INSERT INTO t_netze VALUES (1, 'X', 'bert', '2024-03-05 14:07:09', 2024, '10042', 'N1', '5'), "
        "(2, 'X', 'carl', '2024-03-06 08:00:00', 2024, '10042', 'N2', '3')")));
    ASSERT_TRUE(sql(QStringLiteral(
        "INSERT INTO t_stoe VALUES (11, 'X', 'bert', '2024-04-01 10:11:12', 2024, 'S1', '10042', 'N1', '5')")));
    baue(0);
    wartung()->tab_subwartung->setCurrentWidget(wartung()->tab_lock_netz);
    zeige_wartung();
    EXPECT_EQ(wartung()->anz_lock_netz->text(), QStringLiteral("2"));
    EXPECT_EQ(wartung()->anz_lock_stoe->text(), QStringLiteral("1"));
    CQTableView* netze = wartung()->ftabelle_netze;
    ASSERT_EQ(netze->model()->rowCount(), 2);

    // Two rows selected: only the one shown higher goes.
    const QAbstractItemModel* m = netze->model();
    // Selected by program, which does not emit clicked(). The signal is therefore emitted by hand
    // below, as the administration learns from it which lock table is meant.
    netze->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(1, m->columnCount() - 1)),
                                    QItemSelectionModel::Select);
    // The click names row 1, but row 0 has to be removed: the click chooses the table, the
    // selection chooses the row.
    emit netze->clicked(netze->model()->index(1, 0));
    EXPECT_EQ(fverwaltung->gib_gewaehlte_locktabelle(), netze);
    // Id and lock holder are taken from the view before the removal, because the table is loaded
    // again afterwards. This also keeps the test independent of the order in which the two nets
    // are shown.
    const QString id = netze->gib_zellwert(0, 0).toString();
    const QString wer = netze->gib_zellwert(0, 1).toString();
    CBVLogSammler log;
    fverwaltung->slot_deleteLock();
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Lock Netz (ID=%1, gelockt von '%2') entfernt").arg(id, wer)));
    EXPECT_EQ(spalte(QStringLiteral("SELECT count(*) FROM t_netze WHERE nlock='X'")), QStringList{"1"});
    // The name column is not emptied. It now holds "anna" in place of the former lock holder.
    EXPECT_EQ(spalte(QStringLiteral("SELECT nnamelock FROM t_netze WHERE netzid=%1").arg(id)), QStringList{"anna"});
    EXPECT_EQ(wartung()->anz_lock_netz->text(), QStringLiteral("1"));
    EXPECT_EQ(netze->model()->rowCount(), 1);
    // The chosen table is forgotten after a removal, so a second call cannot take off the next
    // lock by accident. The lines below check just that: one lock is left and stays.
    EXPECT_EQ(fverwaltung->gib_gewaehlte_locktabelle(), nullptr);

    // Without a preceding click nothing happens.
    netze->selectRow(0);
    fverwaltung->slot_deleteLock();
    EXPECT_EQ(spalte(QStringLiteral("SELECT count(*) FROM t_netze WHERE nlock='X'")), QStringList{"1"});

#ifdef ORVESTA_TEST_ARTEFAKTE
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(ffenster->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/verwaltung_wartung_zevav.png")));
#endif
    // Checked at the end, while the page is shown and laid out, since a text can be measured only
    // against the real size of its widget.
    EXPECT_TRUE(pruefe_texte_passen(wartung()));
}

TEST_F(ZevavVerwaltung, FehlgeschlagenesEntfernenNichtAlsEntferntProtokolliert)
{
    CAdministrator admin(true);
    ASSERT_TRUE(sql(QStringLiteral(
        "INSERT INTO t_stoe VALUES (11, 'X', 'bert', '2024-04-01 10:11:12', 2024, 'S1', '10042', 'N1', '5')")));
    baue(0);
    wartung()->tab_subwartung->setCurrentWidget(wartung()->tab_lock_stoe);
    zeige_wartung();
    CQTableView* stoerungen = wartung()->ftabelle_stoerungen;
    ASSERT_EQ(stoerungen->model()->rowCount(), 1);
    // Both are needed: the selection gives the row and the signal below gives the table.
    stoerungen->selectRow(0);
    emit stoerungen->clicked(stoerungen->model()->index(0, 0));
    // The table is renamed only after the view has read its row. The lock can still be chosen and
    // its id and holder are known, but the statement that should remove it fails.
    ASSERT_TRUE(sql(QStringLiteral("ALTER TABLE t_stoe RENAME TO t_stoe_weg")));
    CBVLogSammler log;
    fverwaltung->slot_deleteLock();
    // The two checks do not overlap: in the failure text "nicht" follows the bracket, so the
    // success text is not a part of it.
    EXPECT_FALSE(log.enthaelt(QStringLiteral("Lock Störung (ID=11, gelockt von 'bert') entfernt")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Lock Störung (ID=11, gelockt von 'bert') nicht entfernt")));
}

TEST_F(ZevavVerwaltung, VerwaltungsaktionenNurFuerAdministratoren)
{
    CAdministrator admin(false);
    ASSERT_TRUE(sql(QStringLiteral(
        "INSERT INTO t_netze VALUES (1, 'X', 'bert', '2024-03-05 14:07:09', 2024, '10042', 'N1', '5')")));
    int geloescht = 0;
    // The hook is replaced with a counter before baue(), so a deletion that gets past the refusal
    // is counted and no data is touched.
    gib_zevav_verwaltung_anbindung().loesche_vadro_egebiete = [&geloescht](int) { ++geloescht; };
    baue(1);
    wartung()->tab_subwartung->setCurrentWidget(wartung()->tab_lock_netz);
    zeige_wartung();
    CQTableView* netze = wartung()->ftabelle_netze;
    ASSERT_EQ(netze->model()->rowCount(), 1);
    netze->selectRow(0);
    // A row is selected and its table chosen, so the missing right is the only thing left that can
    // stop the removal.
    emit netze->clicked(netze->model()->index(0, 0));
    // Messages collected while the window was built are dropped, so the count of three at the end
    // belongs to the three calls below.
    fboxen.leere();
    fverwaltung->slot_deleteLock();
    fverwaltung->slotErzeugeNBTabelle();
    wartung()->checkBoxLoeschAlle->setChecked(true);
    fverwaltung->slotLoeschVadroEGebiete();
    EXPECT_EQ(spalte(QStringLiteral("SELECT nlock FROM t_netze")), QStringList{"X"});
    // The refusal must come before any SQL, so the operator table may not even exist as an empty
    // one. The query reads the SQLite catalogue.
    EXPECT_EQ(spalte(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='ux_netzbetreiber'")),
              QStringList{"0"});
    EXPECT_EQ(geloescht, 0);
    EXPECT_EQ(fboxen.texte().count(QStringLiteral("Funktion nur für Administratoren verfügbar.")), 3);
}

TEST_F(ZevavVerwaltung, NetzbetreibertabelleErzeugenUndZeigen)
{
    CAdministrator admin(true);
    // The operator maps are static and shared by the whole process. They are emptied before the
    // test and again at its end, as TearDown() does not touch them.
    CNetzBetreiberData::namen().clear();
    CNetzBetreiberData::aktive_namen().clear();
    CNetzBetreiberData::betreiber().clear();
    const std::pair<const char*, const char*> betreiber[] = {{"100", ""}, {"200", "del"}, {"300", ""}};
    for (const auto& [nummer, status] : betreiber) {
        const CQString n(nummer);
        CNetzBetreiberData::namen()[n] = CQString(QStringLiteral("Betreiber ") + nummer);
        // Operator 200 carries the status "del" and is left out of the active names, as a deleted
        // operator would be. Wrapping the status in a QByteArray compares the text; two plain char
        // pointers would compare addresses.
        if (QByteArray(status) != "del") CNetzBetreiberData::aktive_namen()[n] = CNetzBetreiberData::namen()[n];
        CNetzBetreiberData::betreiber()[n] = std::make_shared<CNetzBetreiberData>(
            n, CNetzBetreiberData::namen()[n], CQString(), CQString(), CQString(), CQString("BY"), CQString(),
            CQString(status), CQString("BNA") + n, CQString("1"));
    }
    baue(0);
    CBVLogSammler log;
    fverwaltung->slotErzeugeNBTabelle();
    // Of the three operators only 100 and 300 are written; 200 is left out.
    EXPECT_EQ(spalte(QStringLiteral("SELECT nummer FROM ux_netzbetreiber ORDER BY nummer")),
              QStringList({"100", "300"}));
    // The table can be created only once, so its button is switched off and the new table is shown
    // at once through fmodell_nb.
    EXPECT_FALSE(wartung()->pErzeugeNBTabelle->isEnabled());
    ASSERT_NE(wartung()->fmodell_nb, nullptr);
    EXPECT_EQ(wartung()->ftabelle_nb->model(), wartung()->fmodell_nb);
    EXPECT_EQ(wartung()->fmodell_nb->rowCount(), 2);
    EXPECT_EQ(wartung()->fmodell_nb->headerData(2, Qt::Horizontal).toString(), QStringLiteral("NB-Name"));

    // The slot can still be called directly although the button is off. It must find the existing
    // table and only report it.
    fverwaltung->slotErzeugeNBTabelle();
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Tabelle 'ux_netzbetreiber' bereits erzeugt")));
    CNetzBetreiberData::namen().clear();
    CNetzBetreiberData::aktive_namen().clear();
    CNetzBetreiberData::betreiber().clear();
}

TEST_F(ZevavVerwaltung, RechtsklickBietetLockLoeschenAn)
{
    ASSERT_TRUE(sql(QStringLiteral(
        "INSERT INTO t_stoe VALUES (11, 'X', 'bert', '2024-04-01 10:11:12', 2024, 'S1', '10042', 'N1', '5')")));
    baue(0);
    wartung()->tab_subwartung->setCurrentWidget(wartung()->tab_lock_stoe);
    zeige_wartung();
    CQTableView* stoerungen = wartung()->ftabelle_stoerungen;
    ASSERT_EQ(stoerungen->model()->rowCount(), 1);
    // The position comes from the laid-out view, so the page has to be shown first. The events go
    // to the viewport because an item view takes its mouse input there.
    const QPoint stelle = stoerungen->visualRect(stoerungen->model()->index(0, 1)).center();
    QTest::mousePress(stoerungen->viewport(), Qt::RightButton, Qt::NoModifier, stelle);
    QTest::mouseRelease(stoerungen->viewport(), Qt::RightButton, Qt::NoModifier, stelle);
    // A right click chooses the lock table just as clicked() does, so the menu entry has a table
    // to work on.
    EXPECT_EQ(fverwaltung->gib_gewaehlte_locktabelle(), stoerungen);
    QList<QAction*> aktionen;
    // The menus are looked up as children of the table. Nothing in the test closes a menu, so it
    // has to open without blocking the mouse calls above.
    for (QMenu* menue : stoerungen->findChildren<QMenu*>()) aktionen << menue->actions();
    ASSERT_EQ(aktionen.size(), 1);
    EXPECT_EQ(aktionen[0]->text(), QStringLiteral("Lock löschen"));
    EXPECT_EQ(aktionen[0]->toolTip(), QStringLiteral("Lockeintrag Störung entfernen"));
    EXPECT_EQ(aktionen[0]->statusTip(), QStringLiteral("Entfernen Lockeintrag"));
}

TEST_F(ZevavVerwaltung, DatenaktionenMitFrageUndDatei)
{
    CAdministrator admin(true, 2);
    std::vector<int> geloescht;
    std::vector<QString> importe;
    SZevavVerwaltungAnbindung& a = gib_zevav_verwaltung_anbindung();
    a.loesche_vadro_egebiete = [&geloescht](int jahr) { geloescht.push_back(jahr); };
    a.importiere_oskil_gemeinden = [&importe](const CQString& datei) { importe.push_back(QStringLiteral("oskil:") + datei); };
    a.importiere_vadro_gemeinden = [&importe](const CQString& datei) { importe.push_back(QStringLiteral("vadro:") + datei); };
    // The command services are process-wide and not part of what TearDown() restores, so the test
    // keeps a copy and sets it again at the end.
    const SBefehlsDienste alt = gib_befehlsdienste();
    QStringList titel;
    SBefehlsDienste d;
    // Stands in for the file dialog. It notes title and filter, writes the path into the directory
    // setting it was given and returns the same path, so no dialog opens.
    d.waehle_datei_lesen = [&titel](QWidget*, CQStringSteuer* verzeichnis, const QString& filter, const QString& t) {
        titel << t + QLatin1Char('|') + filter;
        verzeichnis->setze_qwert(CQString("/daten/gemeinden.csv"));
        return QStringLiteral("/daten/gemeinden.csv");
    };
    setze_befehlsdienste(d);
    baue(20);
    // The answer has to be prepared before the slot is called, because the question blocks the
    // slot until a button is pressed.
    const auto antworte = [](const QString& knopf) { beantworte_frage(knopf); };
    CBVLogSammler log;
    wartung()->spinBoxLoeschJahr->setValue(2015);
    antworte(QStringLiteral("Nein"));
    fverwaltung->slotLoeschVadroEGebiete();
    antworte(QStringLiteral("Ja"));
    fverwaltung->slotLoeschVadroEGebiete();
    // The year box still holds 2015. The tick for all years takes precedence, and the hook then
    // gets 0 instead of a year.
    wartung()->checkBoxLoeschAlle->setChecked(true);
    antworte(QStringLiteral("Ja"));
    fverwaltung->slotLoeschVadroEGebiete();
    // Three calls lead to two deletions: "Nein" adds nothing, the first "Ja" adds 2015, the second
    // one 0.
    EXPECT_EQ(geloescht, std::vector<int>({2015, 0}));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Alle Erdschlussgebiete des Jahres 2015 aus Datenbank werden gelöscht")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Alle Erdschlussgebiete aus Datenbank werden gelöscht")));

    // Customer version 20: the municipalities of the other versions.
    EXPECT_FALSE(wartung()->push_Gemeinden->isHidden());
    fverwaltung->slotGemeinden();
    // Both import hooks write into one list with their own prefix. A single "oskil:" entry thus
    // also shows that the other import did not run.
    EXPECT_EQ(importe, std::vector<QString>({"oskil:/daten/gemeinden.csv"}));
    EXPECT_EQ(titel, QStringList({"CSV-Datei auswählen|Gemeinde (*.csv)"}));
    EXPECT_EQ(gib_sv_privat_dirs_impvadroexcel().gib_qwert(), CQString("/daten/gemeinden.csv"));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Importiere Gemeinden aus /daten/gemeinden.csv")));
    setze_befehlsdienste(alt);
    // The fake dialog left its path in this setting, which outlives the test, so it is emptied
    // again.
    gib_sv_privat_dirs_impvadroexcel().setze_qwert(CQString());
}

TEST_F(ZevavVerwaltung, ModulErzeugtDieVerwaltung)
{
    const SZevavAnbindung alt = gib_zevav_anbindung();
    registriere_zevav_verwaltung();
    // Calling an empty std::function would throw, so the test stops here if the registration did
    // not fill the hook.
    ASSERT_TRUE(static_cast<bool>(gib_zevav_anbindung().erzeuge_verwaltung));
    setze_kundenversion(0);
    ffenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
    CZevavVerwaltung* v = gib_zevav_anbindung().erzeuge_verwaltung(&fhaupt);
    // The factory returns a bare pointer. The fixture takes it over, so TearDown() deletes it
    // before the window like one built by baue().
    fverwaltung.reset(v);
    ASSERT_NE(v->gib_wartung(), nullptr);
    // The new administration has entered itself in the window, at the first place.
    EXPECT_EQ(ffenster->gib_verwaltung(0), v);
    gib_zevav_anbindung() = alt;
}

TEST_F(ZevavVerwaltung, OhneDatenbankStricheUndGesperrteDaten)
{
    // The database goes before the window is built, so the administration never sees an open
    // connection.
    fdb.reset();
    baue(0);
    wartung()->tab_subwartung->setCurrentWidget(wartung()->tab_daten);
    zeige_wartung();
    // Without a database the number of locks is unknown, so each counter shows a dash and not 0,
    // which would mean that nothing is locked. The hidden counters are included.
    for (QLabel* l : {wartung()->anz_lock_netz, wartung()->anz_lock_stoe, wartung()->anz_lock_schaden,
                      wartung()->anz_lock_struktur, wartung()->anz_lock_region, wartung()->anz_lock_standort})
        EXPECT_EQ(l->text(), QStringLiteral("-")) << l->objectName().toStdString();
    EXPECT_FALSE(wartung()->tl_lock_netz->isEnabled());
    // The slot is called with the index a change to the data tab would deliver. It locks the
    // content of the page and not only single buttons.
    fverwaltung->slotZevavChanged(wartung()->tab_subwartung->indexOf(wartung()->tab_daten));
    EXPECT_FALSE(wartung()->tab_daten->isEnabled());
}

TEST_F(ZevavVerwaltung, NetzbetreibertabelleOhneRechtNurZumLesen)
{
    // The table is created by hand, so zeige_nb_tabelle() is tested without slotErzeugeNBTabelle()
    // and its own check of the right.
    ASSERT_TRUE(sql(QStringLiteral("CREATE TABLE ux_netzbetreiber (id INT PRIMARY KEY, nummer VARCHAR(40), "
                                   "name VARCHAR(80), bundesland VARCHAR(80), bnanummer VARCHAR(40), "
                                   "bnanetznr VARCHAR(40), status VARCHAR(40))")));
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_netzbetreiber (id, nummer) VALUES (1, 'N1')")));
    baue(0);
    {
        // The inner block ends the missing right before the next object grants it, so the two
        // never overlap.
        CAdministrator admin(false, 2);
        fverwaltung->zeige_nb_tabelle();
        ASSERT_NE(wartung()->fmodell_nb, nullptr);
        EXPECT_EQ(wartung()->ftabelle_nb->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    CAdministrator admin(true, 2);
    fverwaltung->zeige_nb_tabelle();
    // Showing the table again sets the edit triggers anew. The same view changes from read-only to
    // editable, and the row stays.
    EXPECT_EQ(wartung()->ftabelle_nb->editTriggers(),
              QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    EXPECT_EQ(wartung()->fmodell_nb->rowCount(), 1);
}

}  // namespace
