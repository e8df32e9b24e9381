/*
 * Checks ist_im_netzbestand(), which tells whether the network record of a fault holds the
 * equipment that the location of the fault names. Every case goes through im_bestand: one callback
 * fills a new record, the record is attached to a fault, a second callback numbers the location,
 * and then the question is asked. Neighbouring cases mostly differ in a single key, quantity,
 * scheme or voltage group, so a changed rule shows up as one failing line. A customer number set
 * with kunde() stays in force for the lines after it, which makes the order inside a test matter.
 */
#include "tests/zevav/model/fe_testhilfe.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace fe_test;

namespace {

// Offers the one helper that the tests share. Scheme and voltage group are passed once and go to
// both the record and the fault, so the two cannot disagree within a case.
class FeNetzbestand : public FeTest {
protected:
    // A fault of that scheme and voltage group on a network record filled
    // by fuelle; the location gets the numbers of setze.
    bool im_bestand(int schema, int spgruppe, const std::function<void(CGGDatensatz&)>& fuelle,
                    const std::function<void(CVDNFehlerort&)>& setze)
    {
        // A new record per call keeps the quantities of one case out of the next; the filling
        // calls add to a value rather than replace it.
        auto netz = std::make_shared<CGGDatensatz>();
        netz->setze_schema(static_cast<uint32_t>(schema));
        netz->schluessel.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        fuelle(*netz);
        CStoerung& s = stoerung(schema, spgruppe);
        // The filled record has to hang on the fault before the question is asked, since the
        // location reaches it only through its fault.
        s.setze_gg(netz);
        CVDNFehlerort fe(&s);
        setze(fe);
        return fe.ist_im_netzbestand();
    }
};

auto leitung(int ltg)
{
    // ltg is captured by value because the returned function runs after this call has ended; a
    // reference would dangle.
    return [ltg](CVDNFehlerort& fe) { fe.setze_ltg(ltg); };
}

auto station(int t1, int t2, int t3)
{
    // t3 decides in several cases below whether station types, bays or transformers are consulted,
    // so it is passed even when it is 0.
    return [t1, t2, t3](CVDNFehlerort& fe) {
        fe.setze_t1(t1);
        fe.setze_t2(t2);
        fe.setze_t3(t3);
    };
}

// Leaves the record empty. A case that passes with it shows that no quantity is needed for that
// code.
void nichts(CGGDatensatz&) {}

}  // namespace

TEST_F(FeNetzbestand, Leitungen)
{
    EXPECT_FALSE(im_bestand(1, 1, nichts, leitung(2)));
    EXPECT_FALSE(im_bestand(1, 1, [](CGGDatensatz& n) { n.addiere_vdn_freileitungwert(1, 5); }, leitung(2)));
    EXPECT_TRUE(im_bestand(1, 1, [](CGGDatensatz& n) { n.addiere_vdn_freileitungwert(0, 0.5); }, leitung(2)));
    // VPE ("03C") needs the VPE length, PE alone is not enough.
    EXPECT_FALSE(im_bestand(1, 1, [](CGGDatensatz& n) { n.addiere_vdn_kabelisolierungwert(1, 10); }, leitung(6)));
    EXPECT_TRUE(im_bestand(1, 1, [](CGGDatensatz& n) { n.addiere_vdn_kabelisolierungwert(2, 10); }, leitung(6)));
    EXPECT_TRUE(im_bestand(1, 1, [](CGGDatensatz& n) { n.addiere_vdn_kabelisolierungwert(7, 1); }, leitung(11)));
    EXPECT_FALSE(im_bestand(1, 1, [](CGGDatensatz& n) { n.addiere_vdn_netzwert(3, 0); }, leitung(3)));
    EXPECT_FALSE(im_bestand(1, 1, nichts, leitung(3)));
    EXPECT_TRUE(im_bestand(1, 1, [](CGGDatensatz& n) { n.addiere_vdn_netzwert(3, 0.2); }, leitung(3)));
    kunde(16);
    EXPECT_TRUE(im_bestand(1, 1, nichts, leitung(3)));
    EXPECT_FALSE(im_bestand(1, 1, nichts, leitung(4)));
    kunde(17);
    EXPECT_TRUE(im_bestand(1, 0, [](CGGDatensatz& n) { n.addiere_vdn_netzwert(3, 4); }, leitung(6)));
    EXPECT_FALSE(im_bestand(1, 1, [](CGGDatensatz& n) { n.addiere_vdn_netzwert(3, 4); }, leitung(6)));
}

TEST_F(FeNetzbestand, KabelVariante43UndSchemaI)
{
    // With customer 43 the location carries no line number here: the stored text "3" marks it as a
    // cable and the type text in fnetzgrp selects the insulation.
    kunde(43);
    auto kabel = [](const char* typ) {
        return [typ](CVDNFehlerort& fe) {
            fe.setze_fe_st_latin1(CQString("3"));
            fe.fnetzgrp = CQString(typ);
        };
    };
    auto vpe = [](CGGDatensatz& n) { n.addiere_vdn_kabelisolierungwert(2, 3); };
    // The record has key 2 only. "N2XS2Y" matches it, "NA2YSY" does not, and an empty type text
    // passes in voltage group 5.
    EXPECT_TRUE(im_bestand(1, 1, vpe, kabel("N2XS2Y")));
    EXPECT_FALSE(im_bestand(1, 1, vpe, kabel("NA2YSY")));
    EXPECT_TRUE(im_bestand(1, 5, vpe, kabel("")));
    // Back to customer 0, as the remaining cases build their location from line numbers again and
    // not from the type text.
    kunde(0);
    // Schema I installations read the short cable forms.
    CErfassungsmodusSicherung sicherung;
    setze_erfassungsmodus(4);
    // In this mode the short form "3B2" yields kind 5, the number that b2 below hands to
    // setze_ltg.
    EXPECT_EQ(gib_vdn_fort_art("3B2"), 5);
    auto code = [](const char* text) { return [text](CVDNFehlerort& fe) { fe.setze_vdn_code(text, true); }; };
    auto pe = [](CGGDatensatz& n) { n.addiere_vdn_kabelisolierungwert(1, 3); };
    auto pe_und_10 = [](CGGDatensatz& n) {
        n.addiere_vdn_kabelisolierungwert(1, 3);
        n.addiere_vdn_kabelisolierungwert(10, 1);
    };
    CStoerung& schema_i = stoerung(4);
    CVDNFehlerort probe(&schema_i);
    probe.setze_ltg(5);
    probe.setze_t4(2);
    ASSERT_EQ(probe.gib_vdn_code(), "3B2");
    auto b2 = [](CVDNFehlerort& fe) {
        fe.setze_ltg(5);
        fe.setze_t4(2);
    };
    EXPECT_FALSE(im_bestand(4, 1, pe, b2));
    // "3B2" needs key 10 besides key 1; with key 1 alone the case before fails. The long form
    // "03B" is content with key 1.
    EXPECT_TRUE(im_bestand(4, 1, pe_und_10, b2));
    EXPECT_TRUE(im_bestand(4, 1, pe, code("03B")));
}

TEST_F(FeNetzbestand, HausanschlussVerteilerTrafo)
{
    EXPECT_FALSE(im_bestand(1, 0, nichts, leitung(18)));
    EXPECT_TRUE(im_bestand(1, 0, [](CGGDatensatz& n) { n.addiere_vdn_netzwert(4, 3); }, leitung(18)));
    EXPECT_FALSE(im_bestand(1, 0, [](CGGDatensatz& n) { n.addiere_vdn_netzwert(4, 0.5); }, leitung(18)));
    EXPECT_FALSE(im_bestand(1, 0, [](CGGDatensatz& n) { n.addiere_vdn_netzwert(4, 3); }, leitung(45)));
    EXPECT_TRUE(im_bestand(1, 0, [](CGGDatensatz& n) { n.addiere_vdn_netzwert(5, 3); }, leitung(45)));
    // 46 is a house connection first.
    EXPECT_FALSE(im_bestand(1, 0, [](CGGDatensatz& n) { n.addiere_vdn_netzwert(5, 3); }, leitung(46)));
    auto trafo = [](CGGDatensatz& n) { n.addiere_vdn_transformatorwert(E_VDN_TRAFO_NETZTRANSFORMATOREN, 2); };
    EXPECT_FALSE(im_bestand(1, 1, nichts, station(6, 2, 2)));
    // With t3 2 the location is a transformer fault, so the transformer values are consulted.
    EXPECT_TRUE(im_bestand(1, 1, trafo, station(6, 2, 2)));
}

TEST_F(FeNetzbestand, Stationen)
{
    auto typ = [](int schluessel, double wert) {
        return [schluessel, wert](CGGDatensatz& n) { n.addiere_vdn_stationstypwert(schluessel, wert); };
    };
    auto feld = [](int schluessel, double wert) {
        return [schluessel, wert](CGGDatensatz& n) { n.addiere_vdn_feldwert(1, schluessel, wert); };
    };
    // Mast station: type 15.
    EXPECT_FALSE(im_bestand(1, 1, typ(16, 4), station(15, 2, 0)));
    // A quantity of 4 under the key equal to t1 is found; 0.5 under the same key is not.
    EXPECT_TRUE(im_bestand(1, 1, typ(15, 4), station(15, 2, 0)));
    EXPECT_FALSE(im_bestand(1, 1, typ(15, 0.5), station(15, 2, 0)));
    // Scheme 0 looks for the mast station under key 17 instead of 15, so the record that satisfies
    // scheme 1 fails there.
    EXPECT_TRUE(im_bestand(0, 1, typ(17, 4), station(15, 2, 0)));
    EXPECT_FALSE(im_bestand(0, 1, typ(15, 4), station(15, 2, 0)));
    // Insulation decides between the two type keys.
    EXPECT_TRUE(im_bestand(1, 1, typ(7, 1), station(6, 2, 0)));
    // t2 picks the key: for t1 6 the value 2 leads to key 7 and the value 4 to key 8.
    EXPECT_FALSE(im_bestand(1, 1, typ(7, 1), station(6, 4, 0)));
    EXPECT_TRUE(im_bestand(1, 1, typ(8, 1), station(6, 4, 0)));
    EXPECT_TRUE(im_bestand(1, 1, typ(14, 1), station(12, 3, 0)));
    // Bay faults read the bays.
    EXPECT_FALSE(im_bestand(1, 1, typ(10, 3), station(9, 2, 9)));
    // With t3 9 the bay values count. The same key 10 and quantity 3 given as a station type value
    // fail in the case before.
    EXPECT_TRUE(im_bestand(1, 1, feld(10, 3), station(9, 2, 9)));
    EXPECT_TRUE(im_bestand(0, 1, feld(10, 3), station(9, 2, 9)));
}

TEST_F(FeNetzbestand, Schaltanlagen)
{
    auto typ = [](int schluessel, double wert) {
        return [schluessel, wert](CGGDatensatz& n) { n.addiere_vdn_stationstypwert(schluessel, wert); };
    };
    EXPECT_FALSE(im_bestand(1, 1, typ(3, 0.5), station(3, 2, 0)));
    // The limit is visible here: 0.5 fails and exactly 1 passes.
    EXPECT_TRUE(im_bestand(1, 1, typ(3, 1), station(3, 2, 0)));
    EXPECT_TRUE(im_bestand(1, 1, [](CGGDatensatz& n) { n.addiere_vdn_feldwert(1, 3, 2); }, station(3, 2, 9)));
    EXPECT_FALSE(im_bestand(0, 1, typ(3, 1), station(3, 2, 0)));
    // Scheme 0 does not accept station type 3 and is satisfied by bay key 19, even though t3 is 0
    // and names no bay.
    EXPECT_TRUE(im_bestand(0, 1, [](CGGDatensatz& n) { n.addiere_vdn_feldwert(1, 19, 2); }, station(3, 2, 0)));
    // Low voltage: not looked at.
    EXPECT_TRUE(im_bestand(1, 0, nichts, station(3, 2, 0)));
    // Schema I: "8" as third character needs withdrawable units.
    EXPECT_FALSE(im_bestand(4, 1, typ(3, 1), station(3, 2, 7)));
    // The station type value stays as in the failing case before, so the added switch value under
    // key 4 alone turns the answer.
    EXPECT_TRUE(im_bestand(4, 1,
                           [](CGGDatensatz& n) {
                               n.addiere_vdn_stationstypwert(3, 1);
                               n.addiere_vdn_trennschalterwert(4, 1);
                           },
                           station(3, 2, 7)));
}

TEST_F(FeNetzbestand, AndereArtenUndOhneNetz)
{
    EXPECT_TRUE(im_bestand(1, 1, nichts, leitung(24)));
    EXPECT_TRUE(im_bestand(1, 1, nichts, leitung(1)));
    CVDNFehlerort ohne(&stoerung(1));
    ohne.setze_ltg(2);
    EXPECT_TRUE(ohne.ist_im_netzbestand());
    // A virtual network is checked against its mother.
    auto mutter = std::make_shared<CGGDatensatz>();
    mutter->setze_schema(1);
    mutter->addiere_vdn_freileitungwert(0, 3);
    auto virtuell = std::make_shared<CGGDatensatzVirtuell>();
    virtuell->setze_mutternetz(mutter);
    CStoerung& s = stoerung(1);
    s.setze_gg(virtuell);
    CVDNFehlerort fe(&s);
    fe.setze_ltg(2);
    EXPECT_TRUE(fe.ist_im_netzbestand());
    fe.setze_ltg(3);
    EXPECT_FALSE(fe.ist_im_netzbestand());
}
