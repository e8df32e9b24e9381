// A fault's document names saved through kora_server: one fault of a fresh
// SQLite database, locked and saved by a client session over loopback gRPC.
// The process's Qt messages go to the server's debug log, as in kora_server.
//   DokumenteSpeichern  SchreibeStoerung of the fault with N document names
//                       (its rows deleted and written again) against bare
//                       sqlite3: the same delete and N prepared inserts of
//                       the same rows in one transaction
//   DokumenteAbgelehnt  SchreibeStoerung with N names, beyond the bound of
//                       a fault's list and refused by the request's check,
//                       against a bare gRPC service answering the same
//                       request with the same reply unchecked
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/rohserver.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/grpcserver.h"
#include "O2_server_Zevav/serverkonsole.h"
#include "tests/O2_server_Zevav/sperrclients.h"

#include "foundation/einstellungen/anmeldung.h"
#include "users/anmeldung/anmeldung_server.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/stoerungszeile_nachricht.h"

#include "o2_ux_zevav.grpc.pb.h"
#include "o2_zevav.grpc.pb.h"

#include <grpcpp/grpcpp.h>

#include <QSqlQuery>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvesta::bench;

// The server on 127.0.0.1 over one stored fault, which the client's session
// holds locked.
struct SUmgebung {
    // Empty after a complete set-up, otherwise the reason it stopped; both benchmarks test it
    // before touching any other member, since an early return leaves the later ones unset.
    QString fehler;
    int id = -1;
    // Must stay declared before the server: the server is given this object's raw pointer, and
    // members are destroyed in reverse order, so the server goes first.
    std::unique_ptr<CDataPump> pumpe;
    std::unique_ptr<GRPCServer> server;
    std::shared_ptr<grpc::Channel> kanal;
    std::string sitzung;
    o2_zevav::CStoerungAntwort stand;
};

SUmgebung& gib_umgebung()
{
    // The initialiser runs once per process and both benchmarks share its result. A failed set-up
    // is kept as well and not tried again.
    static SUmgebung u = [] {
        SUmgebung e;
        e.fehler = starte_bench_datenbank("bench_server_dokumente");
        if (!e.fehler.isEmpty()) return e;
        // In the working folder, as kora_server writes it.
        qInstallMessageHandler(schreibe_dbg_log);
        std::vector<std::shared_ptr<CGGDatensatz>> netze;
        e.fehler = lege_netze_an(netze);
        if (!e.fehler.isEmpty()) return e;
        CStoerung* st = erzeuge_stoerung(netze.front(), 0);
        bool behalten = true;
        const CQString fehler = CImport::speichereNeueStoerungPrivat(*st, false, behalten);
        if (!fehler.isEmpty()) {
            e.fehler = QStringLiteral("fault not saved: ") + fehler;
            return e;
        }
        e.id = st->gib_iddatenbank();
        setze_sitzungsrechte_quelle({});
        setze_mit_benutzerverwaltung(false);
        e.pumpe = std::make_unique<CDataPump>();
        // Port 0 lets the system pick a free port, so the channel below has to ask the started
        // server for the real one.
        e.server = std::make_unique<GRPCServer>(e.pumpe.get(), SServerAdresse{"127.0.0.1", 0, {}, {}});
        if (!e.server->ist_gestartet()) {
            e.fehler = QStringLiteral("server not started: ") + QString::fromStdString(e.server->gib_fehler());
            return e;
        }
        e.kanal = grpc::CreateChannel("127.0.0.1:" + std::to_string(e.server->gib_port()),
                                      grpc::InsecureChannelCredentials());
        orvesta::test::SSperrClient client;
        client.sitzung = orvesta::test::mache_client_session(e.kanal, "bench");
        if (client.sitzung.empty()) {
            e.fehler = QStringLiteral("no session");
            return e;
        }
        // Copied out because the client object is local to this initialiser, while speichere must
        // later send the same session that took the lock.
        e.sitzung = client.sitzung;
        orvesta::test::CSperrClientLauf lauf(e.kanal, client);
        o2_zevav::MLockStoerungAntwort gesperrt;
        // Three outcomes count as failure: the call itself, a message in the reply, and a reply
        // with islocked set.
        if (!lauf.sperre(e.id, gesperrt) || !gesperrt.errmsg().empty() || gesperrt.islocked()) {
            e.fehler = QStringLiteral("fault not locked: ") + QString::fromStdString(gesperrt.errmsg());
            return e;
        }
        if (!lauf.lies(e.id, e.stand)) e.fehler = QStringLiteral("fault not read");
        return e;
    }();
    return u;
}

// The save of the fault with n names, as a client sends it: file names of
// the fault's prefix, or short ones (kurz: about 10 bytes a name).
o2_zevav::MSchreibeStoeAnfrage speicheranfrage(const SUmgebung& u, int n, bool kurz = false)
{
    // Everything but the document list comes from the state read after locking, so a request
    // differs from the stored fault only in its names.
    o2_zevav::MSchreibeStoeAnfrage a;
    *a.mutable_b() = u.stand.b();
    *a.mutable_st() = u.stand.st();
    a.set_stiddb(u.stand.stid());
    o2_zevav::MCStoerung& st = *a.mutable_st();
    st.set_fdokumente_gesendet(true);
    // The state read may already carry names; without clearing, the list would be longer than n.
    // From here on each name gets exactly one text, if only an empty one, because
    // CRohtabelle::schreibe uses one index for both lists.
    st.clear_fdokumente_first();
    st.clear_fdokumente_second();
    for (int i = 0; i < n; ++i) {
        if (kurz) {
            st.add_fdokumente_first("D" + std::to_string(i) + ".pdf");
            st.add_fdokumente_second(std::string());
            continue;
        }
        st.add_fdokumente_first("S2024_10042_3_1_S2024-000000_Bericht_" + std::to_string(i) + ".pdf");
        // The sum binds tighter than the conditional: i = 4 gives "Seite 4", i = 5 an empty text.
        // So half of the rows carry a description and the other half take the NULL branch of the
        // bare insert.
        st.add_fdokumente_second(i % 2 ? std::string() : "Seite " + std::to_string(i));
    }
    return a;
}

// An empty result means saved. A refusal comes back as the server's own message and a failed call
// as "rpc", so neither can pass for success. The context is made anew in each call, as gRPC does
// not allow one to be reused.
std::string speichere(const SUmgebung& u, o2_zevav::CUXZevavService::Stub& stub,
                      const o2_zevav::MSchreibeStoeAnfrage& anfrage)
{
    grpc::ClientContext k;
    k.AddMetadata("session-id", u.sitzung);
    o2_zevav::MSchreibeStoeAntwort antwort;
    return stub.SchreibeStoerung(&k, anfrage, &antwort).ok() ? antwort.errmsg() : std::string("rpc");
}

// The bare limit of the save: a table of the documents' shape in a database
// file of its own, with the journal and sync settings of the server's.
class CRohtabelle {
public:
    // The statements go before the connection, because sqlite3_close refuses to close while
    // prepared statements are left. After an oeffne that stopped halfway the remaining pointers
    // are null, which these calls ignore.
    ~CRohtabelle()
    {
        sqlite3_finalize(floeschen);
        sqlite3_finalize(feinfuegen);
        sqlite3_close(fdb);
    }
    bool oeffne(const QString& datei)
    {
        QSqlQuery q(gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase());
        std::string journal = "delete";
        std::string synchron = "2";
        if (q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next()) journal = q.value(0).toString().toStdString();
        if (q.exec(QStringLiteral("PRAGMA synchronous")) && q.next()) synchron = q.value(0).toString().toStdString();
        // The chain stops at the first step that fails. The table must exist before the two
        // statements are prepared, since SQLite resolves table names while preparing.
        return sqlite3_open(datei.toUtf8().constData(), &fdb) == SQLITE_OK &&
               fuehre_aus("PRAGMA journal_mode=" + journal) && fuehre_aus("PRAGMA synchronous=" + synchron) &&
               fuehre_aus("CREATE TABLE IF NOT EXISTS dokumente (dorid INTEGER PRIMARY KEY, doevrid INTEGER, "
                          "obtyp INTEGER, document VARCHAR(255), docdesc VARCHAR(255))") &&
               sqlite3_prepare_v2(fdb, "DELETE FROM dokumente WHERE doevrid=? AND obtyp=1", -1, &floeschen,
                                  nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(fdb, "INSERT INTO dokumente VALUES (?,?,1,?,?)", -1, &feinfuegen, nullptr) ==
                   SQLITE_OK;
    }
    // The rows of the request's list for the fault, replacing its old ones.
    bool schreibe(int id, const o2_zevav::MCStoerung& st)
    {
        if (!fuehre_aus("BEGIN")) return false;
        // A delete that matches no row also ends in SQLITE_DONE, so the first call on an empty
        // table succeeds.
        bool ok = sqlite3_bind_int(floeschen, 1, id) == SQLITE_OK && sqlite3_step(floeschen) == SQLITE_DONE;
        // SQLite rejects new bindings on a statement that has been stepped but not reset, so both
        // statements are reset after each use.
        sqlite3_reset(floeschen);
        // A failed delete or insert ends the loop through ok, and the rollback below then brings
        // the old rows back.
        for (int i = 0; ok && i < st.fdokumente_first_size(); ++i) {
            const std::string& name = st.fdokumente_first(i);
            const std::string& text = st.fdokumente_second(i);
            // The key runs on across calls: with 50 names the first call uses 1 to 50, the second
            // 51 to 100.
            sqlite3_bind_int(feinfuegen, 1, ++fletzte_id);
            sqlite3_bind_int(feinfuegen, 2, id);
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying; the text belongs to
            // the request, which outlives the step.
            sqlite3_bind_text(feinfuegen, 3, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            if (text.empty())
                sqlite3_bind_null(feinfuegen, 4);
            else
                sqlite3_bind_text(feinfuegen, 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            ok = sqlite3_step(feinfuegen) == SQLITE_DONE;
            sqlite3_reset(feinfuegen);
        }
        // True only if all rows were written and the commit went through; after a rollback the
        // result is false even when the rollback itself worked.
        return fuehre_aus(ok ? "COMMIT" : "ROLLBACK") && ok;
    }

private:
    bool fuehre_aus(const std::string& sql)
    {
        return sqlite3_exec(fdb, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3* fdb = nullptr;
    sqlite3_stmt* floeschen = nullptr;
    sqlite3_stmt* feinfuegen = nullptr;
    // Starts at 0 for each object, even if the file still holds rows of an earlier run. Their keys
    // do not collide because schreibe deletes the fault's rows first, which holds as long as the
    // file contains that one fault only.
    int fletzte_id = 0;
};

// Returns -1 if the query fails, which can never equal a list length, so the caller's comparison
// fails too.
std::int64_t zeilen_der_stoerung(int id)
{
    QSqlQuery q(gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase());
    q.prepare(QStringLiteral("SELECT count(*) FROM ") + CIDataBase::gib_tabellenname(ei_t_documents) +
              QStringLiteral(" WHERE doevrid=? AND obtyp=1"));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
}

void DokumenteSpeichern(benchmark::State& state)
{
    SUmgebung& u = gib_umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    const int n = static_cast<int>(bench_groesse(MAX_DOKUMENTE_JE_STOERUNG, 50));
    // Built once before the measurement and used by both sides, so forming the names is in neither
    // figure.
    const o2_zevav::MSchreibeStoeAnfrage anfrage = speicheranfrage(u, n);
    auto stub = o2_zevav::CUXZevavService::NewStub(u.kanal);
    CRohtabelle roh;
    if (!roh.oeffne(QDir::current().absoluteFilePath(QStringLiteral("roh.sqlite")))) {
        state.SkipWithError("bare table not set up");
        return;
    }
    std::string fehler;
    // In the bare step below the write stands before "&& roh_ok", so it still runs after an
    // earlier failure; the other way round, short-circuiting would skip the work being timed.
    bool roh_ok = true;
    miss_paarweise(
        state, n,
        [&] {
            const std::string f = speichere(u, *stub, anfrage);
            // Keeps the first failure; later rounds do not overwrite it.
            if (fehler.empty()) fehler = f;
        },
        [&] { roh_ok = roh.schreibe(u.id, anfrage.st()) && roh_ok; });
    if (!fehler.empty()) {
        state.SkipWithError(("save failed: " + fehler).c_str());
        return;
    }
    if (!roh_ok) {
        state.SkipWithError("bare save failed");
        return;
    }
    // Each save replaces the list, so after any number of rounds there must be n rows, not a
    // multiple of n. This also catches a save that reports success without writing.
    if (zeilen_der_stoerung(u.id) != n) {
        state.SkipWithError("the fault's rows are not its list");
        return;
    }
    state.counters["names"] = n;
}

// The bare limit of the refusal: the service answering the reply made
// beforehand, reading nothing of the request.
class CRohdienst final : public o2_zevav::CUXZevavService::Service {
public:
    explicit CRohdienst(const o2_zevav::MSchreibeStoeAntwort& antwort) : fantwort(antwort) {}
    // gRPC has already decoded the request when it calls this, so transport and parsing stay in
    // the bare figure and only the server's own handling is missing.
    grpc::Status SchreibeStoerung(grpc::ServerContext*, const o2_zevav::MSchreibeStoeAnfrage*,
                                  o2_zevav::MSchreibeStoeAntwort* antwort) override
    {
        *antwort = fantwort;
        return grpc::Status::OK;
    }

private:
    o2_zevav::MSchreibeStoeAntwort fantwort;
};

void DokumenteAbgelehnt(benchmark::State& state)
{
    SUmgebung& u = gib_umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    const int n = static_cast<int>(bench_groesse(200000, 2000));
    // Short names keep the message at roughly 3 MB for 200000 entries. The long form, 47 bytes for
    // a six-digit number, would exceed 9 MB, while gRPC's default receive limit is 4 MB.
    const o2_zevav::MSchreibeStoeAnfrage anfrage = speicheranfrage(u, n, true);
    auto stub = o2_zevav::CUXZevavService::NewStub(u.kanal);
    // An unmeasured first call fetches the refusal text. It proves that n is beyond the bound and
    // becomes both the bare service's reply and the text each measured refusal must match.
    const std::string erwartet = speichere(u, *stub, anfrage);
    if (erwartet.find("Dokumente je St") == std::string::npos) {
        state.SkipWithError(("not refused: " + erwartet).c_str());
        return;
    }
    o2_zevav::MSchreibeStoeAntwort antwort;
    antwort.set_errmsg(erwartet);
    // Declared before its server because a gRPC service must outlive the server it is registered
    // with.
    CRohdienst roh(antwort);
    orvesta::bench::SRohserver rohserver = orvesta::bench::starte_rohserver(roh, true);
    if (!rohserver.server) {
        state.SkipWithError("bare server not started");
        return;
    }
    auto rohstub = o2_zevav::CUXZevavService::NewStub(rohserver.kanal);
    bool ok = true;
    // Counts one item a round, as the request is refused as a whole, whereas DokumenteSpeichern
    // counts its n names.
    miss_paarweise(
        state, 1, [&] { ok = speichere(u, *stub, anfrage) == erwartet && ok; },
        [&] {
            grpc::ClientContext k;
            k.AddMetadata("session-id", u.sitzung);
            o2_zevav::MSchreibeStoeAntwort a;
            ok = rohstub->SchreibeStoerung(&k, anfrage, &a).ok() && ok;
        });
    // Comes before the check of ok, so the bare server is stopped on the failure path too.
    rohserver.server->Shutdown();
    if (!ok) {
        state.SkipWithError("a call failed");
        return;
    }
    state.counters["names"] = n;
    state.counters["request_bytes"] = static_cast<double>(anfrage.ByteSizeLong());
}

}  // namespace

BENCHMARK(DokumenteSpeichern)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DokumenteAbgelehnt)->UseManualTime()->Unit(benchmark::kMillisecond);
