/*
 * Runs the statistics step by step and as a whole: build the network map, load the faults,
 * accumulate network data, distribute the faults to the evaluation instances, write the result.
 * The steps share global state, namely the network map, the accumulated copies, the loaded and the
 * unhandled faults and the two protocols, so the fixture clears the network data before and after
 * each test. Accumulation has to come before distribution, because counters are kept in the
 * accumulated copies and not in the loaded networks. Cancelling is simulated by a protocol that
 * reports it.
 */
#include "tests/support/testhilfen.h"
#include "tests/zevav/model/auswertung_testhilfe.h"

#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sstream>

namespace {

using namespace auswertung_test;

constexpr int32_t EINFACH = 100000001;
constexpr int32_t COMMON_MODE = 100000002;
// Marks a quantity as not set. It differs from 0.0, and sums must skip it instead of adding it.
constexpr double NG = 99999999.0;

// The flag can be changed while the protocol is in use, so one test can run normally first and
// cancelled later with the same counts.
class AbbrechbaresLog : public infobasis_test::Sammler {
public:
    bool ist_abgebrochen() const override { return fabgebrochen; }
    bool fabgebrochen = false;
};

class StatistiklaufTest : public AuswertungTest {
protected:
    StatistiklaufTest() { leere_netzdaten(); }
    ~StatistiklaufTest() override { leere_netzdaten(); }
    // Network data is global, so what an earlier test left would otherwise join the run, and what
    // this one leaves would reach the next.
    static void leere_netzdaten()
    {
        leere_netze();
        setze_auswertungsnetze({}, false);
    }

    // A loaded network of scheme 1 (voltage group 2, treatment 2, network
    // number nr) in the run's network map.
    std::shared_ptr<CGGDatensatz> netz(const char* nr, int spgruppe = 2)
    {
        auto n = netz_test::geladen(netz_test::schluessel(spgruppe, "10042", nr, 2016, 2), 1);
        // Entered directly, so tests using this helper can skip baue_netzliste(). A second network
        // with the same key replaces the first.
        gib_statistik_netze()[n->schluessel] = n;
        return n;
    }
    // A relevant fault of the network with a first location of kind ltg.
    CStoerung& fall(const std::shared_ptr<CGGDatensatz>& n, int ltg = 2, int32_t ausfallart = EINFACH)
    {
        CStoerung& st = stoerung(n->schluessel.spgruppe, n->schluessel.sternpunkt);
        // The fault needs both the key and the network itself, and must be in the list of all
        // faults for lade_stoerungen() to find it.
        st.setze_schluessel(n->schluessel);
        st.setze_gg(n);
        gib_alle_stoerungen().push_back(&st);
        ort(st, ltg, ausfallart, 0.5);
        return st;
    }
    // at() throws if accumulation has not run or the network is not in the map, so call it after
    // kumuliere_netzdaten().
    static CGGDatensatz& kumuliert(const std::shared_ptr<CGGDatensatz>& n) { return *gib_kumulierte_netze().at(n->schluessel); }
    static std::string inhalt(const QString& pfad)
    {
        QFile f(pfad);
        // The marker keeps a missing file apart from an existing empty one, which some tests
        // expect.
        if (!f.open(QIODevice::ReadOnly)) return "<fehlt>";
        return f.readAll().toStdString();
    }

    // Relative file names such as the default "zuv.txt" end up in this temporary directory.
    orvesta::test::TempArbeitsverzeichnis fverz;
};

TEST_F(StatistiklaufTest, NetworkListTakesRealNetworksOfSchemeB)
{
    // Schemes 1 and 3 are taken, 0 and 2 are not. The network loaded later under the key of b1
    // wins, and the virtual one is left out despite its scheme 1, so two entries remain.
    auto b1 = netz_test::geladen(netz_test::schluessel(2, "1", "1", 2016), 1);
    auto b3 = netz_test::geladen(netz_test::schluessel(2, "1", "2", 2016), 3);
    netz_test::geladen(netz_test::schluessel(2, "1", "3", 2016), 0);
    netz_test::geladen(netz_test::schluessel(2, "1", "4", 2016), 2);
    auto ersatz = netz_test::geladen(netz_test::schluessel(2, "1", "1", 2016), 1);
    auto virtuell = std::make_shared<CGGDatensatzVirtuell>();
    virtuell->schluessel = netz_test::schluessel(2, "1", "5", 2016);
    virtuell->fschema = 1;
    gib_netzliste().push_back(virtuell);
    baue_netzliste();
    ASSERT_EQ(gib_statistik_netze().size(), 2u);
    EXPECT_EQ(gib_statistik_netze().at(b1->schluessel), ersatz);
    EXPECT_EQ(gib_statistik_netze().at(b3->schluessel), b3);
}

TEST_F(StatistiklaufTest, FaultsOfCheckStatusZeroOrTwoAreNotLoaded)
{
    auto n = netz("1");
    CStoerung& ok = fall(n);
    // Both faults differ from the first only in their check status, so nothing else can be the
    // reason for leaving them out.
    fall(n).setze_pruefstatus_vdn(0);
    fall(n).setze_pruefstatus_vdn(2);
    CStoerung& andere = fall(netz("2"));
    lade_stoerungen();
    // Networks in key order: number 2 first.
    EXPECT_EQ(gib_auswertungs_stoerungen(), (std::vector<CStoerung*>{&andere, &ok}));

    AbbrechbaresLog log;
    log.fabgebrochen = true;
    setze_statistik_protokolle(&log, &log);
    // A cancelled load ends with an empty list; the two faults of the load before must not stay
    // behind.
    lade_stoerungen();
    EXPECT_TRUE(gib_auswertungs_stoerungen().empty());
}

TEST_F(StatistiklaufTest, AccumulationWorksOnCopies)
{
    auto n = netz("1");
    // Two kinds of insulation, to show that slot 8 of the copy receives their sum, 10.0 + 5.5 =
    // 15.5. Breaker and disconnector likewise make 3 + 4 = 7 in slot 2.
    n->addiere_vdn_kabelisolierungwert(0, 10.0);
    n->addiere_vdn_kabelisolierungwert(2, 5.5);
    n->addiere_vdn_transformatorwert(E_VDN_TRAFO_NETZTRANSFORMATOREN, 7.0);
    n->addiere_vdn_leistungsschalterwert(E_VDN_LS_LEISTUNGSSCHALTER, 3.0);
    n->addiere_vdn_trennschalterwert(E_VDN_TRENN_TRENNSCHALTER, 4.0);
    // 14 is not set and must add nothing. The 99 sits on 12, which is itself a sum slot, and has
    // to be overwritten.
    for (auto [art, wert] : std::vector<std::pair<int, double>>{{13, 2}, {14, NG}, {10, 1}, {7, 5}, {16, 1}, {1, 3}, {0, 2}, {12, 99}}) {
        n->addiere_vdn_stationstypwert(art, wert);
        // Fields get twice the station value so that the two cannot be mixed up. The marker is
        // kept as it is, since doubled it would pass for a real quantity.
        n->addiere_vdn_feldwert(1, art, 2 * wert == 2 * NG ? NG : 2 * wert);
    }
    n->fschutz.haenge_an(0, 17.0);
    n->fschutz.haenge_an(2, NG);
    n->fschutz.haenge_an(4, 0.0);
    auto leer = netz("2");
    // A full copy taken before the run, against which the loaded network is compared afterwards.
    const CGGDatensatz vorher = *n;

    // False means the accumulation was not cancelled.
    EXPECT_FALSE(kumuliere_netzdaten());
    EXPECT_TRUE(n->fschutz == vorher.fschutz);
    EXPECT_TRUE(n->fstationstyp == vorher.fstationstyp);
    EXPECT_TRUE(n->ffelder == vorher.ffelder);
    EXPECT_TRUE(n->fkabelisolierung == vorher.fkabelisolierung);

    const CGGDatensatz& k = kumuliert(n);
    EXPECT_EQ(k.gib_vdn_kabelisolierungwert(8), 15.5);
    EXPECT_EQ(k.gib_vdn_transformatorwert(8), 7.0);
    EXPECT_EQ(k.gib_vdn_schalterwert(2), 7.0);
    // 12 takes the 2 of kind 13, 9 the 1 of kind 10, and 6 the 5 of kind 7. 23 is 2 + 1 + 5 plus
    // the 1 of kind 16, so 9. 24 is 3 + 2 = 5 from kinds 1 and 0, and 25 is 9 + 5 = 14.
    const std::pair<int, double> stationen[] = {{12, 2}, {9, 1}, {6, 5}, {23, 9}, {24, 5}, {25, 14}};
    for (auto [art, wert] : stationen) {
        EXPECT_EQ(k.gib_vdn_stationstypwert(art), wert) << art;
        EXPECT_EQ(k.gib_vdn_feldwert(1, art), 2 * wert) << art;
    }
    // In the copy, counter 0 starts again from zero whatever was loaded (17 here), counter 2 stays
    // unset, and counter 4 is raised from 0 to 1.
    EXPECT_EQ(k.fschutz.gib(0), 0.0);
    EXPECT_EQ(k.fschutz.gib(2), NG);
    EXPECT_EQ(k.fschutz.gib(4), 1.0);

    const CGGDatensatz& l = kumuliert(leer);
    // A network without data gets station, field and cable sums of 0.0, while its transformer sum
    // stays unset. Counter 4 becomes 1 here too.
    for (int art : {6, 9, 12, 23, 24, 25}) {
        EXPECT_EQ(l.gib_vdn_stationstypwert(art), 0.0) << art;
        EXPECT_EQ(l.gib_vdn_feldwert(1, art), 0.0) << art;
    }
    EXPECT_EQ(l.gib_vdn_kabelisolierungwert(8), 0.0);
    EXPECT_EQ(l.gib_vdn_transformatorwert(8), NG);
    EXPECT_EQ(l.fschutz.gib(4), 1.0);
}

TEST_F(StatistiklaufTest, CancelledAccumulation)
{
    netz("1");
    AbbrechbaresLog log;
    log.fabgebrochen = true;
    setze_statistik_protokolle(&log, &log);
    EXPECT_TRUE(kumuliere_netzdaten());
}

TEST_F(StatistiklaufTest, NetworkCountersOfTheDistributedFaults)
{
    struct Fall {
        int auswirkung;
        int fehlerart;
        int32_t ausfallart;
        // NG means the counter was not touched. With auswirkung 0, fehlerart 6 still counts in 2
        // and 3 but not in 0 and 1; fehlerart 0 leaves counter 1 alone even when counter 0 is
        // raised.
        std::vector<double> zaehler;  // counters 0 to 3
    } faelle[] = {
        {1, 0, EINFACH, {1, NG, 1, NG}},
        {5, 2, EINFACH, {1, 1, 1, NG}},
        {17, 6, 100000005, {1, 1, 1, 1}},
        {18, 6, COMMON_MODE, {NG, NG, NG, NG}},
        {0, 0, EINFACH, {NG, NG, NG, NG}},
        {0, 6, EINFACH, {NG, NG, 1, 1}},
        {20, 5, EINFACH, {NG, NG, NG, NG}},
    };
    for (const Fall& f : faelle) {
        // Without this the unhandled faults of earlier rows would add up and the size check of 1
        // would fail.
        leere_lauf();
        auto n = netz("1");
        CStoerung& st = fall(n, 3, f.ausfallart);
        st.setze_auswirkung(f.auswirkung);
        st.setze_fehlerart(f.fehlerart);
        kumuliere_netzdaten();
        // Accumulation sets starting values. Clearing them lets a counter that no fault raised
        // read as NG.
        kumuliert(n).fschutz.loesche();
        verteile_stoerung(st);
        for (int k = 0; k <= 3; ++k) EXPECT_EQ(kumuliert(n).fschutz.gib(k), f.zaehler[static_cast<size_t>(k)]) << f.auswirkung << " " << k;
        // No evaluation instance exists, so the fault ends up unhandled, yet the network counters
        // are raised all the same.
        EXPECT_EQ(gib_nicht_behandelte_stoerungen().size(), 1u);
    }
}

TEST_F(StatistiklaufTest, FaultTakenByTwoInstances)
{
    auto* a = new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2);
    // 99999999 as treatment accepts faults whatever their own treatment is, so a and b both match
    // the first fault.
    auto* b = new CTestAuswertung(gib_auswertungsschluessel(2, 99999999), 2);
    auto* c = new CTestAuswertung(gib_auswertungsschluessel(2, 2), 3);
    auto n = netz("1");
    CStoerung& st = fall(n);
    CStoerung& kabel = fall(n, 3);
    CStoerung& andere = fall(n, 4);
    lade_stoerungen();
    kumuliere_netzdaten();
    EXPECT_TRUE(werte_stoerungen_aus());
    EXPECT_EQ(a->fstoerungen, std::vector<CStoerung*>{&st});
    EXPECT_EQ(b->fstoerungen, std::vector<CStoerung*>{&st});
    EXPECT_EQ(c->fstoerungen, std::vector<CStoerung*>{&kabel});
    EXPECT_EQ(gib_nicht_behandelte_stoerungen(), std::vector<CStoerung*>{&andere});
    // Counted per fault and not per taking instance: one fault is taken twice and one not at all,
    // and the counter is still 3.
    EXPECT_EQ(kumuliert(n).fschutz.gib(0), 3.0);
}

TEST_F(StatistiklaufTest, ErrorOfOneFaultIsLoggedAndTheRunGoesOn)
{
    infobasis_test::Sammler log;
    setze_statistik_protokolle(&log, &log);
    auto* a = new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2);
    auto n = netz("1");
    CStoerung& falsch = fall(n);
    // Set directly, so the bad duration is noticed only when the fault is evaluated.
    falsch.gib_fehlerorte().front()->setze_ausdauer_direkt(-1.0);
    CStoerung& gut = fall(n);
    lade_stoerungen();
    kumuliere_netzdaten();
    EXPECT_TRUE(werte_stoerungen_aus());
    EXPECT_EQ(log.zaehle("Fehler bei Stoerung"), 1);
    // The failed fault stays in the list of the instance, because it was entered before the error
    // arose.
    EXPECT_EQ(a->fstoerungen, (std::vector<CStoerung*>{&falsch, &gut}));
    // The failed fault's network counters were skipped.
    EXPECT_EQ(kumuliert(n).fschutz.gib(0), 1.0);
}

TEST_F(StatistiklaufTest, NoFaults)
{
    infobasis_test::Sammler log;
    setze_statistik_protokolle(&log, &log);
    // False says that there was nothing to evaluate; the caller can then leave out the output.
    EXPECT_FALSE(werte_stoerungen_aus());
    EXPECT_EQ(log.zaehle("Keine Stoerungen fuer Auswertung vorhanden !"), 1);
}

// A run that finds no fault writes no result file: none is created, and an
// earlier one stays as it was, with and without the dialog.
TEST_F(StatistiklaufTest, RunWithoutFaultsWritesNoFile)
{
    AbbrechbaresLog log;
    // A network is present, so the missing faults are the reason for stopping.
    netz("1");
    const QString neu = fverz.qpfad("neu.txt");
    ermittle_kenngroessen(neu, &log, nullptr);
    EXPECT_EQ(log.zaehle("Keine Stoerungen fuer Auswertung vorhanden !"), 1);
    EXPECT_EQ(log.zaehle("Ausgabe ..."), 0);
    EXPECT_FALSE(QFile::exists(neu));

    const QString alt = fverz.qpfad("alt.txt");
    orvesta::test::schreibe_datei(alt.toStdString(), "alt\n");
    ermittle_kenngroessen(alt, &log, nullptr);
    EXPECT_EQ(inhalt(alt), "alt\n");

    // The run without dialog takes its file name from the settings, so the setting has to point at
    // the old file.
    ASSERT_TRUE(setze_einstellung_wert("/VDN-Statistik/Ergebnisdatei", CQString(alt)));
    ASSERT_EQ(gib_ergebnisdatei(), alt);
    ermittle_kenngroessen_ohne_dialog();
    // Set back before the last check, since another test expects this name as the default.
    setze_einstellung_wert("/VDN-Statistik/Ergebnisdatei", CQString("zuv.txt"));
    EXPECT_EQ(inhalt(alt), "alt\n");
}

TEST_F(StatistiklaufTest, ResultRowsAndSummary)
{
    infobasis_test::Sammler log;
    setze_statistik_protokolle(&log, &log);
    // A reference quantity of 0.0 together with one fault makes the rate impossible to form. The
    // class is logged and ignored, and the next one still writes its row.
    new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2, "Freileitung", 0.0);  // no population
    new CTestAuswertung(gib_auswertungsschluessel(2, 2), 3, "Kabel", 5.0);
    auto n = netz("1");
    fall(n);
    // Built by hand, because fall() would give the fault a location.
    CStoerung& ohne_ort = stoerung();
    ohne_ort.setze_schluessel(n->schluessel);
    ohne_ort.setze_gg(n);
    gib_alle_stoerungen().push_back(&ohne_ort);
    CStoerung& schalter = fall(n, 20);
    schalter.gib_fehlerorte().front()->setze_ltg(2);
    // The key now says voltage group 3, so the overhead line instance of group 2 does not take the
    // fault although its location is of kind 2.
    schalter.setze_schluessel(netz_test::schluessel(3, "10042", "1", 2016, 2));
    fall(n, 4);
    lade_stoerungen();
    kumuliere_netzdaten();
    werte_stoerungen_aus();
    std::ostringstream os;
    schreibe_ergebnis(os);
    const std::string text = os.str();
    // The cable row appears with no faults at all, since its quantity of 5.0 is given.
    EXPECT_EQ(text.rfind(" 20;kompensiert;Kabel;", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_EQ(log.zaehle("Freileitung  20 kV kompensiert: 1 (1)"), 1);
    EXPECT_EQ(log.zaehle("Kabel  20 kV kompensiert: 0 (0)"), 1);
    EXPECT_EQ(log.zaehle("Fehler bei Auswertungsklasse Freileitung  20 kV kompensiert"), 1);
    EXPECT_EQ(log.zaehle("Keine Grundgesamtheit bei 1 Stoerungen"), 1);
    EXPECT_EQ(log.zaehle("Auswertungsklasse wird ignoriert!"), 1);
    // Unhandled are the fault without location, the one moved to group 3 and the one of kind 4.
    // One of the three is not relevant, which leaves one each at 20 kV and 30 kV.
    EXPECT_EQ(log.zaehle("Nicht behandelt: 3"), 1);
    EXPECT_EQ(log.zaehle("Davon nicht Zuv-relevant: 1"), 1);
    EXPECT_EQ(log.zaehle(" 20 kV: 1"), 1);
    EXPECT_EQ(log.zaehle(" 30 kV: 1"), 1);
    EXPECT_EQ(log.zaehle("freileitung: 1"), 1);
}

TEST_F(StatistiklaufTest, ResultFileReplacedOnlyOnSuccess)
{
    infobasis_test::Sammler log;
    setze_statistik_protokolle(&log, &log);
    new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2);
    const QString datei = fverz.qpfad("zuv.txt");
    // The old content tells replacement and preservation apart.
    orvesta::test::schreibe_datei(datei.toStdString(), "alt\n");
    EXPECT_TRUE(schreibe_ergebnisdatei(datei));
    EXPECT_EQ(inhalt(datei).rfind(" 20;kompensiert;Testklasse;", 0), 0u);

    AbbrechbaresLog abbruch;
    abbruch.fabgebrochen = true;
    setze_statistik_protokolle(&abbruch, &abbruch);
    orvesta::test::schreibe_datei(datei.toStdString(), "alt\n");
    // Cancelling reports failure and must leave the earlier result as it was, with no half-written
    // rows.
    EXPECT_FALSE(schreibe_ergebnisdatei(datei));
    EXPECT_EQ(inhalt(datei), "alt\n");
    // Back to the first protocol, so that the message about the unwritable file is counted there.
    setze_statistik_protokolle(&log, &log);

    // The directory does not exist and is not created for the result.
    const QString gesperrt = fverz.qpfad("fehlt/zuv.txt");
    EXPECT_FALSE(schreibe_ergebnisdatei(gesperrt));
    EXPECT_EQ(log.zaehle("kann nicht geschrieben werden"), 1);
    EXPECT_FALSE(QFile::exists(gesperrt));
}

TEST_F(StatistiklaufTest, RunWithDialog)
{
    AbbrechbaresLog log;
    auto n = netz("1");
    fall(n);
    const QString datei = fverz.qpfad("ergebnis.txt");
    // An empty file name evaluates the faults but skips the output step.
    ermittle_kenngroessen(QString(), &log, nullptr);
    EXPECT_EQ(gib_auswertungs_stoerungen().size(), 1u);
    EXPECT_EQ(log.zaehle("Auswerten ..."), 1);
    EXPECT_EQ(log.zaehle("Ausgabe ..."), 0);
    EXPECT_EQ(kumuliert(n).fschutz.gib(0), 1.0);
    // The counter was raised in the accumulated copy; the loaded network still has none.
    EXPECT_EQ(n->fschutz.gib(0), NG);

    ermittle_kenngroessen(datei, &log, nullptr);
    EXPECT_EQ(log.zaehle("Ausgabe ..."), 1);
    // The file is created even though there are no rows to write, unlike in a run without faults.
    EXPECT_EQ(inhalt(datei), "");  // no evaluation class created

    QFile::remove(datei);
    log.fabgebrochen = true;
    ermittle_kenngroessen(datei, &log, nullptr);
    EXPECT_FALSE(QFile::exists(datei));
    // Still 2 from the first two runs: the cancelled one stops before accumulation begins.
    EXPECT_EQ(log.zaehle("Netzdaten kummulieren ..."), 2);
}

TEST_F(StatistiklaufTest, RunWithoutDialogRebuildsTheNetworkMap)
{
    infobasis_test::Sammler log;
    setze_statistik_protokolle(&log, &log);
    // Loaded but not entered in the network map, which is cleared below as well. The run can find
    // the fault only by building the map itself.
    auto n = netz_test::geladen(netz_test::schluessel(2, "10042", "1", 2016, 2), 1);
    CStoerung& st = fall(n);
    gib_statistik_netze().clear();
    EXPECT_EQ(gib_ergebnisdatei(), QStringLiteral("zuv.txt"));
    ermittle_kenngroessen_ohne_dialog();
    // The run without dialog leaves both protocols unset, so a caller that wants them later has to
    // set them again.
    EXPECT_EQ(gib_statistik_protokoll(), nullptr);
    EXPECT_EQ(gib_statistik_dateiprotokoll(), nullptr);
    EXPECT_EQ(gib_auswertungs_stoerungen(), std::vector<CStoerung*>{&st});
    // The run's own protocol lines stay away (errors of a class without
    // reference quantities still reach the program's log).
    EXPECT_EQ(log.zaehle("Netzdaten kummulieren ..."), 0);
    EXPECT_EQ(log.zaehle("Ausgabe ..."), 0);
    // The relative default name is resolved in the temporary working directory.
    EXPECT_TRUE(QFile::exists(fverz.qpfad("zuv.txt")));
}

}  // namespace
