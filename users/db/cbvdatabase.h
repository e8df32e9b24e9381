// The user-management database: its object (template connection, table
// description, one connection per thread), its logical identifiers and the
// small helpers the rest of the system asks.
#pragma once

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstring.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <mutex>

class CCDataBase;
class CDBTabelle;
class CQLogBase;
class QThread;

// Logical identifiers (numbers of the description file's names).
// 103 is both e_ws_i_webport and e_pr_v_datum; columns are always looked up
// in their own table.
enum EBVBezeichner : unsigned int {
    // Tables
    e_t_groups = 0,
    e_t_user = 1,
    e_t_access = 2,
    e_t_einstellungen = 3,
    e_t_einstellungen_vorl = 4,
    e_t_mitarbeiter = 5,
    e_t_websession = 6,
    e_t_webconfig = 7,
    e_t_protokoll = 8,
    e_t_webblock = 9,
    // Record ids
    e_gr_r_id = 10,
    e_us_r_id = 11,
    e_ac_r_id = 12,
    e_ei_r_id = 13,
    e_ev_r_id = 14,
    e_pr_r_id = 15,
    // e_t_groups
    e_gr_s_grpname = 20,
    e_gr_s_bezirk = 21,
    e_gr_s_telefon = 22,
    // e_t_user
    e_us_g_ggid = 30,
    e_us_b_lock = 31,
    e_us_v_login = 32,
    e_us_v_logoff = 33,
    e_us_s_username = 34,
    e_us_s_kennwort = 35,
    e_us_s_right = 36,
    e_us_s_userlang = 37,
    e_us_s_abteilung = 38,
    e_us_s_telefon = 39,
    e_us_s_telefax = 40,
    e_us_s_email = 41,
    e_us_b_zevav = 42,
    e_us_b_gas = 43,
    e_us_b_wasser = 44,
    e_us_b_fernwaerme = 45,
    e_us_b_abwasser = 46,
    e_us_s_hostname = 47,
    e_us_s_bemerkung = 48,
    // e_t_access
    e_ac_g_ggid = 50,
    e_ac_g_netid = 51,
    e_ac_e_typ = 52,
    e_ac_s_rigth = 53,
    // e_t_einstellungen
    e_ei_s_para = 60,
    e_ei_s_wert = 61,
    e_ei_b_fest = 62,
    // e_t_einstellungen_vorl
    e_ev_s_para = 70,
    e_ev_s_wert = 71,
    e_ev_b_fest = 72,
    // e_t_mitarbeiter
    ei_mt_i_rid = 80,
    ei_mt_s_personalnr = 81,
    ei_mt_s_titel = 82,
    ei_mt_s_vorname = 83,
    ei_mt_s_nachname = 84,
    ei_mt_s_telefon = 85,
    ei_mt_s_organisation = 86,
    ei_mt_s_kostenstelle = 87,
    ei_mt_s_firma = 88,
    ei_mt_s_email = 89,
    // e_t_websession
    e_ws_i_rid = 90,
    e_ws_s_webip = 91,
    e_ws_s_user = 92,
    e_ws_v_login = 93,
    e_ws_v_lastac = 94,
    e_ws_v_logoff = 95,
    e_ws_s_status = 96,
    e_ws_i_webport = 103,
    // e_t_webconfig
    e_wc_i_rid = 97,
    e_wc_s_user = 98,
    e_wc_e_etypa = 99,
    e_wc_s_config = 100,
    e_wc_s_spalten = 101,
    e_wc_s_export = 102,
    // e_t_protokoll
    e_pr_v_datum = 103,
    e_pr_s_modus = 104,
    e_pr_s_aktion = 105,
    e_pr_s_nummer = 106,
    e_pr_s_netz = 107,
    e_pr_s_user = 108,
    e_pr_s_status = 109,
    // e_t_webblock
    e_wb_i_rid = 110,
    e_wb_s_webip = 111,
    e_wb_v_webdate = 112,
    e_wb_s_weburl = 113,
    // e_t_websession: the random token that is the session's id for clients
    e_ws_s_token = 114,
};

// Module flag columns of e_t_user, in the order of the module (sector)
// numbers 0..4.
inline constexpr unsigned BV_MODUL_SPALTEN[5] = {e_us_b_zevav, e_us_b_gas, e_us_b_wasser,
                                                 e_us_b_fernwaerme, e_us_b_abwasser};

// Number of an identifier name (exact, letter case included); 99999999 for
// any other name.
unsigned int gib_bv_bezeichner(const QString& name);

// Name and version of the description file.
inline constexpr const char* BV_BESCHREIBUNGSDATEI = "benutzerverwaltung_data_o2.inf";
inline constexpr const char* BV_BESCHREIBUNGSVERSION = "003";

class CBVDataBase : public QObject, public CEnumInterface {
    Q_OBJECT
public:
    ORV_KLASSE

    // Builds the template connection from the "/BV-DB/" settings and makes
    // the given (already opened) connection the calling thread's
    // connection. Takes ownership of it.
    explicit CBVDataBase(CCDataBase* verbindung);
    // Destroys the template and the description. The threads' connections
    // stay: the disconnection removes its own (entferne_ccdb), a worker's
    // goes when the worker ends.
    ~CBVDataBase() override;
    CBVDataBase(const CBVDataBase&) = delete;
    CBVDataBase& operator=(const CBVDataBase&) = delete;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Identifier interface of the description reader.
    unsigned int gib_enumerator(const CQString& name) override;
    unsigned int gib_undefiniert() override;
    unsigned int gib_enum_id(const CQString& name) { return gib_enumerator(name); }
    unsigned int gib_unbekannt_id() { return gib_undefiniert(); }

    // --- Per-thread connections
    // The calling thread's connection, made (and opened) from the template
    // on first use; it stays in the table even when opening failed. A worker
    // thread's connection is removed when the thread ends; the connection of
    // the thread that created the object stays until the object goes.
    CCDataBase* gib_ccdb();
    // Makes the connection (owned from now on) the calling thread's one; a
    // previous one of the thread is destroyed.
    void setze_ccdb(CCDataBase* verbindung);
    // Closes, destroys and unregisters the calling thread's connection.
    void entferne_ccdb();
    // True when the calling thread has a connection in the table (none is
    // made).
    bool hat_ccdb() const;
    // The template (never opened itself).
    const CCDataBase* gib_vorlage() const { return fvorlage; }
    // Builds the template again from the "/BV-DB/" settings, so that
    // threads connecting later reach the database the settings name now.
    void erneuere_vorlage();

    // --- Table description
    // Reads the description file; false (reported) when it cannot be read.
    // A notice of the reader (wrong or missing version) is shown in an
    // information box on the GUI thread, else logged as a warning.
    bool lese_datenbankbeschreibung();
    // The description held now; null while none was read. The pointer stays
    // valid as long as the copy lives, also across a new reading.
    std::shared_ptr<CDBDatenstruktur> gib_beschreibung() const;
    // The same as a plain pointer: valid until the description is replaced
    // (a reading on the GUI thread or setze_datenstruktur).
    CDBDatenstruktur* gib_datenstruktur() const { return gib_beschreibung().get(); }
    bool hat_beschreibung() const;
    // Hands over a description read or built elsewhere (null: none).
    void setze_datenstruktur(std::shared_ptr<CDBDatenstruktur> beschreibung);
    // Shorthands over the current description: "?tab?" / null without one.
    CQString gib_tabellenname(unsigned int tabelle) const;
    CDBTabelle* gib_tabelle(unsigned int tabelle) const;
    // Column name of a column of a table; "?col index?" without it.
    CQString gib_spaltenname(unsigned int tabelle, unsigned int spalte) const;
    // The notice of the last reading ("" when none).
    CQString gib_hinweis() const;

    // --- Tables
    // log null: checks and creates the tables; true when a problem was
    // found (then the missing-tables notice is shown once). With a log:
    // writes the creating statements into it and returns true. False
    // without a connection or description.
    bool tabellen_anlegen(CQLogBase* log);
    // Checks all tables while the automatic table check is on (true when it
    // is off); fills fehler with the names of missing tables and columns.
    bool pruefe_alle_tabellen(QStringList& fehler);
    // Checks one table (missing columns are added, or written into the log).
    bool pruefe_tabelle(unsigned int tabelle, QStringList* fehler, CQLogBase* log);
    // The SQL listing of the creating statements into a job log.
    void schreibe_sql_befehle(CQLogBase* log, const CQString& titel);

    // --- Process-wide switches (GUI thread)
    static void setze_sql_debuglevel(int stufe);
    static int gib_sql_debuglevel();
    static void setze_automatische_tabellenpruefung(bool an);
    static bool ist_automatische_tabellenpruefung();
    static void setze_anwenderliste_gelesen(bool gelesen);
    static bool ist_anwenderliste_gelesen();

private:
    // Reads into a new description; notice into *hinweis. Null on failure
    // (reported).
    std::shared_ptr<CDBDatenstruktur> lies_beschreibung(CQString* hinweis);
    void setze_beschreibung(std::shared_ptr<CDBDatenstruktur> beschreibung,
                            const CQString& hinweis);

    QThread* fersteller;
    CCDataBase* fvorlage = nullptr;
    mutable std::mutex fbeschreibung_sperre;
    std::shared_ptr<CDBDatenstruktur> fbeschreibung;
    CQString fhinweis;
};

// --- The instance
// The process-wide object; null while none exists.
CBVDataBase* gib_bv_datenbank();
// Makes the object the instance (owned) and destroys the previous one; null
// destroys it and leaves none. GUI thread (connection and disconnection).
void setze_bv_datenbank(CBVDataBase* datenbank);

// A connection built from the "/BV-DB/" settings (driver, SQL debug level,
// SQL Server date format, name, user, decrypted password, host, port, SSL
// certificate, key, CA and cipher), display name "BV-DB", registered under
// verbindungsname; not opened. Owned by the caller (loesche_verbindung).
CCDataBase* erzeuge_bv_verbindung(const CQString& verbindungsname);

// --- Free helpers
// The instance exists, holds a description, and the calling thread's
// connection is open.
bool ist_bv_datenbank_offen();
// ist_bv_datenbank_offen; otherwise, with zeige_hinweis, the information box
// "Funktion nur verfügbar, wenn Datenbank verbunden ist.".
bool pruefe_bv_verbindung(bool zeige_hinweis);
// Row count of a table; -1 without instance, connection or description;
// negative when the table cannot be counted.
int gib_bv_anzahl_records(unsigned int tabelle);
// The current user holds the administrator right (session value
// "CUserMan/b_admin").
bool ist_benutzer_admin();
// With user administration active: in the server the right level of the
// bound session's user by the user table (gib_sitzungsrechte), elsewhere
// ist_benutzer_admin; otherwise true.
bool ist_administrator();
// "/BV-DB/DB-Passwort" decrypted; a stored value that is not in a coded
// form is returned unchanged.
CQString gib_bv_passwort();
// Stores the text in coded form in "/BV-DB/DB-Passwort".
void setze_bv_passwort(const CQString& passwort);
void setze_bv_protokollierung(bool an);
// The import-editor mark of the import operations: on when wert != 0.
void setze_import_bearbeiter_merker(int wert);
