// The row pieces the sector evaluations share: the key cells read back from
// a result row and written into one, the walk over a result map, the reach
// of the year variation and the test for a chosen setting.
#include "sektor/csektorauswertungen.h"
#include "sektor/sektor_auswertungshilfen.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string text(const QVariant& v) { return v.toString().toStdString(); }

// Builds an evaluation whose key columns have exactly the given kinds, in that order. The caller
// owns the result.
CSektorAuswertungen* neue_auswertung(const std::vector<int>& schluesselspalten)
{
    auto* a = new CSektorAuswertungen(nullptr, CQString("test"), SSektorAuswertungsart());
    a->var_typ.clear();
    for (int s : schluesselspalten) a->var_typ.append(s);
    // Has to match the length of var_typ, as it says how many cells of a row are keys.
    a->var_col = static_cast<int>(schluesselspalten.size());
    return a;
}

TEST(SektorAuswertungszeilen, ZeilenkennungAusDenSchluesselzellen)
{
    const struct {
        std::vector<int> spalten;
        std::vector<std::string> zellen;
        std::string evu, netznr, nummer;
        int jahr;
    } faelle[] = {
        {{1, 2, 5, 6}, {"E1", "2023", "N7", "S9"}, "E1", "N7", "S9", 2023},
        // Without operator and year columns: the given operator, the evaluation's year.
        {{5, 6}, {"N7", "S9"}, "vorgabe", "N7", "S9", 2024},
        {{6, 0, 1}, {"S9", "17", "E1"}, "E1", "", "S9", 2024},
        {{}, {}, "vorgabe", "", "", 2024},
        // A column not shown stays out even when the row has more cells.
        {{3, 5}, {"x", "N7", "y"}, "vorgabe", "N7", "", 2024},
    };
    // Kind 1 is the operator, 2 the year, 5 the network number and 6 the number; the position in
    // spalten says which cell holds it. With {6, 0, 1} the operator is thus read from the third
    // cell, and the missing network number stays empty.
    for (const auto& f : faelle) {
        std::unique_ptr<CSektorAuswertungen> a(neue_auswertung(f.spalten));
        a->auswertejahr = 2024;
        // Using at() makes a read past the given cells throw, so a wrong column index cannot pass
        // unnoticed.
        a->fzellentext = [&f](int zeile, int spalte) {
            EXPECT_EQ(zeile, 4);
            return CQString(QString::fromStdString(f.zellen.at(static_cast<size_t>(spalte))));
        };
        const SSektorZeilenkennung k = a->lies_zeilenkennung(4, CQString("vorgabe"));
        EXPECT_EQ(QString(k.evu).toStdString(), f.evu);
        EXPECT_EQ(QString(k.netznr).toStdString(), f.netznr);
        EXPECT_EQ(QString(k.nummer).toStdString(), f.nummer);
        EXPECT_EQ(k.jahr, f.jahr);
    }
}

TEST(SektorAuswertungszeilen, KennungszellenInDerFolgeDerSchluesselspalten)
{
    const struct {
        std::vector<int> spalten;
        bool mit_seq;
        std::vector<std::string> zellen;
    } faelle[] = {
        {{0, 1, 2, 5, 6}, true, {"300000000", "E1", "2023", "N7", "S9"}},
        {{0, 1, 2, 5, 6}, false, {"E1", "2023", "N7", "S9"}},
        {{6, 4, 5}, true, {"S9", "w4", "N7"}},
        {{3}, true, {"w3"}},
        {{}, true, {}},
    };
    // The inverse of reading: kinds 0, 1, 2, 5 and 6 take the passed values, and other kinds are
    // left to the callback. {6, 4, 5} gives "S9", "w4", "N7". Without mit_seq the cell of kind 0
    // is dropped, not left blank, so the later cells move up by one.
    for (const auto& f : faelle) {
        std::unique_ptr<CSektorAuswertungen> a(neue_auswertung(f.spalten));
        a->value_vector.clear();
        // The callback has to append its cell itself, and at once, because the order in
        // value_vector is the order of the columns.
        a->fuege_kennungszellen_an(300000000LL, CQString("E1"), 2023, CQString("N7"), CQString("S9"), f.mit_seq,
                                   [&a](int art) { a->value_vector.append(QStringLiteral("w%1").arg(art)); });
        std::vector<std::string> zellen;
        for (const QVariant& v : a->value_vector) zellen.push_back(text(v));
        EXPECT_EQ(zellen, f.zellen);
    }
}

// The walk functions need only these two members, so this small struct can stand in for an
// evaluation.
struct SZaehler {
    int num_of_rows = 0;
    int act_row = 0;
};

TEST(SektorAuswertungszeilen, GangUeberDieZeilen)
{
    const struct {
        int zeilen_im_ergebnis;
        int gezaehlt;
        int mindestens;
        int erreicht;
    } faelle[] = {
        {3, 3, 0, 3}, {3, 3, 1, 3},
        // The counted rows end the walk before the map does, and the other way.
        {3, 2, 1, 2}, {2, 5, 1, 2},
        {3, 0, 1, 0}, {3, 0, 0, 1}, {3, -1, 0, 0}, {0, 3, 0, 0},
    };
    // The walk starts only if the map has rows and the count reaches the minimum, and it ends with
    // the shorter of the two. A count of 0 with minimum 0 still visits one row, because the count
    // is compared again only when moving on; a count of -1 is below the minimum and visits none.
    for (const auto& f : faelle) {
        std::map<int, int> zeilen;
        for (int i = 0; i < f.zeilen_im_ergebnis; ++i) zeilen[i] = i * 10;
        // Starts at the end, so the walk has to set the iterator itself before it is read.
        auto zeile = zeilen.end();
        SZaehler z;
        z.num_of_rows = f.gezaehlt;
        int erreicht = 0;
        std::vector<int> werte;
        // The first call already stands on a row, so the loop body must run before the next step.
        if (gehe_zur_ersten_zeile(z, zeilen, zeile, f.mindestens)) {
            do {
                ++erreicht;
                werte.push_back(zeile->second);
                // act_row counts from 1, and the row being visited is included.
                EXPECT_EQ(z.act_row, erreicht);
            } while (gehe_zur_naechsten_zeile(z, zeilen, zeile));
        }
        EXPECT_EQ(erreicht, f.erreicht) << f.zeilen_im_ergebnis << " " << f.gezaehlt << " " << f.mindestens;
        for (size_t i = 0; i < werte.size(); ++i) EXPECT_EQ(werte[i], static_cast<int>(i) * 10);
    }
}

TEST(SektorAuswertungszeilen, ReichweiteDerJahresvariation)
{
    const auto ueberschrift = [](int kennung) { return CQString(QStringLiteral("K%1").arg(kennung)); };
    const struct {
        const char* wert;
        // The level is found by comparing the chosen text with the headings of 1, 5, 4 and 6, in
        // that order; other texts give 0. Levels therefore do not follow the size of the
        // identifiers: 5 is level 2 and 4 is level 3.
        int stufe;
    } faelle[] = {{"K1", 1}, {"K5", 2}, {"K4", 3}, {"K6", 4}, {"K2", 0}, {"", 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(gib_sektor_jahresstufe(CQString(f.wert), ueberschrift), f.stufe) << f.wert;
}

TEST(SektorAuswertungszeilen, GruppierungenDerGewaehltenVariationen)
{
    const auto ueberschrift = [](int kennung) { return CQString(QStringLiteral("K%1").arg(kennung)); };
    const struct {
        bool seq;
        std::vector<std::pair<int, bool>> variationen;
        const char* jahreswert;
        std::vector<int> gruppierungen;
        std::vector<int> frei;
    } faelle[] = {
        {false, {{2, false}, {1, true}, {5, true}}, "", {1, 5}, {1, 5}},
        {true, {{2, false}, {1, false}, {5, false}}, "", {0}, {}},
        // The year reaches the columns up to its choice: operator, network,
        // stage, fault.
        {false, {{2, true}, {1, false}}, "K1", {2}, {2, 1}},
        {false, {{2, true}}, "K4", {2}, {2, 1, 5, 4}},
        {true, {{2, true}, {6, true}}, "K6", {0, 2, 6}, {2, 1, 5, 4, 6, 6}},
        {false, {{2, true}}, "sonst", {2}, {2}},
    };
    // Chosen variations become groupings in their order, with 0 in front if seq is set. The
    // callback gets each chosen one too, and after the year (2) also the columns up to its level:
    // "K4" is level 3 and adds 1, 5 and 4. With "K6" and 6 chosen as well, 6 is reported twice,
    // once through the year and once for itself.
    for (const auto& f : faelle) {
        std::unique_ptr<CSektorAuswertungen> a(neue_auswertung({7}));
        for (const auto& [kennung, gewaehlt] : f.variationen) {
            a->setze_auswahl(CQString("V"), gewaehlt, kennung, 0, CQString(), CQString());
            // The value belongs to the variation just added, which is the last one.
            if (kennung == 2) a->setze_variationswert_an(a->num_of_variation - 1, CQString(f.jahreswert));
        }
        std::vector<int> frei;
        a->baue_gruppierungen(f.seq, ueberschrift, [&frei](int kennung) { frei.push_back(kennung); });
        std::vector<int> gruppierungen;
        for (int i = 0; i < a->gib_anzahl_gruppierungen(); ++i)
            gruppierungen.push_back(static_cast<int>(a->gib_gruppierung(i)));
        EXPECT_EQ(gruppierungen, f.gruppierungen) << f.jahreswert;
        EXPECT_EQ(frei, f.frei) << f.jahreswert;
    }
}

TEST(SektorAuswertungszeilen, GewaehlteEinstellung)
{
    std::unique_ptr<CSektorAuswertungen> a(neue_auswertung({}));
    // Two entries share the identifier 0, and only the later one is chosen. The answer must still
    // be true, so the search may not stop at the first match. An identifier without an entry, such
    // as 9, counts as not chosen.
    a->setze_auswahl_zwei(CQString("Seq"), false, 0, 0, CQString(), CQString());
    a->setze_auswahl_zwei(CQString("Export"), true, 3, 0, CQString(), CQString());
    a->setze_auswahl_zwei(CQString("Seq 2"), true, 0, 0, CQString(), CQString());
    a->setze_auswahl_zwei(CQString("Aus"), false, 7, 0, CQString(), CQString());
    const struct {
        unsigned int kennung;
        bool gewaehlt;
    } faelle[] = {{0, true}, {3, true}, {7, false}, {9, false}};
    for (const auto& f : faelle) EXPECT_EQ(a->ist_einstellung_gewaehlt(f.kennung), f.gewaehlt) << f.kennung;
}

}  // namespace
