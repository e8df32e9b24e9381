// Connection object of every database layer: kind, settings, opening, thread
// copies, dialect fragments, statement logging and the per-kind operations.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/cqstring.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

class CDBTabelle;
class CQLogBase;
class CSqlAbfrage;
class CSqlFelder;
class CZeitVDN;
class QDateTime;
class QSqlQuery;
class QStringList;
class QThread;

// Class record "CCDataBase" for reports (the class has no base).
KlassenId ccdatabase_klasse();

class CCDataBase {
public:
    // Owner's connection: registers the Qt connection (not opened yet).
    CCDataBase(const CQString& treiber, const CQString& anzeigename,
               const CQString& verbindungsname, bool protokoll);
    // Copy for the calling worker thread, opened at once; fehler is empty on
    // success. The source is only read.
    CCDataBase(const CCDataBase& quelle, QString& fehler);
    // Closes the handle when it is valid and owned.
    ~CCDataBase();
    CCDataBase(const CCDataBase&) = delete;
    CCDataBase& operator=(const CCDataBase&) = delete;

    // --- Settings (owners call them in this order after construction)
    void setze_sql_debug(int stufe);
    void setze_datumsformat(const CQString& format);
    void setze_datenbankname(const CQString& name);
    void setze_benutzer(const CQString& benutzer);
    // Stores the coded form; the clear text goes to the handle only.
    void setze_passwort(const CQString& klartext);
    void setze_host(const CQString& host);
    // 0 and 99999999 are ignored.
    void setze_port(int port);
    // Stored only when the file exists.
    void setze_ssl_cert(const CQString& datei);
    void setze_ssl_key(const CQString& datei);
    void setze_ssl_ca(const CQString& datei);
    void setze_ssl_cipher(const CQString& cipher);

    // --- State and getters
    bool ist_offen() const;
    QSqlDatabase gib_qsqldatabase() const;
    // The clear password (CFehler when the stored form cannot be decoded).
    CQString gib_passwort() const;
    CQString gib_verbindungsname() const { return fverbindungsname; }
    // "SHOW SESSION STATUS LIKE 'Ssl_cipher'": the cipher, "" when none.
    CQString gib_ssl_cipher() const;
    CQString gib_treiberfehler() const;
    CQString gib_datenbankfehler() const;
    bool ist_oracle8() const { return foracle8; }
    void setze_oracle8(bool oracle8) { foracle8 = oracle8; }
    bool ist_eigentuemer() const { return feigentuemer; }
    bool hat_ssl_optionen() const;

    int gib_typ() const { return ftyp; }
    int gib_sql_debug() const { return fsql_debug; }
    const CQString& gib_datumsformat() const { return fdatumsformat; }
    const CQString& gib_datenbankname() const { return fdatenbankname; }
    const CQString& gib_host() const { return fhost; }
    int gib_port() const { return fport; }
    const CQString& gib_benutzer() const { return fbenutzer; }
    const CQString& gib_treiber() const { return ftreiber; }
    const CQString& gib_anzeigename() const { return fanzeigename; }
    bool ist_protokoll() const { return fprotokoll; }
    QThread* gib_thread() const { return fthread; }
    const CQString& gib_ssl_cert() const { return fssl_cert; }
    const CQString& gib_ssl_key() const { return fssl_key; }
    const CQString& gib_ssl_ca() const { return fssl_ca; }
    int gib_mysql_version() const { return fmysql_version; }
    // For a server whose major version is known otherwise.
    void setze_mysql_hauptversion(int version) { fmysql_version = version; }
    std::map<QString, QString>& gib_dummyspalten() { return fdummyspalten; }
    const std::map<QString, QString>& gib_dummyspalten() const { return fdummyspalten; }
    // "'anzeigename'" plus " (Konnektor 'verbindungsname')" when one is set.
    CQString gib_meldungsname() const;

    // --- Opening
    // true when open. prioritaet: log4cpp priority of the failure lines.
    bool oeffne_datenbank(QString& fehler, int prioritaet, bool eigenes_handle);
    // ODBC strings as the open builds them: for Access the driver string of
    // an existing .mdb/.accdb file, else the path unchanged; for SQL Server
    // the string with the clear password and, in protokolltext, with
    // "PWD=***". Values are brace-quoted where ODBC needs it.
    CQString gib_access_verbindungstext(bool ist_64bit) const;
    CQString gib_mssql_verbindungstext(CQString* protokolltext) const;
    // MySQL connect options; false (with fehler) when a value cannot be
    // written in the option syntax.
    bool gib_mysql_optionen(CQString& optionen, QString* fehler) const;

    // --- Connection checks and server version
    void setze_mysql_version();
    bool lade_auto_increment_info();
    bool pruefe_verbindung(bool wieder_oeffnen, const QString& testwunsch);
    void schliesse_datenbank();
    bool kennt_abfragegroesse() const;

    // --- Statement adaptation, logging and fragments
    CQString passe_sql_an(const CQString& sql);
    // The same, logging the statement with its bound values (secrets hidden).
    CQString passe_sql_an(const CQString& sql, const CSqlFelder& werte);
    void protokolliere_sql(const CQString& sql);
    void protokolliere_sql_zeile(const QSqlQuery& abfrage, int spalten, bool erzwingen);
    CQString gib_fehlercode(const QSqlQuery& abfrage) const;
    CQString gib_substr_funktion() const;
    CQString gib_ist_null(const CQString& ausdruck) const;
    CQString gib_zeilenlimit(unsigned int anzahl) const;

    // --- Per-kind operations (error texts: empty on success)
    CQString oracle_create_sequence(const CQString& tabelle, unsigned int start, CQLogBase* log);
    CQString oracle_drop_sequence(const CQString& tabelle, CQLogBase* log);
    int sglite_gib_synchronous();
    void sglite_setze_synchronous(unsigned int modus);
    // SQLite's page cache raised to at least kib KiB for a bulk write;
    // vorher takes the "PRAGMA cache_size" value to give back. False, and
    // nothing changed, on other kinds, when the values cannot be read, or
    // when the cache is that large already.
    bool sqlite_vergroessere_cache(int kib, int& vorher);
    void sqlite_setze_cache_size(int wert);
    // "PRAGMA cache_size" (pages when positive, KiB when negative); 0 on
    // other kinds or when it cannot be read.
    int sqlite_gib_cache_size();
    CQString mysql_NeuerDatensatz(const CQString& tabelle, const CQString& dummyspalte, int& id,
                                  bool& noch_einfuegen);
    CQString gib_dummyspalte(const CQString& tabelle) const;
    bool mysql_load_info_auto_increment();

    // --- Table check and schema changes
    // Table and column names go into SQL text only when ist_sql_name holds;
    // otherwise the operation fails with its usual report.
    bool ExistTable(const CQString& tabelle, const CDBTabelle* beschreibung,
                    const CQString& schluesselspalte);
    // bedingung: SQL text after the table name ("WHERE a=?"), its "?" bound
    // to werte in order.
    int gib_anzahl_records(const CQString& tabelle, bool still, const CQString& bedingung,
                           const QVariantList& werte = QVariantList());
    bool hat_spalte(const CQString& tabelle, const CQString& spalte);
    CQString MaxRecordId(const CQString& tabelle, const CQString& spalte, int& maximum);
    bool TabelleAnlegen(const CQString& tabelle, const CDBTabelle* beschreibung, CQLogBase* log,
                        const CQString& schluesselspalte, bool mit_schluessel);
    bool AddPrimaryKey(const CQString& tabelle, const CQString& spalte, CQLogBase* log);
    bool add_column(const CQString& tabelle, const CQString& spalte, const CQString& typ,
                    int laenge, CQLogBase* log);
    bool AddIndex(const CQString& tabelle, const CQString& spalte, CQLogBase* log);
    bool pruefe_tabelle(const CQString& tabelle, const CDBTabelle* beschreibung,
                        QStringList* fehler, CQLogBase* log);
    CQString DeleteTable(const CQString& tabelle);
    CQString ClearTable(const CQString& tabelle);
    bool emptyTabelle(const CQString& tabelle);
    CQString gib_sqltyp(unsigned int datentyp) const;
    int gib_standardlaenge(unsigned int datentyp) const;
    CQString gib_langtexttyp() const;
    CQString gib_doubletyp() const;
    int gib_memolimit() const;
    bool ist_memolimit() const;
    CQString gib_spaltendefinition(const CQString& spalte, const CQString& typ, int laenge) const;

    // --- Record identifiers and record writes
    CQString NeuerDatensatz(const CQString& tabelle, const CQString& schluesselspalte, int& id,
                            bool& einfuegen);
    CQString NewRecordId(const CQString& tabelle, const CQString& schluesselspalte, int& id);
    CQString NewRecordId(const CQString& tabelle, const CQString& sql);
    bool hat_automatische_id(const CQString& tabelle);
    // Whether update_blob stores every text as it is here (neither replaced
    // nor cut): a new row may then take its long texts in its INSERT.
    bool nimmt_langtext_direkt() const { return ftyp != eOracle && ftyp != eMSSQL; }
    // Writes one long-text column. A text beyond the kind's limit is cut
    // (logged as a warning; *gekuerzt true), never inside a replacement.
    CQString update_blob(CQString text, const CQString& tabelle, const CQString& spalte,
                         const CQString& schluesselspalte, int id, bool* gekuerzt = nullptr);

    // --- Value conversion and field writers
    CQString gib_text(const QVariant& wert) const;
    int gib_int(const QVariant& wert) const;
    int gib_int_roh(const QVariant& wert) const;
    int gib_int_oder_minus1(const QVariant& wert) const;
    double gib_double(const QVariant& wert) const;
    double gib_double_roh(const QVariant& wert) const;
    bool gib_bool(const QVariant& wert, bool standard) const;
    int gib_bool_roh(const QVariant& wert) const;
    bool gib_x_flag(const QVariant& wert) const;
    CZeitVDN gib_zeit(const QVariant& wert) const;
    QDateTime gib_datum_zeit(const QVariant& wert) const;
    // typ 99999999: the connection's own kind. For SQL shown to a user.
    CQString gib_zeit_literal(const CZeitVDN& zeit, int typ = eKeineAngabe) const;
    CQString maskiere_text(const CQString& text) const;
    // Writers: placeholder into the text, value into the bound values of
    // felder (see CSqlFelder).
    void schreibe_feld_zeit(bool insert, CSqlFelder& felder, const CQString& spalte,
                            const CZeitVDN& zeit, bool millisekunden) const;
    void schreibe_feld_qdatetime(bool insert, CSqlFelder& felder, const CQString& spalte,
                                 const QDateTime& zeit, bool millisekunden) const;
    void schreibe_feld_null(bool insert, CSqlFelder& felder, const CQString& spalte) const;
    void schreibe_feld_text(bool insert, CSqlFelder& felder, const CQString& spalte,
                            int max_laenge, const CQString& text) const;

    // Statements of writers that run them again and again: prepared once per
    // text and kept among the most recent few while the connection stays
    // the same open handle; the values are bound anew and the run is
    // finished (fuehre_vorbereitet_aus) or left to the caller to read and
    // finish (lies_vorbereitet). A failed statement is not kept: abfrage
    // then points at it until the next call, for the error report; null
    // when nothing could be prepared. A kept statement that fails (a
    // reconnect) is prepared once more.
    bool fuehre_vorbereitet_aus(const CQString& sql, const CSqlFelder& werte, CSqlAbfrage*& abfrage);
    bool lies_vorbereitet(const CQString& sql, const CSqlFelder& werte, CSqlAbfrage*& abfrage);
    // While a CDirekteAnweisungen scope is open, an SQLite connection runs
    // INSERT and UPDATE statements of writers through its own sqlite3
    // handle: prepared once per text within the scope, reset after every
    // run; geaendert takes the rows changed. False when the statement did
    // not run that way (another kind, no scope, a failure, which changes
    // nothing): the caller then takes the Qt path, which reports the error.
    bool fuehre_direkt_aus(const CQString& sql, const CSqlFelder& werte, int* geaendert);
    // The last of those calls failed in preparing the statement.
    bool ist_vorbereitung_fehlgeschlagen() const { return fvorbereitung_fehlgeschlagen; }
    // Preparations made for that store so far.
    int gib_anzahl_vorbereitungen() const { return fanzahl_vorbereitungen; }

private:
    friend class CDirekteAnweisungen;
    struct SDirekt;
    void beginne_direkt();
    void beende_direkt();
    // Finalizes the direct statements (before the handle closes); ganz
    // also ends the scope's store.
    void vergiss_direkt(bool ganz);
    void init_handle();
    CSqlAbfrage* gib_vorbereitet(const CQString& sql, bool& neu);
    void vergiss_vorbereitet(CSqlAbfrage* abfrage);
    bool fuehre_vorbereitet_aus(const CQString& sql, const CSqlFelder& werte, CSqlAbfrage*& abfrage,
                                bool beenden);

    struct SVorbereitet {
        QString sql;
        std::unique_ptr<CSqlAbfrage> abfrage;
    };
    // Most recent first.
    std::vector<SVorbereitet> fvorbereitet;
    std::unique_ptr<CSqlAbfrage> ffehlgeschlagen;
    // The open handle the kept statements belong to.
    QString fvorbereitet_name;
    const void* fvorbereitet_treiber = nullptr;
    QByteArray fvorbereitet_handle;
    int fanzahl_vorbereitungen = 0;
    SDirekt* fdirekt = nullptr;
    int fdirekt_tiefe = 0;
    bool fvorbereitung_fehlgeschlagen = false;

    int ftyp = eKeineAngabe;
    bool foracle8 = false;
    bool fprotokoll = false;
    bool feigenes_handle = false;
    bool feigentuemer = true;
    int fmysql_version = 99999999;
    int fsql_debug = 0;
    QSqlDatabase fdatenbank;
    QThread* fthread = nullptr;
    CQString fdatenbankname;
    CQString fhost;
    int fport = 99999999;
    CQString fbenutzer;
    CQString fpasswort;
    CQString ftreiber;
    CQString fdatumsformat;
    CQString fanzeigename;
    CQString fverbindungsname;
    std::map<QString, QString> fdummyspalten;
    CQString fssl_cert;
    CQString fssl_key;
    CQString fssl_ca;
    CQString fssl_cipher;
};

// The scope of the direct statements of a connection (nested scopes count
// once); null is allowed.
class CDirekteAnweisungen {
public:
    explicit CDirekteAnweisungen(CCDataBase* verbindung);
    ~CDirekteAnweisungen();
    CDirekteAnweisungen(const CDirekteAnweisungen&) = delete;
    CDirekteAnweisungen& operator=(const CDirekteAnweisungen&) = delete;

private:
    CCDataBase* fverbindung;
};

// Closes an owned open connection, deletes the object and removes its Qt
// connection when it owned it. Null is allowed.
void loesche_verbindung(CCDataBase* verbindung);

// ODBC attribute value: unchanged when plain, else in braces with "}"
// doubled.
QString odbc_wert(const QString& wert);

// Major version 3, 4 or 5 of a MySQL version text; 99999999 otherwise.
int mysql_hauptversion(const QString& version);
