// The record actions and the dock's record kind follow the active window.
#include "tests/zevav/app/fenster_testformen.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using orvesta::test::CTestformen;
using orvesta::test::CTestHauptfenster;

namespace {

// Fixture with one main window and one module that share an MDI area. The test opens forms in that
// area, hands their windows to the module's slot and reads back which actions are enabled and
// which kinds reached the dock hook.
class AktivesFenster : public ::testing::Test {
protected:
    AktivesFenster() : fmodul(&fhaupt, &fhaupt, false)
    {
        fmodul.fmdi = fhaupt.fmdi;
        // The dock is only passed on to its hook.
        fmodul.fdock = reinterpret_cast<CDockAuswahl*>(&fhaupt);
        // Each call of the hook appends its kind to fart, so an empty vector proves that the dock
        // was left alone, which a single stored value could not show.
        gib_zevav_anbindung().setze_baumtab_modus = [this](CDockAuswahl*, int art) { fart.push_back(art); };
    }
    ~AktivesFenster() override
    {
        // subWindowList returns a list by value, so deleting its windows does not disturb the
        // loop. The forms go here while the module and the main window, members destroyed after
        // this body, still exist.
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        // The pointer really addresses the main window, so it is cleared before fmodul is
        // destroyed.
        fmodul.fdock = nullptr;
    }
    // Copy network, delete network, delete with faults, copy fault, rename,
    // delete fault.
    std::vector<bool> zustand() const
    {
        std::vector<bool> z;
        // The order of this list fixes the positions in the expected vectors of the cases. A null
        // action reads as disabled.
        for (QAction* a : {fmodul.fakt_KopiereNetzDaten, fmodul.fakt_LeereNetzdatenLoeschen,
                           fmodul.fakt_NetzdatenStoerungenLoeschen, fmodul.fakt_KopiereStoerungsDaten,
                           fmodul.fakt_StoerungUmbenennen, fmodul.fakt_StoerungLoeschen})
            z.push_back(a && a->isEnabled());
        return z;
    }
    QMdiSubWindow* fenster(QWidget* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

    orvesta::test::CZugriffsmodus fmodus;
    CTestHauptfenster fhaupt;
    CUX_Zevav fmodul;
    CTestformen fformen;
    std::vector<int> fart;
};

TEST_F(AktivesFenster, AktionenUndDatenbaumFolgenDerForm)
{
    ASSERT_NE(fmodul.fakt_KopiereNetzDaten, nullptr);
    CStoerung stoerung;
    auto* sform = CTestformen::neue_form<CStoerungserfassungWidgetImpl>(fhaupt.fmdi);
    sform->fstoerung = &stoerung;
    auto* leer = CTestformen::neue_form<CStoerungserfassungWidgetImpl>(fhaupt.fmdi);
    auto* nform = CTestformen::neue_form<CNetzDat>(fhaupt.fmdi);
    nform->fnetz = std::make_shared<CGGDatensatz>();
    auto* vform = CTestformen::neue_form<CNetzDat>(fhaupt.fmdi);
    vform->fnetz = std::make_shared<CGGDatensatzVirtuell>();
    auto* anderes = CTestformen::neue_form<CAndereTestform>(fhaupt.fmdi);

    const struct {
        QMdiSubWindow* fenster;
        std::vector<bool> aktionen;
        std::vector<int> art;
    } faelle[] = {
        {fenster(sform), {false, false, false, true, true, true}, {1}},
        {fenster(leer), {false, false, false, true, true, true}, {}},
        {fenster(nform), {true, true, true, false, false, false}, {0}},
        {fenster(vform), {false, true, true, false, false, false}, {0}},
        {fenster(anderes), {false, false, false, false, false, false}, {}},
        {nullptr, {false, false, false, false, false, false}, {}},
    };
    for (size_t i = 0; i < std::size(faelle); ++i) {
        fart.clear();
        // From an enabled state, so that every case shows what it resets.
        for (QAction* a : {fmodul.fakt_KopiereNetzDaten, fmodul.fakt_StoerungLoeschen}) a->setEnabled(true);
        // The slot is reached by name through the meta-object; the direct connection runs it
        // before this call returns, so the checks can follow at once.
        QMetaObject::invokeMethod(&fmodul, "SlotNeuesAktFenster", Qt::DirectConnection,
                                  Q_ARG(QMdiSubWindow*, faelle[i].fenster));
        EXPECT_EQ(zustand(), faelle[i].aktionen) << i;
        // The form without a fault enables the same actions as the one with a fault but reports no
        // kind, so both results need checking.
        EXPECT_EQ(fart, faelle[i].art) << i;
    }
}

}  // namespace
