// The damage list opened as the damage module's command opens it: its
// window, mode, title and the default configuration's columns.
#include "zevav/evaluations/causwertschadenliste.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/shell/camisc.h"
#include "tests/support/formpruefung.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QPointer>

namespace {

// Opens the damage list inside a test MDI area and main widget. SetUp puts both in place and
// empties the stored configuration; TearDown removes the evaluation and its control, then restores
// the former main widget and configuration. The test finds the window through the main widget's
// children.
class SchadenlisteFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        fmdi.resize(1200, 700);
        fmdi.show();
        setze_mdi_bereich(&fmdi);
        fhaupt_vorher = gib_hauptwidget();
        setze_hauptwidget(&fhaupt);
        // The stored text is kept and then emptied, so the start falls back to the default columns
        // whatever was configured before.
        falt = gib_sv_privat_auswertung_konfiguration_schadenliste_hm().gib_qwert();
        gib_sv_privat_auswertung_konfiguration_schadenliste_hm().setze_qwert(CQString());
    }
    void TearDown() override
    {
        for (CBasisAuswertungControl* c : fhaupt.findChildren<CBasisAuswertungControl*>()) {
            // Deleting the evaluation may take its control along. The QPointer turns null in that
            // case, which prevents a second delete below.
            QPointer<CBasisAuswertungControl> control(c);
            CBasisAuswertungen* auswertung = c->gib_auswertung();
            // Has to be read before the delete in the next line; afterwards the evaluation can no
            // longer be asked.
            const bool registriert = auswertung && auswertung->ist_registriert();
            delete auswertung;
            if (!registriert && control) delete control.data();
        }
        fmdi.closeAllSubWindows();
        // Carries out pending deleteLater calls at once, while the MDI area is still set, instead
        // of leaving them to a later event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // fmdi and fhaupt die with the fixture, so the global pointers must let go of them here.
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(fhaupt_vorher);
        gib_sv_privat_auswertung_konfiguration_schadenliste_hm().setze_qwert(falt);
    }
    QMdiArea fmdi;
    QWidget fhaupt;
    QWidget* fhaupt_vorher = nullptr;
    CQString falt;
};

TEST_F(SchadenlisteFenster, StartAusDemSchadensmodul)
{
    ASSERT_TRUE(CAuswertSchadenliste::starte_vom_schadensmodul(false));
    // The control is a child of the main widget, so this search depends on setze_hauptwidget
    // having run in SetUp.
    auto* control = fhaupt.findChild<CBasisAuswertungControl*>();
    ASSERT_TRUE(control);
    auto* liste = qobject_cast<CAuswertSchadenliste*>(control->gib_auswertung());
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->gib_modus(), 1);
    EXPECT_EQ(QString(liste->gib_titel()), QStringLiteral("Schadensliste"));
    EXPECT_EQ(QString(liste->gib_auswerteevu()), QStringLiteral("Alle"));
    // Compares the order as well as the ids.
    EXPECT_EQ(liste->erg_typ, QVector<int>({5, 14, 55, 61}));
    auto* fenster = qobject_cast<CBasisAuswertungPresentation*>(control->gib_presentation());
    ASSERT_TRUE(fenster);
    // Showing the window and processing events lets the layout settle before the texts are checked
    // against their space.
    fenster->show();
    QApplication::processEvents();
    orvesta::test::pruefe_texte_passen(fenster);
}

}  // namespace
