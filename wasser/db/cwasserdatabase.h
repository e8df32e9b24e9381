// The water database object: the one gateway of the sector to its database.
// It carries the current connection, the table description of
// "wasser_data.inf", the DVGW tags of "wasser_dvgwtags.inf" and the
// identifier numbering, and builds and runs the SQL of every water record
// operation. Every value is bound; table and column names come from the
// description only.
#pragma once

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstring.h"
#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwasserxmlparser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_dvgwtags.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class CCBaseLog;
class CCDataBase;
class CDBTabelle;
class CQLogBase;
class CQTableView;
class CWasserNetz;
class CWasserSchaden;
class CWasserSchluessel;
class CWasserStoerung;
class CWasserVersorgungsstufen;

// Class record "CWasserDataBase" of the object's reports.
KlassenId wasserdatabase_klasse();

class CWasserDataBase : public QObject,
                        public CEnumInterface,
                        public CWasserDatenbankZugriff,
                        public CWasserXmlDatenbankPruefung {
public:
    // Keeps the connection (may be null); no description until
    // lese_datenbankbeschreibung. Registers itself as the model's access
    // object and its DVGW tags as the program's.
    explicit CWasserDataBase(CCDataBase* verbindung);
    ~CWasserDataBase() override;
    CWasserDataBase(const CWasserDataBase&) = delete;
    CWasserDataBase& operator=(const CWasserDataBase&) = delete;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- identifiers
    unsigned int gib_enumerator(const CQString& name) override { return gib_enum_zu_text(name); }
    unsigned int gib_undefiniert() override;

    // ---- connection and description
    void setze_verbindung(CCDataBase* verbindung);
    CCDataBase* gib_verbindung() const { return fVerbindung; }
    // Null until a description was read.
    CDBDatenstruktur* gib_datenstruktur() const override { return fDatenstruktur; }
    // Loads "wasser_data.inf" (version "003"), then the DVGW tags; false
    // when the description could not be read (one loaded before stays).
    bool lese_datenbankbeschreibung();
    // Reads "wasser_dvgwtags.inf"; a file that cannot be opened keeps the
    // tags read before.
    void lese_dvgw_tags();
    const CWasserDVGWTags& gib_dvgw_tags() const { return fTags; }
    // The connection exists and is open.
    bool ist_verbunden() const;
    // Connected; otherwise, with melden, the user is told.
    bool ist_verbunden(bool melden) override;

    // ---- tables
    // Without log: creates the missing tables; true when a problem remained.
    // With a log: writes the creation statements there and returns true.
    // False without connection or description.
    bool pruefe_und_erzeuge_tabellen(CQLogBase* log);
    // Only while the automatic table check is on; true when all tables are
    // complete (every table is checked, the texts of all collected).
    bool pruefe_alle_tabellen(QStringList* meldungen);
    bool pruefe_tabelle(unsigned int tabelle, QStringList* meldungen, CQLogBase* log);
    // Destructive maintenance: the administrator right is checked here.
    bool erzeuge_tabellen(bool alle);
    bool LoescheDaten();
    // The creation statements of the water tables into the log window.
    void zeige_sql_skript(CQLogBase* log, const CQString& kopf);
    // Rows of the table; -1 when they cannot be counted.
    int gib_anzahl_datensaetze(unsigned int tabelle);

    // ---- networks
    // A new row is locked by its creator. The save writes the row, its
    // comment and its dependent rows in one transaction, only while this
    // user holds the row locked.
    CQString create_in_db(CWasserNetz& netz);
    CQString save_in_db(CWasserNetz& netz, bool freigeben);
    // A failed read of the row leaves the record unread.
    CQString read_from_db(CWasserNetz& netz) override;
    // The row and its dependent rows, in one transaction.
    CQString loesche_netzdaten(CWasserNetz& netz);

    // ---- DVGW statistics and option rows of a network (variant 0 / 1)
    CQString create_in_db_netzDVGW(CWasserNetz& netz);
    CQString read_from_db_netzDVGW(CWasserNetz& netz);
    CQString create_in_db_netzDVGW_13(int variante, CWasserNetz& netz);
    CQString read_from_db_netzDVGW_13(int variante, CWasserNetz& netz);
    CQString create_in_dbOpt(int variante, CWasserNetz& netz);
    CQString read_from_db_netzOpt(int variante, CWasserNetz& netz);

    // ---- faults
    CQString create_in_db(CWasserStoerung& stoerung);
    // Row, comment, damages, stages and documents in one transaction.
    CQString save_in_db(CWasserStoerung& stoerung, bool freigeben);
    // The whole row, comment, damages, stages and documents of one fault
    // (its id set); a failed main read stops the read.
    CQString gib_dbstoerungen(CWasserStoerung& stoerung);
    CQString lese_stoerung(CWasserStoerung& stoerung) override { return gib_dbstoerungen(stoerung); }
    CQString save_in_db_netzid(CWasserStoerung& stoerung, unsigned int netzid);
    // The fault with all its rows.
    CQString loesche_stoerung(CWasserStoerung& stoerung);

    // ---- stages, damages and documents of a fault
    CQString create_in_db(CWasserVersorgungsstufen& stufe);
    CQString read_from_db_vustufen(CWasserStoerung& stoerung);
    CQString create_in_db(CWasserSchaden& schaden);
    CQString read_from_db_schadensorte(CWasserStoerung& stoerung);
    // With ersetzen the fault's stored document rows are replaced.
    CQString save_documents_db(CWasserStoerung& stoerung, bool ersetzen) override;
    CQString gib_dbevents(CWasserStoerung& stoerung);

    // ---- deleting rows of one table; the error text ends in "<BR>"
    CQString delete_table_db(CWasserStoerung& stoerung, unsigned int tabelle) override;
    CQString delete_table_db(CWasserNetz& netz, unsigned int tabelle);

    // ---- locks and lock administration
    CQString lock_in_db(CWasserNetz& netz, bool& gesperrt, bool& geaendert);
    CQString lock_in_db(CWasserStoerung& stoerung, bool& gesperrt, bool& geaendert);
    // New key owned by the caller; null when none.
    std::unique_ptr<CWasserSchluessel> gib_key_zu_id(int netzid);
    bool CountLocks(bool nur_eigene, int& anzahl);
    bool CountLocksNetz(bool nur_eigene, int& anzahl);
    bool ListLocksNetz(CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen);
    bool ListLocksStoerung(CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen);
    // Removing the locks of other users needs the administrator right.
    bool DeleteLocksStoerung(bool nur_eigene, const CQString& id);
    bool DeleteLocksNetz(bool nur_eigene, const CQString& id);

    // ---- lists
    // New records owned by the caller, only those the user may read and the
    // network filter admits; key null = all.
    std::vector<CWasserNetz*> gib_dbnetze(const CWasserSchluessel* schluessel) override;
    // With a key and a number that fault only; without a number, when asked,
    // under the fault filter's time window.
    std::vector<CWasserStoerung*> gib_dbstoerungen(const CWasserSchluessel* schluessel, const CQString& nummer,
                                                   bool mit_zeitfenster) override;
    // The report-time condition of the fault filter, its values bound into
    // werte in placeholder order; empty when the filter has no time window.
    CQString gib_zeitbedingung(bool where_offen, CSqlFelder& werte);

    // ---- existence and id queries
    // A record with id -1 is looked up by its key (a fault by key and
    // number), any other by its id. A failed query is reported and answers
    // false; ob_fehler (when given) tells it apart from "not there".
    bool istNetzVorhanden(const CWasserNetz& netz, bool* ob_fehler = nullptr) override;
    bool istNetzVorhanden(CWasserSchluessel schluessel, bool* ob_fehler = nullptr);
    // 99999999 when none or failed; 0 without an open connection.
    int gib_netzid(CWasserSchluessel schluessel);
    // Id and network number of the first match; (99999999, "") when none.
    std::pair<int, CQString> gib_netzid(int jahr, const CQString& evunummer, const CQString& druckstufe);
    bool istStoerungVorhanden(const CWasserStoerung& stoerung, bool* ob_fehler = nullptr) override;
    bool istStoerungVorhanden(CWasserSchluessel schluessel, const CQString& nummer, bool* ob_fehler = nullptr);
    // A fault of the report year has the number (any network, loaded or
    // not).
    bool istStoerungsnummerVorhanden(int jahr, const CQString& nummer, bool* ob_fehler = nullptr);
    // The number of the year's latest created fault; empty when none.
    CQString gib_zuletzt_vergebene_stoerungsnummer(int jahr);

    // ---- Excel/CSV import of faults: (imported rows, skipped rows)
    std::pair<int, int> importiere_excel(const CQString& dateiname, QObject* kontext, CCBaseLog* protokoll);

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
    CWasserDVGWTags fTags;
};

// The program's water database object; null before the first connect.
CWasserDataBase* gib_wasser_datenbank();
// Created on the connection when none exists (the description is not yet
// loaded), else handed the connection.
CWasserDataBase* erzeuge_wasser_datenbank(CCDataBase* verbindung);

// Connected; otherwise, with melden, the user is told.
bool pruefe_wasser_verbindung(bool melden);
// Without user administration everyone; else the administrator right.
bool ist_wasser_verwalter();

// The automatic table check of the water database (never stored; the
// database settings page switches it).
bool gib_wasser_db_autotest();
void setze_wasser_db_autotest(bool an);
