// The station list's row action as the result window calls it: it opens the
// fault list of the row's station in the station-filter mode.
#include "zevav/evaluations/causwertstatliste.h"

#include "lokal_server_testhilfe.h"
#include "stoe_testhilfe.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>

namespace {

// Fixture that registers its own MDI area and main widget as the program-wide ones, so controls
// opened by a row action end up below fhaupt, where the test can find them.
class StatlisteFenster : public stoe_test::StoeTest {
protected:
    StatlisteFenster()
    {
        fmdi.resize(1200, 700);
        setze_mdi_bereich(&fmdi);
        fhaupt_vorher = gib_hauptwidget();
        setze_hauptwidget(&fhaupt);
    }
    ~StatlisteFenster() override
    {
        for (CBasisAuswertungControl* c : fhaupt.findChildren<CBasisAuswertungControl*>()) {
            // Deleting the evaluation may take its control with it; the QPointer then turns null
            // and prevents a second delete.
            QPointer<CBasisAuswertungControl> control(c);
            CBasisAuswertungen* auswertung = c->gib_auswertung();
            // Read before the delete, since the evaluation cannot be asked afterwards.
            const bool registriert = auswertung && auswertung->ist_registriert();
            delete auswertung;
            if (!registriert && control) delete control.data();
        }
        fmdi.closeAllSubWindows();
        // No event loop runs here, so pending deleteLater() calls are carried out by hand while
        // both widgets still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The members are destroyed after this body, so the global pointers must let go of them
        // first.
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(fhaupt_vorher);
    }
    QMdiArea fmdi;
    QWidget fhaupt;
    QWidget* fhaupt_vorher = nullptr;
};

TEST_F(StatlisteFenster, ZeilenaktionOeffnetDieStoerungslisteDerStation)
{
    auto n = netz("1", 10, 0);
    CStoerung& st = fehler(n, {1, 1, 2, {}, 600});
    // front() needs a fault with at least one supply stage; its station "TS;7" is the value
    // expected in the filter below.
    st.gib_versorgungsstufen().front()->setze_stkennung(CQString("TS;7"));
    auto a = stoe_test::neue_auswertung<CAuswertStatliste>({221, 55});
    stoe_test::setze_variation(*a, 2, false);
    ASSERT_TRUE(a->werte_aus(false));
    // A single row guarantees that row 0 below is the row of station "TS;7".
    ASSERT_EQ(a->num_of_rows, 1);

    // A protocol call without a row opens nothing.
    a->zeige_maske(-1);
    EXPECT_TRUE(fhaupt.findChildren<CBasisAuswertungControl*>().isEmpty());

    a->zeige_maske(0);
    const QList<CBasisAuswertungControl*> controls = fhaupt.findChildren<CBasisAuswertungControl*>();
    ASSERT_EQ(controls.size(), 1);
    auto* liste = qobject_cast<CAuswertStoeliste*>(controls.front()->gib_auswertung());
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->fawmode, 2);
    EXPECT_TRUE(QString(liste->gib_titel()).endsWith(QStringLiteral(" (Stationsfilter)")));
    // Stays false if filter 47 is not offered at all, so that case fails too.
    bool gesucht = false;
    for (int i = 0; i < liste->num_of_settings; ++i)
        if (liste->gib_filterkennung(i) == 47) {
            // The station must be the first value and the filter ticked; a filled but unticked
            // filter does not pass.
            gesucht = liste->ist_filter_gewaehlt(i) && liste->combo_settings_vector[i].value(0) == "TS;7";
        }
    EXPECT_TRUE(gesucht);
}

}  // namespace
