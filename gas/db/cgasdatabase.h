// The gas database object: the one gateway of the gas sector to its
// database. It carries the current connection, the table description of
// "gas_data.inf" and the identifier numbering, and builds and runs the SQL
// of every gas record operation.
#pragma once

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstring.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "sektor/csektorsperren.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class CCDataBase;
class CDBTabelle;
class CGasDokument;
class CGasNetzBetreiberData;
class CQLogBase;
class CQTableView;
class CSqlFelder;

// Class record "CGasDataBase" of the object's reports (the class keeps the
// type id of CObjekt).
KlassenId gasdatabase_klasse();

class CGasDataBase : public QObject, public CEnumInterface, public CGasDatenbankZugriff {
public:
    // Keeps the connection (may be null); the description stays empty until
    // lese_beschreibung. Registers itself as the access object.
    explicit CGasDataBase(CCDataBase* verbindung);
    ~CGasDataBase() override;
    CGasDataBase(const CGasDataBase&) = delete;
    CGasDataBase& operator=(const CGasDataBase&) = delete;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- identifiers
    unsigned int gib_enumerator(const CQString& name) override;
    unsigned int gib_undefiniert() override;
    unsigned int gib_id(const CQString& name) { return gib_enumerator(name); }
    unsigned int gib_id_undefiniert() { return gib_undefiniert(); }
    static unsigned int gib_gas_id(const CQString& name);

    // ---- connection and description
    void setze_verbindung(CCDataBase* verbindung);
    CCDataBase* gib_verbindung() const override { return fverbindung; }
    CDBDatenstruktur* gib_datenstruktur() const override { return fdatenstruktur.get(); }
    // Reads "gas_data.inf" (version "002"); false when it could not be read.
    bool lese_beschreibung();
    void setze_sql_debug(int stufe);

    // ---- CGasDatenbankZugriff
    unsigned int gib_spaltennummer(const CQString& bezeichner) const override;
    CQString gib_text_nicht_verbunden() const override;
    bool ist_gas_datenbank_verbunden(bool melden) const override;
    bool ist_gas_administrator() const override;
    bool ist_gas_codespalte(unsigned int spalte) const override;
    unsigned int gib_gas_tabelle_zu_spalte(unsigned int spalte) const override;
    unsigned int gib_gas_spalte_zu_spaltenname(const CQString& name) const override;
    unsigned int gib_gas_spalte_in_tabelle(unsigned int tabelle,
                                           const CQString& name) const override;
    int zaehle_tabelle(unsigned int tabelle) override;

    // ---- tables
    // Without log: creates missing tables; true when errors occurred. With a
    // log: writes the creation statements there and returns true. False
    // without connection or description.
    bool erzeuge_tabellen(CQLogBase* log);
    bool erzeuge_fehlende_tabellen(CQLogBase* log) { return erzeuge_tabellen(log); }
    // Only while the automatic table check is on; true when all complete.
    bool pruefe_alle_tabellen(QStringList* fehlend);
    bool pruefe_tabellenstruktur() { return pruefe_alle_tabellen(nullptr); }
    bool pruefe_tabelle(unsigned int tabelle, QStringList* fehlend, CQLogBase* log);
    // Destructive maintenance: the administrator right is checked here.
    bool LoescheDaten();
    bool lege_tabellen_neu_an(bool alle);
    bool erzeuge_tabellen_neu(bool alle) { return lege_tabellen_neu_an(alle); }

    // ---- nets
    CQString create_in_db(CGasNetz& netz) override;
    CQString save_in_db(CGasNetz& netz, bool freigeben) override;
    CQString read_from_db(CGasNetz& netz) override;
    CQString lock_in_db(CGasNetz& netz, bool& gelockt, bool& geaendert) override;
    CQString ist_netz_gelockt(int id) override;

    // ---- odorisation records
    CQString create_in_db(COdorierung& odorierung) override;
    CQString save_in_db(COdorierung& odorierung) override;
    CQString read_from_db(COdorierung& odorierung) override;
    CQString lock_in_db(COdorierung& odorierung, bool& gelockt, bool& geaendert) override;
    CQString ist_odierung_gelockt(int id) override;
    CQString loesche_odorierung(COdorierung& odorierung) override;

    // ---- faults
    CQString create_in_db(CGasStoerung& stoerung) override;
    CQString save_in_db(CGasStoerung& stoerung, bool freigeben) override;
    CQString create_in_db(CGasStoerung& stoerung, CGasSchaden& schaden);
    CQString create_in_db(CGasStoerung& stoerung, CGasVersorgungsstufen& stufe);
    CQString save_in_db_netzid(CGasStoerung& stoerung, unsigned int netzid) override;
    CQString loesche_stoerung(CGasStoerung& stoerung) override;
    CQString lock_in_db(CGasStoerung& stoerung, bool& gelockt, bool& geaendert) override;
    CQString ist_stoerung_gelockt(unsigned int id) override;
    CQString ResetLock(CGasStoerung& stoerung) override;

    // ---- lock administration
    bool CountLocks(bool nur_eigene, int& anzahl) override;
    bool CountLocksNetz(bool nur_eigene, int& anzahl) override;
    bool CountLocksOdorierung(bool nur_eigene, int& anzahl) override;
    bool ListLocksNetz(CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen);
    bool ListLocksStoerung(CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen);
    bool ListLocksOdorierung(CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen);
    bool DeleteLocksStoerung(bool nur_eigene, const CQString& id) override;
    bool DeleteLocksNetz(bool nur_eigene, const CQString& id) override;
    bool DeleteLocksOdorierung(bool nur_eigene, const CQString& id) override;
    CGasSchluessel* gib_key_zu_id(unsigned int netzid) override;

    // ---- statement helpers of the gas operations
    // Table description, null when not described.
    const CDBTabelle* gib_tabelle(unsigned int tabelle) const;
    // Physical names; empty when not described or no SQL name.
    CQString gib_tabellenname(unsigned int tabelle) const;
    CQString gib_spaltenname(unsigned int tabelle, unsigned int spalte) const;
    // The lock columns of nets, faults and odorisation records.
    static SSektorSperre gib_sperre(unsigned int tabelle);
    // The user who takes and holds locks.
    static CQString gib_anwender();

    // ---- look-ups, documents, loading, import, operators
    // Documents of a fault (e_t_gasdocuments); with ersetzen the stored ones
    // are deleted first.
    CQString save_documents_db(CGasStoerung& stoerung, bool ersetzen) override;
    CQString read_documents_db(CGasStoerung& stoerung) override;
    // The rows of a record in one of its tables: for a fault
    // e_t_gasdocuments, e_t_gasschadensort, e_t_gasversorgu or
    // e_t_gasstoerungen, for a net e_t_gasnetze, for an odorisation record
    // e_t_odorierung. Another table deletes nothing and gives an error text.
    // A statement that matches no row succeeds.
    CQString delete_table_db(CGasStoerung& stoerung, unsigned int tabellenart) override;
    CQString delete_table_db(CGasNetz& netz, unsigned int tabellenart);
    CQString delete_table_db(COdorierung& odorierung, unsigned int tabellenart);
    // The net's row, with its change-protocol entry.
    CQString loesche_netz(CGasNetz& netz);
    CQString delete_in_db(CGasNetz& netz) override;
    CQString delete_in_db(COdorierung& odorierung) override;
    CQString delete_in_db(CGasStoerung& stoerung) override;

    // Existence checks: a record with id -1 is looked up by its key (a fault
    // by key and number), any other by its id.
    bool istNetzVorhanden(const CGasNetz& netz);
    bool istNetzVorhanden(const CGasSchluessel& schluessel) override;
    bool istOdorierungVorhanden(const COdorierung& odorierung);
    bool istOdorierungVorhanden(const CGasSchluessel& schluessel) override;
    bool istStoerungVorhanden(const CGasStoerung& stoerung);
    bool istStoerungVorhanden(const CGasSchluessel& schluessel, const CQString& nummer);
    bool istStoerungVorhanden(const int& jahr, const CQString& nummer);
    bool istStoerungVorhanden(const int& jahr, const CQString& evunummer, const CQString& nummer);
    // Ids of the first matching row; 99999999 when none.
    unsigned int gib_netzid(const CGasSchluessel& schluessel) override;
    unsigned int gib_odorierungid(const CGasSchluessel& schluessel) override;
    unsigned int gib_stoerungsid(const CGasSchluessel& schluessel, const CQString& nummer) override;
    // Id and full net number of the first net whose number begins with the
    // three characters of anfang; (99999999, "") when none.
    std::pair<int, CQString> gib_vadronetzid(const int& jahr, const CQString& evunummer, const CQString& anfang,
                                             const CQString& druckstufe);
    // True also when the answer cannot be obtained.
    bool ist_stoerung_abgeschlossen(const int& id);
    // "00000" for a year without faults; empty on failure.
    CQString gib_zuletzt_vergebene_stoerungsnummer(const int& jahr);
    // The distinct trimmed customer-centre texts of all faults, sorted; the
    // list is the object's own, refilled on every call.
    QStringList& gib_liste_NC();
    // The report-time condition of the fault filter with its values bound
    // into werte (in placeholder order); empty when the filter has no time
    // range.
    CQString gib_zeitfilter_bedingung(bool where_offen, CSqlFelder& werte);
    // First day of the month monate months before (jahr, monat), monate of
    // any size.
    static void gib_startmonat(int jahr, int monat, unsigned int monate, int& start_jahr, int& start_monat);

    // Filtered loading: new records owned by the caller, only those the user
    // may read; schluessel may be null (all).
    std::vector<CGasNetz*> gib_dbnetze(CQLogBase* fortschritt, const CGasSchluessel* schluessel) override;
    std::vector<COdorierung*> gib_odorierungen(CQLogBase* fortschritt, const CGasSchluessel* schluessel);
    std::vector<CGasStoerung*> gib_dbstoerungen(CQLogBase* fortschritt, const CGasSchluessel* schluessel,
                                                const CQString& nummer) override;
    // The nets of the key filter not yet in the net collection are added.
    CQString lade_netze(const CGasSchluessel& filter);

    // Reading one fault completely: row, comment, damages, supply stages and
    // documents; the record ends read-only and marked as loaded.
    CQString gib_dbstoerungen(CGasStoerung& stoerung);
    CQString read_from_db(CGasStoerung& stoerung) override;
    CQString lese_stoerung_vollstaendig(CGasStoerung& stoerung) override;
    CQString read_from_db_schadensorte(CGasStoerung& stoerung);
    CQString read_from_db_vustufen(CGasStoerung& stoerung);

    // Fault import through the gas import description: (imported, skipped)
    // rows. log may be null.
    std::pair<int, int> importiere_excel(const CQString& datei, CQLogBase* log, const CQString& titel) override;
    // Asks before an action that needs every fault read completely.
    static bool pruefe_stoerungen_komplett_eingelesen();

    // Operator table (e_t_gasnetzbetreiber).
    // Once per run: fills the operator catalogue from the table when it
    // holds rows; true when a read was tried.
    bool ImpDBNetzbetreiber(CQLogBase* log);
    bool ist_netzbetreiber_tabelle_leer();
    bool netzbetreibertabelle_leer() override { return ist_netzbetreiber_tabelle_leer(); }
    bool istNetzbetreiberVorhanden(const CGasNetzBetreiberData& betreiber);
    // Inserts the operator or updates the rows of its number.
    CQString SchreibeNetzbetreiber(const CGasNetzBetreiberData& betreiber);
    // Row count; -1 without connection or description, or when it cannot
    // be counted (reported).
    int gib_anzahl_datensaetze(unsigned int tabelle);
    void lese_netzbetreiber() override { ImpDBNetzbetreiber(nullptr); }
    void setze_netzbetreiber_gelesen(bool gelesen) override;
    CQString lese_gasnetzbetreiber(CQLogBase* log) override;
    static bool ist_netzbetreiber_eingelesen();

    // The creation statements of the gas tables into the log, with comment
    // lines around them.
    void zeige_sql_skript(CQLogBase* log, const CQString& titel);

private:
    CCDataBase* fverbindung = nullptr;
    std::unique_ptr<CDBDatenstruktur> fdatenstruktur;
    QStringList fnc_liste;
};

// The process's gas database object; null until the first connect.
CGasDataBase* gib_gas_datenbank();
// Created on the connection when none exists, else given the connection.
CGasDataBase* erzeuge_gas_datenbank(CCDataBase* verbindung);
