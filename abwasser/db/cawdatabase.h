// The sewage database object: the one gateway of the sewage sector to its
// database. It carries the current connection, the table description of
// "abwasser_data.inf" and the identifier numbering, and builds and runs the
// SQL of every sewage record operation. Every value is bound; table and
// column names come from the description only.
#pragma once

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstring.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class CAWNetz;
class CAWSchluessel;
class CAWStoerung;
class CCBaseLog;
class CCDataBase;
class CDBTabelle;
class CQLogBase;
class CQTableView;
class CSqlFelder;

// Class record "CAWDataBase" of the object's reports.
KlassenId awdatabase_klasse();

class CAWDataBase : public QObject, public CEnumInterface, public CAWDatenbankZugriff {
public:
    // Keeps the connection (may be null); no description until
    // lese_datenbeschreibung. Registers itself as the model's access object.
    explicit CAWDataBase(CCDataBase* verbindung);
    ~CAWDataBase() override;
    CAWDataBase(const CAWDataBase&) = delete;
    CAWDataBase& operator=(const CAWDataBase&) = delete;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- identifiers
    unsigned int gib_enumerator(const CQString& name) override { return gib_enum(name); }
    unsigned int gib_undefiniert() override;
    // The number of a sewage identifier; 99999999 when unknown (exact,
    // case-sensitive).
    static unsigned int gib_enum(const CQString& name) { return gib_aw_bezeichner_nummer(name); }

    // ---- connection and description
    void setze_verbindung(CCDataBase* verbindung);
    CCDataBase* gib_verbindung() const { return fverbindung; }
    CDBDatenstruktur* gib_datenstruktur() const override { return fdatenstruktur; }
    // Loads "abwasser_data.inf" (version "001"); false when it could not be
    // read (a description loaded before stays current).
    bool lese_datenbeschreibung();
    // The connection exists and is open.
    bool ist_verbunden() const;
    bool ist_bereit_fuer_aktion(bool melden) override;

    // ---- tables
    // Without sink: creates the missing tables; true when any failed. With a
    // sink: writes the creation statements there and returns true. False
    // without connection or description.
    bool lege_tabellen_an(CQLogBase* sink);
    // Only while the automatic table check is on; true when all tables are
    // complete.
    bool pruefe_datenbanktabellen(QStringList* fehler);
    bool pruefe_tabelle(unsigned int tabelle, QStringList* fehler, CQLogBase* sink);
    // Destructive maintenance: the administrator right is checked here.
    bool erzeuge_tabellen(bool alle);
    bool LoescheDaten();
    // The creation statements of the sewage tables into the log.
    void zeige_sql_befehle(CQLogBase* log, const CQString& titel);

    // ---- networks and faults
    // A new row is locked by the current user. Saves write only a row this
    // user holds locked, deletes only one no one else holds; the lock is
    // taken with one conditional UPDATE.
    // ---- networks
    CQString create_in_db(CAWNetz& netz);
    CQString save_in_db(CAWNetz& netz, bool freigeben);
    CQString read_from_db(CAWNetz& netz) override;
    CQString lock_in_db(CAWNetz& netz, bool& gelockt, bool& geaendert);

    // ---- faults
    CQString create_in_db(CAWStoerung& stoerung);
    // Row, comment and documents in one transaction.
    CQString save_in_db(CAWStoerung& stoerung, bool freigeben);
    // A failed read leaves the record unread.
    CQString read_from_db(CAWStoerung& stoerung);
    CQString lies_stoerungsdaten(CAWStoerung& stoerung) override { return read_from_db(stoerung); }
    CQString lock_in_db(CAWStoerung& stoerung, bool& in_bearbeitung, bool& modifiziert);
    CQString save_in_db_netzid(CAWStoerung& stoerung, int netzid);

    // ---- documents and deletion
    // With loeschen_zuerst the stored document rows of the fault are
    // replaced (in one transaction).
    CQString save_documents_db(CAWStoerung& stoerung, bool loeschen_zuerst) override;
    CQString read_documents_db(CAWStoerung& stoerung);
    CQString delete_from_db(CAWStoerung& stoerung);
    CQString delete_from_db(CAWNetz& netz);
    // The rows of the record in one table: for a fault e_t_AWdocuments or
    // e_t_AWstoerungen, for a network e_t_AWnetze; another table deletes
    // nothing and gives the error text.
    CQString delete_table_db(CAWStoerung& stoerung, unsigned int tabelle) override;
    CQString delete_table_db(CAWNetz& netz, unsigned int tabelle);

    // ---- lock administration
    bool CountLocks(bool nur_eigene, int& anzahl);
    bool CountLocksNetz(bool nur_eigene, int& anzahl);
    bool ListLocksNetz(CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen);
    bool ListLocksStoerung(CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen);
    bool DeleteLocksStoerung(bool nur_eigene, const CQString& id);
    bool DeleteLocksNetz(bool nur_eigene, const CQString& id);

    // ---- key look-ups and existence
    // New key owned by the caller; null when none.
    std::unique_ptr<CAWSchluessel> gib_key_zu_id(int netzid);
    // A record with id -1 is looked up by its key (a fault by key and
    // number), any other by its id. A failed statement is reported and
    // answers false; ob_fehler (when given) tells it apart from "not there".
    bool istNetzVorhanden(const CAWNetz& netz, bool* ob_fehler = nullptr);
    bool istNetzVorhanden(CAWSchluessel schluessel, bool* ob_fehler = nullptr);
    bool istStoerungVorhanden(const CAWStoerung& stoerung, bool* ob_fehler = nullptr);
    bool istStoerungVorhanden(CAWSchluessel schluessel, const CQString& nummer, bool* ob_fehler = nullptr);
    bool istStoerungVorhanden(int jahr, const CQString& nummer, bool* ob_fehler = nullptr);
    // 99999999 when none or failed; 0 without an open connection.
    int gib_netzid(CAWSchluessel schluessel);
    // Id and network number of the first match; (99999999, "") when none.
    std::pair<int, CQString> gib_netzid(int jahr, const CQString& evunummer);
    // The number of the year's latest created fault; empty when none.
    CQString gib_zuletzt_vergebene_stoerungsnummer(int jahr);

    // ---- lists
    // New records owned by the caller, only those the user may read.
    std::vector<CAWNetz*> gib_dbnetze() { return gib_dbnetze(nullptr); }
    // schluessel may be null: with a key and a number that fault only.
    std::vector<CAWStoerung*> gib_dbstoerungen(const CAWSchluessel* schluessel, const CQString& nummer) override;
    // The networks of the list, with a complete filter key only those of
    // that key.
    std::vector<CAWNetz*> gib_dbnetze(const CAWSchluessel* filter) override;
    // The report-time condition of the fault filter, its values bound into
    // werte in placeholder order; empty when the filter has no time range.
    CQString gib_zeitbereich_bedingung(bool where_begonnen, CSqlFelder& werte);

    // ---- Excel import
    // Faults of the current import description: (imported, skipped) rows.
    // kontext goes to the central log; protokoll may be null.
    std::pair<int, int> importiere_excel(const CQString& dateiname, QObject* kontext, CCBaseLog* protokoll);

    // ---- statement helpers
    // Table description, null when not described.
    const CDBTabelle* gib_tabelle(unsigned int tabelle) const;
    // Physical names; empty when not described or no SQL name.
    CQString gib_tabellenname(unsigned int tabelle) const;
    CQString gib_spaltenname(unsigned int tabelle, unsigned int spalte) const;
    // The user who takes and holds locks.
    static CQString gib_anwender();

private:
    CCDataBase* fverbindung = nullptr;
    CDBDatenstruktur* fdatenstruktur = nullptr;
};

// The program's sewage database object; null before the first connect.
CAWDataBase* gib_aw_datenbank();
// Created on the connection when none exists (the description is not yet
// loaded), else handed the connection.
CAWDataBase* erzeuge_aw_datenbank(CCDataBase* verbindung);

// The column id of table tabelle whose physical name is name exactly;
// 99999999 when none.
unsigned int gib_spalten_id(unsigned int tabelle, const CQString& name);
// The first table (description order) holding the column; 99999999 when none.
unsigned int gib_tabellen_id(unsigned int spalte);
// Connected; otherwise, with melden, the user is told.
bool ist_aw_datenbank_verbunden(bool melden);

// The automatic table check of the sewage database (never stored; the
// database settings page switches it).
bool gib_aw_db_autotest();
void setze_aw_db_autotest(bool an);
