// The district-heating evaluation catalogue and the interface's answers
// over the shipped table description.

#include "fernwaerme/evaluations/cfwawinterface.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"

#include "tests/fernwaerme/evaluations/fw_auswertung_testhilfen.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

class FWKatalog : public FWAuswertungTest {};

TEST_F(FWKatalog, FormatcodeAusDatentyp)
{
    const std::vector<std::pair<int, int>> faelle = {
        {27, -1},   // the network's check status, an integer column
        {28, 0},    // e_fn_i_jahr
        {31, -1},   // text
        {24, -2},   // date-time
        {101, -1},  // bool
        {115, -2}, {116, -1}, {113, 0},
        {501, 0}, {505, 0}, {509, 0}, {552, 0}, {5001, 0},
        {400, -1},  // no column
    };
    for (const auto& [kennung, format] : faelle) EXPECT_EQ(gib_fw_spaltenformat(kennung), format) << kennung;
}

TEST_F(FWKatalog, SummenspaltenUndKlassen)
{
    EXPECT_FALSE(ist_fw_summenspalte(10));
    EXPECT_TRUE(ist_fw_summenspalte(28));
    EXPECT_TRUE(ist_fw_summenspalte(501));
    EXPECT_FALSE(ist_fw_summenspalte(31));
    EXPECT_FALSE(ist_fw_summenspalte(27));

    const std::vector<std::pair<int, int>> klassen = {{10, 1},  {20, 1},  {99, 1},        {11, 2},
                                                      {100, 2}, {389, 2}, {390, 99999999}, {12, 99999999},
                                                      {500, 99999999}, {501, 999}, {552, 3}, {5001, 999}};
    for (const auto& [kennung, klasse] : klassen) EXPECT_EQ(gib_fw_spaltenklasse(kennung), klasse) << kennung;

    CFWAWInterface schnittstelle;
    EXPECT_EQ(schnittstelle.gib_klassenname(31), QStringLiteral("Netz"));
    EXPECT_EQ(schnittstelle.gib_klassenname(116), QStringLiteral("Störung"));
    EXPECT_EQ(schnittstelle.gib_klassenname(552), QStringLiteral("Schaden"));
    EXPECT_EQ(schnittstelle.gib_klassenname(400), QStringLiteral("?klasse"));
    EXPECT_FALSE(schnittstelle.ist_kennziffer(116));
    EXPECT_TRUE(schnittstelle.rechnet_im_thread(0));
    EXPECT_EQ(schnittstelle.gib_spannungsname(1), QStringLiteral("?FW: gib_name_spannungsgruppe?"));
}

TEST_F(FWKatalog, TexteDerKennungen)
{
    EXPECT_EQ(gib_fw_auswertungsname(1), QStringLiteral("Störungsliste"));
    EXPECT_EQ(gib_fw_auswertungsname(2), QStringLiteral("?aw?"));
    EXPECT_EQ(gib_fw_auswertungstyp(0), QStringLiteral("etypaFW_netz"));
    EXPECT_EQ(gib_fw_auswertungstyp(1), QStringLiteral("etypaFW_stoeliste"));
    EXPECT_EQ(gib_fw_auswertungstyp(5), QStringLiteral("?aw?"));
    CFWAWInterface schnittstelle;
    EXPECT_EQ(schnittstelle.gib_auswertungsname(1), QStringLiteral("Störungsliste"));
    EXPECT_EQ(schnittstelle.gib_typname(0), QStringLiteral("etypaFW_netz"));

    EXPECT_EQ(gib_fw_variationstext(3), QStringLiteral("?var"));
    EXPECT_EQ(gib_fw_variationstext(99999999), QStringLiteral("?vare"));
    EXPECT_EQ(gib_fw_variationstext(5), QStringLiteral("Netz-\nNummer"));
    EXPECT_EQ(gib_fw_variationstext_einzeilig(6), QStringLiteral("Störungs-Nummer"));
    EXPECT_EQ(gib_fw_variationsformat(2), 0);
    EXPECT_EQ(gib_fw_variationsformat(1), -1);
    EXPECT_EQ(gib_fw_einstellungstext(47), QStringLiteral("?set?"));
    EXPECT_EQ(gib_fw_einstellungstext(48), QStringLiteral("Suchen in:"));
    EXPECT_EQ(gib_fw_einstellungstext(71), QStringLiteral("Februar"));
    EXPECT_EQ(gib_fw_pruefklassentext(3), QStringLiteral("Statistik"));
    EXPECT_EQ(gib_fw_pruefklassentext(4), QStringLiteral("?pn?"));
}

TEST_F(FWKatalog, SucheInDerTabellenbeschreibung)
{
    EXPECT_EQ(suche_fw_guiname(31), QStringLiteral("netzname"));
    EXPECT_EQ(suche_fw_guiname(116), QStringLiteral("meld inhalt"));
    EXPECT_EQ(suche_fw_guiname(400), QStringLiteral("?gui?"));
    EXPECT_EQ(suche_fw_tag(400), QStringLiteral("?tag?"));
    EXPECT_EQ(suche_fw_datentyp(400), 99999999u);
    EXPECT_EQ(suche_fw_datentyp(115), 21u);
    EXPECT_EQ(gib_fw_spaltentitel(552), QStringLiteral("Anz. Schäden"));
    EXPECT_EQ(gib_fw_spaltentag(501), QStringLiteral("evaln_anzahl"));
    EXPECT_EQ(gib_fw_spaltentag(552), QStringLiteral("evall_anzsch"));
    // Without a description nothing is known.
    EXPECT_EQ(gib_fw_spaltentag(nullptr, 31), QStringLiteral("?gui?"));
    EXPECT_EQ(gib_fw_spaltentitel(nullptr, 31), QStringLiteral("?gui?"));
    EXPECT_EQ(gib_fw_spaltenformat(nullptr, 115), -1);
}

}  // namespace
