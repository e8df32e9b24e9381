// The water fault list's run (auswerten through berechne_lokal) over 100 000
// faults of one network (300 in the small run) with the network name, the
// report time and the report content shown. The bare limit forms the same
// cells for plain structs under a plain sorted key.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/sektor_benchumgebung.h"
#include "benchmarks/support/stoeliste_roh.h"

#include "tests/wasser/model/wasser_testzugriff.h"

#include "wasser/evaluations/cwasserauswertstoeliste.h"
#include "wasser/evaluations/cwasserawinterface.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"

#include <QDateTime>
#include <QVariant>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Fills the fault registry and a vector of plain structs with the same values, then times the
// list's evaluation against building the same table from the structs. These column numbers tie the
// steps together: kMeldezeit and kInhalt are used to set the fields of a fault, and all three pick
// the shown columns in the list's ergall. The environment is set up through umgebung, whereas the
// network and faults belong to a single benchmark call and are removed at its end. The two row
// counts must agree, or the result is reported as an error.
constexpr int kNetzname = 31;
constexpr int kMeldezeit = 115;
constexpr int kInhalt = 116;

struct SUmgebung : SSektorBenchBasis<orvesta::test::wassermodell::CWasserTestZugriff> {
    int anzahl = 0;

    // Faults go before the networks, because each was given its network as a raw pointer, and both
    // go before the base tears down its part. The qualified call is needed: without it the method
    // would call itself.
    void raeume_auf()
    {
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
        SSektorBenchBasis::raeume_auf();
    }
};

// Returns true only when the environment is usable. An error text from the test access object is
// copied into u.fehler, which the benchmark checks before it touches any model object; anzahl is
// set only on success.
bool richte_umgebung_ein(SUmgebung& u)
{
    if (!u.richte_ein("bench_wasser_auswertungen")) return false;
    // The evaluations take their pressure-stage preset from the water hooks.
    installiere_wasser_hooks();
    if (!u.zugriff->ffehler.isEmpty()) u.fehler = u.zugriff->ffehler;
    if (!u.fehler.isEmpty()) return false;
    u.anzahl = static_cast<int>(bench_groesse(100000, 300));
    return true;
}

SUmgebung& umgebung() { return einmalige_benchumgebung<SUmgebung>(richte_umgebung_ein); }

void BM_WasserStoerungsliste(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (bench_abbruch(state, u.fehler)) return;
    // The network gets its name before lese_netze runs and is looked up only afterwards. The
    // faults below take both their key and their network pointer from the one found here.
    u.zugriff->netz("0815", "001", 2024, 2)->setze_netzname(CQString("Nord"));
    CWasserNetze::lese_netze();
    CWasserNetz* netz = CWasserNetze::suche_netz(2024, CQString("0815"), CQString("001"));
    if (!netz) {
        state.SkipWithError("no network");
        return;
    }
    std::vector<SRohStoerung> roh;
    const CZeitVDN meldezeit(CQString("10.03.2024 12:00:00"));
    // Each round builds a fault and its plain twin from the same values, so both sides have the
    // same cells to form. The report time is equal for all and the content repeats every nine
    // faults (0, 9 and 18 share "Inhalt 0"), so only the number tells all faults apart.
    for (int i = 0; i < u.anzahl; ++i) {
        auto* s = new CWasserStoerung(netz->gib_schluessel());
        s->setze_netz(netz);
        s->setze_nummer(CQString(QString::number(i)));
        const QString inhalt = QStringLiteral("Inhalt %1").arg(i % 9);
        s->setze_string(kInhalt, CQString(inhalt));
        s->setze_zeit(kMeldezeit, meldezeit);
        s->setze_meldezeit(meldezeit);
        s->setze_vollstaendig_gelesen(true);
        CWasserStoerungen::melde_stoerung_an(s);
        roh.push_back({QStringLiteral("0815"), QStringLiteral("001"), QString::number(i), inhalt, QStringLiteral("Nord"),
                       meldezeit.gib_qdatetime()});
    }
    CWasserAuswertStoeliste liste(nullptr, CQString());
    liste.setze_jahr(2024);
    liste.setze_netzbetreiber(CQString("Alle"));
    // Assigns every entry, not just the three wanted ones, so that columns switched on by default
    // are switched off as well.
    for (auto& e : liste.ergall) e.second = e.first == kNetzname || e.first == kMeldezeit || e.first == kInhalt;
    liste.baue_aktive_varianten();

    TabelleRoh tabelle;
    std::size_t zeilen_system = 0;
    std::size_t zeilen_bare = 0;
    miss_paarweise(
        state, u.anzahl, SOhneVorbereitung{},
        [&] {
            // The same list object is evaluated again in each run. The row count is assigned, not
            // added up, so after the measuring it holds the count of the last run.
            liste.berechne_lokal();
            zeilen_system = liste.fzellenzeilen.size();
        },
        [&] { zeilen_bare = bilde_rohtabelle(roh, tabelle, 3, [](std::vector<QVariant>&) {}); });
    if (zeilen_system != zeilen_bare) state.SkipWithError("system and bare built different row counts");
    // The benchmark library may call this function several times. Faults left behind would join
    // the next call's list, while roh starts empty again, and the row counts would drift apart.
    CWasserStoerungen::loesche_alle_stoerungen();
    CWasserNetze::loesche_alle();
}

}  // namespace

BENCHMARK(BM_WasserStoerungsliste)->UseManualTime()->Unit(benchmark::kMillisecond);
