// Stand-in of the client facades until the server client lands: every call
// answers as without a server.
#include "zevav/db/daten_fassade.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"

#include "o2_zevav_kb.pb.h"

// Complete types, defined before the facade's constructor and destructor, as an owning smart
// pointer to them would require there.
class CStoerungClient {};
class CLoginClient {};

// The instance is created on the first call and never deleted, so it stays usable while other
// static objects are destroyed at exit.
CDatenFassade& CDatenFassade::gib_instanz()
{
    static CDatenFassade* f = new CDatenFassade;
    return *f;
}
CDatenFassade::CDatenFassade() = default;
CDatenFassade::~CDatenFassade() = default;
// Null is the normal answer here, so callers must test the pointer before using it.
CStoerung* CDatenFassade::gibStoerung(int) { return nullptr; }
std::shared_ptr<CGGDatensatz> CDatenFassade::holeNetz(int) { return {}; }
std::shared_ptr<CGGDatensatz> CDatenFassade::holeNetzViaSchluessel(const CSchluessel&) { return {}; }
// The reference parameter isn't written; the caller's value from before the call remains.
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
// A null pointer, not an empty message: test it before reading any field.
std::unique_ptr<o2_zevav::MKBNetzeAntwort> CDatenFassade::gibKBNetze() { return {}; }
std::unique_ptr<o2_zevav::MKBStoerungenAntwort> CDatenFassade::gibKBStoerungen() { return {}; }
// Only the returned text tells of the failure; the three numbers and the list keep what the caller
// put in.
CQString CDatenFassade::holeInit(const CQString&, int&, int&, int&, std::vector<int>&)
{
    return "keine Antwort vom Server";
}
bool CDatenFassade::holeIstAnwender(const CQString&) { return false; }
QStringList CDatenFassade::holeAnwenderListe(bool, bool) { return {}; }
CQString CDatenFassade::holeAnwenderKennwort(const CQString&, CQString&) { return "??"; }
bool CDatenFassade::logoff(int) { return false; }
// False, with the session number left untouched.
bool CDatenFassade::makeDBSession(unsigned&) { return false; }
