// The water evaluation window opened through the module's hook: the network
// statistics first, its settings page, a refresh computed on the worker
// thread, an unknown method, a control without main window, and a stored
// configuration of a method the water runner does not know.
#include "wasser/evaluations/cwasserauswertnetz.h"
#include "wasser/evaluations/cwasserauswertungcontrol.h"
#include "wasser/evaluations/cwasserauswertungeinstellungen.h"
#include "wasser/evaluations/cwasserawinterface.h"
#include "wasser/evaluations/wasser_auswertungen_registrierung.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/cux_wasser.h"
#include "wasser/wasser_formular_dienste.h"

#include "tests/support/formpruefung.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/cbasisawinterface.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

// Created on the first call, which comes from a running test, because a widget needs the
// QApplication to exist. The tests share this one area and it is not deleted; TearDown only closes
// the windows inside it.
QMdiArea* gib_test_mdi()
{
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1100, 800);
        m->show();
        return m;
    }();
    return mdi;
}

// A cell without an item reads as an empty text, so a missing value fails the comparison instead
// of dereferencing null.
QString zelle(CTable* t, int r, int s)
{
    QTableWidgetItem* item = t->item(r, s);
    return item ? item->text() : QString();
}

// The text of the next message box, which it closes.
void schliesse_naechste_box(QString& text)
{
    // Call this before the code that opens the box. That code blocks in the box's own event loop,
    // where the queued timer fires, stores the text and closes it. The timer fires once only, and
    // the string must still exist then, since it is captured by reference.
    QTimer::singleShot(0, [&text] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                text = box->text();
                box->accept();
            }
    });
}

class WasserAuswertungsfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zugriff.ffehler.isEmpty());
        zugriff.netz("100", "N1", 2010, 1)->setze_netzname(CQString("Altstadt"));
        zugriff.netz("100", "N2", 2011, 2)->setze_netzname(CQString("Hafen"));
        zugriff.netz("100", "N4", 2013, 2)->setze_netzname(CQString("Neubau"));
        CWasserNetze::lese_netze();
        // One fault for each of the three networks. They can share the number 0001 because each
        // takes the key of its own network.
        for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) {
            auto* s = new CWasserStoerung(netz->gib_schluessel());
            s->setze_nummer(CQString("0001"));
            s->setze_string(116, CQString("Rohrbruch"));
            s->setze_netz(netz);
            s->setze_vollstaendig_gelesen(true);
            CWasserStoerungen::melde_stoerung_an(s);
        }
        for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) netz->setze_daten_gelesen(true);
        // The old value is kept for TearDown because the setting is shared by the whole program.
        // With the automatic build-up off, the tests decide when a computation starts.
        faufbau_vorher = einstellung_ist_ja("/Orvesta/AutomatischerAufbauAuswertungen");
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", false);
        // The current interface has to be saved before the water interface is activated below, or
        // TearDown would have nothing else to put back.
        falter = gib_aw_interface();
        setze_mdi_bereich(gib_test_mdi());
        registriere_wasser_auswertungen();
        aktiviere_wasser_interface();
    }
    // Takes the setup apart before the next test: the faults, then the evaluation through its
    // parent, then the windows, and last the shared interface and setting.
    void TearDown() override
    {
        CWasserStoerungen::loesche_alle_stoerungen();
        // The parent owns the evaluation opened by oeffne. For tests that do not open one the
        // pointer is null, and the delete does nothing.
        delete feltern;
        feltern = nullptr;
        gib_test_mdi()->closeAllSubWindows();
        // Objects released with deleteLater wait for an event loop, and none runs between tests.
        // Delivering these events here destroys them while the main area is still set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_aw_interface(falter);
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", faufbau_vorher);
    }
    // Opens the window the way the module does, through the registered start hook. It returns null
    // if no hook is registered, the start fails or the object has another type. Call it once per
    // test, since feltern keeps a single parent for TearDown.
    CWasserAuswertungen* oeffne()
    {
        feltern = new QObject();
        const FWasserAuswertungen& start = gib_wasser_auswertungsstart();
        if (!start) return nullptr;
        const SWasserAuswertungStart ergebnis = start(feltern);
        if (!ergebnis.gestartet) return nullptr;
        return qobject_cast<CWasserAuswertungen*>(ergebnis.objekt);
    }

    CWasserTestZugriff zugriff;
    SWasserNetzeLeeren leeren;
    QObject* feltern = nullptr;
    bool faufbau_vorher = false;
    CBasisAWInterface* falter = nullptr;
};

TEST_F(WasserAuswertungsfenster, NetzauswertungRechnetImHintergrund)
{
    EXPECT_EQ(gib_aw_interface(), gib_wasser_interface_instanz());
    CWasserAuswertungen* wirt = oeffne();
    ASSERT_NE(wirt, nullptr);
    EXPECT_EQ(wirt->objectName(), QStringLiteral("CWasserAuswertungen"));
    auto* c = qobject_cast<CWasserAuswertungControl*>(wirt->gib_control());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(wirt->gib_aktuelle_auswertung(), 0);
    // Method 0 is the network statistics, so the control must hold this class right after opening,
    // set to the latest year with a network.
    auto* netz = dynamic_cast<CWasserAuswertNetz*>(c->gib_auswertung());
    ASSERT_NE(netz, nullptr);
    EXPECT_EQ(netz->gib_jahr(), 2013);

    CBasisAuswertungPresentation* fenster = c->fpresentation.data();
    ASSERT_NE(fenster, nullptr);
    // The settings page is found by its object name among all children of the window, wherever the
    // layout puts it.
    auto* seite =
        fenster->findChild<CWasserAuswertungEinstellungen*>(QStringLiteral("CWasserAuswertungEinstellungen"));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->fevuLabel->text(), QStringLiteral("NB"));
    EXPECT_EQ(seite->fevuLabel->toolTip(), QStringLiteral("Netzbetreiber"));
    ASSERT_NE(seite->fspgLabel, nullptr);
    EXPECT_EQ(seite->fspgLabel->text(), QStringLiteral("Druck"));

    // The default year 2013 would show N4 alone. Opening year and operator brings in all three
    // networks, as the row count below needs.
    netz->setze_jahr(0);
    netz->setze_netzbetreiber(CQString("Alle"));
    ASSERT_NE(fenster->frefreshButton, nullptr);
    QTest::mouseClick(fenster->frefreshButton, Qt::LeftButton);
    // The control clears fthread when the worker is done. qWaitFor keeps handling events
    // meanwhile, so the result can reach the window; after 20 seconds the test gives up.
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->fthread == nullptr; }, 20000));
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    ASSERT_GE(tabelle->rowCount(), 3);
    // The 2013 network stands in the first row, ahead of those of 2011 and 2010.
    EXPECT_EQ(zelle(tabelle, 0, 0), QStringLiteral("N4"));
    EXPECT_EQ(zelle(tabelle, 0, 1), QStringLiteral("Neubau"));

    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/wasser");
    // The folder has to exist before the picture is saved, because QPixmap::save does not create
    // it.
    QDir().mkpath(ablage);
    QWidget* bild = fenster->window() ? fenster->window() : fenster;
    EXPECT_TRUE(bild->grab().save(ablage + QStringLiteral("/auswertung_netz.png")));

    // The method shown, and -1, change nothing.
    wirt->auswertung_slot(0);
    wirt->auswertung_slot(-1);
    // The same object, not merely the same method: a new evaluation would have lost the year and
    // operator set above.
    EXPECT_EQ(c->gib_auswertung(), netz);
}

TEST_F(WasserAuswertungsfenster, UnbekannteMethodeWarntUndAendertNichts)
{
    CWasserAuswertungen* wirt = oeffne();
    ASSERT_NE(wirt, nullptr);
    auto* c = qobject_cast<CBasisAuswertungControl*>(wirt->gib_control());
    ASSERT_NE(c, nullptr);
    CBasisAuswertungen* vorher = c->gib_auswertung();
    QString text;
    // Has to be queued before the slot runs, because the warning blocks until it is closed.
    schliesse_naechste_box(text);
    wirt->auswertung_slot(21);
    // Method 21 has no name of its own, so the text shows the interface's placeholder. The
    // evaluation shown and the current method number both stay as they were.
    EXPECT_EQ(text, QStringLiteral("'?aw?' ist keine gültige Auswertungs-Methode!"));
    EXPECT_EQ(c->gib_auswertung(), vorher);
    EXPECT_EQ(wirt->gib_aktuelle_auswertung(), 0);
}

TEST_F(WasserAuswertungsfenster, SteuerungOhneHauptfensterUndStartOhneRechnung)
{
    setze_mdi_bereich(nullptr);
    // The control is built while no main area is set, so it has no place for a window and creates
    // no presentation.
    CWasserAuswertungControl ohne(nullptr, CQString("CWasserAuswertungControl"), false);
    EXPECT_EQ(ohne.gib_presentation(), nullptr);
    setze_mdi_bereich(gib_test_mdi());

    // Declared before the control and so destroyed after it, which is why the link between them is
    // cut at the end.
    CWasserAuswertNetz netze(nullptr, CQString());
    CWasserAuswertungControl c(nullptr, CQString("CWasserAuswertungControl"), false);
    netze.setze_steuerung(&c);
    c.setze_auswertung(&netze, 0);
    // Starting this evaluation must neither create a worker thread nor produce rows.
    c.Starten(1);
    EXPECT_EQ(c.fthread, nullptr);
    EXPECT_EQ(netze.num_of_rows, 0);
    // Clears the pointer to the control while both objects exist; the control is destroyed first
    // and would leave it dangling.
    netze.setze_steuerung(nullptr);
}

TEST_F(WasserAuswertungsfenster, GespeicherteUnbekannteMethodeWirdAbgelehnt)
{
    // The water runner has no method 7. The refusal names the stored title and the number, so the
    // user can tell which configuration is meant.
    CBasisAuswertKonf konfiguration(7, CQString("Sieben"), CQString("Sieben"));
    QString text;
    schliesse_naechste_box(text);
    EXPECT_FALSE(starte_wasser_auswertung(&konfiguration, 2013, CQString("Alle"), true, true, true, 3));
    EXPECT_EQ(text, QStringLiteral("'Sieben' (7) ist keine gültige Auswertungs-Methode!"));
}

TEST_F(WasserAuswertungsfenster, StoerungslisteDesMenuesMitEigenerKonfiguration)
{
    // As the module's fault-list command makes it.
    CBasisAuswertKonf* konfiguration = konf_from_string(gib_wasser_standard_stoeliste());
    ASSERT_NE(konfiguration, nullptr);
    // The default string gives the columns; number, operator, stage and mode are then set for all
    // operators and all stages, which 99 stands for.
    konfiguration->setze_nummer(1);
    konfiguration->setze_evu(CQString("Alle"));
    konfiguration->setze_spg(99);
    konfiguration->setze_awmode(1);
    ASSERT_TRUE(starte_wasser_auswertung(konfiguration, 0, CQString("Alle"), true, false, true, 3));
    // value(0) gives null for an empty list, so a window that was not opened fails the check below
    // instead of reading past the end.
    QMdiSubWindow* fenster = gib_test_mdi()->subWindowList().value(0);
    ASSERT_NE(fenster, nullptr);
    auto* ergebnis = fenster->findChild<CBasisAuswertungPresentation*>();
    // findChild looks at descendants only; this covers the case where the window's own widget is
    // to be taken as the presentation.
    if (!ergebnis) ergebnis = qobject_cast<CBasisAuswertungPresentation*>(fenster->widget());
    ASSERT_NE(ergebnis, nullptr);
    // Computed on the worker thread: one row per fault of the networks.
    EXPECT_TRUE(QTest::qWaitFor(
        [ergebnis] { return ergebnis->gib_tabelle() && ergebnis->gib_tabelle()->rowCount() >= 3; }, 20000));
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Störungsliste"));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/wasser");
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/auswertung_stoeliste.png")));
}

}  // namespace
