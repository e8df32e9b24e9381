/*
 * Checks the conversions between filter choices and their stored form: lists as text closed by
 * semicolons, button states as a status code, three-way choices as numbered codes, and catalogue
 * entries as selectable pairs of text and token. No fixture is needed, as the conversions get
 * their input as arguments. The list tests build small catalogues under new names, with each entry
 * naming its parent by code, so that the rules for leaving entries out show in the result.
 */
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/filterkodierung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace filterkodierung;

namespace {

TEST(Filterkodierung, AuswahlSchreibenUndLesen)
{
    EXPECT_EQ(schreibe_auswahl({gib_token(CQString("12")), gib_token(CQString("15"))}), CQString("12;15;"));
    EXPECT_TRUE(schreibe_auswahl({}).isEmpty());
    // Entries are compared whole: "5;" is not found in "12;15;" although it is part of the text.
    // The closing semicolon may be missing on either side, as in "12;15" with "15;" or in the
    // token "12", and a lone ";" matches nothing. Underscores count, so "L;" does not find "_L_;".
    struct {
        const char* auswahl;
        const char* token;
        bool gewaehlt;
    } const faelle[] = {
        {"12;15;", "12;", true},  {"12;15;", "15;", true},  {"12;15;", "1;", false},
        {"12;15;", "5;", false},  {"12;15", "15;", true},   {"", "1;", false},
        {"A__;_L_;__1;", "A__;", true}, {"A__;_L_;__1;", "__1;", true}, {"A__;_L_;", "L;", false},
        {"12;15;", "12", true},   {"12;15;", ";", false},   {"x' OR;", "x' OR;", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ist_ausgewaehlt(CQString(f.auswahl), CQString(f.token)), f.gewaehlt)
            << f.auswahl << " / " << f.token;
}

TEST(Filterkodierung, EintraegeEntfernenUndTextteil)
{
    // Every occurrence goes, so "1;11;1;" without "1" leaves "11;", and upper and lower case
    // differ. Empty entries vanish and the last one gets its semicolon: "x;;y" without "y" becomes
    // "x;".
    const struct {
        const char* auswahl;
        const char* eintrag;
        const char* rest;
    } faelle[] = {
        {"11;1;", "1", "11;"},       {"1;11;1;", "1", "11;"},  {"a;b;", "a", "b;"},
        {"a;b;", "b", "a;"},         {"a;", "a", ""},          {"a;b;", "x", "a;b;"},
        {"A;a;", "a", "A;"},         {"x;;y", "y", "x;"},      {"", "a", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(entferne_eintrag(CQString(f.auswahl), CQString(f.eintrag)), CQString(f.rest)) << f.auswahl;
    EXPECT_EQ(gib_eintraege(CQString(";a;;b;")), (QStringList{"a", "b"}));
    EXPECT_EQ(gib_textteil(CQString("K17;Leitung Nord")), CQString("Leitung Nord"));
    EXPECT_EQ(gib_textteil(CQString("K17;Leitung;Rest")), CQString("Leitung"));
    EXPECT_TRUE(gib_textteil(CQString("K17")).isEmpty());
    EXPECT_TRUE(gib_textteil(CQString()).isEmpty());
}

TEST(Filterkodierung, StatusknoepfeUndStatusart)
{
    // alle wins over the other buttons, and the three others together mean the same, code 0.
    // Single buttons give 1 to 3, the pairs 4 to 6. With no button pressed there is no code, so a
    // caller must test the optional before storing it.
    struct {
        SStatusknoepfe knoepfe;  // alle, fehler, formal OK, OK
        int statusart;           // -1: not written
    } const faelle[] = {
        {{true, false, false, false}, 0}, {{true, true, false, true}, 0}, {{false, true, true, true}, 0},
        {{false, true, false, false}, 1}, {{false, false, true, false}, 2}, {{false, false, false, true}, 3},
        {{false, true, false, true}, 4},  {{false, false, true, true}, 5},  {{false, true, true, false}, 6},
        {{false, false, false, false}, -1},
    };
    for (const auto& f : faelle) {
        const auto art = gib_statusart(f.knoepfe);
        EXPECT_EQ(art ? static_cast<int>(*art) : -1, f.statusart);
        // Code 0 is left out here because three of the rows lead to it; it reads back as alle
        // alone, as does the unknown 7.
        if (f.statusart > 0)
            EXPECT_TRUE(gib_statusknoepfe(static_cast<unsigned>(f.statusart)) == f.knoepfe) << f.statusart;
    }
    EXPECT_TRUE(gib_statusknoepfe(0) == (SStatusknoepfe{true, false, false, false}));
    EXPECT_TRUE(gib_statusknoepfe(5) == (SStatusknoepfe{false, false, true, true}));
    EXPECT_TRUE(gib_statusknoepfe(7) == (SStatusknoepfe{true, false, false, false}));
}

TEST(Filterkodierung, DreiwegCodes)
{
    const EDreiweg gruppen[] = {EDreiweg::schaeden, EDreiweg::vu, EDreiweg::schaltversager,
                                EDreiweg::vdn_relevant, EDreiweg::hoehere_gewalt};
    const EDreiwegwahl wahlen[] = {EDreiwegwahl::kein_filter, EDreiwegwahl::ja, EDreiwegwahl::nein};
    // The codes run on across the groups, so the order of both arrays fixes the numbers: vu is the
    // second group, so its nein is 3 + 2 = 5.
    unsigned code = 0;
    for (EDreiweg g : gruppen)
        for (EDreiwegwahl w : wahlen) {
            EXPECT_EQ(gib_dreiwegcode(g, w), code);
            EXPECT_EQ(gib_dreiwegwahl(g, code), w) << code;
            ++code;
        }
    // A code from another group, such as 1 from schaeden, or one past the last, 14, must read as
    // no filter.
    EXPECT_EQ(gib_dreiwegwahl(EDreiweg::vu, 1u), EDreiwegwahl::kein_filter);
    EXPECT_EQ(gib_dreiwegwahl(EDreiweg::hoehere_gewalt, 15u), EDreiwegwahl::kein_filter);
    EXPECT_EQ(gib_dreiwegwahl(EDreiweg::schaeden, 3u), EDreiwegwahl::kein_filter);
}

std::vector<std::string> als_texte(const std::vector<SListeneintrag>& liste)
{
    std::vector<std::string> t;
    for (const SListeneintrag& e : liste)
        t.push_back(e.text.toStdString() + " = " + e.token.toStdString());
    return t;
}

// An entry with its text, second text and third text.
void eintrag(CInfoBasis& k, const char* vater, const char* code, const char* text, const char* text2,
             const char* html = "")
{
    CInfoEintrag e;
    e.fvater = CQString(vater);
    e.fcode = CQString(code);
    e.flangtext = CQString(QString::fromUtf8(text));
    e.fkurztext = CQString(QString::fromUtf8(text2));
    e.fhtmltext = CQString(QString::fromUtf8(html));
    k.fuege_eintrag_an(e);
}

TEST(Filterkodierung, ListeneintraegeJeKriteriumUndKunde)
{
    CInfoBasis anlass(infobasis_test::neuer_name("Stoerungsanlass_B"));
    eintrag(anlass, "", "00", "Gruppe", "");
    eintrag(anlass, "00", "01", "Sturm", "");
    eintrag(anlass, "", "#1", "Leer", "");
    eintrag(anlass, "", "50", "Gruppe 50", "");
    eintrag(anlass, "50", "51", "Blitz", "");
    CInfoBasis de_b(infobasis_test::neuer_name("Stoerungsanlass_DE_B"));
    eintrag(de_b, "", "G4", "nein", "");
    eintrag(de_b, "", "G5", "Dritte", "");
    eintrag(de_b, "", "G9", "Sonst", "");
    // For customer 0 anlass_b drops 00 and 50, which have children, but keeps the childless #1,
    // while customer 2 gets them all. anlass_a for customer 2 keeps 00 and drops 50. Every row
    // passes the second catalogue, but its entries appear just for customer 25, and there without
    // G4.
    const struct {
        EFilterliste liste;
        unsigned kunde;
        std::vector<std::string> texte;
    } faelle[] = {
        {EFilterliste::anlass_b, 0, {"Sturm = 01;", "Leer = #1;", "Blitz = 51;"}},
        {EFilterliste::anlass_b, 2, {"Gruppe = 00;", "Sturm = 01;", "Leer = #1;", "Gruppe 50 = 50;", "Blitz = 51;"}},
        {EFilterliste::anlass_a, 2, {"Gruppe = 00;", "Sturm = 01;", "Leer = #1;", "Blitz = 51;"}},
        {EFilterliste::anlass_b, 25, {"Sturm = 01;", "Leer = #1;", "Blitz = 51;", "Dritte = G5;", "Sonst = G9;"}},
        {EFilterliste::auswirkung, 0,
         {"Gruppe = 00;", "Sturm = 01;", "Leer = #1;", "Gruppe 50 = 50;", "Blitz = 51;"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(als_texte(gib_listeneintraege(f.liste, anlass, f.kunde, &de_b)), f.texte)
            << static_cast<int>(f.liste) << " " << f.kunde;

    // The shown text is the short one here, so 000 appears as unbekannt. The station position 20L1
    // is missing from fehlerort_b for customer 0 but present for customer 23 and in fehlerort_a;
    // the parents 030 and Stationsfehler are dropped in all three.
    CInfoBasis orte(infobasis_test::neuer_name("Fehlerort_B"));
    eintrag(orte, "", "000", "nicht bekannt  (000)", "unbekannt");
    eintrag(orte, "", "Stationsfehler", "Stationen", "Stationen");
    eintrag(orte, "Stationsfehler", "20L1", "Sammelschiene  (20L1)", "Schiene");
    eintrag(orte, "", "030", "Kabel  (030)", "Kabel");
    eintrag(orte, "030", "03A", "Papier  (03A)", "Papier");
    EXPECT_EQ(als_texte(gib_listeneintraege(EFilterliste::fehlerort_b, orte, 0)),
              (std::vector<std::string>{"unbekannt = 000;", "Papier = 03A;"}));
    EXPECT_EQ(als_texte(gib_listeneintraege(EFilterliste::fehlerort_b, orte, 23)),
              (std::vector<std::string>{"unbekannt = 000;", "Schiene = 20L1;", "Papier = 03A;"}));
    EXPECT_EQ(als_texte(gib_listeneintraege(EFilterliste::fehlerort_a, orte, 0)),
              (std::vector<std::string>{"unbekannt = 000;", "Schiene = 20L1;", "Papier = 03A;"}));
    EXPECT_STREQ(gib_katalogname(EFilterliste::anlass_a), "Stoerungsanlass_A_2006");
    EXPECT_STREQ(gib_katalogname(EFilterliste::ausfall), "Ausfallart");
}

TEST(Filterkodierung, StationslistenAusDemKatalog)
{
    // The codes come from the texts, not from fcode: the first character of the bold 20 gives
    // station "2__;", the bold letter after Isolation gives "_L_;", and the last character in the
    // brackets gives position "__1;". Each token fills one of three places and leaves underscores
    // for the other two.
    CInfoBasis k(infobasis_test::neuer_name("Fehlerort_B"));
    eintrag(k, "", "Stationsfehler", "Umspannwerk/Schaltanlage", "Umspannwerk/Schaltanlage", "");
    eintrag(k, "Stationsfehler", "#1", "Schaltanlage", "Schaltanlage", "Schaltanlage&nbsp;(<b>20</b>)<br>");
    eintrag(k, "#1", "#2", "Luft", "Luft", "Schaltanlage&nbsp;(<b>20</b>)<br>Isolation:&nbsp;Luft&nbsp;(<b>L</b>)<br>");
    eintrag(k, "#2", "20L1", "Sammelschiene  (20L1)", "Sammelschiene  (20L1)", "");
    eintrag(k, "#2", "20L2", "Trenner  (20L2)", "Trenner  (20L2)", "");
    eintrag(k, "#1", "#3", "Gas", "Gas", "(<b>20</b>)Isolation (<b>G</b>)");  // no positions: not offered
    eintrag(k, "Stationsfehler", "#4", "Leer", "Leer", "(<b>50</b>)");           // no insulations: not offered
    eintrag(k, "", "Stationsfehler2", "Netzstation", "Netzstation", "");
    eintrag(k, "Stationsfehler2", "#5", "Ohne Kennung", "Ohne Kennung", "kein Fettdruck");
    // luft and the sammelschiene below repeat earlier entries in lower case and with the same
    // tokens, so they are not listed twice and the first spelling stays.
    eintrag(k, "#5", "#6", "luft", "luft", "(<b>M</b>)Isolation (<b>L</b>)");
    eintrag(k, "#6", "M0L1", "sammelschiene  (M0L1)", "sammelschiene  (M0L1)", "");
    // Without brackets in the text the position's code is empty, although fcode ends in 3; the
    // entry is still offered.
    eintrag(k, "#6", "M0L3", "Kabel ohne Klammer", "Kabel ohne Klammer", "");
    eintrag(k, "", "030", "Kabel", "Kabel", "");

    const SStationslisten listen = gib_stationslisten(k);
    EXPECT_EQ(als_texte(listen.stationen),
              (std::vector<std::string>{"Schaltanlage (2) = 2__;", "Ohne Kennung () = __;"}));
    EXPECT_EQ(als_texte(listen.isolierungen), (std::vector<std::string>{"Luft (L) = _L_;"}));
    EXPECT_EQ(als_texte(listen.lagen), (std::vector<std::string>{"Sammelschiene  (1) = __1;",
                                                                  "Trenner  (2) = __2;",
                                                                  "Kabel ohne Klammer() = __;"}));
}

}  // namespace
