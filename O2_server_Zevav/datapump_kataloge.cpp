// The data pump's catalogue queries (evaluation years, operators and voltage
// groups from the networks in memory; network and year lists of the network
// table), the session's network filter, and the login queries that need no
// session. None hands out password material.
#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/datapump_hilfen.h"

#include "foundation/gui/covmisc.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/serverdienst.h"
#include "zevav/db/netzfilter.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"

#include <map>
#include <set>

namespace {

using datapump::text;
using datapump::utf8;

// Year 0 matches every network. The key's year is unsigned, hence the cast; a negative request
// becomes a huge number and matches no ordinary year.
bool im_jahr(const CGGDatensatzBasis& netz, int jahr)
{
    return jahr == 0 || netz.schluessel.jahr == static_cast<uint32_t>(jahr);
}

// The voltage level of the network's group in its own year (10 low to 13
// extra-high voltage); -1 for a group without level.
int spannungsebene(const CGGDatensatzBasis& netz)
{
    const int gruppe = static_cast<int>(netz.schluessel.spgruppe);
    if (gruppe == 0)
        return 10;
    if (netz.ist_mittelspannung())
        return 11;
    if (netz.ist_hochspannung())
        return 12;
    // Reached only when the network is neither medium nor high voltage in its own year. Group 6
    // then counts as 12 under customer version 23 and as 13 otherwise.
    if (gruppe == 6)
        return gib_ovmisc_kundenversion() == 23 ? 12 : 13;
    if (gruppe == 7)
        return 13;
    return -1;
}

// Collects raw group numbers and levels in one sorted set: a network of group 0 contributes 0 and
// also 10. Groups without a level add only their own number.
std::set<int> spannungsgruppen(int jahr, int auswertung)
{
    // These evaluations get the fixed pair 10 and 11, whatever the year and the networks in
    // memory.
    if (auswertung == 24 || auswertung == 37 || auswertung == 47 || auswertung == 48 || auswertung == 49)
        return {10, 11};
    std::set<int> gruppen;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || !im_jahr(*netz, jahr))
            continue;
        // Evaluation 22 takes medium voltage networks alone, while 27 leaves out high and
        // extra-high voltage. A skipped network adds neither its group nor its level.
        if (auswertung == 22 && !netz->ist_mittelspannung())
            continue;
        if (auswertung == 27 && (netz->ist_hochspannung() || netz->ist_hoechstspannung()))
            continue;
        gruppen.insert(static_cast<int>(netz->schluessel.spgruppe));
        const int ebene = spannungsebene(*netz);
        if (ebene >= 0)
            gruppen.insert(ebene);
    }
    // 20 is added without looking at the networks, so a year without networks still yields {20}.
    // For evaluation 27 the same year yields an empty set.
    if (auswertung != 27)
        gruppen.insert(20);
    return gruppen;
}

}  // namespace

// The set sorts the years and folds networks of the same year into one entry. Empty pointers in
// the network list are skipped.
bool CDataPump::holeAuswertungsJahre(const o2_zevav::MAuswertungsjahreAnfrage&,
                                     o2_zevav::MAuswertungsjahreAntwort& antwort)
{
    std::set<uint32_t> jahre;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz)
            jahre.insert(netz->schluessel.jahr);
    for (uint32_t jahr : jahre)
        antwort.add_jahre(static_cast<int32_t>(jahr));
    return true;
}

bool CDataPump::holeEvuMap(const o2_zevav::MEvuMapAnfrage& anfrage, o2_zevav::MEvuMapAntwort& antwort)
{
    // Keyed by operator number, so several networks of one operator give one entry. The regions
    // are added afterwards and replace an entry with the same key.
    std::map<QString, QString> eintraege;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && im_jahr(*netz, anfrage.auswertejahr()))
            eintraege[netz->schluessel.evunummer] = gib_katalogtext(netz->schluessel.evunummer);
    // The regions of the operator files stand for themselves.
    for (const auto& region : CNetzBetreiberData::regionstexte())
        eintraege[region.second] = region.second;
    auto& karte = *antwort.mutable_evu_map();
    for (const auto& e : eintraege)
        karte[utf8(e.first)] = utf8(e.second);
    return true;
}

bool CDataPump::holeSpannungsgruppen(const o2_zevav::MSpannungsgruppenAnfrage& anfrage,
                                     o2_zevav::MSpannungsgruppenAntwort& antwort)
{
    for (int gruppe : spannungsgruppen(anfrage.auswertejahr(), anfrage.aktuelle_auswertung()))
        antwort.add_spannungsgruppen(gruppe);
    return true;
}

bool CDataPump::gib_netz_liste(const o2_zevav::MGibNetzListeAnfrage& anfrage, o2_zevav::MGibNetzListeAntwort& antwort)
{
    // The set removes duplicate ids from the request. The read is handed this same set, and it is
    // sent back only after the read, so keep that order.
    std::set<int> ids(anfrage.netzids().begin(), anfrage.netzids().end());
    const std::set<CQString> zeilen = o2_server_lese_netzliste(anfrage.alle(), text(anfrage.jahr()), ids);
    for (int id : ids)
        antwort.mutable_netzids()->add_il(id);
    for (const CQString& zeile : zeilen)
        antwort.mutable_netzliste()->add_sl(utf8(zeile));
    return true;
}

bool CDataPump::gib_jahr_liste(const o2_zevav::MGibJahrListeAnfrage&, o2_zevav::MGibJahrListeAntwort& antwort)
{
    for (const CQString& jahr : o2_server_lese_jahrliste())
        antwort.mutable_netzliste()->add_sl(utf8(jahr));
    return true;
}

// Sets the filter that the component trees of this session use. Without a session nothing is
// stored, yet the call still succeeds.
bool CDataPump::netzfilter_aktiv(const o2_zevav::MNetzFilterAnfrage& anfrage, o2_zevav::MNetzFilterAntwort&)
{
    CSessionDaten* session = gib_aktuelle_session();
    if (!session)
        return true;
    session->setze_kb_filter(anfrage.aktiv());
    // Switching on replaces the stored selection with the current id list, which
    // make_netzid_list() has to prepare first. Switching off changes the flag alone: the old
    // selection stays stored, but the trees test the flag before they read it.
    if (anfrage.aktiv()) {
        make_netzid_list();
        CKbAuswahl ids;
        for (int id : gib_netzid_liste())
            ids.append(QVariant(id));
        session->setze_kb_auswahl(ids);
    }
    return true;
}

// The user name is echoed from the request, while group, rights and id come from the lookup. A
// failed lookup is reported through errmsg; the call itself still returns true.
bool CDataPump::gibInit(const o2_login::MInitAnfrage& anfrage, o2_login::MInitAnwort& antwort)
{
    CInitAntwort init;
    o2_server_gib_init(text(anfrage.user()), init);
    antwort.set_user(anfrage.user());
    antwort.set_gruppenid(init.gruppenid);
    antwort.set_acright(init.acright);
    antwort.set_user_id(init.user_id);
    for (int recht : init.module_rights)
        antwort.add_module_rights(recht);
    if (init.hat_errmsg)
        antwort.set_errmsg(utf8(init.errmsg));
    return true;
}

bool CDataPump::gibIstAnwender(const o2_login::MInitAnfrage& anfrage, o2_login::MIstAnwenderAntwort& antwort)
{
    antwort.set_ist_anw(ist_anwender(text(anfrage.user())));
    return true;
}

bool CDataPump::gibAnwenderListe(const o2_login::MAnwListeAnfrage& anfrage, o2_login::MAnwListeAntwort& antwort)
{
    for (const QString& name : gib_anwenderliste(anfrage.modul(), anfrage.gruppe()))
        antwort.add_anw_liste(utf8(name));
    return true;
}

bool CDataPump::gibAnwenderKennwort(const o2_login::MInitAnfrage& anfrage, o2_login::MAnwKennw& antwort)
{
    // Only whether a password is stored: the stored form and its clear text
    // never leave the server (the password is checked at makeSession).
    antwort.set_anw_kennwort(o2_server_hat_kennwort(text(anfrage.user())) ? KENNWORT_VORHANDEN_MARKE : "");
    return true;
}
