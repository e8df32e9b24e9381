// The damage database: the damage, documents and manufacturer tables of the
// electricity database (and the asset-quantity table of the same
// description), reached over a connection of its own. One object per
// database; the current one is process-wide.
#pragma once

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstring.h"
#include "zevav/model/cschaden.h"

#include <QObject>
#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

using CSpaltenTypen = QList<QPair<int, int>>;

class CCBaseLog;
class CCDataBase;
class CIDataBase;
class COVmiscDatenInterface;
class CZevavEinstellungen;
class CQTableView;

// One plant recorded in damages of a plant family.
struct CAnlagenEintrag {
    CQString name;
    CQString hersteller;
    CQString konstruktion;
    CQString funktion;
    CQString kabeltyp;
    int baujahr = 0;
    CQString mastmaterial;
    int sammelschienen = 0;
    int leitungsfelder = 0;
    int sonstige_felder = 0;

    // Field by field in declaration order.
    bool operator<(const CAnlagenEintrag& other) const;
    bool operator==(const CAnlagenEintrag& other) const;
};

class CSEDataBase : public QObject, public CEnumInterface {
    Q_OBJECT
public:
    ORV_KLASSE

    // The connection is not owned. A data interface given becomes the
    // process-wide customer data interface.
    explicit CSEDataBase(CCDataBase* verbindung = nullptr, COVmiscDatenInterface* daten = nullptr);
    ~CSEDataBase() override;
    void ausgabe(std::ostream& os) const override;

    // Identifier of schaden_data.inf -> table or column number; 99999999
    // for an unknown one (exact, case-sensitive).
    unsigned int gib_enumerator(const CQString& name) override;

    CCDataBase* gib_verbindung() const { return fverbindung; }
    void setze_verbindung(CCDataBase* verbindung) { fverbindung = verbindung; }
    const CDBDatenstruktur* gib_datenstruktur() const { return fbeschreibung; }
    CZevavEinstellungen* gib_eigentuemer() const { return feigentuemer; }
    // An object with this one's description over another connection (that
    // of a worker thread), so that this object's connection is never swapped
    // under its other users; the description stays owned here and must
    // outlive the copy.
    std::unique_ptr<CSEDataBase> erzeuge_kopie(CCDataBase* verbindung) const;
    void setze_eigentuemer(CZevavEinstellungen* eigentuemer) { feigentuemer = eigentuemer; }

    // ---- tables ----
    // True when something went wrong; with a script output the statements
    // go there and the result is true.
    bool erzeuge_fehlende_tabellen(CCBaseLog* skript = nullptr);
    bool pruefe_alle_tabellen(QStringList* meldungen = nullptr);
    bool pruefe_tabelle(int tabelle, QStringList* meldungen = nullptr, CCBaseLog* skript = nullptr);
    // Drops and re-creates all tables or those failing their check.
    bool erzeuge_tabellen(bool alle);
    bool LoescheDaten();
    void uebernimm_sql_debug();
    // The SQL script of the tables into the log.
    void schreibe_sql_befehle(CCBaseLog* log, const CQString& titel);

    // ---- single damages: an empty text on success, else the message ----
    CQString create_in_db(CSchaden& schaden);
    CQString save_in_db(CSchaden& schaden, bool freigeben);
    CQString read_from_db(CSchaden& schaden);
    CQString lock_in_db(CSchaden& schaden, bool& gesperrt, bool& geaendert);
    CQString loesche_stoerungseintrag(CSchaden& schaden);
    CQString einfuegen_stoerungseintrag(CSchaden& schaden, const CQString& stoerungsnummer);
    CQString loesche_schaden_in_db(CSchaden& schaden);
    CQString loesche_tabellendaten(CSchaden& schaden, int tabelle);
    CQString speichere_dokumente(CSchaden& schaden, bool ersetzen);
    CQString gib_dokumente(CSchaden& schaden);

    // ---- lock administration ----
    bool CountLocks(bool nur_eigene, int& anzahl);
    bool DeleteLocks(bool nur_eigene, const CQString& schaden_id);
    // One row per locked damage; spalten gives the view's column types.
    bool ListLocksSchaden(CQTableView* ansicht, const CSpaltenTypen& spalten);

    // ---- queries ----
    // Reads the damages of the key (null: all) into the shared result list.
    std::vector<CSchaden*>& gib_dbevents(const CSchadenSchluessel* schluessel);
    std::vector<CQString> gib_hersteller(const int& spalte);
    bool schreibe_hersteller(const CQString& name, const int& spalte);
    bool loesche_eintrag(const CQString& name, const int& spalte);
    bool loesche_hersteller(const CQString& name);
    bool ist_hersteller(const CQString& name, const int& spalte);
    std::set<CAnlagenEintrag> gib_anlagen(unsigned int anlagennummer);

private:
    CCDataBase* fverbindung = nullptr;
    CZevavEinstellungen* feigentuemer = nullptr;
    CDBDatenstruktur* fbeschreibung = nullptr;
    bool feigene_beschreibung = true;
    std::vector<CSchaden*> fdbevents;

    friend bool lese_datenbankbeschreibung(CSEDataBase* datenbank);
};

// The process-wide customer data interface that a constructor was given
// (null until then).
void setze_schaden_datenschnittstelle(COVmiscDatenInterface* daten);
COVmiscDatenInterface* gib_schaden_datenschnittstelle();

// The current damage database object (null before the first opening).
CSEDataBase* gib_schadensdatenbank();
void setze_schadensdatenbank(CSEDataBase* datenbank);

// Opens the damage connection "Schadenserfassung" from the electricity
// connection, reads the description and checks the tables.
bool oeffne_schadensdatenbank(CIDataBase* stromdatenbank, CZevavEinstellungen* eigentuemer);
void schliesse_schadensdatenbank();
// Reads "schaden_data.inf" (version "002") into the object.
bool lese_datenbankbeschreibung(CSEDataBase* datenbank);
// Column id of a physical column name in the current description;
// 99999999 when none.
unsigned int gib_spaltennummer(const CQString& spaltenname);
