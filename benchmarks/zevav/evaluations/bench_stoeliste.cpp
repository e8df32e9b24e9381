// The fault-list evaluation over the benchmark faults (ORVESTA_BENCH_STOERUNGEN,
// default 100 000) with every offered column shown: the list built (filters,
// row keys, one cell per column) and read row by row as the result table
// does. The bare limit is a hand-written loop over plain structs holding the
// faults' values, which forms the same keyed rows of the same width (number,
// network, begin, codes and texts as cells) and reads them back.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/zevav/model/modell_stoerungen.h"

#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <QDateTime>
#include <QVariant>

#include <map>
#include <tuple>
#include <vector>

namespace {

using namespace orvesta::bench;

// The values a fault row shows, as plain data.
struct SFaktum {
    unsigned jahr;
    QString evu;
    QString netz;
    int spgruppe;
    QString nummer;
    QDateTime beginn;
    int anlass;
    int auswirkung;
    int fehlerart;
    int unterbrechung;
    QString bemerkung;
    QString ersterfasser;
};

using Schluessel = std::tuple<unsigned, QString, int, QString>;

void Stoeliste(benchmark::State& state)
{
    const SModellStoerungen& u = gib_modell_stoerungen();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    // The faults in memory for the run; put back afterwards.
    std::vector<CStoerung*> vorher = u.stoerungen;
    vorher.swap(gib_alle_stoerungen());

    CAuswertStoeliste liste(nullptr, CQString());
    liste.setze_auswerteevu(CQString("Alle"));
    liste.setze_auswertespg(20);
    liste.erg_typ.clear();
    for (const auto& angebot : liste.ergall) liste.erg_typ << angebot.first;
    liste.erg_col = liste.erg_typ.size();
    const int breite = liste.erg_col;

    std::vector<SFaktum> fakten;
    fakten.reserve(u.stoerungen.size());
    for (const CStoerung* st : u.stoerungen) {
        const CSchluessel& k = st->gib_gg()->gib_schluessel_wert();
        fakten.push_back({k.jahr, QString(k.evunummer), QString(k.netz_nr), static_cast<int>(k.spgruppe),
                          QString(st->gib_o()), st->gib_ta().gib_qdatetime(), st->gib_anlass(), st->gib_auswirkung(),
                          st->gib_fehlerart(), st->gib_unterbrechung(), QString(st->gib_bemerkung()),
                          QString(st->gib_userersteaenderung())});
    }

    int zeilen_system = 0;
    int zeilen_bare = 0;
    auto system = [&] {
        liste.auswerten();
        int n = 0;
        for (bool ok = liste.erste_zeile(); ok; ok = liste.naechste_zeile()) n += liste.value_vector.isEmpty() ? 0 : 1;
        zeilen_system = n;
    };
    auto bare = [&] {
        std::map<Schluessel, std::vector<QVariant>> zeilen;
        for (const SFaktum& f : fakten) {
            std::vector<QVariant> zeile(static_cast<size_t>(breite));
            const QVariant werte[] = {f.nummer,   f.beginn,        f.anlass,       f.auswirkung,
                                      f.fehlerart, f.unterbrechung, f.bemerkung,    f.ersterfasser};
            for (int j = 0; j < breite; ++j) zeile[static_cast<size_t>(j)] = werte[j % 8];
            zeilen[Schluessel(f.jahr, f.netz, f.spgruppe, f.nummer)] = std::move(zeile);
        }
        int n = 0;
        QVector<QVariant> gelesen;
        for (const auto& z : zeilen) {
            gelesen.clear();
            gelesen << std::get<0>(z.first) << std::get<1>(z.first) << std::get<2>(z.first) << std::get<3>(z.first);
            for (const QVariant& v : z.second) gelesen << v;
            n += gelesen.isEmpty() ? 0 : 1;
        }
        zeilen_bare = n;
    };
    miss_paarweise(state, static_cast<std::int64_t>(u.stoerungen.size()), SOhneVorbereitung(), system, bare);
    gib_alle_stoerungen().swap(vorher);
    if (zeilen_system != zeilen_bare) {
        state.SkipWithError("the list and the bare loop hold different numbers of rows");
        return;
    }
    state.counters["faults"] = static_cast<double>(u.stoerungen.size());
    state.counters["columns"] = breite;
}

}  // namespace

BENCHMARK(Stoeliste)->UseManualTime()->Unit(benchmark::kMillisecond);
