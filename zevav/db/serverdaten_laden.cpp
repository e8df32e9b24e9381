#include "zevav/db/serverdaten_laden.h"

#include "zevav/db/daten_fassade.h"
#include "zevav/model/cggdatensaetze.h"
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

#include <chrono>
#include <map>
#include <set>

namespace {

QString tr_server(const char* text) { return QCoreApplication::translate("CImport", text); }

bool im_client() { return ist_client_modus(CSessionVars::gib_instanz()); }

// The database ids of the rows of a server tree (group rows carry none).
void sammle_ids(const o2_zevav::MKBTreeItem& knoten, std::vector<int>& ids, std::set<int>& gesehen)
{
    for (const o2_zevav::MKBListItem& zeile : knoten.items())
        if (zeile.has_dbid() && zeile.dbid() >= 0 && gesehen.insert(zeile.dbid()).second)
            ids.push_back(zeile.dbid());
    for (const o2_zevav::MKBTreeItem& kind : knoten.children()) sammle_ids(kind, ids, gesehen);
}

std::set<int> geladene_stoerungs_ids()
{
    std::set<int> ids;
    for (const CStoerung* st : gib_alle_stoerungen())
        if (st && st->gib_iddatenbank() >= 0) ids.insert(st->gib_iddatenbank());
    return ids;
}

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
    const auto gesendet = stoerung.gib_gg();
    const int id = gesendet ? gesendet->fiddatenbank : stoerung.gib_netzid();
    const auto it = netze.find(id);
    stoerung.setze_netz(it != netze.end() ? it->second : nullptr);
}

std::map<int, CNetzZeiger> netze_nach_id()
{
    std::map<int, CNetzZeiger> netze;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && netz->fiddatenbank >= 0) netze.emplace(netz->fiddatenbank, netz);
    return netze;
}

// A fault read from the server joins the loaded ones: linked to its stored
// network, marked as read (its sub-records came with it).
void nimm_stoerung_auf(CStoerung* stoerung, const std::map<int, CNetzZeiger>& netze)
{
    verknuepfe(*stoerung, netze);
    stoerung->setze_datengelesen(true);
    gib_alle_stoerungen().push_back(stoerung);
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
    const auto stoerungsbaum = netzbaum ? fassade.gibKBStoerungen() : nullptr;
    if (!netzbaum || !stoerungsbaum) {
        daten.fehler = CQString(tr_server("Keine Antwort vom Server: Netze und Störungen nicht gelesen"));
        return daten;
    }
    std::vector<int> netz_ids;
    std::vector<int> stoerungs_ids;
    std::set<int> gesehen;
    sammle_ids(netzbaum->item_tree(), netz_ids, gesehen);
    gesehen.clear();
    sammle_ids(stoerungsbaum->item_tree(), stoerungs_ids, gesehen);

    const std::map<int, CNetzZeiger> schon_netze = ersetzen ? std::map<int, CNetzZeiger>() : netze_nach_id();
    const std::set<int> schon_stoerungen = ersetzen ? std::set<int>() : geladene_stoerungs_ids();
    for (int id : netz_ids) {
        if (schon_netze.count(id)) continue;
        // Virtual networks are not given as full records: they stay out.
        if (auto netz = fassade.holeNetz(id); netz && netz->fiddatenbank >= 0)
            daten.netze.push_back(std::move(netz));
        else
            ++daten.fehlend;
    }
    for (int id : stoerungs_ids) {
        if (schon_stoerungen.count(id)) continue;
        if (CStoerung* st = fassade.gibStoerung(id))
            daten.stoerungen.emplace_back(st);
        else
            ++daten.fehlend;
    }
    daten.sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return daten;
}

void uebernimm_serverdaten(SServerdaten& daten, bool ersetzen)
{
    if (ersetzen) {
        loesche_alle_stoerungen();
        leere_netze();
    }
    const std::map<int, CNetzZeiger> schon_netze = netze_nach_id();
    for (auto& netz : daten.netze)
        if (netz && !schon_netze.count(netz->fiddatenbank)) gib_netzliste().push_back(netz);
    daten.netze.clear();
    neu_indizieren();
    const std::map<int, CNetzZeiger> netze = netze_nach_id();
    const std::set<int> schon_stoerungen = geladene_stoerungs_ids();
    for (auto& st : daten.stoerungen) {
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
    if (!im_client() || dbid < 0 || finde_stoerung_nach_dbid(dbid)) return;
    CStoerung* st = CDatenFassade::gib_instanz().gibStoerung(dbid);
    if (!st) return;
    std::map<int, CNetzZeiger> netze = netze_nach_id();
    const auto gesendet = st->gib_gg();
    if (gesendet && gesendet->fiddatenbank >= 0 && !netze.count(gesendet->fiddatenbank)) {
        ergaenze_netz_vom_server(gesendet->fiddatenbank);
        netze = netze_nach_id();
    }
    nimm_stoerung_auf(st, netze);
}

void ergaenze_netz_vom_server(int dbid)
{
    if (!im_client() || dbid < 0 || gib_netz_zu_id(dbid)) return;
    auto netz = CDatenFassade::gib_instanz().holeNetz(dbid);
    if (!netz || netz->fiddatenbank < 0) return;
    gib_netzliste().push_back(netz);
    neu_indizieren();
}

}  // namespace CImport
