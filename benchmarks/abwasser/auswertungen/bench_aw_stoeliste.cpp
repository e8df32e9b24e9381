// The sewage fault list's run (berechne through berechne_lokal) over 100 000
// faults of one network (300 in the small run) with the report content, the
// report time, the network name and the mandatory-entries status shown. The
// bare limit forms the same cells for plain structs under a plain sorted
// key.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/sektor_benchumgebung.h"
#include "benchmarks/support/stoeliste_roh.h"

#include "tests/abwasser/model/aw_testzugriff.h"

#include "abwasser/evaluations/cawauswertstoeliste.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"

#include <QDateTime>
#include <QVariant>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

struct SUmgebung : SSektorBenchBasis<orvesta::test::awmodell::CAWTestZugriff> {
    int anzahl = 0;

    // Faults go before networks, since each fault was given a pointer to its network. The base's
    // function is hidden by this one and needs the qualified call; unqualified, it would recurse.
    void raeume_auf()
    {
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        SSektorBenchBasis::raeume_auf();
    }
};

// On false the reason is in fehler where one is known, and anzahl stays 0.
bool richte_umgebung_ein(SUmgebung& u)
{
    if (!u.richte_ein("bench_abwasser")) return false;
    // The accessor reports its own failure separately; copying it here lets the benchmark's abort
    // check see it.
    if (!u.zugriff->ffehler.isEmpty()) u.fehler = u.zugriff->ffehler;
    if (!u.fehler.isEmpty()) return false;
    u.anzahl = static_cast<int>(bench_groesse(100000, 300));
    return true;
}

SUmgebung& umgebung() { return einmalige_benchumgebung<SUmgebung>(richte_umgebung_ein); }

void BM_AWStoerungsliste(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (bench_abbruch(state, u.fehler)) return;
    auto* netz = new CAWNetz(CAWSchluessel(CQString("0815"), CQString("001"), 2024));
    netz->setze_id(1);
    netz->setze_string(e_an_s_netzname, CQString("Nord"));
    netz->setze_gelesen(true);
    CAWNetze::fuege_netz_an(netz);
    CAWNetze::aktualisiere_felder();
    std::vector<SRohStoerung> roh;
    const CZeitVDN meldezeit(CQString("10.03.2024 12:00:00"));
    // Each fault gets a plain twin with the same values, so both sides form equal cells. The
    // contents repeat every nine faults: i = 10 gives "Inhalt 1" again.
    for (int i = 0; i < u.anzahl; ++i) {
        auto* s = new CAWStoerung(netz->gib_schluessel());
        s->setze_netz(netz);
        s->setze_nummer(CQString(QString::number(i)));
        s->setze_id(i + 10);
        const QString inhalt = QStringLiteral("Inhalt %1").arg(i % 9);
        s->setze_string(e_as_s_meld_inhalt, CQString(inhalt));
        s->setze_zeit(e_as_v_meld_zeit, meldezeit);
        s->setze_meldezeit(meldezeit);
        s->setze_gelesen(true);
        CAWStoerung::fuege_stoerung_an(s);
        roh.push_back({QStringLiteral("0815"), QStringLiteral("001"), QString::number(i), inhalt, QStringLiteral("Nord"),
                       meldezeit.gib_qdatetime()});
    }
    CAWAuswertStoeliste liste(nullptr, CQString());
    // Has to match the year in the network's key above, which the faults take over.
    liste.setze_jahr(2024);
    liste.setze_netzfilter(CQString("Alle"));
    // Assigns every entry, so columns that were on before are switched off and exactly these four
    // can remain. The choice has to stand before baue_aktive_varianten is called.
    for (auto& e : liste.ergall)
        e.second = e.first == e_an_s_netzname || e.first == e_as_v_meld_zeit ||
                   e.first == e_as_s_meld_inhalt || e.first == 5001;
    liste.baue_aktive_varianten();

    TabelleRoh tabelle;
    std::size_t zeilen_system = 0;
    std::size_t zeilen_bare = 0;
    miss_paarweise(
        state, u.anzahl, SOhneVorbereitung{},
        [&] {
            liste.berechne_lokal();
            zeilen_system = liste.fergebnisse.size();
        },
        [&] {
            // The mandatory-entries status.
            zeilen_bare = bilde_rohtabelle(roh, tabelle, 4, [](std::vector<QVariant>& zellen) {
                // A constant stands in for the status here, so the bare side pays for the cell but
                // not for working out its value.
                zellen.push_back(QVariant(QStringLiteral("ok")));
            });
        });
    // Compares the counts of the last round. There is no return here, so the lists below are
    // emptied after a mismatch as well.
    if (zeilen_system != zeilen_bare) state.SkipWithError("system and bare built different row counts");
    // Both lists outlive this function, and the benchmark library may call it more than once;
    // leftover faults would add to the next call's and make its row count differ from the bare
    // one.
    CAWStoerung::loesche_alle_stoerungen();
    CAWNetze::loesche_alle_netze();
}

}  // namespace

BENCHMARK(BM_AWStoerungsliste)->UseManualTime()->Unit(benchmark::kMillisecond);
