// The entry form under customer version 1 with the Vadro items: selecting
// the fault-location tab loads the substation tables when needed (a failed
// load is logged and shows nothing again) and shows each item's substation
// from its record; a new earth-fault area on the customer's fault tab
// reaches every item.
#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/entry/vadro_testhilfe.h"

#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/cfehlerorteitem_vadro.h"
#include "zevav/entry/schaltstelle_tab.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"

#include <QLineEdit>
#include <QTabWidget>

using erfassung_test::ErfassungTest;
using orvesta::test::CLogMitschnitt;

namespace {

class ErfassungVadro : public ErfassungTest {
protected:
    ErfassungVadro() : fkv(gib_ovmisc_kundenversion())
    {
        orvesta::test::vergiss_vadro_listen();
        kunde(1);
        setze_kundenversion(1);
        registriere_fehlerortcontainer();
        registriere_fehlerortitems_vadro();
        registriere_schaltstellenseite();
    }
    ~ErfassungVadro() override
    {
        fformen.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        entferne_kundenitem_registrierung(EKundenitem::vadro);
        entferne_kundenitem_registrierung(EKundenitem::ns_vadro);
        gib_stationsdienste().vadro_ist_geladen = {};
        gib_stationsdienste().vadro_lese_daten = {};
        setze_kundenversion(fkv);
        orvesta::test::vergiss_vadro_listen();
    }
    unsigned fkv;
};

TEST_F(ErfassungVadro, FehlerortReiterZeigtUmspannwerkeUndErdschlussgebietKommtAn)
{
    CStoerung* s = stoerung(1, 2, true);
    s->setze_schreibstatus(true);
    s->setze_vadroideinsatz(-1);
    CVDNFehlerort* fe = s->neuer_fehlerort(true);
    fe->setze_uwsw(CQString("Nord\tN1"));
    CStoerungserfassungWidgetImpl* f = form();
    const bool ohne = true;
    f->zeige_stoerung(s, &ohne);
    auto* c = f->findChild<CFehlerortContainerWidget*>(QStringLiteral("CFehlerortContainerWidget"));
    ASSERT_NE(c, nullptr);
    const auto kunden = c->gib_kundenitems();
    ASSERT_EQ(kunden.size(), 1u);
    auto* v = dynamic_cast<CFehlerorteItem_vadro*>(kunden[0]);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->form.fuwnameEdit->text(), "Nord");
    auto* reiter = f->findChild<QTabWidget*>(QStringLiteral("ftabWidget"));
    ASSERT_NE(reiter, nullptr);
    const int fehlerorte = reiter->indexOf(c);
    ASSERT_GE(fehlerorte, 0);
    const auto waehle_fehlerorte = [&] {
        reiter->setCurrentIndex(fehlerorte == 0 ? 1 : 0);
        reiter->setCurrentIndex(fehlerorte);
    };

    // Nothing to load for a fault without customer centre.
    fe->setze_uwsw(CQString("Süd\tS1"));
    waehle_fehlerorte();
    EXPECT_EQ(v->form.fuwnameEdit->text(), "Süd");
    EXPECT_EQ(v->form.fuwkennEdit->text(), "S1");
    EXPECT_EQ(QString(fe->gib_uwsw()), "Süd\tS1");

    // A load that fails is logged and the items stay as they are.
    s->setze_vadroideinsatz(7);
    fe->setze_uwsw(CQString("West\tW1"));
    {
        CLogMitschnitt log;
        waehle_fehlerorte();
        EXPECT_EQ(log.zeilen.filter("lese_daten: Fehler beim Zugriff auf Trafodaten").size(), 1)
            << log.zeilen.join("\n").toStdString();
    }
    EXPECT_EQ(v->form.fuwnameEdit->text(), "Süd");

    // The customer tab's earth-fault area.
    auto* tab = f->findChild<CTabVADRO_OBREKT*>();
    ASSERT_NE(tab, nullptr);
    s->setze_droenmel_betriebsstelle(CQString("EG Nord"));
    emit tab->egebiet_geaendert_signal();
    EXPECT_EQ(QString(fe->gib_netzgrp()), "EG Nord");
    EXPECT_EQ(v->form.fegebietEdit->text(), "EG Nord");
}

}  // namespace
