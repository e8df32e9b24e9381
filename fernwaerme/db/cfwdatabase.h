// The district-heating database object: the one gateway of the sector to its
// database. It carries the current connection, the table description of
// "fernwaerme_data.inf" and the identifier numbering, and builds and runs the
// SQL of every district-heating record operation. Every value is bound;
// table and column names come from the description only.
#pragma once

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstring.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class CCDataBase;
class CDBTabelle;
class CFWNetz;
class CFWSchluessel;
class CFWStoerung;
class CQLogBase;
class CQTableView;
class CSqlFelder;

// Class record "CFWDataBase" of the object's reports.
KlassenId fwdatabase_klasse();

class CFWDataBase : public QObject, public CEnumInterface, public CFWDatenbankZugriff {
public:
    // Keeps the connection (may be null); no description until
    // lade_beschreibung. Registers itself as the model's access object.
    explicit CFWDataBase(CCDataBase* verbindung);
    ~CFWDataBase() override;
    CFWDataBase(const CFWDataBase&) = delete;
    CFWDataBase& operator=(const CFWDataBase&) = delete;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- identifiers
    unsigned int gib_enumerator(const CQString& name) override { return gib_fw_bezeichner_nummer(name); }
    unsigned int gib_undefiniert() override;

    // ---- connection and description
    void setze_verbindung(CCDataBase* verbindung);
    CCDataBase* gib_verbindung() const { return fVerbindung; }
    // Null until a description was read.
    CDBDatenstruktur* gib_datenstruktur() const override { return fDatenstruktur; }
    // Loads "fernwaerme_data.inf" (version "001"); false when it could not
    // be read (a description loaded before stays current).
    bool lade_beschreibung();
    // The connection exists and is open.
    bool ist_verbunden() const;
    // Connected; otherwise, with melden, the user is told.
    bool fw_datenbank_verfuegbar(bool melden) override;

    // ---- tables
    // Without sink: creates the missing tables; true when any failed. With a
    // sink: writes the creation statements there and returns true. False
    // without connection or description.
    bool erzeuge_fehlende_tabellen(CQLogBase* sink);
    // Only while the automatic table check is on; true when all tables are
    // complete (every table is checked, the texts of all collected).
    bool pruefe_tabellen(QStringList* fehler);
    bool pruefe_tabelle(unsigned int tabelle, QStringList* fehler, CQLogBase* sink);
    // Destructive maintenance: the administrator right is checked here.
    bool erzeuge_tabellen_neu(bool alle);
    bool LoescheDaten();
    // The creation statements of the district-heating tables into the sink.
    void zeige_sql(CQLogBase* sink, const CQString& titel);

    // ---- networks
    // A new row is locked by its creator. Saves write only a row this user
    // holds locked, deletes only one no one else holds; the lock is taken
    // with one conditional UPDATE.
    CQString create_in_db(CFWNetz& netz);
    CQString save_in_db(CFWNetz& netz, bool sperre_aufheben);
    // A failed read leaves the record unread.
    CQString read_from_db(CFWNetz& netz) override;
    CQString lese_netz(CFWNetz& netz) { return read_from_db(netz); }
    CQString lock_in_db(CFWNetz& netz, bool& gesperrt, bool& geaendert);
    CQString delete_in_db(CFWNetz& netz);

    // ---- faults
    CQString create_in_db(CFWStoerung& stoerung);
    // Row, comment and documents in one transaction.
    CQString save_in_db(CFWStoerung& stoerung, bool freigeben);
    // The whole row, comment and documents of one fault; a failed read
    // leaves the record unread.
    CQString gib_dbstoerungen(CFWStoerung& stoerung);
    CQString lese_stoerung(CFWStoerung& stoerung) override { return gib_dbstoerungen(stoerung); }
    CQString lock_in_db(CFWStoerung& stoerung, bool& gesperrt, bool& geaendert);
    // Documents, then the row.
    CQString delete_in_db(CFWStoerung& stoerung);
    CQString save_in_db_netzid(CFWStoerung& stoerung, unsigned int netzid);

    // ---- documents
    // With zuerst_loeschen the stored document rows of the fault are
    // replaced (in one transaction).
    CQString save_documents_db(CFWStoerung& stoerung, bool zuerst_loeschen) override;
    CQString read_documents_db(CFWStoerung& stoerung);

    // ---- deletion and lock administration
    // The rows of the record in one table: for a fault e_t_FWdocuments or
    // e_t_FWstoerungen, for a network e_t_FWnetze; the error text ends in
    // "<BR>".
    CQString delete_table_db(CFWStoerung& stoerung, unsigned int tabelle) override;
    CQString delete_table_db(CFWNetz& netz, unsigned int tabelle);
    bool CountLocks(bool nur_eigene, int& anzahl);
    bool CountLocksNetz(bool nur_eigene, int& anzahl);
    bool ListLocksStoerung(CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen);
    bool ListLocksNetz(CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen);
    // Removing the locks of other users needs the administrator right.
    bool DeleteLocksStoerung(bool nur_eigene, const CQString& id);
    bool DeleteLocksNetz(bool nur_eigene, const CQString& id);

    // ---- key look-ups and existence
    // New key owned by the caller; null when none.
    std::unique_ptr<CFWSchluessel> gib_key_zu_id(int netzid);
    // A record with id -1 is looked up by its key (a fault by key and
    // number), any other by its id. A failed statement is reported and
    // answers false; ob_fehler (when given) tells it apart from "not there".
    bool istNetzVorhanden(const CFWNetz& netz, bool* ob_fehler = nullptr);
    bool istNetzVorhanden(CFWSchluessel schluessel, bool* ob_fehler = nullptr);
    bool istStoerungVorhanden(const CFWStoerung& stoerung, bool* ob_fehler = nullptr);
    bool istStoerungVorhanden(CFWSchluessel schluessel, const CQString& nummer, bool* ob_fehler = nullptr);
    bool istStoerungVorhanden(int jahr, const CQString& nummer, bool* ob_fehler = nullptr);
    // 99999999 when none or failed; 0 without an open connection.
    int gib_netzid(CFWSchluessel schluessel);
    // Id and network number of the first match; (99999999, "") when none.
    std::pair<int, CQString> gib_netzid(int jahr, const CQString& evunummer);
    // The number of the year's latest created fault; empty when none.
    CQString gib_zuletzt_vergebene_stoerungsnummer(int jahr);

    // ---- lists
    // New records owned by the caller, only those the user may read and the
    // network filter admits. With a complete key (or one with a network
    // number) only the networks of that key.
    std::vector<CFWNetz*> gib_dbnetze(const CFWSchluessel* schluessel) override;
    // schluessel may be null: with a key and a number that fault only;
    // without a number under the fault filter's time window.
    std::vector<CFWStoerung*> gib_dbstoerungen(const CFWSchluessel* schluessel, const CQString& nummer) override;
    // The report-time condition of the fault filter, its values bound into
    // werte in placeholder order; empty when the filter has no time window.
    CQString gib_zeitfilter_bedingung(bool where_offen, CSqlFelder& werte);

    // ---- statement helpers
    // Table description, null when not described.
    const CDBTabelle* gib_tabelle(unsigned int tabelle) const;
    // Physical names; empty when not described or no SQL name.
    CQString gib_tabellenname(unsigned int tabelle) const;
    CQString gib_spaltenname(unsigned int tabelle, unsigned int spalte) const;
    // The user who takes and holds locks: the checked login.
    static CQString gib_anwender();

private:
    CCDataBase* fVerbindung = nullptr;
    CDBDatenstruktur* fDatenstruktur = nullptr;
};

// The program's district-heating database object; null before the first
// connect.
CFWDataBase* gib_fw_datenbank();
// Created on the connection when none exists (the description is not yet
// loaded), else handed the connection.
CFWDataBase* erzeuge_fw_datenbank(CCDataBase* verbindung);

// Connected; otherwise, with melden, the user is told.
bool pruefe_fw_verbindung(bool melden);
// The column of table tabelle whose physical name is name exactly (first in
// description order); 99999999 when none.
unsigned int gib_fw_spaltenenumerator(unsigned int tabelle, const CQString& name);
// The fault filter's time condition of the program's object (see
// CFWDataBase::gib_zeitfilter_bedingung); empty without object.
CQString gib_fw_zeitfilter_bedingung(bool where_offen, CSqlFelder& werte);
// District heating has no special evaluation columns.
bool ist_fw_sonderspalte(unsigned int spalte);

// The automatic table check of the district-heating database (never
// stored; the database settings page switches it).
bool gib_fw_db_autotest();
void setze_fw_db_autotest(bool an);
