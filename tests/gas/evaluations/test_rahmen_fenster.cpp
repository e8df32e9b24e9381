// The gas evaluation window opened through the gas command: choosing an
// evaluation, the carry-over of the settings, and a refresh that computes
// the rows in the desktop on the worker thread.

#include "gas/evaluations/cgasauswertungen.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/cbasisawinterface.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ctable.h"
#include "gas/evaluations/cgasauswertungcontrol.h"
#include "gas/evaluations/cgasauswertungeinstellungen.h"
#include "gas/evaluations/cgasawinterface.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_auswertungsrahmen_registrierung.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <atomic>

namespace {

// Opens the evaluation window through the gas command and drives it by button clicks and control
// signals, with counting evaluations registered under the numbers 0 and 1. The fixture fills the
// global net store, replaces factories, interface, MDI area and a setting, and restores or clears
// them afterwards. A choice makes the frame fetch an evaluation from its factory or from the
// cache; a refresh computes on a worker thread, so the table is read only after warte. Two
// counters tell creating an evaluation apart from computing it.
std::atomic<int> g_erzeugt{0};
// Raised in auswerten, which a refresh runs on the worker thread, and read by the test thread,
// hence atomic.
std::atomic<int> g_gerechnet{0};

// Counts the nets of the chosen year by operator: one row per operator.
class CZaehlAuswertung : public CGasAuswertungen {
public:
    // Each factory passes its own number. The count of constructions is how the tests tell a new
    // object from a cached one.
    explicit CZaehlAuswertung(int nummer) : CGasAuswertungen(nullptr, CQString())
    {
        setze_auswertungsnummer(nummer);
        ++g_erzeugt;
    }
    // What the dispatch has handed over when the stored configuration comes.
    bool uebernehme_konfiguration(CBasisAuswertKonf* konf) override
    {
        // The values are copied before the base method runs, because that method takes over the
        // configuration and could change the same fields.
        fjahr_vor_konfiguration = gib_jahr();
        fevu_vor_konfiguration = auswerteevu;
        fstufe_vor_konfiguration = gib_druckstufe();
        fvorlage_vor_konfiguration = ffiltersatz;
        return CGasAuswertungen::uebernehme_konfiguration(konf);
    }
    // -1 stays in place as long as no configuration has been handed over.
    int fjahr_vor_konfiguration = -1;
    CQString fevu_vor_konfiguration;
    int fstufe_vor_konfiguration = -1;
    CGasAuswertSchluessel fvorlage_vor_konfiguration;

    CQString gib_aktive_ueberschrift(int) override { return CQString("Netze"); }
    int gib_aktives_format(int) override { return 0; }
    bool auswerten(int*) override
    {
        ++g_gerechnet;
        // Two key columns, operator and year, and one result column make up the three table
        // columns the window test expects.
        var_col = 2;
        var_typ = {1, 2};
        erg_col = 1;
        // Without clearing, a second run of the same object would add to the old counts and show 4
        // for E1 instead of 2.
        fwerte.clear();
        for (CGasNetz* netz : CGasNetze::gib_netze_jahr(auswertejahr)) {
            // Stage and net number keep their defaults in the key, so all nets of one operator and
            // year share a row. For 2024, E1 is met twice: its row starts at 0, then goes to 1 and
            // 2.
            CGasAuswertSchluessel k;
            k.fbetreiber = netz->gib_schluessel().gib_evunummer();
            k.fjahr = netz->gib_schluessel().gib_jahr();
            auto& zeile = fwerte[k];
            if (zeile.empty()) zeile.push_back(0.0);
            zeile[0] += 1.0;
        }
        return true;
    }
};

QMdiArea* gib_test_mdi()
{
    // Built on first use because a widget needs the application object, which a namespace-scope
    // static could precede. The area stays for the whole run; TearDown only closes its subwindows.
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1100, 800);
        m->show();
        return m;
    }();
    return mdi;
}

class GasAuswertungsfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The net store is global, so nets left by another test would change the counts.
        CGasNetze::loesche_alle();
        // Three nets in 2024 (E1 twice, E2 once), one in 2023.
        CGasNetze::neuesNetz(CGasSchluessel(2, CQString("E1"), CQString("001"), 2024));
        CGasNetze::neuesNetz(CGasSchluessel(3, CQString("E1"), CQString("002"), 2024));
        CGasNetze::neuesNetz(CGasSchluessel(2, CQString("E2"), CQString("001"), 2024));
        CGasNetze::neuesNetz(CGasSchluessel(2, CQString("E1"), CQString("001"), 2023));
        // The present factories are saved before they are overwritten, so that TearDown can
        // register them again. The lambda captures n by value because it outlives the loop.
        for (int n : {0, 1}) {
            fvorher[n] = gib_gas_auswertung_fabrik(n);
            registriere_gas_auswertung(n, [n] { return new CZaehlAuswertung(n); });
        }
        // The counters are shared by the tests, and the exact numbers they expect hold only from
        // 0.
        g_erzeugt = 0;
        g_gerechnet = 0;
        // Automatic building is switched off so that opening the window or choosing an evaluation
        // does not compute; the tests expect g_gerechnet to stay 0 until the button is clicked.
        faufbau_vorher = einstellung_ist_ja("/Orvesta/AutomatischerAufbauAuswertungen");
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", false);
        // Fetched before the next call puts the gas interface in its place.
        falter = gib_aw_interface();
        aktiviere_gas_awinterface();
        setze_mdi_bereich(gib_test_mdi());
        registriere_gas_auswertungsrahmen();
    }
    void TearDown() override
    {
        // The window goes first, while the MDI area, interface and factories it was opened with
        // are still in place.
        delete fhaupt;
        fhaupt = nullptr;
        gib_test_mdi()->closeAllSubWindows();
        // No event loop runs between tests, so pending deleteLater calls are carried out here,
        // before the area is withdrawn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_aw_interface(falter);
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", faufbau_vorher);
        for (int n : {0, 1}) registriere_gas_auswertung(n, fvorher[n]);
        CGasNetze::loesche_alle();
    }
    // Opens the window through the gas command; the frame instance.
    CGasAuswertungen* oeffne()
    {
        fhaupt = new QMainWindow();
        const FGasBefehl& befehl = gib_gas_befehl(EGasBefehl::auswertungen);
        // An empty command or a refused call gives nullptr, which the tests assert on. fhaupt is
        // already set by then, so TearDown deletes the main window in either case.
        if (!befehl || !befehl(fhaupt, 0)) return nullptr;
        return fhaupt->findChild<CGasAuswertungen*>(QStringLiteral("CGasAuswertungen"));
    }
    CBasisAuswertungControl* control(CGasAuswertungen* rahmen)
    {
        return qobject_cast<CBasisAuswertungControl*>(rahmen->gib_steuerung());
    }
    bool warte(CBasisAuswertungControl* c)
    {
        // fthread is null again once the worker has finished. qWaitFor keeps processing events
        // meanwhile, so queued signals can arrive; after 20000 ms it gives up and returns false.
        return QTest::qWaitFor([c] { return c->fthread == nullptr; }, 20000);
    }

    // As a member it is built before SetUp runs, so version 11 already holds when the window
    // opens.
    KundenversionFuerTest fversion{11};
    QMainWindow* fhaupt = nullptr;
    FGasAuswertungFabrik fvorher[2];
    bool faufbau_vorher = false;
    CBasisAWInterface* falter = nullptr;
};

QString zelle(CTable* t, int r, int s)
{
    // A table cell without an item gives a null pointer; read as empty text it fails the
    // comparison instead of crashing.
    QTableWidgetItem* item = t->item(r, s);
    return item ? item->text() : QString();
}

TEST_F(GasAuswertungsfenster, AktualisierenRechnetImDesktop)
{
    CGasAuswertungen* rahmen = oeffne();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(rahmen->ist_registriert());
    CBasisAuswertungControl* c = control(rahmen);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(qobject_cast<CGasAuswertungControl*>(c), nullptr);
    // The window opens on evaluation 0 and, without automatic building,
    // does not compute it.
    EXPECT_EQ(rahmen->aktuelle_auswertung, 0);
    // Opening creates only evaluation 0; number 1 is made when it is first chosen.
    EXPECT_EQ(g_erzeugt.load(), 1);
    EXPECT_EQ(g_gerechnet.load(), 0);
    auto* gewaehlt = dynamic_cast<CZaehlAuswertung*>(c->gib_auswertung());
    ASSERT_NE(gewaehlt, nullptr);
    EXPECT_EQ(gewaehlt->gib_jahr(), 2024);

    CBasisAuswertungPresentation* fenster = c->fpresentation.data();
    ASSERT_NE(fenster, nullptr);
    auto* seite = fenster->findChild<CGasAuswertungEinstellungen*>(QStringLiteral("CGasAuswertungEinstellungen"));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->fevuLabel->text(), QStringLiteral("NB"));
    EXPECT_EQ(seite->fspgLabel->text(), QStringLiteral("Druck"));

    ASSERT_NE(fenster->frefreshButton, nullptr);
    QTest::mouseClick(fenster->frefreshButton, Qt::LeftButton);
    ASSERT_TRUE(warte(c));
    EXPECT_EQ(g_gerechnet.load(), 1);
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    // By hand: 2024 has E1 twice and E2 once; operators descend; sum row 3.
    ASSERT_EQ(tabelle->rowCount(), 3);
    ASSERT_EQ(tabelle->columnCount(), 3);
    EXPECT_EQ(zelle(tabelle, 0, 0), QStringLiteral("E2"));
    EXPECT_EQ(zelle(tabelle, 0, 1), QStringLiteral("2024"));
    EXPECT_EQ(zelle(tabelle, 0, 2), QStringLiteral("1"));
    EXPECT_EQ(zelle(tabelle, 1, 0), QStringLiteral("E1"));
    EXPECT_EQ(zelle(tabelle, 1, 2), QStringLiteral("2"));
    EXPECT_EQ(zelle(tabelle, 2, 2), QStringLiteral("3"));
    EXPECT_EQ(tabelle->horizontalHeaderItem(2)->text(), QStringLiteral("Netze"));

    orvesta::test::pruefe_texte_passen(fenster);
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/gas");
    // save does not create folders, so the path has to exist before the picture is written.
    QDir().mkpath(ablage);
    QWidget* bild = fenster->window() ? fenster->window() : fenster;
    EXPECT_TRUE(bild->grab().save(ablage + QStringLiteral("/auswertung_fenster.png")));

    // A second refresh counts again and shows the same rows.
    QTest::mouseClick(fenster->frefreshButton, Qt::LeftButton);
    ASSERT_TRUE(warte(c));
    // Nothing was changed in between, yet the count goes up: a refresh computes again and does not
    // fall back on the rows it has.
    EXPECT_EQ(g_gerechnet.load(), 2);
    EXPECT_EQ(tabelle->rowCount(), 3);
}

TEST_F(GasAuswertungsfenster, WahlUebertraegtEinstellungenUndNutztDenCache)
{
    CGasAuswertungen* rahmen = oeffne();
    ASSERT_NE(rahmen, nullptr);
    CBasisAuswertungControl* c = control(rahmen);
    ASSERT_NE(c, nullptr);
    auto* netz = dynamic_cast<CZaehlAuswertung*>(c->gib_auswertung());
    ASSERT_NE(netz, nullptr);
    // The first choice, when the window opens, carries nothing over.
    EXPECT_EQ(netz->fjahr_vor_konfiguration, 2024);
    EXPECT_EQ(netz->fvorlage_vor_konfiguration, CGasAuswertSchluessel());
    // The values are set on the evaluation being shown; the next choice has to take them from
    // there and pass them on before the stored configuration arrives.
    netz->setze_jahr(2023);
    netz->ffiltersatz.fjahr = 2023;
    netz->setze_netzbetreiber(CQString("1234"));
    netz->setze_druckstufe(12);

    // The evaluation shown: nothing happens.
    emit c->auswertung_signal(0);
    EXPECT_EQ(g_erzeugt.load(), 1);

    // The results are checked right after the emit, so the whole switch has to happen within this
    // call.
    emit c->auswertung_signal(1);
    EXPECT_EQ(rahmen->aktuelle_auswertung, 1);
    EXPECT_EQ(g_erzeugt.load(), 2);
    auto* liste = dynamic_cast<CZaehlAuswertung*>(c->gib_auswertung());
    ASSERT_NE(liste, nullptr);
    // Were both pointers the same object, the values checked below would prove no carry-over.
    ASSERT_NE(liste, netz);
    EXPECT_EQ(liste->fjahr_vor_konfiguration, 2023);
    EXPECT_EQ(QString(liste->fevu_vor_konfiguration), QStringLiteral("1234"));
    EXPECT_EQ(liste->fstufe_vor_konfiguration, 12);
    EXPECT_EQ(liste->fvorlage_vor_konfiguration.fjahr, 2023);
    EXPECT_EQ(liste->gib_druckstufe(), 12);
    // The stage has to reach the selection record too, not only the value gib_druckstufe returns.
    EXPECT_EQ(liste->fauswahlsatz.fdruckstufe, 12);

    // Back to 0 and to 1 again: both come from the cache.
    emit c->auswertung_signal(0);
    emit c->auswertung_signal(1);
    EXPECT_EQ(g_erzeugt.load(), 2);
    EXPECT_EQ(c->gib_auswertung(), liste);
    // Choices do not compute while automatic building is off.
    EXPECT_EQ(g_gerechnet.load(), 0);
}

}  // namespace
