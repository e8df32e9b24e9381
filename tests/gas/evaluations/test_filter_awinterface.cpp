// The gas answers of the evaluation framework.
#include "gas/evaluations/cgasawinterface.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/auto/causwertungsstart.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/evaluations/kundenversion_testhilfe.h"

#include <gtest/gtest.h>

namespace {

// Registers an automatic run for the length of a scope and puts the previous one back on leaving
// it, also when an ASSERT ends the test early. The registration is shared by the process, so a
// lambda left behind would refer to local variables that no longer exist.
class MitAutoAuswertung {
public:
    // The member initialiser runs before the body, so falt holds the previous function by the time
    // the new one is registered.
    explicit MitAutoAuswertung(FGasAutoAuswertung neu) : falt(gib_gas_auto_auswertung())
    {
        registriere_gas_auto_auswertung(std::move(neu));
    }
    ~MitAutoAuswertung() { registriere_gas_auto_auswertung(falt); }

private:
    FGasAutoAuswertung falt;
};

TEST(GasAWInterface, NamenUndTypenDerNummern)
{
    CGasAWInterface s;
    // Numbers 26 and 28 have a display name but no type name, and 29 and -1 lie outside on either
    // side. Where there is no entry both methods answer with the text "?aw?" and not with an empty
    // string.
    const struct {
        int typ;
        const char* name;
        const char* typname;
    } faelle[] = {
        {0, "Netz", "etypagas_netz"},
        {1, "Störungsliste", "etypagas_stoeliste"},
        {9, "K4 DVGW Höchstdruckl.", "etypagas_dvgw_h16ltg"},
        {25, "Störungsliste Ltg. HAS", "etypagas_stoeliste_lh"},
        {26, "Plausibilitätsprüfung Netz", "?aw?"},
        {28, "Plausibilitätsprüfung Odorierung", "?aw?"},
        {29, "?aw?", "?aw?"},
        {-1, "?aw?", "?aw?"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(s.gib_auswertungsname(f.typ), CQString(f.name)) << f.typ;
        EXPECT_EQ(s.gib_typname(f.typ), CQString(f.typname)) << f.typ;
    }
}

TEST(GasAWInterface, KennzifferSpalten)
{
    // Whether e_go_s_code2 counts as a code column depends on the customer version: it does not
    // under 11 and does under 24. The version is therefore fixed here and changed before the last
    // check, while s stays the same object.
    KundenversionFuerTest kv(11);
    CGasAWInterface s;
    // The element type is spelled out so that columns of several records can stand in one list as
    // plain numbers.
    for (int spalte : std::initializer_list<int>{e_gs_s_a, e_gs_s_ua, e_gs_s_meld_art, e_gs_s_stoerort, e_go_s_so, e_go_s_druck})
        EXPECT_TRUE(s.ist_kennziffer(spalte)) << spalte;
    // Besides ordinary columns the list holds 0 and 99999999, which must be answered with no as
    // well.
    for (int spalte : std::initializer_list<int>{e_gs_s_nummer, e_gs_s_meld_inhalt, e_gs_v_ta, e_gn_s_netz_nr, 0, 99999999})
        EXPECT_FALSE(s.ist_kennziffer(spalte)) << spalte;
    EXPECT_FALSE(s.ist_kennziffer(e_go_s_code2));
    KundenversionFuerTest kv24(24);
    EXPECT_TRUE(s.ist_kennziffer(e_go_s_code2));
}

TEST(GasAWInterface, DruckstufenUndKlassen)
{
    CGasAWInterface s;
    // 99 is both the code for all pressure stages and the default, so without a choice nothing is
    // restricted by stage.
    EXPECT_EQ(s.gib_code_alle_spannungen(), 99);
    EXPECT_EQ(s.gib_spg_vorgabe(), 99);
    EXPECT_EQ(s.gib_spannungsname(99), CQString("Alle"));
    EXPECT_EQ(s.gib_spannungsname(0), CQString("<= 0.025"));
    EXPECT_EQ(s.gib_spannungsname(12), CQString("MD"));
    EXPECT_EQ(s.gib_klassenname(e_gn_s_netz_nr), CQString("Netz"));
    EXPECT_EQ(s.gib_klassenname(e_gs_s_nummer), CQString("Störung"));
    EXPECT_EQ(s.gib_klassenname(e_go_s_so), CQString("Schäden"));
    EXPECT_EQ(s.gib_klassenname(e_gv_v_tva), CQString("VU"));
    EXPECT_EQ(s.gib_klassenname(e_gno_b_lock), CQString("Odorierung"));
    // The text column of a code column belongs to the code column's record.
    EXPECT_EQ(s.gib_klassenname(820 + e_gs_s_ua), CQString("Störung"));
    EXPECT_EQ(s.gib_klassenname(821), CQString("Netz"));
    // A number that leads to no record gets the placeholder and must not fall back to one of the
    // record names.
    EXPECT_EQ(s.gib_klassenname(850), CQString("?klasse"));
    EXPECT_EQ(s.gib_spartenname(), CBasisAWInterface().gib_spartenname());
    EXPECT_TRUE(s.rechnet_im_thread(5));
    EXPECT_TRUE(s.erlaubt_alle_jahre(27));
}

TEST(GasAWInterface, AktivierenSetztImmerDieselbeInstanz)
{
    // The active interface is shared by the process, so the previous one is kept and set again at
    // the end.
    CBasisAWInterface* vorher = gib_aw_interface();
    aktiviere_gas_awinterface();
    CGasAWInterface* erste = gib_gas_aw_interface();
    EXPECT_EQ(gib_aw_interface(), erste);
    // One and the same object answers as interface and as evaluation start, so activating gas has
    // to set both.
    EXPECT_EQ(gib_auswertungsstart(), erste);
    // Clearing the pointer makes the second activation do its work again. Getting the same address
    // back shows that the gas object is reused, so pointers held elsewhere stay valid.
    setze_aw_interface(nullptr);
    aktiviere_gas_awinterface();
    EXPECT_EQ(gib_aw_interface(), erste);
    EXPECT_EQ(gib_gas_aw_interface(), erste);
    setze_aw_interface(vorher);
}

TEST(GasAWInterface, DasModulAktiviertUeberSeinenHaken)
{
    CBasisAWInterface* vorher = gib_aw_interface();
    registriere_gas_auswertungsschnittstelle(&aktiviere_gas_awinterface);
    // Cleared after registering, so that the gas interface found below can only have been set by
    // the call through the hook.
    setze_aw_interface(nullptr);
    aktiviere_gas_auswertungsschnittstelle();
    EXPECT_EQ(gib_aw_interface(), gib_gas_aw_interface());
    setze_aw_interface(vorher);
}

TEST(GasAWInterface, KonfigurationGehtUnveraendertAnDenAutomatischenLauf)
{
    CGasAWInterface s;
    CBasisAuswertKonf konf(4, CQString("Liste"), CQString("Blatt"));
    // With no automatic run registered the call reports false instead of failing.
    EXPECT_FALSE(s.starte_gespeicherte_auswertung(&konf, 2024, CQString("Alle"), true, true, false, 3));

    int aufrufe = 0;
    // The configuration lives on the stack of this test, so the lambda only compares its address
    // and must not delete it, unlike the run in the last test.
    MitAutoAuswertung lauf([&](CBasisAuswertKonf* k, int jahr, const CQString& netz, bool interaktiv,
                               const bool& erstes, const bool& zweites, const int& modus) {
        ++aufrufe;
        EXPECT_EQ(k, &konf);
        EXPECT_EQ(jahr, 2024);
        EXPECT_EQ(netz, CQString("Alle"));
        EXPECT_TRUE(interaktiv);
        EXPECT_TRUE(erstes);
        EXPECT_FALSE(zweites);
        EXPECT_EQ(modus, 3);
        return true;
    });
    EXPECT_TRUE(s.starte_gespeicherte_auswertung(&konf, 2024, CQString("Alle"), true, true, false, 3));
    // The checks inside the lambda prove nothing if it is not called, so the count is checked as
    // well.
    EXPECT_EQ(aufrufe, 1);
}

// The automatic run hands its configuration over: one without a gas
// evaluation for its number never reaches the run and is not leaked.
TEST(GasAWInterface, StartOhneAuswertungNimmtDieKonfigurationNicht)
{
    CGasAWInterface s;
    int aufrufe = 0;
    // This run deletes what it is given, as the new owner of the configuration. The caller may
    // therefore not touch the pointer after a successful start.
    MitAutoAuswertung lauf([&](CBasisAuswertKonf* k, int, const CQString&, bool, const bool&, const bool&,
                               const int&) {
        ++aufrufe;
        delete k;
        return true;
    });
    // The first half needs number 17 to have no factory; otherwise the start would reach the run.
    ASSERT_FALSE(static_cast<bool>(gib_gas_auswertung_fabrik(17)));
    EXPECT_FALSE(s.starte_auswertung(new CBasisAuswertKonf(17, CQString("x"), CQString("y")), 0, CQString("Alle"),
                                     false, true, true, 3));
    EXPECT_EQ(aufrufe, 0);

    // The factory returns null and the start still succeeds: what decides is that a factory is
    // registered for the number, not what it produces.
    registriere_gas_auswertung(17, [] { return static_cast<CGasAuswertungen*>(nullptr); });
    EXPECT_TRUE(s.starte_auswertung(new CBasisAuswertKonf(17, CQString("x"), CQString("y")), 0, CQString("Alle"),
                                    false, true, true, 3));
    EXPECT_EQ(aufrufe, 1);
    // Registering an empty function removes the factory again, so that 17 is free for other tests.
    registriere_gas_auswertung(17, nullptr);
}

}  // namespace
