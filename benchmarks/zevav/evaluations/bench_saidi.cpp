// SAIFI, SAIDI and ASIDI of the customer reliability evaluation over
// 1 000 000 faults of three stages each in 200 networks, for the three
// thresholds (1, 3 and 5 minutes): through the evaluation class, and as
// the server computes it for a desktop client (request written by the
// client object, the server's factory, the answer read back). The bare
// limit is one hand-written loop over plain structs holding the stages'
// values, computing the same three figures per threshold. The class reads
// the faults on several threads; its counter "threads" says how many.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "evaluations/auswertungsfabrik.h"
#include "zevav/evaluations/causwertdisqtyvok.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdnnetzwerte.h"

#include "o2_zevav_auswertung.pb.h"

#include <QDateTime>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace orvesta::bench;

constexpr int kStoerungen = 1000000;
constexpr int kStufen = 3;
constexpr const char* kEvu = "20099";
constexpr int kJahr = 2023;
constexpr double kKunden = 5000.0;
constexpr double kLeistung = 40.0;

// A stage as plain data: begin and end in seconds of the year, customers,
// customer-minutes and MVA-minutes.
struct SStufe {
    int beginn;
    int ende;
    double kunden;
    double kundenminuten;
    double mvaminuten;
};
struct SFall {
    std::array<SStufe, kStufen> stufen;
};

struct SDaten {
    QString fehler;
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    std::vector<CStoerung*> stoerungen;
    std::vector<SFall> faelle;
};

int sekunden_im_jahr(const CZeitVDN& z)
{
    const QDateTime t(QDate(z.gib_jahr(), z.gib_monat(), z.gib_tag()),
                      QTime(z.gib_stunde(), z.gib_minute(), z.gib_sekunde()), Qt::UTC);
    return static_cast<int>(QDateTime(QDate(kJahr, 1, 1), QTime(0, 0), Qt::UTC).secsTo(t));
}

const SDaten& gib_daten()
{
    static const SDaten d = [] {
        SDaten e;
        e.fehler = starte_bench_datenbank("bench_zevav");
        if (e.fehler.isEmpty()) e.fehler = lege_sitzung_an();
        if (!e.fehler.isEmpty()) return e;
        for (int n = 1; n <= NETZE; ++n) {
            CSchluessel k;
            k.spgruppe = E_SPG_20KV;
            k.sternpunkt = static_cast<ESternpunkt>(2);
            k.netzart = static_cast<ENetzart>(2);
            k.erdschluss = static_cast<EErdschlusserfassung>(1);
            k.erdseil = E_ERDSEIL_1;
            k.evunummer = CQString(kEvu);
            k.netz_nr = CQString(QStringLiteral("T%1").arg(n));
            k.jahr = kJahr;
            auto netz = CGGDatensaetze::neuesNetz(k);
            if (!netz) {
                e.fehler = QStringLiteral("network not created");
                return e;
            }
            netz->setze_schema(1);
            netz->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, kKunden);
            netz->setze_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, kLeistung);
            e.netze.push_back(netz);
        }
        std::vector<CStoerung*> vorher;
        vorher.swap(gib_alle_stoerungen());
        e.stoerungen.reserve(kStoerungen);
        e.faelle.reserve(kStoerungen);
        for (int i = 0; i < kStoerungen; ++i) {
            const auto& netz = e.netze[static_cast<size_t>(i % NETZE)];
            auto* st = new CStoerung(1, static_cast<int>(E_SPG_20KV));
            st->setze_schluessel(netz->schluessel);
            st->setze_gg(netz);
            st->setze_anlass_nr(1 + i % 9);
            st->setze_unterbrechung(1);
            st->setze_vdnrelevant(true);
            const CZeitVDN beginn(1 + i % 28, 1 + (i / 28) % 12, kJahr, (i * 7) % 24, (i * 13) % 60, 0, 0);
            st->setze_ta(beginn);
            SFall fall{};
            for (int s = 0; s < kStufen; ++s) {
                CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
                vu->setze_vutyp(0);
                // Spans from 20 s to 13 min, so that every threshold splits them.
                CZeitVDN b = beginn;
                b.addiere_sekunden(s * 10);
                CZeitVDN en = b;
                en.addiere_sekunden(20 + (i % 40) * 20 - s * 5);
                vu->setze_beginn_direkt(b);
                vu->setze_ende_direkt(en);
                const uint32_t kunden = static_cast<uint32_t>(10 + (i * 37 + s * 11) % 300);
                vu->setze_anz_unterbr_kunden_direkt(kunden);
                const double mva = 0.25 + ((i + s) % 12) * 0.1;
                vu->setze_unterbr_scheinleistung_direkt(mva);
                const int sb = sekunden_im_jahr(b);
                const int se = sekunden_im_jahr(en);
                fall.stufen[static_cast<size_t>(s)] = {sb, se, static_cast<double>(kunden), vu->gib_ausgef_kundenmin(),
                                                       vu->gib_ausgef_mvamin()};
            }
            e.stoerungen.push_back(st);
            e.faelle.push_back(fall);
        }
        gib_alle_stoerungen().swap(vorher);
        return e;
    }();
    return d;
}

std::unique_ptr<CAuswertungen> neue_auswertung()
{
    auto a = std::make_unique<CAuswertDisqTYVOK>();
    a->setze_jahr(kJahr);
    a->setze_auswerteevu(CQString(kEvu));
    a->setze_auswertespg(20);
    // SAIFI, SAIDI, ASIDI.
    for (int i = 0; i < a->erg_all; ++i) {
        const int id = a->ergall[i].first;
        a->ergall[i].second = id == 367 || id == 368 || id == 371;
    }
    a->baue_aktive_varianten();
    return a;
}

// Per threshold SAIFI, SAIDI, ASIDI.
using Werte = std::array<std::array<double, 3>, 3>;

Werte werte_der_zeilen(CAuswertungen& a)
{
    Werte w{};
    int z = 0;
    for (bool ok = a.erste_zeile(); ok && z < 3; ok = a.naechste_zeile(), ++z)
        for (int c = 0; c < 3; ++c) w[z][c] = a.value_vector.value(a.var_col + c).toDouble();
    return w;
}

bool gleich(const Werte& a, const Werte& b)
{
    for (int z = 0; z < 3; ++z)
        for (int c = 0; c < 3; ++c)
            if (std::fabs(a[z][c] - b[z][c]) > 1e-9 * std::max(1.0, std::fabs(b[z][c]))) return false;
    return true;
}

Werte bare_loop(const std::vector<SFall>& faelle)
{
    // Sustained interruptions: the span of the fault's stages above 60,
    // 180 and 300 s.
    constexpr std::array<int, 3> grenzen = {60, 180, 300};
    std::array<double, 3> kunden{}, minuten{}, mvamin{};
    for (const SFall& f : faelle) {
        int beginn = f.stufen[0].beginn;
        int ende = f.stufen[0].ende;
        for (const SStufe& s : f.stufen) {
            beginn = std::min(beginn, s.beginn);
            ende = std::max(ende, s.ende);
        }
        const int spanne = ende - beginn;
        for (int t = 0; t < 3; ++t) {
            if (spanne <= grenzen[static_cast<size_t>(t)]) continue;
            for (const SStufe& s : f.stufen) {
                kunden[static_cast<size_t>(t)] += s.kunden;
                minuten[static_cast<size_t>(t)] += s.kundenminuten;
                mvamin[static_cast<size_t>(t)] += s.mvaminuten;
            }
        }
    }
    const double n = kKunden * NETZE;
    const double sr = kLeistung * NETZE;
    Werte w{};
    for (size_t t = 0; t < 3; ++t) w[t] = {kunden[t] / n, minuten[t] / n, mvamin[t] / sr};
    return w;
}

template <class System>
void vergleiche(benchmark::State& state, System system_lauf)
{
    const SDaten& d = gib_daten();
    if (!d.fehler.isEmpty()) {
        state.SkipWithError(d.fehler.toStdString().c_str());
        return;
    }
    std::vector<CStoerung*> vorher = d.stoerungen;
    vorher.swap(gib_alle_stoerungen());
    Werte system_werte{};
    Werte bare_werte{};
    auto system = [&] { system_werte = system_lauf(); };
    auto bare = [&] { bare_werte = bare_loop(d.faelle); };
    miss_paarweise(state, kStoerungen, SOhneVorbereitung(), system, bare);
    gib_alle_stoerungen().swap(vorher);
    if (!gleich(system_werte, bare_werte)) {
        state.SkipWithError("the evaluation and the bare loop give different indices");
        return;
    }
    state.counters["faults"] = kStoerungen;
    state.counters["SAIDI_3min"] = system_werte[1][1];
}

void SaidiAuswertung(benchmark::State& state)
{
    std::unique_ptr<CAuswertungen> a = neue_auswertung();
    vergleiche(state, [&] {
        a->werte_aus(false);
        return werte_der_zeilen(*a);
    });
    // The threads the class read the faults with.
    if (const auto* t = dynamic_cast<const CAuswertDisqTYVOK*>(a.get())) state.counters["threads"] = t->gib_threadzahl();
}

void SaidiAmServer(benchmark::State& state)
{
    vergleiche(state, [] {
        std::unique_ptr<CAuswertungen> client = neue_auswertung();
        o2_zevav::MAuswertungAnfrage anfrage;
        anfrage.set_class_id(CAuswertDisqTYVOK::METHODE);
        client->rpcSerialize(&anfrage);
        SAuswertungsSitzung sitzung;
        sitzung.darf_lesen = [](int32_t) { return true; };
        o2_zevav::MAuswertungAntwort antwort;
        CAuswertungsfabrik::rechne(anfrage, sitzung, antwort);
        client->rpcDeserialize(antwort);
        return werte_der_zeilen(*client);
    });
}

}  // namespace

BENCHMARK(SaidiAuswertung)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(SaidiAmServer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
