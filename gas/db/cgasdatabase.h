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
    CQString create_in_db(CGasStoerung& stoerung, CGasVersorgungsstufe& stufe);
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
    // (group B's members are declared here)

private:
    CCDataBase* fverbindung = nullptr;
    std::unique_ptr<CDBDatenstruktur> fdatenstruktur;
    QStringList fnc_liste;
};

// The process's gas database object; null until the first connect.
CGasDataBase* gib_gas_datenbank();
// Created on the connection when none exists, else given the connection.
CGasDataBase* erzeuge_gas_datenbank(CCDataBase* verbindung);
