// One stored quantity record of the table e_t_mengengeruest: a kind of
// equipment of one operator, voltage, report year and construction year
// with its count, second count or value, who wrote it and when. Reaches the
// table through the current damage database object; also answers the
// inventory's queries, imports an operator's year from CSV and exports the
// inventory as XML.
#pragma once

#include "asset/cbasismengeobject.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CCBaseLog;
class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;
class COVmisc;
class CSEDataBase;
class CSqlAbfrage;
class CSqlFelder;
class QStringList;
class CVDNmisc;

// Column numbers of the quantity table (the table itself is
// e_t_mengengeruest = 10 of schaden_attribute.h).
enum EMengeSpalte : unsigned int {
    e_smenge_i_id = 1,
    e_smenge_i_jahr = 2,
    e_smenge_s_evunr = 3,
    e_smenge_e_XU = 4,
    e_smenge_e_class = 5,
    e_smenge_e_subclass = 6,
    e_smenge_e_typ1 = 7,
    e_smenge_e_typ2 = 8,
    e_smenge_i_bjahr = 9,
    e_smenge_d_dwert = 10,
    e_smenge_i_anzahl = 11,
    e_smenge_s_ersteller = 21,
    e_smenge_v_erstelldatum = 22,
    e_smenge_s_aktuellanwender = 23,
    e_smenge_v_aktuelldatum = 24,
    e_smenge_i_netzid = 25,
};

// Identifier of the quantity table or one of its columns -> its number
// (exact); 99999999 for any other text.
unsigned int gib_enum_menge(const CQString& name);

// Editing and deleting quantities: an administrator, or a user with the
// write right on the operator's networks of the year.
bool darf_menge_aendern(const CQString& evunr, int jahr);

// While it lives, the quantity records of the calling thread reach the
// current damage database over a connection of this thread's own, when the
// object's connection belongs to another thread (a job's worker).
class CMengenThreadDatenbank {
public:
    CMengenThreadDatenbank();
    ~CMengenThreadDatenbank();
    CMengenThreadDatenbank(const CMengenThreadDatenbank&) = delete;
    CMengenThreadDatenbank& operator=(const CMengenThreadDatenbank&) = delete;

    // Empty, or why no connection of its own could be opened.
    const QString& gib_fehler() const { return ffehler; }

private:
    CCDataBase* fverbindung = nullptr;
    std::unique_ptr<CSEDataBase> fdatenbank;
    CSEDataBase* fvorher = nullptr;
    QString ffehler;
};

class CMengeObject : public CBasisMengeObject {
public:
    CMengeObject();
    // Used by the CSV import.
    CMengeObject(const CBasisMengeKey& key, const uint32_t& anzahl, const uint32_t& anzahl1,
                 const double& dwert);
    // A new, unstored record with the same key, creator and quantities.
    CMengeObject(const CMengeObject& other);
    CMengeObject& operator=(const CMengeObject&) = delete;
    ~CMengeObject() override;

    int gib_id() const { return fid; }
    void setze_id(int id) { fid = id; }
    uint32_t gib_anzahl() const { return fanzahl; }
    void setze_anzahl(uint32_t anzahl) { fanzahl = anzahl; }
    uint32_t gib_anzahl1() const { return fanzahl1; }
    void setze_anzahl1(uint32_t anzahl) { fanzahl1 = anzahl; }
    double gib_dwert() const { return fdwert; }
    void setze_dwert(double wert) { fdwert = wert; }
    void setze_schluessel(const CBasisMengeKey& key) { fschluessel = key; }
    void setze_ersteller(const CQString& name) { fersteller = name; }
    void setze_aktuellanwender(const CQString& name) { faktuellanwender = name; }
    CQString gib_fehlertext() const { return ffehlertext; }
    CSEDataBase* gib_datenbank() const { return fdatenbank; }
    const CDBDatenstruktur* gib_datenstruktur() const { return fdatenstruktur; }
    const CDBTabelle* gib_tabelle() const { return ftabelle; }
    CQString gib_tabellenname() const { return ftabellenname; }

    // ---- single record (true on success, else ffehlertext) ----
    bool db_pruefe_verbindung();
    bool db_lese();
    bool db_lese(unsigned int id);
    bool db_lese_letzten();
    bool db_update();
    bool db_create(const bool& neu);
    bool db_loesche();
    bool db_loesche_evu(const CQString& evunr, const int& jahr);

    // The standard SELECT of the eleven columns with its FROM clause.
    CQString gib_select_text();
    // The positioned row of a gib_select_text statement; quantities only
    // mit_werten. True when an id was read.
    bool lese_zeile(CSqlAbfrage& zeile, const bool& mit_werten);

    // ---- queries ----
    std::map<uint32_t, double> db_gib_werte(unsigned int jahr, const CBasisMengeKey& akey,
                                            const bool& neu_lesen);
    int gib_minimales_baujahr(unsigned int jahr, const CBasisMengeKey& akey);
    std::set<int32_t> gib_erfassungsjahre(COVmisc* misc, CVDNmisc* vdn, const CQString& evunr,
                                          CSEDataBase* db);
    std::set<int32_t> db_gib_erfassungsjahre();
    std::set<CQString> db_gib_evus(unsigned int jahr);
    std::set<CBasisMengeKey> gib_objekte(const CQString& evunr, unsigned int jahr);

    // ---- import and export (on a job's worker thread) ----
    // Replaces the operator's inventory of the file's report year, in one
    // transaction; the report year becomes the log's result.
    bool importieren_csv(CCBaseLog* log, const CQString& anwender, const CQString& dateiname);
    bool exportiere_xml(CCBaseLog* log, const CQString& dateiname, bool kopfdaten);

    int32_t fid = -1;
    CZeitVDN faktuelldatum;
    CZeitVDN ferstelldatum;
    CQString faktuellanwender;
    CQString fersteller;
    uint32_t fanzahl = 99999999;
    uint32_t fanzahl1 = 99999999;
    double fdwert = 99999999.0;
    CQString ffehlertext;
    CSEDataBase* fdatenbank = nullptr;
    CCDataBase* fverbindung = nullptr;
    const CDBDatenstruktur* fdatenstruktur = nullptr;
    CQString ftabellenname;
    const CDBTabelle* ftabelle = nullptr;
    std::map<uint32_t, double> fwerte;

private:
    // Physical name of a quantity column ("?col index?" without a table).
    CQString spalte_name(unsigned int spalte) const;
    // SQL error lines, the error text and its log line (and the error log).
    void melde_sql_fehler(const CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte,
                          const char* methode, const CQString& text, bool ins_fehlerlog);
    // The change right on the key's operator and year, else ffehlertext.
    bool pruefe_recht();
    bool lese_erste_zeile(const CQString& sql, const CSqlFelder& werte);
    bool fuehre_aus(const CQString& sql, const CSqlFelder& werte, const char* methode, const char* fehlertext);
    bool liste_ids(const CQString& evunr, const int& jahr, std::vector<int>& ids);
    // The INSERT of a whole row and the bound values after the codes and
    // quantities (creator, creation time, user, time), made once per import.
    struct SEinfuegung {
        CQString sql;
        std::unique_ptr<CSqlFelder> schluss;
    };
    SEinfuegung bereite_anlegen(const CQString& bearbeiter);
    // A new row with this id holding key, quantities, users and times in
    // one INSERT (the import, after its right check, inside its
    // transaction).
    bool db_anlegen(int id, const SEinfuegung& einfuegung);
    // "(column=?)" conditions on report year, operator, voltage and class,
    // then on subclass, type 1 and type 2 as asked; the values into werte.
    QStringList bedingungen_der_art(CSqlFelder& werte, uint32_t jahr, const CBasisMengeKey& k, bool mit_subclass,
                                    bool mit_typ1, bool mit_typ2) const;
    // "SELECT spalte, COUNT(*) ... GROUP BY spalte" (with "WHERE wo=wert"
    // unless wo is 99999999): the first column of each row, ascending.
    std::vector<QVariant> gruppiere(unsigned int spalte, unsigned int wo, const QVariant& wert, const char* methode);
    // The common frame of the queries: false when no statement may run.
    bool pruefe_abfrage();
    // A failed query statement: error lines and ffehlertext.
    void melde_abfragefehler(const CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte,
                             const char* methode);
};
