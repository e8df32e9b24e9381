/*
 * Exercises the item interface through a small record that supplies its own key, text and id. The
 * pointer attached with setze_item_zeiger belongs to one object: neither copy construction nor
 * assignment carries it over, while the key and the text read from it are copied.
 */
#include "zevav/model/citeminterface.h"
#include "zevav/model/cschluessel.h"

#include <gtest/gtest.h>

namespace {

// A record shown as an item: its own key, text and id.
class Datensatz : public CObjekt, public CItemInterface {
public:
    void ausgabe(std::ostream&) const override {}
    CSchluessel* gib_item_schluessel() override { return &fschluessel; }
    CQString gib_item_text() override { return fschluessel.netz_nr; }
    int gib_item_id() override { return fid; }

    CSchluessel fschluessel;
    int fid = -1;
};

}  // namespace

TEST(ItemInterface, KopieHatSchluesselUndTextAberEigenenZeiger)
{
    Datensatz original;
    original.fschluessel.netz_nr = CQString("N7");
    original.fschluessel.jahr = 2021;
    EXPECT_EQ(original.gib_item_zeiger(), nullptr);
    EXPECT_EQ(original.gib_item_id(), -1);
    int marke = 0;
    original.setze_item_zeiger(&marke);

    Datensatz kopie(original);
    CItemInterface& item = kopie;
    EXPECT_EQ(item.gib_item_zeiger(), nullptr);
    EXPECT_EQ(item.gib_item_text(), QStringLiteral("N7"));
    EXPECT_TRUE(*item.gib_item_schluessel() == original.fschluessel);
    // Equal keys at different addresses: the copy must hand out its own member, or edits through
    // the copy would change the original.
    EXPECT_NE(item.gib_item_schluessel(), original.gib_item_schluessel());

    Datensatz ziel;
    ziel = original;
    EXPECT_EQ(ziel.gib_item_zeiger(), nullptr);
    EXPECT_NE(dynamic_cast<Datensatz*>(&item), nullptr);
}
