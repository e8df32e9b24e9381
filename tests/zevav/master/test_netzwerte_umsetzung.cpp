// Values record <-> network record: the schemes, the Austrian powers by
// voltage group, the sums of scheme B and I, the tariff flag, and the rules
// of the previous-year takeover.
#include "zevav/master/netzwerte_umsetzung.h"
#include "zevav/model/cggdatensatz.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The marker for an unset number. Whole-number fields use the same value as 99999999.
const double NG = 99999999.0;

// The default year 2010 lies before 2015, from which on Austrian customers come from the
// components. Tests of that rule pass the year themselves.
CSchluessel schluessel(int spgruppe, unsigned jahr = 2010)
{
    CSchluessel k;
    k.jahr = jahr;
    k.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
    k.evunummer = CQString("0012");
    k.netz_nr = CQString("7");
    k.sternpunkt = static_cast<ESternpunkt>(1);
    k.netzart = static_cast<ENetzart>(2);
    k.erdseil = static_cast<EErdseil>(0);
    k.erdschluss = static_cast<EErdschlusserfassung>(1);
    return k;
}

// Makes a record outside any network list. The schemes are 0 for A, 1 for B, 2 and 3 for the
// Austrian ones and 4 for VIK.
std::shared_ptr<CGGDatensatz> netz(uint32_t schema, int spgruppe, unsigned jahr = 2010)
{
    auto n = std::make_shared<CGGDatensatz>();
    n->fschema = schema;
    n->schluessel = schluessel(spgruppe, jahr);
    return n;
}

// Every map value the record carries, distinct.
void fuelle(CGGDatensatz& n)
{
    // Field k gets 10 + k, so field 0 gives the nominal voltage "10.000", field 1 the energy
    // "11.000000" and field 2 twelve customers.
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8}) n.addiere_vdn_netzwert(k, 10 + k);
    n.addiere_vdn_schutzwert(4, 3);
    for (int k : {0, 1}) n.addiere_vdn_freileitungwert(k, 1.25 + k);
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}) n.addiere_vdn_kabelisolierungwert(k, 2.5 + k);
    // z counts up along the key list, so the order of the keys fixes the expected numbers
    // elsewhere: the first eight keys get 1 to 8 with the sum 36, key 26 gets 9, key 17 gets 11
    // and key 5 gets 18. Reordering the list breaks LesenJeSchema.
    int z = 1;
    for (int k : {15, 13, 14, 10, 11, 7, 8, 16, 26, 20, 17, 18, 1, 2, 3, 4, 0, 5}) {
        n.addiere_vdn_stationstypwert(k, z);
        n.addiere_vdn_feldwert(1, k, 100 + z);
        ++z;
    }
    n.addiere_vdn_feldwert(1, 19, 77);
    n.addiere_vdn_leistungsschalterwert(8, 4);
    for (int k : {0, 1, 4}) n.addiere_vdn_trennschalterwert(k, 20 + k);
    for (int k : {5, 6}) n.addiere_vdn_transformatorwert(k, 30 + k);
    // Power k gets k + 0.5, for example 5.5 for key 5 and 16.5 for key 16, which makes a mix-up of
    // keys or a lost decimal place visible.
    for (int k = 5; k <= 17; ++k) n.addiere_vdn_scheinleistungwert(k, 0.5 + k);
    n.fbetriebsstuetzpunkt = CQString("Nord");
}

// The Austrian schemes keep no EVDNScheinleistung 16 (mit16 false).
void erwarte_gleich(const CNetzWerte& a, const CNetzWerte& b, bool mit16 = true)
{
    EXPECT_EQ(a.fjahr, b.fjahr);
    EXPECT_EQ(a.fsternpunkt, b.fsternpunkt);
    EXPECT_EQ(a.fnetzart, b.fnetzart);
    EXPECT_EQ(a.ferdschluss, b.ferdschluss);
    EXPECT_EQ(a.fanzahl_netze, b.fanzahl_netze);
    EXPECT_EQ(a.fkunden, b.fkunden);
    EXPECT_EQ(a.fnetzwert4, b.fnetzwert4);
    EXPECT_EQ(a.fnetzwert5, b.fnetzwert5);
    EXPECT_EQ(a.fnetzwert6, b.fnetzwert6);
    EXPECT_EQ(a.fnetzwert7, b.fnetzwert7);
    EXPECT_EQ(a.fbetriebsstuetzpunkt, b.fbetriebsstuetzpunkt);
    EXPECT_EQ(a.fnennspannung, b.fnennspannung);
    EXPECT_EQ(a.fenergie, b.fenergie);
    EXPECT_EQ(a.fnetzwert3, b.fnetzwert3);
    EXPECT_EQ(a.fnetzart_industrie, b.fnetzart_industrie);
    // Walks over pointers to members, so the ten line lengths share one check. A failure shows the
    // two values but not which field it was.
    for (auto f : {&CNetzWerte::ffreileitung0, &CNetzWerte::ffreileitung1, &CNetzWerte::fkabel0, &CNetzWerte::fkabel1,
                   &CNetzWerte::fkabel2, &CNetzWerte::fkabel3, &CNetzWerte::fkabel4, &CNetzWerte::fkabel5,
                   &CNetzWerte::fkabel6, &CNetzWerte::fkabel7})
        EXPECT_EQ(a.*f, b.*f);
    EXPECT_EQ(a.fkabel10, b.fkabel10);
    EXPECT_EQ(a.fkabel11, b.fkabel11);
    EXPECT_EQ(a.fstationen, b.fstationen);
    EXPECT_EQ(a.fstationsfelder, b.fstationsfelder);
    EXPECT_EQ(a.fstationen26, b.fstationen26);
    EXPECT_EQ(a.fstationen20, b.fstationen20);
    EXPECT_EQ(a.fstationen_summe, b.fstationen_summe);
    EXPECT_EQ(a.fanlagen_summe, b.fanlagen_summe);
    EXPECT_EQ(a.fstationsfelder_summe, b.fstationsfelder_summe);
    EXPECT_EQ(a.fstationsfelder19, b.fstationsfelder19);
    EXPECT_EQ(a.fanlagen, b.fanlagen);
    EXPECT_EQ(a.fanlagenfelder, b.fanlagenfelder);
    EXPECT_EQ(a.fleistungsschalter, b.fleistungsschalter);
    EXPECT_EQ(a.ftrennschalter0, b.ftrennschalter0);
    EXPECT_EQ(a.ftrennschalter1, b.ftrennschalter1);
    EXPECT_EQ(a.ftrennschalter4, b.ftrennschalter4);
    EXPECT_EQ(a.ftrafo5, b.ftrafo5);
    EXPECT_EQ(a.ftrafo6, b.ftrafo6);
    // Skipped for the Austrian schemes, whose value is lost on writing and would differ on reading
    // back.
    if (mit16) EXPECT_EQ(a.fleistung16, b.fleistung16);
    EXPECT_EQ(a.fleistung, b.fleistung);
    EXPECT_EQ(a.fleistung17, b.fleistung17);
    EXPECT_EQ(a.fleistung_2, b.fleistung_2);
    EXPECT_EQ(a.fleistung_3, b.fleistung_3);
    EXPECT_EQ(a.fleistung13, b.fleistung13);
}

}  // namespace

// Read, written into an empty record of the same key and read again: the
// same values, for every scheme (no key written only when present before).
TEST(NetzWerteUmsetzung, HinUndZurueckGleichJeSchema)
{
    for (uint32_t schema : {0u, 1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(schema);
        auto quelle = netz(schema, 2);
        fuelle(*quelle);
        const CNetzWerte w = lese_netzwerte(quelle.get(), quelle->schluessel);
        auto ziel = netz(schema, 2);
        // The target key gets another star point on purpose. It must be 1 after writing, which
        // shows that the values also go into the key of the record and not only into its maps.
        ziel->schluessel.sternpunkt = static_cast<ESternpunkt>(3);
        schreibe_netzwerte(ziel->schluessel, w, *ziel);
        EXPECT_EQ(static_cast<int>(ziel->schluessel.sternpunkt), 1);
        erwarte_gleich(w, lese_netzwerte(ziel.get(), ziel->schluessel), schema != 2 && schema != 3);
    }
}

TEST(NetzWerteUmsetzung, LesenJeSchema)
{
    struct Fall {
        uint32_t schema;
        const char* leistung;  // EVDNScheinleistung 5 of 5.5
        int kabel10;           // VIK only
        int anlage5;
        int trenn4;
        int stationen26;       // scheme B only
        int stationen_summe;   // B and VIK: the sum of the 8 stations (1..8)
    };
    // The numbers follow from fuelle(). Scheme A shows the stored total 11 of key 17, while B and
    // VIK add up 1 to 8 and get 36. Cable 10 holds 12.5 and arrives as 12, since the field takes
    // whole numbers. A 0 marks a value that the scheme does not read.
    for (const Fall& f : std::vector<Fall>{{0, "5.500000", 0, 0, 0, 0, 11},
                                           {1, "5.500", 0, 0, 0, 9, 36},
                                           {4, "5.500", 12, 18, 24, 0, 36}}) {
        SCOPED_TRACE(f.schema);
        auto n = netz(f.schema, 2);
        fuelle(*n);
        const CNetzWerte w = lese_netzwerte(n.get(), n->schluessel);
        EXPECT_EQ(w.fleistung, CQString(f.leistung));
        // Power 16 has three decimals in all three schemes, whereas the format of power 5 depends
        // on the scheme: six decimals for A, three for the others.
        EXPECT_EQ(w.fleistung16, CQString("16.500"));
        EXPECT_EQ(w.fkabel10, f.kabel10);
        EXPECT_EQ(w.fanlagen[5], f.anlage5);
        EXPECT_EQ(w.ftrennschalter4, f.trenn4);
        EXPECT_EQ(w.fstationen26, f.stationen26);
        EXPECT_EQ(w.fstationen_summe, f.stationen_summe);
        EXPECT_EQ(w.fjahr, CQString("2010"));
        EXPECT_EQ(w.fnennspannung, CQString("10.000"));
        EXPECT_EQ(w.fenergie, CQString("11.000000"));
    }
}

TEST(NetzWerteUmsetzung, OhneDatensatzLeereWerte)
{
    // Without a record the result is a default set of values, even though a valid key is given.
    // The empty year is how a caller can tell.
    const CNetzWerte w = lese_netzwerte(nullptr, schluessel(2));
    EXPECT_TRUE(w.fjahr.isEmpty());
    EXPECT_EQ(w.fstationen_summe, 0);
    // A record of the plain base type carries no network values and is treated like a missing one.
    CGGDatensatzBasis basis;
    EXPECT_TRUE(lese_netzwerte(&basis, schluessel(2)).fjahr.isEmpty());
}

TEST(NetzWerteUmsetzung, NennspannungNurUeberNull)
{
    // Zero, a negative number and the unset marker all give an empty text, not "0.000" or
    // "99999999.000".
    for (double wert : {0.0, -1.0, NG}) {
        auto n = netz(1, 2);
        n->addiere_vdn_netzwert(0, wert);
        EXPECT_TRUE(lese_netzwerte(n.get(), n->schluessel).fnennspannung.isEmpty()) << wert;
    }
}

// Unset station counts are no term of the sums; a total with no set term
// stays unset instead of becoming a number.
TEST(NetzWerteUmsetzung, SummenOhneUngesetzteWerte)
{
    auto n = netz(1, 2);
    // The stored total 5 is deliberately wrong. The terms are 5 and 7, with the third one unset,
    // so reading must give 12. Adding the marker as a number would give 100000011.
    n->addiere_vdn_stationstypwert(17, 5);
    n->addiere_vdn_stationstypwert(15, 5);
    n->addiere_vdn_stationstypwert(13, 7);
    n->addiere_vdn_stationstypwert(14, NG);
    n->addiere_vdn_feldwert(1, 15, 2);
    CNetzWerte w = lese_netzwerte(n.get(), n->schluessel);
    EXPECT_EQ(w.fstationen_summe, 12);
    EXPECT_EQ(w.fstationsfelder_summe, 2);
    // No term of this sum is set, so the total is the marker itself and not 0.
    EXPECT_EQ(w.fanlagen_summe, static_cast<int>(NG));
    // Writing stores the computed 12 over the old total, while the total without terms stays unset
    // in the record.
    schreibe_netzwerte(n->schluessel, w, *n);
    EXPECT_EQ(n->gib_vdn_stationstypwert(17), 12);
    EXPECT_EQ(n->gib_vdn_stationstypwert(18), NG);
    // Scheme A keeps the stored total.
    auto a = netz(0, 2);
    a->addiere_vdn_stationstypwert(17, 5);
    a->addiere_vdn_stationstypwert(15, 5);
    a->addiere_vdn_stationstypwert(13, 7);
    EXPECT_EQ(lese_netzwerte(a.get(), a->schluessel).fstationen_summe, 5);
    const int werte[] = {99999999, 99999999};
    // The helper on its own: with nothing but unset terms it returns the marker.
    EXPECT_EQ(summe_gesetzter(werte, 2), 99999999);
}

// Austrian schemes: the powers by the key's voltage group.
TEST(NetzWerteUmsetzung, OesterreichischeLeistungenNachSpannungsgruppe)
{
    // A voltage group and the powers that must be stored for it, as pairs of key and value.
    struct Fall {
        int spgruppe;
        std::vector<std::pair<int, double>> erwartet;  // key -> value; all others of 5..16 zero
    };
    // The first power goes to key 5 + group and the further ones to the keys below. For group 3
    // that is 1 to key 8, 2 to key 7 and 3 to key 6; the fourth has no place there. Group 6 keeps
    // one power only, although lower keys exist.
    const std::vector<Fall> faelle = {
        {0, {}},
        {1, {{6, 1}}},
        {2, {{7, 1}, {6, 2}}},
        {3, {{8, 1}, {7, 2}, {6, 3}}},
        {4, {{9, 1}, {8, 2}, {7, 3}}},
        {5, {{10, 1}, {9, 2}, {8, 3}, {7, 4}}},
        {6, {{11, 1}}},
        {7, {{12, 1}, {11, 2}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spgruppe);
        auto n = netz(3, f.spgruppe);
        // Filled with other numbers first, 57 for key 7 for instance. A key that is merely left
        // alone then shows its old number, so the test proves that unused keys are set to 0.
        for (int k = 5; k <= 16; ++k) n->addiere_vdn_scheinleistungwert(k, 50 + k);
        CNetzWerte w;
        w.fleistung = CQString("1");
        w.fleistung_2 = CQString("2");
        w.fleistung_3 = CQString("3");
        w.fleistung_4 = CQString("4");
        // Given although the Austrian schemes do not store it; key 16 must end as 0.
        w.fleistung16 = CQString("9");
        schreibe_netzwerte(n->schluessel, w, *n);
        for (int k : {5, 6, 7, 8, 9, 10, 11, 12, 16}) {
            double soll = 0;
            for (const auto& e : f.erwartet)
                if (e.first == k) soll = e.second;
            EXPECT_EQ(n->gib_vdn_scheinleistungwert(k), soll) << "key " << k;
        }
        // Group 0 stores none of these powers, so there is nothing to compare on reading.
        if (f.spgruppe == 0) continue;
        const CNetzWerte zurueck = lese_netzwerte(n.get(), n->schluessel);
        EXPECT_EQ(zurueck.fleistung, CQString("1.000"));
        // Only as many powers are read back as the group stores; the others have no expected text
        // here.
        if (f.erwartet.size() > 1) EXPECT_EQ(zurueck.fleistung_2, CQString("2.000"));
        if (f.erwartet.size() > 2) EXPECT_EQ(zurueck.fleistung_3, CQString("3.000"));
        if (f.erwartet.size() > 3) EXPECT_EQ(zurueck.fleistung_4, CQString("4.000"));
    }
}

TEST(NetzWerteUmsetzung, OesterreichKundenAb2015AusKomponenten)
{
    auto n = netz(3, 0, 2015);
    // The stored number of customers is 4, while the components add up to 3 + 5 = 8. The year in
    // the key decides which one is read: the sum in 2015, the stored number in 2014.
    n->addiere_vdn_netzwert(2, 4);
    n->fkomponenten = std::vector<int32_t>(15, 0);
    n->fkomponenten[0] = 3;
    n->fkomponenten[7] = 5;
    EXPECT_EQ(lese_netzwerte(n.get(), n->schluessel).fkunden, 8);
    n->schluessel.jahr = 2014;
    EXPECT_EQ(lese_netzwerte(n.get(), n->schluessel).fkunden, 4);
}

// The tariff flag: customers, EVDNScheinleistung 5 and 13 only; an unset
// stored value and an empty or zero text are no change.
TEST(NetzWerteUmsetzung, NetzentgeltMerker)
{
    struct Fall {
        const char* name;
        // A plain function pointer, which is enough because the lambdas in the table capture
        // nothing.
        void (*aendere)(CNetzWerte&);
        bool merker;
    };
    const std::vector<Fall> faelle = {
        {"nichts", [](CNetzWerte&) {}, false},
        {"kunden", [](CNetzWerte& w) { w.fkunden += 1; }, true},
        {"leistung5", [](CNetzWerte& w) { w.fleistung = CQString("7.25"); }, true},
        {"leistung13", [](CNetzWerte& w) { w.fleistung13 = CQString("1"); }, true},
        {"leistung16", [](CNetzWerte& w) { w.fleistung16 = CQString("1"); }, false},
        {"kabel", [](CNetzWerte& w) { w.fkabel0 = 99; }, false},
        {"stationen", [](CNetzWerte& w) { w.fstationen[0] = 99; }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh record for each case, because writing changes it and the next comparison would
        // start from the changed values.
        auto n = netz(1, 2);
        fuelle(*n);
        CNetzWerte w = lese_netzwerte(n.get(), n->schluessel);
        f.aendere(w);
        // The return value compares the new values with those stored before the write. Reading and
        // writing back without a change gives false, so formatting alone, 5.5 to "5.500", must not
        // count as a change.
        EXPECT_EQ(schreibe_netzwerte(n->schluessel, w, *n), f.merker);
    }
    auto leer = netz(1, 2);
    CNetzWerte w = lese_netzwerte(leer.get(), leer->schluessel);
    // An empty power becomes "0." as a form would deliver it. The record then goes from unset to
    // 0, and this must not raise the flag.
    w.fleistung = als_nulltext(w.fleistung);
    w.fleistung13 = als_nulltext(w.fleistung13);
    EXPECT_FALSE(schreibe_netzwerte(leer->schluessel, w, *leer));
    EXPECT_EQ(leer->gib_vdn_scheinleistungwert(5), 0);
}

TEST(NetzWerteUmsetzung, KundenDesOesterreichischenMsNetzesBleiben)
{
    auto n = netz(3, 2);
    n->addiere_vdn_netzwert(2, 40);
    CNetzWerte w = lese_netzwerte(n.get(), n->schluessel);
    w.fkunden = 5;
    // With the option set, the 5 customers are ignored, the stored 40 stay and no tariff change is
    // reported. The same values without the option store 5 and raise the flag.
    SNetzSchreibOptionen o;
    o.kunden_beibehalten = true;
    EXPECT_FALSE(schreibe_netzwerte(n->schluessel, w, *n, o));
    EXPECT_EQ(n->gib_vdn_netzwert(2), 40);
    EXPECT_TRUE(schreibe_netzwerte(n->schluessel, w, *n));
    EXPECT_EQ(n->gib_vdn_netzwert(2), 5);
    auto b = netz(1, 2);
    // Scheme B is outside the rule that keeps the customers.
    EXPECT_FALSE(kunden_beibehalten(*b, false));
}

// Values of the VIK scheme only are neither read nor written for scheme B.
TEST(NetzWerteUmsetzung, VikWerteNurImVikSchema)
{
    auto n = netz(1, 2);
    CNetzWerte w;
    w.fkabel10 = 4;
    w.fanlagen[5] = 6;
    w.ftrennschalter4 = 8;
    schreibe_netzwerte(n->schluessel, w, *n);
    // The fields must stay unset. Writing a 0 would turn "not given" into a number.
    EXPECT_EQ(n->gib_vdn_kabelisolierungwert(10), NG);
    EXPECT_EQ(n->gib_vdn_stationstypwert(5), NG);
    EXPECT_EQ(n->gib_vdn_trennschalterwert(4), NG);
    // The same values written with scheme 4 do arrive, so it is the scheme and not the input that
    // held them back above.
    auto i = netz(4, 2);
    schreibe_netzwerte(i->schluessel, w, *i);
    EXPECT_EQ(i->gib_vdn_kabelisolierungwert(10), 4);
    EXPECT_EQ(i->gib_vdn_stationstypwert(5), 6);
    EXPECT_EQ(i->gib_vdn_trennschalterwert(4), 8);
}

TEST(NetzWerteUmsetzung, HilfenFuerTexteUndVorjahr)
{
    EXPECT_EQ(wert_oder_null(99999999), 0);
    // Only the marker turns into 0; a negative number passes unchanged.
    EXPECT_EQ(wert_oder_null(-3), -3);
    EXPECT_EQ(ganzzahl_als_text(99999999), CQString());
    EXPECT_EQ(ganzzahl_als_text(42), CQString("42"));
    EXPECT_EQ(zahl_als_text(NG, 3), CQString());
    // An empty text and a plain "0" both become "0.", while a text with a real value is left as it
    // is.
    EXPECT_EQ(als_nulltext(CQString()), CQString("0."));
    EXPECT_EQ(als_nulltext(CQString("0")), CQString("0."));
    EXPECT_EQ(als_nulltext(CQString("1.5")), CQString("1.5"));
    CNetzWerte w;
    w.fjahr = CQString("2009");
    w.fnetzart = 2;
    w.ferdschluss = 99999999;
    const CNetzWerte v = vorjahr_zur_anzeige(w);
    // The code is shown one higher than stored, 2 as 3. The unset marker must not be counted up,
    // or it would become 100000000 and pass for a code.
    EXPECT_EQ(v.fnetzart, 3);
    EXPECT_EQ(v.ferdschluss, 99999999);
    // No previous year's record: no code is shown.
    const CNetzWerte ohne = vorjahr_zur_anzeige(CNetzWerte());
    EXPECT_EQ(ohne.fnetzart, 99999999);
    EXPECT_EQ(ohne.ferdschluss, 99999999);
    EXPECT_EQ(ohne.fsternpunkt, 99999999);
}

TEST(NetzWerteUmsetzung, QuantitativeDaten)
{
    auto leer = netz(1, 2);
    // Powers stored as zero are no data, and neither is network value 8, although it is set to 2
    // here.
    for (int k : {5, 13, 16, 17}) leer->addiere_vdn_scheinleistungwert(k, 0);
    leer->addiere_vdn_netzwert(8, 2);
    EXPECT_FALSE(hat_quantitative_daten(lese_netzwerte(leer.get(), leer->schluessel)));
    CNetzWerte w;
    EXPECT_FALSE(hat_quantitative_daten(w));
    // The zero text that als_nulltext() makes is still no data. One length, transformer or power
    // above zero is enough to change the answer.
    w.fleistung = CQString("0.");
    EXPECT_FALSE(hat_quantitative_daten(w));
    w.fkabel3 = 0.5;
    EXPECT_TRUE(hat_quantitative_daten(w));
    CNetzWerte s;
    s.ftrafo6 = 1;
    EXPECT_TRUE(hat_quantitative_daten(s));
    CNetzWerte t;
    t.fleistung13 = CQString("0.25");
    EXPECT_TRUE(hat_quantitative_daten(t));
}

TEST(NetzWerteUmsetzung, MischenNurFehlendeWerte)
{
    // Last year's record has a value in each field that matters here, some of which must not be
    // taken over.
    CNetzWerte vorjahr;
    vorjahr.fkabel0 = 1.5;
    vorjahr.fkabel1 = 1.5;
    vorjahr.fsternpunkt = 4;
    vorjahr.fbetriebsstuetzpunkt = CQString("alt");
    vorjahr.fnetzart = 3;
    vorjahr.fanlagen[5] = 9;
    vorjahr.ftrennschalter4 = 9;
    vorjahr.fleistung = CQString("3.000");
    vorjahr.fleistung17 = CQString("4.000");
    vorjahr.fnetzwert4 = 12;
    vorjahr.fstationen26 = 5;
    vorjahr.fkunden = 100;

    CNetzWerte aktuell;
    aktuell.fkabel1 = 2.0;
    aktuell.fsternpunkt = 1;
    aktuell.fbetriebsstuetzpunkt = CQString("neu");
    // A zero text counts as missing, so the power of the year before may fill it. The same goes
    // for the unset customers below.
    aktuell.fleistung = CQString("0.");
    aktuell.fkunden = 99999999;
    // Each run works on its own copy, since the merge changes its second argument and would leave
    // nothing missing for the next run.
    CNetzWerte b = aktuell;
    mische_vorjahreswerte(vorjahr, b, false);
    // Cable 0 is missing and gets 1.5; cable 1 has its own 2.0 and keeps it.
    EXPECT_EQ(b.fkabel0, 1.5);
    EXPECT_EQ(b.fkabel1, 2.0);
    EXPECT_EQ(b.fsternpunkt, 1);
    // Not a matter of missing values alone: netzart, power 17, network value 4 and stations 26
    // stay empty although the year before has them.
    EXPECT_EQ(b.fnetzart, 0);
    EXPECT_EQ(b.fbetriebsstuetzpunkt, CQString("neu"));
    EXPECT_EQ(b.fanlagen[5], 0);
    EXPECT_EQ(b.ftrennschalter4, 0);
    EXPECT_EQ(b.fleistung, CQString("3.000"));
    EXPECT_TRUE(b.fleistung17.isEmpty());
    EXPECT_EQ(b.fnetzwert4, 0);
    EXPECT_EQ(b.fstationen26, 0);
    EXPECT_EQ(b.fkunden, 100);
    CNetzWerte i = aktuell;
    // With true as the last argument the two VIK values are taken over as well; with false they
    // stayed 0 above.
    mische_vorjahreswerte(vorjahr, i, true);
    EXPECT_EQ(i.fanlagen[5], 9);
    EXPECT_EQ(i.ftrennschalter4, 9);
}

TEST(NetzWerteUmsetzung, KomponentenUebernehmen)
{
    std::vector<int32_t> aktuell(15, 0);
    aktuell[0] = 3;
    // An unset entry counts as missing just like a 0, so entry 1 gets last year's 7, while entry 0
    // keeps its 3.
    aktuell[1] = 99999999;
    std::vector<int32_t> vorjahr(15, 7);
    // Missing in both years: the result is 0, so the marker does not travel on into the new list.
    vorjahr[2] = 99999999;
    const auto gemischt = uebernimm_komponenten(aktuell, vorjahr, true);
    ASSERT_EQ(gemischt.size(), 15u);
    EXPECT_EQ(gemischt[0], 3);
    EXPECT_EQ(gemischt[1], 7);
    EXPECT_EQ(gemischt[2], 0);
    EXPECT_EQ(gemischt[3], 7);
    // With false the year before wins even over a set value: entry 0 changes from 3 to 7.
    const auto ueber = uebernimm_komponenten(aktuell, vorjahr, false);
    EXPECT_EQ(ueber[0], 7);
    // Short or missing lists count as zeros.
    const auto kurz = uebernimm_komponenten({}, {1, 2}, false);
    // The result has 15 entries however short the inputs are, so code that reads fixed positions
    // stays within the list.
    ASSERT_EQ(kurz.size(), 15u);
    EXPECT_EQ(kurz[1], 2);
    EXPECT_EQ(kurz[14], 0);
}
