/*
 * Checks a key made of a number, two texts and a value: matching with placeholders, completeness,
 * ordering, and the text form at several levels. Matching and ordering are separate rules.
 * passt_zu() lets unset parts match anything, while operator< sorts descending and leaves the
 * number out. Most tests build keys directly and compare results in both directions, because
 * matching has to be symmetric and the order has to be strict.
 */
#include "foundation/widgets/cbasisschluessel.h"

#include <gtest/gtest.h>

TEST(CBasisSchluessel, PlatzhalterPassen)
{
    const CBasisSchluessel leer;
    const CBasisSchluessel voll(5, "Netz", "A", 3);
    // A part is a placeholder when the number is 99999999, a text is empty or the value is 0. Two
    // keys match if no part that is set on both sides differs. So (5, "Netz", "", 0) matches (5,
    // "", "B", 0), as only the 5 is set in both, while "Netz" and "netz" differ by case.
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
    // 0 is a real number here, unlike 0 in the value.
    EXPECT_FALSE(CBasisSchluessel(0, "", "", 0).ist_unbelegt());

    const CBasisSchluessel a(7, "t", "u", 9);
    CBasisSchluessel b;
    b = a;
    const CBasisSchluessel c(a);
    EXPECT_EQ(b.gib_text().toStdString(), "t");
    EXPECT_EQ(c.gib_wert(), 9);
    // The 7 has to have been copied too: with a number left unset, b would match 8.
    EXPECT_FALSE(b.passt_zu(CBasisSchluessel(8, "", "", 0)));
    EXPECT_EQ(a.gib_klassen_id(), CBasisSchluessel::klassen_id());
    EXPECT_TRUE(a.ist_typ(CObjekt::klassen_id()));
}

TEST(CBasisSchluessel, VollstaendigOhneDrittenTeil)
{
    // The number may be missing, but the two texts and the value are each needed, as the next
    // three lines show.
    EXPECT_TRUE(CBasisSchluessel(99999999, "4711", "N05", 2023).ist_vollstaendig());
    EXPECT_FALSE(CBasisSchluessel(1, "4711", "N05", 0).ist_vollstaendig());
    EXPECT_FALSE(CBasisSchluessel(1, "", "N05", 2023).ist_vollstaendig());
    EXPECT_FALSE(CBasisSchluessel(1, "4711", "", 2023).ist_vollstaendig());
}

TEST(CBasisSchluessel, OrdnungAbsteigendOhneDrittenTeil)
{
    // Each pair differs in one part, so these cases fix the direction for that part but not which
    // part counts first. An unset value of 0 is the smallest and therefore comes last.
    const struct {
        CBasisSchluessel a;
        CBasisSchluessel b;
    } vorher[] = {
        // The text 2 is greater than the text 10.
        {CBasisSchluessel(0, "2", "N", 2020), CBasisSchluessel(0, "10", "N", 2020)},
        {CBasisSchluessel(0, "1", "B", 2020), CBasisSchluessel(0, "1", "A", 2020)},
        {CBasisSchluessel(0, "1", "A", 2021), CBasisSchluessel(0, "1", "A", 2020)},
        {CBasisSchluessel(0, "1", "A", 2020), CBasisSchluessel(0, "1", "A", 0)},
    };
    for (const auto& f : vorher) {
        EXPECT_TRUE(f.a < f.b);
        EXPECT_FALSE(f.b < f.a);
    }
    // Equal but for the third part: equivalent.
    const CBasisSchluessel x(1, "1", "A", 2020);
    const CBasisSchluessel y(2, "1", "A", 2020);
    // Neither is less than the other, so an ordered container using this operator would treat both
    // as the same key.
    EXPECT_FALSE(x < y);
    EXPECT_FALSE(y < x);
}

TEST(CBasisSchluessel, TextformNachEbene)
{
    const CBasisSchluessel s(99999999, "4711", "N05", 2023);
    // Level 0 shows everything, level 1 drops the value, and level 2 or the higher 7 drops the
    // first text as well. Level 3 is the exception: it keeps the key whole and leaves out the text
    // passed in, which equals level 0 with an empty text.
    EXPECT_EQ(s.gib_schluessel_text("Z", 0).toStdString(), "2023 4711  N05 Z");
    EXPECT_EQ(s.gib_schluessel_text("Z", 1).toStdString(), "4711  N05 Z");
    EXPECT_EQ(s.gib_schluessel_text("Z", 2).toStdString(), " N05 Z");
    EXPECT_EQ(s.gib_schluessel_text("Z", 7).toStdString(), " N05 Z");
    EXPECT_EQ(s.gib_schluessel_text("Z", 3).toStdString(), "2023 4711  N05");
    EXPECT_EQ(s.gib_schluessel_text("", 0).toStdString(), "2023 4711  N05");
    EXPECT_EQ(CBasisSchluessel::gib_meldung_text().toStdString(), "Meldung");
}

TEST(CBasisSchluessel, EinTextFuerBeideTexte)
{
    const CBasisSchluessel s(CQString("X"));
    EXPECT_EQ(s.gib_nummer(), 99);
    EXPECT_EQ(s.gib_text().toStdString(), "X");
    EXPECT_EQ(s.gib_text2().toStdString(), "X");
    EXPECT_EQ(s.gib_wert(), 0);
}
