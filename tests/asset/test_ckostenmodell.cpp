/*
 * Exercises a cost model in memory: building its rows from the catalogue, finding the row a key
 * belongs to, reading costs, following replacement ids and copying. The lookup tests first swap
 * the catalogue rows for an empty table and append hand-made rows, whose match flags and ids then
 * decide the result. A read goes from the key through the row lookup to a field, and a key without
 * a row yields 0 or a default object. Copies share one table with their source until new rows are
 * created for them. The catalogue must be ready before a model is constructed, because
 * construction fills the table.
 */
#include "asset/ckostenmodell.h"
#include "tests/asset/kosten_testhilfen.h"
#include "tests/asset/menge_testdatenbank.h"

#include "zevav/model/cvdnmisc.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// In a part of a key this number means not set. In a row that is matched on that part it accepts
// any value, as the row komponente shows below.
constexpr uint32_t NICHT_GESETZT = 99999999;

class KostenModell : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fkatalog.ist_bereit()); }

    orvesta::test::CKostenTestKatalog fkatalog;

    // The cast lets a test name a voltage group that no row has, such as 7; parts not passed in
    // keep their defaults.
    static CMengeObject key(int spg, uint32_t klasse, uint32_t unter, uint32_t typ1, uint32_t typ2)
    {
        CMengeObject o;
        o.fschluessel.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(spg);
        o.fschluessel.fclass = klasse;
        o.fschluessel.fsubclass = unter;
        o.fschluessel.ftyp1 = typ1;
        o.fschluessel.ftyp2 = typ2;
        return o;
    }

    // A table of hand-made rows: the flags say which parts the row is
    // matched on.
    static CKostenZeile* zeile(CKostenModell& m, int id, const CMengeObject& art, bool unter, bool typ1, bool typ2)
    {
        auto* z = new CKostenZeile(art);
        z->fart.fschluessel = art.fschluessel;
        z->fart.fmit_subclass = unter;
        z->fart.fmit_typ1 = typ1;
        z->fart.fmit_typ2 = typ2;
        z->fid = id;
        // fnummer has to equal the row's index in the table, so the count is read before the row
        // is appended: the first row gets 0, the second 1.
        z->fnummer = m.gib_kostentabelle()->gib_anzahl_zeilen();
        m.gib_kostentabelle()->fuege_zeile_an(z);
        return z;
    }

    // Replaces the model's pointer instead of clearing the rows, so another model that shares the
    // old table would keep its rows.
    static void leere_tabelle(CKostenModell& m) { m.ftabelle = std::make_shared<CKostenTableModel>(); }
};

}  // namespace

TEST_F(KostenModell, NeuesModellHatZeilenDesKatalogs)
{
    const CKostenModell m;
    EXPECT_EQ(m.gib_id(), -1);
    EXPECT_TRUE(m.gib_name().isEmpty());
    EXPECT_TRUE(m.gib_ersteller().isEmpty());
    EXPECT_TRUE(m.gib_aktuellanwender().isEmpty());
    EXPECT_TRUE(m.gib_fehlertext().isEmpty());
    EXPECT_TRUE(m.gib_erstelldatum() == CZeitVDN());
    EXPECT_FALSE(m.fschluessel.fpflicht_evunr);
    EXPECT_TRUE(m.fschluessel.fpflicht_netznr);
    EXPECT_FALSE(m.fschluessel.fpflicht_sternpunkt);
    EXPECT_FALSE(m.fschluessel.fpflicht_bjahr);
    EXPECT_DOUBLE_EQ(m.gib_summe_anteil_budget(), 0.0);

    CKostenTableModel* t = m.gib_kostentabelle();
    ASSERT_NE(t, nullptr);
    ASSERT_GT(t->gib_anzahl_zeilen(), 0);
    EXPECT_EQ(t->rowCount(), t->gib_anzahl_zeilen());
    // The first index past the end and -1 are both answered with a null pointer, which callers can
    // test for.
    EXPECT_EQ(t->gib_zeile(t->gib_anzahl_zeilen()), nullptr);
    EXPECT_EQ(t->gib_zeile(-1), nullptr);
    bool mit_km = false, mit_stueck = false;
    int komponenten_mit_typ1 = 0;
    std::set<int> gruppen;
    for (int i = 0; i < t->gib_anzahl_zeilen(); ++i) {
        const CKostenZeile* z = t->gib_zeile(i);
        ASSERT_NE(z, nullptr);
        SCOPED_TRACE(testing::Message() << i);
        EXPECT_EQ(z->fnummer, i);
        EXPECT_EQ(z->fid, -1);
        EXPECT_EQ(z->fersatz_id, -1);
        EXPECT_EQ(z->fnutzungsdauer, 0);
        EXPECT_EQ(z->ferneuerung, 0.0);
        EXPECT_EQ(z->fersatzkey.fclass, NICHT_GESETZT);
        const CBasisMengeKey& k = z->fart.fschluessel;
        gruppen.insert(static_cast<int>(k.fnetzschluessel.spgruppe));
        EXPECT_NE(k.fclass, 999u);
        if (z->fart.fmit_subclass) EXPECT_NE(k.fsubclass, 999u);
        // A new row's replacement key already carries the row's own subclass while its class is
        // unset, so the class is what tells that no replacement was chosen.
        EXPECT_EQ(z->fersatzkey.fsubclass, k.fsubclass);
        EXPECT_EQ(z->feinheit.toStdString(), z->fart.ftext_einheit.isEmpty() ? "Stück" : "km");
        // "Stück" is compared as UTF-8 through toStdString, because QLatin1String would read the
        // two bytes of the umlaut as two characters.
        mit_km |= z->feinheit == QLatin1String("km");
        mit_stueck |= z->feinheit.toStdString() == "Stück";
        // Each row is found by its own key.
        CMengeObject eigen;
        eigen.fschluessel = k;
        // The lookup returns the first match, so this also proves that no earlier row covers the
        // key of a later one.
        EXPECT_EQ(m.gib_kostenzeile(eigen)->fnummer, i);
        if (z->fart.fmit_subclass && z->fart.fmit_typ1) {
            // A component row holds for every type 1 of its component.
            EXPECT_EQ(k.ftyp1, NICHT_GESETZT);
            CMengeObject mit_typ1;
            mit_typ1.fschluessel = k;
            // The row's own type 1 is unset, so a key with type 1 = 1 has to lead to the same row.
            mit_typ1.fschluessel.ftyp1 = 1;
            ASSERT_NE(m.gib_kostenzeile(mit_typ1), nullptr);
            EXPECT_EQ(m.gib_kostenzeile(mit_typ1)->fnummer, i);
            ++komponenten_mit_typ1;
        }
    }
    EXPECT_GT(komponenten_mit_typ1, 0);
    EXPECT_TRUE(mit_km);
    EXPECT_TRUE(mit_stueck);
    // Comparing whole sets demands both groups and rules out a third.
    EXPECT_EQ(gruppen, (std::set<int>{2, 3}));
}

TEST_F(KostenModell, ZeileNachGeltendenTeilenDesKeys)
{
    CKostenModell m;
    leere_tabelle(m);
    // Without flags a row is matched on voltage group and class alone. This row and doppelt
    // therefore accept the same keys although their subclasses 0 and 5 differ, and the earlier one
    // wins.
    CKostenZeile* nur_klasse = zeile(m, 10, key(2, 3, 0, 0, 0), false, false, false);
    CKostenZeile* mit_unter = zeile(m, 11, key(2, 1, 4, 0, 0), true, false, false);
    CKostenZeile* mit_typen = zeile(m, 12, key(3, 1, 1, 7, 8), true, true, true);
    CKostenZeile* doppelt = zeile(m, 13, key(2, 3, 5, 0, 0), false, false, false);
    // Type 1 and type 2 apply but the row holds none: any value of the key.
    CKostenZeile* komponente = zeile(m, 14, key(2, 1, 7, NICHT_GESETZT, NICHT_GESETZT), true, true, true);
    // Different costs show which of the two equal matches supplied the value: 1.5 from the first,
    // 9.0 from the second.
    nur_klasse->freparatur_schaden = 1.5;
    doppelt->freparatur_schaden = 9.0;

    // The misses differ from a row in one matched part where possible: 3/1/1/7/9 fails on type 2
    // only and 3/1/1/6/8 on type 1 only. Key 2/1/4 with types 99 and 98 still hits mit_unter,
    // whose type flags are off, while subclass 5 fits neither 4 nor 7.
    struct { CMengeObject k; CKostenZeile* erwartet; } faelle[] = {
        {key(2, 3, NICHT_GESETZT, NICHT_GESETZT, NICHT_GESETZT), nur_klasse},
        {key(2, 3, 5, 1, 2), nur_klasse},
        {key(2, 1, 4, 99, 98), mit_unter},
        {key(2, 1, 5, 0, 0), nullptr},
        {key(3, 1, 1, 7, 8), mit_typen},
        {key(3, 1, 1, 7, 9), nullptr},
        {key(3, 1, 1, 6, 8), nullptr},
        {key(2, 1, 7, 5, 6), komponente},
        {key(4, 3, 0, 0, 0), nullptr},
        {key(2, 4, 0, 0, 0), nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.k.fschluessel.fclass << "/" << f.k.fschluessel.fsubclass << "/"
                                        << f.k.fschluessel.ftyp1 << "/" << f.k.fschluessel.ftyp2);
        EXPECT_EQ(m.gib_kostenzeile(f.k), f.erwartet);
    }
    EXPECT_DOUBLE_EQ(m.gib_reparaturkosten_schaden(key(2, 3, 5, 0, 0)), 1.5);
}

TEST_F(KostenModell, WerteDerZeileOderNull)
{
    CKostenModell m;
    leere_tabelle(m);
    // Each field gets a value of its own, so a getter that read the wrong field would be noticed.
    CKostenZeile* z = zeile(m, 3, key(2, 3, 0, 0, 0), false, false, false);
    z->freparatur_schaden = 1.25;
    z->freparatur_stoerung = 2.5;
    z->ferneuerung = 120.0;
    z->fmax_stoerungsrate = 0.02;
    z->fanteil_budget = 40.0;
    z->fumwegfaktor = 1.1;
    z->fnutzungsdauer = 45;
    zeile(m, 4, key(2, 4, 0, 0, 0), false, false, false)->fanteil_budget = 60.0;

    const CMengeObject treffer = key(2, 3, 1, 1, 1);
    // Only the voltage group differs from treffer, which is enough to find no row.
    const CMengeObject kein = key(1, 3, 1, 1, 1);
    EXPECT_DOUBLE_EQ(m.gib_reparaturkosten_schaden(treffer), 1.25);
    EXPECT_DOUBLE_EQ(m.gib_reparaturkosten_stoerung(treffer), 2.5);
    EXPECT_DOUBLE_EQ(m.gib_erneuerungskosten(treffer), 120.0);
    EXPECT_DOUBLE_EQ(m.gib_max_stoerungsrate(treffer), 0.02);
    EXPECT_DOUBLE_EQ(m.gib_anteil_budget(treffer), 40.0);
    EXPECT_DOUBLE_EQ(m.gib_umwegfaktor(treffer), 1.1);
    EXPECT_EQ(m.gib_nutzungsdauer(treffer), 45);
    EXPECT_EQ(m.gib_kostenzeile(kein), nullptr);
    // A missing row reads like a row full of zeros; only gib_kostenzeile tells the two apart.
    EXPECT_EQ(m.gib_reparaturkosten_schaden(kein), 0.0);
    EXPECT_EQ(m.gib_reparaturkosten_stoerung(kein), 0.0);
    EXPECT_EQ(m.gib_erneuerungskosten(kein), 0.0);
    EXPECT_EQ(m.gib_max_stoerungsrate(kein), 0.0);
    EXPECT_EQ(m.gib_anteil_budget(kein), 0.0);
    EXPECT_EQ(m.gib_umwegfaktor(kein), 0.0);
    EXPECT_EQ(m.gib_nutzungsdauer(kein), 0);
    // The sum takes no key and runs over both rows: 40 + 60.
    EXPECT_DOUBLE_EQ(m.gib_summe_anteil_budget(), 100.0);

    // Ids 3 and 4 both go back to -1, the id of a row that has not been stored.
    m.markiere_zeilen_neu();
    EXPECT_EQ(z->fid, -1);
    EXPECT_EQ(m.gib_kostentabelle()->gib_zeile(1)->fid, -1);
}

TEST_F(KostenModell, Ersatzobjekt)
{
    CKostenModell m;
    leere_tabelle(m);
    CKostenZeile* alt = zeile(m, 20, key(2, 3, 0, 0, 0), false, false, false);
    zeile(m, 21, key(3, 1, 2, 7, 8), true, true, true);
    CKostenZeile* ohne = zeile(m, 22, key(2, 4, 0, 0, 0), false, false, false);
    CKostenZeile* fehlt = zeile(m, 23, key(2, 5, 0, 0, 0), false, false, false);
    // fersatz_id names another row by its fid, not by its index: 21 is the row appended second,
    // and 5 belongs to no row.
    alt->fersatz_id = 21;
    fehlt->fersatz_id = 5;
    ohne->fersatz_id = -2;

    // Two lookups in turn: key 2/3 finds row 20 by group and class, then its fersatz_id 21 leads
    // to the row whose key 3/1/2/7/8 is returned.
    const CMengeObject e = m.gib_ersatzobjekt(key(2, 3, 9, 9, 9));
    EXPECT_EQ(static_cast<int>(e.fschluessel.fnetzschluessel.spgruppe), 3);
    EXPECT_EQ(e.fschluessel.fclass, 1u);
    EXPECT_EQ(e.fschluessel.fsubclass, 2u);
    EXPECT_EQ(e.fschluessel.ftyp1, 7u);
    EXPECT_EQ(e.fschluessel.ftyp2, 8u);

    const CMengeObject standard;
    // Three ways to end without a replacement: the id -2, an id that no row has, and a key that
    // finds no row. All give a default object, not an error.
    for (const CMengeObject& k : {key(2, 4, 0, 0, 0), key(2, 5, 0, 0, 0), key(7, 7, 0, 0, 0)}) {
        const CMengeObject r = m.gib_ersatzobjekt(k);
        EXPECT_EQ(r.fschluessel.fclass, standard.fschluessel.fclass);
        EXPECT_EQ(r.fschluessel.fnetzschluessel.spgruppe, standard.fschluessel.fnetzschluessel.spgruppe);
        EXPECT_EQ(r.fschluessel.ftyp1, standard.fschluessel.ftyp1);
    }
}

TEST_F(KostenModell, KopieTeiltDieZeilen)
{
    CKostenModell m;
    m.fid = 4;
    m.fname = CQString("Netz 2030");
    m.fersteller = CQString("meier");
    m.faktuellanwender = CQString("schulz");
    // Two different years show which date a copy takes over: 2024 for the creation stays, 2025 for
    // the last change is reset.
    m.ferstelldatum = CZeitVDN(2024);
    m.faktuelldatum = CZeitVDN(2025);
    m.ffehlertext = CQString("alt");
    m.fschluessel.fnetzschluessel.netz_nr = CQString("K1");
    const CKostenModell kopie(m);
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_TRUE(kopie.gib_name().isEmpty());
    EXPECT_TRUE(kopie.gib_aktuellanwender().isEmpty());
    EXPECT_TRUE(kopie.gib_aktuelldatum() == CZeitVDN());
    EXPECT_TRUE(kopie.gib_fehlertext().isEmpty());
    EXPECT_EQ(kopie.gib_ersteller().toStdString(), "meier");
    EXPECT_TRUE(kopie.gib_erstelldatum() == CZeitVDN(2024));
    EXPECT_EQ(kopie.fschluessel.fnetzschluessel.netz_nr.toStdString(), "K1");
    ASSERT_EQ(kopie.gib_kostentabelle(), m.gib_kostentabelle());

    // The copy's row is the source's row, so a cost set through the copy is read back through m.
    CKostenZeile* z = kopie.gib_kostentabelle()->gib_zeile(0);
    ASSERT_NE(z, nullptr);
    CMengeObject k;
    k.fschluessel = z->fart.fschluessel;
    z->ferneuerung = 77.0;
    EXPECT_DOUBLE_EQ(m.gib_erneuerungskosten(k), 77.0);

    // A new table for the copy leaves the source's rows alive.
    CKostenModell zweite(m);
    // m and kopie keep the old table alive, so the new one cannot be given its address and
    // comparing the pointers means something.
    CKostenTableModel* vorher = zweite.gib_kostentabelle();
    zweite.erzeuge_kostenzeilen();
    EXPECT_NE(zweite.gib_kostentabelle(), vorher);
    EXPECT_DOUBLE_EQ(m.gib_erneuerungskosten(k), 77.0);
    EXPECT_EQ(zweite.gib_erneuerungskosten(k), 0.0);
}

TEST_F(KostenModell, Kundenversion38LaeuftUeberSpannungsebenen)
{
    // Must stand before the model, whose constructor creates the rows for the customer version in
    // force at that moment.
    const orvesta::test::CMengeKunde kunde(38);
    const CKostenModell m;
    CKostenTableModel* t = m.gib_kostentabelle();
    std::set<int> ebenen;
    // A multiset keeps duplicates, so a second row for class 3 or 4 would fail the comparison
    // below; a set would hide it.
    std::multiset<uint32_t> klassen_ns;
    // The first number joins level and class, level 11 with class 3 giving 11003, and the second
    // is type 1. A pair that is already present makes insert return false, which exposes a
    // duplicate row.
    std::set<std::pair<uint32_t, uint32_t>> typen;
    int typ1_zeilen = 0;
    for (int i = 0; i < t->gib_anzahl_zeilen(); ++i) {
        const CKostenZeile* z = t->gib_zeile(i);
        const CBasisMengeKey& k = z->fart.fschluessel;
        const int ebene = static_cast<int>(k.fnetzschluessel.spgruppe);
        ebenen.insert(ebene);
        if (ebene == 10) klassen_ns.insert(k.fclass);
        if (ebene == 12) EXPECT_NE(k.fclass, 2u) << "Hochspannung kennt keine Ortsnetzstation";
        if (!z->fart.fmit_subclass && z->fart.fmit_typ1) {
            ++typ1_zeilen;
            EXPECT_NE(k.ftyp1, 999u);
            // One row per type of the kind.
            EXPECT_TRUE(typen.insert({static_cast<uint32_t>(ebene) * 1000 + k.fclass, k.ftyp1}).second);
        }
    }
    EXPECT_EQ(ebenen, (std::set<int>{10, 11, 12, 13}));
    // Low voltage: cable and overhead line, neither with component nor type.
    EXPECT_EQ(klassen_ns, (std::multiset<uint32_t>{3, 4}));
    // Without this check the loop would also pass if it had met no type row at all.
    EXPECT_GT(typ1_zeilen, 0);
}
