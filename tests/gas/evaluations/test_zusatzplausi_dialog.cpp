// The additional-check dialog of a gas fault: rows by the fault's check
// results, lamps, switches and the re-check of a switched kind.
#include "gas/evaluations/cgasauswahl_zusatz_plausi.h"

#include "foundation/widgets/cled.h"
#include "gas/evaluations/gas_auswertungsfilter_registrierung.h"
#include "gas/forms/gas_seiten.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>

#include <map>
#include <memory>

namespace {

using Karte = std::map<int, bool>;

// The shipped table description and catalogues, a German customer version.
class ZusatzPlausiDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { orvesta::test::lies_gas_kataloge(); }

    // A fault with the given results and switch text.
    std::unique_ptr<CGasStoerung> stoerung(const Karte& ergebnisse, const char* schalter)
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2024));
        s->uebernimm_plausi_ergebnisse(ergebnisse);
        s->setze_string(e_gs_s_keine_plausi, CQString(schalter));
        return s;
    }
    static QString farbe(CLed* led) { return led->gib_farbe().name(); }

    orvesta::test::CGasTestZugriff fzugriff;
    KundenversionFuerTest fversion{11};
    QWidget feltern;
};

TEST_F(ZusatzPlausiDialog, FormUndStartzustand)
{
    CGasAuswahl_Zusatz_Plausi d(&feltern, CQString());
    EXPECT_EQ(d.objectName(), QString("ui_GasAuswahl_Zusatz_Plausi"));
    EXPECT_EQ(d.windowTitle(), QString("    "));
    auto& f = d.gib_form();
    EXPECT_TRUE(f.L1->text().contains(QStringLiteral("Zusatz1")));
    for (QWidget* w : {static_cast<QWidget*>(f.L2), static_cast<QWidget*>(f.cB3), static_cast<QWidget*>(f.Led2)})
        EXPECT_TRUE(w->isHidden());
}

// Kind 0 is never offered; kinds switched off show white lamps.
TEST_F(ZusatzPlausiDialog, ArtNullWirdUebersprungen)
{
    auto s = stoerung({{0, false}, {1, false}, {4, true}}, "1001");
    CGasAuswahl_Zusatz_Plausi d(&feltern, CQString());
    d.setze_stoerung(s.get());
    auto& f = d.gib_form();
    EXPECT_EQ(f.L1->text(), QString("DVGW"));
    EXPECT_EQ(f.L2->text(), QString("Statistik"));
    EXPECT_FALSE(f.L2->isHidden());
    EXPECT_TRUE(f.L3->isHidden());
    EXPECT_EQ(farbe(f.Led1), QString("#ffffff"));
    EXPECT_EQ(farbe(f.Led2), QString("#ffffff"));
    EXPECT_FALSE(f.cB1->isChecked());
    EXPECT_FALSE(f.cB2->isChecked());
    EXPECT_EQ(s->gib_string(e_gs_s_keine_plausi), CQString("1001"));
}

TEST_F(ZusatzPlausiDialog, HoechstensDreiZeilen)
{
    auto s = stoerung({{1, true}, {2, false}, {3, true}, {4, true}}, "1111");
    CGasAuswahl_Zusatz_Plausi d(&feltern, CQString());
    d.setze_stoerung(s.get());
    auto& f = d.gib_form();
    EXPECT_EQ(f.L1->text(), QString("DVGW"));
    EXPECT_EQ(f.L2->text(), QString("Meldung"));
    EXPECT_EQ(f.L3->text(), QString("EVU"));
    EXPECT_FALSE(f.cB3->isHidden());
}

// Opening ticks the box of a kind that is on, which re-runs its checks; the
// operator kind has no rule and leaves its result alone while on. Switched
// off it is recorded as passed, so switching it on again shows green.
TEST_F(ZusatzPlausiDialog, EvuSchaltenUndNeuPruefen)
{
    auto s = stoerung({{0, true}, {3, false}}, "");
    CGasAuswahl_Zusatz_Plausi d(&feltern, CQString());
    d.setze_stoerung(s.get());
    auto& f = d.gib_form();
    EXPECT_EQ(f.L1->text(), QString("EVU"));
    EXPECT_TRUE(f.cB1->isChecked());
    EXPECT_EQ(farbe(f.Led1), QString("#ff0000"));
    EXPECT_EQ(s->gib_string(e_gs_s_keine_plausi), CQString(""));

    f.cB1->setChecked(false);
    EXPECT_EQ(s->gib_string(e_gs_s_keine_plausi), CQString("0010"));
    EXPECT_EQ(s->gib_plausi_ergebnisse().at(3), true);
    EXPECT_EQ(farbe(f.Led1), QString("#ffffff"));
    EXPECT_FALSE(f.cB1->isChecked());
    f.cB1->setChecked(true);
    EXPECT_EQ(s->gib_string(e_gs_s_keine_plausi), CQString("0000"));
    EXPECT_EQ(farbe(f.Led1), QString("#00ff00"));

    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    d.show();
    const QString ordner = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas");
    QDir().mkpath(ordner);
    EXPECT_TRUE(d.grab().save(ordner + QStringLiteral("/zusatzplausi.png")));
}

// In customer version 25 kinds 2 and 4 are both "Statistik": one row's
// switch switches both.
TEST_F(ZusatzPlausiDialog, GleicherNameSchaltetBeideArten)
{
    KundenversionFuerTest zobrel(25);
    auto s = stoerung({{2, true}, {4, true}}, "0101");
    CGasAuswahl_Zusatz_Plausi d(&feltern, CQString());
    d.setze_stoerung(s.get());
    auto& f = d.gib_form();
    EXPECT_EQ(f.L1->text(), QString("Statistik"));
    EXPECT_EQ(f.L2->text(), QString("Statistik"));
    EXPECT_FALSE(f.cB1->isChecked());
    f.cB2->setChecked(true);
    EXPECT_EQ(s->gib_string(e_gs_s_keine_plausi), CQString("0000"));
    EXPECT_TRUE(f.cB1->isChecked());
    f.cB1->setChecked(false);
    EXPECT_EQ(s->gib_string(e_gs_s_keine_plausi), CQString("0101"));
    EXPECT_FALSE(f.cB2->isChecked());
}

// Only kind 0: the placeholder row; its switch finds no kind.
TEST_F(ZusatzPlausiDialog, OhneZusatzartNurDiePlatzhalterzeile)
{
    auto s = stoerung({{0, true}}, "");
    CGasAuswahl_Zusatz_Plausi d(&feltern, CQString());
    d.setze_stoerung(s.get());
    auto& f = d.gib_form();
    EXPECT_TRUE(f.L1->text().contains(QStringLiteral("Zusatz1")));
    EXPECT_EQ(farbe(f.Led1), QString("#ff0000"));
    EXPECT_FALSE(f.cB1->isChecked());
    f.cB1->setChecked(true);
    EXPECT_EQ(s->gib_string(e_gs_s_keine_plausi), CQString(""));
    EXPECT_EQ(s->gib_plausi_ergebnisse(), (Karte{{0, true}}));
}

TEST_F(ZusatzPlausiDialog, DieRegistrierungFuelltDenDienstDesFormulars)
{
    auto& dienst = gib_gas_stoerungsformular_dienste().zusatz_plausi_dialog;
    const auto alt = dienst;
    dienst = nullptr;
    registriere_gas_auswertungsfilter();
    EXPECT_TRUE(static_cast<bool>(dienst));
    dienst = alt;
}

}  // namespace
