// The electricity database object: table description (orvesta_data.inf),
// names by enumerator, one connection per thread, the static helpers of the
// electricity persistence code and the operations of the database core.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstring.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

class CCDataBase;
class CQLogBase;
class CSqlAbfrage;
class CSqlFelder;
class CStoerung;
class CZeitVDN;
class QSqlQuery;

// Table enumerators of the electricity database.
enum EZevavTabelle : unsigned int {
    edbt_allg = 0,
    edbt_stoe = 1,
    edbt_fehl = 2,
    edbt_vu = 3,
    edbt_netze = 4,
    edbt_vadro_service = 5,
    edbt_vadro_egebiet = 6,
    edbt_vadro_org = 7,
    edbt_vadro_gservice = 8,
    edbt_vadro_gmitarbeiter = 9,
    edbt_vadro_stromkreise = 10,
    edbt_bolvenk_stationen = 11,
    edbt_tmp_netz = 12,
    edbt_tmp_stoe = 13,
    edbt_vadro_ms_trafo = 14,
    edbt_vadro_hs_trafo = 15,
    edbt_vadro_stat = 16,
    ei_t_documents = 17,
    ei_t_session = 18,
    e_t_stoerungen = 19,
    e_t_auftraege = 20,
    e_t_vadro_gemeinden = 21,
    e_t_struktur = 22,
    e_t_vadro_nc = 23,
    e_t_texthg = 24,
    e_t_schutz = 25,
    e_t_spannungseinbruch = 26,
    e_t_netz_komponenten = 27,
    e_t_region = 28,
    e_t_standort = 29,
    e_t_netzbetreiber = 32,
    e_t_montearisierung = 33,
    e_t_historie = 34,
    e_t_stationen_felder = 35,
    e_t_stoerungen_nd = 36,
    e_t_versorgu_sm = 37,
    e_t_vadro_pachtgesellschaften = 38,
};

// Columns of the documents and session tables.
enum EZevavSpalte : unsigned int {
    ei_d_i_dorid = 30,
    ei_d_i_serid = 31,
    ei_d_i_doevrid = 601,
    ei_d_i_obtyp = 602,
    ei_d_l_document = 603,
    ei_d_l_docdesc = 604,
    ei_d_s_seuser = 611,
    ei_d_u_setime = 612,
    ei_d_b_selock = 613,
};

// Data-type codes of the description the electricity code relies on.
inline constexpr unsigned int ZEVAV_TYP_RECORDID = 17;  // "r"
inline constexpr unsigned int ZEVAV_TYP_LINK = 6;       // "g"

// Name and required version of the description file.
inline constexpr const char* ZEVAV_BESCHREIBUNGSDATEI = "orvesta_data.inf";
inline constexpr const char* ZEVAV_BESCHREIBUNGSVERSION = "004";

// Class record "CIDataBase" of the object's reports (the class keeps the
// type id of CObjekt).
KlassenId cidatabase_klasse();

// Services of later layers, registered at start-up; without them the
// operation fails.
struct SZevavDbDienste {
    // Client of the server: asks the server for a database session (the
    // makeDBSession call); false when no answer arrived.
    std::function<bool(uint32_t& session_id)> erzeuge_sitzung;
};
void setze_zevav_db_dienste(const SZevavDbDienste& dienste);
const SZevavDbDienste& gib_zevav_db_dienste();

class CIDataBase : public QObject, public CEnumInterface {
    Q_OBJECT
public:
    // treiber: Qt driver name of the database kind; verbindungsname: Qt
    // connection name (empty: Qt's default connection). Registers the object
    // as the process's one; the description is not read here.
    CIDataBase(const CQString& treiber, const CQString& datenbankname, unsigned int debuglevel,
               const CQString& verbindungsname);
    // Releases the description and every connection (the main one too) and
    // unregisters the object.
    ~CIDataBase() override;
    CIDataBase(const CIDataBase&) = delete;
    CIDataBase& operator=(const CIDataBase&) = delete;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Enumerator of a table or column name: the data dictionary first, then
    // the extension tables; 99999999 when neither knows it.
    unsigned int gib_enumerator(const CQString& name) override;
    unsigned int gib_undefiniert() override;
    unsigned int gib_enum(const CQString& name) { return gib_enumerator(name); }
    unsigned int gib_enum_undefiniert() { return gib_undefiniert(); }

    // --- Connections
    // The calling thread's connection; a worker thread gets a copy of the
    // main connection at its first call (kept even when it could not be
    // opened).
    CCDataBase* gib_verbindung();
    // Empty on the application thread (or without a thread object), else
    // "_" and the low 32 bits of the thread object's address in 8 hex digits.
    static CQString gib_thread_kennung();
    // Deletes the calling thread's connection.
    void loesche_thread_verbindung();
    // Debug level of the calling thread's connection, when there is one.
    void setze_debuglevel(int stufe);
    // Number of worker-thread connections held.
    int gib_anzahl_thread_verbindungen() const;
    // The calling worker thread holds a connection of its own.
    bool hat_thread_verbindung() const;

    // --- Description
    CDBDatenstruktur* gib_datenstruktur() const { return fdatenstruktur; }
    // Reads orvesta_data.inf (version "004"), completes e_t_stoerungen and
    // warns about missing required tables. False only when an exception
    // escaped.
    bool lese_datenbeschreibung();
    // The same description for a process that opens no database (a client
    // desktop), so that records laid out by it hold values; an open
    // database's description comes first. Read once; false when it could
    // not be read.
    static bool lese_datenbeschreibung_ohne_datenbank();

    // --- Server session (client mode)
    bool erzeuge_server_sitzung();

    // --- Static access to the process's object
    // The calling thread's connection of the process's object; null without.
    static CCDataBase* gib_datenbank();
    // "?" without object or description; "?tab?" for an undescribed table.
    static CQString gib_tabellenname(unsigned int tabelle);
    static bool ist_tabelle_beschrieben(unsigned int tabelle);
    // Column names of the base tables 0 to 16: "?" when the table has no
    // description, "?col index?" / "?col dbcol?" from the description.
    static CQString gib_spaltenname_allg(unsigned int spalte);
    static CQString gib_spaltenname_stoe(unsigned int spalte);
    static CQString gib_spaltenname_fehl(unsigned int spalte);
    static CQString gib_spaltenname_vu(unsigned int spalte);
    static CQString gib_spaltenname_netze(unsigned int spalte);
    static CQString gib_spaltenname_vadro_service(unsigned int spalte);
    static CQString gib_spaltenname_vadro_egebiet(unsigned int spalte);
    static CQString gib_spaltenname_vadro_org(unsigned int spalte);
    static CQString gib_spaltenname_vadro_gservice(unsigned int spalte);
    static CQString gib_spaltenname_vadro_gmitarbeiter(unsigned int spalte);
    static CQString gib_spaltenname_vadro_stromkreise(unsigned int spalte);
    static CQString gib_spaltenname_bolvenk_stationen(unsigned int spalte);
    static CQString gib_spaltenname_tmp_netz(unsigned int spalte);
    static CQString gib_spaltenname_tmp_stoe(unsigned int spalte);
    static CQString gib_spaltenname_vadro_ms_trafo(unsigned int spalte);
    static CQString gib_spaltenname_vadro_hs_trafo(unsigned int spalte);
    static CQString gib_spaltenname_vadro_stat(unsigned int spalte);

    // --- SQL helpers on the calling thread's connection of the process's
    // object (which must exist). Values of the current result row:
    static CQString gib_sql_wert(const QVariant& wert);
    static CQString gib_sql_string(const QVariant& wert);
    static std::string gib_sql_stdstring(const QVariant& wert);
    static std::string gib_sql_stdstring_getrimmt(const QVariant& wert);
    static int gib_sql_int_roh(const QVariant& wert);
    static int gib_sql_int(const QVariant& wert);
    static int gib_sql_int_minus1(const QVariant& wert);
    static double gib_sql_double_roh(const QVariant& wert);
    static double gib_sql_double(const QVariant& wert);
    static bool gib_sql_bool(const QVariant& wert, bool vorgabe);
    static int gib_sql_ebool(const QVariant& wert);
    static bool gib_sql_lock(const QVariant& wert);
    static QDateTime gib_sql_datetime(const QVariant& wert);
    static CZeitVDN gib_sql_zeit(const QVariant& wert);

    // Columns of an INSERT (einfuegen) or UPDATE being built in felder:
    // ",spalte" goes to the statement text, the value is a bound placeholder
    // (NULL stays plain SQL); see CSqlFelder.
    static void schreibe_feld_text(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                   int maxlaenge, const CQString& wert);
    static void schreibe_feld_int(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                  int wert);
    static void schreibe_feld_uint(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                   unsigned int wert);
    static void schreibe_feld_double(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                     double wert);
    static void schreibe_feld_bool(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                   bool wert);
    static void schreibe_feld_ebool(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                    int wert);
    static void schreibe_feld_lock(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                   bool gesetzt);
    static void schreibe_feld_zeit(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                   const CZeitVDN& zeit, bool millisekunden);
    static void schreibe_feld_datetime(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                       const QDateTime& zeitpunkt, bool millisekunden);
    // A finished value: plain SQL (wert_text without placeholder), or one
    // "?" bound to wert.
    static void schreibe_wert(bool einfuegen, CSqlFelder& felder, const CQString& wert_text);
    static void schreibe_wert(bool einfuegen, CSqlFelder& felder, const CQString& wert_text,
                              const QVariant& wert);
    // Statement frames. INSERT: beginne_insert binds the id first, then the
    // columns follow, and gib_insert_text gives "INSERT INTO t (id,...)
    // VALUES (?,...);". UPDATE: the columns, then gib_update_text gives
    // "UPDATE t SET " with the first comma made a blank and " WHERE id=?;"
    // with the id bound last.
    static void beginne_insert(CSqlFelder& felder, int id);
    static CQString gib_insert_text(const CSqlFelder& felder, const CQString& tabelle,
                                    const CQString& id_spalte);
    static CQString gib_update_text(CSqlFelder& felder, const CQString& tabelle,
                                    const CQString& id_spalte, int id);

    // For SQL shown to a user (scripts): doubles quotes (MySQL: backslashes).
    static CQString maskiere_sql_text(const CQString& text);
    // art 99999999: the connection's own kind.
    static CQString gib_zeit_literal(const CZeitVDN& zeit, int art = 99999999);
    static bool memo_limit_aktiv();
    static int gib_memo_limit();
    // One long-text column of a record of the tables 1 to 4; error text,
    // empty on success.
    static CQString update_blob(const CQString& wert, unsigned int tabelle, unsigned int spalte,
                                unsigned int id_spalte, int id, bool nur_wenn_gefuellt);
    static void protokolliere_sql(const CQString& sql);
    static void protokolliere_sql_zeile(const QSqlQuery& abfrage, int anzahl, bool immer);
    // "SQL-Fehler: %1", "SQL-Befehl: %1", "%1: Fehler beim Zugriff auf
    // Tabelle %2" at ERROR.
    static void melde_sql_fehler(const QSqlQuery& abfrage, const CQString& sql, KlassenId klasse,
                                 const CQString& funktion, const CQString& tabelle);
    // The same for a statement with bound values; the values are not shown
    // (they may be personal data).
    static void melde_sql_fehler(const QSqlQuery& abfrage, const CQString& sql,
                                 const CSqlFelder& werte, KlassenId klasse,
                                 const CQString& funktion, const CQString& tabelle);
    // Statements run again and again (one per fault of an import): through
    // the connection's kept prepared statements, prepared once per text.
    // lies_vorbereitet gives the query to read and finish, null after a
    // failure; fuehre_vorbereitet_aus runs and finishes it (geaendert: the
    // rows changed). A failure is reported as melde_sql_fehler does.
    static CSqlAbfrage* lies_vorbereitet(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte,
                                         KlassenId klasse, const CQString& funktion, const CQString& tabelle);
    static bool fuehre_vorbereitet_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte,
                                       KlassenId klasse, const CQString& funktion, const CQString& tabelle,
                                       int* geaendert = nullptr);

    // --- Table check and creation
    // skript null: checks (and with anlegen creates, with neu_anlegen drops
    // and re-creates) the extension tables; true when something is wrong.
    // With a script sink the CREATE statements go into it; then true.
    bool pruefe_zevav_tabellen(CQLogBase* skript, bool anlegen, bool neu_anlegen);
    // Column check of the extension tables; true when all are in order or
    // the automatic table check is off.
    bool pruefe_zevav_tabellen_teil2(QStringList* liste);
    bool pruefe_tabelle(unsigned int tabelle, QStringList* liste, CQLogBase* skript);
    // Takes the old column name 'schema' where the database still has it.
    void pruefe_spalte_schema();
    void schreibe_sql_skript(CQLogBase* skript, const CQString& titel);
    // Process-wide flag of the option "automatische Tabellenprüfung".
    static void setze_automatische_tabellenpruefung(bool an);
    static bool ist_automatische_tabellenpruefung();

    // --- Documents of a fault (error texts, empty on success)
    CQString save_documents_db(CStoerung* stoerung, bool erst_loeschen);
    CQString read_from_db(CStoerung* stoerung);
    // Counting form: whether a document row of the fault exists.
    CQString read_from_db(const CStoerung* stoerung, bool& hat_dokumente);
    // Record ids of all faults owning a document row, in one SELECT; the
    // error text of read_from_db when it did not run (ids then empty).
    CQString lies_stoerungen_mit_dokumenten(QSet<qint64>& ids);
    CQString delete_table_db(const CStoerung* stoerung, unsigned int tabelle);
    // Deletes the document files and rows of a fault (the document service
    // registers it; its problems go to the log). Without it only the rows go.
    static std::function<CQString(CStoerung& stoerung)>& dokumente_loeschen_dienst();
    CQString speichere_dokumente(CStoerung* stoerung);
    CQString lese_dokumente(CStoerung* stoerung);
    CQString loesche_stoerung_in_allen_tabellen(const CStoerung* stoerung);

    // --- Sessions and the global lock
    bool make_session(int& session_id, const CQString& anwender);
    bool remove_session();
    bool global_lock(bool setzen, bool fuer_anwender, bool alle);
    CQString gib_global_lock();
    CQString gib_tab_aktive_sitzungen(bool nur_gelockte);
    static int32_t gib_session_id();
    bool o2_server_clear_session_table(const CQString& tabelle, const CQString& session_spalte);
    bool loesche_sitzungszeilen(const CQString& tabelle, const CQString& session_spalte,
                                bool alle_sitzungen);

private:
    CCDataBase* fverbindung = nullptr;
    std::map<CQString, CCDataBase*> fthread_verbindungen;
    mutable std::mutex fthread_sperre;
    CDBDatenstruktur* fdatenstruktur = nullptr;

    static int32_t fsession_id;
};

// The process's electricity database object; null when none exists.
CIDataBase* gib_zevav_datenbank();

// Records laid out by the table description find that of the open
// database, else the one read without a database (null before either is
// read). Registered at start-up and again whenever a description is read.
void registriere_datenbeschreibung();

// The table-structure version this program expects.
inline constexpr unsigned int ZEVAV_PROGRAMM_DBVERSION = 11;
unsigned int gib_programm_dbversion();

// --- General records (defined with the settings file): writes one record
// of kind typ, or its INSERT into the script; true when it could not be
// written.
bool insert_record_allg(const CQString& typ, const CQString& text, CQLogBase* skript = nullptr);
