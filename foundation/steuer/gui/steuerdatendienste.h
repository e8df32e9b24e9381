// What the control-data viewer and editor need of later layers: the
// control-data store (its SQLite file steuer_data.sqlite with the table
// ux_steuerdaten), the application's mode and customer version, the user
// administration, rights, help, images and the HTML editor. The layers
// register their implementations at start-up; until then the defaults answer
// as a program without them: no store, no rights, nothing to show.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QIcon>
#include <QVariant>

#include <functional>

class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;
class QWidget;

// Column enumerators of ux_steuerdaten (table enumerator 0).
enum ESteuerDatenSpalte : unsigned int {
    ST_ID = 10,
    ST_KEY = 20,
    ST_MODUS = 21,
    ST_INVIS = 22,
    ST_RONLY = 23,
    ST_NEU = 24,
    ST_KUNDE = 25,
    ST_TYP = 26,
    ST_DEFAULT = 27,
    ST_INFO = 28
};
constexpr unsigned int ST_TABELLE = 0;

// Type codes of st_typ.
enum ESteuerDatenTyp : int {
    ST_TYP_UNSIGNED = 0,
    ST_TYP_INT = 1,
    ST_TYP_DOUBLE = 2,
    ST_TYP_EBOOL = 10,
    ST_TYP_STRING = 20,
    ST_TYP_QSTRING = 21,
    ST_TYP_PASSWORD = 22,
    ST_TYP_COLOR = 30
};

// The control-data store. Its owner (the application shell) opens the
// database and describes the table; the catalogue readers run on that
// connection with the key bound and compared exactly.
class CSteuerDatenSpeicher {
public:
    virtual ~CSteuerDatenSpeicher();

    // The current connection; null when the database file was missing.
    virtual CCDataBase* gib_verbindung() = 0;
    // The description holding table 0 (ux_steuerdaten); null when none.
    virtual CDBDatenstruktur* gib_datenstruktur() = 0;
    // One line of the journal steuer_data.sql (id -1: no key named).
    virtual void schreibe_protokoll(int id, const CQString& text) = 0;

    // The description of table 0 (null when there is none).
    CDBTabelle* gib_tabellenbeschreibung();
    // Table and column names from the description ("?tab?", "?col index?"
    // and the like when it does not know them).
    CQString gib_tabellenname();
    CQString gib_spaltenname(unsigned int spalte);

    // Catalogue readers: the column of the first row whose st_key equals the
    // key; the value for "no row" when there is none or the statement fails.
    virtual CQString gib_info(const CQString& schluessel);           // ""
    virtual CQString gib_default(const CQString& schluessel);        // ""
    virtual int gib_modus(const CQString& schluessel);               // 99
    virtual int gib_kunde(const CQString& schluessel);               // 99999999
    virtual int gib_typ(const CQString& schluessel);                 // 99999999
    virtual bool ist_unsichtbar(const CQString& schluessel);         // false
    virtual bool ist_schreibgeschuetzt(const CQString& schluessel);  // false
    virtual bool ist_neuer_schluessel(const CQString& schluessel);   // false
    // st_id as gib_id reads it (-1 for NULL); 99999999 without a row.
    virtual int lese_wert_db(const CQString& schluessel);

    // The live control variable of a key. gib_einstellung: its value text
    // with roh; without roh a password gives one "*" per character of its
    // clear text; an empty QVariant when no variable has the key.
    virtual QVariant gib_einstellung(const CQString& schluessel, bool roh);
    // Sets the variable from the text, converted to its type (a password is
    // stored encrypted); false when no variable has the key.
    virtual bool setze_einstellung(const CQString& schluessel, const CQString& text);

    // "unsigned", "int", "double", "ebool", "string", "qstring", "password",
    // "color"; "undefiniert" for every other code.
    static CQString gib_typname(int typ);
    // The code of a type name; 99999999 for any other text.
    static int gib_typcode(const QString& name);
    // "Alle" for 99, else the module name.
    static CQString gib_modustext(int modus);
    // "xku_leer" for 99999999, else the customer-version identifier.
    static CQString gib_kundentext(int kunde);

private:
    QVariant lese_spalte(const CQString& schluessel, unsigned int spalte, bool* gefunden);
};

// Not owned; null: no store.
void setze_steuerdaten_speicher(CSteuerDatenSpeicher* speicher);
CSteuerDatenSpeicher* gib_steuerdaten_speicher();
// gib_info of the store; "" without one.
CQString gib_steuerdaten_info(const CQString& schluessel);

// Services of the application shell, the user administration, help and the
// HTML editor.
class CSteuerGuiDienste {
public:
    virtual ~CSteuerGuiDienste();
    // 0..5 the sectors, 6 "RarEzizU - Prozesstool", 7 "Versionsverwaltung".
    // Default: the session value "COVmisc/app_modus".
    virtual unsigned int gib_app_modus();
    // Default: the session value "COVmisc/sn_skunden_version".
    virtual int gib_kundenversion();
    // Default: false.
    virtual bool ist_oesterreich_variante();
    // "xku_<number>_<name>"; default: "" (no identifier known).
    virtual CQString gib_kundenversion_kennung(int nummer);
    // The user administration (login and rights) is active. Default: false.
    virtual bool mit_benutzerverwaltung();
    // The current user's name ("/Privat/Anwender"). Default: the value of
    // that control variable when one is registered, else "".
    virtual CQString gib_anwender();
    // Opens the help on a page. Default: a log line that no help is there.
    virtual void zeige_hilfe(const CQString& seite);
    // The 16-pixel "configure" image and the "minicross" icon. Default: none.
    virtual QIcon gib_konfigurationsbild();
    virtual QIcon gib_icon_minicross();
    // The HTML editor: true when the user accepted a changed document; html
    // is the text to load and then the body of the result. Default: the
    // editor set by setze_html_editor; without one false, html unchanged.
    virtual bool bearbeite_html(QWidget* eltern, const CQString& titel, CQString& html);
};
// Not owned; null puts the defaults back.
void setze_steuer_gui_dienste(CSteuerGuiDienste* dienste);
// The HTML editor of a later layer, called by the default bearbeite_html
// with its arguments; empty: no editor.
using HtmlEditor = std::function<bool(QWidget* eltern, const CQString& titel, CQString& html)>;
void setze_html_editor(HtmlEditor editor);
// True while a service is registered.
bool ist_html_editor_gesetzt();
CSteuerGuiDienste& gib_steuer_gui_dienste();

// Rights of the current user. Default: no right.
class CSteuerRechte {
public:
    virtual ~CSteuerRechte();
    // Administrator rights. Default: false.
    virtual bool ist_administrator();
};
// Not owned; null puts the default back.
void setze_steuer_rechte(CSteuerRechte* rechte);
CSteuerRechte& gib_steuer_rechte();
