/*
 * Carries network and fault operations from the client to the server over gRPC and turns the
 * answers back into model objects. CUXZevavClient fills one request message per call and sends it
 * through rufe_auf. CZevavFassade sits on top: it adds the session id, handles a missing answer
 * and copies the results into the caller's variables. Two kinds of failure stay apart: a null
 * answer gives false or a fixed text, while an errmsg is the server's own report. The channel is
 * fetched once, when the facade is first used, so the connection has to be set up before that.
 */
#include "zevav/db/zevav_fassade.h"

#include "zevav/db/client_aufruf.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/netze_kopieren.h"
#include "zevav/db/smartmeter_db.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/chistorieeintrag.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/nachrichtentext.h"
#include "zevav/model/netznachricht.h"
#include "zevav/model/stoerungszeile_nachricht.h"

#include "foundation/widgets/czeitvdn.h"

using CImport::rufe_auf;
using CImport::text_aus;
using Stub = o2_zevav::CUXZevavService::Stub;

namespace {

// Base part and values of a full network record; null for anything else.
const CGGDatensatz* voller_datensatz(const CGGDatensatzBasis& netz) { return dynamic_cast<const CGGDatensatz*>(&netz); }

// A network travels as two messages, base part and values; netz_aus_nachricht takes the same pair
// on the way back.
void schreibe_netz(const CGGDatensatz& netz, o2_zevav::MCGGDatensatzBasis& b, o2_zevav::MCGGDatensatz& gg)
{
    basis_in_message(netz, b);
    werte_in_message(netz, gg);
}

void schreibe_stoerung(const CStoerung& stoerung, o2_zevav::MCSt_base& b, o2_zevav::MCStoerung& st)
{
    // The qualified call picks the method of the base class, which fills the base part; the next
    // call adds the fault's own part. stoerung_aus_nachricht needs both to rebuild a fault.
    stoerung.CSt_base::schreibe_in_nachricht(b);
    stoerung.schreibe_in_nachricht(st);
}

}  // namespace

// ---- client ----

CUXZevavClient::CUXZevavClient(const std::shared_ptr<grpc::Channel>& channel)
    : fstub(o2_zevav::CUXZevavService::NewStub(channel))
{
}
CUXZevavClient::~CUXZevavClient() = default;

// Sends the change time the caller knows along with the key; the answer carries modified and
// islocked, which the facade hands on.
std::unique_ptr<o2_zevav::MLeseNetzAntwort> CUXZevavClient::LeseNetz(const Id& sid, const CSchluessel& schluessel,
                                                                      const CZeitVDN& zeit, bool setlock)
{
    o2_zevav::MLeseNetzAnfrage a;
    schluessel.schreibe_in_nachricht(*a.mutable_schluessel());
    zeit.schreibe_message(*a.mutable_zeitletzteaenderung());
    a.set_setlock(setlock);
    // The session id goes by address and has to stay alive until rufe_auf returns.
    return rufe_auf(*fstub, &Stub::LeseNetz, a, &sid, nullptr, ": ");
}

std::unique_ptr<o2_zevav::MGibNetzAntwort> CUXZevavClient::gibNetzID(const Id& sid, const CSchluessel& schluessel)
{
    o2_zevav::MGibNetzAnfrage a;
    schluessel.schreibe_in_nachricht(*a.mutable_schluessel());
    return rufe_auf(*fstub, &Stub::gibNetzID, a, &sid, "gibNetzID(): ", ": ");
}

std::unique_ptr<o2_zevav::MNeuesNetzAntwort> CUXZevavClient::neuesNetz(const Id& sid, const CGGDatensatzBasis& netz)
{
    const CGGDatensatz* voll = voller_datensatz(netz);
    // A record that is not a CGGDatensatz cannot fill the message. No request is sent, and the
    // facade reports this null just like a missing answer.
    if (!voll) return nullptr;
    o2_zevav::MNeuesNetzAnfrage a;
    schreibe_netz(*voll, *a.mutable_b(), *a.mutable_gg());
    return rufe_auf(*fstub, &Stub::neuesNetz, a, &sid, "neuesNetz(): ", ": ");
}

// Needs a full record like neuesNetz. strukturupdate and unlock are merely passed on; their effect
// lies with the server.
std::unique_ptr<o2_zevav::MSchreibeNetzAntwort> CUXZevavClient::SchreibeNetzPrivat(const Id& sid,
                                                                                   const CGGDatensatzBasis& netz,
                                                                                   bool strukturupdate, bool unlock)
{
    const CGGDatensatz* voll = voller_datensatz(netz);
    if (!voll) return nullptr;
    o2_zevav::MSchreibeNetzAnfrage a;
    a.set_strukturupdate(strukturupdate);
    a.set_unlock(unlock);
    schreibe_netz(*voll, *a.mutable_b(), *a.mutable_gg());
    return rufe_auf(*fstub, &Stub::SchreibeNetzPrivat, a, &sid, "SchreibeNetzPrivat(): ", ": ");
}

// Needs just the id and the schema flag, so unlike the writing calls it also accepts a record that
// is no CGGDatensatz.
std::unique_ptr<o2_zevav::MLoescheNetzAntwort> CUXZevavClient::loescheNetz(const Id& sid, bool mitstoerungen,
                                                                           bool mitlockmechanismus,
                                                                           const CGGDatensatzBasis& netz)
{
    o2_zevav::MLoescheNetzAnfrage a;
    a.set_dbid(netz.gib_iddatenbank());
    a.set_mitstoerungen(mitstoerungen);
    a.set_mitlockmechanismus(mitlockmechanismus);
    a.set_ist_oesterreich(netz.ist_oe_schema());
    return rufe_auf(*fstub, &Stub::loescheNetz, a, &sid, "loescheNetz(): ", ": ");
}

std::unique_ptr<o2_zevav::MKopiereNetzeAntwort> CUXZevavClient::kopiereNetze(const Id& sid, unsigned zieljahr,
                                                                             bool ueberschreiben)
{
    o2_zevav::MKopiereNetzeAnfrage a;
    a.set_zieljahr(zieljahr);
    a.set_ueberschreiben(ueberschreiben);
    return rufe_auf(*fstub, &Stub::kopiereNetze, a, &sid, "kopiereNetze(): ", ": ");
}

std::unique_ptr<o2_zevav::MSchreibbNetzAntwort> CUXZevavClient::schreibberechtigungNetz(const Id& sid, int dbid,
                                                                                        bool modus,
                                                                                        const QString& namelock)
{
    o2_zevav::MSchreibbNetzAnfrage a;
    a.set_modus(modus);
    a.set_dbid(dbid);
    // toStdString gives UTF-8, the encoding protobuf expects of a string field.
    a.set_namelock(namelock.toStdString());
    return rufe_auf(*fstub, &Stub::schreibberechtigungNetz, a, &sid, "schreibberechtigungNetz(): ", ": ");
}

// Works like LeseNetz but addresses the fault by its database id instead of a key.
std::unique_ptr<o2_zevav::MLeseEineStoerungAntwort> CUXZevavClient::LeseEineStoerung(const Id& sid, int dbid,
                                                                                     const CZeitVDN& zeit,
                                                                                     bool setlock)
{
    o2_zevav::MLeseEineStoerungAnfrage a;
    a.set_dbid(dbid);
    zeit.schreibe_message(*a.mutable_zeitletzteaenderung());
    a.set_setlock(setlock);
    return rufe_auf(*fstub, &Stub::LeseEineStoerung, a, &sid, "LeseEineStoerung(): ", ": ");
}

std::unique_ptr<o2_zevav::MLockStoerungAntwort> CUXZevavClient::lockStoerung(const Id& sid, int dbid)
{
    // The same message type serves loescheLockStoerung; verwaltung and sperrart stay unset here.
    o2_zevav::MLockStoerungAnfrage a;
    a.set_dbid(dbid);
    return rufe_auf(*fstub, &Stub::lockStoerung, a, &sid, nullptr, ": ");
}

std::unique_ptr<o2_zevav::MLoescheLockStoerungAntwort> CUXZevavClient::loescheLockStoerung(const Id& sid, int dbid,
                                                                                     bool verwaltung, int sperrart)
{
    o2_zevav::MLockStoerungAnfrage a;
    a.set_dbid(dbid);
    a.set_verwaltung(verwaltung);
    a.set_sperrart(sperrart);
    return rufe_auf(*fstub, &Stub::loescheLockStoerung, a, &sid, nullptr, ": ");
}

// Sends the whole fault. The id under which the server stored it comes back in the answer, and the
// facade puts it into the object.
std::unique_ptr<o2_zevav::MNeueStoeAntwort> CUXZevavClient::neueStoerung(const Id& sid, const CStoerung& stoerung)
{
    o2_zevav::MNeueStoeAnfrage a;
    schreibe_stoerung(stoerung, *a.mutable_b(), *a.mutable_st());
    return rufe_auf(*fstub, &Stub::neueStoerung, a, &sid, nullptr, ": ");
}

std::unique_ptr<o2_zevav::MSchreibeStoeAntwort> CUXZevavClient::SchreibeStoerung(const Id& sid,
                                                                                 const CStoerung& stoerung,
                                                                                 bool strukturupdate, int stidDB,
                                                                                 bool unlock)
{
    o2_zevav::MSchreibeStoeAnfrage a;
    a.set_strukturupdate(strukturupdate);
    // The target id is a field of its own beside the fault's data.
    a.set_stiddb(stidDB);
    a.set_unlock(unlock);
    schreibe_stoerung(stoerung, *a.mutable_b(), *a.mutable_st());
    return rufe_auf(*fstub, &Stub::SchreibeStoerung, a, &sid, "SchreibeStoerung(): ", ": ");
}

// Sends the same two parts as neueStoerung, without flags or a separate id.
std::unique_ptr<o2_zevav::MSyncStoeAntwort> CUXZevavClient::SyncStoerung(const Id& sid, const CStoerung& stoerung)
{
    o2_zevav::MSyncStoeAnfrage a;
    schreibe_stoerung(stoerung, *a.mutable_b(), *a.mutable_st());
    return rufe_auf(*fstub, &Stub::SyncStoerung, a, &sid, "SyncStoerung(): ", " : ");
}

// Entries are sent in the order of the vector. An empty vector still sends a request, holding
// nothing but the fault id.
std::unique_ptr<o2_zevav::MSchreibeHistorieAntwort> CUXZevavClient::schreibeHistorie(
    const Id& sid, int stid, const std::vector<CHistorieEintrag>& eintraege)
{
    o2_zevav::MSchreibeHistorieAnfrage a;
    a.set_stid(stid);
    // Date and user are the server's.
    for (const CHistorieEintrag& e : eintraege) {
        // The new entry belongs to the request message; the pointer serves only to fill it.
        o2_zevav::MHistorieEintrag* n = a.add_eintraege();
        n->set_attr(nachricht_utf8(e.fattribut));
        n->set_alt(nachricht_utf8(e.falter_wert));
        n->set_neu(nachricht_utf8(e.fneuer_wert));
    }
    return rufe_auf(*fstub, &Stub::schreibeHistorie, a, &sid, "schreibeHistorie(): ", ": ");
}

std::unique_ptr<o2_zevav::MLeseHistorieAntwort> CUXZevavClient::leseHistorie(const Id& sid, int stid)
{
    o2_zevav::MLeseHistorieAnfrage a;
    a.set_stid(stid);
    return rufe_auf(*fstub, &Stub::leseHistorie, a, &sid, "leseHistorie(): ", ": ");
}

std::unique_ptr<o2_zevav::MLoescheSpannungseinbruchAntwort> CUXZevavClient::loescheSpannungseinbruch(const Id& sid,
                                                                                                     int stid, int rid)
{
    o2_zevav::MLoescheSpannungseinbruchAnfrage a;
    a.set_stid(stid);
    a.set_rid(rid);
    return rufe_auf(*fstub, &Stub::loescheSpannungseinbruch, a, &sid, "loescheSpannungseinbruch(): ", ": ");
}

// The period goes as two time messages and the list as one text; nothing is split or checked on
// this side.
std::unique_ptr<o2_zevav::MLeseSmartMeterVUAntwort> CUXZevavClient::leseSmartMeterVU(const Id& sid, int stid, int jahr,
                                                                                     const CZeitVDN& von,
                                                                                     const CZeitVDN& bis,
                                                                                     const QString& liste)
{
    o2_zevav::MLeseSmartMeterVUAnfrage a;
    a.set_stid(stid);
    a.set_jahr(jahr);
    von.schreibe_message(*a.mutable_von());
    bis.schreibe_message(*a.mutable_bis());
    a.set_liste(nachricht_utf8(liste));
    return rufe_auf(*fstub, &Stub::leseSmartMeterVU, a, &sid, "leseSmartMeterVU(): ", ": ");
}

// Setting and removing are two remote methods with the same request and answer types, so one
// client method serves both and entfernen picks the remote one. The facade offers them as separate
// methods.
std::unique_ptr<o2_zevav::MSmartMeterVUIdAntwort> CUXZevavClient::setzeSmartMeterVUId(const Id& sid, int smvuid,
                                                                                      int stid, bool entfernen)
{
    o2_zevav::MSmartMeterVUIdAnfrage a;
    a.set_smvuid(smvuid);
    a.set_stid(stid);
    if (entfernen)
        return rufe_auf(*fstub, &Stub::entferneSmartMeterVUId, a, &sid, "entferneSmartMeterVUId(): ", ": ");
    return rufe_auf(*fstub, &Stub::schreibeSmartMeterVUId, a, &sid, "schreibeSmartMeterVUId(): ", ": ");
}

// In contrast to loescheNetz, the last change time known to the caller goes along.
std::unique_ptr<o2_zevav::MLoescheStoerungAntwort> CUXZevavClient::loescheStoerung(const Id& sid, int dbid,
                                                                                   const CZeitVDN& zeit,
                                                                                   bool mitlockmechanismus)
{
    o2_zevav::MLoescheStoerungAnfrage a;
    a.set_dbid(dbid);
    zeit.schreibe_message(*a.mutable_zeitletzteaenderung());
    a.set_mitlockmechanismus(mitlockmechanismus);
    return rufe_auf(*fstub, &Stub::loescheStoerung, a, &sid, "loescheStoerung(): ", ": ");
}

// Just the database id travels, not the fault, and the object passed in is not changed. An id of
// -1 is not caught here.
std::unique_ptr<o2_zevav::MReadVUAntwort> CUXZevavClient::readVU(const Id& sid, const CStoerung& stoerung)
{
    o2_zevav::MReadVUAnfrage a;
    a.set_dbid(stoerung.gib_iddatenbank());
    return rufe_auf(*fstub, &Stub::readVU, a, &sid, "readVU(): ", ": ");
}

// Uses the request message of neuesNetz and sets block in addition; neuesNetz leaves that field
// unset. A record that is no CGGDatensatz gives null here too.
std::unique_ptr<o2_zevav::MNeuesNetzAntwort> CUXZevavClient::neuesNetzPrivat(const Id& sid,
                                                                             const CGGDatensatzBasis& netz, bool block)
{
    const CGGDatensatz* voll = voller_datensatz(netz);
    if (!voll) return nullptr;
    o2_zevav::MNeuesNetzAnfrage a;
    schreibe_netz(*voll, *a.mutable_b(), *a.mutable_gg());
    a.set_block(block);
    return rufe_auf(*fstub, &Stub::neuesNetzPrivat, a, &sid, "neuesNetzPrivat(): ", ": ");
}

std::unique_ptr<o2_zevav::MAuswertungsjahreAntwort> CUXZevavClient::holeAuswertungsjahre(const Id& sid)
{
    const o2_zevav::MAuswertungsjahreAnfrage a;
    // The remote method is spelled with a capital J, unlike this method and its label, so a search
    // for one spelling misses the other.
    return rufe_auf(*fstub, &Stub::holeAuswertungsJahre, a, &sid, "holeAuswertungsjahre(): ", ": ");
}

std::unique_ptr<o2_zevav::MEvuMapAntwort> CUXZevavClient::holeEvuMap(const Id& sid, int auswertejahr)
{
    o2_zevav::MEvuMapAnfrage a;
    a.set_auswertejahr(auswertejahr);
    return rufe_auf(*fstub, &Stub::holeEvuMap, a, &sid, "holeEvuMap(): ", ": ");
}

// The groups depend on the year and on the number of the current evaluation, so both are sent.
std::unique_ptr<o2_zevav::MSpannungsgruppenAntwort> CUXZevavClient::holeSpannungsgruppen(const Id& sid,
                                                                                         int auswertejahr,
                                                                                         int aktuelle_auswertung)
{
    o2_zevav::MSpannungsgruppenAnfrage a;
    a.set_auswertejahr(auswertejahr);
    a.set_aktuelle_auswertung(aktuelle_auswertung);
    return rufe_auf(*fstub, &Stub::holeSpannungsgruppen, a, &sid, "holeSpannungsgruppen(): ", ": ");
}

std::unique_ptr<o2_zevav::MGibNetzListeAntwort> CUXZevavClient::gib_netz_liste(const Id& sid, bool alle,
                                                                               const QString& jahr,
                                                                               const std::set<int>& netzids)
{
    o2_zevav::MGibNetzListeAnfrage a;
    a.set_alle(alle);
    a.set_jahr(jahr.toStdString());
    // The set delivers the ids in ascending order and without duplicates; an empty set leaves the
    // list in the request empty.
    for (int id : netzids) a.add_netzids(id);
    return rufe_auf(*fstub, &Stub::gib_netz_liste, a, &sid, "gib_netz_liste(): ", ": ");
}

std::unique_ptr<o2_zevav::MGibJahrListeAntwort> CUXZevavClient::gib_jahr_liste(const Id& sid)
{
    const o2_zevav::MGibJahrListeAnfrage a;
    return rufe_auf(*fstub, &Stub::gib_jahr_liste, a, &sid, "gib_jahr_liste(): ", ": ");
}

std::unique_ptr<o2_zevav::MNetzFilterAntwort> CUXZevavClient::netzfilter_aktiv(const Id& sid, bool aktiv)
{
    o2_zevav::MNetzFilterAnfrage a;
    a.set_aktiv(aktiv);
    return rufe_auf(*fstub, &Stub::netzfilter_aktiv, a, &sid, "netzfilter_aktiv(): ", ": ");
}

// ---- facade ----

CZevavFassade& CZevavFassade::gib_instanz()
{
    // Created on the first call and never deleted, so the facade stays usable while other static
    // objects are being destroyed at program end. The client inside keeps the channel it got at
    // that moment.
    static CZevavFassade* instanz = new CZevavFassade;
    return *instanz;
}

CZevavFassade::CZevavFassade()
    : fclient(std::make_unique<CUXZevavClient>(CClientVerbindung::gib_instanz().gib_channel()))
{
}
CZevavFassade::~CZevavFassade() = default;

namespace {

// Fetched anew for each call, so a changed session id takes effect without rebuilding the facade.
// The returned temporary lives until the client call using it is finished.
std::string sid() { return CClientVerbindung::gib_instanz().gib_session_id(); }

// Gives three outcomes: false without an answer, true with fehler set when the server reports an
// error, and true with fehler untouched otherwise. Because fehler is never cleared here, the
// caller has to pass it in empty to recognise success.
template <class Antwort>
bool uebernimm_fehler(const std::unique_ptr<Antwort>& antwort, CQString& fehler)
{
    if (!antwort) return false;
    if (antwort->has_errmsg()) fehler = text_aus(antwort->errmsg());
    return true;
}

}  // namespace

CQString CZevavFassade::LeseNetz(const CSchluessel& schluessel, const CZeitVDN& letzte_aenderung, bool setlock,
                                 bool& islocked, bool& modified, int* fehler_db_netze, int* zahl_netze)
{
    const auto antwort = fclient->LeseNetz(sid(), schluessel, letzte_aenderung, setlock);
    // Without an answer the output variables keep their old values, so the returned text has to be
    // looked at first.
    if (!antwort) return KEINE_ANTWORT_VOM_SERVER;
    islocked = antwort->islocked();
    modified = antwort->modified();
    // The two counters are optional; a caller that does not need them passes null.
    if (fehler_db_netze) *fehler_db_netze = antwort->fehler_db_netze();
    if (zahl_netze) *zahl_netze = antwort->zahl_netze();
    return text_aus(antwort->errmsg());
}

// True just means that the server answered; the id is handed over unchecked, and without an answer
// netzid stays as it was.
bool CZevavFassade::gibNetzID(const CSchluessel& schluessel, int& netzid)
{
    const auto antwort = fclient->gibNetzID(sid(), schluessel);
    if (!antwort) return false;
    netzid = antwort->netzid();
    return true;
}

// False stands for a missing answer as well as for a record that is no CGGDatensatz; in both cases
// fehler is left alone.
bool CZevavFassade::neuesNetz(const CGGDatensatzBasis& netz, CQString& fehler)
{
    return uebernimm_fehler(fclient->neuesNetz(sid(), netz), fehler);
}

bool CZevavFassade::SchreibeNetzPrivat(const CGGDatensatzBasis& netz, bool strukturupdate, bool unlock,
                                       CQString& fehler)
{
    return uebernimm_fehler(fclient->SchreibeNetzPrivat(sid(), netz, strukturupdate, unlock), fehler);
}

// True alone does not mean deleted: the server may have answered with an error, which is then in
// fehler.
bool CZevavFassade::loescheNetz(bool mitstoerungen, bool mitlockmechanismus, const CGGDatensatzBasis& netz,
                                CQString& fehler)
{
    return uebernimm_fehler(fclient->loescheNetz(sid(), mitstoerungen, mitlockmechanismus, netz), fehler);
}

bool CZevavFassade::kopiereNetze(unsigned zieljahr, bool ueberschreiben, SNetzKopie& ergebnis)
{
    const auto antwort = fclient->kopiereNetze(sid(), zieljahr, ueberschreiben);
    if (!antwort) return false;
    // Clears the error text when the server sent none, so a result struct used before does not
    // keep an old error.
    ergebnis.fehler = antwort->has_errmsg() ? text_aus(antwort->errmsg()) : CQString();
    ergebnis.gefunden = antwort->gefunden();
    ergebnis.virtuell_gefunden = antwort->virtuell_gefunden();
    ergebnis.kopiert = antwort->kopiert();
    ergebnis.virtuell_kopiert = antwort->virtuell_kopiert();
    ergebnis.uebersprungen = antwort->uebersprungen();
    // Emptied first for the same reason: lines of an earlier copy would otherwise stay in front of
    // the new ones.
    ergebnis.zeilen.clear();
    for (const std::string& zeile : antwort->zeilen()) ergebnis.zeilen.push_back(text_aus(zeile));
    return true;
}

bool CZevavFassade::schreibberechtigungNetz(int dbid, bool modus, bool& lock, bool& trylock_success,
                                            CQString& namelock, CQString& meldung)
{
    // namelock goes both ways: its value is sent with the request and replaced below if the answer
    // carries a holder.
    const auto antwort = fclient->schreibberechtigungNetz(sid(), dbid, modus, namelock);
    if (!antwort) return false;
    // Set before errmsg is looked at, so a text from the server replaces this general one.
    if (!antwort->found()) meldung = CQString("Netz nicht gefunden");
    // These fields are optional in the answer. When one is absent, the caller's variable keeps its
    // value instead of falling to false or empty.
    if (antwort->has_trylock_success()) trylock_success = antwort->trylock_success();
    if (antwort->has_lock()) lock = antwort->lock();
    if (antwort->has_namelock()) namelock = text_aus(antwort->namelock());
    if (antwort->has_errmsg()) meldung = text_aus(antwort->errmsg());
    return true;
}

bool CZevavFassade::LeseEineStoerung(int dbid, const CZeitVDN& letzte_aenderung, bool setlock, bool& islocked,
                                     bool& modified, CStoerung*& stoerung, CQString& fehler)
{
    const auto antwort = fclient->LeseEineStoerung(sid(), dbid, letzte_aenderung, setlock);
    if (!antwort) return false;
    // Both conditions are needed before the fault is rebuilt. Otherwise stoerung becomes null and
    // islocked and modified keep their values, although the method still returns true; the caller
    // therefore has to test the pointer as well.
    if (antwort->ok() && antwort->has_stoer()) {
        islocked = antwort->islocked();
        modified = antwort->modified();
        stoerung = CImport::stoerung_aus_nachricht(antwort->stoer().b(), antwort->stoer().st());
        // The network comes from the same answer; without one the fault is explicitly given null.
        stoerung->setze_netz(antwort->has_netz()
                                 ? CImport::netz_aus_nachricht(antwort->netz().b(), antwort->netz().gg())
                                 : nullptr);
    } else {
        stoerung = nullptr;
    }
    // Checked outside the branch, so a text can also accompany a fault that was delivered.
    if (antwort->has_errmsg()) fehler = text_aus(antwort->errmsg());
    return true;
}

// An empty return text means the server reported no error; whether the lock was obtained is told
// by islocked and modified, which are set even when there is a text.
CQString CZevavFassade::lockStoerung(int dbid, bool& islocked, bool& modified)
{
    const auto antwort = fclient->lockStoerung(sid(), dbid);
    if (!antwort) return KEINE_ANTWORT_VOM_SERVER;
    islocked = antwort->islocked();
    modified = antwort->modified();
    return text_aus(antwort->errmsg());
}

CQString CZevavFassade::loescheLockStoerung(int dbid, bool verwaltung, int sperrart)
{
    const auto antwort = fclient->loescheLockStoerung(sid(), dbid, verwaltung, sperrart);
    // The conversion to CQString gives both branches of the conditional one type.
    return antwort ? text_aus(antwort->errmsg()) : CQString(KEINE_ANTWORT_VOM_SERVER);
}

CQString CZevavFassade::neueStoerung(CStoerung& stoerung)
{
    const auto antwort = fclient->neueStoerung(sid(), stoerung);
    if (!antwort) return CQString(KEINE_ANTWORT_VOM_SERVER);
    // The server names the id it stored the fault under.
    if (antwort->errmsg().empty() && antwort->has_dbid() && antwort->dbid() >= 0) {
        // Runs only for an answer without error and with an id of at least 0. In the other cases
        // the fault and its rows keep the ids they had.
        stoerung.setze_iddatenbank(antwort->dbid());
        uebernimm_zeilen_ids(antwort->zeilen_ids(), stoerung);
    }
    return text_aus(antwort->errmsg());
}

CQString CZevavFassade::SchreibeStoerung(CStoerung& stoerung, bool strukturupdate, int stidDB, bool unlock)
{
    const auto antwort = fclient->SchreibeStoerung(sid(), stoerung, strukturupdate, stidDB, unlock);
    if (!antwort) return CQString(KEINE_ANTWORT_VOM_SERVER);
    // The rows keep the ids the server stored them under: the next save
    // updates them instead of writing them anew.
    if (antwort->errmsg().empty()) uebernimm_zeilen_ids(antwort->zeilen_ids(), stoerung);
    // After a server error the rows keep their previous ids; the text tells the caller that the
    // save did not succeed.
    return text_aus(antwort->errmsg());
}

CQString CZevavFassade::SyncStoerung(CStoerung& stoerung)
{
    const auto antwort = fclient->SyncStoerung(sid(), stoerung);
    if (!antwort) return CQString(KEINE_ANTWORT_VOM_SERVER);
    // As after a save, the row ids are taken over only when the server reports no error.
    if (antwort->errmsg().empty()) uebernimm_zeilen_ids(antwort->zeilen_ids(), stoerung);
    return text_aus(antwort->errmsg());
}

CQString CZevavFassade::schreibeHistorie(int stid, const std::vector<CHistorieEintrag>& eintraege)
{
    const auto antwort = fclient->schreibeHistorie(sid(), stid, eintraege);
    return antwort ? text_aus(antwort->errmsg()) : CQString(KEINE_ANTWORT_VOM_SERVER);
}

CQString CZevavFassade::leseHistorie(int stid, std::vector<CHistorieEintrag>& eintraege, bool& gelesen)
{
    // Becomes true only after the list has been filled, so a fault with an empty history can be
    // told from a failed read.
    gelesen = false;
    const auto antwort = fclient->leseHistorie(sid(), stid);
    if (!antwort) return CQString(KEINE_ANTWORT_VOM_SERVER);
    if (!antwort->errmsg().empty()) return text_aus(antwort->errmsg());
    // The old entries go only once the answer is known to be good; after an error the caller still
    // has its previous list.
    eintraege.clear();
    for (const o2_zevav::MHistorieEintrag& n : antwort->eintraege()) {
        CHistorieEintrag e;
        // Date and user are filled in this direction alone; schreibeHistorie does not send them.
        e.fdatum = text_aus(n.datum());
        e.fanwender = text_aus(n.user());
        e.fattribut = text_aus(n.attr());
        e.falter_wert = text_aus(n.alt());
        e.fneuer_wert = text_aus(n.neu());
        eintraege.push_back(e);
    }
    gelesen = true;
    return CQString();
}

CQString CZevavFassade::loescheSpannungseinbruch(int stid, int rid)
{
    const auto antwort = fclient->loescheSpannungseinbruch(sid(), stid, rid);
    return antwort ? text_aus(antwort->errmsg()) : CQString(KEINE_ANTWORT_VOM_SERVER);
}

CQString CZevavFassade::leseSmartMeterVU(int stid, int jahr, const CZeitVDN& von, const CZeitVDN& bis,
                                         const CQString& liste, std::vector<CSmartMeterVUSatz>& saetze)
{
    // Emptied before the call, unlike in leseHistorie, so after an error the caller holds an empty
    // list and not old records.
    saetze.clear();
    const auto antwort = fclient->leseSmartMeterVU(sid(), stid, jahr, von, bis, liste);
    if (!antwort) return CQString(KEINE_ANTWORT_VOM_SERVER);
    if (!antwort->errmsg().empty()) return text_aus(antwort->errmsg());
    for (const o2_zevav::MSmartMeterVU& n : antwort->saetze()) saetze.push_back(CImport::lies_smartmeter_nachricht(n));
    return CQString();
}

CQString CZevavFassade::schreibeSmartMeterVUId(int smvuid, int stid)
{
    // The last argument chooses the remote method: false writes the assignment, true removes it.
    const auto antwort = fclient->setzeSmartMeterVUId(sid(), smvuid, stid, false);
    return antwort ? text_aus(antwort->errmsg()) : CQString(KEINE_ANTWORT_VOM_SERVER);
}

CQString CZevavFassade::entferneSmartMeterVUId(int smvuid, int stid)
{
    const auto antwort = fclient->setzeSmartMeterVUId(sid(), smvuid, stid, true);
    return antwort ? text_aus(antwort->errmsg()) : CQString(KEINE_ANTWORT_VOM_SERVER);
}

bool CZevavFassade::loescheStoerung(int dbid, const CZeitVDN& letzte_aenderung, bool mitlockmechanismus,
                                    CQString& fehler)
{
    return uebernimm_fehler(fclient->loescheStoerung(sid(), dbid, letzte_aenderung, mitlockmechanismus), fehler);
}

// Asks the server to read the stages; nothing is added to the fault here. True with fehler
// untouched means done, false means that no answer came.
bool CZevavFassade::readVU(const CStoerung& stoerung, CQString& fehler)
{
    return uebernimm_fehler(fclient->readVU(sid(), stoerung), fehler);
}

// Differs from neuesNetz by block; the meaning of false and of fehler is the same.
bool CZevavFassade::neuesNetzPrivat(const CGGDatensatzBasis& netz, bool block, CQString& fehler)
{
    return uebernimm_fehler(fclient->neuesNetzPrivat(sid(), netz, block), fehler);
}

CQString CZevavFassade::holeAuswertungsjahre(std::set<int>& jahre)
{
    const auto antwort = fclient->holeAuswertungsjahre(sid());
    if (!antwort) return CQString("Auswertungsjahre konnten nicht gelesen werden.");
    // Adds to the set without emptying it: a caller holding 2020 that receives 2021 ends up with
    // both.
    for (int jahr : antwort->jahre()) jahre.insert(jahr);
    return CQString();
}

CQString CZevavFassade::holeEvuMap(std::map<CQString, CQString>& evu_map, int auswertejahr)
{
    const auto antwort = fclient->holeEvuMap(sid(), auswertejahr);
    if (!antwort) return CQString("EVU Map konnte nicht gelesen werden.");
    // emplace does not overwrite: a key already in the caller's map keeps its old text, so a fresh
    // result needs an empty map.
    for (const auto& eintrag : antwort->evu_map()) evu_map.emplace(text_aus(eintrag.first), text_aus(eintrag.second));
    return CQString();
}

CQString CZevavFassade::holeSpannungsgruppen(std::set<int>& gruppen, int auswertejahr, int aktuelle_auswertung)
{
    const auto antwort = fclient->holeSpannungsgruppen(sid(), auswertejahr, aktuelle_auswertung);
    if (!antwort) return CQString("Spannungsgruppen konnten nicht gelesen werden.");
    // Merges into the caller's set, as with the years above; groups from an earlier call remain.
    for (int gruppe : antwort->spannungsgruppen()) gruppen.insert(gruppe);
    return CQString();
}

bool CZevavFassade::gib_netz_liste(bool alle, const CQString& jahr, std::set<int>& netzids,
                                   std::set<CQString>& texte, CQString& fehler)
{
    // netzids is input and output: the ids are sent with the request and then replaced by those of
    // the answer, so a caller that still needs its selection must copy it.
    const auto antwort = fclient->gib_netz_liste(sid(), alle, jahr, netzids);
    if (!antwort) return false;
    netzids.clear();
    for (int id : antwort->netzids().il()) netzids.insert(id);
    texte.clear();
    // The set sorts the texts and merges equal ones, so the order of the server's list is not
    // kept.
    for (const auto& t : antwort->netzliste().sl()) texte.insert(text_aus(t));
    // The lists have been replaced by now even if the server reports an error, but not when the
    // answer is missing.
    if (antwort->has_errmsg()) fehler = text_aus(antwort->errmsg());
    return true;
}

bool CZevavFassade::gib_jahr_liste(std::set<CQString>& texte, CQString& fehler)
{
    const auto antwort = fclient->gib_jahr_liste(sid());
    if (!antwort) return false;
    texte.clear();
    // The years arrive in the field netzliste, the name also used for the networks in
    // gib_netz_liste.
    for (const auto& t : antwort->netzliste().sl()) texte.insert(text_aus(t));
    if (antwort->has_errmsg()) fehler = text_aus(antwort->errmsg());
    return true;
}

// True says no more than that an answer came; its content is not looked at.
bool CZevavFassade::netzfilter_aktiv(bool aktiv) { return fclient->netzfilter_aktiv(sid(), aktiv) != nullptr; }
