// Stand-in of the client facades until the server client lands: every call
// answers as without a server.
#include "zevav/db/daten_fassade.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"

#include "o2_zevav_kb.pb.h"

class CUXZevavClient {};
class CStoerungClient {};
class CLoginClient {};

CZevavFassade& CZevavFassade::gib_instanz()
{
    static CZevavFassade* f = new CZevavFassade;
    return *f;
}
CZevavFassade::CZevavFassade() = default;
CZevavFassade::~CZevavFassade() = default;
CQString CZevavFassade::LeseNetz(const CSchluessel&, const CZeitVDN&, bool, bool&, bool&, int*, int*)
{
    return KEINE_ANTWORT_VOM_SERVER;
}
bool CZevavFassade::gibNetzID(const CSchluessel&, int&) { return false; }
bool CZevavFassade::neuesNetz(const CGGDatensatzBasis&, CQString&) { return false; }
bool CZevavFassade::SchreibeNetzPrivat(const CGGDatensatzBasis&, bool, bool, CQString&) { return false; }
bool CZevavFassade::loescheNetz(bool, bool, const CGGDatensatzBasis&, CQString&) { return false; }
bool CZevavFassade::schreibberechtigungNetz(int, bool, bool&, bool&, CQString&, CQString&) { return false; }
bool CZevavFassade::LeseEineStoerung(int, const CZeitVDN&, bool, bool&, bool&, CStoerung*&, CQString&)
{
    return false;
}
CQString CZevavFassade::lockStoerung(int, bool&, bool&) { return KEINE_ANTWORT_VOM_SERVER; }
CQString CZevavFassade::loescheLockStoerung(int) { return KEINE_ANTWORT_VOM_SERVER; }
CQString CZevavFassade::neueStoerung(const CStoerung&) { return KEINE_ANTWORT_VOM_SERVER; }
CQString CZevavFassade::SchreibeStoerung(const CStoerung&, bool, int, bool) { return KEINE_ANTWORT_VOM_SERVER; }
CQString CZevavFassade::SyncStoerung(const CStoerung&) { return KEINE_ANTWORT_VOM_SERVER; }
bool CZevavFassade::loescheStoerung(int, const CZeitVDN&, bool, CQString&) { return false; }
bool CZevavFassade::readVU(const CStoerung&, CQString&) { return false; }
bool CZevavFassade::neuesNetzPrivat(const CGGDatensatzBasis&, bool, CQString&) { return false; }
CQString CZevavFassade::holeAuswertungsjahre(std::set<int>&) { return "Auswertungsjahre konnten nicht gelesen werden."; }
CQString CZevavFassade::holeEvuMap(std::map<CQString, CQString>&, int) { return "EVU Map konnte nicht gelesen werden."; }
CQString CZevavFassade::holeSpannungsgruppen(std::set<int>&, int, int)
{
    return "Spannungsgruppen konnten nicht gelesen werden.";
}
bool CZevavFassade::gib_netz_liste(bool, const CQString&, std::set<int>&, std::set<CQString>&, CQString&)
{
    return false;
}
bool CZevavFassade::gib_jahr_liste(std::set<CQString>&, CQString&) { return false; }
bool CZevavFassade::netzfilter_aktiv(bool) { return false; }

CDatenFassade& CDatenFassade::gib_instanz()
{
    static CDatenFassade* f = new CDatenFassade;
    return *f;
}
CDatenFassade::CDatenFassade() = default;
CDatenFassade::~CDatenFassade() = default;
CStoerung* CDatenFassade::gibStoerung(int) { return nullptr; }
std::shared_ptr<CGGDatensatz> CDatenFassade::holeNetz(int) { return {}; }
std::shared_ptr<CGGDatensatz> CDatenFassade::holeNetzViaSchluessel(const CSchluessel&) { return {}; }
bool CDatenFassade::istNetzVorhanden(const CSchluessel&, bool&) { return false; }
CNetzZeiger CDatenFassade::gib_datensatz_basis(const CSchluessel&) { return {}; }
void CDatenFassade::verknuepfe_stoerung_mit_gg(const CSchluessel&, const CSchluessel&) {}
CStoerung* CDatenFassade::gib_vorhandene_stoerung(const CQString&, const CNetzZeiger&, const CStoerung*)
{
    return nullptr;
}
CQString CDatenFassade::importXMLNetz(const CNetzZeiger&) { return KEINE_ANTWORT_VOM_SERVER; }
CQString CDatenFassade::importXMLInitStoer(CSt_base&, unsigned&) { return KEINE_ANTWORT_VOM_SERVER; }
CQString CDatenFassade::importXMLStoer(CSt_base&, int) { return KEINE_ANTWORT_VOM_SERVER; }
std::unique_ptr<o2_zevav::MKBNetzeAntwort> CDatenFassade::gibKBNetze() { return {}; }
std::unique_ptr<o2_zevav::MKBStoerungenAntwort> CDatenFassade::gibKBStoerungen() { return {}; }
CQString CDatenFassade::holeInit(const CQString&, int&, int&, int&, std::vector<int>&)
{
    return "keine Antwort vom Server";
}
bool CDatenFassade::holeIstAnwender(const CQString&) { return false; }
QStringList CDatenFassade::holeAnwenderListe(bool, bool) { return {}; }
CQString CDatenFassade::holeAnwenderKennwort(const CQString&, CQString&) { return "??"; }
bool CDatenFassade::logoff(int) { return false; }
bool CDatenFassade::makeDBSession(unsigned&) { return false; }
