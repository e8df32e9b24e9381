/*
 * Tests the takeover of one network's data into the network of another year through
 * CGGDatensaetze::uebernimm_netzdaten, which takes the source first and the target second. The
 * helpers build a source with distinct values and a target with other key parts, the takeover
 * runs, and the expected values are read back by index. The cases cover the limits that depend on
 * year, schema and the location setting, as well as missing values and null networks. Capture mode
 * and location use are process-wide settings, so the fixture sets the one and resets the other.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"

#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

class UebernahmeTest : public SammlungTest {
protected:
    UebernahmeTest() { setze_erfassungsmodus(0); }
    // The location test ends with this setting at 2, and without the reset later tests would start
    // from there.
    ~UebernahmeTest() override { setze_standort_region_verwendung(0); }

    // A source of that year with every created entry set to a distinct value.
    static std::shared_ptr<CGGDatensatz> quelle(int spg, uint32_t jahr, uint32_t schema)
    {
        // The last three key parts are 2, 1, 1 here and 1, 0, 0 in the target, so a part that is
        // not carried over gets noticed.
        auto s = CGGDatensaetze::neuesNetz(schluessel(spg, "100", "Q", jahr, 2, 1, 1));
        s->fschema = schema;
        // One counter runs through all tables, starting at 1. No two entries share a value and
        // none is 0, so a value that lands at the wrong index or is replaced by 0 shows up.
        double wert = 1;
        for (CVDNWerte* tabelle : {&s->fnetz, &s->fscheinleistung, &s->ftransformator, &s->fstationstyp,
                                    &s->fkabelisolierung, &s->fendverschluss})
            for (const auto& e : std::vector<CVDNWerte::Eintrag>(tabelle->eintraege()))
                tabelle->setze(e.first, wert++);
        // Walks over a copy of the entries, because setze writes to the same table during the
        // loop.
        for (const auto& e : std::vector<CVDNFeldwerte::Eintrag>(s->ffelder.eintraege()))
            s->ffelder.setze(e.first, wert++);
        s->fbeschr = CQString("Nordnetz");
        s->fbetriebsstuetzpunkt = CQString("Stuetzpunkt");
        s->fkommentar = CQString("Bemerkung");
        s->fBNA_EVUNr = CQString("BNA-E");
        s->fBNA_NetzNr = CQString("BNA-N");
        return s;
    }

    static std::shared_ptr<CGGDatensatz> ziel(int spg, uint32_t jahr)
    {
        return CGGDatensaetze::neuesNetz(schluessel(spg, "100", "Q", jahr, 1, 0, 0));
    }
};

}  // namespace

TEST_F(UebernahmeTest, StammdatenUndStempel)
{
    setze_infobasis_anwender(CQString("erika"));
    const auto s = quelle(2, 2010, E_SCHEMA_FNN_B);
    const auto t = ziel(2, 2011);
    CGGDatensaetze::uebernimm_netzdaten(s, t);

    EXPECT_EQ(t->schluessel.netzart, s->schluessel.netzart);
    EXPECT_EQ(t->schluessel.sternpunkt, s->schluessel.sternpunkt);
    EXPECT_EQ(t->schluessel.erdschluss, s->schluessel.erdschluss);
    // The year identifies the target and stays, while the three key parts above come from the
    // source.
    EXPECT_EQ(t->schluessel.jahr, 2011u);
    EXPECT_EQ(t->fschema, static_cast<uint32_t>(E_SCHEMA_FNN_B));
    EXPECT_EQ(t->fbeschr, QString("Nordnetz"));
    EXPECT_EQ(t->fbetriebsstuetzpunkt, QString("Stuetzpunkt"));
    EXPECT_EQ(t->fkommentar, QString("Bemerkung"));
    EXPECT_EQ(t->fuserersteaenderung, QString("erika"));
    EXPECT_EQ(t->fuserletzteaenderung, QString("erika"));
    EXPECT_FALSE(t->fzeitersteaenderung.ist_ungueltig());
    EXPECT_EQ(t->fzeitletzteaenderung.gib_millisek(), 0);
    EXPECT_EQ(t->fBNA_EVUNr, QString("BNA-E"));
    EXPECT_EQ(t->fBNA_NetzNr, QString("BNA-N"));

    // 2010 to 2011 keeps every copied value; the uncopied entries stay 0.
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(t->gib_vdn_netzwert(k), s->gib_vdn_netzwert(k)) << k;
    EXPECT_EQ(t->gib_vdn_scheinleistungwert(16), s->gib_vdn_scheinleistungwert(16));
    EXPECT_EQ(t->gib_vdn_transformatorwert(6), s->gib_vdn_transformatorwert(6));
    EXPECT_EQ(t->gib_vdn_stationstypwert(20), s->gib_vdn_stationstypwert(20));
    EXPECT_EQ(t->gib_vdn_endverschlusswert(24), s->gib_vdn_endverschlusswert(24));
    EXPECT_EQ(t->gib_vdn_feldwert(1, 19), s->gib_vdn_feldwert(1, 19));
    EXPECT_EQ(t->gib_vdn_stationstypwert(5), 0.0);
    EXPECT_EQ(t->gib_vdn_feldwert(1, 5), 0.0);
    EXPECT_EQ(t->gib_vdn_kabelisolierungwert(8), 99999999.0);
    // The source is not changed.
    EXPECT_EQ(s->schluessel.jahr, 2010u);
    EXPECT_TRUE(s->fuserersteaenderung.isEmpty());
}

TEST_F(UebernahmeTest, WerteMitGeaenderterBedeutungZwischen2005Und2006)
{
    struct Fall {
        uint32_t von, nach;
        bool netz1_transformator6_kunden20_null;
        bool netz5_kuppel16_null;
    };
    // Values are dropped only when the takeover crosses between 2005 and 2006, and each direction
    // drops a different set. 2005 to 2006 zeroes network value 1, transformer value 6 and station
    // value 20; 2006 to 2005 zeroes network value 5 and apparent power 16. The other two pairs
    // stay on one side and lose nothing.
    const Fall faelle[] = {{2005, 2006, true, false}, {2006, 2005, false, true}, {2010, 2011, false, false},
                           {2004, 2005, false, false}};
    for (const Fall& f : faelle) {
        // The keys differ only in the year, and 2005 and 2006 recur between rows, so the networks
        // of the previous row must go first.
        leere_netze();
        const auto s = quelle(2, f.von, E_SCHEMA_FNN_A);
        const auto t = ziel(2, f.nach);
        CGGDatensaetze::uebernimm_netzdaten(s, t);
        const auto erwartet = [](bool null, double wert) { return null ? 0.0 : wert; };
        EXPECT_EQ(t->gib_vdn_netzwert(1), erwartet(f.netz1_transformator6_kunden20_null, s->gib_vdn_netzwert(1)))
            << f.von << "->" << f.nach;
        EXPECT_EQ(t->gib_vdn_transformatorwert(6),
                  erwartet(f.netz1_transformator6_kunden20_null, s->gib_vdn_transformatorwert(6)));
        EXPECT_EQ(t->gib_vdn_stationstypwert(20),
                  erwartet(f.netz1_transformator6_kunden20_null, s->gib_vdn_stationstypwert(20)));
        EXPECT_EQ(t->gib_vdn_netzwert(5), erwartet(f.netz5_kuppel16_null, s->gib_vdn_netzwert(5)));
        EXPECT_EQ(t->gib_vdn_scheinleistungwert(16), erwartet(f.netz5_kuppel16_null, s->gib_vdn_scheinleistungwert(16)));
        // Makes sure the source value is not 0, as a dropped value could otherwise not be told
        // from a copied one.
        EXPECT_NE(s->gib_vdn_netzwert(1), 0.0);
    }
}

TEST_F(UebernahmeTest, FehlenderQuellwertWirdUngesetzt)
{
    // Built directly instead of with neuesNetz, so that it holds network value 2 and nothing else.
    auto s = std::make_shared<CGGDatensatz>();
    s->schluessel = schluessel(2, "100", "Q", 2020);
    s->fschema = E_SCHEMA_FNN_A;
    s->addiere_vdn_netzwert(2, 17);
    const auto t = ziel(2, 2021);
    CGGDatensaetze::uebernimm_netzdaten(s, t);
    // Value 3 is missing in the source, and the target then reads as not set, which is different
    // from 0.
    EXPECT_EQ(t->gib_vdn_netzwert(3), 99999999.0);
    EXPECT_EQ(t->gib_vdn_netzwert(2), 17.0);
}

TEST_F(UebernahmeTest, BnaNummernErstAb2010)
{
    for (uint32_t jahr : {2009u, 2010u}) {
        leere_netze();
        // The source is one year older, so for target 2010 it dates from 2009: the target's year
        // decides, not the source's.
        const auto s = quelle(2, jahr - 1, E_SCHEMA_FNN_B);
        const auto t = ziel(2, jahr);
        CGGDatensaetze::uebernimm_netzdaten(s, t);
        EXPECT_EQ(t->fBNA_EVUNr, jahr > 2009 ? QString("BNA-E") : QString("")) << jahr;
        EXPECT_EQ(t->fBNA_NetzNr, jahr > 2009 ? QString("BNA-N") : QString("")) << jahr;
    }
    // Not for the Austrian modes.
    leere_netze();
    // The target year 2021 would allow the numbers, so here the schema alone keeps them back.
    const auto s = quelle(2, 2020, E_SCHEMA_OE_B);
    const auto t = ziel(2, 2021);
    CGGDatensaetze::uebernimm_netzdaten(s, t);
    EXPECT_TRUE(t->fBNA_EVUNr.isEmpty());
}

TEST_F(UebernahmeTest, StandortNurMitStandortOderRegion)
{
    // Serves as a recognisable pointer value: the test compares it and does not dereference it.
    auto* standort = reinterpret_cast<CStandort*>(0x1000);
    for (int verwendung : {0, 1, 2}) {
        leere_netze();
        setze_standort_region_verwendung(verwendung);
        const auto s = quelle(2, 2020, E_SCHEMA_FNN_B);
        s->fstandort = standort;
        const auto t = ziel(2, 2021);
        CGGDatensaetze::uebernimm_netzdaten(s, t);
        EXPECT_EQ(t->fstandort, verwendung == 0 ? nullptr : standort) << verwendung;
    }
}

TEST_F(UebernahmeTest, OesterreichischesMittelspannungsnetzZaehltKomponenten)
{
    const auto s = quelle(2, 2022, E_SCHEMA_OE_B);
    // Fifteen entries, the length a component list must have. The last one is not set and arrives
    // in the target as 0.
    s->fkomponenten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 99999999};
    const auto t = ziel(2, 2023);
    // A low-voltage network of the target year fed by the target.
    auto ns = CGGDatensaetze::neuesNetz(schluessel(0, "100", "N", 2023));
    ns->fschema = E_SCHEMA_OE_A;
    ns->fkeyeinspeisenetz = t->schluessel;
    // After the next line fourteen of the fifteen entries count, giving 14 * 2 = 28. The target's
    // own list adds 1 + 2 + ... + 14 = 105, so network value 2 becomes 133.
    ns->fkomponenten = std::vector<int32_t>(15, 2);
    ns->fkomponenten[3] = 99999999;  // not set: no term
    CGGDatensaetze::uebernimm_netzdaten(s, t);

    EXPECT_EQ(t->fschema, static_cast<uint32_t>(E_SCHEMA_OE_B));
    std::vector<int32_t> erwartet = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0};
    EXPECT_EQ(t->fkomponenten, erwartet);
    // Without the setting the medium-voltage network counts its own and the
    // fed network's components.
    EXPECT_EQ(t->gib_vdn_netzwert(2), 105.0 + 28.0);
}

TEST_F(UebernahmeTest, KomponentenlisteFalscherLaengeWirdNullen)
{
    const auto s = quelle(2, 2022, E_SCHEMA_OE_A);
    // Three entries instead of fifteen: the list is not padded but replaced, so even 1, 2 and 3
    // are lost and the sum is 0.
    s->fkomponenten = {1, 2, 3};
    const auto t = ziel(2, 2023);
    CGGDatensaetze::uebernimm_netzdaten(s, t);
    EXPECT_EQ(t->fkomponenten, std::vector<int32_t>(15, 0));
    EXPECT_EQ(t->gib_vdn_netzwert(2), 0.0);
}

TEST_F(UebernahmeTest, OesterreichischesNiederspannungsnetzNimmtDasEinspeisenetz)
{
    const auto s = quelle(0, 2022, E_SCHEMA_OE_A);
    s->fkeyeinspeisenetz = schluessel(2, "100", "M", 2021);
    const auto t = ziel(0, 2023);
    CGGDatensaetze::uebernimm_netzdaten(s, t);
    // The feeding network's key moves from 2021 to 2022, one year like the takeover from 2022 to
    // 2023, and does not jump to the target's year. Its number and group stay.
    EXPECT_EQ(t->fkeyeinspeisenetz.jahr, 2022u);
    EXPECT_EQ(t->fkeyeinspeisenetz.netz_nr, QString("M"));
    EXPECT_EQ(t->fkeyeinspeisenetz.spgruppe, E_SPG_20KV);
    // Austrian modes leave the 2005/2006 values alone.
    EXPECT_EQ(t->gib_vdn_netzwert(1), s->gib_vdn_netzwert(1));
}

TEST_F(UebernahmeTest, OhneNetzGeschiehtNichts)
{
    const auto t = ziel(2, 2021);
    // A null on either side ends the call without an exception, and the target's value stays as
    // created.
    CGGDatensaetze::uebernimm_netzdaten(nullptr, t);
    CGGDatensaetze::uebernimm_netzdaten(t, nullptr);
    EXPECT_EQ(t->gib_vdn_netzwert(2), 0.0);
}
