// The fault-list window as the user starts it from the menu, on the desktop
// of a kora_server process: the list is computed by the server and its rows
// fill the table; its texts and screenshot.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "zevav/db/daten_fassade.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/czevavawinterface.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/netzliste.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/cbasisawinterface.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ctable.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// Opens the fault list in its real window and checks what the user gets to see. The test lends the
// program an MDI area and a main widget, activates the evaluation interface, starts the list and
// waits until rows from the server fill the table. It then looks for the stored fault, checks
// buttons and texts and saves a picture. The tear-down works from the inside out: evaluations,
// windows, pending deletions, global pointers, and the base class at the end.
class StoelisteFensterAmServer : public orvesta::test::KoraServer {
protected:
    void TearDown() override
    {
        for (CBasisAuswertungControl* c : fhaupt.findChildren<CBasisAuswertungControl*>()) {
            // Deleting the evaluation may take its control along; the QPointer turns null in that
            // case and prevents a second delete.
            QPointer<CBasisAuswertungControl> control(c);
            CBasisAuswertungen* auswertung = c->gib_auswertung();
            // Has to be asked before the delete, because the evaluation no longer exists
            // afterwards.
            const bool registriert = auswertung && auswertung->ist_registriert();
            delete auswertung;
            // The control is deleted here only if its evaluation was missing or not registered,
            // and only if it still exists.
            if (!registriert && control) delete control.data();
        }
        fmdi.closeAllSubWindows();
        // Objects marked with deleteLater go away only when this event is delivered; no event loop
        // runs here, so it is sent by hand while the widgets still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The globals point to members of this fixture and would dangle once it is destroyed.
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(fhaupt_vorher);
        setze_aw_interface(faw_vorher);
        gib_netzliste().clear();
        orvesta::test::KoraServer::TearDown();
    }
    QMdiArea fmdi;
    QWidget fhaupt;
    QWidget* fhaupt_vorher = nullptr;
    // Read when the fixture is built, and so before the test activates the module's interface; the
    // tear-down puts this value back.
    CBasisAWInterface* faw_vorher = gib_aw_interface();
};

TEST_F(StoelisteFensterAmServer, MenuelisteMitZeilenVomServer)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    entry_am_server::CDesktopAnmeldung carla(ziel, "carla", "Kennwort-Carla", "pc-liste");
    ASSERT_TRUE(carla.ist_angemeldet());
    // The desktop's networks as it reads them from the server.
    auto netz = CDatenFassade::gib_instanz().holeNetz(fnetz_id);
    ASSERT_TRUE(netz);
    gib_netzliste().clear();
    gib_netzliste().push_back(netz);

    fmdi.resize(1600, 900);
    fmdi.show();
    // Area and main widget must be set before the list starts: the control is later searched for
    // among the children of fhaupt.
    setze_mdi_bereich(&fmdi);
    fhaupt_vorher = gib_hauptwidget();
    setze_hauptwidget(&fhaupt);
    // The module's evaluation interface, as at the module's start.
    aktiviere_zevav_auswertung();
    ASSERT_TRUE(ist_auswertungsklasse_registriert(1));
    ASSERT_TRUE(starte_stoerungsliste(CAuswertStoeliste::gib_konf_stoerungsliste(), 1, false, true, true));
    auto* control = fhaupt.findChild<CBasisAuswertungControl*>();
    ASSERT_TRUE(control);
    // The cast gives null if the control has some other kind of presentation, and the ASSERT then
    // stops before the table is used.
    auto* fenster = qobject_cast<CBasisAuswertungPresentation*>(control->gib_presentation());
    ASSERT_TRUE(fenster);
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_TRUE(tabelle);
    // The rows may arrive after the start has returned. qWaitFor keeps the event loop running
    // meanwhile, for 30 seconds at most, and stops as soon as one row is there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabelle->rowCount() > 0; }, 30000)) << kora.ausgabe().toStdString();
    // The stored fault, as the server lists it.
    bool gefunden = false;
    // Searches every cell, so the test does not depend on the order of the columns. Cells without
    // an item return null and are skipped.
    for (int r = 0; r < tabelle->rowCount(); ++r)
        for (int c = 0; c < tabelle->columnCount(); ++c)
            if (tabelle->item(r, c) && tabelle->item(r, c)->text() == QStringLiteral("ST-1")) gefunden = true;
    EXPECT_TRUE(gefunden);

    // If the window sits inside a frame, the frame must be resized, as the window takes its size
    // from it; otherwise it is resized directly.
    QWidget* rahmen = fenster->parentWidget() ? fenster->parentWidget() : fenster;
    rahmen->resize(1500, 650);
    rahmen->show();
    // Lets Qt handle the pending resize and show events, so that the checks and the picture see
    // the final layout.
    QApplication::processEvents();
    // Every shown button says what it does.
    for (QPushButton* knopf : fenster->findChildren<QPushButton*>())
        if (knopf->isVisibleTo(fenster))
            EXPECT_TRUE(!knopf->text().isEmpty() || !knopf->icon().isNull()) << knopf->objectName().toStdString();
    orvesta::test::pruefe_texte_passen(fenster);
    // Saving does not create missing folders, so the path is made first; an existing folder is no
    // error.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/auswertung_stoeliste.png");
    EXPECT_TRUE(fenster->grab().save(bild)) << bild.toStdString();

    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
