// Evaluation keys of networks and records: selection by year, operator,
// region, voltage, star point and earth fault, the method restriction, the
// blanking of summed components, the network test of the disqualification
// evaluations with its reasons, the key from the settings and variations,
// cause copies and the network selection.
#include "zevav/evaluations/causwertungen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"

#include "foundation/steuer/meldung.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using auswertung_test::AuswertungTestdaten;
using auswertung_test::netzschluessel;

// Checks how CAuswertungen turns selections, settings and variations into evaluation keys, and how
// networks are matched against them. A test fills the selection members and the parallel vectors,
// has bilde_schluessel_aus_einstellungen build a mask, and stores it in fawschluessel, from which
// the key of a network and a flag for whether it fits are then derived. In the mask, an empty text
// or this constant opens a component, so that the network's own value appears in its key. After
// changing variations, the mask has to be built and assigned again before network keys are asked
// for. The later tests add eligibility with its reasons and the network selection.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

// Collects the lines of the Qt logger group.
class Zeilen : public CQLogBase {
public:
    QStringList zeilen;
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int&) override { zeilen << text; }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    int zaehle(const QString& text) const
    {
        int n = 0;
        // The bool from contains is added as 0 or 1, so a line counts once even if the text occurs
        // in it several times.
        for (const QString& z : zeilen) n += z.contains(text);
        return n;
    }
};

// Starting point of the tests: "Alle", year 0 and voltage 20 exclude none of the loaded networks,
// as AlleBetreiberFallenAufEinenSchluessel shows. A test then narrows one or more of them.
class Schluessel : public AuswertungTestdaten {
protected:
    Schluessel() : a(nullptr, CQString())
    {
        a.auswerteevu = CQString("Alle");
        a.auswertejahr = 0;
        a.auswertespg = 20;
        // Has to come after the three selections, because the mask carries them.
        a.fawschluessel = a.bilde_schluessel_aus_einstellungen(false);
    }

    // A variation of the class with the value as its name; knopf: it has a
    // button, switched as knopf_an, whose current selection is the value.
    void variation(unsigned klasse, const CQString& wert, bool knopf = false, bool knopf_an = false)
    {
        // The seven vectors run in parallel and num_of_variation is their common length, so a call
        // has to extend each of them by exactly one entry.
        a.name_variation_vector << wert;
        a.buttname_variation_vector << wert;
        a.class_variation_vector << klasse;
        a.checked_variation_vector << true;
        a.button_variation_vector << knopf;
        a.checked_buttvariation_vector << knopf_an;
        a.type_variation_vector << 0;
        ++a.num_of_variation;
    }
    // Counterpart of variation for the settings. Here knopf_an fills both button vectors, so a
    // setting has a button exactly when that button is on, and gewaehlt is the tick of the setting
    // itself.
    void einstellung(unsigned klasse, int art, const CQString& wert, bool knopf_an, bool gewaehlt = true)
    {
        a.name_settings_vector << wert;
        a.buttname_settings_vector << wert;
        a.class_settings_vector << klasse;
        a.checked_settings_vector << gewaehlt;
        a.button_settings_vector << knopf_an;
        a.checked_buttsettings_vector << knopf_an;
        a.type_settings_vector << art;
        ++a.num_of_settings;
    }

    CAuswertungen a;
};

// ---- the key from settings and variations ----

TEST_F(Schluessel, OhneEinstellungenTraegtDieMaskeDieAuswahl)
{
    a.auswerteevu = CQString("0100");
    a.auswertejahr = 2017;
    a.auswertespg = 11;
    // Puts variable 7 into the grouping beforehand. That var_col is 0 afterwards shows that
    // building the mask drops earlier entries.
    a.fuege_gruppierung_ein(7, -1);
    const CASchluessel k = a.bilde_schluessel_aus_einstellungen(false);
    EXPECT_EQ(k.evunummer, CQString("0100"));
    // A component without a variation carries "?" or a fixed number. An empty text or NG here
    // would already mean a breakdown.
    EXPECT_EQ(k.region, CQString("?"));
    EXPECT_EQ(k.standort, CQString("?"));
    EXPECT_EQ(k.netz_nr, CQString("?"));
    EXPECT_EQ(k.jahr, 2017u);
    EXPECT_EQ(k.spgruppe, 11);
    EXPECT_EQ(k.netzart, 3);
    EXPECT_EQ(k.sternpunkt, 0);
    EXPECT_EQ(k.erdschluss, 3);
    EXPECT_EQ(k.stime, NG);
    EXPECT_EQ(k.modus, 0);
    EXPECT_EQ(a.var_col, 0);
    EXPECT_FALSE(a.b_vari_jahr);
}

TEST_F(Schluessel, VariationenOeffnenIhreBestandteile)
{
    struct Fall {
        unsigned klasse;
        std::function<bool(const CASchluessel&)> offen;
    };
    const std::vector<Fall> faelle = {
        {1, [](const CASchluessel& k) { return k.evunummer.isEmpty(); }},
        {5, [](const CASchluessel& k) { return k.netz_nr.isEmpty(); }},
        {6, [](const CASchluessel& k) { return k.netzart == NG; }},
        {7, [](const CASchluessel& k) { return k.sternpunkt == NG; }},
        {8, [](const CASchluessel& k) { return k.erdschluss == NG; }},
        {40, [](const CASchluessel& k) { return k.region.isEmpty(); }},
        {41, [](const CASchluessel& k) { return k.standort.isEmpty(); }},
        {3, [](const CASchluessel& k) { return k.spgruppe == NG; }},
    };
    for (const Fall& f : faelle) {
        // Removes the variation of the previous case; otherwise var_col would grow with each round
        // instead of being 1.
        a.loesche_auswahl();
        variation(f.klasse, CQString("x"));
        const CASchluessel k = a.bilde_schluessel_aus_einstellungen(false);
        EXPECT_TRUE(f.offen(k)) << f.klasse;
        ASSERT_EQ(a.var_col, 1) << f.klasse;
        EXPECT_EQ(a.var_typ[0], static_cast<int>(f.klasse));
        // Nothing else is opened.
        EXPECT_EQ(k.jahr, 0u);
        // Class 6 opens netzart itself. For the other classes it has to keep 3, the value of a
        // mask without variations.
        if (f.klasse != 6) EXPECT_EQ(k.netzart, 3) << f.klasse;
    }
}

TEST_F(Schluessel, SeqEinstellungStehtVorDenVariationen)
{
    // The variation is entered before the setting, yet the 0 for SEQ has to come out first and 7
    // second.
    variation(7, CQString("Sternpunkt"));
    einstellung(0, 0, CQString("SEQ"), false);
    a.bilde_schluessel_aus_einstellungen(false);
    ASSERT_EQ(a.var_col, 2);
    EXPECT_EQ(a.var_typ[0], 0);
    EXPECT_EQ(a.var_typ[1], 7);

    // Removes the setting but keeps the variation. With true, the 0 entry then appears without any
    // setting; with false, variable 7 stands alone.
    a.loesche_auswahl_zwei();
    a.bilde_schluessel_aus_einstellungen(true);
    EXPECT_EQ(a.var_typ[0], 0) << "asked for by the caller";
    a.bilde_schluessel_aus_einstellungen(false);
    ASSERT_EQ(a.var_col, 1);
    EXPECT_EQ(a.var_typ[0], 7);
}

TEST_F(Schluessel, JahresvariationOeffnetBisZurGewaehltenTiefe)
{
    // Depth by the one-line label of the variable the year is nested under.
    struct Fall {
        unsigned unter;
        bool evu, region, standort, netz, spannung;
    };
    // Each step opens everything above it as well: the label of variable 41 opens operator, region
    // and standort but leaves network and voltage closed. Variables 3 and 9 both open all five.
    const std::vector<Fall> faelle = {
        {1, true, false, false, false, false},  {40, true, true, false, false, false},
        {41, true, true, true, false, false},   {5, true, true, true, true, false},
        {3, true, true, true, true, true},      {9, true, true, true, true, true},
    };
    for (const Fall& f : faelle) {
        a.loesche_auswahl();
        // Set to true before each case so that a change can be seen: it stays true until the depth
        // reaches the voltage, where it has to become false.
        a.b_spannungs_gruppe = true;
        variation(2, gib_variablen_text_einzeilig(f.unter));
        const CASchluessel k = a.bilde_schluessel_aus_einstellungen(false);
        EXPECT_TRUE(a.b_vari_jahr);
        EXPECT_EQ(k.jahr, 0u);
        EXPECT_EQ(k.evunummer.isEmpty(), f.evu) << f.unter;
        EXPECT_EQ(k.region.isEmpty(), f.region) << f.unter;
        EXPECT_EQ(k.standort.isEmpty(), f.standort) << f.unter;
        EXPECT_EQ(k.netz_nr.isEmpty(), f.netz) << f.unter;
        EXPECT_EQ(k.spgruppe == NG, f.spannung) << f.unter;
        EXPECT_EQ(a.b_spannungs_gruppe, !f.spannung) << f.unter;
        EXPECT_EQ(a.var_typ.value(0), 2);
    }
    // A label with its line feed is not the one-line label.
    a.loesche_auswahl();
    variation(2, CQString("Netz\nNummer"));
    // The selection "Alle" is still in place, so no nesting depth was recognised; a recognised one
    // would have emptied the operator.
    EXPECT_EQ(a.bilde_schluessel_aus_einstellungen(false).evunummer, CQString("Alle"));
}

TEST_F(Schluessel, VariableFolgtDemWertDerVariation)
{
    struct Fall {
        unsigned klasse;
        unsigned wert_von;  // the value is this variable's label
        int variable;
        int stime;
    };
    // The class alone does not fix the variable. Class 26 with the label of 27, 28 or 39 becomes
    // that variable and also sets stime, while with the label of 1 it stays 26. Class 10 switches
    // to 12 or 15 but not to 13, and stime stays NG for classes 10, 13 and 15.
    const std::vector<Fall> faelle = {
        {26, 27, 27, 27}, {26, 28, 28, 28}, {26, 39, 39, 39}, {26, 1, 26, 26},
        {10, 12, 12, NG}, {10, 15, 15, NG}, {10, 13, 10, NG},
        {13, 10, 10, NG}, {15, 12, 12, NG}, {13, 1, 13, NG},
    };
    for (const Fall& f : faelle) {
        a.loesche_auswahl();
        variation(f.klasse, gib_variablen_text(f.wert_von));
        const CASchluessel k = a.bilde_schluessel_aus_einstellungen(false);
        ASSERT_EQ(a.var_col, 1);
        EXPECT_EQ(a.var_typ[0], f.variable) << f.klasse << " " << f.wert_von;
        EXPECT_EQ(k.stime, f.stime) << f.klasse << " " << f.wert_von;
    }
}

TEST_F(Schluessel, SpannungsvariationWaehltGruppeOderEbene)
{
    struct Fall {
        unsigned klasse;
        bool knopf, knopf_an, gruppe;
    };
    // Without a button, class 3 gives the level and class 4 the group. With a button its state
    // decides: class 3 switched on gives the group, class 4 switched off gives the level.
    for (const Fall& f : std::vector<Fall>{{3, false, false, false},
                                           {4, false, false, true},
                                           {3, true, true, true},
                                           {4, true, false, false}}) {
        a.loesche_auswahl();
        // Starts at the opposite of the expected value, so a call that leaves the flag untouched
        // fails.
        a.b_spannungs_gruppe = !f.gruppe;
        variation(f.klasse, CQString("Spannung"), f.knopf, f.knopf_an);
        EXPECT_EQ(a.bilde_schluessel_aus_einstellungen(false).spgruppe, NG);
        EXPECT_EQ(a.b_spannungs_gruppe, f.gruppe) << f.klasse << f.knopf << f.knopf_an;
    }
}

TEST_F(Schluessel, MethodeAusDerEinstellung)
{
    struct Fall {
        int art;
        CQString wert;
        bool knopf_an;
        int modus;
    };
    // With type 4 the text picks the method: the texts of 1, 2, 41 and 42 give 1 to 4, and an
    // unknown text gives 0 even with the button on. With type 0 and the name "Methode" the button
    // picks: on gives 2, off gives 1.
    const std::vector<Fall> faelle = {
        {4, gib_einstellungs_text(1), false, 1}, {4, gib_einstellungs_text(2), false, 2},
        {4, gib_einstellungs_text(41), true, 3}, {4, gib_einstellungs_text(42), true, 4},
        {4, CQString("sonst"), true, 0},          {0, CQString("Methode"), true, 2},
        {0, CQString("Methode"), false, 1},
    };
    for (const Fall& f : faelle) {
        a.loesche_auswahl_zwei();
        einstellung(1, f.art, f.wert, f.knopf_an);
        EXPECT_EQ(a.bilde_schluessel_aus_einstellungen(false).modus, f.modus) << f.wert.toStdString();
    }
    a.loesche_auswahl_zwei();
    einstellung(1, 0, CQString("Methode"), true, false);
    EXPECT_EQ(a.bilde_schluessel_aus_einstellungen(false).modus, 0) << "not ticked";
}

// ---- keys of networks ----

TEST_F(Schluessel, AlleBetreiberFallenAufEinenSchluessel)
{
    lade_alles();
    // The set merges equal keys, so a size of 1 means that the networks of all operators and years
    // land in the same row.
    std::set<CASchluessel> schluessel;
    for (const auto& n : fnetze) {
        bool passt = false;
        schluessel.insert(a.bilde_auswertungsschluessel(n->gib_schluessel_wert(), n->ist_schema_a(), passt));
        EXPECT_TRUE(passt);
    }
    ASSERT_EQ(schluessel.size(), 1u);
    const CASchluessel& k = *schluessel.begin();
    EXPECT_EQ(k.evunummer, CQString("Alle"));
    EXPECT_EQ(k.jahr, 0u);
    EXPECT_TRUE(k.netz_nr.isEmpty());
    // The mask holds 20, 3, 0 and 3 for these four components. In the key of a network, components
    // that are summed become NG instead.
    EXPECT_EQ(k.spgruppe, NG);
    EXPECT_EQ(k.netzart, NG);
    EXPECT_EQ(k.sternpunkt, NG);
    EXPECT_EQ(k.erdschluss, NG);
}

TEST_F(Schluessel, AuswahlNachBetreiberRegionJahrUndSpannung)
{
    lade_alles();
    struct Fall {
        const char* evu;
        int jahr;
        int spg;
        std::set<std::string> netze;
    };
    // The first text may be an operator number or a region: "Nord" finds 0100 and 0200, "0200"
    // only itself, and "Ost" nothing. Year 0 and voltage 20 restrict nothing, while voltage 2
    // without a year finds both years of 0100.
    const std::vector<Fall> faelle = {
        {"Nord", 0, 20, {"0100-2016", "0200-2016", "0100-2017", "0200-2017"}},
        {"Süd", 2017, 20, {"0300-2017"}},
        {"0200", 2016, 20, {"0200-2016"}},
        {"Alle", 2017, 11, {"0100-2017"}},
        {"Alle", 0, 2, {"0100-2016", "0100-2017"}},
        {"Alle", 2016, 12, {"0300-2016"}},
        {"Ost", 0, 20, {}},
    };
    for (const Fall& f : faelle) {
        a.auswerteevu = CQString(f.evu);
        a.auswertejahr = f.jahr;
        a.auswertespg = f.spg;
        std::set<std::string> gefunden;
        for (const auto& n : fnetze) {
            bool passt = true;
            a.bilde_auswertungsschluessel(n->gib_schluessel_wert(), n->ist_schema_a(), passt);
            if (passt) gefunden.insert(n->gib_name().toStdString());
        }
        EXPECT_EQ(gefunden, f.netze) << f.evu << " " << f.jahr << " " << f.spg;
    }
}

TEST_F(Schluessel, JahrPrueftNurWerDasJahrKennt)
{
    // The key builders treat the year differently. With 2022 selected, a network of 2021 is
    // refused by bilde_auswertungsschluessel and bilde_schluessel_ohne_spannung, but
    // bilde_schluessel_ohne_jahr accepts it.
    a.auswertejahr = 2022;
    const CSchluessel s = netzschluessel(2, "0100", "N1", 2021);
    bool passt = true;
    a.bilde_auswertungsschluessel(s, false, passt);
    EXPECT_FALSE(passt);
    a.bilde_schluessel_ohne_spannung(s, passt);
    EXPECT_FALSE(passt);
    // passt is still false from the call before, so this call has to set it itself.
    const CASchluessel k = a.bilde_schluessel_ohne_jahr(s, passt);
    EXPECT_TRUE(passt);
    EXPECT_EQ(k.jahr, 2021u) << "no year breakdown without the year steps";

    a.auswertejahr = 2021;
    const CASchluessel m = a.bilde_schluessel_ohne_spannung(s, passt);
    EXPECT_TRUE(passt);
    EXPECT_EQ(m.jahr, 2021u);
    // Unlike in bilde_auswertungsschluessel, the summed voltage, star point and earth fault show
    // the values of the mask here, not NG.
    EXPECT_EQ(m.spgruppe, 20);
    EXPECT_EQ(m.sternpunkt, 0);
    EXPECT_EQ(m.erdschluss, 3);
    EXPECT_TRUE(m.netz_nr.isEmpty());
}

TEST_F(Schluessel, AufschluesselungBehaeltDieBestandteile)
{
    variation(1, CQString("EVU"));
    variation(5, CQString("Netz"));
    variation(7, CQString("Stp"));
    variation(8, CQString("Erd"));
    variation(3, CQString("Ebene"));
    variation(2, CQString("Jahr"));
    // The mask from the constructor was made before these variations and opens nothing; without
    // this assignment the components checked below would be summed.
    a.fawschluessel = a.bilde_schluessel_aus_einstellungen(false);
    bool passt = false;
    const CASchluessel k = a.bilde_auswertungsschluessel(netzschluessel(2, "0100", "N1", 2016, 4, 2), false, passt);
    ASSERT_TRUE(passt);
    EXPECT_EQ(k.evunummer, CQString("0100"));
    EXPECT_EQ(k.netz_nr, CQString("N1"));
    EXPECT_EQ(k.sternpunkt, 4);
    EXPECT_EQ(k.erdschluss, 2);
    EXPECT_EQ(k.spgruppe, 11) << "20 kV as its voltage level";
    EXPECT_EQ(k.jahr, 2016u);
    EXPECT_EQ(k.netzart, NG);

    a.b_spannungs_gruppe = true;
    // The same network voltage 2 appears as level 11 above and as group 2 once b_spannungs_gruppe
    // is set.
    EXPECT_EQ(a.bilde_auswertungsschluessel(netzschluessel(2, "0100", "N1", 2016), false, passt).spgruppe, 2);

    // Broken down by operator, a key without operator number has no row.
    a.bilde_auswertungsschluessel(netzschluessel(2, "", "N1", 2016), false, passt);
    EXPECT_FALSE(passt);
    a.bilde_schluessel_ohne_spannung(netzschluessel(2, "", "N1", 2016), passt);
    EXPECT_FALSE(passt);
}

TEST_F(Schluessel, SchemaANetzOhneSternpunktangabe)
{
    variation(7, CQString("Stp"));
    a.fawschluessel = a.bilde_schluessel_aus_einstellungen(false);
    bool passt = false;
    const CSchluessel s = netzschluessel(0, "0200", "N1", 2016, 2, 1);
    // The key carries star point 2, but with the schema flag true it comes out as 0. The same key
    // with the flag false keeps its 2 below.
    CASchluessel k = a.bilde_auswertungsschluessel(s, true, passt);
    ASSERT_TRUE(passt);
    EXPECT_EQ(k.sternpunkt, 0);
    EXPECT_EQ(k.erdschluss, NG) << "earth fault summed";
    k = a.bilde_auswertungsschluessel(s, false, passt);
    EXPECT_EQ(k.sternpunkt, 2);
}

TEST_F(Schluessel, SternpunktUndErdschlussfilter)
{
    variation(7, CQString("Stp"));
    variation(8, CQString("Erd"));
    a.fawschluessel = a.bilde_schluessel_aus_einstellungen(false);
    struct Fall {
        int filter_stern, filter_erd, stern, erd;
        bool passt;
        int key_stern;
    };
    // Filter 5 accepts the star points 1, 2 and 4, and the key then carries 5 instead of the
    // network's own value; 3 is refused and stays 3. Filter 0 lets 6 through unchanged. For the
    // earth fault, filter 2 demands a 2, while filter 3 lets a 1 pass.
    const std::vector<Fall> faelle = {
        {5, NG, 1, 1, true, 5},  {5, NG, 2, 1, true, 5},  {5, NG, 4, 1, true, 5},
        {5, NG, 3, 1, false, 3}, {3, NG, 3, 1, true, 3},  {3, NG, 2, 1, false, 2},
        {0, NG, 6, 1, true, 6},  {NG, 2, 1, 2, true, 1},  {NG, 2, 1, 1, false, 1},
        {NG, 3, 1, 1, true, 1},
    };
    for (const Fall& f : faelle) {
        a.filterschluessel.sternpunkt = f.filter_stern;
        a.filterschluessel.erdschluss = f.filter_erd;
        // Starts at the opposite of the expected result, so the call has to write the flag both
        // for a network that fits and for one that does not.
        bool passt = !f.passt;
        const CASchluessel k = a.bilde_auswertungsschluessel(netzschluessel(2, "0100", "N", 2016, f.stern, f.erd), false, passt);
        EXPECT_EQ(passt, f.passt) << f.filter_stern << "/" << f.filter_erd << " " << f.stern << "/" << f.erd;
        EXPECT_EQ(k.sternpunkt, f.key_stern) << f.filter_stern << " " << f.stern;
        if (f.passt) EXPECT_EQ(k.erdschluss, f.erd);
    }
}

TEST_F(Schluessel, EinschraenkungNachModus)
{
    struct Fall {
        int modus;
        int spg;
        uint32_t jahr;
        bool schema;
        bool passt;
    };
    // Mode 1 refuses voltage 4 in 2005 but accepts it in 2006, and refuses voltages 5 and 7 in
    // 2016. Modes 2 and 4 take networks without the schema flag, mode 3 those with it. Mode 9
    // restricts nothing here, not even voltage 7.
    const std::vector<Fall> faelle = {
        {1, 4, 2005, false, false}, {1, 4, 2006, false, true}, {1, 5, 2016, false, false},
        {1, 7, 2016, false, false}, {1, 2, 2016, true, true},  {2, 2, 2016, true, false},
        {2, 2, 2016, false, true},  {3, 2, 2016, true, true},  {3, 2, 2016, false, false},
        {4, 2, 2016, true, false},  {4, 2, 2016, false, true}, {9, 7, 2016, true, true},
    };
    for (const Fall& f : faelle) {
        a.fawschluessel.modus = f.modus;
        bool passt = !f.passt;
        a.bilde_auswertungsschluessel(netzschluessel(f.spg, "0100", "N", f.jahr), f.schema, passt);
        EXPECT_EQ(passt, f.passt) << f.modus << " " << f.spg << " " << f.jahr << " " << f.schema;
    }
    // Austrian versions leave 60 kV out whatever the year.
    a.fawschluessel.modus = 1;
    setze_kundenversion(4);
    bool passt = true;
    a.bilde_auswertungsschluessel(netzschluessel(4, "0100", "N", 2016), false, passt);
    EXPECT_FALSE(passt);
}

TEST_F(Schluessel, DatensatzschluesselOhneSpannung)
{
    a.auswerteevu = CQString("0100");
    variation(1, CQString("EVU"));
    a.fawschluessel = a.bilde_schluessel_aus_einstellungen(false);
    auto n = lade_netz(auswertung_test::betreiber()[0], 2016);
    bool passt = false;
    const CASchluessel k = a.bilde_schluessel_datensatz(n.get(), passt);
    ASSERT_TRUE(passt);
    // As in bilde_schluessel_ohne_spannung, 20, 0 and 3 are the mask's values. Only the operator
    // was opened by the variation.
    EXPECT_EQ(k.spgruppe, 20);
    EXPECT_EQ(k.sternpunkt, 0);
    EXPECT_EQ(k.erdschluss, 3);
    EXPECT_EQ(k.evunummer, CQString("0100"));
    EXPECT_EQ(k.jahr, 0u);
    // A null record is answered with "does not fit". passt was true before, so the call has to
    // clear it.
    a.bilde_schluessel_datensatz(nullptr, passt);
    EXPECT_FALSE(passt);
}

// ---- network test ----

class Netzpruefung : public Schluessel {
protected:
    Netzpruefung()
    {
        a.auswertespg = 20;
        // Evaluation 7 is one that needs master data, so a network without customers is refused
        // with a reason. Evaluation 2 would accept it.
        a.aktuelle_auswertung = 7;
    }
    std::shared_ptr<CGGDatensatz> netz(int spg, uint32_t jahr = 2016)
    {
        return lade_netz({"0100", "N", spg, 1, 2, 1, 1}, jahr);
    }
    bool pruefe(const std::shared_ptr<CGGDatensatz>& n, bool melden = true)
    {
        bool geeignet = false;
        a.pruefe_netz(n.get(), geeignet, melden);
        return geeignet;
    }
    QStringList meldungen() const
    {
        QStringList texte;
        for (const auto& m : a.fehlermeldungen) {
            // Runs whenever a test asks for the texts, so a reason filed under another key fails
            // there without a check of its own.
            EXPECT_EQ(m.first, QStringLiteral("netz_filter"));
            texte << m.second;
        }
        return texte;
    }
};

TEST_F(Netzpruefung, StammdatenNachMethodeUndSpannung)
{
    struct Fall {
        int typ;
        int spg;
        int methode;
        const char* grund;  // null: eligible; "" left out without a reason
    };
    // Evaluation 2 needs no master data at voltage 0, while 7 misses the customers there even with
    // method 124. At voltage 2 the method decides what is missing: 122 customers, 123 transformer
    // power, 124 stations, and 125 demands nothing. Voltages 5 and 6 are left out silently.
    const std::vector<Fall> faelle = {
        {2, 0, 124, nullptr},
        {7, 0, 124, "Fehlende Anzahl Kunden! Netz wird nicht ausgewertet"},
        {8, 2, 122, "Fehlende Anzahl Kunden! Netz wird nicht ausgewertet"},
        {19, 2, 123, "Fehlende Trafoleistung! Netz wird nicht ausgewertet"},
        {27, 2, 124, "Fehlende Anzahl Stationen! Netz wird nicht ausgewertet"},
        {7, 2, 125, nullptr},
        {7, 5, 124, ""},
        {7, 6, 122, ""},
    };
    for (const Fall& f : faelle) {
        a.aktuelle_auswertung = f.typ;
        a.disqual_methode_in_ms = f.methode;
        // Reasons pile up from call to call, so without clearing, the size of 1 expected below
        // would fail from the second reason on.
        a.fehlermeldungen.clear();
        auto n = netz(f.spg);
        EXPECT_EQ(pruefe(n), f.grund == nullptr) << f.typ << " " << f.spg << " " << f.methode;
        const QStringList m = meldungen();
        // Separates three outcomes: a null pointer for eligible, an empty text for refused in
        // silence, and a text for refused with this reason. The pointer has to be tested before it
        // is read.
        if (f.grund && *f.grund) {
            ASSERT_EQ(m.size(), 1) << f.typ;
            EXPECT_EQ(m[0], QStringLiteral("Netz %1: %2").arg(n->gib_text(3, false), QString::fromUtf8(f.grund)));
        } else {
            EXPECT_TRUE(m.isEmpty()) << m.join('|').toStdString();
        }
        leere();
    }
}

TEST_F(Netzpruefung, VorhandeneStammdatenGenuegen)
{
    auto n = netz(2);
    // One value for each method in the loop: customers for 122, transformer power for 123 and
    // stations for 124. All three are needed for the network to pass every round.
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 40.0);
    n->addiere_vdn_scheinleistungwert(5, 630.0);
    n->addiere_vdn_stationstypwert(15, 2.0);
    for (int methode : {122, 123, 124}) {
        a.disqual_methode_in_ms = methode;
        EXPECT_TRUE(pruefe(n)) << methode;
    }
    EXPECT_TRUE(a.fehlermeldungen.isEmpty());
    // An unset transformer power is a missing one.
    auto ohne = netz(3);
    ohne->setze_vdn_scheinleistungwert(5, 99999999.0);
    a.disqual_methode_in_ms = 123;
    EXPECT_FALSE(pruefe(ohne));
}

TEST_F(Netzpruefung, JahrUndMeldeschalter)
{
    a.auswertejahr = 2015;
    a.aktuelle_auswertung = 27;
    // The year alone excludes this network, and that gives no reason. The same network in 2015 is
    // reported for its missing data further down.
    EXPECT_FALSE(pruefe(netz(0, 2014)));
    EXPECT_TRUE(a.fehlermeldungen.isEmpty());
    auto n = netz(0, 2015);
    EXPECT_FALSE(pruefe(n, false));
    EXPECT_TRUE(a.fehlermeldungen.isEmpty()) << "reasons kept back";
    EXPECT_FALSE(pruefe(n));
    EXPECT_EQ(a.fehlermeldungen.size(), 1);
    EXPECT_FALSE(pruefe(n));
    EXPECT_EQ(a.fehlermeldungen.size(), 2) << "reported on every call";
}

TEST_F(Netzpruefung, RegionUndStandortAuchOhneEignung)
{
    CRegion region(CQString("0100"), CQString("R1"), CQString("Nordbezirk"));
    CStandort standort(&region, CQString("S1"), CQString("Hafen"));
    auto n = netz(2);
    n->setze_standort(&standort);
    // Empty texts in the mask open region and standort, so their names are expected in the key.
    a.fawschluessel.region = CQString();
    a.fawschluessel.standort = CQString();
    // Does not match operator 0100 of the network, which makes it unsuitable. The key must still
    // name region and standort, so they are filled in even on a refusal.
    a.auswerteevu = CQString("0300");
    bool geeignet = true;
    CASchluessel k = a.pruefe_netz(n.get(), geeignet, true);
    EXPECT_FALSE(geeignet);
    EXPECT_EQ(k.region, CQString("Nordbezirk"));
    EXPECT_EQ(k.standort, CQString("Hafen"));
    a.fawschluessel.region = CQString("?");
    k = a.pruefe_netz(n.get(), geeignet, true);
    EXPECT_TRUE(k.region.isEmpty());
    // The record was given the address of a local object, so the link is taken back before that
    // object goes out of scope.
    n->setze_standort(nullptr);
}

TEST_F(Netzpruefung, ClientMeldetSofortImProtokoll)
{
    auto n = netz(0);
    // With this mode value a reason goes to the log at once and fehlermeldungen stays empty,
    // unlike in the tests above.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    // Creating the object is all it takes to receive lines, so it has to exist before pruefe is
    // called.
    Zeilen log;
    EXPECT_FALSE(pruefe(n));
    EXPECT_TRUE(a.fehlermeldungen.isEmpty());
    EXPECT_EQ(log.zaehle(QStringLiteral("Netz %1: Fehlende Anzahl Kunden!").arg(n->gib_text(3, false))), 1)
        << log.zeilen.join('|').toStdString();

    // A batch control keeps the reasons back.
    CBasisAuswertungControl stapel(nullptr, CQString(), true);
    a.setze_steuerung(&stapel);
    // Removes the line of the first call, so that an empty list afterwards is the result of the
    // second call alone.
    log.zeilen.clear();
    EXPECT_FALSE(pruefe(n));
    EXPECT_TRUE(log.zeilen.isEmpty());
    // stapel is destroyed at the end of the test body, while a belongs to the fixture and lives
    // longer. The pointer must not outlast the control.
    a.setze_steuerung(nullptr);
    // The session object is shared, so with 2 left in place, tests that run later would find their
    // reasons in the log and not in fehlermeldungen.
    CSessionVars::gib_instanz().setze_modus_wert(1);
}

// ---- cause copies and the network selection ----

TEST_F(Schluessel, KopieDesErstanlassesIstVomOriginalGetrennt)
{
    CStoerung st;
    st.gib_anlass1()->setze_anlass(13);
    st.gib_anlass1()->setze_text("20");
    // The copy takes over cause and text and still names st as its owner. Changing it to 41 and
    // "90" must leave the original at 13 and "20".
    CA_StAnlass kopie = st.gib_st_anlass();
    EXPECT_EQ(kopie.gib_anlass(), 13);
    EXPECT_EQ(kopie.gib_text(), "20");
    EXPECT_EQ(kopie.gib_eigentuemer(), &st);
    kopie.setze_anlass(41);
    kopie.setze_text("90");
    EXPECT_EQ(st.gib_anlass1()->gib_anlass(), 13);
    EXPECT_EQ(st.gib_anlass1()->gib_text(), "20");
}

TEST_F(Schluessel, NetzauswahlJeThread)
{
    auto n = std::make_shared<CGGDatensatz>();
    // The second argument is what ist_keine_netzauswahl reports afterwards: false here, true
    // further down.
    setze_netzauswahl({n}, false);
    EXPECT_EQ(gib_netzauswahl().size(), 1u);
    EXPECT_FALSE(ist_keine_netzauswahl());
    EXPECT_EQ(gib_auswertungsnetze().size(), 1u) << "the store the network records read";
    bool fremd_leer = false;
    std::thread t([&fremd_leer] { fremd_leer = gib_netzauswahl().empty(); });
    // The thread writes a local variable through a reference, so it has to be finished before that
    // variable is read or goes out of scope.
    t.join();
    EXPECT_TRUE(fremd_leer) << "another thread has its own selection";
    setze_netzauswahl({}, true);
    EXPECT_TRUE(gib_netzauswahl().empty());
    EXPECT_TRUE(ist_keine_netzauswahl());
    // Clears both the list and the flag. The selection belongs to the thread, and later tests on
    // it would otherwise still find the flag set.
    setze_netzauswahl({}, false);
}

}  // namespace
