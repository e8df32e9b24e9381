// The hint panel opened by the gas fault form's hint button (customer
// version 27): the ticks reach the form's record, "Beenden" makes the form
// check them again, and closing the form closes the panel.
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"

#include "gas/meldung/cgasstoerungshinweis_widget.h"
#include "gas/meldung/gas_kurzmeldung_registrierung.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// These tests let the fault form itself open the hint panel and watch three things: the text of
// the form's hint button, the message boxes and the lifetime of the panel. The fixture sets
// version 27 and registers the windows on top of the base set-up, and tears down in reverse order.
// Each test takes its record from gasgeruch(), clicks the form's button and fetches the panel with
// panel().
class HinweisImFormularTest : public GasStoerungsformularTest {
protected:
    void SetUp() override
    {
        GasStoerungsformularTest::SetUp();
        setze_kundenversion(27);
        registriere_gas_kurzmeldung_und_hinweis();
    }
    void TearDown() override
    {
        registriere_gas_kurzmeldungformular(FGasStoerungFormular());
        setze_kundenversion(0);
        GasStoerungsformularTest::TearDown();
    }
    // The form opens the panel without returning it, so the widgets of the application are
    // searched. Hidden ones count too; null means there is none.
    static CGasStoerungshinweis_widget* panel()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* p = qobject_cast<CGasStoerungshinweis_widget*>(w)) return p;
        return nullptr;
    }
    CGasStoerung* gasgeruch()
    {
        CGasStoerung* m = meldung();
        m->setze_string(e_gs_s_meld_inhalt, CQString("1"));
        m->setze_schreibschutz(false);
        return m;
    }
};

TEST_F(HinweisImFormularTest, HakenImPanelMachenDenHinweisknopfVollstaendig)
{
    CBoxAntwort antwort;
    CGasStoerung* m = gasgeruch();
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(m, true);
    EXPECT_EQ(f.pBHinweis->text(), QStringLiteral("Hinweis für\nFragen/Maßnahmen\nfehlt!"));
    f.pBHinweis->click();
    CGasStoerungshinweis_widget* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gib_stoerung(), m);
    for (QCheckBox* b : {p->fcBWo1, p->fcBWie2, p->fcBAMitteilung, p->fcBAMassnahme}) b->click();
    // Taken before the click, because p dangles once the panel is deleted.
    QPointer<CGasStoerungshinweis_widget> offen(p);
    p->fpBBeenden->click();
    // A deferred delete waits for the event loop, which a test body does not run, so it is forced
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(offen);
    EXPECT_EQ(f.pBHinweis->text(), QStringLiteral("Hinweis für\nFragen/Maßnahmen"));
    EXPECT_TRUE(antwort.texte.isEmpty());
    CQString text;
    EXPECT_TRUE(m->pruefe_gasgeruch_hinweise(text));
}

TEST_F(HinweisImFormularTest, UnvollstaendigBeendetWarntDasFormular)
{
    CBoxAntwort antwort;
    CGasStoerung* m = gasgeruch();
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(m, true);
    f.pBHinweis->click();
    CGasStoerungshinweis_widget* p = panel();
    ASSERT_NE(p, nullptr);
    // One WO answer alone leaves WIE unanswered, which is what the box then names.
    p->fcBWo2->click();
    p->fpBBeenden->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(antwort.texte.size(), 1);
    EXPECT_TRUE(antwort.texte.front().contains("Genau ein Haken für Gasgeruch WIE ist NICHT gesetzt!"));
    EXPECT_EQ(f.pBHinweis->text(), QStringLiteral("Hinweis für\nFragen/Maßnahmen\nfehlt!"));
}

TEST_F(HinweisImFormularTest, DasPanelSchliesstMitDemFormular)
{
    CGasStoerung* m = gasgeruch();
    // On the heap, so that the test can destroy the form while the panel is open.
    auto* f = new CGasStoerungErfassungWidget(nullptr, CQString("CStoerungsfenster"));
    f->setze_stoerung(m, true);
    f->pBHinweis->click();
    QPointer<CGasStoerungshinweis_widget> p(panel());
    ASSERT_TRUE(p);
    delete f;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(p);
    EXPECT_TRUE(CGasStoerung::ist_geladen(m));
}

}  // namespace
}  // namespace orvesta::test
