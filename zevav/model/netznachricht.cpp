/*
 * Copies network records field by field into protobuf messages and back. Text crosses as UTF-8
 * strings, and the value tables cross as maps from an int key to a double, picked by table name.
 * Writing and reading both walk gib_vdn_tabellen(), so the two directions stay in step as long as
 * both name lookups know the same tables. The basis functions and the value functions fill
 * separate messages and do not call each other, so a full record needs one of each.
 */
#include "zevav/model/netznachricht.h"

#include "zevav/model/cggdatensatz.h"

#include "o2_zevav.pb.h"

#include <google/protobuf/map.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Karte = google::protobuf::Map<int32_t, double>;

std::string utf8(const CQString& text) { return text.toStdString(); }

CQString text(const std::string& utf8) { return CQString(QString::fromStdString(utf8)); }

// The map of a table by its name.
Karte* karte(o2_zevav::MCGGDatensatz& n, const std::string& name)
{
    // The mutable_ accessors hand out the map inside the message, so entries written through the
    // pointer land in the message without a copy back.
    if (name == "EVDNNetz") return n.mutable_evdnnetz();
    if (name == "EVDNSchutz") return n.mutable_evdnschutz();
    if (name == "EVDNKabelisolierung") return n.mutable_evdnkabelisolierung();
    if (name == "EVDNStromkreis") return n.mutable_evdnstromkreis();
    if (name == "EVDNFreileitung") return n.mutable_evdnfreileitung();
    if (name == "EVDNTrennschalter") return n.mutable_evdntrennschalter();
    if (name == "EVDNMast") return n.mutable_evdnmast();
    if (name == "EVDNKabelmuffe") return n.mutable_evdnkabelmuffe();
    if (name == "EVDNEndverschluss") return n.mutable_evdnendverschluss();
    if (name == "EVDNFOrtStationstyp") return n.mutable_evdnfortstationstyp();
    if (name == "EVDNLeistungsschalter_KU") return n.mutable_evdnleistungsschalter_ku();
    if (name == "EVDNLeistungsschalter") return n.mutable_evdnleistungsschalter();
    if (name == "EVDNSpule") return n.mutable_evdnspule();
    if (name == "EVDNTransformator") return n.mutable_evdntransformator();
    if (name == "EVDNSchalter") return n.mutable_evdnschalter();
    if (name == "EVDNAbleiter") return n.mutable_evdnableiter();
    if (name == "EVDNWandler") return n.mutable_evdnwandler();
    if (name == "EVDNScheinleistung") return n.mutable_evdnscheinleistung();
    // werte_in_message uses the pointer as it comes, so a table added to gib_vdn_tabellen() needs
    // its line here and in the const overload below.
    return nullptr;
}

// Reading counterpart of the lookup above; it returns a reference into the message, which must
// therefore outlive the use of the map.
const Karte& karte(const o2_zevav::MCGGDatensatz& n, const std::string& name)
{
    if (name == "EVDNNetz") return n.evdnnetz();
    if (name == "EVDNSchutz") return n.evdnschutz();
    if (name == "EVDNKabelisolierung") return n.evdnkabelisolierung();
    if (name == "EVDNStromkreis") return n.evdnstromkreis();
    if (name == "EVDNFreileitung") return n.evdnfreileitung();
    if (name == "EVDNTrennschalter") return n.evdntrennschalter();
    if (name == "EVDNMast") return n.evdnmast();
    if (name == "EVDNKabelmuffe") return n.evdnkabelmuffe();
    if (name == "EVDNEndverschluss") return n.evdnendverschluss();
    if (name == "EVDNFOrtStationstyp") return n.evdnfortstationstyp();
    if (name == "EVDNLeistungsschalter_KU") return n.evdnleistungsschalter_ku();
    if (name == "EVDNLeistungsschalter") return n.evdnleistungsschalter();
    if (name == "EVDNSpule") return n.evdnspule();
    if (name == "EVDNTransformator") return n.evdntransformator();
    if (name == "EVDNSchalter") return n.evdnschalter();
    if (name == "EVDNAbleiter") return n.evdnableiter();
    if (name == "EVDNWandler") return n.evdnwandler();
    // A reference cannot be null, so the last table needs no test of its own and is the result for
    // whatever name is left.
    return n.evdnscheinleistung();
}

// Protobuf maps iterate in no defined order, so the entries are copied out and sorted by key
// before they are appended to a table. Keys in a map are unique, which makes comparing the key
// alone enough: {7: 2.0, 1: 5.0} becomes (1, 5.0), (7, 2.0).
std::vector<std::pair<int32_t, double>> sortiert(const Karte& k)
{
    std::vector<std::pair<int32_t, double>> eintraege(k.begin(), k.end());
    std::sort(eintraege.begin(), eintraege.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return eintraege;
}

// Shared body of both basis readers. The position of a line matters: what stands below the early
// return is skipped for a client's message, so a new member belongs above it only if a client may
// change it.
void basis_teile_aus_message(CGGDatensatzBasis& netz, const o2_zevav::MCGGDatensatzBasis& n, bool vom_client)
{
    netz.schluessel.lese_aus_nachricht(n.schluessel());
    netz.fschema = n.fschema();
    netz.fpruefstatus = n.fpruefstatus();
    netz.fbeschr = text(n.fbeschr());
    netz.fbetriebsstuetzpunkt = text(n.fbetriebsstuetzpunkt());
    netz.fBNA_EVUNr = text(n.fbna_evunr());
    netz.fBNA_NetzNr = text(n.fbna_netznr());
    if (vom_client) return;
    netz.fiddatenbank = n.fiddatenbank();
    netz.fidmutternetz = n.fidmutternetz();
    netz.fprotokollaktion = n.fprotokollaktion();
    netz.fnschreibrechte = n.fnschreibrechte();
    netz.fsschreibrechte = n.fsschreibrechte();
    netz.fzeitletzteaenderung.lese_message(n.fzeitletzteaenderung());
    netz.fzeitersteaenderung.lese_message(n.fzeitersteaenderung());
    netz.fuserletzteaenderung = text(n.fuserletzteaenderung());
    netz.fuserersteaenderung = text(n.fuserersteaenderung());
}

}  // namespace

// Writes ids, rights, users and times whoever the receiver is; what of them is taken over is
// decided by the reading function.
void basis_in_message(const CGGDatensatzBasis& netz, o2_zevav::MCGGDatensatzBasis& n)
{
    netz.schluessel.schreibe_in_nachricht(*n.mutable_schluessel());
    n.set_fschema(netz.fschema);
    n.set_fiddatenbank(netz.fiddatenbank);
    n.set_fidmutternetz(netz.fidmutternetz);
    n.set_fprotokollaktion(netz.fprotokollaktion);
    n.set_fnschreibrechte(netz.fnschreibrechte);
    n.set_fsschreibrechte(netz.fsschreibrechte);
    n.set_fpruefstatus(netz.fpruefstatus);
    n.set_fbeschr(utf8(netz.fbeschr));
    n.set_fbetriebsstuetzpunkt(utf8(netz.fbetriebsstuetzpunkt));
    n.set_fbna_evunr(utf8(netz.fBNA_EVUNr));
    n.set_fbna_netznr(utf8(netz.fBNA_NetzNr));
    netz.fzeitletzteaenderung.schreibe_message(*n.mutable_fzeitletzteaenderung());
    netz.fzeitersteaenderung.schreibe_message(*n.mutable_fzeitersteaenderung());
    n.set_fuserletzteaenderung(utf8(netz.fuserletzteaenderung));
    n.set_fuserersteaenderung(utf8(netz.fuserersteaenderung));
}

void basis_aus_message(CGGDatensatzBasis& netz, const o2_zevav::MCGGDatensatzBasis& n)
{
    basis_teile_aus_message(netz, n, false);
}

void basis_aus_client_message(CGGDatensatzBasis& netz, const o2_zevav::MCGGDatensatzBasis& n)
{
    basis_teile_aus_message(netz, n, true);
}

void werte_in_message(const CGGDatensatz& netz, o2_zevav::MCGGDatensatz& n)
{
    for (const SVDNTabelle& t : gib_vdn_tabellen()) {
        // t.tabelle is a pointer to member, so this one loop serves each table of the record.
        Karte* k = karte(n, t.name);
        for (int schluessel : t.gesendet) (*k)[schluessel] = (netz.*t.tabelle).gib(schluessel);
    }
    // The message map is keyed by the type alone, since the element is E_VDN_ELEMENT_FELD
    // throughout; werte_aus_message puts the element back into the key.
    Karte& felder = *n.mutable_evdnf_feld_ortstationstyp();
    for (int typ : gib_vdn_feld_typen_gesendet()) felder[typ] = netz.gib_vdn_feldwert(E_VDN_ELEMENT_FELD, typ);
    n.set_fkommentar(utf8(netz.fkommentar));
    // add_ appends, so the message must start with an empty component list; filling the same
    // message twice would double the components.
    for (int32_t k : netz.fkomponenten) n.add_fkomponenten(k);
    netz.fkeyeinspeisenetz.schreibe_in_nachricht(*n.mutable_fkeyeinspeisenetz());
}

void werte_aus_message(CGGDatensatz& netz, const o2_zevav::MCGGDatensatz& n)
{
    for (const SVDNTabelle& t : gib_vdn_tabellen()) {
        CVDNWerte& tabelle = netz.*t.tabelle;
        // Clearing first keeps a key that is absent from the message from surviving with its old
        // value.
        tabelle.loesche();
        for (const auto& e : sortiert(karte(n, t.name))) tabelle.haenge_an(e.first, e.second);
    }
    netz.ffelder.loesche();
    for (const auto& e : sortiert(n.evdnf_feld_ortstationstyp()))
        netz.ffelder.haenge_an({E_VDN_ELEMENT_FELD, e.first}, e.second);
    netz.fkommentar = text(n.fkommentar());
    // assign replaces the list as a whole and keeps the order in which the components were sent.
    netz.fkomponenten.assign(n.fkomponenten().begin(), n.fkomponenten().end());
    netz.fkeyeinspeisenetz.lese_aus_nachricht(n.fkeyeinspeisenetz());
}
