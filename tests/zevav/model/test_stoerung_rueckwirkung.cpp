/*
 * Tests how CStoerung finds the fault that initiated a feedback fault and how
 * bilde_rueckwirkungsstoerungen joins such chains into new records. fall() builds a fault and
 * enters it in the global list that the search walks; bilde() runs the joining for 2023 and keeps
 * the records, the set of handled faults and the error text in the fixture. The tests then compare
 * number, key, stage texts and ownership of the new records with the inputs. Inputs belong to
 * fstoerungen, while the new records are raw pointers that the fixture deletes.
 */
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// The value of an origin that is not set; fall() then leaves the origin of the new fault alone.
constexpr int NG = 99999999;

class StoerungRueckwirkungTest : public stoerung_test::StoerungTest {
protected:
    // The global list holds plain pointers into fstoerungen, so it is emptied before that member
    // frees the faults. The records returned by the joining belong to the caller and are deleted
    // here.
    ~StoerungRueckwirkungTest() override
    {
        gib_alle_stoerungen().clear();
        for (CStoerung* st : fergebnis) delete st;
    }

    // A fault of capture mode 2 in 2023 of group g, reported to the
    // regulator, with a feedback or an initiating first location and one
    // stage of ten minutes from 1 March 2023 10:00 + versatz seconds.
    CStoerung* fall(int g, bool rueckwirkung, int versatz, int hr = NG, const char* nr = "1")
    {
        auto st = std::make_unique<CStoerung>(2, g);
        auto n = netz_test::netz(netz_test::schluessel(g, "10042", nr, 2023), 0);
        // The size is read before the fault is added, so the ids run 100, 101 and so on, and the
        // numbers below F1, F2 and so on.
        n->fiddatenbank = 100 + static_cast<int>(fstoerungen.size());
        st->setze_gg(n);
        st->setze_schluessel(n->gib_schluessel_wert());
        st->setze_eca_relevant(true);
        st->setze_o(CQString(QStringLiteral("F%1").arg(fstoerungen.size() + 1)));
        // Code 940 makes the fault a feedback fault; M01 stands for an initiating one.
        st->neuer_fehlerort(true)->setze_vdn_code(rueckwirkung ? "940" : "M01", true);
        CZeitVDN beginn(1, 3, 2023, 10, 0, 0, 0);
        // An offset of -1200 gives a stage from 09:40 to 09:50; the fault time is set to the same
        // begin.
        beginn.addiere_sekunden(versatz);
        st->setze_ta(beginn);
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        vu->setze_beginn_direkt(beginn);
        CZeitVDN ende = beginn;
        ende.addiere_sekunden(600);
        vu->setze_ende_direkt(ende);
        vu->setze_sttext(CQString(QStringLiteral("Station %1").arg(fstoerungen.size() + 1)));
        if (hr != NG) st->setze_hr(hr);
        // The address stays the same when the unique_ptr moves into fstoerungen, so the entry in
        // the global list remains valid.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }

    // Replaces fergebnis without deleting what it held, so a test that calls this again must first
    // delete earlier records. ferledigt and ffehlertext are passed on as they stand.
    std::vector<CStoerung*>& bilde()
    {
        fergebnis = CStoerung::bilde_rueckwirkungsstoerungen(2023, CQString(""), ffehlertext, ferledigt);
        return fergebnis;
    }

    static QStringList texte(const CStoerung& st)
    {
        QStringList t;
        for (const CVersorgungsstufen* v : st.gib_versorgungsstufen()) t << v->gib_sttext();
        return t;
    }
    // Stages and locations of a new record must name that record as owner, not the fault they were
    // copied from.
    static void besitzt_alle(const CStoerung& st)
    {
        for (const CVersorgungsstufen* v : st.gib_versorgungsstufen()) EXPECT_EQ(v->gib_eigentuemer(), &st);
        for (const CVDNFehlerort* fe : st.gib_fehlerorte()) EXPECT_EQ(fe->gib_eigentuemer(), &st);
    }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<CStoerung*> fergebnis;
    std::set<CStoerung*> ferledigt;
    CQString ffehlertext{""};
};

TEST_F(StoerungRueckwirkungTest, LeereListeGibtNichts)
{
    // Old text shows that a run with nothing to report leaves the error text as it is.
    ffehlertext = CQString("alt");
    EXPECT_TRUE(bilde().empty());
    EXPECT_EQ(QString(ffehlertext), QStringLiteral("alt"));
    EXPECT_TRUE(ferledigt.empty());
}

// The simplest chain: a group 2 fault at 10:00 names origin 5, and a group 5 fault began at 09:40.
// Both become one record that carries the number, network and key of the group 2 fault.
TEST_F(StoerungRueckwirkungTest, RueckwirkungAusHochspannung)
{
    CStoerung* rw = fall(2, true, 0, 5);
    CStoerung* hs = fall(5, false, -1200);
    ASSERT_EQ(bilde().size(), 1u);
    CStoerung& neu = *fergebnis.front();
    EXPECT_EQ(QString(neu.gib_o()), QString(rw->gib_o()));
    EXPECT_EQ(neu.gib_gg(), rw->gib_gg());
    EXPECT_EQ(neu.gib_netzid(), rw->gib_netzid());
    EXPECT_EQ(neu.gib_schluessel(), rw->gib_gg()->gib_schluessel_wert());
    EXPECT_EQ(texte(neu), QStringList{"##dulvem:20 kV"});
    EXPECT_EQ(QString(neu.gib_leitsystem()), QStringLiteral("Versorgungsausfall aus HS"));
    // The initiator counts as handled too, not only the feedback fault.
    EXPECT_EQ(ferledigt, (std::set<CStoerung*>{rw, hs}));
    besitzt_alle(neu);
    // The inputs keep their own stages.
    EXPECT_EQ(texte(*rw), QStringList{"Station 1"});
    EXPECT_EQ(rw->gib_versorgungsstufen().front()->gib_eigentuemer(), rw);
    EXPECT_TRUE(ffehlertext.isEmpty());
}

TEST_F(StoerungRueckwirkungTest, ZeitfensterDerSuche)
{
    struct Fall {
        int versatz;  // initiator begin relative to the feedback fault
        bool gefunden;
    };
    // The window reaches from 3600 seconds before the feedback fault to 300 seconds after it, both
    // ends included: 09:00:00 and 10:05:00 still match, one second further does not.
    for (const Fall& f : {Fall{300, true}, Fall{301, false}, Fall{-3600, true}, Fall{-3601, false}, Fall{0, true}}) {
        // The cases share one fixture, so list, handled set and records are cleared first;
        // otherwise a fault of the previous case could be found.
        gib_alle_stoerungen().clear();
        ferledigt.clear();
        for (CStoerung* st : fergebnis) delete st;
        fergebnis.clear();
        CStoerung* ns = fall(0, true, 0, 5);
        CStoerung* hs = fall(5, false, f.versatz);
        EXPECT_EQ(CStoerung::suche_initiierende_stoerung(*ns, 2023, CQString(""), {}), f.gefunden ? hs : nullptr)
            << f.versatz;
        // Low voltage and no medium-voltage fault on the way: found, nothing
        // is created; not found, a record of its own.
        EXPECT_EQ(bilde().size(), f.gefunden ? 0u : 1u) << f.versatz;
        EXPECT_TRUE(ferledigt.count(ns)) << f.versatz;
    }
}

// Each fault from the fourth fall() call on breaks one condition of the search, so a lost
// condition shows up as an extra candidate.
TEST_F(StoerungRueckwirkungTest, KandidatenBedingungen)
{
    CStoerung* x = fall(0, true, 0, 2);
    CStoerung* nah = fall(2, false, 60);
    CStoerung* fern = fall(2, false, -600);
    CStoerung* rw = fall(2, true, -900);
    fall(3, false, 0);  // other group than x names
    CStoerung* nicht_eca = fall(2, false, 10);
    nicht_eca->setze_eca_relevant(false);
    CStoerung* anderes_jahr = fall(2, false, 10);
    // Only the key of the fault itself is changed; the network keeps 2023.
    anderes_jahr->schluessel().jahr = 2022;
    CStoerung* andere_evu = fall(2, false, 20);
    andere_evu->schluessel().evunummer = CQString("999");
    EXPECT_EQ(CStoerung::suche_kandidaten(*x, false, 2023, CQString("10042"), {}),
              (std::vector<CStoerung*>{nah, fern}));
    // An empty utility number does not filter. The result is ordered by distance in time, 20, 60
    // and 600 seconds, not by the order of creation.
    EXPECT_EQ(CStoerung::suche_kandidaten(*x, false, 2023, CQString(""), {}),
              (std::vector<CStoerung*>{andere_evu, nah, fern}));
    // Faults in the last argument are left out, which lets a caller pass over faults it has
    // already visited.
    EXPECT_EQ(CStoerung::suche_kandidaten(*x, false, 2023, CQString("10042"), {nah}),
              (std::vector<CStoerung*>{fern}));
    // With true the search returns feedback faults instead of initiating ones.
    EXPECT_EQ(CStoerung::suche_kandidaten(*x, true, 2023, CQString(""), {}), (std::vector<CStoerung*>{rw}));
    // Feedback candidates come first.
    EXPECT_EQ(CStoerung::suche_initiierende_stoerung(*x, 2023, CQString(""), {}), rw);
    // No origin named: every group.
    x->setze_hr(NG);
    // Without an origin the group 3 fault joins nah and fern, which makes three.
    EXPECT_EQ(CStoerung::suche_kandidaten(*x, false, 2023, CQString("10042"), {}).size(), 3u);
}

// The list is ordered by group, and within a group by the order of creation. The flag true drops
// faults of another capture mode and those not reported to the regulator.
TEST_F(StoerungRueckwirkungTest, RueckwirkungenDesJahres)
{
    CStoerung* ms = fall(2, true, 0);
    CStoerung* ns = fall(0, true, 0);
    fall(5, false, 0);
    CStoerung* ns2 = fall(0, true, 0);
    CStoerung* hs = fall(5, true, 0);
    CStoerung* modus = fall(0, true, 0);
    modus->setze_erfassungsmodus_nr(0);
    CStoerung* nicht_eca = fall(2, true, 0);
    nicht_eca->setze_eca_relevant(false);
    EXPECT_EQ(CStoerung::gib_rueckwirkungsstoerungen_des_jahres(2023, CQString(""), true),
              (std::vector<CStoerung*>{ns, ns2, ms, hs}));
    EXPECT_EQ(CStoerung::gib_rueckwirkungsstoerungen_des_jahres(2023, CQString(""), false),
              (std::vector<CStoerung*>{ns, ns2, modus, ms, nicht_eca, hs}));
    EXPECT_TRUE(CStoerung::gib_rueckwirkungsstoerungen_des_jahres(2023, CQString("999"), true).empty());
    EXPECT_TRUE(CStoerung::gib_rueckwirkungsstoerungen_des_jahres(2022, CQString(""), false).empty());
}

// The walk goes from group 1 at 10:00 over group 3 at 09:59 to the initiator in group 5 at 09:58.
// One record covers all three, so the group 3 fault must not give a second one.
TEST_F(StoerungRueckwirkungTest, KetteZweierMittelspannungsstoerungen)
{
    CStoerung* ms1 = fall(1, true, 0, 3);
    CStoerung* ms3 = fall(3, true, -60, 5);
    CStoerung* hs = fall(5, false, -120);
    ASSERT_EQ(bilde().size(), 1u);
    CStoerung& neu = *fergebnis.front();
    // The group-3 fault is the base; the group-1 stages are appended.
    EXPECT_EQ(QString(neu.gib_o()), QString(ms3->gib_o()));
    EXPECT_EQ(neu.gib_gg(), ms3->gib_gg());
    EXPECT_EQ(texte(neu), (QStringList{"##dulvem:30 kV", "##dulvem:10 kV"}));
    EXPECT_EQ(QString(neu.gib_leitsystem()), QStringLiteral("Versorgungsausfall aus HS"));
    EXPECT_EQ(ferledigt, (std::set<CStoerung*>{ms1, ms3, hs}));
    besitzt_alle(neu);
    EXPECT_EQ(ms1->gib_versorgungsstufen().size(), 1u);
}

// Here the initiator itself is medium voltage. It becomes the base and its stages come first, even
// though the feedback fault is in the higher group.
TEST_F(StoerungRueckwirkungTest, MittelspannungsInitiatorIstBasis)
{
    CStoerung* ms3 = fall(3, true, 0, 1);
    CStoerung* ms1 = fall(1, false, -60);
    ASSERT_EQ(bilde().size(), 1u);
    CStoerung& neu = *fergebnis.front();
    EXPECT_EQ(QString(neu.gib_o()), QString(ms1->gib_o()));
    EXPECT_EQ(texte(neu), (QStringList{"##dulvem:10 kV", "##dulvem:30 kV"}));
    // No low- or high-voltage fault on the way: no supply-failure text.
    EXPECT_TRUE(neu.gib_leitsystem().isEmpty());
    EXPECT_EQ(ferledigt, (std::set<CStoerung*>{ms1, ms3}));
}

// A low-voltage feedback fault without initiator is still reported, as a record of its own that
// takes number and network from the fault.
TEST_F(StoerungRueckwirkungTest, NiederspannungOhneInitiatorEigenerDatensatz)
{
    CStoerung* ns = fall(0, true, 0);
    ns->setze_leitsystem(CQString("Leitstelle"));
    // A second, initiating location that the record must not take over; only the feedback one is
    // expected there.
    ns->neuer_fehlerort(true)->setze_vdn_code("M01", true);
    fall(2, false, 400);  // outside the window
    ASSERT_EQ(bilde().size(), 1u);
    CStoerung& neu = *fergebnis.front();
    EXPECT_TRUE(neu.ist_eca_relevant());
    EXPECT_EQ(neu.gib_gg(), ns->gib_gg());
    EXPECT_EQ(neu.gib_schluessel(), ns->gib_gg()->gib_schluessel_wert());
    EXPECT_EQ(neu.gib_erfassungsmodus(), 2);
    EXPECT_EQ(QString(neu.gib_o()), QString(ns->gib_o()));
    // The copied stage loses its station text.
    EXPECT_EQ(texte(neu), QStringList{""});
    ASSERT_EQ(neu.gib_fehlerorte().size(), 1u);
    EXPECT_TRUE(neu.ist_rueckwirkungsstoerung());
    EXPECT_EQ(neu.gib_hr(), NG);
    // The supply-failure text is added after a comma to the text already there.
    EXPECT_EQ(QString(neu.gib_leitsystem()), QStringLiteral("Leitstelle, Versorgungsausfall aus MS"));
    EXPECT_TRUE(neu.gib_ta().ist_ungueltig());
    EXPECT_TRUE(ferledigt.count(ns));
    besitzt_alle(neu);
    EXPECT_TRUE(ffehlertext.isEmpty());
}

// A high-voltage feedback fault gives no record and is not entered as handled, whether its
// initiator is found or not.
TEST_F(StoerungRueckwirkungTest, HochspannungBleibtUnerledigt)
{
    CStoerung* hs = fall(5, true, 0);
    EXPECT_TRUE(bilde().empty());
    EXPECT_FALSE(ferledigt.count(hs));
    // Initiator found (high voltage itself): nothing, still not handled.
    CStoerung* hs2 = fall(6, false, -30);
    hs->setze_hr(6);
    EXPECT_TRUE(bilde().empty());
    EXPECT_FALSE(ferledigt.count(hs));
    EXPECT_FALSE(ferledigt.count(hs2));
}

// a and b name each other's group as origin and lie 60 seconds apart, so each is found as the
// initiator of the other. The walk from ns would go round for ever if it did not notice faults it
// has already passed.
TEST_F(StoerungRueckwirkungTest, KreisVonRueckwirkungenEndet)
{
    CStoerung* a = fall(5, true, 0, 6);
    CStoerung* b = fall(6, true, 60, 5);
    CStoerung* ns = fall(0, true, 30, 5);
    EXPECT_EQ(CStoerung::suche_initiierende_stoerung(*a, 2023, CQString(""), {}), b);
    EXPECT_EQ(CStoerung::suche_initiierende_stoerung(*b, 2023, CQString(""), {}), a);
    // The low-voltage walk ends in the loop without an initiator: a record
    // of its own; the high-voltage faults give none.
    ASSERT_EQ(bilde().size(), 1u);
    EXPECT_EQ(QString(fergebnis.front()->gib_o()), QString(ns->gib_o()));
    EXPECT_EQ(ferledigt, std::set<CStoerung*>{ns});
}

TEST_F(StoerungRueckwirkungTest, MittelspannungOhneInitiatorMeldetFehler)
{
    CStoerung* ms = fall(2, true, 0, 5, "7");
    ASSERT_EQ(bilde().size(), 1u);
    CStoerung& neu = *fergebnis.front();
    // The message names fault number, network number and begin of the stage: F1, 7 and 10:00.
    EXPECT_EQ(QString(ffehlertext),
              QString::fromUtf8("<p>Fehler : Keine initiierende Störung gefunden (Rückwirkung aus eigenem Netz) bei "
                                "Störung F1 Netz 7 für VU-Beginn 1.3.2023 10:00</p>"));
    EXPECT_EQ(neu.gib_hr(), 5);
    // The origin 5 is kept, and the text names HS from it, although no fault of that group exists.
    EXPECT_EQ(QString(neu.gib_leitsystem()), QStringLiteral("Versorgungsausfall aus HS"));
    EXPECT_EQ(texte(neu), QStringList{""});
    EXPECT_TRUE(ferledigt.count(ms));
    // Origin in the own level (0): no message, a record all the same.
    gib_alle_stoerungen().clear();
    for (CStoerung* st : fergebnis) delete st;
    ferledigt.clear();
    ffehlertext = CQString("");
    CStoerung* ms0 = fall(2, true, 0);
    ms0->setze_hr(0);
    ASSERT_EQ(bilde().size(), 1u);
    EXPECT_TRUE(ffehlertext.isEmpty());
    EXPECT_EQ(QString(fergebnis.front()->gib_leitsystem()), QStringLiteral("Versorgungsausfall aus NS"));
}

// Two medium-voltage faults lead to the same initiator at 09:59, one directly after the other.
// Their chains end in one record, not in two that both count the high-voltage fault.
TEST_F(StoerungRueckwirkungTest, SpaetereKetteInFruehererZusammenfassung)
{
    CStoerung* ms1 = fall(1, true, 0, 5);
    CStoerung* ms2 = fall(2, true, 30, 5, "2");
    CStoerung* hs = fall(5, false, -60);
    ASSERT_EQ(bilde().size(), 1u);
    CStoerung& neu = *fergebnis.front();
    // The higher group's key and number win.
    EXPECT_EQ(neu.gib_schluessel(), ms2->gib_schluessel());
    EXPECT_EQ(QString(neu.gib_o()), QString(ms2->gib_o()));
    // The stages stay in the order of the chains, group 1 first, although key and number come from
    // group 2.
    EXPECT_EQ(texte(neu), (QStringList{"##dulvem:10 kV", "##dulvem:20 kV"}));
    EXPECT_EQ(ferledigt, (std::set<CStoerung*>{ms1, ms2, hs}));
    besitzt_alle(neu);
    EXPECT_TRUE(ffehlertext.isEmpty());
}

// Stages are appended to the target, so the second call adds to the first. The flag decides
// whether a stage is copied as it is or prepared for a joined record.
TEST_F(StoerungRueckwirkungTest, KopiereVersorgungsstufen)
{
    CStoerung* quelle = fall(0, true, 0);
    CVersorgungsstufen* vu = quelle->gib_versorgungsstufen().front();
    vu->setze_anz_unterbr_kunden_direkt(40);
    vu->setze_anz_unterbr_kunden_berechnet(true);
    CStoerung ziel;
    // With false the given text is ignored, and the station text and the mark for a calculated
    // customer count are kept.
    CStoerung::kopiere_versorgungsstufen(ziel, *quelle, false, CQString("x"));
    ASSERT_EQ(ziel.gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(QString(ziel.gib_versorgungsstufen()[0]->gib_sttext()), QStringLiteral("Station 1"));
    EXPECT_TRUE(ziel.gib_versorgungsstufen()[0]->ist_anz_unterbr_kunden_berechnet());
    CStoerung::kopiere_versorgungsstufen(ziel, *quelle, true, CQString("x"));
    ASSERT_EQ(ziel.gib_versorgungsstufen().size(), 2u);
    const CVersorgungsstufen& k = *ziel.gib_versorgungsstufen()[1];
    EXPECT_EQ(QString(k.gib_sttext()), QStringLiteral("x"));
    // With true the count from gib_anz_unterbr_kunden_geregelt() is stored as a direct value, and
    // the calculated mark is dropped.
    EXPECT_EQ(k.gib_anz_unterbr_kunden_direkt(), vu->gib_anz_unterbr_kunden_geregelt());
    EXPECT_FALSE(k.ist_anz_unterbr_kunden_berechnet());
    EXPECT_EQ(k.gib_eigentuemer(), &ziel);
    // A fault copies onto itself without running away.
    CStoerung::kopiere_versorgungsstufen(*quelle, *quelle, false, CQString(""));
    EXPECT_EQ(quelle->gib_versorgungsstufen().size(), 2u);
}

}  // namespace
