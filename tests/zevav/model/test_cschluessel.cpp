/*
 * Checks the network key: its unset state, its message form, its comparisons, its texts and codes,
 * and the input fields bound to it. Three comparisons must be kept apart. Equality looks at the
 * values including the earth wire, passt_zu treats unset parts as fitting anything and skips the
 * earth wire, and the ordering uses only voltage group, company number, network number and year.
 * Several texts also depend on the global customer version and the Austria switch, so the fixture
 * sets these to known values before each test and the tests change them as needed.
 */
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "tests/zevav/model/eingabe_testhilfe.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cschluessel.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"

#include "o2_util.pb.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using eingabe_test::Feld;

// Saves the Austria and schema switches in the initializer list, before the body overwrites them,
// and writes them back at the end. Without that a test that sets Austria would change the results
// of later ones.
class SchluesselTest : public verfeinerung_test::SitzungsTest {
protected:
    SchluesselTest() : foesterreich(ist_oesterreich()), fschema_i(ist_schema_i())
    {
        kunde(0);
        setze_oesterreich(false);
        setze_schema_i(false);
    }
    ~SchluesselTest() override
    {
        setze_oesterreich(foesterreich);
        setze_schema_i(fschema_i);
    }
    bool foesterreich;
    bool fschema_i;
};

// Builds a key from plain numbers. The casts let a test use codes such as 24 or -5 to show that
// they are carried through unchanged.
CSchluessel schluessel(int spg, int stp, const char* evu, const char* netz, int art, int seil, int schluss,
                       uint32_t jahr)
{
    CSchluessel s;
    s.spgruppe = static_cast<ESpannungsgruppe>(spg);
    s.sternpunkt = static_cast<ESternpunkt>(stp);
    s.evunummer = CQString(evu);
    s.netz_nr = CQString(netz);
    s.netzart = static_cast<ENetzart>(art);
    s.erdseil = static_cast<EErdseil>(seil);
    s.erdschluss = static_cast<EErdschlusserfassung>(schluss);
    s.jahr = jahr;
    return s;
}

// The code for an unset enum part. The year uses 0 for this and the two texts use the empty
// string.
const int NG = 99999999;

}  // namespace

TEST_F(SchluesselTest, NeuerSchluesselIstUngesetzt)
{
    const CSchluessel s;
    EXPECT_EQ(s.spgruppe, NG);
    EXPECT_EQ(s.sternpunkt, NG);
    EXPECT_EQ(s.netzart, NG);
    EXPECT_EQ(s.erdseil, NG);
    EXPECT_EQ(s.erdschluss, NG);
    EXPECT_TRUE(s.evunummer.isEmpty());
    EXPECT_TRUE(s.netz_nr.isEmpty());
    EXPECT_EQ(s.jahr, 0u);
    // Bound input fields are pointers held beside the values, one slot per index, and a new key
    // has none.
    for (int i = 0; i < CSchluessel::ANZAHL_EINGABEN; ++i) EXPECT_EQ(s.gib_eingabe(i), nullptr);
    EXPECT_TRUE(s.ist_typ(CSchluessel::klassen_id()));
    EXPECT_TRUE(s.ist_typ(CObjekt::klassen_id()));
    EXPECT_FALSE(s.ist_typ(CQString::klassen_id()));
    EXPECT_EQ(gib_klassenname(s.gib_klassen_id()), "CSchluessel");
}

// A key must come back from its message unchanged, also with unset parts, umlauts, negative codes
// and the largest 32-bit year, 4294967295.
TEST_F(SchluesselTest, NachrichtHinUndZurueckBehaeltAlleTeileUndDieFelder)
{
    Feld a, b;
    const CSchluessel faelle[] = {
        schluessel(2, 3, "10001", "Nord 7", 1, 2, 0, 2021),
        schluessel(NG, NG, "", "", NG, NG, NG, 0),
        schluessel(24, 0, "Ö-Werk", "", 2, NG, 4, 4294967295u),
        schluessel(-5, 7, "x", "ü", 3, 9, -1, 1),
    };
    for (const CSchluessel& original : faelle) {
        o2_zevav::MCSchluessel nachricht;
        original.schreibe_in_nachricht(nachricht);
        // Going through the serialized bytes and not just the message object shows that the values
        // survive the wire format, for instance -5 as a group.
        o2_zevav::MCSchluessel ueber_draht;
        ASSERT_TRUE(ueber_draht.ParseFromString(nachricht.SerializeAsString()));
        // The target starts with other values in all its parts. Reading must therefore overwrite
        // even with unset or empty ones: in the second case "alt" has to become an empty text and
        // 1999 has to become 0.
        CSchluessel zurueck = schluessel(1, 1, "alt", "alt", 1, 1, 1, 1999);
        // Bindings to input fields are no part of the message. Reading must leave slots 0 and 3
        // bound and slot 1 empty, or a form would lose its fields when its key is refreshed.
        zurueck.setze_eingabe(0, &a);
        zurueck.setze_eingabe(3, &b);
        zurueck.lese_aus_nachricht(ueber_draht);
        EXPECT_TRUE(zurueck == original) << original.evunummer.toStdString();
        EXPECT_EQ(zurueck.netz_nr, original.netz_nr);
        EXPECT_EQ(zurueck.gib_eingabe(0), &a);
        EXPECT_EQ(zurueck.gib_eingabe(3), &b);
        EXPECT_EQ(zurueck.gib_eingabe(1), nullptr);
    }
    o2_zevav::MCSchluessel n;
    // The second pair of methods, fuelle_nachricht and setze_aus_nachricht, uses the same message,
    // whose text fields hold UTF-8.
    schluessel(2, 3, "Ö", "N", 1, 2, 0, 2021).fuelle_nachricht(n);
    EXPECT_EQ(n.evunummer(), "Ö");
    EXPECT_EQ(n.spgruppe(), 2);
    EXPECT_EQ(n.jahr(), 2021u);
    CSchluessel s;
    s.setze_aus_nachricht(n);
    EXPECT_EQ(s.sternpunkt, 3);
}

// An unset part on either side fits anything, while two set parts must be equal. Texts are
// compared exactly, so "07" does not fit "7" and "0100" does not fit "100".
TEST_F(SchluesselTest, PasstZuMitUngesetztenTeilenAufBeidenSeiten)
{
    const CSchluessel voll = schluessel(2, 2, "100", "7", 1, 0, 1, 2020);
    struct Fall {
        const char* name;
        CSchluessel anderer;
        bool passt;
    };
    // Makes a variant of the full key with one change, so a failing case points at a single part.
    auto mit = [&](auto aendern) {
        CSchluessel s = voll;
        aendern(s);
        return s;
    };
    const Fall faelle[] = {
        {"gleich", voll, true},
        {"leer", CSchluessel(), true},
        {"spg ungesetzt", mit([](CSchluessel& s) { s.spgruppe = E_SPG_NICHT_GESETZT; }), true},
        {"spg anders", mit([](CSchluessel& s) { s.spgruppe = E_SPG_10KV; }), false},
        {"stp ungesetzt", mit([](CSchluessel& s) { s.sternpunkt = E_STERNPUNKT_NICHT_GESETZT; }), true},
        {"stp anders", mit([](CSchluessel& s) { s.sternpunkt = E_STERNPUNKT_ISOLIERT; }), false},
        {"evu leer", mit([](CSchluessel& s) { s.evunummer = CQString(""); }), true},
        {"evu anders", mit([](CSchluessel& s) { s.evunummer = CQString("101"); }), false},
        {"netz leer", mit([](CSchluessel& s) { s.netz_nr = CQString(); }), true},
        {"netz anders", mit([](CSchluessel& s) { s.netz_nr = CQString("07"); }), false},
        {"netzart ungesetzt", mit([](CSchluessel& s) { s.netzart = E_NETZART_NICHT_GESETZT; }), true},
        {"netzart anders", mit([](CSchluessel& s) { s.netzart = E_NETZART_KABEL; }), false},
        {"erdschluss ungesetzt", mit([](CSchluessel& s) { s.erdschluss = E_ERDSCHLUSS_NICHT_GESETZT; }), true},
        {"erdschluss anders", mit([](CSchluessel& s) { s.erdschluss = E_ERDSCHLUSS_KEINE; }), false},
        {"jahr 0", mit([](CSchluessel& s) { s.jahr = 0; }), true},
        {"jahr anders", mit([](CSchluessel& s) { s.jahr = 2021; }), false},
        {"erdseil zaehlt nicht", mit([](CSchluessel& s) { s.erdseil = E_ERDSEIL_3; }), true},
        {"evu gross/klein", mit([](CSchluessel& s) { s.evunummer = CQString("100a"); }), false},
        {"evu fuehrende Null", mit([](CSchluessel& s) { s.evunummer = CQString("0100"); }), false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(voll.passt_zu(f.anderer), f.passt) << f.name;
        // The relation is symmetric, so swapping the sides must give the same answer; a check for
        // unset parts on one side only would show up here.
        EXPECT_EQ(f.anderer.passt_zu(voll), f.passt) << f.name << " (umgekehrt)";
    }
}

TEST_F(SchluesselTest, NurJahrGesetztPasstZuJedemNetzDesJahres)
{
    // With only the year set, the other parts leave the choice open. 2022 fits a full key of 2022
    // or of year 0, but not one of 2021.
    CSchluessel nur_jahr;
    nur_jahr.jahr = 2022;
    EXPECT_TRUE(nur_jahr.passt_zu(schluessel(2, 2, "100", "7", 1, 0, 1, 2022)));
    EXPECT_TRUE(nur_jahr.passt_zu(schluessel(2, 2, "100", "7", 1, 0, 1, 0)));
    EXPECT_FALSE(nur_jahr.passt_zu(schluessel(2, 2, "100", "7", 1, 0, 1, 2021)));
    CSchluessel a = schluessel(2, 2, "100A", "7", 1, 0, 1, 2022);
    CSchluessel b = a;
    b.evunummer = CQString("100a");
    EXPECT_FALSE(a.passt_zu(b));
    // not transitive: both fit the year-only key, not each other
    EXPECT_TRUE(nur_jahr.passt_zu(a));
    // Since two keys can fit a third and not each other, passt_zu must not be used to group keys
    // or to serve as the equality of a container.
    EXPECT_TRUE(nur_jahr.passt_zu(b));
}

TEST_F(SchluesselTest, VergleichUndKopie)
{
    const CSchluessel a = schluessel(2, 2, "100", "7", 1, 0, 1, 2020);
    CSchluessel b = a;
    Feld feld;
    // Binding a field does not make a key unequal, yet copying the key copies the pointer. Both
    // keys then refer to the same Feld, which neither owns here.
    b.setze_eingabe(0, &feld);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(b.gib_eingabe(0), &feld);
    const CSchluessel kopie(b);
    EXPECT_EQ(kopie.gib_eingabe(0), &feld);
    // The earth wire does count for equality, although passt_zu ignores it.
    b.erdseil = E_ERDSEIL_2;
    EXPECT_TRUE(a != b);
}

// Descending order: the greater key counts as less. Voltage group decides first, then company
// number, network number and year, so group 3 of 1990 comes before group 2 of 2022, and company
// "099" of 2030 comes after "100".
TEST_F(SchluesselTest, OrdnungNachSpannungEvuNetzJahrDasGroessereZuerst)
{
    const CSchluessel basis = schluessel(2, 2, "100", "7", 1, 0, 1, 2022);
    Feld feld;
    const auto mit = [&basis](auto aendern) {
        CSchluessel s = basis;
        aendern(s);
        return s;
    };
    struct Fall {
        const char* name;
        CSchluessel anderer;
        int ordnung;  // -1: anderer < basis, 0: equivalent, 1: basis < anderer
    } faelle[] = {
        {"gleich", basis, 0},
        {"sternpunkt", mit([](CSchluessel& s) { s.sternpunkt = E_STERNPUNKT_GESAMT; }), 0},
        {"netzart", mit([](CSchluessel& s) { s.netzart = E_NETZART_KABEL; }), 0},
        {"erdseil", mit([](CSchluessel& s) { s.erdseil = E_ERDSEIL_3; }), 0},
        {"erdschluss", mit([](CSchluessel& s) { s.erdschluss = E_ERDSCHLUSS_KEINE; }), 0},
        {"eingabe", mit([&feld](CSchluessel& s) { s.setze_eingabe(2, &feld); }), 0},
        {"jahr 2023", mit([](CSchluessel& s) { s.jahr = 2023; }), -1},
        {"jahr 2021", mit([](CSchluessel& s) { s.jahr = 2021; }), 1},
        {"jahr 0", mit([](CSchluessel& s) { s.jahr = 0; }), 1},
        {"netz 8", mit([](CSchluessel& s) { s.netz_nr = CQString("8"); }), -1},
        // texts as texts: "10" before "7" ascending, so after it here
        {"netz 10", mit([](CSchluessel& s) { s.netz_nr = CQString("10"); }), 1},
        {"netz leer", mit([](CSchluessel& s) { s.netz_nr = CQString(); }), 1},
        {"evu 100a", mit([](CSchluessel& s) { s.evunummer = CQString("100a"); }), -1},
        {"evu 100A", mit([](CSchluessel& s) { s.evunummer = CQString("100A"); }), -1},
        {"evu 099 neueres jahr", schluessel(2, 2, "099", "7", 1, 0, 1, 2030), 1},
        {"spannung 3 kleineres jahr", schluessel(3, 2, "000", "1", 1, 0, 1, 1990), -1},
        {"spannung 0", schluessel(0, 2, "100", "7", 1, 0, 1, 2022), 1},
        {"spannung ungesetzt", schluessel(NG, 2, "100", "7", 1, 0, 1, 2022), -1},
        {"spannung negativ", schluessel(-1, 2, "100", "7", 1, 0, 1, 2022), 1},
    };
    // Both directions are checked because equivalence means that neither key is less. Such keys
    // may still differ under operator==, as the case with another star point shows.
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.anderer < basis, f.ordnung < 0) << f.name;
        EXPECT_EQ(basis < f.anderer, f.ordnung > 0) << f.name;
    }

    // An ordered map runs from the highest key down; equivalent keys share
    // one entry, which keeps the key inserted first.
    std::map<CSchluessel, int> index;
    // The fourth key differs from the second only in parts the order ignores, so it overwrites the
    // value 2 with 4 and adds no entry. Walking the map gives year 2023 with 4, year 2022 with 1,
    // then group 0 with 3, although that one has the latest year.
    index[schluessel(2, 2, "100", "7", 1, 0, 1, 2022)] = 1;
    index[schluessel(2, 2, "100", "7", 1, 0, 1, 2023)] = 2;
    index[schluessel(0, 2, "100", "7", 1, 0, 1, 2030)] = 3;
    index[schluessel(2, 3, "100", "7", 2, 2, 2, 2023)] = 4;
    ASSERT_EQ(index.size(), 3u);
    std::vector<int> werte;
    for (const auto& [k, w] : index) werte.push_back(w);
    EXPECT_EQ(werte, (std::vector<int>{4, 1, 3}));
    // Assigning through operator[] replaces the value only, so the stored key keeps star point 2
    // from the first insertion and not the 3 of the later key.
    EXPECT_EQ(index.begin()->first.sternpunkt, static_cast<ESternpunkt>(2));
}

// The blank is written even when the network number is empty, so an unset key prints as "0 " and
// not as "0".
TEST_F(SchluesselTest, SchreibeGibtJahrBlankNetznummer)
{
    const struct {
        uint32_t jahr;
        const char* netz;
        const char* text;
    } faelle[] = {{2021, "Nord 7", "2021 Nord 7"}, {0, "", "0 "}, {1999, "Süd", "1999 Süd"}};
    for (const auto& f : faelle) {
        std::ostringstream os;
        schluessel(3, 2, "100", f.netz, 1, 1, 1, f.jahr).schreibe(os);
        EXPECT_EQ(os.str(), f.text);
        std::ostringstream os2;
        const CObjekt* objekt = nullptr;
        const CSchluessel s = schluessel(3, 2, "100", f.netz, 1, 1, 1, f.jahr);
        objekt = &s;
        // Printing through a CObjekt pointer must reach the key's own schreibe and not print the
        // address.
        os2 << objekt;
        EXPECT_EQ(os2.str(), f.text);
    }
    CSchluessel s;
    s.setze_netz_nr(CQString("42"));
    EXPECT_EQ(s.netz_nr, QStringLiteral("42"));
}

// The text codes are not simply the enum numbers: network kind 1 reads as "2" and earth fault
// capture 2 reads as "3", while voltage group 2 and star point 3 keep their numbers. An empty star
// point code means unset.
TEST_F(SchluesselTest, CodesDerTeile)
{
    CSchluessel s = schluessel(2, 3, "1", "2", 1, 0, 2, 2020);
    EXPECT_EQ(s.gib_vdn_spannungsgruppe_text(), "2");
    EXPECT_EQ(s.gib_netzart_text(), "2");
    EXPECT_EQ(s.gib_vdn_sternpunkt_text(), "3");
    EXPECT_EQ(s.gib_vdn_erdschluss_text(), "3");
    EXPECT_EQ(s.gib_erdschluss_code(), "3");
    s.setze_vdn_spannungsgruppe("K");
    s.setze_vdn_netzart("3");
    s.setze_vdn_sternpunkt("");
    s.setze_vdn_erdschluss("1");
    EXPECT_EQ(s.spgruppe, E_SPG_KRAFTWERK);
    EXPECT_EQ(s.netzart, E_NETZART_KABEL);
    EXPECT_EQ(s.sternpunkt, E_STERNPUNKT_NICHT_GESETZT);
    EXPECT_EQ(s.erdschluss, E_ERDSCHLUSS_KEINE);
    // An unknown code throws before anything is stored, so the group set earlier stays.
    EXPECT_THROW(s.setze_vdn_spannungsgruppe("x"), CFehler);
    EXPECT_EQ(s.spgruppe, E_SPG_KRAFTWERK);
    // The star point for the total has no code of its own, so asking for its text throws and does
    // not return an empty string.
    s.sternpunkt = E_STERNPUNKT_GESAMT;
    EXPECT_THROW(s.gib_vdn_sternpunkt_text(), CFehler);
}

// Group 4 is the special one. It is "HS" up to 2005 and "MS" from 2006, but stays "HS" for
// customer versions 19 and 23 and for Austria. Version 23 also turns groups 6 and 13 from "HoeS"
// into "HS". Unset and unlisted groups such as 8 or 20 fall back to "NS".
TEST_F(SchluesselTest, SpannungsebenentextNachGruppeKundeOesterreichUndJahr)
{
    struct Fall {
        int gruppe;
        uint32_t jahr;
        unsigned kundenversion;
        bool oesterreich;
        const char* text;
    };
    const Fall faelle[] = {
        {4, 2005, 0, false, "HS"},   {4, 2006, 0, false, "MS"},     {4, 2006, 19, false, "HS"},
        {4, 2006, 23, false, "HS"},  {4, 2006, 0, true, "HS"},      {4, 0, 0, false, "HS"},
        {0, 2020, 0, false, "NS"},   {10, 2020, 0, false, "NS"},    {1, 2020, 0, false, "MS"},
        {3, 2020, 0, false, "MS"},   {11, 2020, 0, false, "MS"},    {5, 2020, 0, false, "HS"},
        {12, 2020, 0, false, "HS"},  {6, 2020, 0, false, "HoeS"},   {7, 2020, 0, false, "HoeS"},
        {13, 2020, 0, false, "HoeS"}, {6, 2020, 23, false, "HS"},   {13, 2020, 23, false, "HS"},
        {NG, 2020, 0, false, "NS"},  {20, 2020, 0, false, "NS"},    {8, 2020, 0, false, "NS"},
    };
    for (const Fall& f : faelle) {
        // Both settings are global and would leak from one case into the next, so they are set
        // anew in each pass, before the text is asked for.
        kunde(f.kundenversion);
        setze_oesterreich(f.oesterreich);
        const CSchluessel s = schluessel(f.gruppe, 2, "1", "2", 1, 1, 1, f.jahr);
        EXPECT_EQ(s.gib_spannungsebene_text(false).toStdString(), f.text) << f.gruppe << " " << f.jahr;
        EXPECT_EQ(s.gib_spannungsebene_text_uebersetzt().toStdString(), f.text) << f.gruppe;
    }
}

// The blanks belong to the expected text: one in front of the voltage, and one behind it even when
// the star point is unset. Customer version 23 shows group 2 as 24 instead of 20.
TEST_F(SchluesselTest, SpannungUndSternpunkt)
{
    EXPECT_EQ(schluessel(2, 2, "", "", 1, 1, 1, 0).gib_spannung_sternpunkt_text().toStdString(), " 20 kompensiert");
    EXPECT_EQ(schluessel(2, NG, "", "", 1, 1, 1, 0).gib_spannung_sternpunkt_text().toStdString(), " 20 ");
    kunde(23);
    EXPECT_EQ(schluessel(2, 2, "", "", 1, 1, 1, 0).gib_spannung_sternpunkt_text().toStdString(), " 24 kompensiert");
}

// Voltage group, company number, network number and year are required. The other parts may stay
// unset, and any group other than the unset code is enough here, such as 20.
TEST_F(SchluesselTest, Vollstaendigkeit)
{
    EXPECT_TRUE(schluessel(1, NG, "1", "2", NG, NG, NG, 2020).ist_vollstaendig());
    EXPECT_TRUE(schluessel(20, NG, "1", "2", NG, NG, NG, 2020).ist_vollstaendig());
    EXPECT_FALSE(schluessel(1, NG, "1", "2", NG, NG, NG, 0).ist_vollstaendig());
    EXPECT_FALSE(schluessel(NG, NG, "1", "2", NG, NG, NG, 2020).ist_vollstaendig());
    EXPECT_FALSE(schluessel(1, NG, "", "2", NG, NG, NG, 2020).ist_vollstaendig());
    EXPECT_FALSE(schluessel(1, NG, "1", "", NG, NG, NG, 2020).ist_vollstaendig());
}

TEST_F(SchluesselTest, SchreibschutzAnDieGebundenenFelder)
{
    CSchluessel leer;
    leer.melde_schreibschutz(true);  // no field: nothing happens

    Feld eins, zwei;
    CSchluessel s;
    s.setze_eingabe(1, &eins);
    s.setze_eingabe(3, &zwei);
    // If slot 4 were accepted, zwei would be told twice per call and hold four entries below
    // instead of two.
    s.setze_eingabe(4, &zwei);  // out of range: ignored
    s.melde_schreibschutz(true);
    s.melde_schreibschutz(false);
    EXPECT_EQ(eins.meldungen, (std::vector<bool>{true, false}));
    EXPECT_EQ(zwei.meldungen, (std::vector<bool>{true, false}));

    // A field that throws ends the round: its exception does not leave melde_schreibschutz, but
    // the fields in later slots are not told. The throwing field has already noted the call, hence
    // its one entry.
    Feld wirft(true), danach;
    CSchluessel t;
    t.setze_eingabe(0, &wirft);
    t.setze_eingabe(1, &danach);
    EXPECT_NO_THROW(t.melde_schreibschutz(true));
    EXPECT_EQ(wirft.meldungen.size(), 1u);
    EXPECT_TRUE(danach.meldungen.empty());
}
