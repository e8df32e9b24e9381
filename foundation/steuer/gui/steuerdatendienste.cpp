/*
 * Answers questions about control settings from two sources: catalogue rows in the database and
 * the live variables registered in memory. The catalogue readers share lese_spalte, which fetches
 * one column of one row and reports whether there was a row; each reader then converts the value
 * or substitutes its own "no row" answer. Live values are read and written by finding the variable
 * under its key and branching on its concrete type. Store, services and rights are each reached
 * through a registered pointer; services and rights fall back to a built-in default object, while
 * a missing store stays null.
 */
#include "foundation/steuer/gui/steuerdatendienste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ccolor.h"

namespace {

// Stands for "no value" in the integer readers and for an unknown name in gib_typcode. gib_modus
// turns it into 99 and gib_kundentext shows it as "xku_leer", so the number must stay the same in
// all of them.
constexpr int NICHT_GESETZT = 99999999;

// The pointer sits in a function so that it is initialised before its first use, even when another
// file registers during static initialisation. Returning a reference lets the setter and the
// getter share the one slot.
CSteuerDatenSpeicher*& speicher_zeiger()
{
    static CSteuerDatenSpeicher* speicher = nullptr;
    return speicher;
}

CSteuerGuiDienste*& dienste_zeiger()
{
    static CSteuerGuiDienste* dienste = nullptr;
    return dienste;
}

CSteuerRechte*& rechte_zeiger()
{
    static CSteuerRechte* rechte = nullptr;
    return rechte;
}

// The control variable registered under the key (kind 6), or null.
CVariableBasis* finde_variable(const CQString& schluessel)
{
    // A variable of another kind counts as absent, so callers need only test for null before they
    // cast.
    CVariableBasis* variable = CVariableBasis::gib_steuervariable(schluessel.toStdString());
    if (!variable || variable->gib_variablenart() != 6) return nullptr;
    return variable;
}

// The length stays visible: "abc" becomes "***" and an empty text stays empty.
QString sterne(const QString& text)
{
    return QString(text.size(), QLatin1Char('*'));
}

// If lies_geheimnis reports failure, the stored text itself is returned, so the number of stars
// then follows its length.
QString klartext_oder_gespeichert(const CQString& gespeichert)
{
    CQString klar;
    return lies_geheimnis(gespeichert, klar, nullptr, true) ? QString(klar) : QString(gespeichert);
}

}  // namespace

// ---------------------------------------------------------------------------
// CSteuerDatenSpeicher

CSteuerDatenSpeicher::~CSteuerDatenSpeicher() = default;

// Takes the first table the description lists. Each column name used in a query comes from here,
// so that first entry has to be the table of the control data.
CDBTabelle* CSteuerDatenSpeicher::gib_tabellenbeschreibung()
{
    CDBDatenstruktur* struktur = gib_datenstruktur();
    if (!struktur) return nullptr;
    const std::vector<unsigned int> tabellen = struktur->gib_tabellen();
    if (tabellen.empty()) return nullptr;
    return struktur->gib_tabelle(tabellen.front());
}

CQString CSteuerDatenSpeicher::gib_tabellenname()
{
    CDBDatenstruktur* struktur = gib_datenstruktur();
    return struktur ? struktur->gib_tabellenname(ST_TABELLE) : CQString("?tab?");
}

CQString CSteuerDatenSpeicher::gib_spaltenname(unsigned int spalte)
{
    CDBTabelle* tabelle = gib_tabellenbeschreibung();
    return tabelle ? tabelle->gib_spaltenname(spalte) : CQString("?col index?");
}

// Reads one column for one key. The flag gefunden keeps "no row" apart from a row whose column is
// NULL, which the returned QVariant alone could not do. It is cleared first, so each early return
// means "no row".
QVariant CSteuerDatenSpeicher::lese_spalte(const CQString& schluessel, unsigned int spalte,
                                           bool* gefunden)
{
    *gefunden = false;
    CCDataBase* db = gib_verbindung();
    if (!db || !db->ist_offen()) return QVariant();
    const CQString tabelle = gib_tabellenname();
    const CQString spaltenname = gib_spaltenname(spalte);
    const CQString schluesselspalte = gib_spaltenname(ST_KEY);
    // Names cannot be bound as SQL parameters and go into the statement text itself, so all three
    // must pass the name check first. This also covers the placeholder names of a missing
    // description.
    if (!ist_sql_name(tabelle) || !ist_sql_name(spaltenname) || !ist_sql_name(schluesselspalte))
        return QVariant();
    // With st_typ, ux_steuerdaten and st_key as names this gives "SELECT st_typ FROM
    // ux_steuerdaten WHERE st_key = ?". The three-argument arg fills all places in one pass, so a
    // percent sign in one name is not replaced by the next.
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                           .arg(spaltenname, tabelle, schluesselspalte));
    CSqlFelder werte;
    // The key is bound as a value, so quotes or blanks in it need no escaping.
    werte.binde(QVariant(QString(schluessel)));
    CSqlAbfrage abfrage(sql, werte, db);
    // A failed statement and an empty result are treated alike. If several rows have the key, the
    // first one the database delivers counts.
    if (!abfrage.isActive() || !abfrage.next()) return QVariant();
    *gefunden = true;
    return abfrage.value(0);
}

CQString CSteuerDatenSpeicher::gib_info(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, ST_INFO, &gefunden);
    // gefunden is true only after lese_spalte had an open connection, so the pointer is not tested
    // again. This relies on gib_verbindung returning the same connection on both calls; the other
    // readers do likewise.
    return gefunden ? gib_verbindung()->gib_text(wert) : CQString();
}

CQString CSteuerDatenSpeicher::gib_default(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, ST_DEFAULT, &gefunden);
    return gefunden ? gib_verbindung()->gib_text(wert) : CQString();
}

// 99 is the answer for a missing row and also for a column holding the unset marker; gib_modustext
// shows both as "Alle".
int CSteuerDatenSpeicher::gib_modus(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, ST_MODUS, &gefunden);
    if (!gefunden) return 99;
    const int modus = gib_verbindung()->gib_int_roh(wert);
    return modus == NICHT_GESETZT ? 99 : modus;
}

int CSteuerDatenSpeicher::gib_kunde(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, ST_KUNDE, &gefunden);
    return gefunden ? gib_verbindung()->gib_int_roh(wert) : NICHT_GESETZT;
}

int CSteuerDatenSpeicher::gib_typ(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, ST_TYP, &gefunden);
    return gefunden ? gib_verbindung()->gib_int_roh(wert) : NICHT_GESETZT;
}

// A key without a row counts as visible, and likewise as writable and not new in the two readers
// below.
bool CSteuerDatenSpeicher::ist_unsichtbar(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, ST_INVIS, &gefunden);
    return gefunden && gib_verbindung()->gib_bool(wert, false);
}

bool CSteuerDatenSpeicher::ist_schreibgeschuetzt(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, ST_RONLY, &gefunden);
    return gefunden && gib_verbindung()->gib_bool(wert, false);
}

bool CSteuerDatenSpeicher::ist_neuer_schluessel(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, ST_NEU, &gefunden);
    return gefunden && gib_verbindung()->gib_bool(wert, false);
}

int CSteuerDatenSpeicher::lese_wert_db(const CQString& schluessel)
{
    bool gefunden = false;
    const QVariant wert = lese_spalte(schluessel, ST_ID, &gefunden);
    return gefunden ? gib_verbindung()->gib_int_oder_minus1(wert) : NICHT_GESETZT;
}

// Colours and CQStringSteuer texts are handled before roh is looked at, because apart from
// passwords they give the same text either way. For the other types roh asks for text, otherwise
// the value keeps its native type in the QVariant.
QVariant CSteuerDatenSpeicher::gib_einstellung(const CQString& schluessel, bool roh)
{
    CVariableBasis* variable = finde_variable(schluessel);
    if (!variable) return QVariant();
    std::string text;
    if (auto* farbe = dynamic_cast<CVariableSteuerFarbe*>(variable)) {
        return QVariant(QString::fromStdString(farbe->gib_wert_str(text)));
    }
    if (auto* qtext = dynamic_cast<CQStringSteuer*>(variable)) {
        // The variable holds the password in its stored form, which roh hands out unchanged.
        // Otherwise the clear text is needed only for its length: "geheim" gives "******".
        if (qtext->ist_kennwort() && !roh)
            return QVariant(sterne(klartext_oder_gespeichert(qtext->gib_qwert())));
        return QVariant(QString(qtext->gib_qwert()));
    }
    if (roh) return QVariant(QString::fromStdString(variable->gib_wert_str(text)));
    if (auto* u = dynamic_cast<CVariableSteuer<unsigned int>*>(variable))
        return QVariant(u->gib_wert());
    if (auto* i = dynamic_cast<CVariableSteuer<int>*>(variable)) return QVariant(i->gib_wert());
    if (auto* d = dynamic_cast<CVariableSteuer<double>*>(variable)) return QVariant(d->gib_wert());
    if (auto* b = dynamic_cast<CVariableSteuer<EBool>*>(variable))
        return QVariant(b->gib_wert() == E_JA);
    return QVariant(QString::fromStdString(variable->gib_wert_str(text)));
}

// Each branch converts the text to the type of the variable. False has two causes: no variable has
// the key, or setze_kennwort refused the password.
bool CSteuerDatenSpeicher::setze_einstellung(const CQString& schluessel, const CQString& text)
{
    CVariableBasis* variable = finde_variable(schluessel);
    if (!variable) return false;
    if (auto* farbe = dynamic_cast<CVariableSteuerFarbe*>(variable)) {
        farbe->setze_wert(text);
    } else if (auto* qtext = dynamic_cast<CQStringSteuer*>(variable)) {
        if (!qtext->ist_kennwort())
            qtext->setze_qwert(text);
        else if (!setze_kennwort(*qtext, text))
            return false;
    } else if (auto* u = dynamic_cast<CVariableSteuer<unsigned int>*>(variable)) {
        // Text that is no valid number sets 0 and still counts as success. For an unsigned
        // variable "12" gives 12, while "-5" and "12a" give 0.
        bool ok = false;
        const unsigned int zahl = text.toUInt(&ok, 10);
        u->setze_wert(ok ? zahl : 0u);
    } else if (auto* i = dynamic_cast<CVariableSteuer<int>*>(variable)) {
        bool ok = false;
        const int zahl = text.toInt(&ok, 10);
        i->setze_wert(ok ? zahl : 0);
    } else if (auto* d = dynamic_cast<CVariableSteuer<double>*>(variable)) {
        d->setze_wert(text.toDouble());
    } else if (auto* b = dynamic_cast<CVariableSteuer<EBool>*>(variable)) {
        // Only the exact text "true" means yes; "Ja", "1" and "TRUE" all set E_NEIN.
        b->setze_wert(text == QLatin1String("true") ? E_JA : E_NEIN);
    } else if (auto* s = dynamic_cast<CVariableSteuer<std::string>*>(variable)) {
        s->setze_wert(text.toStdString());
    } else {
        // Types without a branch of their own parse the text themselves.
        variable->setze_wert_str(text.toStdString(), false);
    }
    return true;
}

CQString CSteuerDatenSpeicher::gib_typname(int typ)
{
    switch (typ) {
    case ST_TYP_UNSIGNED: return CQString("unsigned");
    case ST_TYP_INT: return CQString("int");
    case ST_TYP_DOUBLE: return CQString("double");
    case ST_TYP_EBOOL: return CQString("ebool");
    case ST_TYP_STRING: return CQString("string");
    case ST_TYP_QSTRING: return CQString("qstring");
    case ST_TYP_PASSWORD: return CQString("password");
    case ST_TYP_COLOR: return CQString("color");
    default: return CQString("undefiniert");
    }
}

// Searches by calling gib_typname, so the spellings exist in one place only. A new type code has
// to be added to this list as well as to the switch, or its name will not be found here.
int CSteuerDatenSpeicher::gib_typcode(const QString& name)
{
    for (int typ : {ST_TYP_UNSIGNED, ST_TYP_INT, ST_TYP_DOUBLE, ST_TYP_EBOOL, ST_TYP_STRING,
                    ST_TYP_QSTRING, ST_TYP_PASSWORD, ST_TYP_COLOR}) {
        if (gib_typname(typ) == name) return typ;
    }
    return NICHT_GESETZT;
}

CQString CSteuerDatenSpeicher::gib_modustext(int modus)
{
    if (modus == 99) return CQString("Alle");
    return gib_modulname(static_cast<unsigned>(modus));
}

// The identifier comes from the registered services; with the default ones it is empty for every
// customer number except the unset marker.
CQString CSteuerDatenSpeicher::gib_kundentext(int kunde)
{
    if (kunde == NICHT_GESETZT) return CQString("xku_leer");
    return gib_steuer_gui_dienste().gib_kundenversion_kennung(kunde);
}

// A previously registered store is not deleted. An owner must register null before destroying its
// store, because later lookups use the pointer without further checks.
void setze_steuerdaten_speicher(CSteuerDatenSpeicher* speicher)
{
    speicher_zeiger() = speicher;
}

CSteuerDatenSpeicher* gib_steuerdaten_speicher()
{
    return speicher_zeiger();
}

CQString gib_steuerdaten_info(const CQString& schluessel)
{
    CSteuerDatenSpeicher* speicher = gib_steuerdaten_speicher();
    return speicher ? speicher->gib_info(schluessel) : CQString();
}

// ---------------------------------------------------------------------------
// CSteuerGuiDienste

CSteuerGuiDienste::~CSteuerGuiDienste() = default;

// Read from the session at each call, so a changed session value takes effect at once.
unsigned int CSteuerGuiDienste::gib_app_modus()
{
    return static_cast<unsigned int>(
        CSessionVars::gib_instanz().gib_int(QStringLiteral("COVmisc/app_modus")));
}

int CSteuerGuiDienste::gib_kundenversion()
{
    return CSessionVars::gib_instanz().gib_int(QStringLiteral("COVmisc/sn_skunden_version"));
}

bool CSteuerGuiDienste::ist_oesterreich_variante()
{
    return false;
}

CQString CSteuerGuiDienste::gib_kundenversion_kennung(int)
{
    return CQString();
}

bool CSteuerGuiDienste::mit_benutzerverwaltung()
{
    return false;
}

// The name is looked up at each call. A variable registered under this key with a kind other than
// 6 also gives the empty name.
CQString CSteuerGuiDienste::gib_anwender()
{
    CVariableBasis* variable = finde_variable(CQString("/Privat/Anwender"));
    if (!variable) return CQString();
    std::string text;
    return CQString(variable->gib_wert_str(text));
}

void CSteuerGuiDienste::zeige_hilfe(const CQString& seite)
{
    CQCat::gib_instanz()->info(
        CQString(QStringLiteral("Keine Hilfe verfügbar (Seite '%1')").arg(seite)));
}

QIcon CSteuerGuiDienste::gib_konfigurationsbild()
{
    return QIcon();
}

QIcon CSteuerGuiDienste::gib_icon_minicross()
{
    return QIcon();
}

namespace {

HtmlEditor& html_editor()
{
    static HtmlEditor editor;
    return editor;
}

}  // namespace

// Calling an empty std::function would throw, so the editor is tested first; without one the
// caller's html is left untouched.
bool CSteuerGuiDienste::bearbeite_html(QWidget* eltern, const CQString& titel, CQString& html)
{
    return html_editor() ? html_editor()(eltern, titel, html) : false;
}

// Passing an empty function removes the editor again.
void setze_html_editor(HtmlEditor editor)
{
    html_editor() = std::move(editor);
}

bool ist_html_editor_gesetzt()
{
    return static_cast<bool>(html_editor());
}

void setze_steuer_gui_dienste(CSteuerGuiDienste* dienste)
{
    dienste_zeiger() = dienste;
}

// The default object lives until program end, so there is something to return before any
// registration. Callers should fetch the reference anew rather than keep it, since a registered
// object can be replaced or destroyed by its owner.
CSteuerGuiDienste& gib_steuer_gui_dienste()
{
    static CSteuerGuiDienste standard;
    CSteuerGuiDienste* dienste = dienste_zeiger();
    return dienste ? *dienste : standard;
}

// ---------------------------------------------------------------------------
// CSteuerRechte

CSteuerRechte::~CSteuerRechte() = default;

// Until a rights object is registered, nobody is an administrator.
bool CSteuerRechte::ist_administrator()
{
    return false;
}

void setze_steuer_rechte(CSteuerRechte* rechte)
{
    rechte_zeiger() = rechte;
}

// Follows the same pattern as the services: the registered object if there is one, else the
// default that denies.
CSteuerRechte& gib_steuer_rechte()
{
    static CSteuerRechte standard;
    CSteuerRechte* rechte = rechte_zeiger();
    return rechte ? *rechte : standard;
}
