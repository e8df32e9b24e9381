/*
 * Checks how the cause of a disturbance is sorted into groups such as planned, atmospheric or
 * other, and how it is copied and sent as a message. A cause holds a number and a text. The
 * standard catalogue groups it by the number; the alternative one takes the text as the code of an
 * entry in Stoerungsanlass_B and looks at that entry's short text. The customer number and a
 * variant flag choose between them and must be set before asking.
 */
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungscodes.h"

#include "o2_zevav.pb.h"

#include <gtest/gtest.h>

namespace {

class AnlassTest : public verfeinerung_test::SitzungsTest {};

CA_StAnlass anlass(int wert, const char* text = "")
{
    CA_StAnlass a(nullptr);
    a.setze_anlass(wert);
    a.setze_text(text);
    return a;
}

}  // namespace

TEST_F(AnlassTest, GroupsOfTheStandardCatalogue)
{
    setze_nicht_variante_23(true);
    EXPECT_TRUE(CA_StAnlass(nullptr).ist_ohne_anlass());
    EXPECT_TRUE(CA_StAnlass(nullptr).ist_sonstiger());
    for (int w : {24, 26, 33, 99999999}) EXPECT_TRUE(ist_anlass_sonstiger(w)) << w;
    for (int w : {0, 13, 45, 84}) EXPECT_FALSE(ist_anlass_sonstiger(w)) << w;
    EXPECT_TRUE(ist_anlass_ungeplant(90));
    EXPECT_TRUE(anlass(86, "12").ist_rueckwirkung());  // the text does not decide
    EXPECT_TRUE(anlass(77).ist_geplant());
    EXPECT_FALSE(anlass(90).ist_geplant());
    EXPECT_TRUE(anlass(90).ist_gepl_schaltung_ohne_vu());
    struct Fall {
        unsigned kunde;
        int wert;
        bool ohne;
    };
    // Which values mean no cause depends on the customer number: 64 does for customer 0 but not
    // for 2, and 65 does for 0 but not for 17.
    for (const Fall& f : {Fall{0, 64, true}, Fall{0, 65, true}, Fall{0, 66, false}, Fall{2, 64, false},
                          Fall{17, 65, false}, Fall{43, 99999999, true}}) {
        kunde(f.kunde);
        EXPECT_EQ(anlass(f.wert).ist_ohne_anlass(), f.ohne) << f.kunde << " " << f.wert;
    }
}

TEST_F(AnlassTest, AlternativeCatalogueReadsTheTextsFirstCharacter)
{
    kunde(23);
    setze_nicht_variante_23(false);
    CInfoBasis& k = verfeinerung_test::katalog("Stoerungsanlass_B");
    // The catalogue is changed in place, so its entries are kept here and put back at the end of
    // the test.
    const CInfoEintraege alt = k.gib_eintraege();
    CInfoEintrag e;
    e.fcode = CQString("K1");
    e.fkurztext = CQString("Atmosphäre");
    CInfoEintrag g = e;
    g.fcode = CQString("K2");
    g.fkurztext = CQString("P geplant");
    k.setze_eintraege({e, g});

    // K1 leads to the entry whose short text begins with A, K2 to the one beginning with P; that
    // letter picks the group.
    EXPECT_TRUE(anlass(0, "K1").ist_atmosphaerisch());  // the value does not decide
    EXPECT_FALSE(anlass(0, "K1").ist_kein_erkennbarer());
    EXPECT_TRUE(anlass(99999999, "K2").ist_geplant());
    EXPECT_FALSE(anlass(99999999, "K2").ist_ungeplant());
    // A code without an entry belongs to none of the specific groups. It counts as unplanned and
    // as other, but not as being without a cause.
    const CA_StAnlass fehlt = anlass(1, "K9");
    for (bool antwort : {fehlt.ist_kein_erkennbarer(), fehlt.ist_atmosphaerisch(), fehlt.ist_fremde_einwirkung(),
                         fehlt.ist_hilfseinrichtung(), fehlt.ist_rueckwirkung(), fehlt.ist_fehlbedienung(),
                         fehlt.ist_geplant()})
        EXPECT_FALSE(antwort);
    EXPECT_TRUE(fehlt.ist_ungeplant());
    EXPECT_TRUE(fehlt.ist_sonstiger());
    EXPECT_FALSE(fehlt.ist_ohne_anlass());
    EXPECT_TRUE(anlass(1, "").ist_ohne_anlass());
    // This question is still answered by the value 90, even in the alternative catalogue.
    EXPECT_TRUE(anlass(90, "K1").ist_gepl_schaltung_ohne_vu());
    k.setze_eintraege(alt);
}

TEST_F(AnlassTest, MessageRoundTripKeepsTheOwner)
{
    CStoerung st;
    // E4 is a Latin-1 byte and not valid UTF-8 by itself, so the text must pass through the
    // message without being recoded.
    CA_StAnlass a = anlass(44, "9\xE4");
    o2_zevav::MCA_StAnlass m;
    a.schreibe_nachricht(m);
    o2_zevav::MCA_StAnlass empfangen;
    ASSERT_TRUE(empfangen.ParseFromString(m.SerializeAsString()));
    CA_StAnlass b(&st);
    // Reading the message sets number and text but leaves the owner that the constructor was
    // given.
    b.lese_nachricht(empfangen);
    EXPECT_EQ(b.gib_anlass(), 44);
    EXPECT_EQ(b.gib_text(), "9\xE4");
    EXPECT_EQ(b.gib_eigentuemer(), &st);
    // Copying with an explicit owner replaces the source's owner, here by null.
    const CA_StAnlass kopie(nullptr, b);
    EXPECT_EQ(kopie.gib_eigentuemer(), nullptr);
    EXPECT_EQ(kopie.gib_text(), b.gib_text());
    EXPECT_EQ(kopie.gib_anlass(), 44);
    // The plain copy keeps the owner.
    const CA_StAnlass gleich(b);
    EXPECT_EQ(gleich.gib_eigentuemer(), &st);
    EXPECT_EQ(gleich.gib_anlass(), 44);
    EXPECT_EQ(gleich.gib_text(), b.gib_text());
}
