#include "foundation/widgets/cbasisschluessel.h"

#include <gtest/gtest.h>

TEST(CBasisSchluessel, PlatzhalterPassen)
{
    const CBasisSchluessel leer;
    const CBasisSchluessel voll(5, "Netz", "A", 3);
    const struct {
        CBasisSchluessel a;
        CBasisSchluessel b;
        bool passt;
    } faelle[] = {
        {leer, voll, true},
        {CBasisSchluessel(5, "", "", 0), CBasisSchluessel(99999999, "x", "", 0), true},
        {CBasisSchluessel(5, "", "", 0), CBasisSchluessel(6, "", "", 0), false},
        {CBasisSchluessel(5, "Netz", "", 0), CBasisSchluessel(5, "", "B", 0), true},
        {CBasisSchluessel(5, "Netz", "", 0), CBasisSchluessel(5, "netz", "", 0), false},
        {CBasisSchluessel(5, "", "A", 0), CBasisSchluessel(5, "", "B", 0), false},
        {CBasisSchluessel(5, "", "", 3), CBasisSchluessel(5, "", "", 0), true},
        {CBasisSchluessel(5, "", "", 3), CBasisSchluessel(5, "", "", 4), false},
        {voll, voll, true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.a.passt_zu(f.b), f.passt);
        EXPECT_EQ(f.b.passt_zu(f.a), f.passt);
    }
}

TEST(CBasisSchluessel, UnbelegtUndKopie)
{
    EXPECT_TRUE(CBasisSchluessel().ist_unbelegt());
    EXPECT_TRUE(CBasisSchluessel(99999999, "a", "b", 0).ist_unbelegt());
    EXPECT_FALSE(CBasisSchluessel(99999999, "", "", 1).ist_unbelegt());
    EXPECT_FALSE(CBasisSchluessel(0, "", "", 0).ist_unbelegt());

    const CBasisSchluessel a(7, "t", "u", 9);
    CBasisSchluessel b;
    b = a;
    const CBasisSchluessel c(a);
    EXPECT_EQ(b.gib_text().toStdString(), "t");
    EXPECT_EQ(c.gib_wert(), 9);
    EXPECT_FALSE(b.passt_zu(CBasisSchluessel(8, "", "", 0)));
    EXPECT_EQ(a.gib_klassen_id(), CBasisSchluessel::klassen_id());
    EXPECT_TRUE(a.ist_typ(CObjekt::klassen_id()));
}
