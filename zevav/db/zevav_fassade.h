// Client facade of the electricity service of kora_server: one wrapper per
// remote call, over the process-wide channel. Outputs stay as the caller set
// them when no answer comes.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CGGDatensatzBasis;
class CSchluessel;
class CStoerung;
class CUXZevavClient;
class CZeitVDN;
struct CHistorieEintrag;
struct CSmartMeterVUSatz;
struct SNetzKopie;

// Result text of a wrapper whose call got no answer.
inline constexpr const char* KEINE_ANTWORT_VOM_SERVER = "Keine Antwort vom Server";

class CZevavFassade {
public:
    static CZevavFassade& gib_instanz();

    // Text results: the answer's errmsg; KEINE_ANTWORT_VOM_SERVER without an answer.
    CQString LeseNetz(const CSchluessel& schluessel, const CZeitVDN& letzte_aenderung, bool setlock,
                      bool& islocked, bool& modified, int* fehler_db_netze = nullptr,
                      int* zahl_netze = nullptr);
    bool gibNetzID(const CSchluessel& schluessel, int& netzid);
    bool neuesNetz(const CGGDatensatzBasis& netz, CQString& fehler);
    bool SchreibeNetzPrivat(const CGGDatensatzBasis& netz, bool strukturupdate, bool unlock, CQString& fehler);
    bool loescheNetz(bool mitstoerungen, bool mitlockmechanismus, const CGGDatensatzBasis& netz,
                     CQString& fehler);
    // The copy of the year before into zieljahr, as the server ran it.
    bool kopiereNetze(unsigned zieljahr, bool ueberschreiben, SNetzKopie& ergebnis);
    bool schreibberechtigungNetz(int dbid, bool modus, bool& lock, bool& trylock_success,
                                 CQString& namelock, CQString& meldung);
    // stoerung: a new record owned by the caller, or null.
    bool LeseEineStoerung(int dbid, const CZeitVDN& letzte_aenderung, bool setlock, bool& islocked,
                          bool& modified, CStoerung*& stoerung, CQString& fehler);
    CQString lockStoerung(int dbid, bool& islocked, bool& modified);
    // verwaltung: an administrator removes another user's lock, of the
    // record kind sperrart (EEntsperrart: fault, network, structure record).
    CQString loescheLockStoerung(int dbid, bool verwaltung = false, int sperrart = 0);
    // A stored fault takes the id the server answers. After each save
    // without error its protection, dip and job-order rows take the ids the
    // server stored them under.
    CQString neueStoerung(CStoerung& stoerung);
    CQString SchreibeStoerung(CStoerung& stoerung, bool strukturupdate, int stidDB, bool unlock);
    CQString SyncStoerung(CStoerung& stoerung);
    // The server stamps date and user of the entries; gelesen: an answer
    // without error came.
    CQString schreibeHistorie(int stid, const std::vector<CHistorieEintrag>& eintraege);
    CQString leseHistorie(int stid, std::vector<CHistorieEintrag>& eintraege, bool& gelesen);
    CQString loescheSpannungseinbruch(int stid, int rid);
    // The stages as lese_smartmeter_vu selects them; empty text on success.
    CQString leseSmartMeterVU(int stid, int jahr, const CZeitVDN& von, const CZeitVDN& bis, const CQString& liste,
                              std::vector<CSmartMeterVUSatz>& saetze);
    CQString schreibeSmartMeterVUId(int smvuid, int stid);
    CQString entferneSmartMeterVUId(int smvuid, int stid);
    bool loescheStoerung(int dbid, const CZeitVDN& letzte_aenderung, bool mitlockmechanismus,
                         CQString& fehler);
    bool readVU(const CStoerung& stoerung, CQString& fehler);
    bool neuesNetzPrivat(const CGGDatensatzBasis& netz, bool block, CQString& fehler);
    CQString holeAuswertungsjahre(std::set<int>& jahre);
    CQString holeEvuMap(std::map<CQString, CQString>& evu_map, int auswertejahr);
    CQString holeSpannungsgruppen(std::set<int>& gruppen, int auswertejahr, int aktuelle_auswertung);
    bool gib_netz_liste(bool alle, const CQString& jahr, std::set<int>& netzids, std::set<CQString>& texte,
                        CQString& fehler);
    bool gib_jahr_liste(std::set<CQString>& texte, CQString& fehler);
    bool netzfilter_aktiv(bool aktiv);

    CZevavFassade(const CZevavFassade&) = delete;
    CZevavFassade& operator=(const CZevavFassade&) = delete;

private:
    CZevavFassade();
    ~CZevavFassade();
    std::unique_ptr<CUXZevavClient> fclient;
};
