// The fault-list commands of the module open the real list windows: one
// per mode, brought back while open, made anew after closing, and the
// visible ones refreshed when the module says faults changed.
#include "tests/zevav/app/client/befehle2_testhilfen.h"

#include "zevav/app/fenster_hilfen.h"
#include "zevav/evaluations/cstoerungsliste.h"
#include "zevav/model/cggdatensatz.h"

#include <QMdiArea>
#include <QStandardItemModel>

using namespace orvesta::test;

namespace {

class Stoerungslistenbefehle : public Befehle2Test {
protected:
    Stoerungslistenbefehle()
    {
        for (int art : {0, 1, 3}) vergiss_listenfenster(art);
        fhaupt.show();
    }
    ~Stoerungslistenbefehle() override
    {
        for (int art : {0, 1, 3}) vergiss_listenfenster(art);
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        gib_alle_stoerungen().clear();
        for (CStoerung* s : alle) delete s;
    }
};

TEST_F(Stoerungslistenbefehle, JederBefehlOeffnetSeineListe)
{
    struct SFall {
        void (CUX_Zevav::*slot)();
        int modus;
        const char* titel;
    };
    const SFall faelle[] = {{&CUX_Zevav::SlotListeST, 0, "Störungsliste"},
                            {&CUX_Zevav::SlotListeSF, 1, "Schaltversagerliste"},
                            {&CUX_Zevav::SlotListeND, 3, "Liste noch nicht dokumentierter Störungen"}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.modus);
        (fmodul.*f.slot)();
        auto* liste = qobject_cast<CStoerungsliste*>(gib_listenfenster(f.modus).data());
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->gib_modus(), f.modus);
        EXPECT_EQ(liste->windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_TRUE(liste->isVisibleTo(&fhaupt));
        auto* rahmen = qobject_cast<QMdiSubWindow*>(liste->parentWidget());
        ASSERT_NE(rahmen, nullptr);
        EXPECT_TRUE(fhaupt.fmdi->subWindowList().contains(rahmen));
        // Open: the same window again.
        (fmodul.*f.slot)();
        EXPECT_EQ(gib_listenfenster(f.modus).data(), liste);
        // Closed: the module forgets it at once, the next command makes a new one.
        liste->mclose();
        EXPECT_EQ(gib_listenfenster(f.modus).data(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        (fmodul.*f.slot)();
        EXPECT_NE(gib_listenfenster(f.modus).data(), nullptr);
    }
}

TEST_F(Stoerungslistenbefehle, SichtbareListenWerdenNachAenderungenNeuGefuellt)
{
    fmodul.SlotListeST();
    auto* liste = qobject_cast<CStoerungsliste*>(gib_listenfenster(0).data());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->gib_quellmodell()->rowCount(), 0);
    auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel.jahr = 2024;
    CStoerung* st = stoerung("NEU-1", false);
    st->setze_gg(netz);
    st->setze_ta(CZeitVDN(QDateTime::currentDateTime().addDays(-1)));
    gib_alle_stoerungen().push_back(st);
    aktualisiere_listenfenster();
    ASSERT_EQ(liste->gib_quellmodell()->rowCount(), 1);
    EXPECT_EQ(liste->gib_zeilenstoerungen().at(0), st);
}

}  // namespace
