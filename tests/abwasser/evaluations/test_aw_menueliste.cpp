// The fault list of the sewage main menu: the module's command runs the
// stored (here the built-in) configuration over the faults of every
// operator.
#include "abwasser/aw_formular_dienste.h"
#include "abwasser/evaluations/aw_auswertungen_registrierung.h"
#include "abwasser/evaluations/cawauswertstoeliste.h"
#include "abwasser/evaluations/cawauswertungcontrol.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/registrierung_abwasser.h"

#include "tests/abwasser/model/aw_testzugriff.h"
#include "tests/abwasser/test_aw_modul_hilfen.h"

#include "evaluations/cbasisawinterface.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

using namespace orvesta::test;

namespace {

// Runs the menu command for the fault list on two operators' networks held in memory and counts
// the rows. The fixture changes state shared by the whole process: the setting for automatic
// building, the stored list configuration and the sector interface. SetUp keeps the old values
// before it replaces them, and TearDown puts them back before the base class cleans up. The
// command calculates in a thread, so the test has to wait before it reads the list.
class AWMenueliste : public AWModulTest {
protected:
    void SetUp() override
    {
        AWModulTest::SetUp();
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        faufbau_vorher = einstellung_ist_ja("/Orvesta/AutomatischerAufbauAuswertungen");
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", false);
        fkonf_vorher = gib_sv_abwasser_auswertkonf_stoeliste_hm().gib_qwert();
        gib_sv_abwasser_auswertkonf_stoeliste_hm().setze_qwert(CQString());
        // Has to be read before the next two calls, which put the sewage interface in its place.
        falter = gib_aw_interface();
        registriere_aw_auswertungen();
        aktiviere_aw_interface();
    }
    void TearDown() override
    {
        setze_aw_interface(falter);
        gib_sv_abwasser_auswertkonf_stoeliste_hm().setze_qwert(fkonf_vorher);
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", faufbau_vorher);
        AWModulTest::TearDown();
    }
    // A fault of the network with the columns the list shows.
    void stoerung_von(CAWNetz* netz, const char* nummer, int id)
    {
        // The report time is set twice, through its own setter and as the column value, and the
        // fault is marked as read and writable.
        CAWStoerung* s = neue_stoerung(netz, nummer);
        s->setze_id(id);
        const CZeitVDN zeit(3, 2, 2024, 10, 0, 0, 0);
        s->setze_meldezeit(zeit);
        s->setze_zeit(e_as_v_meld_zeit, zeit);
        s->setze_gelesen(true);
        s->setze_darf_schreiben(true);
    }

    awmodell::CAWTestZugriff fzugriff;
    bool faufbau_vorher = false;
    CQString fkonf_vorher;
    CBasisAWInterface* falter = nullptr;
};

TEST_F(AWMenueliste, ZeigtDieStoerungenAllerBetreiber)
{
    CAWNetz* nord = neues_netz("001", 2024, "0815");
    nord->setze_id(1);
    // Same number and year as the first network. The two differ by operator alone, so two rows
    // prove that the list spans operators.
    CAWNetz* sued = neues_netz("001", 2024, "12");
    sued->setze_id(2);
    // Runs once both networks have their ids and before the faults are attached to them.
    CAWNetze::aktualisiere_felder();
    stoerung_von(nord, "S-1", 11);
    stoerung_von(sued, "S-2", 12);

    modul->SlotStoeliste();
    CAWAuswertungControl* c = nullptr;
    // The slot hands back no window, so the control is searched for among the widgets of the
    // application. It is ready once its thread pointer is null; qWaitFor keeps events running
    // meanwhile and gives up after 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&c] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* gefunden = w->findChild<CAWAuswertungControl*>()) c = gefunden;
        return c != nullptr && c->fthread == nullptr;
    }, 20000));
    // The pointer is fetched while the control still exists, as the windows are closed before the
    // list is deleted.
    auto* liste = dynamic_cast<CAWAuswertStoeliste*>(c->gib_auswertung());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->num_of_rows, 2);
    if (QMdiArea* mdi = modul->gib_mdi_bereich()) mdi->closeAllSubWindows();
    // Carries out pending deferred deletions now, so that the closed windows are gone before the
    // list they showed. The list does not go with its control; the test deletes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete liste;
}

}  // namespace
