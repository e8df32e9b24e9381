/*
 * Checks how two-character codes become station and line numbers, and which lists and texts belong
 * to those numbers. The fixture empties the shared catalogue "Fehlerort_B" and starts in variant
 * 0, where lists and texts are fixed. The tests of variant 23 switch over and then supply their
 * own entries, from which lists, texts and group names are drawn. The last two tests need no
 * catalogue and run through tables for the cable class and for the wording by type, level and
 * mode.
 */
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/stationsarten.h"
#include "zevav/model/vutyptexte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Nummern = std::vector<int>;
// Result for a code without a number. Zero cannot play this part, because it is the valid number
// of switchgear code "31".
const int NG = 99999999;

// Builds one catalogue row. vater is the key of the parent row and stays empty at the top level;
// code goes into fkennung, from which the number is found. The long text appends the key after two
// blanks, as in "Gas B  (K2)".
CInfoEintrag eintrag(const char* vater, const char* schluessel, const char* text, const char* code)
{
    CInfoEintrag e;
    e.fvater = CQString(vater);
    e.fcode = CQString(schluessel);
    e.flangtext = CQString(QStringLiteral("%1  (%2)").arg(QLatin1String(text), QLatin1String(schluessel)));
    e.fkurztext = CQString(text);
    e.fkennung = CQString(code);
    return e;
}

// The catalogue "Fehlerort_B" with given entries while the test runs.
class Stationsarten : public verfeinerung_test::SitzungsTest {
protected:
    // Members are initialised in declaration order, so fkatalog has to stay declared before falt,
    // which reads the old entries through it.
    Stationsarten() : fkatalog(gib_eingebaute_infobasis("Fehlerort_B")), falt(fkatalog.gib_eintraege())
    {
        fkatalog.setze_eintraege({});
        kunde(0);
    }
    // The catalogue is held by reference and outlives the test. Without putting the saved entries
    // back, later tests would work on the replaced ones.
    ~Stationsarten() override { fkatalog.setze_eintraege(falt); }

    void variante_23_mit(const CInfoEintraege& eintraege)
    {
        kunde(23);
        fkatalog.setze_eintraege(eintraege);
    }

    CInfoBasis& fkatalog;
    CInfoEintraege falt;
};

// A std::string compares with the literals by content and is printed readably when an expectation
// fails.
std::string q(const CQString& t) { return t.toStdString(); }

}  // namespace

TEST_F(Stationsarten, CodesZuNummern)
{
    // Switchgear and station codes are separate sets: "31" is 0 for switchgear but has no number
    // as a station. Case matters, so "4e" finds nothing. With exakt the whole code must match;
    // without it a longer code matches by its beginning, so "4E " gives 7 and "31x" gives 0, while
    // "4" is too short.
    const struct {
        const char* code;
        bool schaltanlage;
        bool exakt;
        int nummer;
    } faelle[] = {
        {"31", true, true, 0},   {"32", true, true, 1},   {"35", true, true, 2},  {"36", true, true, 3},
        {"37", true, true, 4},   {"38", true, true, 5},   {"33", true, true, NG}, {"39", true, true, NG},
        {"4E", false, true, 7},  {"4G", false, true, 10}, {"4K", false, true, 13}, {"4M", false, true, 15},
        {"4T", false, true, 16}, {"4e", false, true, NG}, {"4X", false, true, NG}, {"31", false, true, NG},
        {"4E", true, true, NG},  {"4E ", false, true, NG}, {"4E ", false, false, 7}, {"4", false, false, NG},
        {"", true, false, NG},   {"31x", true, false, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(gib_stationsart_zu_code(CQString(f.code), f.schaltanlage, f.exakt), f.nummer)
            << f.code << f.schaltanlage << f.exakt;
    // The numbers do not follow the letters: "2A" is 15 but "2B" is 12. A table is therefore
    // needed, not arithmetic on the second character.
    const struct {
        const char* code;
        int nummer;
    } leitungen[] = {{"2A", 15}, {"2B", 12}, {"2C", 13}, {"2D", 11}, {"2E", 14},
                     {"2F", 16}, {"2G", 17}, {"2H", 18}, {"2I", NG}, {"2a", NG}, {"3A", NG}};
    for (const auto& f : leitungen) EXPECT_EQ(gib_leitungsart_zu_code(CQString(f.code), true), f.nummer) << f.code;
    EXPECT_EQ(gib_leitungsart_zu_code(CQString("2A "), true), NG);
    EXPECT_EQ(gib_leitungsart_zu_code(CQString("2A "), false), 15);
}

TEST_F(Stationsarten, StandardListenUndTexte)
{
    // The order of the lists is checked too: for switchgear, 0 (Sonstige) comes last. The second
    // flag adds 17 between 16 and 26 for stations and changes nothing for switchgear.
    EXPECT_EQ(gib_stationsarten(true, false), (Nummern{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(gib_stationsarten(true, true), (Nummern{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(gib_stationsarten(false, false), (Nummern{15, 13, 14, 10, 11, 7, 8, 16, 26, 20}));
    EXPECT_EQ(gib_stationsarten(false, true), (Nummern{15, 13, 14, 10, 11, 7, 8, 16, 17, 26, 20}));
    EXPECT_EQ(gib_leitungsarten(), (Nummern{15, 12, 13, 11, 14, 16, 17, 18}));
    EXPECT_EQ(q(gib_stationsart_text(0)), "Sonstige");
    EXPECT_EQ(q(gib_stationsart_text(3)), "Innenraum luftisoliert metallgekapselt");
    EXPECT_EQ(q(gib_stationsart_text(10)), "Gebäude luftisoliert");
    EXPECT_EQ(q(gib_stationsart_text(26)), "Ortsnetzstationen fernsteuerbar");
    EXPECT_EQ(q(gib_stationsart_text(20)), "Kundenstationen");
    // A number without a text yields "?" and not an empty string.
    EXPECT_EQ(q(gib_stationsart_text(6)), "?");
    EXPECT_EQ(q(gib_leitungsart_text(9)), "Stromkreislänge Freileitungen");
    EXPECT_EQ(q(gib_leitungsart_text(10)), "Trassenlänge Mehrfachleitung");
    EXPECT_EQ(q(gib_leitungsart_text(11)), "Sonst. Kunststoffkabel");
    EXPECT_EQ(q(gib_leitungsart_text(14)), "ÖL Kabel");
    EXPECT_EQ(q(gib_leitungsart_text(18)), "Sonstige Kabel");
    EXPECT_EQ(q(gib_stationsgruppe_text(true)), "Schaltanlagen");
    EXPECT_EQ(q(gib_stationsgruppe_text(false)), "Stationen");
}

TEST_F(Stationsarten, StandardNummerOhneTextSuchtImKatalog)
{
    // Neither row changes the outcome in variant 0: "4Z" does not lead to number 6, and number 1
    // keeps its fixed text although the row with code "32" offers another.
    fkatalog.setze_eintraege({eintrag("", "x", "Sechs?", "4Z"), eintrag("", "y", "Freiluft K", "32")});
    EXPECT_EQ(q(gib_stationsart_text(6)), "?");
    EXPECT_EQ(q(gib_stationsart_text(1)), "Freiluft luftisoliert");
}

TEST_F(Stationsarten, Variante23AusDemKatalog)
{
    // Two groups with children, then two line rows at the top level. "4E " with its blank and "4k"
    // in lower case match no station code, so they must drop out of the lists.
    variante_23_mit({
        eintrag("", "G1", "Schaltanlagen B", ""),
        eintrag("G1", "K1", "Freiluft B", "32"),
        eintrag("G1", "K2", "Gas B", "37"),
        eintrag("", "G2", "Stationen B", ""),
        eintrag("G2", "K3", "Mast B", "4M"),
        eintrag("G2", "K4", "Mast mit Blank", "4E "),
        eintrag("G2", "K5", "Klein", "4k"),
        eintrag("", "L1", "PE B", "2B"),
        eintrag("", "L2", "Papier B", "2A"),
    });
    EXPECT_EQ(gib_stationsarten(true, false), (Nummern{1, 4}));
    // 15 comes from "4M"; 20 is added without a row of its own. The fixed extras 17 and 26 do not
    // appear, although the flag is set.
    EXPECT_EQ(gib_stationsarten(false, true), (Nummern{15, 20}));
    // Catalogue order decides here: "2B" (12) stands before "2A" (15), the reverse of the fixed
    // list.
    EXPECT_EQ(gib_leitungsarten(), (Nummern{12, 15}));
    EXPECT_EQ(q(gib_stationsart_text(1)), "Freiluft B");
    EXPECT_EQ(q(gib_stationsart_text(15)), "Mast B");
    EXPECT_EQ(q(gib_stationsart_text(7)), "?");
    EXPECT_EQ(q(gib_stationsart_text(20)), "Kundenstationen");
    EXPECT_EQ(q(gib_leitungsart_text(15)), "Papier B");
    EXPECT_EQ(q(gib_leitungsart_text(13)), "?");
    // Line number 9 keeps its fixed text in variant 23, whereas 13, which has a fixed place in the
    // standard list, becomes "?" without a row.
    EXPECT_EQ(q(gib_leitungsart_text(9)), "Stromkreislänge Freileitungen");
    EXPECT_EQ(q(gib_stationsgruppe_text(true)), "Schaltanlagen B");
    EXPECT_EQ(q(gib_stationsgruppe_text(false)), "Stationen B");
}

TEST_F(Stationsarten, Variante23MitLeeremKatalog)
{
    // With no rows the station list still holds 20 with its fixed text, and the group names are
    // empty strings, not "?".
    variante_23_mit({});
    EXPECT_TRUE(gib_stationsarten(true, true).empty());
    EXPECT_EQ(gib_stationsarten(false, true), (Nummern{20}));
    EXPECT_TRUE(gib_leitungsarten().empty());
    EXPECT_EQ(q(gib_stationsgruppe_text(true)), "");
    EXPECT_EQ(q(gib_stationsgruppe_text(false)), "");
    EXPECT_EQ(q(gib_stationsart_text(20)), "Kundenstationen");
    EXPECT_EQ(q(gib_stationsart_text(1)), "?");
}

TEST(Kabelklasse, NachSpannungUndKabeltyp)
{
    // For groups 5 and 7 the result is 6 whatever type is given here, even an empty one. In the
    // other groups the type decides: "N2XS(F)2Y" gives 6, "N2XSEY" gives 5, and an unknown, empty
    // or lower-case type gives 7.
    const struct {
        int gruppe;
        const char* typ;
        int klasse;
    } faelle[] = {
        {5, "", 6},           {7, "N2XSY", 6},          {2, "N2XS(F)2Y", 6}, {2, "NA2XS2Y", 6},
        {2, "N2XSEY", 5},     {1, "A2YHSY", 5},         {2, "n2xsy", 7},     {2, "", 7},
        {99999999, "N2XSY", 5}, {4, "NA2XS(F)2Y", 6},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(gib_kabelklasse(static_cast<ESpannungsgruppe>(f.gruppe), CQString(f.typ)), f.klasse)
            << f.gruppe << " " << f.typ;
}

TEST(VuTypTexte, NachEbeneUndErfassungsmodus)
{
    struct Fall {
        int typ;
        int ebene;
        int modus;
        const char* kuerzel;
        const char* name;
        const char* lang;
    };
    // The level changes the texts of type 0, and mode 4 those of types 1 and 3: type 3 is
    // "Einspeiser" in mode 4 but "Erzeugungsanlage" in mode 0. Unknown types, including -1, give
    // three empty strings.
    const Fall faelle[] = {
        {0, 0, 1, "LV", "LV", "Letztverbraucher"},
        {0, 1, 1, "ONT", "ONS-Trafo", "Ortsnetz-Trafo"},
        {0, 2, 1, "NT", "Netz-Trafo", ""},
        {1, 1, 4, "LVT", "LV-Tr./sonst. LV", "Letztverbr.-Trafo/sonst. Letztverbr."},
        {1, 1, 2, "LVT", "LV-Trafo", "Letztverbraucher-Trafo"},
        {1, 0, 3, "LVT", "LV-Trafo", "Letztverbraucher-Trafo"},
        {2, 2, 4, "WV", "Weiterverteiler", "Weiterverteiler auf gleicher Spannungsebene"},
        {3, 1, 4, "EZ", "Einspeiser", "Einspeiser"},
        {3, 1, 0, "EZ", "Erzeugungsanlage", "Erzeugungsanlage"},
        {4, 0, 1, "LV-Ab", "LV-Abgang", "LV-Abgang"},
        {5, 0, 1, "", "", ""},
        {99999999, 1, 1, "", "", ""},
        {-1, 1, 4, "", "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(q(gib_vutyp_kuerzel(f.typ, f.ebene)), f.kuerzel) << f.typ << f.ebene << f.modus;
        EXPECT_EQ(q(gib_vutyp_name(f.typ, f.ebene, f.modus)), f.name) << f.typ << f.ebene << f.modus;
        EXPECT_EQ(q(gib_vutyp_langname(f.typ, f.ebene, f.modus)), f.lang) << f.typ << f.ebene << f.modus;
    }
}
