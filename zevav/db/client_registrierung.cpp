/*
 * Connects the desktop program to the server by filling the service slots of model, database and
 * foundation code with small functions that forward to the facades. They adapt arguments, ids and
 * error texts to what the slot expects, and in some cases add a second call that completes the
 * first. The forwarded requests run when a slot is used, not during registration, so registration
 * has to come before the first use.
 */
#include "zevav/db/client_registrierung.h"

#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netze_kopieren.h"
#include "zevav/db/vu_zeilen.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/xmlparser.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/steuervarsender.h"
#include "users/rechte/caclright.h"

#include "o2_zevav.pb.h"

namespace {

// The rights questions of the desktop, answered by the session service.
class CRechteUeberDenServer final : public CRechteAnfragen {
public:
    bool gib_netz_recht(int32_t netz_id, int32_t grp_id, int32_t& recht) override
    {
        return CAnmeldeFassade::gib_instanz().gib_netz_recht(netz_id, grp_id, recht);
    }
    bool bdarf_lesen(int32_t netz_id, bool& darf) override
    {
        return CAnmeldeFassade::gib_instanz().bdarf_lesen(netz_id, darf);
    }
    bool bdarf_nschreiben(int32_t netz_id, bool& darf) override
    {
        return CAnmeldeFassade::gib_instanz().bdarf_nschreiben(netz_id, darf);
    }
    bool bdarf_sschreiben(int32_t netz_id, bool& darf) override
    {
        return CAnmeldeFassade::gib_instanz().bdarf_sschreiben(netz_id, darf);
    }
    bool aclright_ngruppe_vorhanden(int32_t grp_id, int32_t& anzahl) override
    {
        return CAnmeldeFassade::gib_instanz().aclright_ngruppe_vorhanden(grp_id, anzahl);
    }
};

}  // namespace

void registriere_zevav_client()
{
    // This is a reference to the registered struct, so each assignment takes effect at once. The
    // structs held as local variables further down count only after their setze_ call.
    SXmlImportDienste& xml = gib_xml_import_dienste();
    xml.import_init_stoerung = [](CSt_base& stoerung, int id) {
        unsigned dbid = static_cast<unsigned>(id);
        // The number is read back from dbid after the call. A -1 survives the way through
        // unsigned: it becomes 4294967295 and is -1 again after the cast.
        const CQString fehler = CDatenFassade::gib_instanz().importXMLInitStoer(stoerung, dbid);
        return std::make_pair(static_cast<int>(dbid), fehler);
    };
    // The server stores an imported record only in its database; one read
    // of it brings it into the server's memory, so that its trees (and so
    // every client's load) list it without a restart.
    xml.import_stoerung = [](int dbid, CSt_base& stoerung, const CNetzZeiger& halter) {
        const CQString fehler = CDatenFassade::gib_instanz().importXMLStoer(stoerung, dbid, halter);
        // Only an import without an error text and with a valid id is read back. Whatever comes of
        // that read, the caller gets the result of the import.
        if (fehler.isEmpty() && dbid >= 0) {
            bool gelockt = false;
            bool geaendert = false;
            CStoerung* gelesen = nullptr;
            CQString lesefehler;
            CZevavFassade::gib_instanz().LeseEineStoerung(dbid, CZeitVDN(), false, gelockt, geaendert, gelesen,
                                                          lesefehler);
            // Only the effect on the server was wanted. The record read is owned here and has to
            // be freed; if none came, deleting null does nothing.
            delete gelesen;
        }
        return fehler;
    };
    xml.import_netz = [](const CNetzZeiger& netz) {
        const CQString fehler = CDatenFassade::gib_instanz().importXMLNetz(netz);
        // The same read after an import, by key because the import hands back no id; the network
        // returned is dropped.
        if (fehler.isEmpty() && netz) CDatenFassade::gib_instanz().holeNetzViaSchluessel(netz->schluessel);
        return fehler;
    };

    SNetzServerDienste netz_server;
    // Three outcomes: true, false, or no value when the call failed. A caller must not take a
    // missing answer for "not there", or it could create a network that exists already.
    netz_server.ist_netz_vorhanden = [](const CSchluessel& schluessel) -> std::optional<bool> {
        bool vorhanden = false;
        if (!CDatenFassade::gib_instanz().istNetzVorhanden(schluessel, vorhanden)) return std::nullopt;
        return vorhanden;
    };
    netz_server.hole_netz_via_schluessel = [](const CSchluessel& schluessel) {
        return CDatenFassade::gib_instanz().holeNetzViaSchluessel(schluessel);
    };
    netz_server.gib_datensatz_basis = [](const CSchluessel& schluessel) -> CNetzZeiger {
        CNetzZeiger basis = CDatenFassade::gib_instanz().gib_datensatz_basis(schluessel);
        // The facade hands a record as constructed for a key the server
        // does not know; for the network record that is none.
        if (basis && basis->gib_iddatenbank() < 0) return nullptr;
        return basis;
    };
    setze_netz_server_dienste(netz_server);

    gib_stoerung_dienste().verknuepfe_stoerung_mit_gg = [](const o2_zevav::MVerknuepfeStoeAnfrage& anfrage) {
        CSchluessel stoerung, netz;
        // Both keys have the same type, so the compiler would not notice a swap: the fault's key
        // is passed first, the network's second.
        stoerung.lese_aus_nachricht(anfrage.sschluessel());
        netz.lese_aus_nachricht(anfrage.nschluessel());
        CDatenFassade::gib_instanz().verknuepfe_stoerung_mit_gg(stoerung, netz);
    };

    gib_stoerungsliste_dienste().finde_stoerung_mit_nummer_beim_server =
        [](const CQString& nummer, const CGGDatensatzBasis& netz, const CStoerung* ausser) {
            // Only the key is read; the record stays the caller's.
            const CNetzZeiger zeiger(std::shared_ptr<void>(), const_cast<CGGDatensatzBasis*>(&netz));
            // zeiger is built on an empty owner: it points to the caller's record but neither
            // counts references nor deletes it. It is valid for this call only, and no copy of it
            // may outlive the record.
            return CDatenFassade::gib_instanz().gib_vorhandene_stoerung(nummer, zeiger, ausser);
        };

    SNetzClientDienste netz_client;
    netz_client.neues_netz = [](const CNetzZeiger& netz, bool block, CQString& fehler) {
        CZevavFassade& fassade = CZevavFassade::gib_instanz();
        // The null test comes first, as the record is dereferenced in the call. False means no
        // network or a failed call; true with an error text means the call went through but
        // reported an error, so callers must look at both.
        if (!netz || !fassade.neuesNetzPrivat(*netz, block, fehler)) return false;
        if (!fehler.isEmpty()) return true;
        // The answer names no id: the new row is found by its key, so that
        // the lock and the saves that follow reach it and make no second row.
        int id = -1;
        // The id is written into the caller's own record. If it cannot be found, the result is
        // still true, since the network exists by then, and the text tells what is lacking.
        if (fassade.gibNetzID(netz->schluessel, id) && id >= 0)
            netz->fiddatenbank = id;
        else
            fehler = CQString("Netz angelegt, seine Datenbank-ID kam aber nicht vom Server");
        return true;
    };
    netz_client.schreibe_netz = [](const CNetzZeiger& netz, bool strukturupdate, bool unlock, CQString& fehler) {
        // Without a network the answer is false, no call is made and fehler keeps its content.
        return netz && CZevavFassade::gib_instanz().SchreibeNetzPrivat(*netz, strukturupdate, unlock, fehler);
    };
    setze_netz_client_dienste(netz_client);
    setze_netz_kopie_dienst({[](unsigned zieljahr, bool ueberschreiben, SNetzKopie& ergebnis) {
        return CZevavFassade::gib_instanz().kopiereNetze(zieljahr, ueberschreiben, ergebnis);
    }});

    // Fetched, changed in one member and set again, so that the other services registered in the
    // struct are kept; the database services below are handled the same way.
    CImport::SVuDienste vu = CImport::gib_vu_dienste();
    vu.client_readVU = [](int dbid, CQString& fehlertext) {
        // A temporary record that carries just the id for the call. It is gone afterwards, so the
        // caller learns only success and error text, and the text is emptied first so that an old
        // one is not taken for a new failure.
        CStoerung stoerung;
        stoerung.setze_iddatenbank(dbid);
        fehlertext = CQString();
        return CZevavFassade::gib_instanz().readVU(stoerung, fehlertext);
    };
    CImport::setze_vu_dienste(vu);

    SZevavDbDienste db = gib_zevav_db_dienste();
    db.erzeuge_sitzung = [](uint32_t& session_id) {
        unsigned id = 0;
        // session_id is written only on success; after a failed call the caller's value is
        // unchanged.
        if (!CDatenFassade::gib_instanz().makeDBSession(id)) return false;
        session_id = id;
        return true;
    };
    setze_zevav_db_dienste(db);

    // Only the address is handed over, so the facade must live as long as the service is in use.
    // The rights object is shared instead and holds no state of its own.
    setze_anmelde_serverdienst(&CAnmeldeFassade::gib_instanz());
    setze_rechte_anfragen(std::make_shared<CRechteUeberDenServer>());

    // Both senders fetch the connection object on each call rather than keeping it from the time
    // of registration, and pass its result on unchanged.
    setze_steuervar_sender([](const std::string& schluessel, const CVariableBasis& variable) {
        return CClientVerbindung::gib_instanz().updateSteuerVar(schluessel, variable);
    });
    setze_sessionvar_sender([](const QString& schluessel, const QVariant& wert) {
        return CClientVerbindung::gib_instanz().updateSessionVar(schluessel, wert);
    });
}
