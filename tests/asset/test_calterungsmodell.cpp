/*
 * Checks the ageing model in memory: its key and copy rules, the lookup of a point by age, the
 * event counts derived from it, and the order in which points reach the table. Points sit in a
 * list and are also linked as a chain; lookups search the list, while the table follows the chain.
 * A test therefore appends points and chains them before it asks for table rows, but needs no
 * chain for rates. Event counts build on the rate, which is chosen by a selector and does not go
 * below 0, multiplied by an amount and rounded.
 */
#include "asset/calterungsmodell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The value that class and type fields of a new model's key hold before something is assigned. It
// differs from 0, which counts as a type that has been set.
constexpr uint32_t NICHT_GESETZT = 99999999;

// Curve of the given (age, rate) points, lower bound rate/2, upper 2*rate,
// added and chained in that order.
void fuelle(CAlterungsModell& m, const std::vector<std::pair<uint32_t, double>>& punkte)
{
    for (const auto& [alter, rate] : punkte) m.haenge_punkt_an(new CKurvenPunkt(alter, rate, rate / 2, rate * 2));
    m.verkette_punkte();
}

// Collects the points in the order the model hands them over, which may differ from the order of
// gib_kurve().
std::vector<CKurvenPunkt*> tabelle(CAlterungsModell& m)
{
    std::vector<CKurvenPunkt*> zeilen;
    m.fuelle_tabellenzeilen([&](CKurvenPunkt* p) { zeilen.push_back(p); });
    return zeilen;
}

// Sets the fields a model needs but neither evunummer nor fbjahr, so whether the key counts as
// complete depends on the fpflicht flags for these two.
CBasisMengeKey vollstaendiger_key()
{
    CBasisMengeKey k;
    k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    k.fnetzschluessel.sternpunkt = static_cast<ESternpunkt>(1);
    k.fnetzschluessel.netz_nr = CQString("default");
    k.fclass = 3;
    k.fsubclass = 1;
    k.ftyp1 = 4;
    k.ftyp2 = 0;
    return k;
}

}  // namespace

// The const object also shows that these queries work without changing the model. Operator number
// and construction year are not mandatory for a model, while network number and neutral point are.
TEST(AlterungsModell, NeuesModell)
{
    const CAlterungsModell m;
    EXPECT_EQ(m.fid, -1);
    EXPECT_FALSE(m.ist_konstant());
    EXPECT_EQ(m.gib_bestes_alter(), 0);
    EXPECT_EQ(m.fname.toStdString(), "default");
    EXPECT_TRUE(m.fersteller.isEmpty());
    EXPECT_TRUE(m.faktuellanwender.isEmpty());
    EXPECT_TRUE(m.ffehlertext.isEmpty());
    EXPECT_TRUE(m.gib_kurve().isEmpty());
    EXPECT_EQ(static_cast<int>(m.fschluessel.fnetzschluessel.sternpunkt), 0);
    EXPECT_EQ(m.fschluessel.fclass, NICHT_GESETZT);
    EXPECT_EQ(m.fschluessel.ftyp2, NICHT_GESETZT);
    EXPECT_FALSE(m.fschluessel.fpflicht_evunr);
    EXPECT_TRUE(m.fschluessel.fpflicht_netznr);
    EXPECT_TRUE(m.fschluessel.fpflicht_sternpunkt);
    EXPECT_FALSE(m.fschluessel.fpflicht_bjahr);
}

TEST(AlterungsModell, VollstaendigOhneBetreiberUndBaujahr)
{
    CAlterungsModell m;
    // Assigning a whole key also overwrites the flags set by the model's constructor, so the two
    // that a model does not need are switched off again by hand. The constructor taking a key,
    // used further down, does this itself.
    m.fschluessel = vollstaendiger_key();
    m.fschluessel.fpflicht_evunr = false;
    m.fschluessel.fpflicht_bjahr = false;
    EXPECT_TRUE(m.fschluessel.ist_vollstaendig());
    const CAlterungsModell aus_key(vollstaendiger_key());
    EXPECT_TRUE(aus_key.fschluessel.ist_vollstaendig());
    EXPECT_FALSE(aus_key.fschluessel.fpflicht_evunr);
    EXPECT_FALSE(aus_key.fschluessel.fpflicht_bjahr);
    EXPECT_TRUE(aus_key.fschluessel.fpflicht_sternpunkt);

    CBasisMengeKey mit_nummer = vollstaendiger_key();
    mit_nummer.fpflicht_netznr = true;
    CAlterungsModell ohne_nummer(mit_nummer);
    // With fpflicht_netznr set, an empty network number is enough to make the key incomplete.
    ohne_nummer.fschluessel.fnetzschluessel.netz_nr = CQString();
    EXPECT_FALSE(ohne_nummer.fschluessel.ist_vollstaendig());
}

// Of the three flags set here, the constructor takes over only fpflicht_netznr from the key. It
// switches fpflicht_sternpunkt on and fpflicht_evunr off, whatever the key says, so the key is
// given the opposite values.
TEST(AlterungsModell, KeyBehaeltPflichtDerModellnummer)
{
    for (const bool pflicht : {false, true}) {
        CBasisMengeKey k = vollstaendiger_key();
        k.fpflicht_netznr = pflicht;
        k.fpflicht_sternpunkt = false;
        k.fpflicht_evunr = true;
        const CAlterungsModell m(k);
        EXPECT_EQ(m.fschluessel.fpflicht_netznr, pflicht);
        EXPECT_TRUE(m.fschluessel.fpflicht_sternpunkt);
        EXPECT_FALSE(m.fschluessel.fpflicht_evunr);
        EXPECT_EQ(m.fschluessel.fclass, 3u);
        EXPECT_EQ(m.fid, -1);
        EXPECT_EQ(m.fname.toStdString(), "default");
    }
}

// A copy keeps the key, the creator and the creation date. Id, name, last user, change date,
// constant flag, best age and curve start afresh, so points are not shared between the two models.
TEST(AlterungsModell, KopieTraegtKeyUndErsteller)
{
    CAlterungsModell quelle(vollstaendiger_key());
    quelle.fid = 12;
    quelle.fname = CQString("Kabel");
    quelle.fersteller = CQString("meier");
    quelle.faktuellanwender = CQString("schulz");
    quelle.ferstelldatum = CZeitVDN(2024);
    quelle.faktuelldatum = CZeitVDN(2025);
    quelle.fkonstant = true;
    quelle.fbestes_alter = 7;
    fuelle(quelle, {{1, 0.1}, {2, 0.2}});

    // Covers the copy constructor and the constructor from a pointer. The loop binds by reference,
    // since a loop variable by value would copy once more and hide which constructor did the
    // resetting.
    for (const CAlterungsModell& kopie : {CAlterungsModell(quelle), CAlterungsModell(&quelle)}) {
        EXPECT_EQ(kopie.fid, -1);
        EXPECT_TRUE(kopie.fname.isEmpty());
        EXPECT_TRUE(kopie.faktuellanwender.isEmpty());
        EXPECT_TRUE(kopie.faktuelldatum == CZeitVDN());
        EXPECT_TRUE(kopie.ferstelldatum == quelle.ferstelldatum);
        EXPECT_EQ(kopie.fersteller.toStdString(), "meier");
        EXPECT_TRUE(kopie.gib_kurve().isEmpty());
        EXPECT_FALSE(kopie.ist_konstant());
        EXPECT_EQ(kopie.gib_bestes_alter(), 0);
        EXPECT_EQ(kopie.fschluessel.fclass, 3u);
        EXPECT_EQ(kopie.fschluessel.ftyp1, 4u);
        EXPECT_EQ(kopie.fschluessel.fnetzschluessel.netz_nr.toStdString(), "default");
    }
    EXPECT_EQ(quelle.gib_kurve().size(), 2);
}

TEST(AlterungsModell, LeereKurve)
{
    CAlterungsModell m;
    // The flag is set so that the path for constant rates also has to cope with a curve that has
    // no points.
    m.fkonstant = true;
    EXPECT_EQ(m.finde_punkt(0, true), nullptr);
    EXPECT_EQ(m.gib_rate(3, 0), 0.0);
    EXPECT_EQ(m.berechne_ereignisse(3, 100.0, 0), 0);
    EXPECT_EQ(m.berechne_ereignisse_summe(2020, {{2000, 5.0}, {2010, 7.0}}, 0), 0);
    EXPECT_TRUE(tabelle(m).empty());
}

TEST(AlterungsModell, PunktOhneEigenesAlterNimmtHoechstesAlter)
{
    CAlterungsModell m;
    std::vector<std::pair<uint32_t, double>> punkte;
    // Ages 1 to 40 without a gap, so 0, 55 and -3 are the ages without a point of their own.
    for (uint32_t a = 1; a <= 40; ++a) punkte.emplace_back(a, a / 100.0);
    fuelle(m, punkte);
    // An expected age of -1 stands for a null result. With ersatz set, an age outside the curve
    // yields the point at 40, even for 0 and -3, which lie below the curve; without it the result
    // is null.
    struct { int alter; bool ersatz; int erwartet; } faelle[] = {
        {5, true, 5}, {5, false, 5}, {40, false, 40}, {0, true, 40}, {55, true, 40}, {-3, true, 40},
        {0, false, -1}, {55, false, -1}, {-3, false, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.alter << " " << f.ersatz);
        const CKurvenPunkt* p = m.finde_punkt(f.alter, f.ersatz);
        if (f.erwartet < 0) {
            EXPECT_EQ(p, nullptr);
        } else {
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->alter, static_cast<uint32_t>(f.erwartet));
        }
    }
}

TEST(AlterungsModell, LueckeUndGleichesAlter)
{
    CAlterungsModell m;
    // The points are out of age order and age 10 occurs twice, so the result cannot come from
    // taking the last entry. Of two equal ages the earlier in the list wins, which gives the rate
    // 0.1 and not 0.3.
    fuelle(m, {{10, 0.1}, {2, 0.2}, {10, 0.3}, {5, 0.4}});
    // Gap at age 3: the point of the highest age, first of the two.
    EXPECT_EQ(m.finde_punkt(3, true), m.gib_kurve()[0]);
    EXPECT_EQ(m.finde_punkt(10, false), m.gib_kurve()[0]);
    EXPECT_DOUBLE_EQ(m.gib_rate(10, 0), 0.1);
}

TEST(AlterungsModell, RateNachAuswahlNieNegativ)
{
    CAlterungsModell m;
    m.haenge_punkt_an(new CKurvenPunkt(1, 0.3, 0.1, 0.6));
    m.haenge_punkt_an(new CKurvenPunkt(2, -0.3, -0.1, 0.2));
    m.haenge_punkt_an(new CKurvenPunkt(3, 0.3, 0.1, -0.6));
    // Selector 1 takes the lower bound, 2 the upper bound, and other values such as 3 or -1 fall
    // back to the rate. A negative result becomes 0: the rate of -0.3 at age 2 gives 0, while that
    // point's upper bound still gives 0.2.
    struct { int alter, auswahl; double erwartet; } faelle[] = {
        {1, 0, 0.3}, {1, 1, 0.1}, {1, 2, 0.6}, {1, 3, 0.3}, {1, -1, 0.3},
        {2, 0, 0.0}, {2, 1, 0.0}, {2, 2, 0.2}, {3, 2, 0.0}, {3, 1, 0.1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.alter << " " << f.auswahl);
        EXPECT_DOUBLE_EQ(m.gib_rate(f.alter, f.auswahl), f.erwartet);
    }
}

TEST(AlterungsModell, EreignisseRundenHalbeVonNullWeg)
{
    CAlterungsModell m;
    m.haenge_punkt_an(new CKurvenPunkt(0, 0.25, 0.1, 0.75));
    // The halves are exact in binary, so they test the rounding itself: 2 x 0.25 = 0.5 gives 1 and
    // 10 x 0.25 = 2.5 gives 3, where rounding to even would give 0 and 2. 1 x 0.25 stays below a
    // half and gives 0.
    struct { double menge; int auswahl, erwartet; } faelle[] = {
        {2.0, 0, 1}, {1.0, 0, 0}, {6.0, 0, 2}, {10.0, 0, 3}, {0.0, 0, 0}, {2.0, 2, 2}, {5.0, 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.menge << " " << f.auswahl);
        EXPECT_EQ(m.berechne_ereignisse(0, f.menge, f.auswahl), f.erwartet);
    }
}

TEST(AlterungsModell, SummeJeBaujahrGerundetKonstanteAufGesamtmenge)
{
    std::map<int, double> mengen;
    for (int bj = 2001; bj <= 2010; ++bj) mengen[bj] = 1.0;
    // Ten years with an amount of 1 each. At 0.06 a single year rounds to 0 and the sum is 0, but
    // a constant rate uses 10 x 0.06 = 0.6, which gives 1. At 0.5 each year rounds to 1, and the
    // sum of 10 stands even with the flag set, though the total alone would give 5.
    struct { double rate; bool konstant; int erwartet; } faelle[] = {
        {0.04, true, 0}, {0.06, true, 1}, {0.06, false, 0}, {0.5, false, 10}, {0.5, true, 10},
        {0.16, true, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.rate << " " << f.konstant);
        CAlterungsModell m;
        // Ages between these three take the point at 9. As the rates are equal, the gaps do not
        // change the result.
        fuelle(m, {{0, f.rate}, {5, f.rate}, {9, f.rate}});
        m.fkonstant = f.konstant;
        EXPECT_EQ(m.berechne_ereignisse_summe(2010, mengen, 0), f.erwartet);
    }
}

TEST(AlterungsModell, KonstanteOhnePunktFuerAlterNull)
{
    // Without an age-0 point the total takes the point of the highest age,
    // its bound chosen as asked.
    CAlterungsModell m;
    m.haenge_punkt_an(new CKurvenPunkt(3, 0.06, 0.01, 0.09));
    m.haenge_punkt_an(new CKurvenPunkt(7, 0.06, 0.02, -0.5));
    m.fkonstant = true;
    std::map<int, double> mengen;
    for (int bj = 2001; bj <= 2010; ++bj) mengen[bj] = 1.0;
    // The total is 10 x 0.06 = 0.6, rounded to 1. The lower bound at age 7 gives 10 x 0.02 = 0.2
    // and so 0, and its negative upper bound counts as 0. The point at age 3 would have given 0.9,
    // hence 1, for the upper bound. Without amounts the sum is 0.
    EXPECT_EQ(m.berechne_ereignisse_summe(2010, mengen, 0), 1);
    EXPECT_EQ(m.berechne_ereignisse_summe(2010, mengen, 1), 0);
    EXPECT_EQ(m.berechne_ereignisse_summe(2010, mengen, 2), 0);
    EXPECT_EQ(m.berechne_ereignisse_summe(2010, {}, 0), 0);
}

TEST(AlterungsModell, SummeAltersabhaengig)
{
    CAlterungsModell m;
    // fuelle doubles the rates for the upper bounds, giving 0, 1 and 3 for the second sum below.
    fuelle(m, {{0, 0.0}, {1, 0.5}, {2, 1.5}});
    // Ages 2, 1, 0 and, for a construction year after the year, the last
    // point: 3 + 1 + 0 + 3.
    const std::map<int, double> mengen{{2018, 2.0}, {2019, 2.0}, {2020, 9.0}, {2021, 2.0}};
    EXPECT_EQ(m.berechne_ereignisse_summe(2020, mengen, 0), 7);
    // Upper bounds: 6 + 2 + 0 + 6.
    EXPECT_EQ(m.berechne_ereignisse_summe(2020, mengen, 2), 14);
}

// The network number stands in quotes before the name; when it is empty, the quotes and the blank
// are dropped too.
TEST(AlterungsModell, Bezeichnung)
{
    CAlterungsModell m;
    m.fname = CQString("Kabel");
    m.fschluessel.fnetzschluessel.netz_nr = CQString("7");
    EXPECT_EQ(m.gib_bezeichnung().toStdString(), "\"7\" Kabel");
    m.fschluessel.fnetzschluessel.netz_nr = CQString();
    EXPECT_EQ(m.gib_bezeichnung().toStdString(), "Kabel");
}

TEST(AlterungsModell, TabelleFolgtDerKette)
{
    CAlterungsModell m;
    fuelle(m, {{1, 0.1}, {3, 0.3}});
    CKurvenPunkt* a = m.gib_kurve()[0];
    CKurvenPunkt* c = m.gib_kurve()[1];
    // Inserted between the two, appended to the list.
    auto* b = new CKurvenPunkt(2, 0.2, 0.1, 0.4);
    // The new point goes to the end of the list but between its neighbours in the chain, so list
    // and table order differ from here on.
    m.fuege_punkt_ein(b, a, c);
    EXPECT_EQ(m.gib_kurve().back(), b);
    EXPECT_EQ(a->nachfolger, b);
    EXPECT_EQ(c->vorgaenger, b);
    auto zeilen = tabelle(m);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], a);
    EXPECT_EQ(zeilen[1], b);
    EXPECT_EQ(zeilen[2], c);
    EXPECT_EQ(b->zeile, 1);
    EXPECT_EQ(c->zeile, 2);

    // Removing only unlinks the point: it loses both neighbours but stays in the list, which is
    // why its pointer can still be read and the size remains 3.
    EXPECT_TRUE(m.entferne_punkt(b));
    EXPECT_EQ(b->vorgaenger, nullptr);
    EXPECT_EQ(b->nachfolger, nullptr);
    EXPECT_EQ(m.gib_kurve().size(), 3);
    zeilen = tabelle(m);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], a);
    EXPECT_EQ(zeilen[1], c);
    // The row numbers close up after the removal, so c moves from row 2 to row 1.
    EXPECT_EQ(c->zeile, 1);
    // Editing in memory leaves the values of the last read.
    EXPECT_FALSE(m.ist_konstant());
}

TEST(AlterungsModell, EinzelnerPunktInDerTabelle)
{
    CAlterungsModell einer;
    einer.haenge_punkt_an(new CKurvenPunkt(4, 0.1, 0.0, 0.2));
    auto zeilen = tabelle(einer);
    ASSERT_EQ(zeilen.size(), 1u);
    // A point that was not chained keeps row number -1 but is still handed over when it is the
    // only one.
    EXPECT_EQ(zeilen[0]->zeile, -1);

    // Two unchained points: no curve order, nothing handed over.
    CAlterungsModell zwei;
    zwei.haenge_punkt_an(new CKurvenPunkt(1, 0.1, 0.0, 0.2));
    zwei.haenge_punkt_an(new CKurvenPunkt(2, 0.1, 0.0, 0.2));
    EXPECT_TRUE(tabelle(zwei).empty());

    // A chain reduced to one point keeps that point in the table, the
    // unlinked one is not shown.
    CAlterungsModell rest;
    fuelle(rest, {{1, 0.1}, {2, 0.2}});
    CKurvenPunkt* bleibt = rest.gib_kurve()[1];
    // The list still holds two points afterwards, as in the model before, yet here the remaining
    // point is found and handed over.
    rest.entferne_punkt(rest.gib_kurve()[0]);
    zeilen = tabelle(rest);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0], bleibt);
}

TEST(AlterungsModell, KurveZuruecksetzen)
{
    CAlterungsModell m;
    fuelle(m, {{0, 0.1}, {1, 0.2}});
    m.fkonstant = true;
    m.fbestes_alter = 1;
    // Appending a point that is already in the list has no effect, so the size stays at 2.
    m.haenge_punkt_an(m.gib_kurve()[0]);
    EXPECT_EQ(m.gib_kurve().size(), 2);
    // Resetting drops the constant flag and the best age together with the points, as they
    // describe the curve that is gone.
    m.setze_kurve_zurueck();
    EXPECT_TRUE(m.gib_kurve().isEmpty());
    EXPECT_FALSE(m.ist_konstant());
    EXPECT_EQ(m.gib_bestes_alter(), 0);
    EXPECT_EQ(m.finde_punkt(0, true), nullptr);
}

TEST(AlterungsModell, EinfuegenAmRandUndFremdeNachbarn)
{
    CAlterungsModell m;
    auto* a = new CKurvenPunkt(1, 0.1, 0.0, 0.2);
    // A null neighbour marks an end of the chain; with two nulls the point starts a new one.
    m.fuege_punkt_ein(a, nullptr, nullptr);
    auto* b = new CKurvenPunkt(2, 0.1, 0.0, 0.2);
    m.fuege_punkt_ein(b, a, nullptr);
    EXPECT_EQ(a->nachfolger, b);
    EXPECT_EQ(b->nachfolger, nullptr);
    // A neighbour outside the list is linked from the new point only.
    CKurvenPunkt fremd(9, 0.0, 0.0, 0.0);
    auto* c = new CKurvenPunkt(3, 0.1, 0.0, 0.2);
    m.fuege_punkt_ein(c, b, &fremd);
    // b is in the list and is linked both ways, whereas fremd is left untouched because it does
    // not belong to this model.
    EXPECT_EQ(c->nachfolger, &fremd);
    EXPECT_EQ(fremd.vorgaenger, nullptr);
    EXPECT_EQ(b->nachfolger, c);
}
