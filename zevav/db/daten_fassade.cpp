/*
 * Turns calls of the program into requests to the server and the answers into model objects. A
 * facade method hands its arguments to the fault client or the login client, which fills the
 * request message; for fault calls rufe adds the session id and passes it on. An answer comes back
 * as a pointer that is null when the call failed, and each facade method maps that to its own
 * result: null, false, an empty list or an error text. Both clients share the channel of
 * CClientVerbindung, which is fetched when the facade is first used.
 */
#include "zevav/db/daten_fassade.h"

#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_aufruf.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netznachricht.h"

#include "o2_zevav.grpc.pb.h"

#include <QDebug>

#include <memory>

using CImport::netz_aus_nachricht;
using CImport::rufe_auf;
using CImport::stoerung_aus_nachricht;
using CImport::text_aus;
using StoerungStub = o2_zevav::CStoerungService::Stub;

// Client of o2_zevav.CStoerungService; every method sends the current
// session id.
class CStoerungClient {
public:
    explicit CStoerungClient(const std::shared_ptr<grpc::Channel>& channel)
        : fstub(o2_zevav::CStoerungService::NewStub(channel))
    {
    }

    std::unique_ptr<o2_zevav::MNetzAntwort> holeNetz(int dbid)
    {
        // Pattern of the methods below: fill the request, then let rufe make the call. The prefix
        // names the method for the log line of a failed call.
        o2_zevav::CNetzAnfrage a;
        a.set_dbid(dbid);
        return rufe(&StoerungStub::gibNetz, a, "holeNetz(): ");
    }
    std::unique_ptr<o2_zevav::MNetzAntwort> holeNetzViaSchluessel(const CSchluessel& schluessel)
    {
        o2_zevav::MNetzAnfrageSchluessel a;
        schluessel.schreibe_in_nachricht(*a.mutable_schluessel());
        return rufe(&StoerungStub::gibNetzViaSchluessel, a, "holeNetzViaSchluessel(): ");
    }
    std::unique_ptr<o2_zevav::MIstNetzVorhandenAntwort> istNetzVorhanden(const CSchluessel& schluessel)
    {
        o2_zevav::MNetzAnfrageSchluessel a;
        schluessel.schreibe_in_nachricht(*a.mutable_schluessel());
        return rufe(&StoerungStub::istNetzVorhanden, a, "istNetzVorhanden(): ");
    }
    std::unique_ptr<o2_zevav::MGibDatensatzBasisAntwort> gib_datensatz_basis(const CSchluessel& schluessel)
    {
        o2_zevav::MGibDatensatzBasisAnfrage a;
        schluessel.schreibe_in_nachricht(*a.mutable_schluessel());
        return rufe(&StoerungStub::gib_datensatz_basis, a, "gib_datensatz_basis(): ");
    }
    std::unique_ptr<o2_zevav::MVerknuepfeStoeAntwort> verknuepfe_stoerung_mit_gg(const CSchluessel& stoerung,
                                                                                 const CSchluessel& netz)
    {
        o2_zevav::MVerknuepfeStoeAnfrage a;
        stoerung.schreibe_in_nachricht(*a.mutable_sschluessel());
        netz.schreibe_in_nachricht(*a.mutable_nschluessel());
        return rufe(&StoerungStub::verknuepfe_stoerung_mit_gg, a, "verknuepfe_stoerung_mit_gg(): ");
    }
    std::unique_ptr<o2_zevav::MGibVorhStoerAntwort> gib_vorhandene_stoerung(const CQString& nummer,
                                                                           const CSchluessel& netz,
                                                                           const CSchluessel* ausser)
    {
        o2_zevav::MGibVorhStoerAnfrage a;
        a.set_nummer(nummer.toStdString());
        netz.schreibe_in_nachricht(*a.mutable_nschluessel());
        // mutable_sschluessel would mark the field as set even if nothing were written to it, so
        // it is touched only when there is a fault to leave out.
        if (ausser) ausser->schreibe_in_nachricht(*a.mutable_sschluessel());
        return rufe(&StoerungStub::gib_vorhandene_stoerung, a, "gib_vorhandene_stoerung(): ");
    }
    std::unique_ptr<o2_zevav::MImportXMLNetzAntwort> importXMLNetz(const CGGDatensatzBasis& netz)
    {
        o2_zevav::MImportXMLNetzAnfrage a;
        basis_in_message(netz, *a.mutable_netz()->mutable_b());
        // The base part is sent for every network, the gg part only when the object really is a
        // CGGDatensatz. For other records gg stays unset; holeNetze tells the two kinds apart by
        // the same field when reading.
        if (const auto* voll = dynamic_cast<const CGGDatensatz*>(&netz))
            werte_in_message(*voll, *a.mutable_netz()->mutable_gg());
        return rufe(&StoerungStub::importXMLNetz, a, "importXMLNetz(): ");
    }
    std::unique_ptr<o2_zevav::MImportXMLInitStoerAntwort> importXMLInitStoer(const CSt_base& stoerung)
    {
        o2_zevav::MImportXMLInitStoerAnfrage a;
        schreibe_stoerung(stoerung, *a.mutable_stoer());
        return rufe(&StoerungStub::importXMLInitStoer, a, "importXMLInitStoer((): ");
    }
    std::unique_ptr<o2_zevav::MImportXMLStoerAntwort> importXMLStoer(int dbid, const CSt_base& stoerung,
                                                                     const CGGDatensatzBasis* netz)
    {
        o2_zevav::MImportXMLStoerAnfrage a;
        a.set_dbid(dbid);
        schreibe_stoerung(stoerung, *a.mutable_stoer());
        // netz is dereferenced unchecked, so the caller must pass a network;
        // CDatenFassade::importXMLStoer returns early without one. Only its base part is sent.
        basis_in_message(*netz, *a.mutable_ggb());
        return rufe(&StoerungStub::importXMLStoer, a, "importXMLStoer(): ");
    }
    std::unique_ptr<o2_zevav::CStoerungAntwort> gibStoerung(int dbid)
    {
        o2_zevav::CStoerungAnfrage a;
        a.set_stid(dbid);
        return rufe(&StoerungStub::gibStoerung, a, nullptr);
    }
    std::unique_ptr<o2_zevav::MStoerungenAntwort> gibStoerungen(const std::vector<int>& ids)
    {
        o2_zevav::MStoerungenAnfrage a;
        // Adds all ids to the repeated field, so one request fetches many faults instead of one
        // call per id.
        a.mutable_stid()->Add(ids.begin(), ids.end());
        return rufe(&StoerungStub::gibStoerungen, a, "gibStoerungen(): ");
    }
    std::unique_ptr<o2_zevav::MNetzeAntwort> holeNetze(const std::vector<int>& ids)
    {
        o2_zevav::MNetzeAnfrage a;
        a.mutable_dbid()->Add(ids.begin(), ids.end());
        return rufe(&StoerungStub::gibNetze, a, "holeNetze(): ");
    }
    std::unique_ptr<o2_zevav::MKBNetzeAntwort> gibKBNetze()
    {
        const o2_zevav::MKBNetzeAnfrage a;
        return rufe(&StoerungStub::gibKBNetze, a, nullptr);
    }
    std::unique_ptr<o2_zevav::MKBStoerungenAntwort> gibKBStoerungen()
    {
        o2_zevav::MKBStoerungenAnfrage a;
        // This field belongs to the request message and is separate from the session id that rufe
        // passes along with the call.
        a.set_session_id("-1");
        return rufe(&StoerungStub::gibKBStoerungen, a, nullptr);
    }

private:
    // Both message types are deduced from the stub method and the request, so a request that does
    // not fit the method fails to compile. The result type follows from the method as well.
    template <class Anfrage, class Antwort>
    std::unique_ptr<Antwort> rufe(grpc::Status (StoerungStub::*methode)(grpc::ClientContext*, const Anfrage&, Antwort*),
                                  const Anfrage& anfrage, const char* praefix)
    {
        // Read anew for each call and kept as a local copy: after neue_session_id the next call
        // uses the new id, while a call already running keeps its own.
        const std::string id = CClientVerbindung::gib_instanz().gib_session_id();
        return rufe_auf(*fstub, methode, anfrage, &id, praefix, ": ");
    }
    static void schreibe_stoerung(const CSt_base& stoerung, o2_zevav::MStoerung& nachricht)
    {
        stoerung.schreibe_in_nachricht(*nachricht.mutable_b());
        // As with networks, the full part is added only for a real CStoerung; a plain CSt_base
        // sends just the base.
        if (const auto* voll = dynamic_cast<const CStoerung*>(&stoerung))
            voll->schreibe_in_nachricht(*nachricht.mutable_st());
    }

    std::unique_ptr<o2_zevav::CStoerungService::Stub> fstub;
};

namespace {

// Gives the import methods one convention: the fixed no-answer text when the call failed, the
// server's text when it sent one, and an empty text otherwise. Callers can therefore test for
// empty to see that no error was reported. Works for any answer message with an optional errmsg.
template <class Antwort>
CQString fehlertext(const std::unique_ptr<Antwort>& antwort)
{
    if (!antwort) return CQString(KEINE_ANTWORT_VOM_SERVER);
    return antwort->has_errmsg() ? text_aus(antwort->errmsg()) : CQString();
}

}  // namespace

CDatenFassade& CDatenFassade::gib_instanz()
{
    // Created on first use and not deleted. Its constructor triggers the set-up of
    // CClientVerbindung, so settings for the connection must be in place before the first call
    // here too.
    static CDatenFassade* instanz = new CDatenFassade;
    return *instanz;
}

CDatenFassade::CDatenFassade()
{
    const std::shared_ptr<grpc::Channel> channel = CClientVerbindung::gib_instanz().gib_channel();
    fstoerung_client = std::make_unique<CStoerungClient>(channel);
    flogin_client = std::make_unique<CLoginClient>(channel);
}
CDatenFassade::~CDatenFassade() = default;

namespace {

// Builds a new fault that the caller owns. The id and number come from the answer itself, the rest
// from its base and full parts.
CStoerung* stoerung_aus_antwort(const o2_zevav::CStoerungAntwort& antwort)
{
    auto* stoerung = new CStoerung;
    stoerung->setze_iddatenbank(antwort.stid());
    stoerung->setze_o(text_aus(antwort.nummer()));
    // The qualified name is needed because CStoerung has a lese_aus_nachricht of its own, called
    // next for the full part.
    stoerung->CSt_base::lese_aus_nachricht(antwort.b());
    stoerung->lese_aus_nachricht(antwort.st());
    // An answer without a network leaves the fault with a null network, so users of the result
    // must allow for that.
    stoerung->setze_netz(antwort.has_gg() ? netz_aus_nachricht(antwort.gg().b(), antwort.gg().gg()) : nullptr);
    return stoerung;
}

}  // namespace

// The caller owns the returned fault and must delete it. Null means that the call failed.
CStoerung* CDatenFassade::gibStoerung(int dbid)
{
    const auto antwort = fstoerung_client->gibStoerung(dbid);
    if (!antwort) return nullptr;
    QMessageLogger().debug() << "DB id: " << antwort->stid();
    return stoerung_aus_antwort(*antwort);
}

std::shared_ptr<CGGDatensatz> CDatenFassade::holeNetz(int dbid)
{
    const auto antwort = fstoerung_client->holeNetz(dbid);
    return antwort ? netz_aus_nachricht(antwort->b(), antwort->gg()) : nullptr;
}

// Appends to stoerungen and leaves existing entries alone; on false nothing has been added. The
// entries follow the order of the answer, which is not compared with ids, so match them by their
// own id and not by position.
bool CDatenFassade::gibStoerungen(const std::vector<int>& ids, std::vector<std::unique_ptr<CStoerung>>& stoerungen)
{
    const auto antwort = fstoerung_client->gibStoerungen(ids);
    if (!antwort) return false;
    for (const o2_zevav::CStoerungAntwort& eine : antwort->stoerungen())
        stoerungen.emplace_back(stoerung_aus_antwort(eine));
    return true;
}

bool CDatenFassade::holeNetze(const std::vector<int>& ids, std::vector<CNetzZeiger>& netze)
{
    const auto antwort = fstoerung_client->holeNetze(ids);
    if (!antwort) return false;
    for (const o2_zevav::MNetzAntwort& eines : antwort->netze()) {
        // A set gg part marks a full network. Without this test a virtual one would be built as a
        // CGGDatensatz with default values.
        if (eines.has_gg()) {
            netze.push_back(netz_aus_nachricht(eines.b(), eines.gg()));
            continue;
        }
        // A virtual network: its mother is linked by its id when loaded.
        auto virtuell = std::make_shared<CGGDatensatzVirtuell>();
        basis_aus_message(*virtuell, eines.b());
        netze.push_back(virtuell);
    }
    return true;
}

std::shared_ptr<CGGDatensatz> CDatenFassade::holeNetzViaSchluessel(const CSchluessel& schluessel)
{
    const auto antwort = fstoerung_client->holeNetzViaSchluessel(schluessel);
    return antwort ? netz_aus_nachricht(antwort->b(), antwort->gg()) : nullptr;
}

// The return value tells only whether the server answered; the finding is in vorhanden. On false
// vorhanden keeps its old value, so it must not be read as "not there".
bool CDatenFassade::istNetzVorhanden(const CSchluessel& schluessel, bool& vorhanden)
{
    const auto antwort = fstoerung_client->istNetzVorhanden(schluessel);
    if (!antwort) return false;
    vorhanden = antwort->vor();
    return true;
}

CNetzZeiger CDatenFassade::gib_datensatz_basis(const CSchluessel& schluessel)
{
    const auto antwort = fstoerung_client->gib_datensatz_basis(schluessel);
    if (!antwort) return nullptr;
    // Three outcomes: null when the call failed, an empty base record when the server found
    // nothing, and a filled one when it did. A caller that tests only for null cannot tell the
    // last two apart.
    auto basis = std::make_shared<CGGDatensatzBasis>();
    if (antwort->found() && antwort->has_b()) basis_aus_message(*basis, antwort->b());
    return basis;
}

void CDatenFassade::verknuepfe_stoerung_mit_gg(const CSchluessel& stoerung, const CSchluessel& netz)
{
    // The answer is dropped, so the caller does not learn whether the link was made.
    fstoerung_client->verknuepfe_stoerung_mit_gg(stoerung, netz);
}

CStoerung* CDatenFassade::gib_vorhandene_stoerung(const CQString& nummer, const CNetzZeiger& netz,
                                                  const CStoerung* ausser)
{
    if (!netz) return nullptr;
    // A fault's key is its network's: it cannot name the one fault to leave
    // out, as all faults of the network share it. The server is asked for
    // any fault of the number; the fault itself is known by its row.
    const auto antwort = fstoerung_client->gib_vorhandene_stoerung(nummer, netz->gib_schluessel_wert(), nullptr);
    if (!antwort || !antwort->has_stoer()) return nullptr;
    // Held in a unique_ptr so that the early return below deletes the fault; release hands it to
    // the caller, who then owns it.
    std::unique_ptr<CStoerung> gefunden(stoerung_aus_nachricht(antwort->stoer().b(), antwort->stoer().st()));
    // With ausser in row 12, a found row 12 gives null and a found row 15 is returned. An ausser
    // with a negative id is not compared, so whatever was found is returned.
    if (gefunden && ausser && ausser->gib_iddatenbank() >= 0 &&
        gefunden->gib_iddatenbank() == ausser->gib_iddatenbank())
        return nullptr;
    return gefunden.release();
}

CQString CDatenFassade::importXMLNetz(const CNetzZeiger& netz)
{
    // Without a network nothing is sent, and the empty text is the same as for an import without
    // an error.
    if (!netz) return CQString();
    return fehlertext(fstoerung_client->importXMLNetz(*netz));
}

CQString CDatenFassade::importXMLInitStoer(CSt_base& stoerung, unsigned& dbid)
{
    const auto antwort = fstoerung_client->importXMLInitStoer(stoerung);
    // dbid is taken from each answer, even one that carries an error text, so check the returned
    // text before using the id. Without an answer dbid stays unchanged.
    if (antwort) dbid = static_cast<unsigned>(antwort->dbid());
    return fehlertext(antwort);
}

CQString CDatenFassade::importXMLStoer(CSt_base& stoerung, int dbid, const CNetzZeiger& halter)
{
    // The shared pointer keeps the fault's own network alive until the call is done, as netz is
    // only a raw pointer. A halter passed in takes precedence over it.
    const std::shared_ptr<CGGDatensatz> eigenes = stoerung.gib_ggdatensatz();
    const CGGDatensatzBasis* netz = halter ? halter.get() : eigenes.get();
    if (!netz)
        return CQString(QString::fromUtf8("Störung %1 ohne Netz: nicht an den Server gesendet").arg(stoerung.gib_o()));
    return fehlertext(fstoerung_client->importXMLStoer(dbid, stoerung, netz));
}

std::unique_ptr<o2_zevav::MKBNetzeAntwort> CDatenFassade::gibKBNetze()
{
    auto antwort = fstoerung_client->gibKBNetze();
    // An answer without a tree is treated like a failed call, so a caller with a non-null result
    // can read item_tree without a check of its own. The message is handed over unconverted.
    // gibKBStoerungen follows the same rule.
    if (!antwort || !antwort->has_item_tree()) return nullptr;
    return antwort;
}

std::unique_ptr<o2_zevav::MKBStoerungenAntwort> CDatenFassade::gibKBStoerungen()
{
    auto antwort = fstoerung_client->gibKBStoerungen();
    if (!antwort || !antwort->has_item_tree()) return nullptr;
    return antwort;
}

CQString CDatenFassade::holeInit(const CQString& anwender, int& gruppenid, int& acright, int& user_id,
                                 std::vector<int>& module)
{
    const auto antwort = flogin_client->holeInit(anwender);
    // On a failed call the output parameters keep their old values. With an answer they are all
    // filled, even if an error text is returned as well.
    if (!antwort) return CQString("keine Antwort vom Server");
    gruppenid = antwort->gruppenid();
    acright = antwort->acright();
    user_id = antwort->user_id();
    // assign replaces the old contents, so rights from an earlier call do not remain in module.
    module.assign(antwort->module_rights().begin(), antwort->module_rights().end());
    return antwort->has_errmsg() ? text_aus(antwort->errmsg()) : CQString();
}

bool CDatenFassade::holeIstAnwender(const CQString& anwender)
{
    const auto antwort = flogin_client->holeIstAnwender(anwender);
    // False stands both for an unknown user and for a call that failed.
    return antwort && antwort->ist_anw();
}

QStringList CDatenFassade::holeAnwenderListe(bool modul, bool gruppe)
{
    QStringList liste;
    // A failed call gives an empty list, which looks the same as a server that knows no users.
    if (const auto antwort = flogin_client->holeAnwenderListe(modul, gruppe))
        for (const auto& name : antwort->anw_liste()) liste.append(QString::fromStdString(name));
    return liste;
}

CQString CDatenFassade::holeAnwenderKennwort(const CQString& anwender, CQString& kennwort)
{
    const auto antwort = flogin_client->holeAnwenderKennwort(anwender);
    if (!antwort) return CQString("??");
    kennwort = text_aus(antwort->anw_kennwort());
    return antwort->has_curr_kenn() ? text_aus(antwort->curr_kenn()) : CQString("??");
}

bool CDatenFassade::logoff(int user_id)
{
    // True means that an answer arrived; its content is not looked at.
    return flogin_client->logoff(CClientVerbindung::gib_instanz().gib_session_id(), user_id) != nullptr;
}

bool CDatenFassade::makeDBSession(unsigned& session_id)
{
    // Sends the textual session id and gets a number back. The two are different ids: the number
    // goes to the caller and does not replace the one sent with calls.
    const auto antwort = flogin_client->makeDBSession(CClientVerbindung::gib_instanz().gib_session_id());
    if (!antwort) return false;
    session_id = antwort->session_id();
    return true;
}
