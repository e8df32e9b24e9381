// Stand-ins of the server's parts that are not built yet: each answers no
// (the client then sees CANCELLED), fails or does nothing. The built parts
// replace them; this file goes when the last one is built.
#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/grpcserver.h"

#include <QDebug>

#define ORV_PLATZHALTER __attribute__((weak))

ORV_PLATZHALTER bool CDataPump::hello(const o2_test::HelloRequest&, o2_test::HelloReply&)
{
    qDebug() << "CDataPump::hello(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::stoerung(const o2_zevav::CStoerungAnfrage&, o2_zevav::CStoerungAntwort&)
{
    qDebug() << "CDataPump::stoerung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::verknuepfe_stoerung_mit_gg(const o2_zevav::MVerknuepfeStoeAnfrage&, o2_zevav::MVerknuepfeStoeAntwort&)
{
    qDebug() << "CDataPump::verknuepfe_stoerung_mit_gg(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gib_vorhandene_stoerung(const o2_zevav::MGibVorhStoerAnfrage&, o2_zevav::MGibVorhStoerAntwort&)
{
    qDebug() << "CDataPump::gib_vorhandene_stoerung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::LeseEineStoerung(const o2_zevav::MLeseEineStoerungAnfrage&, o2_zevav::MLeseEineStoerungAntwort&)
{
    qDebug() << "CDataPump::LeseEineStoerung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::lockStoerung(const o2_zevav::MLockStoerungAnfrage&, o2_zevav::MLockStoerungAntwort&)
{
    qDebug() << "CDataPump::lockStoerung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::loescheLockStoerung(const o2_zevav::MLockStoerungAnfrage&, o2_zevav::MLoescheLockStoerungAntwort&)
{
    qDebug() << "CDataPump::loescheLockStoerung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::neueStoerung(const o2_zevav::MNeueStoeAnfrage&, o2_zevav::MNeueStoeAntwort&)
{
    qDebug() << "CDataPump::neueStoerung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::SchreibeStoerung(const o2_zevav::MSchreibeStoeAnfrage&, o2_zevav::MSchreibeStoeAntwort&)
{
    qDebug() << "CDataPump::SchreibeStoerung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::SyncStoerung(const o2_zevav::MSyncStoeAnfrage&, o2_zevav::MSyncStoeAntwort&)
{
    qDebug() << "CDataPump::SyncStoerung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::loescheStoerung(const o2_zevav::MLoescheStoerungAnfrage&, o2_zevav::MLoescheStoerungAntwort&)
{
    qDebug() << "CDataPump::loescheStoerung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::readVU(const o2_zevav::MReadVUAnfrage&, o2_zevav::MReadVUAntwort&)
{
    qDebug() << "CDataPump::readVU(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::netz(const o2_zevav::CNetzAnfrage&, o2_zevav::MNetzAntwort&)
{
    qDebug() << "CDataPump::netz(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gibNetzViaSchluessel(const o2_zevav::MNetzAnfrageSchluessel&, o2_zevav::MNetzAntwort&)
{
    qDebug() << "CDataPump::gibNetzViaSchluessel(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::istNetzVorhanden(const o2_zevav::MNetzAnfrageSchluessel&, o2_zevav::MIstNetzVorhandenAntwort&)
{
    qDebug() << "CDataPump::istNetzVorhanden(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gib_datensatz_basis(const o2_zevav::MGibDatensatzBasisAnfrage&, o2_zevav::MGibDatensatzBasisAntwort&)
{
    qDebug() << "CDataPump::gib_datensatz_basis(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::LeseNetz(const o2_zevav::MLeseNetzAnfrage&, o2_zevav::MLeseNetzAntwort&)
{
    qDebug() << "CDataPump::LeseNetz(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gibNetzID(const o2_zevav::MGibNetzAnfrage&, o2_zevav::MGibNetzAntwort&)
{
    qDebug() << "CDataPump::gibNetzID(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::neuesNetz(const o2_zevav::MNeuesNetzAnfrage&, o2_zevav::MNeuesNetzAntwort&)
{
    qDebug() << "CDataPump::neuesNetz(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::neuesNetzPrivat(const o2_zevav::MNeuesNetzAnfrage&, o2_zevav::MNeuesNetzAntwort&)
{
    qDebug() << "CDataPump::neuesNetzPrivat(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::SchreibeNetzPrivat(const o2_zevav::MSchreibeNetzAnfrage&, o2_zevav::MSchreibeNetzAntwort&)
{
    qDebug() << "CDataPump::SchreibeNetzPrivat(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::loescheNetz(const o2_zevav::MLoescheNetzAnfrage&, o2_zevav::MLoescheNetzAntwort&)
{
    qDebug() << "CDataPump::loescheNetz(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::schreibberechtigungNetz(const o2_zevav::MSchreibbNetzAnfrage&, o2_zevav::MSchreibbNetzAntwort&)
{
    qDebug() << "CDataPump::schreibberechtigungNetz(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::importXMLNetz(const o2_zevav::MImportXMLNetzAnfrage&, o2_zevav::MImportXMLNetzAntwort&)
{
    qDebug() << "CDataPump::importXMLNetz(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::importXMLInitStoer(const o2_zevav::MImportXMLInitStoerAnfrage&, o2_zevav::MImportXMLInitStoerAntwort&)
{
    qDebug() << "CDataPump::importXMLInitStoer(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::importXMLStoer(const o2_zevav::MImportXMLStoerAnfrage&, o2_zevav::MImportXMLStoerAntwort&)
{
    qDebug() << "CDataPump::importXMLStoer(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::holeAuswertungsJahre(const o2_zevav::MAuswertungsjahreAnfrage&, o2_zevav::MAuswertungsjahreAntwort&)
{
    qDebug() << "CDataPump::holeAuswertungsJahre(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::holeEvuMap(const o2_zevav::MEvuMapAnfrage&, o2_zevav::MEvuMapAntwort&)
{
    qDebug() << "CDataPump::holeEvuMap(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::holeSpannungsgruppen(const o2_zevav::MSpannungsgruppenAnfrage&, o2_zevav::MSpannungsgruppenAntwort&)
{
    qDebug() << "CDataPump::holeSpannungsgruppen(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gib_netz_liste(const o2_zevav::MGibNetzListeAnfrage&, o2_zevav::MGibNetzListeAntwort&)
{
    qDebug() << "CDataPump::gib_netz_liste(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gib_jahr_liste(const o2_zevav::MGibJahrListeAnfrage&, o2_zevav::MGibJahrListeAntwort&)
{
    qDebug() << "CDataPump::gib_jahr_liste(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::netzfilter_aktiv(const o2_zevav::MNetzFilterAnfrage&, o2_zevav::MNetzFilterAntwort&)
{
    qDebug() << "CDataPump::netzfilter_aktiv(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gibInit(const o2_login::MInitAnfrage&, o2_login::MInitAnwort&)
{
    qDebug() << "CDataPump::gibInit(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gibIstAnwender(const o2_login::MInitAnfrage&, o2_login::MIstAnwenderAntwort&)
{
    qDebug() << "CDataPump::gibIstAnwender(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gibAnwenderListe(const o2_login::MAnwListeAnfrage&, o2_login::MAnwListeAntwort&)
{
    qDebug() << "CDataPump::gibAnwenderListe(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::gibAnwenderKennwort(const o2_login::MInitAnfrage&, o2_login::MAnwKennw&)
{
    qDebug() << "CDataPump::gibAnwenderKennwort(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::KB_netze(const o2_zevav::MKBNetzeAnfrage&, o2_zevav::MKBNetzeAntwort&)
{
    qDebug() << "CDataPump::KB_netze(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::KB_stoerungen(const o2_zevav::MKBStoerungenAnfrage&, o2_zevav::MKBStoerungenAntwort&)
{
    qDebug() << "CDataPump::KB_stoerungen(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER bool CDataPump::erstelleAuswertung(const o2_zevav::MAuswertungAnfrage&, o2_zevav::MAuswertungAntwort&)
{
    qDebug() << "CDataPump::erstelleAuswertung(): nicht verfügbar";
    return false;
}

ORV_PLATZHALTER CDataPump::CDataPump() = default;
ORV_PLATZHALTER CDataPump::~CDataPump() = default;

namespace {
std::string& testsession_id()
{
    static std::string id;
    return id;
}
}  // namespace

ORV_PLATZHALTER void CDataPump::setze_testsession_id(const std::string& id) { testsession_id() = id; }
ORV_PLATZHALTER const std::string& CDataPump::gib_testsession_id() { return testsession_id(); }
ORV_PLATZHALTER void CDataPump::lege_testsession_an() {}
ORV_PLATZHALTER CSessionDaten* CDataPump::gib_aktuelle_session()
{
    const auto it = fsessions.find(fsession_id);
    return it == fsessions.end() ? nullptr : &it->second;
}
ORV_PLATZHALTER CStoerung* CDataPump::finde_stoerung(int) { return nullptr; }
ORV_PLATZHALTER CStoerung* CDataPump::finde_stoerung(const CSchluessel&) { return nullptr; }
ORV_PLATZHALTER std::shared_ptr<CGGDatensatzBasis> CDataPump::finde_netz(const CSchluessel&) { return {}; }
ORV_PLATZHALTER std::shared_ptr<CGGDatensatzBasis> CDataPump::finde_netz_linear(const CSchluessel&) { return {}; }
ORV_PLATZHALTER std::shared_ptr<CGGDatensatzBasis> CDataPump::finde_netz(int) { return {}; }
