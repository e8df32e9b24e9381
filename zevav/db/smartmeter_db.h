// Smart-meter supply stages in UX_VERSORGU_SM (customer version 24): the
// stages of a fault or of a list of stage numbers, the free stages of a
// report year, their earliest begin, latest end and number of business
// partners, and assigning or freeing them. The SQL runs on the database
// connection (inside the server); in the client the server runs it.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <vector>

namespace o2_zevav {
class MSmartMeterVU;
}

struct CSmartMeterVUSatz {
    int smvuid = -1;
    int stid = -1;  // -1 when free (NULL)
    int jahr = -1;  // year of the begin when it is valid
    CZeitVDN beginn;
    CZeitVDN ende;
    CQString bezirk, gemeinde, dauer, serialnr, gpart, bezeichnung, uw_nr, uwabz_nr, ts_nr, tsabz_nr, equnr,
        na_fid;
};

namespace CImport {

// The list written for the filters: the numbers joined by ", ".
CQString gib_smartmeter_liste_text(const std::vector<int>& liste);
// The numbers of such a text; parts that are no integer are left out.
std::vector<int> lies_smartmeter_liste(const CQString& text);

// stid -1 and both times unset: the stages whose number is in the list
// (none for an empty list); another stid above 0: the stages of that fault;
// stid 0: the free stages whose begin lies in jahr and, when both times are
// set, that are not in the list, begin at or after von and end at or before
// bis (minutes compared). In stage-number order; empty on failure.
std::vector<CSmartMeterVUSatz> lese_smartmeter_vu(int stid, int jahr, const CZeitVDN& von, const CZeitVDN& bis,
                                                  const CQString& liste);
// Earliest begin / latest end of the stages of the fault (stid above 0) or
// of the list (stid -1); an unset time when there is none.
CZeitVDN gib_smartmeter_vu_beginn(int stid, const CQString& liste);
CZeitVDN gib_smartmeter_vu_ende(int stid, const CQString& liste);
// Number of distinct business partners (GPART) of those stages.
int gib_SmartMeterVUSumLV(int stid, const CQString& liste);
// Assigns the stage to the fault; true on success.
bool schreibe_SmartMeterVUId(int smvuid, int stid);
// Frees the fault's stage smvuid, or every stage of the fault for 0.
bool entferne_SmartMeterVUId(int smvuid, int stid);

// The server's side of the calls: reading a fault's stages needs the read
// right (in every form: each returned stage of a fault), assigning and freeing the write right on the network of the
// fault's stored row. Empty on success, the error text otherwise.
CQString o2_server_lese_smartmeter_vu(int stid, int jahr, const CZeitVDN& von, const CZeitVDN& bis,
                                      const CQString& liste, std::vector<CSmartMeterVUSatz>& saetze);
CQString o2_server_schreibe_SmartMeterVUId(int smvuid, int stid);
CQString o2_server_entferne_SmartMeterVUId(int smvuid, int stid);

// A stage as message and back.
void schreibe_smartmeter_nachricht(const CSmartMeterVUSatz& s, o2_zevav::MSmartMeterVU& n);
CSmartMeterVUSatz lies_smartmeter_nachricht(const o2_zevav::MSmartMeterVU& n);

// Lets saving a new fault assign its listed stages through
// schreibe_SmartMeterVUId.
void registriere_smartmeter_zuordnung();

}  // namespace CImport
