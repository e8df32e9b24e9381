// The words of the sewage evaluations, the row key and the sector
// interface.

#include "abwasser/evaluations/aw_vokabular.h"
#include "abwasser/evaluations/cawawinterface.h"
#include "abwasser/evaluations/cawauswertungen.h"

#include "tests/abwasser/evaluations/aw_auswertung_testhilfen.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Checks the lookups that turn numeric ids into headings, texts, kinds and classes, then the
// record used as row key, and last the interface object that passes such words on. An unknown id
// gives a fixed placeholder between question marks, or 99999999 where a number is expected, so a
// gap is visible in the output. The plain tests run without a table description; the fixture
// further down supplies one, because column names and types are read from it.
TEST(AWVokabular, UeberschriftenUndTexte)
{
    // A heading may contain a line break for narrow columns. Ids without a heading, such as 3 and
    // 600, give "?var", but 99999999 has a placeholder of its own.
    const std::vector<std::pair<int, const char*>> koepfe = {
        {0, "SEQ"}, {1, "Netzbetreiber"}, {2, "Jahr"}, {3, "?var"}, {5, "Netz-\nNummer"},
        {7, "Station\n(Kennung)"}, {552, "Anz. Schäden"}, {99999999, "?vare"}, {600, "?var"}};
    for (const auto& [kennung, text] : koepfe) EXPECT_EQ(aw_variablenkopf(kennung), QString::fromUtf8(text)) << kennung;
    // The one-line form just removes the break and puts no space in its place, hence
    // "Station(Kennung)".
    EXPECT_EQ(aw_variablenkopf_einzeilig(5), QStringLiteral("Netz-Nummer"));
    EXPECT_EQ(aw_variablenkopf_einzeilig(7), QStringLiteral("Station(Kennung)"));
    // The months fill the ids 70 to 81, so a month's id is 69 plus its number: December is 69 + 12
    // = 81. Id 82 has no text.
    EXPECT_EQ(aw_einstellungstext(70), QStringLiteral("Januar"));
    EXPECT_EQ(aw_einstellungstext(81), QStringLiteral("Dezember"));
    EXPECT_EQ(aw_einstellungstext(82), QStringLiteral("?set?"));
    EXPECT_EQ(aw_einstellungstext(48), QStringLiteral("Suchen in:"));
    EXPECT_EQ(aw_statustext(3), QStringLiteral("Statistik"));
    EXPECT_EQ(aw_statustext(4), QStringLiteral("?pn?"));
    EXPECT_EQ(aw_methodenname(1), QStringLiteral("Störungsliste"));
    EXPECT_EQ(aw_methodenname(2), QStringLiteral("?aw?"));
    EXPECT_EQ(aw_methodentyp(0), QStringLiteral("etypaAW_netz"));
    EXPECT_EQ(aw_methodentyp(2), QStringLiteral("?awt?"));
    // Same codes as aw_variablenart: 0 for the year, a number, and -1 for the network number,
    // which is text.
    EXPECT_EQ(aw_schluesselspaltenart(2), 0);
    EXPECT_EQ(aw_schluesselspaltenart(5), -1);
}

TEST(AWVokabular, KlassenOhneBeschreibung)
{
    // The pairs sit at the edges of the ranges. 389 is the last id of class 2 and 390 has none; 11
    // belongs to class 2 although 10 and 20 are class 1, and 12 has no class. Above 500 an id is a
    // count: 999 unless it has a class of its own, as 552 has.
    const std::vector<std::pair<int, int>> klassen = {{10, 1},  {20, 1},   {99, 1},  {11, 2},        {100, 2},
                                                      {389, 2}, {390, 99999999}, {0, 99999999}, {12, 99999999},
                                                      {552, 3}, {501, 999}, {600, 999}, {-4, 99999999}};
    for (const auto& [kennung, klasse] : klassen) EXPECT_EQ(aw_variablenklasse(kennung), klasse) << kennung;
    // 999 is a valid answer of aw_variablenklasse but has no name, so it reads like an unknown
    // class.
    EXPECT_EQ(aw_klassenname(999), QStringLiteral("?klasse"));
    EXPECT_EQ(aw_klassenname(3), QStringLiteral("Schaden"));
    // No description: 552 still has its own title; ids above 500 are counts.
    EXPECT_EQ(aw_variablentitel(552), QStringLiteral("Anz. Schäden"));
    // Counts are numbers, kind 0, even without a description. 501 shares a general key, while 552
    // has its own.
    EXPECT_EQ(aw_variablenart(501), 0);
    EXPECT_EQ(aw_variablenschluessel(501), QStringLiteral("evaln_anzahl"));
    EXPECT_EQ(aw_variablenschluessel(552), QStringLiteral("evall_anzsch"));
    EXPECT_FALSE(aw_ist_textvariable(501));
}

class AWVokabularMitBeschreibung : public AWAuswertungTest {};

TEST_F(AWVokabularMitBeschreibung, SpaltenAusDerTabellenbeschreibung)
{
    EXPECT_EQ(aw_spaltentext(e_an_s_netzname), QStringLiteral("netzname"));
    EXPECT_EQ(aw_spaltentag(e_as_s_meld_inhalt), QStringLiteral("e_as_s_meld_inhalt"));
    EXPECT_EQ(aw_spaltentyp(e_as_v_meld_zeit), 21u);
    // No column has the id 146, so text, tag and type each fall back to their placeholder even
    // though a description is loaded.
    EXPECT_EQ(aw_spaltentext(146), QStringLiteral("?gui?"));
    EXPECT_EQ(aw_spaltentag(146), QStringLiteral("?tag?"));
    EXPECT_EQ(aw_spaltentyp(146), 99999999u);
    EXPECT_EQ(aw_variablenschluessel(146), QStringLiteral("?tag?"));
    // Kinds by column type; 27 is text even as an integer column.
    EXPECT_EQ(aw_variablenart(e_an_i_pstatus), -1);
    // The kinds are 0 for a number, -1 for text and -2 for a time.
    EXPECT_EQ(aw_variablenart(e_as_i_jahr), 0);
    EXPECT_EQ(aw_variablenart(e_as_v_meld_zeit), -2);
    EXPECT_EQ(aw_variablenart(e_as_s_meld_inhalt), -1);
    // Ids are not added up, the year is: a column has to be more than numeric to count as
    // summable.
    EXPECT_FALSE(aw_ist_summierbar(e_an_r_id));
    EXPECT_TRUE(aw_ist_summierbar(e_as_i_jahr));
    EXPECT_FALSE(aw_ist_summierbar(e_as_s_meld_inhalt));
}

// The row key sorts downwards by operator, network number, year and fault number, in that order.
// Operators compare as text, so "12" comes before "0815" because '1' is greater than '0'. A fault
// number decides only when the three fields before it are equal: S-2, S-1, then the year 2023.
TEST(AWAuswahlsatz, OrdnungAbsteigendUndPlatzhalter)
{
    CAWAuswertungen::ZellenMap karte;
    // Fields not named here keep their defaults, which count as open in passt_zu.
    auto satz = [](const char* evu, const char* netz, int jahr, const char* nummer) {
        AWAuswahlsatz s;
        s.evu = CQString(evu);
        s.netznummer = CQString(netz);
        s.jahr = jahr;
        s.stoerungsnummer = CQString(nummer);
        return s;
    };
    karte[satz("12", "001", 2024, "")] = {};
    karte[satz("0815", "002", 2024, "")] = {};
    karte[satz("0815", "001", 2024, "S-2")] = {};
    karte[satz("0815", "001", 2024, "S-1")] = {};
    karte[satz("0815", "001", 2023, "")] = {};
    std::vector<std::string> reihe;
    for (const auto& [k, v] : karte)
        reihe.push_back(QStringLiteral("%1/%2/%3/%4").arg(k.evu, k.netznummer).arg(k.jahr).arg(k.stoerungsnummer).toStdString());
    EXPECT_EQ(reihe, (std::vector<std::string>{"12/001/2024/", "0815/002/2024/", "0815/001/2024/S-2",
                                               "0815/001/2024/S-1", "0815/001/2023/"}));

    // seq is no part of the key.
    AWAuswahlsatz a = satz("0815", "001", 2024, "");
    AWAuswahlsatz b = a;
    b.seq = 7;
    EXPECT_TRUE(a == b);

    // A field left at its default fits any value, whichever side it is on: an untouched record
    // fits a full one, and a full one fits a record that names just the operator. Two filled
    // fields have to be equal.
    AWAuswahlsatz offen;
    EXPECT_TRUE(offen.passt_zu(a));
    EXPECT_TRUE(a.passt_zu(satz("0815", "", 0, "")));
    EXPECT_FALSE(a.passt_zu(satz("12", "", 0, "")));
    // Operator and network are open here, so the year alone decides: 2023 against 2024.
    EXPECT_FALSE(a.passt_zu(satz("", "", 2023, "")));
    AWAuswahlsatz z = a;
    // The additional field follows the same rule: 4 fits the unset value in a, but not the 5 in y.
    z.zusatz2 = 4;
    EXPECT_TRUE(z.passt_zu(a));
    AWAuswahlsatz y = a;
    y.zusatz2 = 5;
    EXPECT_FALSE(z.passt_zu(y));
}

TEST(AWAWInterface, AntwortenUndEineInstanz)
{
    // The interface in use is shared by the whole process, so the former one is kept and put back
    // at the end.
    CBasisAWInterface* vorher = gib_aw_interface();
    installiere_aw_interface();
    CBasisAWInterface* erstes = gib_aw_interface();
    // Installing again must not create a second object: the pointer fetched before stays the
    // current one.
    installiere_aw_interface();
    EXPECT_EQ(gib_aw_interface(), erstes);
    EXPECT_EQ(erstes, gib_aw_interface_instanz());
    EXPECT_EQ(erstes->gib_auswertungsname(0), QStringLiteral("Netz"));
    EXPECT_EQ(erstes->gib_auswertungsname(2), QStringLiteral("?aw?"));
    EXPECT_EQ(erstes->gib_typname(2), QStringLiteral("?awt?"));
    // Goes through the same classes as the lookups: 501 is a count without a class name, 552 has
    // one, and 389 and 390 lie on either side of the edge of the fault columns.
    EXPECT_EQ(erstes->gib_klassenname(501), QStringLiteral("?klasse"));
    EXPECT_EQ(erstes->gib_klassenname(552), QStringLiteral("Schaden"));
    EXPECT_EQ(erstes->gib_klassenname(10), QStringLiteral("Netz"));
    EXPECT_EQ(erstes->gib_klassenname(389), QStringLiteral("Störung"));
    EXPECT_EQ(erstes->gib_klassenname(390), QStringLiteral("?klasse"));
    // Voltage groups have no counterpart in sewage. The answer is a placeholder that names the
    // question asked, not an empty text.
    EXPECT_EQ(erstes->gib_spannungsname(1), QStringLiteral("?AW: gib_name_spannungsgruppe?"));
    EXPECT_FALSE(erstes->ist_kennziffer(116));
    setze_aw_interface(vorher);
}

}  // namespace
