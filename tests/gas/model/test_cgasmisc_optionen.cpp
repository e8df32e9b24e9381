// Options, grouping variables and evaluation kinds of the gas evaluations.
#include "gas/model/cgasmisc.h"

#include "foundation/widgets/zeittexte.h"

#include "tests/gas/model/cgasmisc_testhilfe.h"

#include <gtest/gtest.h>

namespace {

using GasmiscOptionen = GasmiscTest;

TEST_F(GasmiscOptionen, SettingtexteUndVarianten)
{
    // Some texts depend on the customer version, such as 89 and 92, so the table needs a fixed
    // version other than 24.
    setze_kundenversion(2);
    // The ids have gaps, for example at 12, 43 and 55, and a gap answers "?set?" just like an id
    // outside the range. The blanks around the text of 51 belong to it and must be kept.
    const std::pair<int, const char*> faelle[] = {
        {0, "SEQ"},           {2, "Störungsstatistik"},   {9, "Disqual org (VU>3Min)"},
        {11, "VU>5Min"},      {12, "?set?"},              {19, "?set?"},
        {23, "mit Meldungen"}, {41, "Erf.-Schema A"},     {43, "?set?"},
        {48, "Suchen in:"},   {51, "  mit Höhere Gewalt  "}, {54, "VU>3Min"},
        {55, "?set?"},        {69, "Monat"},              {82, "?set?"},
        {87, "?set?"},        {88, "Krit. M.>30 Min."},   {89, "BNA relevant Ja"},
        {92, "DVGW relevant Nein"}, {96, "Gasaustritt"},  {97, "?set?"},
        {-1, "?set?"},
    };
    for (const auto& f : faelle) EXPECT_EQ(CGasmisc::gib_settingtext(f.first), QString::fromUtf8(f.second)) << f.first;
    // Ids 70 to 81 are the months, with the month number being the id minus 69: 72 gives month 3
    // and 81 gives month 12. The neighbours 69 and 82 are not months.
    EXPECT_EQ(CGasmisc::gib_settingtext(70), gib_monatsname(1));
    EXPECT_EQ(CGasmisc::gib_settingtext(72), gib_monatsname(3));
    EXPECT_EQ(CGasmisc::gib_settingtext(81), QString("Dezember"));
    // The type is -1 for known ids as well as for 99, so it does not show whether an option
    // exists.
    for (int id : {0, 51, 99}) EXPECT_EQ(CGasmisc::gib_settingtyp(id), -1);

    // The same ids change their meaning in version 24: 89 goes from "BNA relevant Ja" to
    // "Unterbrechung Ja", and 92 from "DVGW relevant Nein" to "Unfall Nein".
    setze_kundenversion(24);
    EXPECT_EQ(CGasmisc::gib_settingtext(89), QString("Unterbrechung Ja"));
    EXPECT_EQ(CGasmisc::gib_settingtext(90), QString("Unterbrechung Nein"));
    EXPECT_EQ(CGasmisc::gib_settingtext(91), QString("Unfall Ja"));
    EXPECT_EQ(CGasmisc::gib_settingtext(92), QString("Unfall Nein"));
    EXPECT_EQ(CGasmisc::gib_settingtext(93), QString("nur fehlerfrei"));
}

TEST_F(GasmiscOptionen, Variablen)
{
    // The one-line form drops the line break without putting a blank in its place, so
    // "Station\n(Kennung)" becomes "Station(Kennung)". An unknown id gives "?var", the not-set
    // value "?vare", which keeps the two cases apart on screen.
    const std::tuple<int, const char*, const char*> faelle[] = {
        {0, "SEQ", "SEQ"},
        {2, "Jahr", "Jahr"},
        {5, "Netz-\nNummer", "Netz-Nummer"},
        {6, "Störungs-\nNummer", "Störungs-Nummer"},
        {7, "Station\n(Kennung)", "Station(Kennung)"},
        {8, "Odorierungs-\nMittel", "Odorierungs-Mittel"},
        {14, "Halbjahr", "Halbjahr"},
        {3, "?var", "?var"},
        {9, "?var", "?var"},
        {15, "?var", "?var"},
        {-2, "?var", "?var"},
        {99999999, "?vare", "?vare"},
    };
    for (const auto& [id, titel, einzeilig] : faelle) {
        EXPECT_EQ(CGasmisc::gib_variablentitel(id), QString::fromUtf8(titel)) << id;
        EXPECT_EQ(CGasmisc::gib_variablentitel_einzeilig(id), QString::fromUtf8(einzeilig)) << id;
    }
    EXPECT_EQ(CGasmisc::gib_variablentyp(2), 0);
    // The not-set variable gets -1 like an ordinary one, not an error value of its own.
    for (int id : {0, 1, 4, 12, 99999999}) EXPECT_EQ(CGasmisc::gib_variablentyp(id), -1) << id;
}

TEST(GasmiscAuswertungsarten, NamenUndKennungen)
{
    // Names reach further than identifiers: 26 and 28 have a name but answer "?aw?" as identifier,
    // and at 29 both are unknown.
    const std::tuple<int, const char*, const char*> faelle[] = {
        {0, "etypagas_netz", "Netz"},
        {1, "etypagas_stoeliste", "Störungsliste"},
        {9, "etypagas_dvgw_h16ltg", "K4 DVGW Höchstdruckl."},
        {10, "etypagas_odorierung", "Odorierungen"},
        {16, "etypagas_dvgw_erg_hal", "DVGW Ereignisse HAL"},
        {22, "etypagas_oevgw_mop2", "ÖVGW Ereignisse MOP > 6 bar"},
        {25, "etypagas_stoeliste_lh", "Störungsliste Ltg. HAS"},
        {26, "?aw?", "Plausibilitätsprüfung Netz"},
        {28, "?aw?", "Plausibilitätsprüfung Odorierung"},
        {29, "?aw?", "?aw?"},
    };
    for (const auto& [art, id, name] : faelle) {
        // The identifier function takes an unsigned kind and the name function a signed one, which
        // is why the out-of-range checks below use 4294967295 for one and -1 for the other.
        EXPECT_EQ(CGasmisc::gib_auswertungs_id(static_cast<unsigned>(art)), QString(id)) << art;
        EXPECT_EQ(CGasmisc::gib_auswertungsname(art), QString::fromUtf8(name)) << art;
    }
    EXPECT_EQ(CGasmisc::gib_auswertungsname(-1), QString("?aw?"));
    EXPECT_EQ(CGasmisc::gib_auswertungs_id(4294967295u), QString("?aw?"));
    // The identifiers are the names of the kind constants.
    EXPECT_EQ(CGasmisc::gib_auswertungs_id(CGasmisc::etypagas_stoeliste_ku), QString("etypagas_stoeliste_ku"));
    EXPECT_EQ(CGasmisc::gib_auswertungs_id(CGasmisc::etypagas_meldliste), QString("etypagas_meldliste"));
}

}  // namespace
