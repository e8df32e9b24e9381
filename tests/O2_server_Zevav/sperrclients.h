// Clients of the fault services working at once, each through its own
// session on the generated stubs: every round a client locks, reads,
// changes (the remark), saves (SchreibeStoerung and SyncStoerung in turn)
// and releases each of its own faults, then tries to lock and to save the
// fault that the next client holds locked the whole run. Afterwards every
// client's last saved remark must be in the database and no client may
// have got another's locked fault.
#pragma once

#include "users/anmeldung/anmeldung_server.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerungsspalten.h"

#include "o2_session.grpc.pb.h"
#include "o2_ux_zevav.grpc.pb.h"
#include "o2_zevav.grpc.pb.h"

#include <grpcpp/grpcpp.h>

#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace orvesta::test {

// A session of the user through makeSession, under the id given or a new
// one; empty when refused.
inline std::string mache_client_session(const std::shared_ptr<grpc::Channel>& kanal, const std::string& anwender,
                                        std::string id = std::string())
{
    if (id.empty()) id = erzeuge_session_id().toStdString();
    auto stub = o2_session::SessionService::NewStub(kanal);
    grpc::ClientContext k;
    k.AddMetadata("session-id", id);
    k.AddMetadata("kennwort-bin", "x");
    o2_session::MMakeSessionAnfrage anfrage;
    anfrage.set_anwender(anwender);
    anfrage.set_hostname("pc");
    o2_session::MMakeSessionAntwort antwort;
    return stub->makeSession(&k, anfrage, &antwort).ok() ? id : std::string();
}

// The remark of the fault's row ("-" without the row).
inline QString bemerkung_in_db(int id)
{
    QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                  .arg(CIDataBase::gib_spaltenname_stoe(stoe_spalte::edbs_Coment),
                       CIDataBase::gib_tabellenname(edbt_stoe),
                       CIDataBase::gib_spaltenname_stoe(stoe_spalte::edbs_stid)));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("-");
}

struct SSperrClient {
    std::string anwender;
    std::string sitzung;
    int gehalten = 0;                   // locked by this client all the run
    std::vector<int> eigene;            // locked, saved and released each round
    std::vector<std::string> zuletzt;   // last remark saved per own fault
    std::int64_t aufrufe = 0;
    std::int64_t runden = 0;
    std::int64_t fehler = 0;
    std::int64_t gebrochen = 0;         // another's lock taken or its fault saved
    std::string erster_fehler;
    void notiere(const std::string& text)
    {
        ++fehler;
        if (erster_fehler.empty()) erster_fehler = text;
    }
};

class CSperrClientLauf {
public:
    CSperrClientLauf(const std::shared_ptr<grpc::Channel>& kanal, SSperrClient& c)
        : fc(c), fux(o2_zevav::CUXZevavService::NewStub(kanal)), fst(o2_zevav::CStoerungService::NewStub(kanal))
    {
    }

    bool lies(int id, o2_zevav::CStoerungAntwort& antwort)
    {
        grpc::ClientContext k;
        kontext(k);
        o2_zevav::CStoerungAnfrage a;
        a.set_stid(id);
        ++fc.aufrufe;
        return fst->gibStoerung(&k, a, &antwort).ok();
    }
    bool sperre(int id, o2_zevav::MLockStoerungAntwort& antwort)
    {
        grpc::ClientContext k;
        kontext(k);
        o2_zevav::MLockStoerungAnfrage a;
        a.set_dbid(id);
        ++fc.aufrufe;
        return fux->lockStoerung(&k, a, &antwort).ok();
    }
    // The error text of the release ("rpc" for a failed call).
    std::string gib_frei(int id)
    {
        grpc::ClientContext k;
        kontext(k);
        o2_zevav::MLockStoerungAnfrage a;
        a.set_dbid(id);
        o2_zevav::MLoescheLockStoerungAntwort antwort;
        ++fc.aufrufe;
        return fux->loescheLockStoerung(&k, a, &antwort).ok() ? antwort.errmsg() : std::string("rpc");
    }
    // Saves the fault with the remark; the error text ("rpc" for a failed
    // call).
    std::string speichere(const o2_zevav::CStoerungAntwort& stand, const std::string& bemerkung, bool sync)
    {
        grpc::ClientContext k;
        kontext(k);
        ++fc.aufrufe;
        if (sync) {
            o2_zevav::MSyncStoeAnfrage a;
            *a.mutable_b() = stand.b();
            *a.mutable_st() = stand.st();
            a.mutable_st()->set_fbemerkung(bemerkung);
            o2_zevav::MSyncStoeAntwort antwort;
            return fux->SyncStoerung(&k, a, &antwort).ok() ? antwort.errmsg() : std::string("rpc");
        }
        o2_zevav::MSchreibeStoeAnfrage a;
        *a.mutable_b() = stand.b();
        *a.mutable_st() = stand.st();
        a.mutable_st()->set_fbemerkung(bemerkung);
        a.set_stiddb(stand.stid());
        o2_zevav::MSchreibeStoeAntwort antwort;
        return fux->SchreibeStoerung(&k, a, &antwort).ok() ? antwort.errmsg() : std::string("rpc");
    }

    void runde(int fremd_gehalten)
    {
        for (size_t f = 0; f < fc.eigene.size(); ++f) {
            const int id = fc.eigene[f];
            o2_zevav::MLockStoerungAntwort gesperrt;
            if (!sperre(id, gesperrt) || !gesperrt.errmsg().empty() || gesperrt.islocked()) {
                fc.notiere("own fault " + std::to_string(id) + " not locked: " + gesperrt.errmsg());
                continue;
            }
            o2_zevav::CStoerungAntwort stand;
            if (!lies(id, stand)) {
                fc.notiere("own fault " + std::to_string(id) + " not read");
                continue;
            }
            const std::string wert = fc.anwender + " " + std::to_string(fc.runden);
            const std::string fehler = speichere(stand, wert, (fc.runden + static_cast<std::int64_t>(f)) % 2 == 1);
            if (fehler.empty())
                fc.zuletzt[f] = wert;
            else
                fc.notiere("own fault " + std::to_string(id) + " not saved: " + fehler);
            const std::string frei = gib_frei(id);
            if (!frei.empty()) fc.notiere("own fault " + std::to_string(id) + " not released: " + frei);
        }
        o2_zevav::MLockStoerungAntwort fremd;
        if (!sperre(fremd_gehalten, fremd) || !fremd.islocked()) {
            ++fc.gebrochen;
            fc.notiere("another's lock taken: " + std::to_string(fremd_gehalten));
        }
        o2_zevav::CStoerungAntwort stand;
        if (lies(fremd_gehalten, stand) && speichere(stand, fc.anwender + " fremd", fc.runden % 2 == 1).empty()) {
            ++fc.gebrochen;
            fc.notiere("another's locked fault saved: " + std::to_string(fremd_gehalten));
        }
        ++fc.runden;
    }

private:
    void kontext(grpc::ClientContext& k) const { k.AddMetadata("session-id", fc.sitzung); }

    SSperrClient& fc;
    std::unique_ptr<o2_zevav::CUXZevavService::Stub> fux;
    std::unique_ptr<o2_zevav::CStoerungService::Stub> fst;
};

struct SSperrErgebnis {
    std::string fehler;  // set up failed
    double sekunden = 0.0;
    std::int64_t aufrufe = 0;
    std::int64_t speicherungen = 0;
    std::int64_t fehlgeschlagen = 0;
    std::int64_t gebrochen = 0;
    std::int64_t verloren = 0;
    std::string erster_fehler;
};

// anzahl clients "client1".. on faults taken from ids in equal strides
// (eigene + 1 each), working for dauer; the held locks released after it.
inline SSperrErgebnis fahre_sperrclients(const std::shared_ptr<grpc::Channel>& kanal, const std::vector<int>& ids,
                                         int anzahl, int eigene, std::chrono::milliseconds dauer)
{
    SSperrErgebnis e;
    const size_t je_client = static_cast<size_t>(eigene) + 1;
    const size_t schritt = ids.size() / (static_cast<size_t>(anzahl) * je_client);
    if (anzahl < 2 || schritt == 0) {
        e.fehler = "too few faults";
        return e;
    }
    std::vector<SSperrClient> clients(static_cast<size_t>(anzahl));
    for (size_t c = 0; c < clients.size(); ++c) {
        SSperrClient& k = clients[c];
        k.anwender = "client" + std::to_string(c + 1);
        k.sitzung = mache_client_session(kanal, k.anwender);
        if (k.sitzung.empty()) {
            e.fehler = "no session for " + k.anwender;
            return e;
        }
        const size_t erster = c * je_client * schritt;
        k.gehalten = ids[erster];
        for (size_t f = 1; f < je_client; ++f) k.eigene.push_back(ids[erster + f * schritt]);
        k.zuletzt.assign(k.eigene.size(), std::string());
        o2_zevav::MLockStoerungAntwort gesperrt;
        if (!CSperrClientLauf(kanal, k).sperre(k.gehalten, gesperrt) || gesperrt.islocked() ||
            !gesperrt.errmsg().empty()) {
            e.fehler = "held fault not locked: " + gesperrt.errmsg();
            return e;
        }
    }

    std::atomic<bool> los{false};
    std::vector<std::thread> faeden;
    for (size_t c = 0; c < clients.size(); ++c) {
        faeden.emplace_back([&, c] {
            SSperrClient& k = clients[c];
            CSperrClientLauf lauf(kanal, k);
            const int fremd = clients[(c + 1) % clients.size()].gehalten;
            while (!los.load()) std::this_thread::yield();
            const auto ende = std::chrono::steady_clock::now() + dauer;
            while (std::chrono::steady_clock::now() < ende) lauf.runde(fremd);
        });
    }
    const auto anfang = std::chrono::steady_clock::now();
    los = true;
    for (std::thread& f : faeden) f.join();
    e.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();

    for (SSperrClient& k : clients) {
        const std::string frei = CSperrClientLauf(kanal, k).gib_frei(k.gehalten);
        if (!frei.empty()) k.notiere("held fault not released: " + frei);
        e.aufrufe += k.aufrufe;
        e.speicherungen += k.runden * static_cast<std::int64_t>(k.eigene.size());
        e.fehlgeschlagen += k.fehler;
        e.gebrochen += k.gebrochen;
        if (e.erster_fehler.empty()) e.erster_fehler = k.erster_fehler;
        for (size_t f = 0; f < k.eigene.size(); ++f)
            if (!k.zuletzt[f].empty() && bemerkung_in_db(k.eigene[f]) != QString::fromStdString(k.zuletzt[f]))
                ++e.verloren;
    }
    return e;
}

}  // namespace orvesta::test
