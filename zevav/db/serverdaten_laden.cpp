/*
 * Brings networks and faults from the server into the in-memory lists of a client session, in two
 * steps. The fetch collects the database ids from the server's two trees and asks for the records
 * in blocks; the take-over puts them into the lists. Networks go in before faults, because a fault
 * is linked by id to the network record already in the list. The calls for a single fault or
 * network use the same helpers, so linking and indexing work alike on both ways.
 */
#include "zevav/db/serverdaten_laden.h"

#include "zevav/db/daten_fassade.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include "o2_zevav.pb.h"
#include "o2_zevav_kb.pb.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

namespace {

// Free functions have no translation context of their own, so the texts are looked up under
// CImport; one without a translation comes back unchanged.
QString tr_server(const char* text) { return QCoreApplication::translate("CImport", text); }

bool im_client() { return ist_client_modus(CSessionVars::gib_instanz()); }

// The database ids of the rows of a server tree (group rows carry none).
void sammle_ids(const o2_zevav::MKBTreeItem& knoten, std::vector<int>& ids, std::set<int>& gesehen)
{
    // A record listed under several groups is asked for once: rows 7, 9, 7 give 7, 9. The caller
    // clears gesehen between two trees, not between nodes.
    for (const o2_zevav::MKBListItem& zeile : knoten.items())
        if (zeile.has_dbid() && zeile.dbid() >= 0 && gesehen.insert(zeile.dbid()).second)
            ids.push_back(zeile.dbid());
    for (const o2_zevav::MKBTreeItem& kind : knoten.children()) sammle_ids(kind, ids, gesehen);
}

// Faults with a negative id are left out; they match no row of the server.
std::set<int> geladene_stoerungs_ids()
{
    std::set<int> ids;
    for (const CStoerung* st : gib_alle_stoerungen())
        if (st && st->gib_iddatenbank() >= 0) ids.insert(st->gib_iddatenbank());
    return ids;
}

// Needed after the network list or a record in it has changed. The error ends here, so the callers
// carry on with what they took in.
void neu_indizieren()
{
    try {
        CGGDatensaetze::aktualisiere_felder();
    } catch (CFehlerBasis& fehler) {
        // A second record of a key: the first stays indexed.
        fehler.melde(true);
    }
}

// The fault takes the stored record of its network; a network not in
// memory leaves it without one.
void verknuepfe(CStoerung& stoerung, const std::map<int, CNetzZeiger>& netze)
{
    // The id of the network record sent with the fault goes first, the fault's own network id
    // counts only without one. The sent record is then replaced by the one from the list.
    const auto gesendet = stoerung.gib_gg();
    const int id = gesendet ? gesendet->fiddatenbank : stoerung.gib_netzid();
    const auto it = netze.find(id);
    stoerung.setze_netz(it != netze.end() ? it->second : nullptr);
}

// With two records of one id, emplace keeps the first.
std::map<int, CNetzZeiger> netze_nach_id()
{
    std::map<int, CNetzZeiger> netze;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && netz->fiddatenbank >= 0) netze.emplace(netz->fiddatenbank, netz);
    return netze;
}

// A record the server gave without a database id names no stored network.
void entferne_ohne_id(std::vector<CNetzZeiger>& netze)
{
    // ergaenze_netz_vom_server appends the single answer unchecked, so null pointers are dropped
    // here too.
    netze.erase(std::remove_if(netze.begin(), netze.end(),
                               [](const CNetzZeiger& netz) { return !netz || netz->fiddatenbank < 0; }),
                netze.end());
}

// Networks read from the server join the loaded ones, the full ones first;
// a virtual one takes its mother (a mother the session may not read leaves
// it without one).
void nimm_netze_auf(std::vector<CNetzZeiger>& neue)
{
    const auto ist_virtuell = [](const CNetzZeiger& netz) {
        return dynamic_cast<const CGGDatensatzVirtuell*>(netz.get()) != nullptr;
    };
    // A mother must be in the map before its virtual network looks for it: virtual 12 with mother
    // 5, sent as 12, 5, becomes 5, 12.
    std::stable_partition(neue.begin(), neue.end(), [&](const CNetzZeiger& netz) { return !ist_virtuell(netz); });
    std::map<int, CNetzZeiger> netze = netze_nach_id();
    for (const CNetzZeiger& netz : neue) {
        // The map grows with the loop, so this skips both networks loaded earlier and a second
        // copy within neue.
        if (!netz || netze.count(netz->fiddatenbank)) continue;
        if (auto* virtuell = dynamic_cast<CGGDatensatzVirtuell*>(netz.get())) {
            const auto mutter = netze.find(virtuell->gib_idmutternetz());
            virtuell->setze_mutternetz(mutter != netze.end() ? std::dynamic_pointer_cast<CGGDatensatz>(mutter->second)
                                                             : nullptr);
        }
        gib_netzliste().push_back(netz);
        netze.emplace(netz->fiddatenbank, netz);
    }
    neue.clear();
}

// A fault read from the server joins the loaded ones: linked to its stored
// network, marked as read (its sub-records came with it).
void nimm_stoerung_auf(CStoerung* stoerung, const std::map<int, CNetzZeiger>& netze)
{
    // The list takes the raw pointer, so the caller must have given up its own ownership.
    verknuepfe(*stoerung, netze);
    stoerung->setze_datengelesen(true);
    gib_alle_stoerungen().push_back(stoerung);
}

// Records per bulk call: a few hundred faults keep an answer far below the
// message limit.
constexpr size_t BLOCKGROESSE = 500;

// The records of the ids, BLOCKGROESSE at a time; a block the server does
// not answer (a server without the bulk call) is asked record by record.
template <class Ziel, class Block, class Einzeln>
void hole_in_bloecken(const std::vector<int>& ids, std::vector<Ziel>& ziel, Block&& block, Einzeln&& einzeln)
{
    // 1200 ids make blocks of 500, 500 and 200; no ids make no call.
    for (size_t anfang = 0; anfang < ids.size(); anfang += BLOCKGROESSE) {
        const std::vector<int> teil(ids.begin() + static_cast<std::ptrdiff_t>(anfang),
                                    ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), anfang + BLOCKGROESSE)));
        // An answered block is final: records missing from it are not asked for singly.
        if (block(teil, ziel)) continue;
        for (int id : teil)
            if (auto satz = einzeln(id)) ziel.push_back(std::move(satz));
    }
}

void info(CQLogBase* log, const QString& text)
{
    protokolliere_meldung(E_INFO, nullptr, CQString("lade_serverdaten"), CQString(text), log);
}

}  // namespace

namespace CImport {

SServerdaten hole_serverdaten(bool ersetzen)
{
    SServerdaten daten;
    const auto start = std::chrono::steady_clock::now();
    CDatenFassade& fassade = CDatenFassade::gib_instanz();
    const auto netzbaum = fassade.gibKBNetze();
    // Both trees must come before any record is fetched. On an error lade_serverdaten stops before
    // the take-over, so even with ersetzen the loaded data stay.
    const auto stoerungsbaum = netzbaum ? fassade.gibKBStoerungen() : nullptr;
    if (!netzbaum || !stoerungsbaum) {
        daten.fehler = CQString(tr_server("Keine Antwort vom Server: Netze und Störungen nicht gelesen"));
        return daten;
    }
    std::vector<int> netz_ids;
    std::vector<int> stoerungs_ids;
    std::set<int> gesehen;
    sammle_ids(netzbaum->item_tree(), netz_ids, gesehen);
    // Networks and faults are numbered separately: network 7 must not hide fault 7.
    gesehen.clear();
    sammle_ids(stoerungsbaum->item_tree(), stoerungs_ids, gesehen);

    // With ersetzen nothing counts as loaded, since the take-over empties the lists first.
    const std::map<int, CNetzZeiger> schon_netze = ersetzen ? std::map<int, CNetzZeiger>() : netze_nach_id();
    const std::set<int> schon_stoerungen = ersetzen ? std::set<int>() : geladene_stoerungs_ids();
    std::vector<int> netze_fehlen;
    for (int id : netz_ids)
        if (!schon_netze.count(id)) netze_fehlen.push_back(id);
    std::vector<int> stoerungen_fehlen;
    for (int id : stoerungs_ids)
        if (!schon_stoerungen.count(id)) stoerungen_fehlen.push_back(id);

    hole_in_bloecken(
        netze_fehlen, daten.netze,
        [&](const std::vector<int>& ids, std::vector<CNetzZeiger>& netze) { return fassade.holeNetze(ids, netze); },
        [&](int id) { return CNetzZeiger(fassade.holeNetz(id)); });
    daten.stoerungen = hole_stoerungen(stoerungen_fehlen);
    entferne_ohne_id(daten.netze);
    // Nulls are skipped only on the single path, so a bulk answer is cleared of them here, before
    // the count.
    daten.stoerungen.erase(std::remove(daten.stoerungen.begin(), daten.stoerungen.end(), nullptr),
                           daten.stoerungen.end());
    // Asked for 10 networks and 40 faults, got 9 and 38: 3 are missing. Networks dropped for lack
    // of an id count as missing too.
    daten.fehlend = static_cast<int>(netze_fehlen.size() + stoerungen_fehlen.size() - daten.netze.size() -
                                     daten.stoerungen.size());
    daten.sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return daten;
}

// The caller owns the faults; those it does not move into the list are freed with the vector.
std::vector<std::unique_ptr<CStoerung>> hole_stoerungen(const std::vector<int>& ids)
{
    CDatenFassade& fassade = CDatenFassade::gib_instanz();
    std::vector<std::unique_ptr<CStoerung>> stoerungen;
    hole_in_bloecken(
        ids, stoerungen,
        [&](const std::vector<int>& teil, std::vector<std::unique_ptr<CStoerung>>& ziel) {
            return fassade.gibStoerungen(teil, ziel);
        },
        [&](int id) { return std::unique_ptr<CStoerung>(fassade.gibStoerung(id)); });
    return stoerungen;
}

void uebernimm_serverdaten(SServerdaten& daten, bool ersetzen)
{
    if (ersetzen) {
        // Faults go first, as they refer to the networks.
        loesche_alle_stoerungen();
        leere_netze();
    }
    nimm_netze_auf(daten.netze);
    neu_indizieren();
    // Built after the new networks have joined; an earlier map would leave their faults without a
    // network.
    const std::map<int, CNetzZeiger> netze = netze_nach_id();
    const std::set<int> schon_stoerungen = geladene_stoerungs_ids();
    for (auto& st : daten.stoerungen) {
        // Checked again because a fault may have been loaded since the fetch. A skipped one stays
        // in its unique_ptr and is freed by the clear below.
        if (!st || schon_stoerungen.count(st->gib_iddatenbank())) continue;
        nimm_stoerung_auf(st.release(), netze);
    }
    daten.stoerungen.clear();
}

CQString lade_serverdaten(CQLogBase* log, bool ersetzen)
{
    if (!im_client()) return CQString();
    SServerdaten daten = hole_serverdaten(ersetzen);
    if (!daten.fehler.isEmpty()) {
        CQCat::gib_instanz()->error(daten.fehler);
        return daten.fehler;
    }
    // Counted now, because the take-over empties both vectors.
    const auto netze = daten.netze.size();
    const auto stoerungen = daten.stoerungen.size();
    uebernimm_serverdaten(daten, ersetzen);
    info(log, tr_server("Vom Server eingelesen (%1 Netz(e), %2 Störung(en)) nach %3 s")
                  .arg(netze)
                  .arg(stoerungen)
                  .arg(daten.sekunden, 0, 'f', 2));
    return CQString();
}

void ergaenze_stoerung_vom_server(int dbid)
{
    // A fault already in memory is not refreshed.
    if (!im_client() || dbid < 0 || finde_stoerung_nach_dbid(dbid)) return;
    CStoerung* st = CDatenFassade::gib_instanz().gibStoerung(dbid);
    if (!st) return;
    std::map<int, CNetzZeiger> netze = netze_nach_id();
    const auto gesendet = st->gib_gg();
    // The fault's network is fetched first if it is not loaded. The map is a copy and must be
    // rebuilt to show it; if the network does not come, the fault joins without one.
    if (gesendet && gesendet->fiddatenbank >= 0 && !netze.count(gesendet->fiddatenbank)) {
        ergaenze_netz_vom_server(gesendet->fiddatenbank);
        netze = netze_nach_id();
    }
    nimm_stoerung_auf(st, netze);
}

void ergaenze_netz_vom_server(int dbid)
{
    if (!im_client() || dbid < 0 || gib_netz_zu_id(dbid)) return;
    std::vector<CNetzZeiger> netze;
    CDatenFassade& fassade = CDatenFassade::gib_instanz();
    if (!fassade.holeNetze({dbid}, netze))
        netze.push_back(fassade.holeNetz(dbid));
    entferne_ohne_id(netze);
    // Nothing came, so list and index stay as they are.
    if (netze.empty()) return;
    nimm_netze_auf(netze);
    neu_indizieren();
}

void uebernimm_gesichertes_netz(const CGGDatensatzBasis& gesichert)
{
    if (!im_client() || gesichert.fiddatenbank < 0) return;
    const CNetzZeiger geladen = gib_netz_zu_id(gesichert.fiddatenbank);
    if (!geladen) {
        ergaenze_netz_vom_server(gesichert.fiddatenbank);
        return;
    }
    // The form worked on the loaded record itself, which already has the saved state.
    if (geladen.get() == &gesichert) return;
    const bool schreibstatus = geladen->gib_schreibstatus();
    // The state is copied into the existing object, so faults pointing to it stay linked. A record
    // of the other kind changes nothing.
    if (auto* voll = dynamic_cast<CGGDatensatz*>(geladen.get())) {
        const auto* quelle = dynamic_cast<const CGGDatensatz*>(&gesichert);
        if (!quelle) return;
        *voll = *quelle;
    } else if (auto* virtuell = dynamic_cast<CGGDatensatzVirtuell*>(geladen.get())) {
        const auto* quelle = dynamic_cast<const CGGDatensatzVirtuell*>(&gesichert);
        if (!quelle) return;
        *virtuell = *quelle;
        // The mother is the one in memory, not the form's copy of it.
        virtuell->setze_mutternetz(std::dynamic_pointer_cast<CGGDatensatz>(gib_netz_zu_id(virtuell->gib_idmutternetz())));
    } else {
        return;
    }
    // Puts back the write state read before the assignment; the setter takes the opposite, so true
    // becomes setze_schreibschutz(false).
    geladen->setze_schreibschutz(!schreibstatus);
    // The copied state may carry another key.
    neu_indizieren();
}

}  // namespace CImport
