// The network filter: the user's choice of single networks or report years
// in the settings under "/Privat/Netzfilter/", the process-wide set of
// network ids built from it (read by the network and fault loads), and the
// lists of networks and years offered for choice. The list reads go to the
// server in a client and to table edbt_netze in the server.
//
// The id set has no lock: a rebuild must not overlap a load that reads it.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <set>
#include <vector>

class CQStringSteuer;

// Filter types of "/Privat/Netzfilter/Netzfilter Typ".
enum ENetzfilterTyp : int {
    NETZFILTER_KEIN = 0,
    NETZFILTER_NETZE = 1,
    NETZFILTER_JAHRE = 2,
};

// "Netzfilter aktiv" is 1. With mit_liste also: the type is not 0 and the
// stored list of the type (networks for type 1, years else) is not empty.
bool ist_netzfilter_aktiv(bool mit_liste);
void setze_netzfilter_aktiv(bool aktiv);
// Types outside 0..2 become 0; the filter is switched on for any type but 0.
// (gib_netzfilter_typ is in zevav/model/stromglobal.h.)
void setze_netzfilter_typ(int typ);

// Rebuilds the id set while the filter is on (else it stays as it is):
// the listed ids with the network filter, the readable networks of the
// listed years with the year filter.
void make_netzid_list();
std::set<int> gib_netzid_liste();

// Network rows "jahr;evunummer;xu;netz_nr;beschr;netzid;virtid" of every
// network (alle; their ids are added to netzids) or of those in netzids,
// of one year or (jahr empty) of all years. Client: the server's answer
// (netzids replaced by the answer's); server: SQL, only networks the user
// may read and whose year is filled. Any other mode: nothing, netzids kept.
std::set<CQString> lese_netzliste(bool alle, const CQString& jahr, std::set<int>& netzids);
std::set<CQString> o2_client_lese_netzliste(bool alle, const CQString& jahr, std::set<int>& netzids);
std::set<CQString> o2_server_lese_netzliste(bool alle, const CQString& jahr, std::set<int>& netzids);
// Every report year among the networks (client: the server's answer).
std::set<CQString> lese_jahrliste();
std::set<CQString> o2_client_lese_jahrliste();
std::set<CQString> o2_server_lese_jahrliste();

// The year filter's numeric years while it is on with a list, else every
// year of lese_jahrliste.
std::set<CQString> gib_filterjahre();

// Entries of the stored lists (empty entries are ignored).
void fuege_netz_hinzu(const CQString& netzid);
void entferne_netz(const CQString& netzid);
void fuege_jahr_hinzu(const CQString& jahr);
void entferne_jahr(const CQString& jahr);
// Adds (hinzu) or removes the entry of the list text stored in variable;
// written only when the text changes. An empty entry: nothing.
void aendere_listeneintrag(CQStringSteuer& variable, const CQString& eintrag, bool hinzu);
// The non-empty elements of a stored list, blanks around them dropped.
std::vector<CQString> gib_listenelemente(const CQString& liste);
// The entry stands in the stored list text ("\b<entry>;").
bool ist_eintrag_gelistet(const CQString& liste, const CQString& eintrag);

// One network row in its fields. A name holding ";" stays whole.
struct SNetzlistenZeile {
    CQString jahr;
    CQString evunummer;
    CQString xu;
    CQString netz_nr;
    CQString beschr;
    CQString netzid;
    CQString virtid;
};
SNetzlistenZeile zerlege_netzlisten_zeile(const CQString& zeile);
CQString baue_netzlisten_zeile(const SNetzlistenZeile& zeile);
// A mother-network id (neither empty nor "-1") of the rows is missing from
// netzids.
bool fehlt_mutternetz(const std::vector<SNetzlistenZeile>& zeilen, const std::set<int>& netzids);

// Registers the filter with the network reader (SNetzfilterDienste) and the
// years with the fault filter table; done once at program start, again
// after a test has replaced them.
void registriere_netzfilter();
