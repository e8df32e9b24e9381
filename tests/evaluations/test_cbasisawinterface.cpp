// The sector interface: the current instance and the base answers that
// depend on settings.
#include "evaluations/cbasisawinterface.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

namespace {

// The current interface and the module number are global state, so both are remembered before each
// test and put back after it.
class BasisAWInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        erzeuge_ovmisc_einstellungen();
        falter = gib_aw_interface();
        fmodus = gib_ux_modus();
    }
    void TearDown() override
    {
        // Tests register interfaces that live on their own stack. Putting the old pointer back
        // keeps the global one from referring to a destroyed object.
        setze_aw_interface(falter);
        setze_ux_modus(fmodus);
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", true);
    }
    CBasisAWInterface* falter = nullptr;
    unsigned fmodus = 0;
};

TEST_F(BasisAWInterface, SpartennameNachModulnummer)
{
    CBasisAWInterface i;
    // Module numbers 0 to 4 each have a sector name; 5 and 99999999 stand for numbers outside that
    // range and give an empty name.
    const struct {
        unsigned modus;
        const char* name;
    } faelle[] = {{0, "zevav"}, {1, "gas"}, {2, "wasser"}, {3, "fernwaerme"}, {4, "abwasser"}, {5, ""},
                  {99999999, ""}};
    for (const auto& f : faelle) {
        setze_ux_modus(f.modus);
        EXPECT_EQ(i.gib_spartenname(), QString(f.name)) << f.modus;
    }
}

TEST_F(BasisAWInterface, AutomatischerAufbauNurBeiJa)
{
    CBasisAWInterface i;
    // The setter's result is checked as well, since a refused write would leave the old value and
    // blur what the next line shows.
    EXPECT_TRUE(setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", true));
    EXPECT_TRUE(i.automatischer_aufbau());
    EXPECT_TRUE(setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", false));
    EXPECT_FALSE(i.automatischer_aufbau());
}

TEST_F(BasisAWInterface, ZuletztGesetztesIstAktuell)
{
    setze_aw_interface(nullptr);
    EXPECT_EQ(gib_aw_interface(), nullptr);
    CBasisAWInterface a, b;
    setze_aw_interface(&a);
    // The second call simply replaces the first; the earlier interface is not kept in a list.
    setze_aw_interface(&b);
    EXPECT_EQ(gib_aw_interface(), &b);
    EXPECT_EQ(b.gib_code_alle_spannungen(), 99999999);
    EXPECT_EQ(b.gib_auswertungsname(3), QString("?aw_name?"));
    EXPECT_TRUE(b.rechnet_im_thread(13));
}

}  // namespace
