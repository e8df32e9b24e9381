/*
 * Parses small fault-location fragments with the XML reader and checks which fields of the
 * resulting CVDNFehlerort they fill. Each test builds its elements with e(), passes them to ort()
 * or directly to lies(), and then inspects the fault location, the incident or the messages in
 * fprotokoll. The customer version and the note are set before parsing, because the reader
 * consults them while it reads. The value 99999999 is what a code or integer field returns when it
 * is not set.
 */
#include "tests/zevav/model/xmlparser_testhilfe.h"

#include <gtest/gtest.h>

namespace {

using xmlparser_test::XmlLeserTest;

class XmlFehlerortTest : public XmlLeserTest {
protected:
    // The fault location of the fragment inside "Fehlerort".
    CVDNFehlerort& ort(const std::string& innen, unsigned jahr = 2015, int spgruppe = 2)
    {
        EXPECT_TRUE(lies("<Fehlerorte_Stoerungsverlauf><Fehlerort>" + innen, jahr, spgruppe));
        // The function returns a reference, so the fallback has to be static to outlive the call.
        // It lets the checks that follow fail normally instead of dereferencing null when no fault
        // location was created.
        static CVDNFehlerort leer(std::string{});
        return fleser.fehlerort() ? *fleser.fehlerort() : leer;
    }
};

TEST_F(XmlFehlerortTest, SchaedenFuellenDieSlotsDerReiheNach)
{
    std::string xml = e("fehlerort_baujahr_elemente", "1960");  // before the first count: slot 5
    const char* codes[] = {"001", "002", "003", "004", "005", "006"};
    // A count opens the next slot, and the year and code after it belong to that slot. Round 5
    // writes 50, 1975 and "005" into slot 5; round 6 finds no further slot and writes 60, 1976 and
    // "006" there again.
    for (int n = 1; n <= 6; ++n) {
        xml += e("fehlerort_anzahl_erfasster_schaeden", std::to_string(n * 10).c_str());
        xml += e("fehlerort_baujahr_elemente", std::to_string(1970 + n).c_str());
        xml += e("fehlerort_schadenerfassung", codes[n - 1]);
    }
    CVDNFehlerort& fo = ort(xml);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(fo.gib_anzschaden(slot), static_cast<uint32_t>(slot * 10)) << slot;
        EXPECT_EQ(fo.gib_baujahrschaden(slot), static_cast<uint32_t>(1970 + slot)) << slot;
        EXPECT_EQ(fo.gib_schadenart_code(slot), codes[slot - 1]) << slot;
    }
    // The sixth damage overwrites the fifth in slot 5.
    EXPECT_EQ(fo.gib_anzschaden(5), 60u);
    EXPECT_EQ(fo.gib_baujahrschaden(5), 1976u);
    EXPECT_EQ(fo.gib_schadenart_code(5), "006");
    EXPECT_EQ(fleser.schaden_index(), 5);
}

TEST_F(XmlFehlerortTest, UnbekannterSchadencodeIstNichtGesetzt)
{
    // No count separates "001" from "ZZZ", so both go to slot 1 and the unknown code clears the
    // valid one. The single message belongs to "-4", as the count "2" is accepted.
    CVDNFehlerort& fo = ort(e("fehlerort_anzahl_erfasster_schaeden", "2") + e("fehlerort_schadenerfassung", "001") +
                            e("fehlerort_schadenerfassung", "ZZZ") + e("fehlerort_anzahl_erfasster_schaeden", "-4"));
    EXPECT_EQ(fo.gib_schadenart(1), 99999999);
    // A negative count is reported and leaves the slot without a count.
    EXPECT_EQ(fo.gib_anzschaden(2), 0u);
    EXPECT_EQ(fprotokoll.zaehle("Datenfeld: fehlerort_anzahl_erfasster_schaeden"), 1);
}

TEST_F(XmlFehlerortTest, SchadenkennungNurNullOderEins)
{
    const struct {
        const char* text;
        uint32_t erwartet;
    } faelle[] = {{"1", 1}, {"0", 0}, {"2", 2}, {"x", 2}, {"", 2}};
    for (const auto& f : faelle) {
        // Exactly "1" and "0" are taken over as numbers; other text, including an empty element
        // and the digit 2, ends as 2.
        CVDNFehlerort& fo = ort(e("schaeden_ei", f.text));
        EXPECT_EQ(fo.gib_schaden(), f.erwartet) << f.text;
    }
}

TEST_F(XmlFehlerortTest, SchadennummernMitLeeremTeil)
{
    // An empty part between two separators keeps its place, so "D4" stays the fourth entry.
    CVDNFehlerort& fo = ort(e("schadennr", "A1;B2;;D4"));
    EXPECT_EQ(fo.gib_schaedennr(), QStringList({"A1", "B2", "", "D4"}));
}

TEST_F(XmlFehlerortTest, SchadennummernBegrenzt)
{
    // 20000 separators would give 20001 empty parts, but the list stops at 10000. The second
    // element neither replaces the full list nor lengthens it, and both together leave one
    // message.
    std::string viele(20000, ';');
    CVDNFehlerort& fo = ort(e("schadennr", viele.c_str()) + e("schadennr", "X"));
    EXPECT_EQ(fo.gib_schaedennr().size(), 10000);
    EXPECT_EQ(fprotokoll.zaehle("Schadensnummern"), 1);
}

TEST_F(XmlFehlerortTest, KundenversionenLenkenDieOrtsfelder)
{
    const struct {
        unsigned kunde;
        int spgruppe;
        const char* tag;
        // A pointer to member lets one loop check a different target field per row.
        CQString CVDNFehlerort::*feld;
    } faelle[] = {
        {2, 0, "fe_stkabk", &CVDNFehlerort::fgemeinde},
        {2, 2, "fe_stkabk", &CVDNFehlerort::fstkabk},
        {0, 0, "fe_stkabk", &CVDNFehlerort::fstkabk},
        {2, 0, "fe_stknam", &CVDNFehlerort::fgemeindeschluessel},
        {0, 0, "fe_stknam", &CVDNFehlerort::fstknam},
        {41, 2, "name_fehlerort", &CVDNFehlerort::fbetriebsmittelkenn},
        {3, 2, "name_fehlerort", &CVDNFehlerort::fbetriebsmittelkenn},
        {0, 2, "name_fehlerort", &CVDNFehlerort::fzwischenstat},
        {1, 0, "fe_gemeinde", &CVDNFehlerort::fzwischenstat},
        {0, 2, "fe_feldnamen12", &CVDNFehlerort::fstknam},
        {0, 2, "fe_feldnamen22", &CVDNFehlerort::fzwischenstat},
        {0, 2, "fe_fehlerorter", &CVDNFehlerort::fschutz_fehlerorter},
    };
    for (const auto& f : faelle) {
        // The customer version has to be in place before ort() parses, since it decides the target
        // together with the voltage group: for version 2, fe_stkabk goes to fgemeinde in group 0
        // but to fstkabk in group 2.
        kunde(f.kunde);
        CVDNFehlerort& fo = ort(e(f.tag, "Nordfeld"), 2015, f.spgruppe);
        EXPECT_EQ(fo.*f.feld, CQString("Nordfeld")) << f.kunde << " " << f.tag;
        // Catches a value that is written to its redirected field and to the usual one as well.
        if (f.feld != &CVDNFehlerort::fstkabk) EXPECT_TRUE(fo.fstkabk.isEmpty()) << f.kunde << " " << f.tag;
    }
}

TEST_F(XmlFehlerortTest, MarkenZahlenUndSchutz)
{
    // Flags accept "Ja" as well as "1", a decimal may use a comma, and blanks around an integer
    // are ignored.
    CVDNFehlerort& fo = ort(e("fe_phase_l2", "Ja") + e("fe_buchholz", "1") + e("fe_awe", "nein") + e("fe_mast", "12") +
                            e("fe_anz_ausloesungen", "drei") + e("fe_impedanz", "1,5") + e("fe_g3e_fid", " 77 "));
    EXPECT_TRUE(fo.fphase_l2);
    EXPECT_TRUE(fo.fbuchholzschutz);
    EXPECT_FALSE(fo.fschutz_awe);
    EXPECT_EQ(fo.gib_int0(), 12);
    // An unreadable integer is reported and not set.
    EXPECT_EQ(fo.gib_int1(), 99999999);
    EXPECT_EQ(fprotokoll.zaehle("Datenfeld: fe_anz_ausloesungen"), 1);
    EXPECT_DOUBLE_EQ(fo.gib_impedanz(), 1.5);
    EXPECT_EQ(fo.gib_int4(), 77);
}

TEST_F(XmlFehlerortTest, EdfsKlasseDerKundenversion33)
{
    const struct {
        unsigned kunde;
        const char* code;
        const char* edfs;
    } faelle[] = {
        {33, "03D", "EDFS_C"}, {33, "M04", "EDFS_OT"}, {33, "945", "EDFS_OT"}, {33, "17B", "EDFS_DE"},
        {33, "999", "VORHER"}, {0, "03D", "VORHER"},
    };
    for (const auto& f : faelle) {
        kunde(f.kunde);
        // "VORHER" is stored first, so a row that still expects it proves that fehlerort_e left
        // the class alone: for the unlisted code "999" and for a customer version other than 33.
        CVDNFehlerort& fo = ort(e("fehlerort_edfs", "VORHER") + e("fehlerort_e", f.code));
        EXPECT_EQ(fo.gib_fe_st(), f.code) << f.code;
        EXPECT_EQ(fo.gib_fe_st_edfs(), f.edfs) << f.kunde << " " << f.code;
    }
}

TEST_F(XmlFehlerortTest, Kundenversion41UebernimmtDieBemerkung)
{
    kunde(41);
    fbemerkung = "Kabel am Markt";
    CVDNFehlerort& fo = ort(e("fehlerort_e", "010"));
    EXPECT_EQ(fo.fbetriebsmittelname, CQString("Kabel am Markt"));
    // Changing the incident's note after parsing must not reach the fault location, which holds
    // the text as it was when fehlerort_e was read.
    fleser.gib_stoerung()->setze_bemerkung(CQString("später"));
    EXPECT_EQ(fo.fbetriebsmittelname, CQString("Kabel am Markt"));
}

TEST_F(XmlFehlerortTest, UnbekannteCodesBehaltenOderLeerenDenWert)
{
    CVDNFehlerort& fo = ort(e("ausfallart_rab", "1") + e("ausfallart_rab", "Q") + e("fehlerursache", "11") +
                            e("aus_dauer_ed", "2.5") + e("fe_ort", "Hof"));
    // The outage kind keeps its value after the conversion's error.
    EXPECT_EQ(fo.gib_ausfallart_code(), "1");
    EXPECT_EQ(fo.gib_ursache_code(), "11");
    EXPECT_DOUBLE_EQ(fo.gib_ausdauer(), 2.5);
    // The element after the error is still read.
    EXPECT_EQ(fo.fort, CQString("Hof"));

    // Unlike the outage kind above, an unknown cause clears the value read before it: "11" is gone
    // after "Q7".
    CVDNFehlerort& fo2 = ort(e("fehlerursache", "11") + e("fehlerursache", "Q7"));
    EXPECT_EQ(fo2.gib_ursache(), 99999999);
    EXPECT_EQ(fprotokoll.zaehle("Q7 ist unzulaessige Kennung bei Fehlerursache"), 1);
}

TEST_F(XmlFehlerortTest, OhneNetzKeinFehlerort)
{
    fleser.netz.reset();
    // Calls lies() directly, because the fallback in ort() would hide the missing fault location.
    // Parsing itself still succeeds without a network.
    ASSERT_TRUE(lies("<Fehlerort>" + e("fe_ort", "Hof")));
    EXPECT_EQ(fleser.fehlerort(), nullptr);
    EXPECT_TRUE(fleser.gib_stoerung()->gib_fehlerorte().empty());
}

}  // namespace
