// SAIFI, SAIDI and ASIDI of the customer reliability evaluation over
// 1 000 000 faults of three stages each in 200 networks, for the three
// thresholds (1, 3 and 5 minutes). The bare limit is a hand-written loop
// over plain structs holding the stages' values, computing the same three
// figures per threshold.
//   SaidiAuswertung/threads:n  the evaluation class on n threads against
//                              the hand loop on as many threads (the
//                              faults cut into n ranges, summed in order);
//                              n = 1 is the figure that counts
//   SaidiAmServer              a desktop client's call through the server
//                              (kora_server's data pump and gRPC server in
//                              this process, on loopback, with a session)
//                              against a bare gRPC service that runs the
//                              hand loop and answers with a reply of the
//                              server's reply's size
// Each reports the peak resident memory of the process (peak_bytes, also
// per fault) and the heap the faults themselves take (model_bytes_per_fault).
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/rohserver.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/grpcserver.h"
#include "O2_server_Zevav/serverkonsole.h"
#include "tests/O2_server_Zevav/sperrclients.h"

#include "evaluations/auswertungswert_nachricht.h"
#include "evaluations/cserverauswertungadapter.h"
#include "zevav/db/auswertung_fassade.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/evaluations/causwertdisqtyvok.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdnnetzwerte.h"

#include "o2_zevav_auswertung.grpc.pb.h"
#include "o2_zevav_auswertung.pb.h"

#include <grpcpp/grpcpp.h>

#include <QDateTime>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace orvesta::bench;

int gib_anzahl() { return static_cast<int>(bench_groesse(1000000, 5000)); }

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
    // Heap of the faults with their stages, per fault.
    double modell_bytes_je_fall = 0;
};

int sekunden_im_jahr(const CZeitVDN& z)
{
    const QDateTime t(QDate(z.gib_jahr(), z.gib_monat(), z.gib_tag()),
                      QTime(z.gib_stunde(), z.gib_minute(), z.gib_sekunde()), Qt::UTC);
    return static_cast<int>(QDateTime(QDate(kJahr, 1, 1), QTime(0, 0), Qt::UTC).secsTo(t));
}

double heap_bytes()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// Not const: the fault list is swapped into the store for a run.
const SDaten& gib_daten()
{
    static SDaten d = [] {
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
        const int anzahl = gib_anzahl();
        std::vector<CStoerung*> vorher;
        vorher.swap(gib_alle_stoerungen());
        e.stoerungen.reserve(static_cast<size_t>(anzahl));
        e.faelle.reserve(static_cast<size_t>(anzahl));
        const double heap_vorher = heap_bytes();
        for (int i = 0; i < anzahl; ++i) {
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
        e.modell_bytes_je_fall = (heap_bytes() - heap_vorher) / std::max(1, anzahl);
        gib_alle_stoerungen().swap(vorher);
        return e;
    }();
    return d;
}

std::unique_ptr<CAuswertDisqTYVOK> neue_auswertung()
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

// Per threshold: customers, customer-minutes and MVA-minutes of the
// sustained interruptions.
struct SSummen {
    std::array<double, 3> kunden{}, minuten{}, mvamin{};
};

SSummen summiere(const SFall* anfang, const SFall* ende)
{
    // Sustained interruptions: the span of the fault's stages above 60,
    // 180 and 300 s.
    constexpr std::array<int, 3> grenzen = {60, 180, 300};
    SSummen s;
    for (const SFall* f = anfang; f != ende; ++f) {
        int beginn = f->stufen[0].beginn;
        int schluss = f->stufen[0].ende;
        for (const SStufe& st : f->stufen) {
            beginn = std::min(beginn, st.beginn);
            schluss = std::max(schluss, st.ende);
        }
        const int spanne = schluss - beginn;
        for (size_t t = 0; t < 3; ++t) {
            if (spanne <= grenzen[t]) continue;
            for (const SStufe& st : f->stufen) {
                s.kunden[t] += st.kunden;
                s.minuten[t] += st.kundenminuten;
                s.mvamin[t] += st.mvaminuten;
            }
        }
    }
    return s;
}

// The hand loop on faeden threads, each over one range of the faults, the
// ranges' sums added in order.
Werte bare_loop(const std::vector<SFall>& faelle, int faeden)
{
    const size_t n = static_cast<size_t>(std::max(1, faeden));
    std::vector<SSummen> teil(n);
    const size_t je = (faelle.size() + n - 1) / n;
    auto rechne = [&](size_t t) {
        const size_t a = std::min(faelle.size(), t * je);
        const size_t b = std::min(faelle.size(), a + je);
        teil[t] = summiere(faelle.data() + a, faelle.data() + b);
    };
    std::vector<std::thread> helfer;
    for (size_t t = 1; t < n; ++t) helfer.emplace_back(rechne, t);
    rechne(0);
    for (std::thread& h : helfer) h.join();
    SSummen s;
    for (const SSummen& x : teil)
        for (size_t t = 0; t < 3; ++t) {
            s.kunden[t] += x.kunden[t];
            s.minuten[t] += x.minuten[t];
            s.mvamin[t] += x.mvamin[t];
        }
    const double kunden = kKunden * NETZE;
    const double leistung = kLeistung * NETZE;
    Werte w{};
    for (size_t t = 0; t < 3; ++t) w[t] = {s.kunden[t] / kunden, s.minuten[t] / kunden, s.mvamin[t] / leistung};
    return w;
}

// The faults of the data in the store while the object lives (the lists
// swapped, not copied: the peak stays the data's).
class CFaelleImSpeicher {
public:
    explicit CFaelleImSpeicher(const SDaten& d) : fliste(const_cast<std::vector<CStoerung*>&>(d.stoerungen))
    {
        fliste.swap(gib_alle_stoerungen());
    }
    ~CFaelleImSpeicher() { gib_alle_stoerungen().swap(fliste); }
    CFaelleImSpeicher(const CFaelleImSpeicher&) = delete;
    CFaelleImSpeicher& operator=(const CFaelleImSpeicher&) = delete;

private:
    std::vector<CStoerung*>& fliste;
};

void zaehle_speicher(benchmark::State& state, const SDaten& d, double spitze_vorher)
{
    const double spitze = bench_spitzenspeicher_bytes();
    const double n = static_cast<double>(d.stoerungen.size());
    state.counters["faults"] = n;
    state.counters["peak_bytes"] = spitze;
    state.counters["peak_bytes_per_fault"] = spitze / n;
    state.counters["model_bytes_per_fault"] = d.modell_bytes_je_fall;
    // What the timed runs added to the peak.
    state.counters["run_peak_growth_bytes"] = spitze - spitze_vorher;
}

template <class System, class Bare>
void vergleiche(benchmark::State& state, const SDaten& d, System system_lauf, Bare bare_lauf)
{
    const double spitze_vorher = bench_spitzenspeicher_bytes();
    const auto anzahl = static_cast<std::int64_t>(d.stoerungen.size());
    Werte system_werte{};
    Werte bare_werte{};
    bool ok = true;
    {
        CFaelleImSpeicher speicher(d);
        auto system = [&] { ok = system_lauf(system_werte) && ok; };
        auto bare = [&] { ok = bare_lauf(bare_werte) && ok; };
        miss_paarweise(state, anzahl, SOhneVorbereitung(), system, bare);
    }
    if (!ok) {
        state.SkipWithError("a call failed");
        return;
    }
    if (!gleich(system_werte, bare_werte)) {
        state.SkipWithError("the evaluation and the bare loop give different indices");
        return;
    }
    zaehle_speicher(state, d, spitze_vorher);
    state.counters["SAIDI_3min"] = system_werte[1][1];
}

void SaidiAuswertung(benchmark::State& state)
{
    const SDaten& d = gib_daten();
    if (!d.fehler.isEmpty()) {
        state.SkipWithError(d.fehler.toStdString().c_str());
        return;
    }
    const int faeden = static_cast<int>(state.range(0));
    std::unique_ptr<CAuswertDisqTYVOK> a = neue_auswertung();
    a->setze_hoechste_threadzahl(faeden);
    vergleiche(
        state, d,
        [&](Werte& w) {
            const bool ok = a->werte_aus(false);
            w = werte_der_zeilen(*a);
            return ok;
        },
        [&](Werte& w) {
            w = bare_loop(d.faelle, a->gib_threadzahl());
            return true;
        });
    state.counters["threads"] = a->gib_threadzahl();
}

// --- through the server ---

// kora_server's data pump and gRPC server on 127.0.0.1 over the store of
// this process, the desktop's client connection to it with a session.
struct SServer {
    std::unique_ptr<CDataPump> pumpe;
    std::unique_ptr<GRPCServer> server;
    std::shared_ptr<grpc::Channel> kanal;
    std::string sitzung;
    QString fehler;
};

SServer& gib_server()
{
    static SServer s = [] {
        SServer l;
        // The server's messages go to its debug log, as in kora_server.
        qInstallMessageHandler(schreibe_dbg_log);
        l.pumpe = std::make_unique<CDataPump>();
        l.server = std::make_unique<GRPCServer>(l.pumpe.get(), SServerAdresse{"127.0.0.1", 0, {}, {}});
        if (!l.server->ist_gestartet()) {
            l.fehler = QStringLiteral("server not started: ") + QString::fromStdString(l.server->gib_fehler());
            l.server.reset();
            l.pumpe.reset();
            return l;
        }
        const QString port = QString::number(l.server->gib_port());
        l.kanal = grpc::CreateChannel("127.0.0.1:" + port.toStdString(), grpc::InsecureChannelCredentials());
        CClientVerbindung::setze_einstellungen_fuer_test(
            {{QStringLiteral("OV2-Host"), QStringLiteral("127.0.0.1")}, {QStringLiteral("OV2-Port"), port}});
        l.sitzung = orvesta::test::mache_client_session(l.kanal, "leser",
                                                        CClientVerbindung::gib_instanz().gib_session_id());
        if (l.sitzung.empty()) {
            l.fehler = QStringLiteral("no session");
            l.server->shutdown();
            l.server.reset();
            l.pumpe.reset();
        }
        return l;
    }();
    return s;
}

// The bare limit of the server's part: the same service on its own server,
// running the hand loop and answering with a copy of the real server's
// reply whose first three cells of the three rows carry the loop's figures.
class CRohAuswertung final : public o2_zevav::ZevavAuswertungService::Service {
public:
    CRohAuswertung(const std::vector<SFall>& faelle, int faeden, const o2_zevav::MAuswertungAntwort& vorlage)
        : ffaelle(faelle), ffaeden(faeden), fvorlage(vorlage)
    {
    }
    grpc::Status erstelleAuswertung(grpc::ServerContext*, const o2_zevav::MAuswertungAnfrage*,
                                    o2_zevav::MAuswertungAntwort* antwort) override
    {
        const Werte w = bare_loop(ffaelle, ffaeden);
        *antwort = fvorlage;
        // The reply's rows (a few) written again with the loop's figures.
        auto* zeilen = antwort->mutable_anfrage()->mutable_auswertung()->mutable_ergv();
        std::vector<std::vector<QVariant>> werte;
        {
            CErgebnisZeilenLeser leser(*zeilen);
            for (int z = 0; z < zeilen->schluessel_size(); ++z) werte.push_back(leser.lies_zeile());
        }
        for (size_t z = 0; z < 3 && z < werte.size(); ++z)
            for (size_t c = 0; c < 3 && c < werte[z].size(); ++c) werte[z][c] = w[z][c];
        zeilen->clear_breite();
        zeilen->clear_breiten();
        zeilen->clear_spalten();
        CErgebnisZeilenSchreiber schreiber(*zeilen);
        for (const auto& zeile : werte) schreiber.schreibe_zeile(zeile);
        schreiber.schliesse();
        return grpc::Status::OK;
    }

private:
    const std::vector<SFall>& ffaelle;
    int ffaeden;
    o2_zevav::MAuswertungAntwort fvorlage;
};

bool werte_der_antwort(const o2_zevav::MAuswertungAntwort& antwort, Werte& w)
{
    const auto& zeilen = antwort.anfrage().auswertung().ergv();
    if (zeilen.schluessel_size() < 3) return false;
    CErgebnisZeilenLeser leser(zeilen);
    for (size_t z = 0; z < 3; ++z) {
        const std::vector<QVariant> zeile = leser.lies_zeile();
        if (zeile.size() < 3) return false;
        for (size_t c = 0; c < 3; ++c) w[z][c] = zeile[c].toDouble();
    }
    return true;
}

void SaidiAmServer(benchmark::State& state)
{
    const SDaten& d = gib_daten();
    if (!d.fehler.isEmpty()) {
        state.SkipWithError(d.fehler.toStdString().c_str());
        return;
    }
    SServer& s = gib_server();
    if (!s.fehler.isEmpty()) {
        state.SkipWithError(s.fehler.toStdString().c_str());
        return;
    }
    // The desktop's path: the client object's request through the
    // evaluation service, its rows read back from the answer.
    std::unique_ptr<CAuswertDisqTYVOK> client = neue_auswertung();
    CServerAuswertungAdapter adapter(*client);
    auto durch_den_server = [&](Werte& w) {
        if (!CAuswertungFassade::gib_instanz().erstelleAuswertung(adapter).isEmpty()) return false;
        w = werte_der_zeilen(*client);
        return true;
    };

    // The server's reply once, as the template of the bare service's reply;
    // the server's evaluation reads on as many threads as the class takes.
    o2_zevav::MAuswertungAntwort vorlage;
    CAuswertDisqTYVOK probe;
    {
        CFaelleImSpeicher speicher(d);
        CAuswertungClient aufruf(s.kanal);
        const auto antwort = aufruf.erstelleAuswertung(adapter);
        if (!antwort) {
            state.SkipWithError("the evaluation service failed");
            return;
        }
        vorlage = *antwort;
        probe.werte_aus(false);
    }
    const int faeden = probe.gib_threadzahl();

    CRohAuswertung roh(d.faelle, faeden, vorlage);
    SRohserver rohserver = starte_rohserver(roh);
    if (!rohserver.server) {
        state.SkipWithError("bare server not started");
        return;
    }
    auto rohstub = o2_zevav::ZevavAuswertungService::NewStub(rohserver.kanal);
    o2_zevav::MAuswertungAnfrage anfrage;
    adapter.rpcSerialize(anfrage);
    anfrage.set_class_id(adapter.gib_auswertungs_klassen_id());
    auto bare = [&](Werte& w) {
        grpc::ClientContext k;
        k.AddMetadata("session-id", s.sitzung);
        o2_zevav::MAuswertungAntwort antwort;
        return rohstub->erstelleAuswertung(&k, anfrage, &antwort).ok() && werte_der_antwort(antwort, w);
    };
    vergleiche(state, d, durch_den_server, bare);
    rohserver.server->Shutdown();
    state.counters["threads"] = faeden;
    state.counters["reply_bytes"] = static_cast<double>(vorlage.ByteSizeLong());
}

// One thread (the figure that counts) and as many as the class takes at most.
int gib_mehr_faeden() { return static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency()))); }

}  // namespace

BENCHMARK(SaidiAuswertung)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(gib_mehr_faeden())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK(SaidiAmServer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
