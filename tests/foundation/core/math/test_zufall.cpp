/*
 * Tests the random number generator through its sequence and its openly readable state: the words,
 * the next position, the words left and the number of draws. Uniform and normal numbers are built
 * on the raw sequence, so two generators with the same seed can predict each other draw by draw.
 * The free functions share one process-wide generator, which a test has to seed before it relies
 * on its values.
 */
#include "foundation/core/math/zufall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <vector>

namespace {

std::vector<uint32_t> folge(int32_t startwert, int anzahl)
{
    CZufallsgenerator g(startwert);
    std::vector<uint32_t> f;
    for (int i = 0; i < anzahl; ++i)
        f.push_back(g.naechste_zahl());
    return f;
}

TEST(Zufall, StartwertMitGesetztemUnterstemBit)
{
    // The lowest bit is forced to 1, so 0 and 1 start alike, as do 2 and 3. 700 draws reach past
    // the first block of 624 words.
    EXPECT_EQ(folge(0, 700), folge(1, 700));
    EXPECT_EQ(folge(2, 700), folge(3, 700));
    EXPECT_NE(folge(1, 10), folge(2, 10));

    CZufallsgenerator g(-2);
    // -2 is 0xFFFFFFFE, and with the lowest bit set 0xFFFFFFFF. Each further start word would
    // follow by a multiplication modulo 2^32, as the next check shows for the second.
    EXPECT_EQ(g.fzustand[0], 0xFFFFFFFFu);
    EXPECT_EQ(g.fzustand[1], 0xFFFFFFFFu * 69069u);
    EXPECT_EQ(g.fanzahl, 0);
}

// The recurrence and the tempering are those of MT19937: the standard
// generator started from the same state gives the same series.
TEST(Zufall, GleicheFolgeWieMt19937AusGleichemZustand)
{
    for (int32_t startwert : {0, 4357, -123456}) {
        CZufallsgenerator g(startwert);
        std::stringstream zustand;
        for (int i = 0; i < 624; ++i)
            zustand << g.fzustand[i] << ' ';
        // libstdc++ reads the position behind the words. 624 means that all are used up, so the
        // reference renews its state on the first draw, just as a fresh generator does here.
        zustand << 624;
        std::mt19937 referenz;
        zustand >> referenz;
        ASSERT_FALSE(zustand.fail());
        // 2000 draws run over three further renewals, at draws 625, 1249 and 1873.
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(g.naechste_zahl(), referenz()) << "Startwert " << startwert << ", Zug " << i;
    }
}

TEST(Zufall, ErneuerungNach624Woertern)
{
    CZufallsgenerator g(7);
    g.naechste_zahl();
    EXPECT_EQ(g.fuebrig, 623);
    EXPECT_EQ(g.fnaechster, 1);
    // Starts at 2 because one number is already drawn; afterwards the block of 624 is exactly used
    // up.
    for (int i = 2; i <= 624; ++i)
        g.naechste_zahl();
    EXPECT_EQ(g.fuebrig, 0);
    EXPECT_EQ(g.fnaechster, 624);
    const uint32_t wort_vorher = g.fzustand[0];
    g.naechste_zahl();  // call 625 regenerates
    EXPECT_EQ(g.fuebrig, 623);
    EXPECT_EQ(g.fnaechster, 1);
    EXPECT_NE(g.fzustand[0], wort_vorher);
}

TEST(Zufall, GleichverteiltUndZaehler)
{
    CZufallsgenerator g(11);
    CZufallsgenerator kopie(11);
    double summe = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double u = g.gleichverteilt();
        // The factor is 1 / (2^32 - 1), so both ends, 0 and 1, can occur.
        EXPECT_EQ(u, kopie.naechste_zahl() * 2.3283064370807974e-10);
        ASSERT_GE(u, 0.0);
        ASSERT_LE(u, 1.0);
        summe += u;
    }
    EXPECT_EQ(g.fanzahl, 10000);
    EXPECT_NEAR(summe / 10000, 0.5, 0.02);
    g.normalverteilt(1.0, 0.0);
    // One normal number costs two uniform ones.
    EXPECT_EQ(g.fanzahl, 10002);
    g.setze_startwert(11);
    EXPECT_EQ(g.fanzahl, 0);
}

TEST(Zufall, Normalverteilt)
{
    CZufallsgenerator g(5);
    CZufallsgenerator h(5);
    // The second generator has the same seed and so supplies the two uniform numbers that the
    // first will use.
    const double u1 = h.gleichverteilt();
    const double u2 = h.gleichverteilt();
    EXPECT_DOUBLE_EQ(g.normalverteilt(2.0, 10.0),
                     std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2) * 2.0 + 10.0);
    EXPECT_EQ(g.normalverteilt(0.0, 3.5), 3.5);

    double summe = 0.0;
    double quadrate = 0.0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double x = g.normalverteilt(2.0, 10.0);
        summe += x;
        quadrate += x * x;
    }
    const double mittel = summe / n;
    EXPECT_NEAR(mittel, 10.0, 0.1);
    // The deviation comes from the mean of the squares minus the square of the mean.
    EXPECT_NEAR(std::sqrt(quadrate / n - mittel * mittel), 2.0, 0.1);
}

// A uniform draw of exactly 0 would make the logarithm infinite: the first
// draw is made again, so the deviate stays finite and takes three draws.
TEST(Zufall, NormalverteiltZiehtNullNeu)
{
    auto mit_null_als_naechstem = [](CZufallsgenerator& g) {
        // This draw is needed first: a fresh generator would renew its words on the next call and
        // wipe out the planted zero.
        g.naechste_zahl();
        // temper(0) is 0: the next uniform number is exactly 0.
        g.fzustand[g.fnaechster] = 0;
    };
    CZufallsgenerator g(9);
    mit_null_als_naechstem(g);
    // Copied after planting, so both generators meet the same zero.
    CZufallsgenerator h = g;
    EXPECT_EQ(h.gleichverteilt(), 0.0);
    const double u1 = h.gleichverteilt();
    const double u2 = h.gleichverteilt();
    const int vorher = g.fanzahl;
    const double x = g.normalverteilt(1.0, 0.0);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_DOUBLE_EQ(x, std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2));
    // The rejected zero and the two numbers that are used.
    EXPECT_EQ(g.fanzahl - vorher, 3);

    // The free function draws from the process-wide generator alike.
    CZufallsgenerator& global = gib_zufallsgenerator_global();
    global.setze_startwert(9);
    mit_null_als_naechstem(global);
    EXPECT_DOUBLE_EQ(normalverteilt(1.0, 0.0), x);
    // Puts the shared generator back to a seeded state, without the planted word.
    setze_startwert_global(0);
}

TEST(Zufall, ProzessweiterGeneratorWiederholbar)
{
    setze_startwert_global(0);
    std::vector<double> a;
    for (int i = 0; i < 5; ++i)
        a.push_back(gleichverteilt_global());
    a.push_back(normalverteilt(1.0, 0.0));
    // Five uniform numbers plus two for the normal one.
    EXPECT_EQ(gib_zufallsgenerator_global().fanzahl, 7);

    setze_startwert_global(0);
    std::vector<double> b;
    for (int i = 0; i < 5; ++i)
        b.push_back(gleichverteilt_global());
    b.push_back(normalverteilt(1.0, 0.0));
    EXPECT_EQ(a, b);

    CZufallsgenerator lokal(0);
    EXPECT_EQ(a[0], lokal.gleichverteilt());
}

TEST(Zufall, KlasseCZufall)
{
    const CZufall z;
    EXPECT_EQ(gib_klassenname(z.gib_klassen_id()), "CZufall");
    EXPECT_TRUE(z.ist_typ(CObjekt::klassen_id()));
    std::ostringstream os;
    z.ausgabe(os);
    EXPECT_EQ(os.str(), "");
}

} // namespace
