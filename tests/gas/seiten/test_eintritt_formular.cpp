// The onset pages hosted in the real gas fault form: page A or B on the tab
// "Störungseintritt" by the net's capture scheme before 2011, none from
// 2011; the form's callbacks for supply interruption and accident code and
// the older accident page they update.
#include "gas/seiten/gas_eintrittsseiten_registrierung.h"
#include "gas/seiten/gasstoerungseintritt.h"
#include "gas/seiten/gasstoerungseintritta.h"
#include "gas/seiten/gasstoerungseintrittb.h"

#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/gas/seiten/eintritt_testhilfen.h"

#include <QCheckBox>

using namespace orvesta::test;
using S = EGasStoerungsseite;

namespace {

class GasEintrittImFormular : public GasStoerungsformularTest {
protected:
    static void SetUpTestSuite()
    {
        GasStoerungsformularTest::SetUpTestSuite();
        lies_gas_kataloge();
    }
    void SetUp() override
    {
        GasStoerungsformularTest::SetUp();
        registriere_gas_eintrittsseiten();
        registriere_gas_stoerungsseite(S::unfall_alt, [this](QWidget* eltern, CGasStoerungErfassungWidget*,
                                                             CGasStoerung*) -> CGasStoerungsseite* {
            funfall = new CUnfallAttrappe;
            funfall->setParent(eltern);
            return funfall;
        });
    }
    CGasStoerung* stoerung_mit_schema(int jahr, int schema)
    {
        CGasNetz* n = netz(jahr);
        n->setze_erfassungsmodus(schema);
        return stoerung(n);
    }
    CUnfallAttrappe* funfall = nullptr;
};

TEST_F(GasEintrittImFormular, SeiteNachErfassungsschemaUndJahr)
{
    struct SFall {
        int jahr;
        int schema;
        const char* seite;
    } faelle[] = {{2009, 0, "stoerungwidgetA"}, {2010, 1, "stoerungwidgetB"}, {2012, 1, nullptr}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.jahr * 10 + f.schema);
        CGasStoerung* s = stoerung_mit_schema(f.jahr, f.schema);
        CGasStoerungErfassungWidget formular(nullptr, CQString("CStoerungsfenster"));
        formular.setze_stoerung(s, false);
        QWidget* tab = nullptr;
        for (int i = 0; i < formular.ftabWidget->count(); ++i)
            if (formular.ftabWidget->tabText(i) == QString::fromUtf8("Störungseintritt")) tab = formular.ftabWidget->widget(i);
        if (!f.seite) {
            EXPECT_EQ(tab, nullptr);
            continue;
        }
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->objectName(), QLatin1String(f.seite));
        // The default onset time reached the fault through the page.
        if (f.schema != 0) EXPECT_FALSE(s->gib_zeit(e_gs_v_ta).ist_ungueltig());
    }
}

TEST_F(GasEintrittImFormular, RueckrufeDerSeiteB)
{
    CGasStoerung* s = stoerung_mit_schema(2009, 1);
    CGasStoerungErfassungWidget formular(nullptr, CQString("CStoerungsfenster"));
    formular.setze_stoerung(s, false);
    CGasStoerung::setze_schreibschalter(false);
    auto* b = formular.findChild<GasStoerungseintrittB_widget*>();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(funfall, nullptr);
    // RE "1" on an empty code switches the BNA relevance on; the form shows
    // the code in the page's field.
    waehle(b->fREAuswahl, "1");
    EXPECT_TRUE(s->gib_bool(e_gs_b_BNArelevant));
    EXPECT_EQ(s->gib_string(e_gs_s_re), QLatin1String("1"));
    EXPECT_EQ(b->fREAuswahl->gib_text(), QLatin1String("1"));
    // A US code other than "0" on an empty code sets the DVGW relevance and
    // updates the accident page.
    waehle(b->fUAuswahl, "2");
    EXPECT_TRUE(s->gib_bool(e_gs_b_DVGWrelevant));
    EXPECT_EQ(funfall->uebernommen, 1);
    EXPECT_FALSE(funfall->feld->isEnabled());
    // Cause "99" clears the accident page.
    const int vorher = funfall->geleert;
    waehle(b->fanlassAuswahl, "99");
    EXPECT_EQ(funfall->geleert, vorher + 1);
    EXPECT_EQ(s->gib_string(e_gs_s_us), QLatin1String("0"));
}

TEST_F(GasEintrittImFormular, UnfallcodeNullLaesstDieRelevanz)
{
    CGasStoerung* s = stoerung_mit_schema(2009, 0);
    CGasStoerungErfassungWidget formular(nullptr, CQString("CStoerungsfenster"));
    formular.setze_stoerung(s, false);
    auto* a = formular.findChild<GasStoerungseintrittA_widget*>();
    ASSERT_NE(a, nullptr);
    waehle(a->fUAuswahl, "0");
    EXPECT_FALSE(s->gib_bool(e_gs_b_DVGWrelevant));
    formular.resize(1100, 700);
    formular.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(formular.grab().save(artefakt("eintritt_a_im_formular.png")));
}

// The combined page is placed by no form; a host that attaches itself gets
// its callbacks.
TEST_F(GasEintrittImFormular, KombinierteSeiteMeldetDemAngehaengtenFormular)
{
    CGasStoerung* s = stoerung_mit_schema(2009, 1);
    CGasStoerungErfassungWidget formular(nullptr, CQString("CStoerungsfenster"));
    formular.setze_stoerung(s, false);
    GasStoerungseintritt_widget seite;
    seite.setze_erfassungswidget(&formular);
    seite.setze_stoerung(s);
    waehle(seite.fREAuswahl, "1");
    EXPECT_TRUE(s->gib_bool(e_gs_b_BNArelevant));
    waehle(seite.fEreignisAuswahl, "11");
    EXPECT_TRUE(s->gib_bool(e_gs_b_DVGWrelevant));
    EXPECT_EQ(s->gib_string(e_gs_s_ua), QLatin1String("11"));
}

}  // namespace
