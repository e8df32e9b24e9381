// Client facade of the fault service and the login service's data calls.
// Records built from answers belong to the caller.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <memory>
#include <vector>

class CGGDatensatz;
class CLoginClient;
class CSchluessel;
class CSt_base;
class CStoerung;
class CStoerungClient;

namespace o2_zevav {
class MKBNetzeAntwort;
class MKBStoerungenAntwort;
}

class CDatenFassade {
public:
    static CDatenFassade& gib_instanz();

    // A new record, or null without an answer.
    CStoerung* gibStoerung(int dbid);
    std::shared_ptr<CGGDatensatz> holeNetz(int dbid);
    // Many records in one call: those the server gives are appended (it
    // leaves out the ones this session may not read); false without an
    // answer. A virtual network comes without its mother (its id is in
    // fidmutternetz).
    bool gibStoerungen(const std::vector<int>& ids, std::vector<std::unique_ptr<CStoerung>>& stoerungen);
    bool holeNetze(const std::vector<int>& ids, std::vector<CNetzZeiger>& netze);
    std::shared_ptr<CGGDatensatz> holeNetzViaSchluessel(const CSchluessel& schluessel);
    bool istNetzVorhanden(const CSchluessel& schluessel, bool& vorhanden);
    CNetzZeiger gib_datensatz_basis(const CSchluessel& schluessel);
    void verknuepfe_stoerung_mit_gg(const CSchluessel& stoerung, const CSchluessel& netz);
    CStoerung* gib_vorhandene_stoerung(const CQString& nummer, const CNetzZeiger& netz,
                                       const CStoerung* ausser);
    // Error texts: the answer's errmsg, KEINE_ANTWORT_VOM_SERVER (zevav_fassade.h)
    // without an answer.
    CQString importXMLNetz(const CNetzZeiger& netz);
    CQString importXMLInitStoer(CSt_base& stoerung, unsigned& dbid);
    // halter: the network record the fault is stored under (the import's
    // lookup gives a base record); without it the fault's own network.
    CQString importXMLStoer(CSt_base& stoerung, int dbid, const CNetzZeiger& halter = nullptr);
    // The answer when it carries a tree (the caller owns it), else null.
    std::unique_ptr<o2_zevav::MKBNetzeAntwort> gibKBNetze();
    std::unique_ptr<o2_zevav::MKBStoerungenAntwort> gibKBStoerungen();

    CQString holeInit(const CQString& anwender, int& gruppenid, int& acright, int& user_id,
                      std::vector<int>& module);
    bool holeIstAnwender(const CQString& anwender);
    QStringList holeAnwenderListe(bool modul, bool gruppe);
    CQString holeAnwenderKennwort(const CQString& anwender, CQString& kennwort);
    bool logoff(int user_id);
    bool makeDBSession(unsigned& session_id);

    CDatenFassade(const CDatenFassade&) = delete;
    CDatenFassade& operator=(const CDatenFassade&) = delete;

private:
    CDatenFassade();
    ~CDatenFassade();
    std::unique_ptr<CStoerungClient> fstoerung_client;
    std::unique_ptr<CLoginClient> flogin_client;
};
