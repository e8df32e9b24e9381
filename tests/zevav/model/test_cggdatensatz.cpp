/*
 * Checks the network record's value lists and the figures worked out from them: station, field and
 * transformer counts, cable length, apparent power and the customer matrix. A test builds a record
 * from a key and a schema number, fills lists with addiere calls and reads sums back, often
 * switching fschema or the voltage group on the same record so that one set of values meets
 * several rules. Session mode, settings and evaluation networks live outside the record, so they
 * must be set before the getter that depends on them is called.
 */
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"

#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <vector>

using netz_test::geladen;
using netz_test::netz;
using netz_test::NetzTest;
using netz_test::schluessel;

namespace {

// Marks a value that is not set. It is a double because the list getters return doubles, and as a
// whole number it is represented exactly, so EXPECT_EQ is reliable.
const double NG = 99999999.0;

}  // namespace

TEST_F(NetzTest, AddierenSetzenUndLesenEinerTabelle)
{
    CGGDatensatz n;
    EXPECT_EQ(n.gib_vdn_netzwert(4), NG);
    // Adding NG must not leave a number to count on from: the following 5 has to give 5, not NG +
    // 5.
    n.addiere_vdn_netzwert(4, NG);
    n.addiere_vdn_netzwert(4, 5);
    EXPECT_EQ(n.gib_vdn_netzwert(4), 5);
    n.addiere_vdn_netzwert(4, 3);
    EXPECT_EQ(n.gib_vdn_netzwert(4), 8);
    n.addiere_vdn_netzwert(1, 2.5);
    // Entries stay in order of insertion, not of key: key 4 came first, so key 1 sits at index 1.
    // Repeated adding to key 4 made no second entry.
    ASSERT_EQ(n.fnetz.eintraege().size(), 2u);
    EXPECT_EQ(n.fnetz.eintraege()[1].first, 1);

    // Setting, unlike adding, never creates an entry. Key 7 is absent, so the list keeps its two
    // entries and the getter still answers NG.
    n.setze_vdn_netzwert(7, 1);
    EXPECT_EQ(n.fnetz.eintraege().size(), 2u);
    EXPECT_EQ(n.gib_vdn_netzwert(7), NG);
    n.setze_vdn_netzwert(4, 1);
    EXPECT_EQ(n.gib_vdn_netzwert(4), 1);

    // Field values have a two-part key and a list of their own. A different first part misses the
    // entry, and clearing the network values further down leaves the field value in place.
    n.addiere_vdn_feldwert(1, 19, 4);
    EXPECT_EQ(n.gib_vdn_feldwert(1, 19), 4);
    EXPECT_EQ(n.gib_vdn_feldwert(2, 19), NG);
    n.loesche_vdn_netzwerte();
    EXPECT_TRUE(n.fnetz.eintraege().empty());
    EXPECT_EQ(n.gib_vdn_feldwert(1, 19), 4);
}

TEST_F(NetzTest, SetzerAendernNurDenErstenEintragDesSchluessels)
{
    // Member pointers let the same steps run on eight lists, each with its own getter and setter.
    // A row must name the list, getter and setter that belong together, or the checks compare
    // different lists.
    struct Tabelle {
        const char* name;
        CVDNWerte CGGDatensatz::*liste;
        double (CGGDatensatz::*gib)(int) const;
        void (CGGDatensatz::*setze)(int, double);
    };
    const Tabelle tabellen[] = {
        {"schutz", &CGGDatensatz::fschutz, &CGGDatensatz::gib_vdn_schutzwert, &CGGDatensatz::setze_vdn_schutzwert},
        {"kabelisolierung", &CGGDatensatz::fkabelisolierung, &CGGDatensatz::gib_vdn_kabelisolierungwert,
         &CGGDatensatz::setze_vdn_kabelisolierungwert},
        {"freileitung", &CGGDatensatz::ffreileitung, &CGGDatensatz::gib_vdn_freileitungwert,
         &CGGDatensatz::setze_vdn_freileitungwert},
        {"trennschalter", &CGGDatensatz::ftrennschalter, &CGGDatensatz::gib_vdn_trennschalterwert,
         &CGGDatensatz::setze_vdn_trennschalterwert},
        {"stationstyp", &CGGDatensatz::fstationstyp, &CGGDatensatz::gib_vdn_stationstypwert,
         &CGGDatensatz::setze_vdn_stationstypwert},
        {"leistungsschalter", &CGGDatensatz::fleistungsschalter, &CGGDatensatz::gib_vdn_leistungsschalterwert,
         &CGGDatensatz::setze_vdn_leistungsschalterwert},
        {"transformator", &CGGDatensatz::ftransformator, &CGGDatensatz::gib_vdn_transformatorwert,
         &CGGDatensatz::setze_vdn_transformatorwert},
        {"scheinleistung", &CGGDatensatz::fscheinleistung, &CGGDatensatz::gib_vdn_scheinleistungwert,
         &CGGDatensatz::setze_vdn_scheinleistungwert},
    };
    for (const Tabelle& t : tabellen) {
        // A fresh record for each row keeps entries of an earlier row out of the size checks.
        CGGDatensatz n;
        EXPECT_EQ((n.*t.gib)(3), NG) << t.name;
        (n.*t.liste).haenge_an(3, 1.5);
        (n.*t.liste).haenge_an(3, 2.5);
        // haenge_an appends without looking for the key, so key 3 now stands there twice. The
        // getter takes the first match, 1.5, and does not add up to 4.
        EXPECT_EQ((n.*t.gib)(3), 1.5) << t.name;
        (n.*t.setze)(3, 7);
        EXPECT_EQ((n.*t.gib)(3), 7) << t.name;
        ASSERT_EQ((n.*t.liste).eintraege().size(), 2u) << t.name;
        EXPECT_EQ((n.*t.liste).eintraege()[1].second, 2.5) << t.name;
        (n.*t.setze)(4, 9);
        // Key 4 was never appended, so setting it is without effect: still two entries, and NG on
        // reading.
        EXPECT_EQ((n.*t.liste).eintraege().size(), 2u) << t.name;
        EXPECT_EQ((n.*t.gib)(4), NG) << t.name;
    }

    CGGDatensatz n;
    // The same rule holds for the two-part key: {2, 19} does not match {1, 19}, so nothing is set
    // or added until both parts agree.
    n.ffelder.haenge_an({1, 19}, 4);
    n.setze_vdn_feldwert(2, 19, 5);
    EXPECT_EQ(n.gib_vdn_feldwert(2, 19), NG);
    EXPECT_EQ(n.ffelder.eintraege().size(), 1u);
    n.setze_vdn_feldwert(1, 19, 6);
    EXPECT_EQ(n.gib_vdn_feldwert(1, 19), 6);
}

TEST_F(NetzTest, StationsanzahlenNachSchema)
{
    auto n = netz(schluessel(1, "1", "1", 2020), 0);
    // The fractions show that each value is cut to a whole number before summing: 2.7 and 3.6 give
    // 2 + 3 = 5 under schema 1, whereas cutting the sum 6.3 would give 6.
    n->addiere_vdn_stationstypwert(7, 2.7);
    n->addiere_vdn_stationstypwert(15, 3.6);
    n->addiere_vdn_stationstypwert(20, 4);
    EXPECT_EQ(n->gib_ortsnetzstationen(), 0);  // Schema A: only the total counts
    n->addiere_vdn_stationstypwert(17, 9.9);
    EXPECT_EQ(n->gib_ortsnetzstationen(), 9);

    n->fschema = 1;
    // An unset value must drop out of the sum, otherwise NG would swamp the count of 5.
    n->addiere_vdn_stationstypwert(8, NG);
    EXPECT_EQ(n->gib_ortsnetzstationen(), 5);
    // 2 + 3 from types 7 and 15, plus 4 from type 20. The total in type 17 belongs to schema 0 and
    // is not added here.
    EXPECT_EQ(n->gib_stationen_gesamt(), 9);

    n->addiere_vdn_stationstypwert(0, 1);
    n->addiere_vdn_stationstypwert(4, 2);
    n->addiere_vdn_stationstypwert(5, 7);
    // Schema 1 takes types 0 and 4, so 1 + 2 = 3. Schema 4 also takes type 5, so 3 + 7 = 10.
    // Schema 0 ignores these and reads type 18, which is still absent at first and therefore gives
    // 0.
    EXPECT_EQ(n->gib_schaltanlagen(), 3);
    n->fschema = 4;
    EXPECT_EQ(n->gib_schaltanlagen(), 10);
    n->fschema = 0;
    EXPECT_EQ(n->gib_schaltanlagen(), 0);
    n->addiere_vdn_stationstypwert(18, 6);
    EXPECT_EQ(n->gib_schaltanlagen(), 6);
}

TEST_F(NetzTest, KundenstationenZaehlenUnterSchemaANurOhneUnterbrocheneEnergie)
{
    CSessionVars::gib_instanz().setze_modus_wert(1);  // a server setting
    auto n = netz(schluessel(1, "1", "1", 2020), 0);
    n->addiere_vdn_stationstypwert(17, 10);
    n->addiere_vdn_stationstypwert(20, 3);
    const bool vorher = ist_unterbrochene_energie();
    EXPECT_TRUE(vorher);  // default 1
    // With the setting on, schema 0 counts type 17 alone, 10. Switched off, the 3 customer
    // stations of type 20 join in, giving 13.
    EXPECT_EQ(n->gib_stationen_gesamt(), 10);
    setze_einstellung_wert("/Orvesta/Unterbrocheneenergie", E_NEIN);
    EXPECT_FALSE(ist_unterbrochene_energie());
    EXPECT_EQ(n->gib_stationen_gesamt(), 13);
    // Puts the setting back to the state found at the start. Under schema 1 type 20 counts even
    // with the setting on: 3 + 1 = 4, without the 10 from type 17.
    setze_einstellung_wert("/Orvesta/Unterbrocheneenergie", E_JA);
    n->fschema = 1;
    n->addiere_vdn_stationstypwert(16, 1);
    EXPECT_EQ(n->gib_stationen_gesamt(), 4);
}

TEST_F(NetzTest, FelderUndKabellaenge)
{
    auto n = netz(schluessel(1, "1", "1", 2020), 1);
    n->addiere_vdn_feldwert(1, 0, 2);
    n->addiere_vdn_feldwert(1, 5, 3);
    n->addiere_vdn_feldwert(1, 7, 1.5);
    n->addiere_vdn_feldwert(1, 19, 50);
    // Schema 1 reads field (1, 0) for the switchgear and (1, 7) for the local stations, where 1.5
    // is cut to 1. Schema 4 adds (1, 5), so 2 + 3 = 5, and schema 2 reads (1, 19) instead.
    EXPECT_EQ(n->gib_schaltanlagen_felder(), 2);
    EXPECT_EQ(n->gib_ortsnetzstationen_felder(), 1);
    n->fschema = 4;
    EXPECT_EQ(n->gib_schaltanlagen_felder(), 5);
    n->fschema = 2;
    EXPECT_EQ(n->gib_schaltanlagen_felder(), 50);
    EXPECT_EQ(n->gib_ortsnetzstationen_felder(), 0);

    n->addiere_vdn_kabelisolierungwert(0, 1.25);
    n->addiere_vdn_kabelisolierungwert(7, 2);
    n->addiere_vdn_kabelisolierungwert(3, NG);
    n->addiere_vdn_kabelisolierungwert(10, 100);
    EXPECT_EQ(n->gib_kabellaenge(), 0);  // Schema A without network value 3
    n->addiere_vdn_netzwert(3, 8.5);
    EXPECT_EQ(n->gib_kabellaenge(), 8.5);
    n->fschema = 1;
    // 1.25 + 2 from keys 0 and 7. The unset key 3 is skipped and key 10 is not part of the length,
    // and unlike the counts the result keeps its fraction.
    EXPECT_DOUBLE_EQ(n->gib_kabellaenge(), 3.25);
}

TEST_F(NetzTest, TrafosUndKunden)
{
    auto n = netz(schluessel(1, "1", "1", 2020), 1);
    EXPECT_FALSE(n->hat_netztransformatoren());
    // An entry of 0 is not enough; the answer turns true once the value reaches 2.
    n->addiere_vdn_transformatorwert(5, 0);
    EXPECT_FALSE(n->hat_netztransformatoren());
    n->setze_vdn_schutzwert(4, 0);
    n->addiere_vdn_transformatorwert(5, 2);
    EXPECT_TRUE(n->hat_netztransformatoren());

    EXPECT_TRUE(n->hat_netzkunden());  // not set counts as not 0
    n->addiere_vdn_netzwert(2, 0);
    EXPECT_FALSE(n->hat_netzkunden());
    n->addiere_vdn_netzwert(7, 4);
    EXPECT_FALSE(n->hat_netzkunden());
    // Value 2 is still 0, so the true answer comes from value 7, which schema 1 did not look at.
    n->fschema = 4;
    EXPECT_TRUE(n->hat_netzkunden());
}

TEST_F(NetzTest, ScheinleistungOhneUngesetzteSummanden)
{
    auto de = netz(schluessel(2, "1", "1", 2020), 1);
    de->addiere_vdn_scheinleistungwert(13, 4);
    de->addiere_vdn_scheinleistungwert(5, 10);
    de->addiere_vdn_scheinleistungwert(16, 100);
    // In group 2 argument 1 picks value 5, and argument 0 adds value 13: 10 + 4 = 14. Value 16
    // stays out here, but takes the place of value 5 for argument 1 in group 5 below.
    EXPECT_EQ(de->gib_bemessungsscheinleistung(1), 10);
    EXPECT_EQ(de->gib_bemessungsscheinleistung(0), 14);  // value 17 not set: no term
    de->addiere_vdn_scheinleistungwert(17, 1);
    EXPECT_EQ(de->gib_bemessungsscheinleistung(0), 15);
    EXPECT_EQ(de->gib_bemessungsscheinleistung(3), 1);
    EXPECT_EQ(de->gib_bemessungsscheinleistung(2), 4);
    EXPECT_EQ(de->gib_bemessungsscheinleistung(8), 14);
    EXPECT_TRUE(de->hat_bemessungsscheinleistung());

    auto hs = netz(schluessel(5, "1", "1", 2020), 1);
    hs->addiere_vdn_scheinleistungwert(5, 10);
    hs->addiere_vdn_scheinleistungwert(16, 100);
    EXPECT_EQ(hs->gib_bemessungsscheinleistung(1), 100);
    EXPECT_EQ(hs->gib_netztrafo_leistung(), 10);
    EXPECT_EQ(hs->gib_kuppeltrafo_leistung(), 100);
    auto leer = netz(schluessel(5, "1", "1", 2020), 1);
    // A sum with no set term is NG, not 0, so that "nothing entered" can be told from "zero". One
    // set term is enough to get a number, as the 7 shows.
    EXPECT_EQ(leer->gib_bemessungsscheinleistung(0), NG);
    EXPECT_FALSE(leer->hat_bemessungsscheinleistung());
    leer->addiere_vdn_scheinleistungwert(13, 7);
    EXPECT_EQ(leer->gib_bemessungsscheinleistung(1), NG);
    EXPECT_EQ(leer->gib_bemessungsscheinleistung(0), 7);
}

TEST_F(NetzTest, ScheinleistungOesterreich)
{
    auto n = netz(schluessel(2, "1", "1", 2020), 3);
    // Each key carries its own number as value, so a sum reveals which keys went into it, such as
    // 6 + 7 = 13.
    for (int k = 6; k <= 12; ++k) n->addiere_vdn_scheinleistungwert(k, k);
    // Group 2: value 6, and the 10 kV transformers (first flag).
    EXPECT_EQ(n->zaehle_unterlagerte_trafos(), std::make_pair(true, false));
    EXPECT_EQ(n->gib_bemessungsscheinleistung(1), 6 + 7);
    n->schluessel.spgruppe = E_SPG_30KV;
    EXPECT_EQ(n->gib_bemessungsscheinleistung(1), 6 + 7 + 8);
    n->schluessel.spgruppe = E_SPG_110KV;
    EXPECT_EQ(n->gib_bemessungsscheinleistung(1), 7 + 8 + 9 + 10);
    n->schluessel.spgruppe = E_SPG_380KV;
    EXPECT_EQ(n->gib_bemessungsscheinleistung(1), 11 + 12);
    EXPECT_EQ(n->gib_netztrafo_leistung(), 6);
    EXPECT_EQ(n->gib_kuppeltrafo_leistung(), 7 + 8 + 9 + 10 + 11 + 12);
    auto leer = netz(schluessel(2, "1", "1", 2020), 3);
    EXPECT_EQ(leer->gib_kuppeltrafo_leistung(), NG);
}

TEST_F(NetzTest, UnterlagerteTrafosMitAuswertungsnetzen)
{
    auto n30 = netz(schluessel(3, "1", "1", 2020), 2);
    auto n10 = netz(schluessel(1, "1", "2", 2020), 2);
    auto n20 = netz(schluessel(2, "1", "3", 2020), 3);
    EXPECT_EQ(n30->zaehle_unterlagerte_trafos(), std::make_pair(true, true));
    // The first flag stands for the 10 kV transformers, the second for the 20 kV ones. A flag
    // drops once a network of that voltage is among the evaluation networks; passing true as
    // second argument keeps both flags up.
    setze_auswertungsnetze({n30, n10}, false);
    EXPECT_EQ(n30->zaehle_unterlagerte_trafos(), std::make_pair(false, true));
    setze_auswertungsnetze({n30, n10, n20}, false);
    EXPECT_EQ(n30->zaehle_unterlagerte_trafos(), std::make_pair(false, false));
    setze_auswertungsnetze({n30, n10, n20}, true);
    EXPECT_EQ(n30->zaehle_unterlagerte_trafos(), std::make_pair(true, true));
    EXPECT_EQ(n10->zaehle_unterlagerte_trafos(), std::make_pair(true, true));
    setze_auswertungsnetze({}, false);
    EXPECT_EQ(n10->zaehle_unterlagerte_trafos(), std::make_pair(false, false));
    EXPECT_EQ(netz(schluessel(3, "1", "1", 2020), 0)->zaehle_unterlagerte_trafos(), std::make_pair(false, false));
}

TEST_F(NetzTest, KundenmatrixOesterreich)
{
    auto n = netz(schluessel(1, "1", "1", 2020), 2);
    std::vector<int32_t> m(15);
    for (int i = 0; i < 15; ++i) m[i] = i + 1;
    // The matrix has five rows of three. The unset last cell is stored as 0 so that it cannot
    // spoil the sums.
    m[14] = 99999999;
    n->addiere_vdn_netzwert(2, 1);
    n->setze_komponenten(m, true);
    EXPECT_EQ(n->fkomponenten[14], 0);
    const int gesamt = 14 * 15 / 2;
    EXPECT_EQ(n->gib_kunden(0, {}), gesamt);
    EXPECT_EQ(n->gib_vdn_netzwert(2), gesamt);
    // Selectors 1 to 3 add a column, here cells 0, 3, 6, 9 and 12. Selectors 4 to 8 add a row, so
    // 8 is the last row, 13 + 14 + 0. Selector 9 is out of range and gives -1.
    EXPECT_EQ(n->gib_kunden(1, {}), 1 + 4 + 7 + 10 + 13);
    EXPECT_EQ(n->gib_kunden(3, {}), 3 + 6 + 9 + 12);
    EXPECT_EQ(n->gib_kunden(4, {}), 1 + 2 + 3);
    EXPECT_EQ(n->gib_kunden(8, {}), 13 + 14);
    EXPECT_EQ(n->gib_kunden(9, {}), -1);
    // A matrix passed in replaces the stored one: 15 cells of 2 make 30. One of the wrong size
    // counts as 0.
    EXPECT_EQ(n->gib_kunden(0, std::vector<int32_t>(15, 2)), 30);
    EXPECT_EQ(n->gib_kunden(0, std::vector<int32_t>(3, 2)), 0);

    // The size is checked before the selector, so with 14 cells even selector 9 gives 0 instead of
    // -1. gib_komponenten(true) then hands out 15 zeros, while false returns the stored cells as
    // they are.
    n->fkomponenten.resize(14);
    for (int s : {0, 1, 4, 9}) EXPECT_EQ(n->gib_kunden(s, {}), 0);
    EXPECT_EQ(n->gib_komponenten(true), std::vector<int32_t>(15, 0));
    EXPECT_EQ(n->gib_komponenten(false).size(), 14u);

    auto de = netz(schluessel(1, "1", "1", 2020), 0);
    de->setze_komponenten(m, true);
    EXPECT_TRUE(de->fkomponenten.empty());
    // Even with cells put in directly, schema 0 does not count them.
    de->fkomponenten = std::vector<int32_t>(15, 1);
    EXPECT_EQ(de->gib_kunden(0, {}), 0);
}

TEST_F(NetzTest, KundenkomponentenGebraucht)
{
    // Schema 0 needs the components in group 1 but not in groups 5 and 6; with schema 1 or 2 group
    // 5 needs them too.
    EXPECT_FALSE(netz(schluessel(5, "1", "1", 2020), 0)->braucht_kundenkomponenten());
    EXPECT_FALSE(netz(schluessel(6, "1", "1", 2020), 0)->braucht_kundenkomponenten());
    EXPECT_TRUE(netz(schluessel(5, "1", "1", 2020), 2)->braucht_kundenkomponenten());
    EXPECT_TRUE(netz(schluessel(5, "1", "1", 2020), 1)->braucht_kundenkomponenten());
    EXPECT_TRUE(netz(schluessel(1, "1", "1", 2020), 0)->braucht_kundenkomponenten());
}

TEST_F(NetzTest, KopieDerWerteIstUnabhaengig)
{
    auto n = netz(schluessel(1, "1", "1", 2020), 1);
    n->addiere_vdn_mastwert(2, 5);
    n->fkomponenten = {1, 2};
    n->fkommentar = CQString("k");
    n->fideinspeisenetz = 9;
    CGGDatensatz kopie(*n);
    // Adding to the copy gives 5 + 1 = 6 there and must leave the original at 5, which proves that
    // the lists are not shared.
    kopie.addiere_vdn_mastwert(2, 1);
    EXPECT_EQ(n->gib_vdn_mastwert(2), 5);
    EXPECT_EQ(kopie.gib_vdn_mastwert(2), 6);
    EXPECT_EQ(kopie.fkomponenten, n->fkomponenten);
    EXPECT_EQ(kopie.fkommentar, QString("k"));
    EXPECT_EQ(kopie.fideinspeisenetz, 9);
    EXPECT_EQ(kopie.fdatensatzart, 1);
}

TEST_F(NetzTest, AnzahlNetzeNull)
{
    auto n = netz(schluessel(1, "1", "1", 2020), 1);
    EXPECT_FALSE(n->ist_anzahl_netze_null());
    n->setze_anzahl_netze_null(true);  // key absent: nothing
    EXPECT_FALSE(n->ist_anzahl_netze_null());
    n->addiere_vdn_schutzwert(4, 3);
    n->setze_anzahl_netze_null(true);
    EXPECT_TRUE(n->ist_anzahl_netze_null());
    // Switching back writes 1; the 3 from before is not restored.
    n->setze_anzahl_netze_null(false);
    EXPECT_EQ(n->gib_vdn_schutzwert(4), 1);
}

TEST_F(NetzTest, ZerstoerterDatensatzVerlaesstNurSeinenIndexeintrag)
{
    CSessionVars::gib_instanz().setze_modus_wert(1);
    const CSchluessel s = schluessel(1, "1", "A", 2021);
    auto n = CGGDatensaetze::neuesNetz(s);
    ASSERT_TRUE(n);
    // another record with the same key leaves the indexed one alone
    { CGGDatensatz gleich(*n); }
    { CGGDatensatzVirtuell virtuell; }
    // The copy destroyed above had the same key, so a destructor may clear an index entry only if
    // it points to the dying record itself.
    EXPECT_EQ(gib_netz_zu_schluessel(s), n);
    // The network must leave the list first, since the list would otherwise keep it alive. The
    // weak pointer then shows that n was the last owner and the lookups find nothing.
    CGGDatensaetze::entferne_netz(n);
    const std::weak_ptr<CGGDatensatz> beobachter = n;
    n.reset();
    EXPECT_TRUE(beobachter.expired());
    EXPECT_EQ(gib_netz_zu_schluessel(s), nullptr);
    EXPECT_EQ(gib_netzdaten_zu_schluessel(s), nullptr);
}
