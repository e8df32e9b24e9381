#include <gtest/gtest.h>

#include <typeinfo>

#include "foundation/core/variables/csteuervarinterface.h"
#include "foundation/core/variables/cvariablesteuerui.h"
#include "foundation/core/variables/cwert.h"

namespace {

// Hook that records what it is handed.
class CMerkHook : public CSteuerVarInterface {
public:
    void uebernimm_wert(const CVariableBasis* variable, const CWert& wert) override {
        ++faufrufe;
        fvariable = variable;
        ftyp = wert.gib_typ();
        if (const auto* w = dynamic_cast<const CWertT<int>*>(&wert)) fwert = *w->gib_wert();
    }
    int faufrufe = 0;
    const CVariableBasis* fvariable = nullptr;
    int ftyp = -1;
    int fwert = 0;
};

// Restores the default hook.
struct HookZurueck {
    ~HookZurueck() { setze_steuervar_interface(nullptr); }
};

}  // namespace

TEST(CWert, TypcodesUndZuweisung) {
    CWertDT<int> a(3), b(9);
    EXPECT_EQ(a.gib_typ(), 3);
    a.weise_zu(b);
    EXPECT_EQ(*a.gib_wert(), 9);
    EXPECT_EQ(a.gib_wert(), &a.fwert);
    a.setze_wert(11);
    EXPECT_EQ(a.fwert, 11);

    EXPECT_EQ(CWertDT<double>(1.0).gib_typ(), 0);
    EXPECT_EQ(CWertDT<unsigned int>(1u).gib_typ(), 2);
    EXPECT_EQ(CWertDT<std::string>("x").gib_typ(), 4);
    EXPECT_EQ(CWertDT<EBool>(E_JA).gib_typ(), 5);

    CWertDT<std::string> s("alt"), t("neu");
    s.weise_zu(t);
    EXPECT_EQ(s.fwert, "neu");
}

TEST(CWert, ZuweisungAndererTypWirdAbgelehnt) {
    CWertDT<int> a(3);
    CWertDT<double> d(2.5);
    EXPECT_THROW(a.weise_zu(d), std::bad_cast);
    EXPECT_EQ(a.fwert, 3);
}

TEST(CSteuerVarInterface, StandardHookTutNichts) {
    CSteuerVarInterface* standard = gib_steuervar_interface();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard, gib_steuervar_interface());
    EXPECT_EQ(standard->gib_ersatzwert(nullptr), nullptr);
    EXPECT_FALSE(standard->ist_aktiv());
    EXPECT_FALSE(standard->meldet_jeden_wert());
}

TEST(CSteuerVarInterface, HookRegistrierenUndZuruecknehmen) {
    HookZurueck zurueck;
    CSteuerVarInterface* standard = gib_steuervar_interface();
    CMerkHook hook;
    setze_steuervar_interface(&hook);
    EXPECT_EQ(gib_steuervar_interface(), &hook);
    setze_steuervar_interface(nullptr);
    EXPECT_EQ(gib_steuervar_interface(), standard);
}

TEST(CSteuerVarInterface, MeldeWertGehtAnDenAktuellenHook) {
    HookZurueck zurueck;
    // Registered variables stay in the list of control variables: never destroyed.
    static auto& variable = *new CVariableSteuer<int>("/Test/Beschreibungen/Meldewert", 0, "Hilfe", "");
    CMerkHook hook, anderer;
    setze_steuervar_interface(&hook);
    melde_wert(&anderer, &variable, 7);  // its own hook argument is not used
    EXPECT_EQ(anderer.faufrufe, 0);
    EXPECT_EQ(hook.faufrufe, 1);
    EXPECT_EQ(hook.fvariable, &variable);
    EXPECT_EQ(hook.ftyp, 3);
    EXPECT_EQ(hook.fwert, 7);
}

TEST(CVariableSteuerUI, BereichstestIstFalsch) {
    static auto& ui = *new CVariableSteuerUI<double>("/Tabelle/Beschreibungen/Breite", 1.5, "Hilfe", "");
    static auto& steuer = *new CVariableSteuer<double>("/Privat/Beschreibungen/Breite", 1.5, "Hilfe", "");
    EXPECT_FALSE(ui.ist_steuerbereich());
    EXPECT_TRUE(steuer.ist_steuerbereich());
    EXPECT_EQ(ui.gib_schluessel(), "/Tabelle/Beschreibungen/Breite");
    EXPECT_EQ(ui.gib_werttyp(), 0);
    EXPECT_EQ(CVariableBasis::gib_steuervariable("/Tabelle/Beschreibungen/Breite"), &ui);

    static auto& text = *new CVariableSteuerUI<std::string>("/Grafik/Beschreibungen/Name", "a", "Hilfe", "");
    const CVariableBasis& basis = text;
    EXPECT_FALSE(basis.ist_steuerbereich());
}
