// The server kora_server on a database of realistic size: 200 networks and
// their faults (ORVESTA_BENCH_STOERUNGEN, default 100 000) with two
// locations and three stages each, saved in SQLite. The process's Qt
// messages go to the server's debug log, as in kora_server.
//   StartLaden        the loading thread's store load against a bare
//                     QSqlQuery scan of the same tables
//   GibStoerung       gibStoerung of one fault over loopback gRPC against a
//                     bare gRPC service answering the same serialized reply
//   ClientLaden       the desktop's start load in client mode: 10 000
//                     faults read through the client's bulk calls over
//                     loopback gRPC, against the server handing the same
//                     faults from its store without transport (each written
//                     into its reply and read back into a record); the
//                     record-by-record calls of the same faults are timed
//                     once beside it
//   SperrenSchreiben  clients at once, each locking, changing, saving and
//                     releasing its own faults through the services for
//                     ORVESTA_BENCH_SEKUNDEN (default 10, 1 in the small
//                     test run) seconds; counts
//                     the calls and checks that no update is lost and no
//                     lock is broken
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/rohserver.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/grpcserver.h"
#include "O2_server_Zevav/serverkonsole.h"
#include "tests/O2_server_Zevav/sperrclients.h"

#include "foundation/einstellungen/anmeldung.h"
#include "users/anmeldung/anmeldung_server.h"
#include "zevav/db/client_aufruf.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/serverdaten_laden.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/netznachricht.h"

#include "o2_ux_zevav.grpc.pb.h"
#include "o2_zevav.grpc.pb.h"
#include "o2_session.grpc.pb.h"

#include <grpcpp/grpcpp.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvesta::bench;

struct SServerUmgebung {
    QString fehler;
    int stoerungen = 0;
    std::vector<int> ids;  // the stored faults
};

// The faults and networks in memory go.
void leere_speicher()
{
    std::vector<CStoerung*> alle;
    alle.swap(gib_alle_stoerungen());
    for (CStoerung* st : alle)
        delete st;
    CImport::leere_stoerungsregister();
    leere_netze();
}

SServerUmgebung& gib_umgebung()
{
    static SServerUmgebung u = [] {
        SServerUmgebung e;
        e.fehler = starte_bench_datenbank("bench_server");
        if (!e.fehler.isEmpty()) return e;
        // In the working folder, as kora_server writes it.
        qInstallMessageHandler(schreibe_dbg_log);
        std::vector<std::shared_ptr<CGGDatensatz>> netze;
        e.fehler = lege_netze_an(netze);
        if (!e.fehler.isEmpty()) return e;

        e.stoerungen = gib_stoerungsanzahl();
        {
            CTransaktion transaktion(gib_zevav_datenbank()->gib_verbindung());
            if (!transaktion.ist_offen()) {
                e.fehler = QStringLiteral("no transaction");
                return e;
            }
            CImport::setze_exportmodus(true);
            for (unsigned int tabelle : {edbt_stoe, edbt_fehl, edbt_vu})
                CImport::setze_export_id(tabelle, 1);
            for (int i = 0; i < e.stoerungen && e.fehler.isEmpty(); ++i) {
                CStoerung* st = erzeuge_stoerung(netze[static_cast<size_t>(i % NETZE)], i);
                bool behalten = true;
                const CQString fehler = CImport::speichereNeueStoerungPrivat(*st, false, behalten);
                if (!fehler.isEmpty())
                    e.fehler = QStringLiteral("fault not saved: ") + fehler;
                e.ids.push_back(st->gib_iddatenbank());
            }
            CImport::setze_exportmodus(false);
            if (e.fehler.isEmpty() && !transaktion.bestaetige())
                e.fehler = QStringLiteral("commit failed");
        }
        leere_speicher();
        // From here the server's own rights source: the sessions' users,
        // every right without user administration.
        setze_sitzungsrechte_quelle({});
        setze_mit_benutzerverwaltung(false);
        return e;
    }();
    return u;
}

// The loading thread's load (lade_stromdaten) into an empty store.
void lade_store()
{
    leere_speicher();
    bool keine_netze_als_fehler = false;
    CImport::ImportDB(nullptr, keine_netze_als_fehler);
}

bool ist_geladen(const SServerUmgebung& u)
{
    return gib_alle_stoerungen().size() == static_cast<size_t>(u.stoerungen) && gib_anzahl_netze() == NETZE;
}

// The bare limit of the load: every value of every row of the tables it
// reads, one SELECT per table.
std::int64_t scanne_tabellen()
{
    std::int64_t werte = 0;
    for (unsigned int tabelle : {unsigned(edbt_netze), unsigned(edbt_stoe), unsigned(edbt_fehl), unsigned(edbt_vu)}) {
        QSqlQuery abfrage(gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase());
        abfrage.setForwardOnly(true);
        if (!abfrage.exec(QStringLiteral("SELECT * FROM ") + CIDataBase::gib_tabellenname(tabelle)))
            return -1;
        const int spalten = abfrage.record().count();
        while (abfrage.next()) {
            for (int s = 0; s < spalten; ++s)
                benchmark::DoNotOptimize(abfrage.value(s));
            werte += spalten;
        }
    }
    return werte;
}

void StartLaden(benchmark::State& state)
{
    SServerUmgebung& u = gib_umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    bool vollstaendig = true;
    std::int64_t werte = 0;
    miss_paarweise(
        state, u.stoerungen,
        [&] {
            lade_store();
            vollstaendig = vollstaendig && ist_geladen(u);
        },
        [&] { werte = scanne_tabellen(); });
    if (!vollstaendig) {
        state.SkipWithError("the load did not bring every network and fault");
        return;
    }
    if (werte <= 0) {
        state.SkipWithError("the tables do not scan");
        return;
    }
    state.counters["faults"] = u.stoerungen;
}

// --- the services on loopback ---

// The data pump and its server on 127.0.0.1, port 0, over the loaded store.
struct SLaufenderServer {
    std::unique_ptr<CDataPump> pumpe;
    std::unique_ptr<GRPCServer> server;
    std::shared_ptr<grpc::Channel> kanal;
    QString fehler;
};

// Made at the first call; stopped by beende_server before the process's
// statics go (its shutdown ends sessions in lists of the server's library).
std::unique_ptr<SLaufenderServer>& laufender_server()
{
    static std::unique_ptr<SLaufenderServer> s;
    return s;
}

SLaufenderServer& gib_server()
{
    std::unique_ptr<SLaufenderServer>& s = laufender_server();
    if (s)
        return *s;
    s = std::make_unique<SLaufenderServer>([] {
        SLaufenderServer l;
        SServerUmgebung& u = gib_umgebung();
        if (!u.fehler.isEmpty()) {
            l.fehler = u.fehler;
            return l;
        }
        if (!ist_geladen(u))
            lade_store();
        if (!ist_geladen(u)) {
            l.fehler = QStringLiteral("store not loaded");
            return l;
        }
        l.pumpe = std::make_unique<CDataPump>();
        l.server = std::make_unique<GRPCServer>(l.pumpe.get(), SServerAdresse{"127.0.0.1", 0, {}, {}});
        if (!l.server->ist_gestartet()) {
            l.fehler = QStringLiteral("server not started: ") + QString::fromStdString(l.server->gib_fehler());
            return l;
        }
        l.kanal = grpc::CreateChannel("127.0.0.1:" + std::to_string(l.server->gib_port()),
                                      grpc::InsecureChannelCredentials());
        return l;
    }());
    return *s;
}

void beende_server()
{
    laufender_server().reset();
}

// The bare limit: the same service answering a reply made beforehand,
// without session, lock or look-up.
class CRohdienst final : public o2_zevav::CStoerungService::Service {
public:
    explicit CRohdienst(const o2_zevav::CStoerungAntwort& antwort) : fantwort(antwort) {}
    grpc::Status gibStoerung(grpc::ServerContext*, const o2_zevav::CStoerungAnfrage*,
                             o2_zevav::CStoerungAntwort* antwort) override
    {
        *antwort = fantwort;
        return grpc::Status::OK;
    }

private:
    o2_zevav::CStoerungAntwort fantwort;
};

void GibStoerung(benchmark::State& state)
{
    SLaufenderServer& s = gib_server();
    if (!s.fehler.isEmpty()) {
        state.SkipWithError(s.fehler.toStdString().c_str());
        return;
    }
    const std::string sitzung = orvesta::test::mache_client_session(s.kanal, "leser");
    if (sitzung.empty()) {
        state.SkipWithError("no session");
        return;
    }
    auto stub = o2_zevav::CStoerungService::NewStub(s.kanal);
    const SServerUmgebung& u = gib_umgebung();
    o2_zevav::CStoerungAnfrage anfrage;
    anfrage.set_stid(u.ids[u.ids.size() / 2]);
    o2_zevav::CStoerungAntwort antwort;
    const auto frage = [&] {
        grpc::ClientContext k;
        k.AddMetadata("session-id", sitzung);
        return stub->gibStoerung(&k, anfrage, &antwort);
    };
    if (!frage().ok() || antwort.stid() != anfrage.stid()) {
        state.SkipWithError("gibStoerung failed");
        return;
    }

    CRohdienst roh(antwort);
    SRohserver rohserver = starte_rohserver(roh);
    if (!rohserver.server) {
        state.SkipWithError("bare server not started");
        return;
    }
    auto rohstub = o2_zevav::CStoerungService::NewStub(rohserver.kanal);
    o2_zevav::CStoerungAntwort rohantwort;

    bool ok = true;
    miss_paarweise(
        state, 1, [&] { ok = frage().ok() && ok; },
        [&] {
            grpc::ClientContext k;
            k.AddMetadata("session-id", sitzung);
            ok = rohstub->gibStoerung(&k, anfrage, &rohantwort).ok() && ok;
        });
    rohserver.server->Shutdown();
    if (!ok) {
        state.SkipWithError("a call failed");
        return;
    }
    state.counters["reply_bytes"] = static_cast<double>(antwort.ByteSizeLong());
}

// --- the desktop's start load ---

constexpr size_t CLIENT_STOERUNGEN = 10000;

// The server giving one fault of its store as gibStoerung's reply, and the
// client making a record of it, without transport.
std::unique_ptr<CStoerung> ohne_transport(const CStoerung& gespeichert)
{
    o2_zevav::CStoerungAntwort antwort;
    antwort.set_stid(gespeichert.gib_iddatenbank());
    gespeichert.schreibe_in_nachricht(*antwort.mutable_b());
    gespeichert.schreibe_in_nachricht(*antwort.mutable_st());
    if (const auto netz = gespeichert.gib_gg()) {
        basis_in_message(*netz, *antwort.mutable_gg()->mutable_b());
        if (const auto* voll = dynamic_cast<const CGGDatensatz*>(netz.get()))
            werte_in_message(*voll, *antwort.mutable_gg()->mutable_gg());
    }
    o2_zevav::CStoerungAntwort empfangen;
    empfangen.ParseFromString(antwort.SerializeAsString());
    std::unique_ptr<CStoerung> st(CImport::stoerung_aus_nachricht(empfangen.b(), empfangen.st()));
    st->setze_iddatenbank(empfangen.stid());
    st->setze_netz(CImport::netz_aus_nachricht(empfangen.gg().b(), empfangen.gg().gg()));
    return st;
}

void ClientLaden(benchmark::State& state)
{
    SLaufenderServer& s = gib_server();
    if (!s.fehler.isEmpty()) {
        state.SkipWithError(s.fehler.toStdString().c_str());
        return;
    }
    // The client's connection goes to this server, its session is a reader's.
    static const bool verbunden = [&] {
        CClientVerbindung::setze_einstellungen_fuer_test(
            {{QStringLiteral("OV2-Host"), QStringLiteral("127.0.0.1")},
             {QStringLiteral("OV2-Port"), QString::number(s.server->gib_port())}});
        return !orvesta::test::mache_client_session(s.kanal, "leser", CClientVerbindung::gib_instanz().gib_session_id())
                    .empty();
    }();
    if (!verbunden) {
        state.SkipWithError("no session");
        return;
    }
    const SServerUmgebung& u = gib_umgebung();
    const std::vector<int> ids(u.ids.begin(), u.ids.begin() + static_cast<std::ptrdiff_t>(
                                                              std::min(u.ids.size(), CLIENT_STOERUNGEN)));
    const std::set<int> gefragt(ids.begin(), ids.end());
    std::vector<const CStoerung*> gespeichert;
    for (const CStoerung* st : gib_alle_stoerungen())
        if (st && gefragt.count(st->gib_iddatenbank())) gespeichert.push_back(st);

    size_t geholt = 0;
    size_t ohne = 0;
    miss_paarweise(
        state, static_cast<std::int64_t>(ids.size()), [&] { geholt = CImport::hole_stoerungen(ids).size(); },
        [&] {
            ohne = 0;
            for (const CStoerung* st : gespeichert) ohne += ohne_transport(*st) ? 1 : 0;
        });
    if (geholt != ids.size() || ohne != ids.size()) {
        state.SkipWithError("not every fault came");
        return;
    }
    // The same faults one call each, once.
    const auto anfang = std::chrono::steady_clock::now();
    size_t einzeln = 0;
    for (int id : ids) einzeln += std::unique_ptr<CStoerung>(CDatenFassade::gib_instanz().gibStoerung(id)) ? 1 : 0;
    state.counters["single_calls_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    state.counters["faults"] = static_cast<double>(ids.size());
    if (einzeln != ids.size()) state.SkipWithError("a single call failed");
}

// --- clients at once ---

int gib_sekunden()
{
    bool ok = false;
    const int n = qgetenv("ORVESTA_BENCH_SEKUNDEN").toInt(&ok);
    return ok && n > 0 ? n : static_cast<int>(bench_groesse(10, 1));
}

void SperrenSchreiben(benchmark::State& state)
{
    SLaufenderServer& s = gib_server();
    if (!s.fehler.isEmpty()) {
        state.SkipWithError(s.fehler.toStdString().c_str());
        return;
    }
    const int anzahl = static_cast<int>(state.range(0));
    orvesta::test::SSperrErgebnis e;
    for (auto _ : state) {
        e = orvesta::test::fahre_sperrclients(s.kanal, gib_umgebung().ids, anzahl, 4,
                                              std::chrono::seconds(gib_sekunden()));
        state.SetIterationTime(e.sekunden);
    }
    if (!e.fehler.empty()) {
        state.SkipWithError(e.fehler.c_str());
        return;
    }
    const double aufrufe = static_cast<double>(e.aufrufe);
    state.counters["clients"] = anzahl;
    state.counters["calls_per_s"] = e.sekunden > 0 ? aufrufe / e.sekunden : 0.0;
    state.counters["us_per_call"] = aufrufe > 0 ? e.sekunden * 1e6 / aufrufe : 0.0;
    state.counters["saves_per_s"] = e.sekunden > 0 ? static_cast<double>(e.speicherungen) / e.sekunden : 0.0;
    state.counters["failed"] = static_cast<double>(e.fehlgeschlagen);
    state.counters["lost_updates"] = static_cast<double>(e.verloren);
    state.counters["broken_locks"] = static_cast<double>(e.gebrochen);
    if (e.verloren > 0 || e.gebrochen > 0 || e.fehlgeschlagen > 0)
        state.SkipWithError(("lost updates " + std::to_string(e.verloren) + ", broken locks " +
                             std::to_string(e.gebrochen) + ", failures " + std::to_string(e.fehlgeschlagen) +
                             "; first: " + e.erster_fehler)
                                .c_str());
}

}  // namespace

// The load of the whole store takes seconds: a few timed iterations.
BENCHMARK(StartLaden)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(GibStoerung)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ClientLaden)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SperrenSchreiben)->Arg(50)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The server is stopped after the benchmarks, while the libraries' statics
// still live.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    beende_server();
    benchmark::Shutdown();
    return 0;
}
