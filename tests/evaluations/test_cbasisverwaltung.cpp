/*
 * Checks how sector objects attach their rights page to the user administration window and follow
 * the current module. Each sector object is created under a module number, and the window finds it
 * again by that number. Showing the window brings in the page of the current module and takes out
 * that of the previous one; selecting the tab refreshes the page, and closing the window makes the
 * current sector read its master data again. The order matters: a sector object finds the tabs
 * only if the window exists when it is constructed. Module number, rights services and window are
 * global, so the fixture sets and restores them around each test.
 */
#include "evaluations/cbasisverwaltung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/anmeldung/cacluser.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include <gtest/gtest.h>

#include <QTabWidget>

#include <memory>

namespace {

// Counts the refreshes of the rights pages.
class CZaehlDienste : public CRechteDienste {
public:
    void baue_formular(CBasisRechte&) override {}
    void fuehre_aus(CBasisRechte&, ERechteAktion, const QString&, int, const QModelIndex*) override {}
    void aktualisiere(CBasisRechte& seite) override { aktualisiert.push_back(&seite); }
    std::vector<CBasisRechte*> aktualisiert;
};

// A sector object with a rights page, as the sector controllers build it.
class CTestVerwaltung : public CBasisVerwaltung {
public:
    // The base constructor has already set fhaupttabs when this body runs, and it is null when
    // there is no administration window. The page is then left out even if the caller asked for
    // one. Otherwise it becomes a child of the tab widget, hidden until the sector's module is
    // shown.
    explicit CTestVerwaltung(bool mit_rechteseite) : CBasisVerwaltung(nullptr)
    {
        if (mit_rechteseite && fhaupttabs != nullptr) {
            frechte = new CBasisRechte(fhaupttabs, CQString("netze"), true);
            frechte->setObjectName(QStringLiteral("netze"));
            frechte->hide();
        }
    }
    // The two overrides only count their calls, so a test can tell which sector was reached and
    // how often.
    void lese_stammdaten_neu() override { ++fneu_gelesen; }
    void passe_sparten_tabs_an() override { ++fsparten; }
    QWidget* gib_rechte() const { return frechte; }
    int gib_index() const { return frechte_index; }
    bool ist_sichtbar() const { return frechte_sichtbar; }
    int fneu_gelesen = 0;
    int fsparten = 0;
};

class BasisVerwaltung : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        setze_einstellung_wert("/Privat/BVDB-Verbindung", false);
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fdienste = std::make_shared<CZaehlDienste>();
        // Returns the services that were active before, which TearDown hands back.
        fvorher = setze_rechtedienste(fdienste);
        setze_app_modus(0);
    }
    void TearDown() override
    {
        // The sector objects go before the window because their pages are children of its tab
        // widget. The counting services are replaced only after both are gone.
        fsektoren.clear();
        ffenster.reset();
        setze_rechtedienste(fvorher);
        setze_app_modus(0);
        CSessionVars::gib_instanz().setze_modus_wert(0);
    }
    // Has to be called before sektor(), since a sector object looks for the window in its
    // constructor.
    CBenutzerVerwaltung& fenster()
    {
        ffenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
        return *ffenster;
    }
    // The module is set first because the new object is registered under the module current at
    // that moment. It stays set afterwards. The returned reference remains valid when more sectors
    // are added, as the vector moves only the owning pointers.
    CTestVerwaltung& sektor(unsigned modul, bool mit_rechteseite = true)
    {
        setze_app_modus(modul);
        fsektoren.push_back(std::make_unique<CTestVerwaltung>(mit_rechteseite));
        return *fsektoren.back();
    }
    QStringList reiter() const
    {
        QStringList texte;
        for (int i = 0; i < ffenster->tabWidget->count(); ++i) texte << ffenster->tabWidget->tabText(i);
        return texte;
    }

    orvesta::test::CBVMeldungen fmeldungen;
    orvesta::test::CBoxSchliesser fboxen;
    std::shared_ptr<CZaehlDienste> fdienste;
    std::shared_ptr<CRechteDienste> fvorher;
    std::unique_ptr<CBenutzerVerwaltung> ffenster;
    std::vector<std::unique_ptr<CTestVerwaltung>> fsektoren;
};

TEST_F(BasisVerwaltung, NurDieRechteseiteDesAktuellenModulsIstEinReiter)
{
    CBenutzerVerwaltung& f = fenster();
    // The tab count without any sector page; since the page is appended, this is also its expected
    // index.
    const int vorher = f.tabWidget->count();
    CTestVerwaltung& strom = sektor(0);
    CTestVerwaltung& abwasser = sektor(4);
    EXPECT_EQ(f.gib_verwaltung(0), &strom);
    EXPECT_EQ(f.gib_verwaltung(4), &abwasser);
    // The window has no rights page of its own: the sector's tab goes last.
    EXPECT_EQ(strom.gib_index(), -1);

    setze_app_modus(4);
    f.zeige_fenster();
    ASSERT_EQ(f.tabWidget->count(), vorher + 1);
    EXPECT_EQ(f.tabWidget->widget(vorher), abwasser.gib_rechte());
    // Caption and tooltip are derived from the page's name: netze becomes Netze-Rechte.
    EXPECT_EQ(f.tabWidget->tabText(vorher), QStringLiteral("Netze-Rechte"));
    EXPECT_EQ(f.tabWidget->tabToolTip(vorher), QStringLiteral("Verwalten der Netze-Rechte"));
    EXPECT_EQ(f.tabWidget->indexOf(strom.gib_rechte()), -1);
    EXPECT_TRUE(abwasser.ist_sichtbar());
    EXPECT_FALSE(strom.ist_sichtbar());
    EXPECT_EQ(strom.fsparten, 1);

    // Opening again in the same module adds no second tab.
    f.zeige_fenster();
    EXPECT_EQ(f.tabWidget->count(), vorher + 1);

    // Changing the module swaps the pages, so the count stays at one more than before instead of
    // growing to two.
    setze_app_modus(0);
    f.zeige_fenster();
    ASSERT_EQ(f.tabWidget->count(), vorher + 1);
    EXPECT_EQ(f.tabWidget->widget(vorher), strom.gib_rechte());
    EXPECT_EQ(f.tabWidget->indexOf(abwasser.gib_rechte()), -1);
    // isVisibleTo asks whether the page would show along with the window, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(abwasser.gib_rechte()->isVisibleTo(&f));
}

TEST_F(BasisVerwaltung, EigeneRechteseiteBestimmtDiePosition)
{
    CBenutzerVerwaltung& f = fenster();
    auto* eigene = new QWidget(f.tabWidget);
    f.tabWidget->insertTab(1, eigene, QStringLiteral("Rechte"));
    // The window's own rights page has to be known before the sector object is created, which then
    // takes over its index 1. On showing, the sector's page is inserted there and the window's own
    // page moves to 2.
    f.setze_rechteseite(eigene);
    CTestVerwaltung& strom = sektor(0);
    EXPECT_EQ(strom.gib_index(), 1);
    f.zeige_fenster();
    EXPECT_EQ(f.tabWidget->widget(1), strom.gib_rechte());
    EXPECT_EQ(f.tabWidget->widget(2), eigene);
}

TEST_F(BasisVerwaltung, RechtereiterFrischtDieSeiteAuf)
{
    CBenutzerVerwaltung& f = fenster();
    CTestVerwaltung& strom = sektor(0);
    f.zeige_fenster();
    // Starts from another tab, because QTabWidget signals only a real change of index. The list is
    // cleared afterwards to drop refreshes caused by opening the window.
    f.tabWidget->setCurrentIndex(0);
    fdienste->aktualisiert.clear();

    f.tabWidget->setCurrentIndex(f.tabWidget->indexOf(strom.gib_rechte()));
    ASSERT_EQ(fdienste->aktualisiert.size(), 1u);
    EXPECT_EQ(fdienste->aktualisiert[0], strom.gib_rechte());

    // Any other tab only writes the debug line with its text.
    fdienste->aktualisiert.clear();
    // Created just before the change of tab, so that only the line written by this change is
    // counted.
    orvesta::test::CLogSammler log;
    f.tabWidget->setCurrentIndex(0);
    EXPECT_TRUE(fdienste->aktualisiert.empty());
    const QString zeile =
        QStringLiteral("CBasisVerwaltung::slotBaseMainChanged:%1:").arg(f.tabWidget->tabText(0));
    EXPECT_EQ(log.anzahl(zeile), 1) << log.alles().toStdString();
}

TEST_F(BasisVerwaltung, GruppeUndSchliessenErreichenDieObjekte)
{
    CBenutzerVerwaltung& f = fenster();
    CTestVerwaltung& strom = sektor(0);
    CTestVerwaltung& gas = sektor(1);
    // The group chosen in the window reaches the rights pages through a value shared by the class,
    // which is read here without any page object.
    f.setze_gruppen_id(42);
    EXPECT_EQ(CBasisRechte::gib_letzte_gruppe(), 42);

    // Both sectors exist, but closing under module 1 makes only the gas sector read its data
    // again.
    setze_app_modus(1);
    f.zeige_fenster();
    f.close();
    EXPECT_EQ(gas.fneu_gelesen, 1);
    EXPECT_EQ(strom.fneu_gelesen, 0);
}

TEST_F(BasisVerwaltung, OhneFensterBleibtDasObjektUntaetig)
{
    ASSERT_EQ(gib_benutzerverwaltung(), nullptr);
    // A page is requested by default, yet none is built because there are no tabs to hold it.
    // Adapting to the module then has no effect, although the module number matches.
    CTestVerwaltung& strom = sektor(0);
    EXPECT_EQ(strom.gib_rechte(), nullptr);
    strom.passe_an_modul_an();
    EXPECT_FALSE(strom.ist_sichtbar());
    EXPECT_EQ(strom.fsparten, 0);
}

TEST_F(BasisVerwaltung, SektorOhneRechteseiteBekommtKeinenReiter)
{
    CBenutzerVerwaltung& f = fenster();
    const int vorher = f.tabWidget->count();
    CTestVerwaltung& strom = sektor(0, false);
    f.zeige_fenster();
    EXPECT_EQ(f.tabWidget->count(), vorher);
    // Visibility follows the module and not the presence of a tab, so a sector without a page also
    // counts as visible. Module 2 has no sector object here, and showing the window still switches
    // this one off.
    EXPECT_TRUE(strom.ist_sichtbar());
    setze_app_modus(2);
    f.zeige_fenster();
    EXPECT_FALSE(strom.ist_sichtbar());
}

}  // namespace
