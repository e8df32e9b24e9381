/*
 * Drives the filter settings through their setters, getters and clearers and checks the verdict
 * that ist_filter_neutral() draws from them. The settings outlive a single test, so the fixture
 * writes the defaults before and after every test, and the table test does so before each row as
 * well. The verdict also depends on the customer number, so a test picks one with kunde() before
 * it asks.
 */
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every filter key back on its registered default.
void setze_vorgaben()
{
    setze_filter_aktiv(true);
    // The braced list compiles only while all these setters have the same function type, so one
    // with another parameter type needs its own call.
    for (auto* setzer : {&setze_auswahlart, &setze_anlassart, &setze_auswirkungsart, &setze_fehlerartart,
                         &setze_fehlerortart, &setze_spannungsart, &setze_ausfallart, &setze_statusart,
                         &setze_schaeden, &setze_leitung_umspannungart, &setze_cfehlerortart, &setze_snameart,
                         &setze_ruskel_netzbereich})
        (*setzer)(0u);
    // These four start at 3, 6, 9 and 12, not at 0, because each three-way setting owns a block of
    // three consecutive codes whose first one means no filter.
    setze_vu(3u);
    setze_schaltversager(6u);
    setze_vdn_relevant(9u);
    setze_hoehere_gewalt(12u);
    setze_monate(3);
    setze_zukuenftige_stoerungen(true);
    setze_zeitbereich_von("01.01.2017 00:00:00");
    setze_zeitbereich_bis("01.01.2017 00:00:00");
    for (auto* loescher : {&loesche_anlassauswahl_a, &loesche_anlassauswahl_b, &loesche_auswirkungauswahl,
                           &loesche_fehlerartauswahl, &loesche_fehlerortauswahl_a, &loesche_fehlerortauswahl_b,
                           &loesche_spannungauswahl, &loesche_ausfallauswahl})
        (*loescher)();
    for (auto* setzer : {&setze_ruskel_meldestelle, &setze_ruskel_gemeinde, &setze_ruskel_ort,
                         &setze_ruskel_strasse, &setze_ruskel_organisation})
        (*setzer)(false);
}

class Filtereinstellungen : public verfeinerung_test::SitzungsTest {
protected:
    Filtereinstellungen()
    {
        (void)gib_filter_vu();  // registers the settings
        setze_vorgaben();
    }
    ~Filtereinstellungen() override { setze_vorgaben(); }
};

TEST_F(Filtereinstellungen, VorgabenFilternNichts)
{
    EXPECT_TRUE(ist_filter_aktiv());
    EXPECT_EQ(gib_sv_privat_filter_auswahlart().gib_wert(), 0u);
    EXPECT_EQ(gib_filter_monate(), 3u);
    EXPECT_TRUE(ist_filter_zukuenftige_stoerungen());
    EXPECT_EQ(gib_sv_privat_filter_zeitbereich_von().gib_qwert(), CQString("01.01.2017 00:00:00"));
    EXPECT_EQ(gib_sv_privat_filter_zeitbereich_bis().gib_qwert(), CQString("01.01.2017 00:00:00"));
    EXPECT_EQ(gib_filter_schaeden(), 0u);
    EXPECT_EQ(gib_filter_vu(), 3u);
    EXPECT_EQ(gib_filter_schaltversager(), 6u);
    EXPECT_EQ(gib_filter_vdn_relevant(), 9u);
    EXPECT_EQ(gib_filter_hoehere_gewalt(), 12u);
    EXPECT_EQ(gib_filter_statusart(), 0u);
    // The settings stay untouched between the rounds; only the customer changes. Customers 2, 20
    // and 36 have criteria of their own in the table further down, and the defaults must not
    // filter for them either.
    for (unsigned version : {0u, 2u, 5u, 20u, 23u, 36u}) {
        kunde(version);
        EXPECT_TRUE(ist_filter_neutral()) << version;
    }
}

TEST_F(Filtereinstellungen, JaNeinSetzerSchreibenEinsUndNull)
{
    const std::vector<std::pair<std::function<void(bool)>, std::function<unsigned()>>> faelle = {
        {setze_filter_aktiv, [] { return unsigned(gib_sv_privat_filter_filter_aktiv().gib_wert()); }},
        {setze_zukuenftige_stoerungen,
         [] { return unsigned(gib_sv_privat_filter_zukuenftige_stoerungen_beruecksichtigen().gib_wert()); }},
        {setze_ruskel_meldestelle, [] { return gib_sv_privat_filter_ruskel_meldestelle().gib_wert(); }},
        {setze_ruskel_gemeinde, [] { return gib_sv_privat_filter_ruskel_gemeinde().gib_wert(); }},
        {setze_ruskel_ort, [] { return gib_sv_privat_filter_ruskel_ort().gib_wert(); }},
        {setze_ruskel_strasse, [] { return gib_sv_privat_filter_ruskel_strasse().gib_wert(); }},
        {setze_ruskel_organisation, [] { return gib_sv_privat_filter_ruskel_organisation().gib_wert(); }},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        // Both values are written because the defaults differ: the first two settings start at 1
        // and the five ruskel ones at 0, so a setter that did nothing would fail on one of the two
        // checks.
        faelle[i].first(true);
        EXPECT_EQ(faelle[i].second(), 1u) << i;
        faelle[i].first(false);
        EXPECT_EQ(faelle[i].second(), 0u) << i;
    }
}

TEST_F(Filtereinstellungen, AktivNurBeiEins)
{
    for (const auto& [wert, aktiv] : std::vector<std::pair<EBool, bool>>{{E_JA, true}, {E_NEIN, false}}) {
        gib_sv_privat_filter_filter_aktiv().setze_wert(wert);
        EXPECT_EQ(ist_filter_aktiv(), aktiv) << wert;
    }
    // 2 is neither yes nor no, so the check has to be a comparison with E_JA; a test for nonzero
    // would call the filter active here.
    gib_sv_privat_filter_filter_aktiv().setze_wert(static_cast<EBool>(2));
    EXPECT_FALSE(ist_filter_aktiv());
}

TEST_F(Filtereinstellungen, LoeschenLaesstDieArtStehen)
{
    setze_anlassart(1u);
    setze_anlassauswahl_a(CQString("12;15;"));
    EXPECT_EQ(gib_sv_privat_filter_anlassauswahl_a().gib_qwert(), CQString("12;15;"));
    // Clearing empties the list but keeps anlassart at 1. The table below shows for the Fehlerart
    // that a kind without any selection still counts as a filter.
    loesche_anlassauswahl_a();
    EXPECT_TRUE(gib_sv_privat_filter_anlassauswahl_a().gib_qwert().isEmpty());
    EXPECT_EQ(gib_sv_privat_filter_anlassart().gib_wert(), 1u);
    setze_zeitbereich_von("03.04.2020 05:06:07");
    EXPECT_EQ(gib_filter_zeitbereich_von(), CZeitVDN(3, 4, 2020, 5, 6, 7, 0));
}

struct SNeutral {
    const char* name;
    unsigned kunde;
    std::function<void()> setze;
    bool neutral;
};

TEST_F(Filtereinstellungen, NeutralitaetJeKriteriumUndKunde)
{
    // With the filter off the verdict is neutral, even though schaltversager 8 alone blocks it for
    // customer 2. A selection without its kind changes nothing, nor does another number of months
    // without an auswahlart. The ruskel rows depend on the customer: Strasse blocks for 20 but not
    // for 36, Organisation the other way round.
    const SNeutral faelle[] = {
        {"aus, alles gesetzt", 2, [] { setze_filter_aktiv(false); setze_statusart(3u); setze_schaltversager(8u);
                                       setze_vu(4u); }, true},
        {"Zeitfenster", 0, [] { setze_auswahlart(2u); }, false},
        {"Auswahl ohne Art", 0, [] { setze_fehlerartauswahl(CQString("1;")); setze_monate(7); }, true},
        {"Fehlerart", 0, [] { setze_fehlerartart(1u); }, false},
        {"Status", 0, [] { setze_statusart(5u); }, false},
        {"Schaeden", 0, [] { setze_schaeden(2u); }, false},
        {"VU nein", 0, [] { setze_vu(5u); }, false},
        {"VDN", 0, [] { setze_vdn_relevant(10u); }, false},
        {"hoehere Gewalt", 0, [] { setze_hoehere_gewalt(14u); }, false},
        {"Netzbereich", 20, [] { setze_ruskel_netzbereich(2u); }, false},
        {"Schaltversager ausser Kunde 2", 0, [] { setze_schaltversager(7u); }, true},
        {"Schaltversager Kunde 2", 2, [] { setze_schaltversager(8u); }, false},
        {"Meldestelle Kunde 20", 20, [] { setze_ruskel_meldestelle(true); }, false},
        {"Strasse Kunde 20", 20, [] { setze_ruskel_strasse(true); }, false},
        {"Strasse Kunde 36", 36, [] { setze_ruskel_strasse(true); }, true},
        {"Organisation Kunde 36", 36, [] { setze_ruskel_organisation(true); }, false},
        {"Organisation Kunde 20", 20, [] { setze_ruskel_organisation(true); }, true},
        {"Ort bei Kunde 0", 0, [] { setze_ruskel_ort(true); }, true},
        {"SName", 5, [] { setze_snameart(1u); }, false},
    };
    for (const SNeutral& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Settings outlive a row, so without this reset a criterion from an earlier row would
        // spoil the later neutral ones.
        setze_vorgaben();
        kunde(fall.kunde);
        fall.setze();
        EXPECT_EQ(ist_filter_neutral(), fall.neutral);
    }
}

// For customer 0 the written 7 reads back as 6 after the neutrality check, so the value cannot be
// relied on there; for customer 2 it stays 7.
TEST_F(Filtereinstellungen, SchaltversagerWirdAusserKunde2Zurueckgesetzt)
{
    kunde(0);
    setze_schaltversager(7u);
    EXPECT_TRUE(ist_filter_neutral());
    EXPECT_EQ(gib_filter_schaltversager(), 6u);
    kunde(2);
    setze_schaltversager(7u);
    EXPECT_FALSE(ist_filter_neutral());
    EXPECT_EQ(gib_filter_schaltversager(), 7u);
}

TEST_F(Filtereinstellungen, NetzbereichTexte)
{
    // 0 and the unknown 4 both give an empty text. The expected texts go through fromUtf8 because
    // of the ß in Straßenbeleuchtung.
    const std::pair<unsigned, const char*> faelle[] = {
        {0, ""}, {1, "Allgemein/RUSKEL"}, {2, "Straßenbeleuchtung"}, {3, "Kunden"}, {4, ""}};
    for (const auto& [code, text] : faelle)
        EXPECT_EQ(gib_netzbereich_text(code), CQString(QString::fromUtf8(text))) << code;
}

}  // namespace
