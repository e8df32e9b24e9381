// Result kinds, grouping kinds and the column/row access of the evaluation
// base.
#include "evaluations/cbasisauswertungen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Ergebnis = CBasisAuswertungen::Ergebnis;

// An evaluation as its constructor leaves it: kinds appended, one build.
class Auswertung : public CBasisAuswertungen {
public:
    explicit Auswertung(const std::vector<unsigned int>& nummern) : CBasisAuswertungen(nullptr, CQString())
    {
        for (unsigned int n : nummern) ergall.append(Ergebnis(n, false));
        erg_all = ergall.size();
        baue_aktive_varianten();
    }
    void summiere_geaendert(bool b) override { gemeldet.push_back(b); }
    std::vector<bool> gemeldet;
};

std::vector<int> gruppen(CBasisAuswertungen& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.gib_anzahl_gruppierungen(); ++i) v.push_back(a.gib_gruppierung(i));
    return v;
}

TEST(BasisAuswertungen, ErgebnisartenJeIndex)
{
    Auswertung a({3, 17, 5});
    a.setze_ergebnis_aktiv(1, true);
    a.setze_ergebnis_aktiv(3, true);  // outside: nothing
    a.setze_ergebnis_aktiv(-1, true);
    struct Fall {
        int i;
        bool aktiv;
        unsigned int nummer;
    };
    const Fall faelle[] = {{0, false, 3}, {1, true, 17}, {2, false, 5}, {3, false, 99999999}, {-1, false, 99999999}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(a.ist_ergebnis_aktiv(f.i), f.aktiv) << f.i;
        EXPECT_EQ(a.gib_ergebnisnummer(f.i), f.nummer) << f.i;
    }
    EXPECT_EQ(a.gib_anzahl_ergebnisse(), 3);
    EXPECT_EQ(a.gib_hoechste_ergebnisnummer(), 17u);
    EXPECT_EQ(Auswertung({}).gib_hoechste_ergebnisnummer(), 0u);
    EXPECT_EQ(Auswertung({4000000000u, 2}).gib_hoechste_ergebnisnummer(), 4000000000u);
}

TEST(BasisAuswertungen, AktiveListeUndAnfangsreihenfolge)
{
    Auswertung a({3, 17, 5});
    // The chooser reorders and activates, then rebuilds - repeatedly.
    a.ergall = {Ergebnis(5, true), Ergebnis(3, false), Ergebnis(17, true)};
    a.baue_aktive_varianten();
    a.baue_aktive_varianten();
    EXPECT_EQ(a.erg_typ, (QVector<int>{5, 17}));
    EXPECT_EQ(a.gib_anzahl_aktive_ergebnisse(), 2);
    // The initial order stays, and the list does not grow with every call.
    EXPECT_EQ(a.ergall_base, (QVector<Ergebnis>{Ergebnis(3, false), Ergebnis(17, false), Ergebnis(5, false)}));
    for (int i = 0; i < 100; ++i) a.baue_aktive_varianten();
    EXPECT_EQ(a.ergall_base.size(), 3);

    struct Fall {
        int a;
        int index;
    };
    const Fall faelle[] = {{0, 0}, {1, 2}, {2, 0}, {-1, 0}};
    for (const Fall& f : faelle) EXPECT_EQ(a.gib_ergebnisindex(f.a), f.index) << f.a;
    a.erg_typ[1] = 99;  // a number missing from the list
    EXPECT_EQ(a.gib_ergebnisindex(1), 0);
}

TEST(BasisAuswertungen, GruppierungenEinfuegen)
{
    struct Schritt {
        int art;
        int position;
    };
    struct Fall {
        std::vector<Schritt> schritte;
        std::vector<int> erwartet;
    };
    const Fall faelle[] = {
        {{{4, -1}, {2, -1}, {4, -1}}, {4, 2}},
        {{{1, -1}, {2, -1}, {3, -1}, {5, 2}}, {1, 5, 2, 3}},
        {{{1, -1}, {2, -1}, {3, -1}, {5, 2}, {3, 1}}, {3, 1, 5, 2}},
        {{{1, -1}, {2, -1}, {3, -1}, {2, 2}}, {1, 2, 3}},
        {{{1, -1}, {2, -1}, {3, -1}, {1, 3}}, {2, 3, 1}},
        {{{1, -1}, {2, -1}, {7, 0}}, {7, 1, 2}},
        {{{1, -1}, {2, -1}, {7, 9}}, {1, 2, 7}},
        {{{1, -1}, {1, 5}}, {1}},
    };
    for (const Fall& f : faelle) {
        Auswertung a({});
        for (const Schritt& s : f.schritte) a.fuege_gruppierung_ein(s.art, s.position);
        EXPECT_EQ(gruppen(a), f.erwartet);
        EXPECT_EQ(a.var_col, a.var_typ.size());
    }
    Auswertung a({});
    a.fuege_gruppierung_ein(1, -1);
    a.loesche_zaehler();
    EXPECT_EQ(a.gib_anzahl_gruppierungen(), 0);
    EXPECT_EQ(a.gib_gruppierung(0), 99999999);
    a.fuege_gruppierung_ein(8, -1);
    EXPECT_EQ(gruppen(a), std::vector<int>{8});
}

TEST(BasisAuswertungen, SpaltenUndWerteAusserhalb)
{
    Auswertung a({1});
    a.num_of_colums = 2;
    a.name_vector = {"Netz", "Anzahl"};
    a.info_vector = {"i0", "i1"};
    a.type_vector = {10, 2};
    a.precision_vector = {0, 3};
    a.bsumme_vector = {false, true};
    a.value_vector = {QVariant("N1"), QVariant(4)};
    struct Fall {
        int j;
        const char* name;
        const char* info;
        int typ, genau;
        bool summe;
        QVariant wert;
    };
    const Fall faelle[] = {{0, "Netz", "i0", 10, 0, false, QVariant("N1")},
                           {1, "Anzahl", "i1", 2, 3, true, QVariant(4)},
                           {2, "?aw", "?ai", 0, 0, false, QVariant()},
                           {-1, "?aw", "?ai", 0, 0, false, QVariant()}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(a.gib_spaltenname(f.j), QString::fromUtf8(f.name)) << f.j;
        EXPECT_EQ(a.gib_spalteninfo(f.j), QString::fromUtf8(f.info)) << f.j;
        EXPECT_EQ(a.gib_spaltentyp(f.j), f.typ) << f.j;
        EXPECT_EQ(a.gib_genauigkeit(f.j), f.genau) << f.j;
        EXPECT_EQ(a.ist_summenspalte(f.j), f.summe) << f.j;
        EXPECT_EQ(a.gib_wert(f.j), f.wert) << f.j;
    }
    // A descriptor vector shorter than the column count answers the defaults.
    a.num_of_colums = 3;
    EXPECT_EQ(a.gib_spaltenname(2), QStringLiteral("?aw"));
    EXPECT_FALSE(a.gib_wert(2).isValid());

    EXPECT_EQ(a.gib_farbe(0), -1);
    EXPECT_FALSE(a.erste_zeile());
    a.setze_summiere(true);
    a.setze_summiere(false);
    EXPECT_FALSE(a.b_summiere);
    EXPECT_EQ(a.gemeldet, (std::vector<bool>{true, false}));
    EXPECT_EQ(a.gib_ergebnisueberschrift(0), QStringLiteral("?c?"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(0), QStringLiteral("???"));
    EXPECT_EQ(a.gib_gruppierungsueberschrift(0), QStringLiteral("?col?"));
}

}  // namespace
