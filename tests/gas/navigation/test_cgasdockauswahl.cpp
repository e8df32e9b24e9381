// The gas data dock: its tabs per variant, the kind of the shown tab, the
// stored width and the group made current after a rebuild.
#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/registrierung_gas.h"
#include "gas/navigation/cgasdockauswahl.h"
#include "gas/navigation/cgaskomponentenbaum.h"
#include "gas/navigation/gas_datenbaum_registrierung.h"

#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QDir>
#include <QResizeEvent>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Reads the tab texts from left to right, so a comparison covers number, order and wording at
// once. The & that marks the shortcut key is part of the text.
QStringList tabtexte(CGasDockAuswahl& dock)
{
    QStringList texte;
    for (int i = 0; i < dock.gib_register()->count(); ++i) texte << dock.gib_register()->tabText(i);
    return texte;
}

class GasDockTest : public GasModulTest {};

TEST_F(GasDockTest, DreiTabsUndTitel)
{
    CGasDockAuswahl dock(nullptr);
    EXPECT_EQ(dock.windowTitle(), "Gas-Datenbaum");
    EXPECT_EQ(tabtexte(dock), (QStringList{"&Netze", "&Störungen", "&Odorierungen"}));
    // Must be an ASSERT: the tree is dereferenced further down, and this pointer is null in the
    // variant without the odorisation tab.
    ASSERT_NE(dock.gib_odorierungsbaum(), nullptr);
    EXPECT_EQ(dock.gib_netzbaum()->headerItem()->text(0), "Netzdaten");
    EXPECT_EQ(dock.gib_stoerungsbaum()->columnCount(), 5);
    EXPECT_EQ(dock.gib_stoerungsbaum()->headerItem()->text(4), "Störungsort");
    EXPECT_EQ(dock.gib_odorierungsbaum()->headerItem()->text(0), "Odorierungen");
    // 99999999 stands for "no kind". A new dock already shows a tab, but has no kind until
    // zeige_art sets one.
    EXPECT_EQ(dock.gib_aktuelle_art(), 99999999);
    EXPECT_TRUE(dock.isAreaAllowed(Qt::RightDockWidgetArea));
    EXPECT_FALSE(dock.isAreaAllowed(Qt::TopDockWidgetArea));
}

class GasDockOesterreichTest : public GasModulTest {
protected:
    // Customer version 4 is the variant whose dock gets two tabs instead of three.
    unsigned kundenversion() const override { return 4; }
};

TEST_F(GasDockOesterreichTest, OhneOdorierungstab)
{
    CGasDockAuswahl dock(nullptr);
    EXPECT_EQ(tabtexte(dock), (QStringList{"&Netze", "&Störungen"}));
    EXPECT_EQ(dock.gib_odorierungsbaum(), nullptr);
    // These three calls have no expectation of their own. They must get by without an odorisation
    // tree, and a null access would end the test.
    dock.aktualisiere_baeume();
    dock.waehle_odorierung(nullptr);
    dock.leere_baeume(true);
}

TEST_F(GasDockTest, ArtDesGezeigtenTabs)
{
    CGasDockAuswahl dock(nullptr);
    dock.zeige_art(1);
    EXPECT_EQ(dock.gib_aktuelle_art(), 1);
    EXPECT_EQ(dock.gib_register()->currentIndex(), 1);
    // The odorisation tab chosen by hand has no kind; zeige_art 2 sets it.
    dock.gib_register()->setCurrentIndex(2);
    EXPECT_EQ(dock.gib_aktuelle_art(), 99999999);
    dock.zeige_art(0);
    EXPECT_EQ(dock.gib_aktuelle_art(), 0);
    dock.zeige_art(2);
    EXPECT_EQ(dock.gib_aktuelle_art(), 2);
    // An unknown kind falls back to the first tab but is stored unchanged, so tab index 0 and kind
    // 7 exist side by side.
    dock.zeige_art(7);
    EXPECT_EQ(dock.gib_register()->currentIndex(), 0);
    EXPECT_EQ(dock.gib_aktuelle_art(), 7);
    // QTabWidget reports index -1 when no tab is current; the kind then goes back to none.
    dock.slotTabBarSelected(-1);
    EXPECT_EQ(dock.gib_aktuelle_art(), 99999999);
}

TEST_F(GasDockTest, BreiteWirdBeiJederGroessenaenderungGespeichert)
{
    CVariableSteuer<int>& gespeichert = gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Breite_Datenbaum");
    gespeichert.setze_wert(0);
    CGasDockAuswahl ohne(nullptr);
    // A stored width of 0 counts as no width, so the dock keeps at least the size its contents
    // need.
    EXPECT_GE(ohne.width(), ohne.minimumSizeHint().width());

    gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Breite_Datenbaum").setze_wert(400);
    CGasDockAuswahl dock(nullptr);
    EXPECT_EQ(dock.minimumWidth(), 400);
    EXPECT_EQ(dock.width(), 400);
    dock.show();
    // The constructor set the minimum to 400, which would clamp this resize. Showing the dock
    // delivers a first size event that lowers the minimum to 400 - 100 = 300, so show() has to
    // come before.
    dock.resize(300, dock.height());
    // Narrower by at most 100 pixels per step.
    EXPECT_EQ(dock.width(), 300);
    EXPECT_EQ(gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Breite_Datenbaum").gib_wert(), 300);
    EXPECT_EQ(dock.minimumWidth(), 200);
    // The minimum is now 300 - 100 = 200, so the requested 100 is clamped to 200, and 200 is also
    // what gets stored.
    dock.resize(100, dock.height());
    EXPECT_EQ(dock.width(), 200);
    EXPECT_EQ(gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Breite_Datenbaum").gib_wert(), 200);
    // The stored width outlives the docks; 0 keeps it from affecting later tests.
    gespeichert.setze_wert(0);
}

TEST_F(GasDockTest, AktualisierenWaehltJahrUndLetztenBetreiber)
{
    gib_sv_gas_druckstufe().setze_wert(E_JA);
    CGasNetze::neuesNetz(CGasSchluessel(3, CQString("111"), CQString("N1"), 2023));
    CGasNetze::neuesNetz(CGasSchluessel(3, CQString("222"), CQString("N2"), 2024));
    // The odorisation gets the same operator and year as the second net, so both trees have a row
    // "222" under 2024 to select.
    COdorierungen::neueOdorierung(CGasSchluessel(99, CQString("222"), CQString("00001"), 2024));
    gib_sv_gas_erfassungsjahr().setze_wert(2024u);
    gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(CQString("222"));
    EXPECT_EQ(gib_gas_evu_zuletzt_verwendet(), "222");
    CGasDockAuswahl dock(nullptr);
    dock.fuelle_baeume();
    ASSERT_NE(dock.gib_netzbaum()->currentItem(), nullptr);
    EXPECT_EQ(dock.gib_netzbaum()->currentItem()->text(0), "222");
    ASSERT_NE(dock.gib_odorierungsbaum()->currentItem(), nullptr);
    EXPECT_EQ(dock.gib_odorierungsbaum()->currentItem()->text(0), "222");
    // A year without operator row: the year row.
    gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(CQString("999"));
    // No net belongs to operator "999", so the selection stops one level higher. The update alone
    // selects anew, without another fuelle_baeume.
    dock.aktualisiere_baeume();
    EXPECT_EQ(dock.gib_netzbaum()->currentItem()->text(0), "2024");
    dock.leere_baeume(true);
    EXPECT_EQ(dock.gib_netzbaum()->topLevelItemCount(), 0);
    EXPECT_EQ(dock.gib_odorierungsbaum()->topLevelItemCount(), 0);
}

TEST_F(GasDockTest, RegistrierteFabrikBautDenDock)
{
    registriere_gas_datenbaum();
    ASSERT_TRUE(static_cast<bool>(gib_gas_datendock_fabrik()));
    QMainWindow fenster;
    // The dock is not deleted here: the window is its parent, and Qt deletes children along with
    // the parent.
    CGasDatenDock* dock = gib_gas_datendock_fabrik()(&fenster);
    ASSERT_NE(dock, nullptr);
    EXPECT_NE(dynamic_cast<CGasDockAuswahl*>(dock), nullptr);
    EXPECT_EQ(dock->gib_dockwidget()->parent(), &fenster);
    dock->setze_baumtab(1);
    EXPECT_EQ(dock->gib_baumtab(), 1);
    // The factory is held outside the test. An empty function takes it out again, so later tests
    // do not find this one registered.
    registriere_gas_datendock(FGasDatenDock());
}

TEST_F(GasDockTest, TexteUndBildschirmfoto)
{
    CGasNetze::neuesNetz(CGasSchluessel(3, CQString("222"), CQString("N2"), 2024));
    CGasDockAuswahl dock(nullptr);
    dock.resize(360, 480);
    dock.fuelle_baeume();
    dock.gib_netzbaum()->expandAll();
    dock.show();
    EXPECT_TRUE(pruefe_texte_passen(&dock));
    // Saving an image does not create missing directories and would return false without this
    // step.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(dock.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_datenbaum.png")));
}

}  // namespace
}  // namespace orvesta::test
