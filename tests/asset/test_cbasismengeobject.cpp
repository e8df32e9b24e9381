/*
 * Checks how a quantity object derives its captions, code lists and flags from its key, and how it
 * puts its names together. The key is filled first and setze_beschriftungen then works out the
 * rest, so a later change of the key does not show until the labels are derived again. The lists
 * come from a catalogue file and depend on the customer version, which is why the file is copied
 * before each test and version 38 has a test of its own.
 */
#include "asset/cbasismengeobject.h"
#include "tests/asset/menge_testdatenbank.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

using orvesta::test::CMengeKunde;
using orvesta::test::kopiere_support_datei;

namespace {

class BasisMengeObject : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf"))); }

    // Builds an object for a voltage group, class and subclass. The labels are derived last
    // because they depend on all three.
    static CBasisMengeObject mit(int spg, uint32_t klasse, uint32_t unter)
    {
        CBasisMengeObject o;
        o.fschluessel.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(spg);
        o.fschluessel.fclass = klasse;
        o.fschluessel.fsubclass = unter;
        o.setze_beschriftungen();
        return o;
    }
};

// What is expected for one class and subclass. A null typ1_liste means that type 1 has no list to
// choose from, as with 1/5, where it is a voltage.
struct SRegel {
    uint32_t klasse, unter;
    bool anzahl, anzahl1, dwert, typ2;
    const char* typ1_text;
    const char* typ1_liste;
    const char* dwert_text;
};

}  // namespace

TEST_F(BasisMengeObject, BeschriftungenStandard)
{
    const SRegel regeln[] = {
        {1, 1, true, true, false, false, "Konstruktionstyp", "KontruktionUW", ""},
        {1, 2, true, false, false, true, "Konstruktionstyp", "KontruktionLeistungsschalter", ""},
        {1, 3, true, false, false, true, "Typ", "KontruktionTrennschalter", ""},
        {1, 5, true, false, true, false, "US-Nennspannung", nullptr, "Nennleistung [MVA]"},
        {2, 5, true, false, true, false, "Konstruktionstyp", "KontruktionTrafo", "Nennleistung [KVA]"},
        {2, 7, true, false, false, true, "Konstruktionstyp", "KontruktionONS", ""},
        {3, 1, false, false, true, false, "Konstruktionstyp", "KontruktionKabel", "Stromkreislänge [km]"},
        {4, 1, true, false, true, false, "Konstruktionstyp", "KontruktionFreileitung", "Stromkreislänge [km]"},
        {4, 2, true, false, false, true, "Konstruktionstyp", "KontruktionMastschalter", ""},
        {5, 1, false, false, false, false, "", nullptr, ""},
    };
    for (const SRegel& r : regeln) {
        // Names the class and subclass in a failure message, since all rows share the same checks.
        SCOPED_TRACE(testing::Message() << r.klasse << "/" << r.unter);
        const CBasisMengeObject o = mit(2, r.klasse, r.unter);
        EXPECT_EQ(o.fmit_anzahl, r.anzahl);
        EXPECT_EQ(o.fmit_anzahl1, r.anzahl1);
        EXPECT_EQ(o.fmit_dwert, r.dwert);
        EXPECT_EQ(o.fmit_typ2, r.typ2);
        EXPECT_TRUE(o.fmit_subclass);
        EXPECT_TRUE(o.fmit_typ1);
        EXPECT_EQ(o.ftext_typ1.toStdString(), r.typ1_text);
        EXPECT_EQ(o.ftext_dwert.toStdString(), r.dwert_text);
        // The comparison is between pointers: the object has to refer to the catalogue's own list,
        // not to a copy with equal content.
        if (r.typ1_liste)
            EXPECT_EQ(o.ftyp1_liste, CBasisMengeObject::gib_katalog(CQString(r.typ1_liste)));
        else
            EXPECT_EQ(o.ftyp1_liste, nullptr);
    }
    const CBasisMengeObject uw = mit(2, 1, 1);
    EXPECT_EQ(uw.ftext_anzahl.toStdString(), "Anzahl");
    EXPECT_EQ(uw.ftext_anzahl1.toStdString(), "Zahl der Sammelschienen");
    EXPECT_EQ(uw.gib_einheit().toStdString(), "Stück");
    // A cable is measured by its length and has no count, so its unit is km; a substation is
    // counted in pieces.
    EXPECT_EQ(mit(2, 3, 1).gib_einheit().toStdString(), "km");
    const CBasisMengeObject trenner = mit(2, 1, 3);
    EXPECT_EQ(trenner.ftyp2_liste, CBasisMengeObject::gib_katalog(CQString("AntriebTrennschalter")));
    EXPECT_EQ(trenner.ftext_typ2.toStdString(), "Antriebstyp");
}

TEST_F(BasisMengeObject, NamenUndBeschreibungAusDemKatalog)
{
    CBasisMengeObject o = mit(2, 3, 1);
    o.fschluessel.ftyp1 = 3;
    o.fschluessel.fbjahr = 1985;
    o.fschluessel.fnetzschluessel.evunummer = CQString("4711");
    o.fschluessel.fnetzschluessel.jahr = 2020;
    EXPECT_EQ(o.gib_klassentext().toStdString(), "Kabel");
    EXPECT_EQ(o.gib_unterklassentext().toStdString(), "Kabelstrecke");
    EXPECT_EQ(o.gib_typ1text().toStdString(), "PE/VPE-Kabel");
    // Taken from the function and not written out, so the test does not depend on the wording of
    // the voltage group.
    const std::string spannung = gib_spannungsgruppe_text(E_SPG_20KV).toStdString();
    // The third argument puts the operator in front. The first two, both set in the next check,
    // add the reporting year in front and the year built at the end.
    EXPECT_EQ(o.gib_text(false, false, true).toStdString(), "4711 " + spannung + " Kabel Kabelstrecke PE/VPE-Kabel");
    EXPECT_EQ(o.gib_text(true, true, false).toStdString(), "2020 " + spannung + " Kabel Kabelstrecke PE/VPE-Kabel 1985");
    // A code the list does not have: no part, the class part always.
    o.fschluessel.fclass = 77;
    EXPECT_EQ(o.gib_klassentext().toStdString(), "");
    // The unknown class gives an empty text but keeps its place, hence the space at the end.
    // Subclass and type drop out without a trace.
    EXPECT_EQ(o.gib_text(false, false, false).toStdString(), spannung + " ");
}

TEST_F(BasisMengeObject, KopieLeitetBeschriftungenNeuAb)
{
    CBasisMengeObject o = mit(2, 1, 1);
    // Only the key changes here; the labels of o still belong to class 1. The copy constructor
    // derives them anew for class 3, with a value and no second count, whereas assignment takes
    // them over as they are.
    o.fschluessel.fclass = 3;
    const CBasisMengeObject kopie(o);
    EXPECT_TRUE(kopie.fmit_dwert);
    EXPECT_FALSE(kopie.fmit_anzahl1);
    // Declared first and assigned afterwards on purpose: an initialisation with = would call the
    // copy constructor and test the same thing again.
    CBasisMengeObject zugewiesen;
    zugewiesen = o;
    EXPECT_TRUE(zugewiesen.fmit_anzahl1);
}

TEST_F(BasisMengeObject, Kundenversion38Spannungsebenen)
{
    // The customer version has to be in force before the first object is built, since it selects
    // the catalogue and the rules.
    const CMengeKunde kunde(38);
    // These voltage levels have no subclass for this class, so the 4 passed in is set to 0 along
    // with both types.
    const CBasisMengeObject ons = mit(11, 2, 4);
    EXPECT_TRUE(ons.fmit_spannungsebene);
    EXPECT_EQ(ons.fschluessel.fsubclass, 0u);
    EXPECT_EQ(ons.fschluessel.ftyp1, 0u);
    EXPECT_EQ(ons.fschluessel.ftyp2, 0u);
    EXPECT_TRUE(ons.fmit_anzahl);
    EXPECT_FALSE(ons.fmit_subclass);

    // The level decides the list: at 12 class 1 gets the subclasses of UWklasseHS, at 13 those of
    // UWklasse.
    const CBasisMengeObject hs = mit(12, 1, 5);
    EXPECT_EQ(hs.gib_unterklassenliste(), CBasisMengeObject::gib_katalog(CQString("UWklasseHS")));
    EXPECT_EQ(hs.fklassenliste, CBasisMengeObject::gib_katalog(CQString("ObjektklasseHS")));
    EXPECT_FALSE(hs.fmit_typ1);
    EXPECT_EQ(mit(13, 1, 5).gib_unterklassenliste(), CBasisMengeObject::gib_katalog(CQString("UWklasse")));

    const CBasisMengeObject freileitung = mit(11, 4, 9);
    EXPECT_EQ(freileitung.ftext_typ1.toStdString(), "Masttyp");
    EXPECT_EQ(freileitung.ftext_dwert.toStdString(), "Länge [km]");
    EXPECT_EQ(freileitung.fschluessel.fsubclass, 0u);
    // The lists of the standard mode do not exist.
    EXPECT_EQ(CBasisMengeObject::gib_katalog(CQString("Kabelklasse")), nullptr);
}

TEST_F(BasisMengeObject, KatalogdateiOhneFehlerzeileGelesen)
{
    // The capture has to start before the object is built, so that messages from reading the
    // catalogue fall into it. The object serves no other purpose here.
    orvesta::test::CLogMitschnitt log;
    const CBasisMengeObject o;
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("ERROR")).isEmpty()) << log.zeilen.join('\n').toStdString();
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("WARN")).isEmpty()) << log.zeilen.join('\n').toStdString();
    for (const char* name : {"Objektklasse", "Spannungsebene", "UWklasse", "KontruktionKabel", "KontruktionFreileitung",
                             "SchaedenStoerung", "ONSklasse", "Kabelklasse", "Freileitungklasse", "KontruktionUW",
                             "KontruktionONS", "Isoliermedium", "KontruktionTrennschalter", "AntriebTrennschalter",
                             "KontruktionTrafo", "KontruktionLeistungsschalter", "AntriebLeistungsschalter",
                             "FunktionstypWandler", "KontruktionMuffe", "FunktionMuffe", "KontruktionEndverschluss",
                             "KontruktionMastschalter"}) {
        const CDynInfoBasis* liste = CBasisMengeObject::gib_katalog(CQString(name));
        // An ASSERT because the next line uses the pointer. A list can also exist without entries,
        // so that is checked separately.
        ASSERT_NE(liste, nullptr) << name;
        EXPECT_FALSE(liste->gib_eintraege().empty()) << name;
    }
}
