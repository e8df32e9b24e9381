/*
 * Checks how a virtual network record finds its mother record in the shared network list, what it
 * copies from the mother and from the given key, and how long it keeps the mother alive. The
 * fixture helper puts real records into that list, and the virtual records are then built from a
 * key that is looked up there. Since the lookup happens during construction, the mothers have to
 * be in the list first. The last test drops the owners one after another to show which of them
 * holds the mother.
 */
#include "tests/zevav/model/netz_testhilfe.h"

#include <gtest/gtest.h>

using netz_test::geladen;
using netz_test::NetzTest;
using netz_test::schluessel;

TEST_F(NetzTest, VirtuellesNetzHaengtAmErstenPassendenMutternetz)
{
    // The user name must be set before the virtual record is built, because construction stamps it
    // as both first and last editor.
    setze_infobasis_anwender(CQString("erika"));
    auto erstes = geladen(schluessel(1, "10001", "00001", 2021), 1);
    auto zweites = geladen(schluessel(2, "10001", "00001", 2021), 0);
    erstes->fiddatenbank = 11;
    CSchluessel mutter = schluessel(1, "10001", "00001", 2021);
    mutter.spgruppe = E_SPG_NICHT_GESETZT;  // matches the first of that operator and number

    const auto v = std::make_shared<CGGDatensatzVirtuell>(mutter, CQString("V1"), CQString("Teil"));
    EXPECT_EQ(v->gib_mutternetz(), erstes);
    // The id comes from the mother's fiddatenbank, here 11, while the record's own fidmutternetz
    // stays at -1.
    EXPECT_EQ(v->gib_mutternetz_id(), 11);
    EXPECT_EQ(v->fidmutternetz, -1);
    EXPECT_EQ(v->fschema, 1u);
    EXPECT_EQ(v->schluessel.netz_nr, QString("V1"));
    EXPECT_EQ(v->schluessel.evunummer, QString("10001"));
    EXPECT_EQ(v->schluessel.jahr, 2021u);
    EXPECT_EQ(v->fbeschr, QString("Teil"));
    EXPECT_EQ(v->fuserersteaenderung, QString("erika"));
    EXPECT_EQ(v->fuserletzteaenderung, QString("erika"));
    EXPECT_EQ(v->fzeitersteaenderung, v->fzeitletzteaenderung);
    EXPECT_FALSE(v->fzeitersteaenderung.ist_ungueltig());
    // The creation time is cut to whole seconds, so the two time stamps compare equal and carry no
    // milliseconds.
    EXPECT_EQ(v->fzeitersteaenderung.gib_millisek(), 0);
    EXPECT_TRUE(v->ist_virtuell());
    EXPECT_EQ(v->fdatensatzart, 2);

    // A Schema B mother passes its voltage group and schema on.
    const auto w = std::make_shared<CGGDatensatzVirtuell>(zweites->schluessel, CQString("V2"), CQString(""));
    EXPECT_EQ(w->gib_mutternetz(), zweites);
    EXPECT_EQ(w->fschema, 0u);
    EXPECT_EQ(w->schluessel.spgruppe, E_SPG_20KV);
}

TEST_F(NetzTest, VirtuellesNetzOhnePassendesMutternetz)
{
    geladen(schluessel(1, "10001", "00001", 2021), 1);
    auto basis = std::make_shared<CGGDatensatzVirtuell>();
    // Put at the front so that the search meets this base object before the loaded record and has
    // to step over it.
    gib_netzliste().push_front(basis);  // not a full record: skipped
    // Operator 10002 matches nothing, as the loaded record has 10001. Without a mother the
    // constructor's other arguments are dropped too: the key stays at its default and "x" does not
    // reach fbeschr.
    const CGGDatensatzVirtuell v(schluessel(1, "10002", "00001", 2021), CQString("V1"), CQString("x"));
    EXPECT_EQ(v.gib_mutternetz(), nullptr);
    EXPECT_EQ(v.gib_mutternetz_id(), -1);
    EXPECT_EQ(v.schluessel, CSchluessel());
    EXPECT_TRUE(v.fbeschr.isEmpty());
    EXPECT_TRUE(v.fzeitersteaenderung.ist_ungueltig());
    EXPECT_FALSE(v.ist_anzahl_netze_null());
}

TEST_F(NetzTest, VirtuelleNetzeEinerMutter)
{
    auto a = geladen(schluessel(1, "1", "A", 2021), 1);
    auto b = geladen(schluessel(1, "1", "B", 2021), 1);
    EXPECT_TRUE(CGGDatensatz::gib_virtuelle_netze(a.get()).empty());
    auto va = std::make_shared<CGGDatensatzVirtuell>(a->schluessel, CQString("VA"), CQString(""));
    auto vb = std::make_shared<CGGDatensatzVirtuell>(b->schluessel, CQString("VB"), CQString(""));
    gib_netzliste().push_back(va);
    gib_netzliste().push_back(vb);
    // va is in the list twice, yet the result holds it once; vb is left out because its mother is
    // b.
    gib_netzliste().push_back(va);
    const auto netze = CGGDatensatz::gib_virtuelle_netze(a.get());
    ASSERT_EQ(netze.size(), 1u);
    EXPECT_EQ(*netze.begin(), va);
    EXPECT_TRUE(CGGDatensatz::gib_virtuelle_netze(nullptr).empty());
}

TEST_F(NetzTest, AnzahlNetzeUndMutterLebenMitDemVirtuellenNetz)
{
    auto mutter = geladen(schluessel(1, "1", "A", 2021), 1);
    // Value 4 of the mother is set to 0 before the virtual record asks for it.
    mutter->addiere_vdn_schutzwert(4, 0);
    auto v = std::make_shared<CGGDatensatzVirtuell>(mutter->schluessel, CQString("VA"), CQString(""));
    EXPECT_TRUE(v->ist_anzahl_netze_null());
    // The virtual record writes through to its mother: clearing the flag turns her value 4 from 0
    // into 1, which is then what the flag is read from.
    v->setze_anzahl_netze_null(false);
    EXPECT_EQ(mutter->gib_vdn_schutzwert(4), 1);
    EXPECT_FALSE(v->ist_anzahl_netze_null());

    // The weak pointer watches the mother without owning her. Once the local pointer and the list
    // have let go, v is the remaining owner, so the mother ends with v and not before.
    std::weak_ptr<CGGDatensatz> schwach = mutter;
    mutter.reset();
    gib_netzliste().clear();
    EXPECT_FALSE(schwach.expired());
    v.reset();
    EXPECT_TRUE(schwach.expired());
}
