// The staged installation view of customer version 25 when its table
// cannot be read: each operation reports under its own name and gives its
// empty result; the stages keep no all-entry.
#include "tests/zevav/master/lookups/nachschlage_testhilfe.h"

#include "zevav/master/lookups/zobrel_view_vu.h"

using namespace nachschlage_test;

namespace {

// Sets up the database without creating a table, so reading ZOBREL_ANLAGEN fails in each call.
class ZobrelOhneTabelle : public KundenTabellen {
protected:
    void SetUp() override { richte_ein({}); }
};

TEST_P(ZobrelOhneTabelle, JedeAbfrageGemeldetUndLeer)
{
    CZOBREL_view_vu v;
    v.setze_nennspannung(1);
    // The key lists are asked right after their stage's list, so they show what the failed read
    // left behind. The && keeps that order.
    const struct {
        const char* methode;
        std::function<bool()> leer;
    } faelle[] = {
        {"gib_stufe1_liste", [&] { return v.gib_stufe1_liste().isEmpty() && v.gib_stufe1_keys().isEmpty(); }},
        {"gib_stufe2_liste", [&] { return v.gib_stufe2_liste(0).isEmpty() && v.gib_stufe2_keys().isEmpty(); }},
        {"gib_key1", [&] { return v.gib_key1(CQString("4711")).isEmpty(); }},
        {"gib_key2", [&] { return v.gib_key2(CQString("12")).isEmpty() && !v.hat_schluessel(CQString("12")); }},
        {"gib_station_datum",
         [&] { return v.gib_station_datum(CQString("AN_ID"), CQString("12"), CQString("AKTIVE_ANLAGEN")).isEmpty(); }},
        {"gib_stationskennung",
         [&] { return v.gib_stationskennung(CQString("10"), CQString("Dorf"), CQString("3")).isEmpty(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.methode);
        flog.zeilen.clear();
        EXPECT_TRUE(f.leer());
        // Reduced to the messages about this table. One case may log several, since gib_key2 is
        // followed by hat_schluessel; the first must carry the name of the method under test.
        const QStringList z = flog.zeilen.filter(QStringLiteral("Fehler beim Zugriff auf Tabelle ZOBREL_ANLAGEN"));
        ASSERT_GE(z.size(), 1);
        EXPECT_EQ(z[0], QStringLiteral("ERROR|%1: Fehler beim Zugriff auf Tabelle ZOBREL_ANLAGEN")
                            .arg(QLatin1String(f.methode)));
    }
    flog.zeilen.clear();
    // The old entry in ids shows what happens to the caller's lists: on failure gib_vu_liste
    // returns false and leaves "alt" in place, neither clearing the list nor adding to it.
    QList<CQString> ids{CQString("alt")}, bez, leist, leer;
    std::vector<bool> trafos;
    std::vector<int> netz, zweite;
    std::vector<QList<CQString>> zusatz;
    EXPECT_FALSE(v.gib_vu_liste(0, 0, ids, bez, leist, leer, trafos, netz, zweite, zusatz));
    EXPECT_EQ(texte(ids), QStringList{"alt"});
    pruefe_meldung("gib_vu_liste", "ZOBREL_ANLAGEN");
}

NACHSCHLAGE_DATENBANKEN(ZobrelOhneTabelle);

}  // namespace
