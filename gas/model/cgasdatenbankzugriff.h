// What the gas records and collections need of the gas database: the
// operations of the database object, reached through this interface so that
// the model holds no database code. The database layer registers its object;
// until then there is none and the callers behave as without database.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <utility>
#include <vector>

class CCDataBase;
class CDBDatenstruktur;
class CGasNetz;
class CGasSchaden;
class CGasSchluessel;
class CGasStoerung;
class CGasVersorgungsstufen;
class CQLogBase;
class COdorierung;

// The text of an operation whose implementation is not there yet.
CQString gib_text_gas_funktion_nicht_verfuegbar();

class CGasDatenbankZugriff {
public:
    virtual ~CGasDatenbankZugriff();

    // ---- description, connection, identifiers
    // Null while none is read / attached.
    virtual CDBDatenstruktur* gib_datenstruktur() const = 0;
    virtual CCDataBase* gib_verbindung() const = 0;
    // Number of a table or column identifier; 99999999 when unknown.
    virtual unsigned int gib_spaltennummer(const CQString& bezeichner) const = 0;
    // "Datenbank ist nicht verbunden !" (translated).
    virtual CQString gib_text_nicht_verbunden() const = 0;
    // Connected and open; otherwise, with melden, the information box
    // "Funktion nur verfügbar, wenn Datenbank verbunden ist.".
    virtual bool ist_gas_datenbank_verbunden(bool melden) const = 0;
    // The administrator right; true without user administration.
    virtual bool ist_gas_administrator() const = 0;
    // Fault and damage-site columns holding coded values.
    virtual bool ist_gas_codespalte(unsigned int spalte) const = 0;
    // 99999999 when not found.
    virtual unsigned int gib_gas_tabelle_zu_spalte(unsigned int spalte) const = 0;
    virtual unsigned int gib_gas_spalte_zu_spaltenname(const CQString& name) const = 0;
    virtual unsigned int gib_gas_spalte_in_tabelle(unsigned int tabelle,
                                                   const CQString& name) const = 0;
    // Row count; -1 without connection or description.
    virtual int zaehle_tabelle(unsigned int tabelle) = 0;

    // ---- records (results: error text, empty on success)
    virtual CQString create_in_db(CGasNetz& netz) = 0;
    virtual CQString save_in_db(CGasNetz& netz, bool freigeben) = 0;
    virtual CQString read_from_db(CGasNetz& netz) = 0;
    virtual CQString lock_in_db(CGasNetz& netz, bool& gelockt, bool& geaendert) = 0;
    // The holder of the row's lock; empty when free, missing or not connected.
    virtual CQString ist_netz_gelockt(int id) = 0;

    virtual CQString create_in_db(COdorierung& odorierung) = 0;
    // Always releases the lock.
    virtual CQString save_in_db(COdorierung& odorierung) = 0;
    virtual CQString read_from_db(COdorierung& odorierung) = 0;
    virtual CQString lock_in_db(COdorierung& odorierung, bool& gelockt, bool& geaendert) = 0;
    virtual CQString ist_odierung_gelockt(int id) = 0;
    virtual CQString loesche_odorierung(COdorierung& odorierung) = 0;

    virtual CQString create_in_db(CGasStoerung& stoerung) = 0;
    // Row, long text, documents, damages and stages in one transaction.
    virtual CQString save_in_db(CGasStoerung& stoerung, bool freigeben) = 0;
    virtual CQString save_in_db_netzid(CGasStoerung& stoerung, unsigned int netzid) = 0;
    virtual CQString loesche_stoerung(CGasStoerung& stoerung) = 0;
    virtual CQString lock_in_db(CGasStoerung& stoerung, bool& gelockt, bool& geaendert) = 0;
    virtual CQString ist_stoerung_gelockt(unsigned int id) = 0;
    // Releases the fault's lock whoever holds it.
    virtual CQString ResetLock(CGasStoerung& stoerung) = 0;

    // ---- locks (false without an open connection)
    virtual bool CountLocks(bool nur_eigene, int& anzahl) = 0;
    virtual bool CountLocksNetz(bool nur_eigene, int& anzahl) = 0;
    virtual bool CountLocksOdorierung(bool nur_eigene, int& anzahl) = 0;
    virtual bool DeleteLocksStoerung(bool nur_eigene, const CQString& id) = 0;
    virtual bool DeleteLocksNetz(bool nur_eigene, const CQString& id) = 0;
    virtual bool DeleteLocksOdorierung(bool nur_eigene, const CQString& id) = 0;
    // A new key owned by the caller, or null.
    virtual CGasSchluessel* gib_key_zu_id(unsigned int netzid) = 0;

    // ---- look-ups, documents, loading, import, operators (B)
    // Defaults answer as without that service: the "not available" text,
    // nothing found (99999999, empty lists) or false.
    virtual CQString read_from_db(CGasStoerung& stoerung);
    virtual CQString read_documents_db(CGasStoerung& stoerung);
    // The fault's documents; with ersetzen its stored ones are deleted first.
    virtual CQString save_documents_db(CGasStoerung& stoerung, bool ersetzen);
    virtual CQString delete_table_db(CGasStoerung& stoerung, unsigned int tabellenart);
    virtual CQString delete_in_db(CGasNetz& netz);
    virtual CQString delete_in_db(COdorierung& odorierung);
    virtual CQString delete_in_db(CGasStoerung& stoerung);
    virtual CQString lese_stoerung_vollstaendig(CGasStoerung& stoerung);
    virtual unsigned int gib_netzid(const CGasSchluessel& schluessel);
    virtual unsigned int gib_odorierungid(const CGasSchluessel& schluessel);
    virtual unsigned int gib_stoerungsid(const CGasSchluessel& schluessel, const CQString& nummer);
    virtual bool istNetzVorhanden(const CGasSchluessel& schluessel);
    virtual bool istOdorierungVorhanden(const CGasSchluessel& schluessel);
    // New records owned by the caller; schluessel may be null (all).
    virtual std::vector<CGasNetz*> gib_dbnetze(CQLogBase* fortschritt,
                                               const CGasSchluessel* schluessel);
    virtual std::vector<CGasStoerung*> gib_dbstoerungen(CQLogBase* fortschritt,
                                                        const CGasSchluessel* schluessel,
                                                        const CQString& filter);
    virtual bool netzbetreibertabelle_leer();
    virtual void lese_netzbetreiber();
    virtual void setze_netzbetreiber_gelesen(bool gelesen);
    virtual CQString lese_gasnetzbetreiber(CQLogBase* log);
    // (imported, skipped)
    virtual std::pair<int, int> importiere_excel(const CQString& datei, CQLogBase* log,
                                                 const CQString& titel);

    // ---- odorisation loading (F)
    // New records owned by the caller; schluessel may be null (all). None
    // without that service.
    virtual std::vector<COdorierung*> gib_odorierungen(CQLogBase* fortschritt, const CGasSchluessel* schluessel)
    {
        (void)fortschritt;
        (void)schluessel;
        return {};
    }
};

// The registered object, null while none is (not owned).
CGasDatenbankZugriff* gib_gas_datenbank_zugriff();
void setze_gas_datenbank_zugriff(CGasDatenbankZugriff* zugriff);
