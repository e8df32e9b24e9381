// The sewage database object: the one gateway of the sewage sector to its
// database. It carries the current connection, the table description of
// "abwasser_data.inf" and the identifier numbering, and builds and runs the
// SQL of every sewage record operation. Every value is bound; table and
// column names come from the description only.
#pragma once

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

// Identifier numbers of the sewage tables and columns.
namespace aw_id {
enum : unsigned int {
    t_AWnetze = 0,
    t_AWstoerungen = 1,
    t_AWdocuments = 2,
    an_r_id = 10,
    as_r_id = 11,
    ad_r_id = 12,
    an_g_anwenderid = 20,
    an_b_lock = 21,
    an_s_ersteller = 23,
    an_v_erstelldatum = 24,
    an_s_aktuellanwender = 25,
    an_v_aktuelldatum = 26,
    an_i_pstatus = 27,
    an_i_jahr = 28,
    an_s_evunr = 29,
    an_s_netz_nr = 30,
    an_s_netzname = 31,
    an_x_kommentar = 99,
    as_g_netzid = 100,
    as_b_lock = 101,
    as_s_ersteller = 103,
    as_v_erstelldatum = 104,
    as_b_abgeschlossen = 105,
    as_s_aktuellanwender = 106,
    as_v_aktuelldatum = 107,
    as_i_pstatus = 108,
    as_s_nummer = 109,
    as_s_evunummer = 111,
    as_x_kommentar = 112,
    as_i_jahr = 113,
    as_s_meld_erfasser = 114,
    as_v_meld_zeit = 115,
    as_s_meld_inhalt = 116,
    as_s_meld_name = 117,
    as_s_meld_strasse = 118,
    as_s_meld_hausnr = 119,
    as_s_meld_ort = 120,
    as_s_meld_plz = 121,
    as_s_meld_ortsteil = 122,
    as_s_meld_telefon = 123,
    as_s_stoer_name = 124,
    as_s_stoer_strasse = 125,
    as_s_stoer_hausnr = 126,
    as_s_stoer_plz = 127,
    as_s_stoer_ort = 128,
    as_s_stoer_ortsteil = 129,
    as_s_wl_an1 = 130,  // .. as_s_wl_an9 = 138
    as_v_wl_um1 = 139,  // .. as_v_wl_um7 = 145
    as_v_wl_um8 = 147,  // .. as_v_wl_um12 = 151
    ad_g_stid = 390,
    ad_i_obtyp = 391,
    ad_l_document = 392,
    ad_l_docdesc = 393,
    nicht_gesetzt = 99999999,
};
}  // namespace aw_id

class CAWDataBase : public QObject, public CEnumInterface {
public:
    // Keeps the connection (may be null); no description until
    // lese_datenbeschreibung.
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
    static unsigned int gib_enum(const CQString& name);

    // ---- connection and description
    void setze_verbindung(CCDataBase* verbindung);
    CCDataBase* gib_verbindung() const { return fverbindung; }
    CDBDatenstruktur* gib_datenstruktur() const { return fdatenstruktur; }
    // Loads "abwasser_data.inf" (version "001"); false when it could not be
    // read (a description loaded before stays current).
    bool lese_datenbeschreibung();
    // The connection exists and is open.
    bool ist_verbunden() const;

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

    // ---- networks
    CQString create_in_db(CAWNetz& netz);
    CQString save_in_db(CAWNetz& netz, bool freigeben);
    CQString read_from_db(CAWNetz& netz);
    CQString lock_in_db(CAWNetz& netz, bool& gelockt, bool& geaendert);

    // ---- faults
    CQString create_in_db(CAWStoerung& stoerung);
    CQString save_in_db(CAWStoerung& stoerung, bool freigeben);
    CQString read_from_db(CAWStoerung& stoerung);
    CQString lock_in_db(CAWStoerung& stoerung, bool& in_bearbeitung, bool& modifiziert);
    CQString save_in_db_netzid(CAWStoerung& stoerung, int netzid);

    // ---- documents and deletion
    // With loeschen_zuerst the stored document rows of the fault are
    // replaced (in one transaction).
    CQString save_documents_db(CAWStoerung& stoerung, bool loeschen_zuerst);
    CQString read_documents_db(CAWStoerung& stoerung);
    CQString delete_from_db(CAWStoerung& stoerung);
    CQString delete_from_db(CAWNetz& netz);
    // The rows of the record in one table: for a fault t_AWdocuments or
    // t_AWstoerungen, for a network t_AWnetze.
    CQString delete_table_db(CAWStoerung& stoerung, unsigned int tabelle);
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
    // New records owned by the caller, only those the user may read; the
    // list is the object's own and refilled on every call.
    std::vector<CAWNetz*>& gib_dbnetze();
    // schluessel may be null: with a key and a number that fault only.
    std::vector<CAWStoerung*>& gib_dbstoerungen(const CAWSchluessel* schluessel, const CQString& nummer);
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
    std::vector<CAWNetz*> fnetze;
    std::vector<CAWStoerung*> fstoerungen;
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
