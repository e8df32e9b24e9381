// The gas module's actions reach the message list and the two filters: the
// list opens in the main window's MDI area and follows the module's
// refresh, the fault filter opens under the main window, the net filter in
// a sub-window whose close box keeps the edits.
#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/gas/navigation/gas_filter_testhilfen.h"

#include "gas/model/cgasschluessel.h"
#include "gas/navigation/cgasfilter.h"
#include "gas/navigation/cgasmeldungsliste.h"
#include "gas/navigation/cgasnetzfilter.h"
#include "gas/navigation/gas_meldungen_registrierung.h"

#include "foundation/gui/covmisc.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// The tests call the module's slots and then look up the window that appeared, because the slots
// hand nothing back. Registration in SetUp connects the commands for the message list and the
// filters, so it has to come before any slot call. Windows that delete themselves on close do so
// through a posted event; the tests deliver it by hand, as no event loop is running, and then
// check that the window is gone.
class GasFilterModul : public GasModulTest {
protected:
    void SetUp() override
    {
        GasModulTest::SetUp();
        registriere_gas_meldungen_und_filter();
    }
    void TearDown() override
    {
        // The test of the message list changes the application mode, which outlives the fixture,
        // so it is set back here.
        setze_app_modus(0);
        GasModulTest::TearDown();
    }
    CGasFilterZurueck fzurueck;
};

// Returns the first widget of type T in the whole application, or null. The order of allWidgets()
// is not defined, so the result is clear just while a single T exists; a window waiting for its
// deferred delete is still found.
template <typename T>
T* finde_fenster()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<T*>(w)) return t;
    return nullptr;
}

TEST_F(GasFilterModul, MeldungslisteImMdiBereichFolgtDerAktualisierung)
{
    modul->SlotMeldliste_aktiv();
    CGasMeldungsliste* liste = CGasMeldungsliste::gib_offene_liste();
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->gib_unterfenster()->mdiArea(), gib_mdi_bereich());
    // The fault carries no net and the message text in both key parts, which makes it a candidate
    // for the list. Once added it stays among the loaded faults and is not deleted here.
    auto* s = new CGasStoerung(CGasSchluessel(99, gib_text_meldung(), gib_text_meldung(), 2024));
    s->setze_nummer(CQString("M1"));
    CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    setze_app_modus(2);
    modul->SlotAktualisiereMeldungsliste();
    // In mode 2 the refresh leaves the open list as it was, although the fault is already loaded;
    // the same call in mode 1 brings it in.
    EXPECT_TRUE(liste->gib_krit_stoerungen().empty());
    setze_app_modus(1);
    modul->SlotAktualisiereMeldungsliste();
    ASSERT_EQ(liste->gib_krit_stoerungen().size(), 1u);
    EXPECT_EQ(liste->gib_krit_stoerungen().front(), s);
    liste->gib_unterfenster()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CGasMeldungsliste::gib_offene_liste(), nullptr);
    // With the list closed the refresh has no target and must simply return.
    modul->SlotAktualisiereMeldungsliste();
}

TEST_F(GasFilterModul, StoerungsfilterUnterDemHauptfenster)
{
    modul->SlotFilter();
    CGasStoerungsfilter* dialog = finde_fenster<CGasStoerungsfilter>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parentWidget(), fenster);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    dialog->fzeitfensterButton->click();
    dialog->buttonSave->click();
    EXPECT_FALSE(dialog->isVisible());
    // The module's action follows the stored filter when its status is asked for: the time window
    // was saved, so action 5 is checked.
    modul->SlotFilterStatus();
    EXPECT_TRUE(modul->gib_aktion(5)->isChecked());
    // Saving just hides this dialog, so the test has to remove it; otherwise finde_fenster could
    // meet it again later.
    delete dialog;
}

TEST_F(GasFilterModul, NetzfilterImUnterfensterSchliessknopfBehaeltAenderungen)
{
    modul->SlotNetzFilter();
    CGasNetzfilter* dialog = finde_fenster<CGasNetzfilter>();
    ASSERT_TRUE(dialog);
    // A QPointer turns null when the frame is destroyed, so the test can ask about it after the
    // close without touching freed memory.
    QPointer<CQMdiSubWindow> rahmen = dialog->gib_unterfenster();
    ASSERT_TRUE(rahmen);
    EXPECT_EQ(rahmen->mdiArea(), gib_mdi_bereich());
    // The third button stands for type 2, as the types count from 0. The click and the added year
    // go into the stored filter at once, which is why closing the frame without saving keeps them.
    dialog->radioFilter3->click();
    dialog->fuege_jahr_hinzu(CQString("2024"));
    rahmen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(finde_fenster<CGasNetzfilter>(), nullptr);
    EXPECT_TRUE(rahmen.isNull());
    EXPECT_TRUE(ist_gas_netzfilter_aktiv());
    EXPECT_EQ(gib_gas_netzfilter_typ(), 2);
    EXPECT_EQ(gib_gas_netzfilter_jahrtext(), QStringLiteral("2024;"));
    modul->SlotNetzFilterStatus();
    EXPECT_TRUE(modul->gib_aktion(6)->isChecked());
    // "Sichern" closes the dialog and its frame as well.
    modul->SlotNetzFilter();
    dialog = finde_fenster<CGasNetzfilter>();
    ASSERT_TRUE(dialog);
    rahmen = dialog->gib_unterfenster();
    dialog->buttonSave->click();
    // The dialog goes first, then the frame it closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(finde_fenster<CGasNetzfilter>(), nullptr);
    EXPECT_TRUE(rahmen.isNull());
}

}  // namespace
}  // namespace orvesta::test
