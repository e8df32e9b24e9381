// The supply-stage list in the water evaluation window: chosen by its
// method, computed on the worker thread, one table row per stage.
#include "wasser/evaluations/cwasserauswertungcontrol.h"
#include "wasser/evaluations/cwasserauswertvuliste.h"
#include "wasser/evaluations/cwasserawinterface.h"
#include "wasser/evaluations/wasser_auswertungen_registrierung.h"
#include "wasser/evaluations/wasser_listen_registrierung.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/wasser_formular_dienste.h"

#include "tests/wasser/model/wasser_testzugriff.h"

#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/cbasisawinterface.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ctable.h"

#include <QDir>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

// Built on first use, when the QApplication exists, and kept afterwards; the test only closes the
// windows in it. The unnamed namespace keeps it apart from the areas of other tests.
QMdiArea* gib_listen_mdi()
{
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1100, 800);
        m->show();
        return m;
    }();
    return mdi;
}

TEST(WasserListenfenster, VUListeRechnetImHintergrund)
{
    CWasserTestZugriff zugriff;
    // Destroyed before zugriff, at the very end, after the explicit cleanup below has removed
    // windows and faults.
    SWasserNetzeLeeren leeren;
    ASSERT_TRUE(zugriff.ffehler.isEmpty());
    zugriff.netz("100", "N4", 2013, 2)->setze_netzname(CQString("Neubau"));
    CWasserNetze::lese_netze();
    // Marks the data of every network as read, before the fault is added and the evaluation asks
    // for it.
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) netz->setze_daten_gelesen(true);
    CWasserNetz* netz = CWasserNetze::finde_netz_genau(2013, CQString("100"), CQString("N4"));
    auto* s = new CWasserStoerung(netz->gib_schluessel());
    s->setze_nummer(CQString("12"));
    s->setze_netz(netz);
    s->setze_geladen(true);
    CWasserStoerungen::melde_stoerung_an(s);
    // Two stages of 90 minutes each, 8:00 to 9:30 and 10:00 to 11:30, so the table must show two
    // rows for the one fault.
    for (int h : {8, 10}) {
        CWasserVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_beginn(CZeitVDN(10, 3, 2013, h, 0, 0, 0));
        v->setze_ende(CZeitVDN(10, 3, 2013, h + 1, 30, 0, 0));
        // A large count: 90 minutes * 1234567 consumers = 111111030 consumer minutes, a real
        // result above the 99999999 that marks a missing value.
        v->setze_uint(e_wv_i_lv, 1234567);
    }
    const bool aufbau_vorher = einstellung_ist_ja("/Orvesta/AutomatischerAufbauAuswertungen");
    setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", false);
    // The previous interface and the setting above are saved before anything is changed, for the
    // cleanup at the end.
    CBasisAWInterface* alt = gib_aw_interface();
    setze_mdi_bereich(gib_listen_mdi());
    registriere_wasser_auswertungen();
    // The lists have a registration of their own besides the general one. Both come before the
    // window opens, so the slot can find the list by its method.
    registriere_wasser_listenauswertungen();
    aktiviere_wasser_interface();

    auto* eltern = new QObject();
    const FWasserAuswertungen& start = gib_wasser_auswertungsstart();
    // The hook is a callable that may be empty, and calling an empty one would throw.
    ASSERT_TRUE(static_cast<bool>(start));
    const SWasserAuswertungStart ergebnis = start(eltern);
    ASSERT_TRUE(ergebnis.gestartet);
    auto* wirt = qobject_cast<CWasserAuswertungen*>(ergebnis.objekt);
    ASSERT_NE(wirt, nullptr);
    // The window opens with the network statistics; this replaces it with the list. The control is
    // therefore asked for its evaluation only afterwards, and the presets are set on the new
    // object.
    wirt->auswertung_slot(CWasserAuswertVUliste::kMethode);
    auto* c = qobject_cast<CWasserAuswertungControl*>(wirt->gib_control());
    ASSERT_NE(c, nullptr);
    auto* liste = dynamic_cast<CWasserAuswertVUliste*>(c->gib_auswertung());
    ASSERT_NE(liste, nullptr);
    // Year 0 and "Alle" lift the limits on year and operator before the refresh reads them.
    liste->setze_jahr(0);
    liste->setze_netzbetreiber(CQString("Alle"));
    CBasisAuswertungPresentation* fenster = c->fpresentation.data();
    ASSERT_NE(fenster, nullptr);
    ASSERT_NE(fenster->frefreshButton, nullptr);
    QTest::mouseClick(fenster->frefreshButton, Qt::LeftButton);
    // The table may be read only when the worker has finished. Waiting this way keeps events
    // running, so the result can be passed to the window.
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->fthread == nullptr; }, 20000));
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    // Two stage rows (the table adds its empty sum row below).
    ASSERT_GE(tabelle->rowCount(), 2);
    ASSERT_LE(tabelle->rowCount(), 3);
    // Checks the first two rows only, because a third one may be the sum row.
    for (int r = 0; r < 2; ++r) {
        QStringList texte;
        // Collects the text of every cell, so the check does not depend on the column in which
        // network and fault number stand. Cells without an item are left out.
        for (int sp = 0; sp < tabelle->columnCount(); ++sp)
            if (QTableWidgetItem* item = tabelle->item(r, sp)) texte << item->text();
        EXPECT_TRUE(texte.contains(QStringLiteral("N4"))) << texte.join('|').toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("12"))) << texte.join('|').toStdString();
    }
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/wasser");
    QDir().mkpath(ablage);
    QWidget* bild = fenster->window() ? fenster->window() : fenster;
    EXPECT_TRUE(bild->grab().save(ablage + QStringLiteral("/auswertung_vuliste.png")));

    // Deleting the parent takes the evaluation with it, before the windows are closed.
    delete eltern;
    gib_listen_mdi()->closeAllSubWindows();
    // Carries out pending deleteLater calls now, since no event loop follows, and before the main
    // area and the interface are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setze_mdi_bereich(nullptr);
    setze_aw_interface(alt);
    setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", aufbau_vorher);
    // The faults go last, when the evaluation and windows that showed them have been taken down.
    CWasserStoerungen::loesche_alle_stoerungen();
}

}  // namespace
