/*
 * Turns the SAX events of a gas exchange file into nets, odorisation records or faults, chosen by
 * fmodus (0, 2, anything else). A start tag creates the record and puts it into its collection,
 * text is gathered and stored when the next tag arrives, and the end tag decides whether the
 * record stays. Faults are judged earlier, at the end of their general section, because the import
 * mode may swap the record before its damages and supply stages are read. Errors raised in a step
 * are held back by fuehre_aus and lead to the record being refused.
 */
#include "gas/model/cgasxmlparser.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasdokument.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/cgasxml.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/ebool.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>
#include <set>

// Qt marks its SAX classes such as QXmlAttributes as deprecated, and the handler methods need them
// in their signatures.
QT_WARNING_DISABLE_DEPRECATED

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

CZeitVDN jetzt()
{
    CZeitVDN zeit;
    zeit.setze_jetzt();
    return zeit;
}

// Compares exactly, including case. The start and text handlers pass felement, which is matched in
// lower case, while endElement works with the tag as spelled in the file ("Netz", "GasStoerung").
bool ist_in(const QString& name, std::initializer_list<const char*> namen)
{
    for (const char* n : namen) {
        if (name == QLatin1String(n)) return true;
    }
    return false;
}

// Names that are legal in a file of the mode without being a column of its table: frame, header,
// containers and key elements. Mode 0 gives the net set, 2 the odorisation set, every other number
// the fault set. A new element that is not a column has to be added here in lower case, or each
// occurrence logs a warning.
const std::set<QString>& strukturnamen(int modus)
{
    static const std::set<QString> netz = {
        "gas-daten", "vdn-daten", "allgemeine_angaben", "version", "netzdaten", "daten", "netz",
        "item", "netzbetreibername", "datum", "uhrzeit", "kundenversion", "orvestaversion",
        "version1", "version2", "version3", "version4",
        // the key elements the reader takes
        "evunummer", "netz_nr", "druckstufe", "erfassungsjahr"};
    static const std::set<QString> odorierung = {
        "gas-daten", "vdn-daten", "allgemeine_angaben", "version", "odorierung", "odorierungsdaten",
        "daten", "item", "netzbetreibername", "datum", "uhrzeit", "kundenversion", "orvestaversion",
        "version1", "version2", "version3", "version4", "evunummer", "teilnetz_nr", "erfassungsjahr"};
    static const std::set<QString> stoerung = {
        "berichtsjahr", "netzname", "gas-daten", "vdn-daten", "allgemeine_angaben", "version",
        "datum", "uhrzeit", "kundenversion", "fax_energieaufsicht", "fax_dvgw", "stoerungsdaten",
        "daten", "gasstoerung", "bemerkung", "bemerkung_30minuten", "meldetext", "schadenkommentar",
        "item", "zeile", "part", "itemp", "url", "netzbetreibername", "druckstufe", "schaeden",
        "schaden", "versorgungsstufen", "versorgungsstufe", "sdauer", "vu_ausfallzeitbeginn",
        "vu_ausfallzeitende", "vu_beginn", "vu_ende", "vu_dauer", "vu_sum_lv_kg1", "vu_sum_lvmin_kg1",
        "vu_sum_lv_kg2", "vu_sum_lvmin_kg2", "vu_sum_leistung", "dokumente", "doc", "orvestaversion",
        "version1", "version2", "version3", "version4", "evunummer", "netz_nr"};
    return modus == 0 ? netz : modus == 2 ? odorierung : stoerung;
}

CDBDatenstruktur* gas_struktur()
{
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    return zugriff != nullptr ? zugriff->gib_datenstruktur() : nullptr;
}

// Names of the columns of the gas tables, built once per description.
struct SGasSpalten {
    // Description the indexes were built from; gas_spalten compares it to notice a change.
    CDBDatenstruktur* struktur = nullptr;
    CSektorSpaltenIndex netz, stoerung, schaden, stufe, odorierung;
    // Lower-case column names of all gas tables together. Fault files are checked against this
    // set, since damages and supply stages are nested in the fault.
    std::set<QString> alle;
    // Element name of the net number in fault files.
    QString netz_nr;
};

// Returns the column indexes of the calling thread and rebuilds them when the description has
// changed. The reference stays usable, but its content may be replaced by a later call after such
// a change, so callers fetch it anew for every element.
const SGasSpalten& gas_spalten()
{
    thread_local SGasSpalten spalten;
    // Starts at -1, the value also used for a missing description, so without a database nothing
    // is built and the empty indexes are returned.
    thread_local int anzahl_tabellen = -1;
    CDBDatenstruktur* s = gas_struktur();
    const int anzahl = s != nullptr ? static_cast<int>(s->gib_tabellen().size()) : -1;
    // The pointer alone is not enough: a description at the same address may have gained or lost
    // tables, which the count reveals.
    if (s != spalten.struktur || anzahl != anzahl_tabellen) {
        // Cleared first, so that no names of the former description survive when the new one is
        // missing or lacks a table.
        spalten = SGasSpalten();
        spalten.struktur = s;
        anzahl_tabellen = anzahl;
        if (s != nullptr) {
            spalten.netz = CSektorSpaltenIndex(s->finde_tabelle(e_t_gasnetze));
            spalten.stoerung = CSektorSpaltenIndex(s->finde_tabelle(e_t_gasstoerungen));
            spalten.schaden = CSektorSpaltenIndex(s->finde_tabelle(e_t_gasschadensort));
            spalten.stufe = CSektorSpaltenIndex(s->finde_tabelle(e_t_gasversorgu));
            spalten.odorierung = CSektorSpaltenIndex(s->finde_tabelle(e_t_odorierung));
            if (const CDBTabelle* netze = s->finde_tabelle(e_t_gasnetze)) {
                CQString name;
                unsigned typ = 0;
                int groesse = 0;
                if (netze->gib_spaltenangaben(e_gn_s_netz_nr, name, typ, groesse))
                    spalten.netz_nr = name.toLower();
            }
            // Goes over the tables actually described rather than the five indexed ones, so a
            // column of any other gas table is accepted in fault files as well.
            for (unsigned t : s->gib_tabellen()) {
                const CDBTabelle* tabelle = s->finde_tabelle(t);
                if (tabelle == nullptr) continue;
                for (unsigned spalte : tabelle->gib_enumeratoren()) {
                    CQString name;
                    unsigned typ = 0;
                    int groesse = 0;
                    if (tabelle->gib_spaltenangaben(spalte, name, typ, groesse))
                        spalten.alle.insert(name.toLower());
                }
            }
        }
    }
    return spalten;
}

// True for a name that is neither a structure name of the mode nor a column. With a table only its
// columns count, with null those of all gas tables. The result leads to a warning, not to a
// refusal of the record.
bool ist_falscher_tag(int modus, const QString& name, const CSektorSpaltenIndex* tabelle)
{
    if (name.isEmpty() || strukturnamen(modus).count(name) != 0) return false;
    if (tabelle != nullptr) return !tabelle->hat(name);
    return gas_spalten().alle.count(name) == 0;
}

// The pressure stage is left out on purpose of identity: two nets with the same year, operator and
// net number count as the same net even if their stages differ.
bool gleicher_netzschluessel(const CGasSchluessel& a, const CGasSchluessel& b)
{
    return a.gib_jahr() == b.gib_jahr() && a.gib_evunummer() == b.gib_evunummer() &&
           a.gib_netznummer() == b.gib_netznummer();
}

// The net being read is in the collection since its start tag and would otherwise find itself,
// hence the comparison of the pointers. The key is passed separately so that a new number can be
// tried before it is set.
CGasNetz* finde_netz_duplikat(const CGasNetz* netz, const CGasSchluessel& schluessel)
{
    for (CGasNetz* anderes : CGasNetze::gib_netzliste()) {
        if (anderes != netz && gleicher_netzschluessel(anderes->gib_schluessel(), schluessel))
            return anderes;
    }
    return nullptr;
}

// Another loaded fault of the year with that number and operator number
// (an empty operator number matches every operator).
CGasStoerung* finde_stoerung_duplikat(const CGasStoerung* stoerung, const CQString& nummer,
                                      const CQString& evu, int jahr)
{
    for (CGasStoerung* andere : CGasStoerung::geladene_stoerungen()) {
        if (andere == stoerung || andere->gib_schluessel().gib_jahr() != jahr) continue;
        if (andere->gib_nummer() != nummer) continue;
        if (evu.isEmpty() || andere->gib_evunummer() == evu) return andere;
    }
    return nullptr;
}

// 99999999 is the answer for a number that is not stored. Without database access the fault counts
// as not stored.
bool stoerung_in_db(const CGasSchluessel& schluessel, const CQString& nummer)
{
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    return zugriff != nullptr && zugriff->gib_stoerungsid(schluessel, nummer) != 99999999u;
}

// Tells whether a column holds no value, by the marker of its data type: 99999999 for numbers and
// enumerations, empty for texts and lists, invalid for times. A type not listed counts as set, so
// ergaenze_leere_felder leaves such a column alone. A new type needs its case here and in the
// switch there.
bool ist_unset_wert(const CDBDaten& d, unsigned spalte, unsigned typ)
{
    switch (typ) {
    case 4: return d.gib_double(spalte, true) == 99999999.0;
    case 5: return d.gib_enum(spalte) == 99999999u;
    case 6:
    case 8:
    case 17: return d.gib_int(spalte, true) == 99999999;
    case 18: return d.gib_string(spalte).isEmpty();
    case 11: return d.gib_stringlist(spalte).isEmpty();
    case 19:
    case 20:
    case 21: return d.gib_zeit(spalte).ist_ungueltig();
    default: return false;
    }
}

// Fills every unset value of ziel with the value of quelle (flags have no
// unset value and stay).
int ergaenze_leere_felder(CDBDaten& ziel, const CDBDaten& quelle)
{
    // Column numbers mean the same on both sides only if both records use the same table
    // description; otherwise nothing is copied and the count is 0.
    const CDBTabelle* t = ziel.gib_tabelle();
    if (t == nullptr || quelle.gib_tabelle() != t) return 0;
    int uebernommen = 0;
    for (unsigned spalte : t->gib_enumeratoren()) {
        const unsigned typ = t->gib_datentyp(spalte);
        // Copies only from set to unset. With 12 in the source, a target of 99999999 becomes 12
        // and is counted, while a target of 5 stays 5.
        if (!ist_unset_wert(ziel, spalte, typ) || ist_unset_wert(quelle, spalte, typ)) continue;
        switch (typ) {
        case 4: ziel.setze_double(spalte, quelle.gib_double(spalte, true)); break;
        case 5: ziel.setze_enum(spalte, quelle.gib_enum(spalte)); break;
        case 6:
        case 8:
        case 17: ziel.setze_int(spalte, quelle.gib_int(spalte, true)); break;
        case 18: ziel.setze_string(spalte, quelle.gib_string(spalte)); break;
        case 11: ziel.setze_stringlist(spalte, quelle.gib_stringlist(spalte)); break;
        // Only the time types 19, 20 and 21 get here, because ist_unset_wert has already ruled out
        // the types it does not know.
        default: ziel.setze_zeit(spalte, quelle.gib_zeit(spalte)); break;
        }
        ++uebernommen;
    }
    return uebernommen;
}

}  // namespace

// ---------------------------------------------------------------------------
// Settings

unsigned int gib_gas_netz_importmodus() { return static_cast<unsigned>(gib_netz_importmodus()); }
// Modes for a net whose key already exists: 1 renames it, 2 takes it in despite the equal key, and
// with any other value endElementNetz refuses it.
void setze_gas_netz_importmodus(unsigned int modus) { setze_netz_importmodus(static_cast<int>(modus)); }
unsigned int gib_gas_stoerung_importmodus() { return static_cast<unsigned>(gib_stoerungs_importmodus()); }
// Modes for a fault that already exists: 0 refuses it, 1 renames it, 2 overwrites, 3 continues on
// the version stored in the database, 4 does so but keeps the stored damages and supply stages, 5
// fills only empty fields of the loaded fault. pruefe_allgemeine_angaben and startElementStoerung
// evaluate them.
void setze_gas_stoerung_importmodus(unsigned int modus) { setze_stoerungs_importmodus(static_cast<int>(modus)); }

// When true, accepted records get the importing user and the current time as last editor and
// change date, in place of what the file says.
bool aktuellen_bearbeiter_eintragen() { return ist_import_ohne_bearbeiter(); }

// ---------------------------------------------------------------------------
// Handler

CGasXmlParser::CGasXmlParser() = default;
CGasXmlParser::~CGasXmlParser() = default;

bool CGasXmlParser::ist_falscher_tag_netz(const QString& name)
{
    return ist_falscher_tag(0, name, &gas_spalten().netz);
}

bool CGasXmlParser::ist_falscher_tag_odorierung(const QString& name)
{
    return ist_falscher_tag(2, name, &gas_spalten().odorierung);
}

// Passes no table, because the columns of damages and supply stages occur inside the fault element
// too.
bool CGasXmlParser::ist_falscher_tag_stoerung(const QString& name)
{
    return ist_falscher_tag(1, name, nullptr);
}

// Drops the open fault without a message and without counting it. The damage and stage pointers
// refer to parts of that fault, so they have to go with it. Harmless when no fault is open.
void CGasXmlParser::verwirf_offene_stoerung()
{
    delete fstoerung;
    fstoerung = nullptr;
    fschaden = nullptr;
    fversorgungsstufe = nullptr;
}

bool CGasXmlParser::startDocument()
{
    CSektorXmlParser::startDocument();
    fnetz = nullptr;
    fstoerung = nullptr;
    fodorierung = nullptr;
    fschaden = nullptr;
    fversorgungsstufe = nullptr;
    fnetz_der_stoerung = nullptr;
    return true;
}

// Delivers the gathered text to the element it belongs to. A SAX reader may split one text over
// several characters() calls, so storing at once would leave only the last piece. It must run
// before felement changes, that is, first in startElement and endElement.
void CGasXmlParser::gib_zeichen_ab()
{
    if (!hat_zeichen()) return;
    const CQString text(nimm_zeichen());
    const QString& name = felement;
    // Line elements have no column of their own. Their text waits in fitemtext until the end tag,
    // when ende_zeilenelement appends it to the field selected by ftextziel.
    if (ist_in(name, {"item", "itemp", "url"})) {
        fitemtext = haenge_an(fitemtext, text);
        return;
    }
    // In a fault file the innermost open record gets the value: the damage, then the supply stage,
    // then the fault itself. Column names that occur in several tables are told apart in this way.
    fuehre_aus([&] {
        if (fmodus == 0)
            charactersNetz(text);
        else if (fmodus == 2)
            charactersOdorierung(text);
        else if (fschaden != nullptr)
            charactersSchaden(text);
        else if (fversorgungsstufe != nullptr)
            charactersVersorgungsstufe(text);
        else
            charactersStoerung(text);
    });
    melde_fehler_des_datensatzes();
}

// Only gathers; the text is evaluated in gib_zeichen_ab.
bool CGasXmlParser::characters(const QString& text) { return CSektorXmlParser::characters(text); }

bool CGasXmlParser::startElement(const QString& namespaceURI, const QString& localName,
                                 const QString& qName, const QXmlAttributes& atts)
{
    // Text in front of a child tag still belongs to the enclosing element, so it is delivered
    // before the base class sets the new name.
    gib_zeichen_ab();
    if (!CXmlBasisHandler::startElement(namespaceURI, localName, qName, atts)) return false;
    // Kept because a document's description is an attribute of the start tag but is needed only
    // when the text with the path arrives.
    fattribute = atts;
    const CQString name = felement;
    if (name == QLatin1String("item")) {
        fitemtext = CQString();
        // Net and odorisation items are complete with the emptied buffer. Fault items go on to
        // startElementStoerung, which inserts the line break between lines.
        if (fmodus == 0 || fmodus == 2) return true;
    }
    fuehre_aus([&] {
        if (fmodus == 0)
            startElementNetz(name);
        else if (fmodus == 2)
            startElementOdorierung(name);
        else
            startElementStoerung(name);
    });
    melde_fehler_des_datensatzes();
    return true;
}

bool CGasXmlParser::endElement(const QString& namespaceURI, const QString& localName,
                               const QString& qName)
{
    gib_zeichen_ab();
    CXmlBasisHandler::endElement(namespaceURI, localName, qName);
    // Cleared so that text after an end tag, such as the indentation before the next tag, is not
    // taken for a value of the element just closed.
    felement = CQString();
    const QString& name = localName.isEmpty() ? qName : localName;
    if (fmodus == 0 && name == QLatin1String("Netz") && fnetz != nullptr) {
        // Remembered because endElementNetz clears fnetz at its start, while the error path still
        // needs the net.
        CGasNetz* netz = fnetz;
        fentschieden = false;
        // fentschieden separates two kinds of failure. An error before the decision leaves the net
        // unsettled, so it is discarded here. Once the flag is set the net has been accepted or
        // refused and may already be deleted, so it must not be touched again.
        if (!fuehre_aus([this] { endElementNetz(); }) && !fentschieden) verwirf_netz(netz);
    } else if (fmodus == 2 && name == QLatin1String("Odorierung") && fodorierung != nullptr) {
        COdorierung* o = fodorierung;
        fentschieden = false;
        if (!fuehre_aus([this] { endElementOdorierung(); }) && !fentschieden) verwirf_odorierung(o);
    }
    fuehre_aus([&] {
        if (fmodus == 0 || fmodus == 2) {
            ende_zeilenelement(name);
        } else if (name == QLatin1String("Allgemeine_Angaben") && fstoerung != nullptr) {
            // The general section holds the key, so it has to be complete when this end tag
            // arrives. A fault already refused is not examined a second time.
            if (!fstoerung_abgelehnt) pruefe_allgemeine_angaben();
        } else if (name == QLatin1String("GasStoerung") && fstoerung != nullptr) {
            endElementStoerung();
        } else if (name == QLatin1String("Schaden") && fschaden != nullptr) {
            // Only the pointer is reset, the damage stays with its fault. From here on values go
            // to the fault again.
            fschaden = nullptr;
        } else if (name == QLatin1String("Versorgungsstufe") && fversorgungsstufe != nullptr) {
            fversorgungsstufe = nullptr;
        } else if (fstoerung != nullptr) {
            ende_zeilenelement(name);
        }
    });
    melde_fehler_des_datensatzes();
    return true;
}

// A step of the open record that raised an error refuses the record: a
// fault at once, a net or odorisation record at its end tag.
void CGasXmlParser::melde_fehler_des_datensatzes()
{
    if (!ist_datensatz_fehlerhaft()) return;
    if (fmodus != 0 && fmodus != 2 && fstoerung != nullptr && !fstoerung_abgelehnt) {
        // The flag set by this call keeps later errors of the same fault from being reported and
        // counted again. The object stays alive until its end tag, so the remaining elements still
        // have a target.
        lehne_stoerung_ab();
        melde(E_SYNTAXFEHLER, CQString("endElementStoerung"),
              CQString(tr("Nicht importiert (Fehler beim Einlesen, Zeile/Spalte %1/%2): Störung %3")
                           .arg(fzeile)
                           .arg(fspalte)
                           .arg(fstoerung->gib_name())));
    }
}

// A record whose decision raised an error is not taken over.
void CGasXmlParser::verwirf_netz(CGasNetz* netz)
{
    melde(E_SYNTAXFEHLER, CQString("endElementNetz"),
          CQString(tr("Nicht importiert (Fehler beim Einlesen): Netz %1").arg(netz->gib_name(3))));
    zaehle_nicht_importiert();
    // Depending on where the error arose, fnetz may already be cleared; it is reset only if it
    // still points to this net.
    if (fnetz == netz) fnetz = nullptr;
    // Leaves the collection before the deletion, so the collection never refers to a deleted net.
    CGasNetze::entferne_netz(netz);
    delete netz;
}

void CGasXmlParser::verwirf_odorierung(COdorierung* odorierung)
{
    melde(E_SYNTAXFEHLER, CQString("endElementOdorierung"),
          CQString(tr("Nicht importiert (Fehler beim Einlesen): Odorierung %1").arg(odorierung->gib_schluessel_text())));
    zaehle_nicht_importiert();
    if (fodorierung == odorierung) fodorierung = nullptr;
    COdorierungen::entferne(odorierung);
    delete odorierung;
}

// Counts the fault as not imported and takes it off the loaded list, but does not delete it: the
// callers still use its name for their message, and endElementStoerung frees it. Call it once per
// fault, or it is counted twice.
void CGasXmlParser::lehne_stoerung_ab()
{
    fstoerung_abgelehnt = true;
    zaehle_nicht_importiert();
    CGasStoerung::entferne_geladene_stoerung(fstoerung);
}

// ---------------------------------------------------------------------------
// Element starts

void CGasXmlParser::startElementNetz(const CQString& name)
{
    if (name == QLatin1String("netz")) {
        beginne_datensatz();
        // Reset first, so that an error while creating the new net does not leave the previous one
        // open.
        fnetz = nullptr;
        // Placeholder key, since the real parts follow as child elements. The year 0 and the empty
        // numbers are overwritten one by one in charactersNetz, and endElementNetz checks the
        // result.
        fnetz = CGasNetze::neuesNetz(CGasSchluessel(99999999, CQString(), CQString(), 0));
        // A negative id marks a record not stored yet; lies_details of the export then reads
        // nothing from the database.
        fnetz->setze_id(-1);
        const CZeitVDN zeit = jetzt();
        fnetz->setze_erstelldatum(zeit);
        fnetz->setze_aktuelldatum(zeit);
        fnetz->setze_ersteller(gib_anwender());
        fnetz->setze_aktuellanwender(gib_anwender());
        fnetz->setze_komplett_eingelesen(false);
        return;
    }
    if (ist_falscher_tag_netz(name))
        melde(E_WARNUNG, CQString("startElement"), CQString(tr("Falscher Tag (Netz) :%1").arg(name)));
}

void CGasXmlParser::startElementOdorierung(const CQString& name)
{
    if (name == QLatin1String("odorierung")) {
        beginne_datensatz();
        fodorierung = nullptr;
        // Created under a placeholder key like a net and listed among the odorisation records at
        // once, so the duplicate search at the end has to skip the record itself.
        fodorierung = COdorierungen::neueOdorierung(CGasSchluessel(99, CQString(), CQString(), 0));
        fodorierung->setze_id(-1);
        const CZeitVDN zeit = jetzt();
        fodorierung->setze_zeit(e_gno_v_erstelldatum, zeit);
        fodorierung->setze_zeit(e_gno_v_aktuelldatum, zeit);
        fodorierung->setze_string(e_gno_s_ersteller, gib_anwender());
        fodorierung->setze_string(e_gno_s_aktuellanwender, gib_anwender());
        fodorierung->setze_schreibrecht(true);
        ftextziel = 0;
        return;
    }
    if (ist_falscher_tag_odorierung(name))
        melde(E_WARNUNG, CQString("startElement"),
              CQString(tr("Falscher Tag (Odorierung):%1").arg(name)));
}

void CGasXmlParser::startElementStoerung(const CQString& name)
{
    const int importmodus = static_cast<int>(gib_gas_stoerung_importmodus());
    if (ist_in(name, {"item", "zeile", "itemp", "url"})) {
        fitemtext = CQString();
        const bool zeile = name == QLatin1String("item") || name == QLatin1String("zeile");
        // The break is set before the second and every later line, so no text ends in a
        // superfluous one. fzeilen counts the lines already closed: items "a" and "b" give "a" at
        // count 0, then a break at count 1 and "b". The parts "itemp" and "url" are joined without
        // a break.
        if (fstoerung != nullptr && zeile && fzeilen > 0) {
            // ftextziel selects the field that receives the lines: 0 message text, 1 remark, 2 the
            // remark in bemerkung_30minuten, 3 damage comment; 6 stands for the document list. For
            // nets and odorisation records 1 means the comment.
            if (ftextziel == 0) fstoerung->setze_meldetext(haenge_an(fstoerung->gib_meldetext(), "\n"));
            if (ftextziel == 1) fstoerung->setze_bemerkung(haenge_an(fstoerung->gib_bemerkung(), "\n"));
            if (ftextziel == 2)
                fstoerung->setze_bemerkung_30minuten(haenge_an(fstoerung->gib_bemerkung_30minuten(), "\n"));
        }
        if (fschaden != nullptr && zeile && fzeilen > 0 && ftextziel == 3)
            fschaden->setze_string(e_go_s_kommentar, haenge_an(fschaden->gib_string(e_go_s_kommentar), "\n"));
        return;
    }
    if (name == QLatin1String("gasstoerung")) {
        // Prepares the parser for a new record; the members reset after it belong to the previous
        // fault and would otherwise influence the decision about this one.
        beginne_datensatz();
        fnetz_der_stoerung = nullptr;
        fstoerung_aus_db = false;
        fstoerung_abgelehnt = false;
        fstoerung = new CGasStoerung();
        fstoerung->setze_id(-1);
        // Listed as loaded from the start, although the decision is still to come.
        // finde_stoerung_duplikat therefore leaves out the fault itself, and a refusal has to take
        // it off the list.
        CGasStoerung::fuege_geladene_stoerung_hinzu(fstoerung);
        const CZeitVDN zeit = jetzt();
        fstoerung->setze_erstelldatum(zeit);
        fstoerung->setze_aktuelldatum(zeit);
        fstoerung->setze_ersteller(gib_anwender());
        fstoerung->setze_aktuellanwender(gib_anwender());
        fstoerung->setze_komplett_eingelesen(false);
        fnetz = nullptr;
        fschaden = nullptr;
        fversorgungsstufe = nullptr;
        ftextziel = 0;
        return;
    }
    // Outside a fault there is nothing to fill, so only unknown names are reported.
    if (fstoerung == nullptr) {
        if (ist_falscher_tag_stoerung(name))
            melde(E_WARNUNG, CQString("startElement"),
                  CQString(tr("Falscher Tag (GasStoerung):%1").arg(name)));
        return;
    }
    // Receives the count before the addition, so exactly MAX_UNTERDATENSAETZE entries are
    // possible; each further one is reported and not created.
    const auto weitere_erlaubt = [this](size_t anzahl) {
        if (anzahl < static_cast<size_t>(MAX_UNTERDATENSAETZE)) return true;
        melde(E_WARNUNG, CQString("startElement"),
              CQString(tr("Störung %1: mehr als %2 Einträge, weitere werden überlesen")
                           .arg(fstoerung->gib_name())
                           .arg(MAX_UNTERDATENSAETZE)));
        return false;
    };
    if (name == QLatin1String("schaeden")) {
        // The list in the file replaces the damages present, which matters when the fault was
        // loaded from the database. In mode 4 they stay and those from the file are added.
        if (importmodus != 4) fstoerung->loesche_alle_schaeden();
    } else if (name == QLatin1String("schaden")) {
        if (weitere_erlaubt(fstoerung->gib_schaeden().size())) fschaden = fstoerung->neuer_schaden(true);
    } else if (name == QLatin1String("versorgungsstufen")) {
        // Emptying the list marks the fault as without interruption; the
        // value read from the file stays.
        if (importmodus != 4 && !fstoerung->gib_versorgungsstufen().empty()) {
            // The value is saved before the stages are deleted and restored after it; reading it
            // later would return the changed mark.
            const CQString unterbrechung = fstoerung->gib_string(e_gs_s_re);
            fstoerung->loesche_alle_versorgungsstufen();
            fstoerung->setze_string(e_gs_s_re, unterbrechung);
        }
    } else if (name == QLatin1String("versorgungsstufe")) {
        if (weitere_erlaubt(fstoerung->gib_versorgungsstufen().size()))
            fversorgungsstufe = fstoerung->neue_versorgungsstufe(true);
    } else if (name == QLatin1String("bemerkung")) {
        // The text of the file replaces the one present, so the field is emptied before the lines
        // are appended. Resetting fzeilen makes the next line count as the first one, without a
        // leading break.
        fstoerung->setze_bemerkung(CQString());
        fzeilen = 0;
    } else if (name == QLatin1String("meldetext")) {
        fstoerung->setze_meldetext(CQString());
        fzeilen = 0;
    } else if (name == QLatin1String("bemerkung_30minuten")) {
        fstoerung->setze_bemerkung_30minuten(CQString());
        fzeilen = 0;
    } else if (name == QLatin1String("schadenkommentar")) {
        fzeilen = 0;
        // The comment belongs to the open damage; without one there is no field to empty.
        if (fschaden != nullptr) fschaden->setze_string(e_go_s_kommentar, CQString());
    } else if (ist_falscher_tag_stoerung(name)) {
        melde(E_WARNUNG, CQString("startElement"),
              CQString(tr("Falscher Tag (GasStoerung):%1").arg(name)));
    }
}

// ---------------------------------------------------------------------------
// Values

void CGasXmlParser::charactersNetz(const CQString& text)
{
    if (fnetz == nullptr) return;
    const QString& name = felement;
    const unsigned spalte = gas_spalten().netz.suche(name);
    // The key is a copy: each key element changes one part and sets the whole key back, so the
    // parts may come in any order.
    CGasSchluessel schluessel = fnetz->gib_schluessel();
    // Key elements are recognised by their fixed name or by the column name in the database. The
    // value goes into both the key and the column, which have to stay in step.
    if (name == QLatin1String("evunummer") || spalte == e_gn_s_evunr) {
        schluessel.setze_evunummer(text);
        fnetz->setze_schluessel(schluessel);
        fnetz->setze_string(e_gn_s_evunr, text);
    } else if (name == QLatin1String("netz_nr") || spalte == e_gn_s_netz_nr) {
        schluessel.setze_netznummer(text);
        fnetz->setze_schluessel(schluessel);
        fnetz->setze_string(e_gn_s_netz_nr, text);
    } else if (name == QLatin1String("druckstufe")) {
        schluessel.setze_druckstufe(gib_int(text));
        fnetz->setze_schluessel(schluessel);
        fnetz->setze_string(e_gn_s_druckstufe, text);
    } else if (name == QLatin1String("erfassungsjahr") || spalte == e_gn_i_jahr) {
        const int jahr = gib_int(text);
        schluessel.setze_jahr(jahr);
        fnetz->setze_schluessel(schluessel);
        fnetz->setze_uint(e_gn_i_jahr, jahr);
    } else if (spalte == 99999999u || spalte == e_gn_r_id || spalte == e_gn_b_lock ||
               spalte == e_gn_i_pstatus) {
        return;
    } else if (spalte == e_gn_x_kommentar) {
        // The text itself comes in the nested items and is put together in ende_zeilenelement.
        ftextziel = 1;
    } else if (spalte == e_gn_i_schema) {
        fnetz->setze_erfassungsmodus(gib_int(text));
    } else {
        setze_wert(fnetz->gib_daten(), spalte, text, {"Ja"});
    }
}

void CGasXmlParser::charactersOdorierung(const CQString& text)
{
    if (fodorierung == nullptr) return;
    const QString& name = felement;
    const unsigned spalte = gas_spalten().odorierung.suche(name);
    // Works like the net case, with "teilnetz_nr" as the fixed name of the net number. The
    // pressure stage has no branch here.
    CGasSchluessel schluessel = fodorierung->gib_schluessel();
    if (name == QLatin1String("evunummer") || spalte == e_gno_s_evunr) {
        schluessel.setze_evunummer(text);
        fodorierung->setze_schluessel(schluessel);
        fodorierung->setze_string(e_gno_s_evunr, text);
    } else if (name == QLatin1String("teilnetz_nr") || spalte == e_gno_s_netz_nr) {
        schluessel.setze_netznummer(text);
        fodorierung->setze_schluessel(schluessel);
        fodorierung->setze_string(e_gno_s_netz_nr, text);
    } else if (name == QLatin1String("erfassungsjahr") || spalte == e_gno_i_jahr) {
        const int jahr = gib_int(text);
        schluessel.setze_jahr(jahr);
        fodorierung->setze_schluessel(schluessel);
        fodorierung->setze_uint(e_gno_i_jahr, static_cast<unsigned>(jahr));
    } else if (spalte == 99999999u || spalte == e_gno_r_id || spalte == e_gno_b_lock ||
               spalte == e_gno_i_pstatus) {
        return;
    } else if (spalte == e_gno_x_kommentar) {
        // Unlike for nets, ende_zeilenelement takes odorisation items only when this target is
        // set.
        ftextziel = 1;
    } else {
        setze_wert(fodorierung->gib_daten(), spalte, text, {"Ja", "1"}, true);
    }
}

void CGasXmlParser::charactersStoerung(const CQString& text)
{
    if (fstoerung == nullptr) return;
    const QString& name = felement;
    const unsigned spalte = gas_spalten().stoerung.suche(name);
    if (spalte == e_gs_g_netzid || spalte == e_gs_b_lock || spalte == e_gs_i_pstatus) return;
    // With this setting the last editor and change date of the file are ignored, and
    // endElementStoerung enters the importing user and the current time.
    if ((spalte == e_gs_s_aktuellanwender || spalte == e_gs_v_aktuelldatum) &&
        aktuellen_bearbeiter_eintragen())
        return;
    CGasSchluessel schluessel = fstoerung->gib_schluessel();
    const QString& netznummer_netz = gas_spalten().netz_nr;
    if (name == QLatin1String("evunummer") || spalte == e_gs_s_evunummer) {
        schluessel.setze_evunummer(text);
        fstoerung->setze_schluessel(schluessel);
        fstoerung->setze_string(e_gs_s_evunummer, text);
    } else if (name == QLatin1String("netz_nr") ||
               (spalte == 99999999u && !netznummer_netz.isEmpty() && name == netznummer_netz)) {
        schluessel.setze_netznummer(text);
        fstoerung->setze_schluessel(schluessel);
    } else if (name == QLatin1String("druckstufe")) {
        // The stage goes only into the key. There 99 has a special role: pruefe_allgemeine_angaben
        // treats such a record as a message that needs no net.
        schluessel.setze_druckstufe(gib_int(text));
        fstoerung->setze_schluessel(schluessel);
    } else if (spalte == e_gs_i_jahr) {
        const int jahr = gib_int(text);
        schluessel.setze_jahr(jahr);
        fstoerung->setze_schluessel(schluessel);
        fstoerung->setze_uint(e_gs_i_jahr, jahr);
    } else if (spalte == e_gs_s_nummer) {
        fstoerung->setze_nummer(text);
    } else if (name == QLatin1String("bemerkung_30minuten")) {
        ftextziel = 2;
    } else if (name == QLatin1String("bemerkung")) {
        ftextziel = 1;
    } else if (name == QLatin1String("meldetext")) {
        ftextziel = 0;
    } else if (spalte == e_gs_x_kommentar) {
        ftextziel = 0;
    } else if (name == QLatin1String("dokumente")) {
        ftextziel = 6;
    } else if (name == QLatin1String("doc")) {
        // A document is accepted only after the "dokumente" element has set target 6, so a "doc"
        // elsewhere in the fault has no effect.
        if (ftextziel == 6) fuege_dokument_hinzu(text);
    } else if (spalte != 99999999u) {
        setze_wert(fstoerung->gib_daten(), spalte, text, {"Ja"});
    }
}

void CGasXmlParser::charactersSchaden(const CQString& text)
{
    if (felement == QLatin1String("schadenkommentar")) {
        // Selects the damage comment for the items that follow; the text is gathered there, not
        // here.
        ftextziel = 3;
        return;
    }
    const unsigned spalte = gas_spalten().schaden.suche(felement);
    // gib_zeichen_ab calls this only while a damage is open, so fschaden needs no check. A name
    // without column is left out.
    if (spalte != 99999999u) setze_wert(fschaden->gib_daten(), spalte, text, {"1"});
}

void CGasXmlParser::charactersVersorgungsstufe(const CQString& text)
{
    const unsigned spalte = gas_spalten().stufe.suche(felement);
    // These columns exist, so their elements raise no warning, but their values are not taken from
    // the file.
    if (spalte == 99999999u || spalte == e_gv_r_id || spalte == e_gv_g_stid ||
        spalte == e_gv_d_lvmin || spalte == e_gv_d_leistungmin_lv || spalte == e_gv_d_leistungmin_nb)
        return;
    setze_wert(fversorgungsstufe->gib_daten(), spalte, text, {"Ja"});
}

void CGasXmlParser::fuege_dokument_hinzu(const CQString& pfad)
{
    // The description comes from the start tag saved in startElement. A document without the
    // attribute "desc" is left out.
    const int index = fattribute.index(QStringLiteral("desc"));
    if (index < 0) return;
    const CQString beschreibung(fattribute.value(index));
    qDebug().noquote() << QStringLiteral("doc=%1 desc=%2").arg(pfad, beschreibung);
    CGasDokument& dokument = fstoerung->gib_dokumente();
    QStringList namen = dokument.gib_dokumente();
    QStringList beschreibungen = dokument.gib_beschreibungen();
    // At the limit further documents are passed over without a message; those already listed stay.
    if (namen.size() >= MAX_DOKUMENTE) return;
    const CQString name = gib_dokumentname(pfad, CQString(fstoerung->gib_dateiname() + "_"));
    // Only a plain file name may come from the file.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return;
    // Names and descriptions are parallel lists: the description at an index belongs to the name
    // at the same index, so both are always extended together.
    namen.append(name);
    beschreibungen.append(beschreibung);
    // The lists are set in the document object and also in its two columns; both copies have to
    // agree.
    dokument.setze_dokumente(namen, beschreibungen);
    dokument.setze_stringlist(e_gd_l_document, namen);
    dokument.setze_stringlist(e_gd_l_docdesc, beschreibungen);
}

void CGasXmlParser::ende_zeilenelement(const QString& name)
{
    if (fmodus == 0) {
        if (name == QLatin1String("item") && fnetz != nullptr) {
            const CQString& kommentar = fnetz->gib_kommentar();
            // The first item becomes the comment as it is, later ones follow after a break: "a"
            // and then "b" give two lines. An empty first item leaves the comment empty, so the
            // next item starts it again.
            fnetz->setze_kommentar(kommentar.isEmpty() ? fitemtext
                                                       : haenge_an(kommentar, "\n" + fitemtext));
            fitemtext = CQString();
        }
        return;
    }
    if (fmodus == 2) {
        if (name == QLatin1String("item") && fodorierung != nullptr && ftextziel == 1) {
            const CQString& kommentar = fodorierung->gib_kommentar();
            fodorierung->setze_kommentar(kommentar.isEmpty() ? fitemtext
                                                             : haenge_an(kommentar, "\n" + fitemtext));
        }
        return;
    }
    if (fstoerung == nullptr) return;
    // "zeile" counts as a line but brings no text of its own. Its text comes from the nested
    // "itemp" and "url" parts, which are appended at their own end tags and thus share one line.
    if (name == QLatin1String("item") || name == QLatin1String("zeile")) ++fzeilen;
    if (name == QLatin1String("item") || name == QLatin1String("itemp") || name == QLatin1String("url")) {
        if (ftextziel == 0) fstoerung->setze_meldetext(haenge_an(fstoerung->gib_meldetext(), fitemtext));
        if (ftextziel == 1) fstoerung->setze_bemerkung(haenge_an(fstoerung->gib_bemerkung(), fitemtext));
        if (ftextziel == 2)
            fstoerung->setze_bemerkung_30minuten(haenge_an(fstoerung->gib_bemerkung_30minuten(), fitemtext));
        if (fschaden != nullptr && ftextziel == 3)
            fschaden->setze_string(e_go_s_kommentar,
                                   haenge_an(fschaden->gib_string(e_go_s_kommentar), fitemtext));
    }
}

// ---------------------------------------------------------------------------
// Record decisions

void CGasXmlParser::endElementNetz()
{
    const CQString kontext("endElementNetz");
    CGasNetz* netz = fnetz;
    // Common end of every refusal. The callers build the text from the net's name before the call,
    // because the net no longer exists afterwards; each caller therefore returns at once.
    const auto verwerfen = [&](const CQString& text, const CQString& ort) {
        fentschieden = true;
        melde(E_SYNTAXFEHLER, ort, text);
        zaehle_nicht_importiert();
        CGasNetze::entferne_netz(netz);
        delete netz;
    };
    // Position kept for the messages, since the members are zeroed right below for the next
    // record.
    const unsigned zeile = fzeile;
    const unsigned spalte = fspalte;
    fnetz = nullptr;
    ftextziel = 0;
    fzeile = 0;
    fspalte = 0;
    // The checks run from the cheapest reason to the database query: read error, incomplete key,
    // duplicate in memory, duplicate in the database. The first that applies ends the import of
    // this net.
    if (ist_datensatz_fehlerhaft()) {
        verwerfen(CQString(tr("Nicht importiert (Fehler beim Einlesen, Zeile/Spalte %1/%2): Netz %3")
                               .arg(zeile)
                               .arg(spalte)
                               .arg(netz->gib_name(3))),
                  kontext);
        return;
    }
    const CGasSchluessel schluessel = netz->gib_schluessel();
    if (!schluessel.ist_vollstaendig()) {
        verwerfen(CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Netz %1").arg(netz->gib_name(3))),
                  kontext);
        return;
    }
    netz->setze_protokollart(5);
    const unsigned modus = gib_gas_netz_importmodus();
    // Kept apart from duplikat, which renaming or overwriting clears. The final message still has
    // to know whether the net was found in memory.
    const bool im_speicher = finde_netz_duplikat(netz, schluessel) != nullptr;
    bool duplikat = im_speicher;
    if (duplikat && modus == 1) {
        melde(E_WARNUNG, kontext,
              CQString(tr("Netz %1 bereits vorhanden, wird umbenannt").arg(netz->gib_name(3))));
        QString kandidat = QStringLiteral("Z") + schluessel.gib_netznummer();
        CGasSchluessel neu = schluessel;
        // Puts further "Z" in front until no loaded net has the number: "12" becomes "Z12", or
        // "ZZ12" if that is taken too. The limit of 100 characters ends the search.
        while (kandidat.size() <= 100) {
            neu.setze_netznummer(CQString(kandidat));
            if (finde_netz_duplikat(netz, neu) == nullptr) break;
            kandidat.prepend(QLatin1Char('Z'));
        }
        // If no free number was found within the limit, duplikat stays true and the net is refused
        // below.
        if (kandidat.size() <= 100) {
            netz->setze_schluessel(neu);
            melde(E_INFO, kontext,
                  CQString(tr("Netz umbenennen:: %1 -> %2").arg(schluessel.gib_netznummer(), kandidat)));
            duplikat = false;
        } else {
            melde(E_SYNTAXFEHLER, CQString("setze_netzschluessel"),
                  CQString(tr("Netz %1 überlesen: bereits vorhanden").arg(netz->gib_name(3))));
        }
    } else if (duplikat && modus == 2) {
        melde(E_WARNUNG, kontext,
              CQString(tr("Netz %1 überschreiben: bereits im Arbeitsspeicher vorhanden").arg(netz->gib_name(3))));
        duplikat = false;
    }
    if (duplikat) {
        verwerfen(CQString(tr("Nicht importiert (Netz (Zeile/Spalte %1/%2) ist im Arbeitsspeicher bereits "
                              "vorhanden): Netz %3")
                               .arg(zeile)
                               .arg(spalte)
                               .arg(netz->gib_name(3))),
                  kontext);
        return;
    }
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    // Queried only if the import asked for it and a database is available. The key is read from
    // the net again because renaming may have changed it, so a renamed net is refused if its new
    // number is stored.
    bool in_db = fpruefe_db && zugriff != nullptr && zugriff->istNetzVorhanden(netz->gib_schluessel());
    const bool ueberschreibt_db = in_db && modus == 2;
    if (ueberschreibt_db) in_db = false;
    if (in_db) {
        verwerfen(CQString(tr("Nicht importiert (Netz ist bereits in DB vorhanden): Netz %1").arg(netz->gib_name(3))),
                  kontext);
        return;
    }
    // The net is accepted from here on. The flag is set before the remaining steps, so an error in
    // them does not make endElement discard a net already counted as imported.
    fentschieden = true;
    zaehle_importiert();
    if (aktuellen_bearbeiter_eintragen()) {
        netz->setze_aktuellanwender(gib_anwender());
        netz->setze_aktuelldatum(jetzt());
    }
    if (ueberschreibt_db && !im_speicher)
        melde(E_INFO, kontext,
              CQString(tr("Netz %1 überschreiben: bereits in DB vorhanden").arg(netz->gib_name(3))));
    else
        melde(E_INFO, kontext, CQString(tr("importiert: Netz %1").arg(netz->gib_name(3))));
}

void CGasXmlParser::endElementOdorierung()
{
    const CQString kontext("endElementOdorierung");
    COdorierung* o = fodorierung;
    fodorierung = nullptr;
    ftextziel = 0;
    const unsigned zeile = fzeile;
    const unsigned spalte = fspalte;
    fzeile = 0;
    fspalte = 0;
    o->setze_protokollart(23);
    const auto verwerfen = [&](const CQString& text) {
        fentschieden = true;
        melde(E_SYNTAXFEHLER, kontext, text);
        zaehle_nicht_importiert();
        COdorierungen::entferne(o);
        delete o;
    };
    // A reference into the record: it ends with the deletion in verwerfen, so each refusal returns
    // without using it again.
    const CGasSchluessel& s = o->gib_schluessel();
    if (ist_datensatz_fehlerhaft()) {
        verwerfen(CQString(tr("Nicht importiert (Fehler beim Einlesen, Zeile/Spalte %1/%2): Odorierung %3")
                               .arg(zeile)
                               .arg(spalte)
                               .arg(o->gib_schluessel_text())));
        return;
    }
    // Operator number, net number and year have to be given; a missing pressure stage is no
    // obstacle here.
    if (s.gib_evunummer().isEmpty() || s.gib_netznummer().isEmpty() || s.gib_jahr() == 0) {
        verwerfen(CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Odorierung %1").arg(o->gib_schluessel_text())));
        return;
    }
    // Odorisation records know no import modes. A second one with the same year, operator and net
    // number is refused regardless of the settings.
    for (COdorierung* andere : COdorierungen::gib_alle()) {
        const CGasSchluessel& a = andere->gib_schluessel();
        if (andere != o && a.gib_jahr() == s.gib_jahr() && a.gib_evunummer() == s.gib_evunummer() &&
            a.gib_netznummer() == s.gib_netznummer()) {
            verwerfen(CQString(tr("Nicht importiert (Odorierung (Zeile/Spalte %1/%2) ist im Arbeitsspeicher "
                                  "bereits vorhanden): Odorierung %3")
                                   .arg(zeile)
                                   .arg(spalte)
                                   .arg(o->gib_schluessel_text())));
            return;
        }
    }
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    // The database check applies only when it was requested and access exists; a stored record is
    // then never overwritten.
    if (fpruefe_db && zugriff != nullptr && zugriff->istOdorierungVorhanden(s)) {
        verwerfen(CQString(tr("Nicht importiert (Odorierung ist bereits in DB vorhanden): Odorierung %1")
                               .arg(o->gib_schluessel_text())));
        return;
    }
    fentschieden = true;
    zaehle_importiert();
    if (aktuellen_bearbeiter_eintragen()) {
        o->setze_string(e_gno_s_aktuellanwender, gib_anwender());
        o->setze_zeit(e_gno_v_aktuelldatum, jetzt());
    }
    melde(E_INFO, kontext, CQString(tr("importiert: Odorierung %1").arg(o->gib_schluessel_text())));
}

void CGasXmlParser::pruefe_allgemeine_angaben()
{
    const CQString kontext("endElementStoerung");
    CGasStoerung* s = fstoerung;
    CGasSchluessel schluessel = s->gib_schluessel();
    // Stage 99 marks a message. It has no net, so a fixed text takes the place of the net number
    // and fnetz_der_stoerung stays null.
    if (schluessel.gib_druckstufe() == 99) {
        schluessel.setze_netznummer(gib_text_meldung());
        s->setze_schluessel(schluessel);
    } else if (schluessel.ist_vollstaendig()) {
        // A fault needs its net among the loaded ones, so the nets have to be read or imported
        // before the fault file.
        fnetz_der_stoerung = CGasNetze::gib_netz(schluessel);
        if (fnetz_der_stoerung == nullptr) {
            lehne_stoerung_ab();
            melde(E_SYNTAXFEHLER, kontext,
                  CQString(tr("Nicht importiert (Netz ist nicht eingelesen): Störung %1").arg(s->gib_name())));
            return;
        }
        s->setze_netz(fnetz_der_stoerung);
    } else {
        lehne_stoerung_ab();
        melde(E_SYNTAXFEHLER, kontext,
              CQString(tr("Nicht importiert (Unvollständiger Schlüssel): Störung %1 (Zeile/Spalte %2/%3)")
                           .arg(s->gib_name())
                           .arg(fzeile)
                           .arg(fspalte)));
        return;
    }
    s->setze_protokollart(4);
    const CQString art = schluessel.gib_druckstufe() == 99 ? tr("Meldung") : tr("Störung");
    const int jahr = schluessel.gib_jahr();
    const CQString nummer = s->gib_nummer();
    // Memory is searched first and the database only if nothing was found there, so im_speicher
    // can be null although duplikat is true. Mode 5 depends on this difference.
    CGasStoerung* im_speicher = finde_stoerung_duplikat(s, nummer, schluessel.gib_evunummer(), jahr);
    bool duplikat = im_speicher != nullptr;
    if (!duplikat && fpruefe_db) duplikat = stoerung_in_db(schluessel, nummer);
    const unsigned modus = gib_gas_stoerung_importmodus();

    // Modes 3 and 4 continue on the stored version: it is read, takes the place of the fault
    // created at the start tag, and receives the values that follow in the file.
    if (duplikat && (modus == 3 || modus == 4)) {
        CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
        const unsigned id = zugriff != nullptr ? zugriff->gib_stoerungsid(schluessel, nummer) : 99999999u;
        const CQString sperrer = zugriff != nullptr && id != 99999999u ? zugriff->ist_stoerung_gelockt(id) : CQString();
        // A lock held by someone refuses the fault before anything is read; the text names the
        // holder.
        if (!sperrer.isEmpty()) {
            lehne_stoerung_ab();
            melde(E_SYNTAXFEHLER, kontext,
                  CQString(tr("%1 %2 überlesen. Ist in DB gelockt von %3").arg(art, s->gib_name(), sperrer)));
            return;
        }
        // Read into a separate object held by a unique_ptr, so a failed read frees it on return,
        // and the open fault is still there for the refusal and its message.
        auto gespeichert = std::make_unique<CGasStoerung>(schluessel);
        gespeichert->setze_id(id == 99999999u ? -1 : static_cast<int>(id));
        const CQString fehler = zugriff == nullptr    ? gib_text_gas_funktion_nicht_verfuegbar()
                                : id == 99999999u     ? tr("Störung ist nicht in der DB")
                                                      : zugriff->read_from_db(*gespeichert);
        if (!fehler.isEmpty()) {
            lehne_stoerung_ab();
            melde(E_SYNTAXFEHLER, kontext,
                  CQString(tr("%1 %2 Fehler beim Lesen aus der DB: %3").arg(art, s->gib_name(), fehler)));
            return;
        }
        fstoerung_aus_db = true;
        CGasStoerung* neu = gespeichert.release();
        // Kept off the loaded list until key, number, net and editor are set; it is entered
        // further down.
        CGasStoerung::entferne_geladene_stoerung(neu);
        neu->setze_schluessel(schluessel);
        neu->setze_nummer(nummer);
        delete s;
        fstoerung = neu;
        // Both pointers could refer to parts of the fault just deleted.
        fschaden = nullptr;
        fversorgungsstufe = nullptr;
        CGasNetz* netz = CGasNetze::gib_netz(schluessel);
        // A message or a net not loaded yet gets a net for its key here, because id and pstatus
        // are taken from it just below.
        if (netz == nullptr) netz = CGasNetze::neuesNetz(schluessel);
        neu->setze_uint(e_gs_g_netzid, netz->gib_id());
        neu->setze_uint(e_gs_i_pstatus, netz->gib_pstatus());
        neu->setze_uint(e_gs_i_jahr, jahr);
        neu->setze_netz(fnetz_der_stoerung);
        neu->setze_aktuelldatum(jetzt());
        neu->setze_aktuellanwender(gib_anwender());
        // Marked as complete because the details have just been read. A later completion would
        // otherwise read the stored values again over those from the file.
        neu->setze_komplett_eingelesen(true);
        neu->setze_id(-1);
        neu->setze_protokollart(4);
        CGasStoerung::fuege_geladene_stoerung_hinzu(neu);
        // The code after the branches works on s, which has to refer to the new fault from here
        // on.
        s = neu;
    } else if (duplikat && modus == 2) {
        if (im_speicher != nullptr) delete im_speicher;
    } else if (duplikat && modus == 1) {
        QString kandidat = QStringLiteral("Z") + nummer;
        // A free number must be missing both in memory and in the database, even if the import did
        // not ask for the database check. "4711" becomes "Z4711", then "ZZ4711", up to 100
        // characters; after that duplikat stays true and the fault is refused below.
        while (kandidat.size() <= 100 &&
               (finde_stoerung_duplikat(s, CQString(kandidat), schluessel.gib_evunummer(), jahr) != nullptr ||
                stoerung_in_db(schluessel, CQString(kandidat))))
            kandidat.prepend(QLatin1Char('Z'));
        if (kandidat.size() <= 100) {
            s->setze_nummer(CQString(kandidat));
            melde_info_zeile(kontext, CQString(tr("%1 umbenennen: %2 -> %3").arg(art, nummer, kandidat)));
            duplikat = false;
        }
    } else if (duplikat && modus == 5) {
        // Only the empty fields of the loaded fault are filled (at the end of
        // the element); a fault that is only in the database is not read.
        if (im_speicher != nullptr) {
            fergaenzen = im_speicher;
            melde_info_zeile(kontext, CQString(tr("%1 %2 bereits vorhanden: nur leere Datenfelder werden ergänzt")
                                                   .arg(art, s->gib_name())));
        } else {
            lehne_stoerung_ab();
            melde(E_SYNTAXFEHLER, kontext,
                  CQString(tr("Nicht importiert (%1 ist bereits in DB vorhanden, Ergänzen nur leerer Datenfelder "
                              "gilt für geladene Störungen): %2")
                               .arg(art, s->gib_name())));
        }
        return;
    }

    // Reached with duplikat still true in mode 2, 3 or 4, after a failed renaming, or in mode 0.
    // Modes 0 and 1 refuse the fault here, mode 2 reports the overwriting, and the counting waits
    // for the end tag.
    if (duplikat) {
        if (modus == 0 || modus == 1) {
            lehne_stoerung_ab();
            melde(E_SYNTAXFEHLER, kontext,
                  CQString(tr("Nicht importiert (%1 ist bereits vorhanden): %2 %3 (Zeile/Spalte %4/%5)")
                               .arg(art, art, s->gib_name())
                               .arg(fzeile)
                               .arg(fspalte)));
        } else if (modus == 2) {
            melde_info_zeile(kontext, CQString(tr("%1 überschreiben: %2 ").arg(art, nummer)));
        }
        return;
    }
    melde_info_zeile(kontext, CQString(tr("%1 importiert %2").arg(art, s->gib_name())));
}

void CGasXmlParser::endElementStoerung()
{
    CGasStoerung* s = fstoerung;
    // In mode 5 the fault was read only as a source. Now that all its values are known, they fill
    // the empty fields of the loaded fault.
    if (!fstoerung_abgelehnt && fergaenzen != nullptr) {
        const int anzahl = ergaenze_leere_felder(fergaenzen->gib_daten(), s->gib_daten());
        melde_info_zeile(CQString("endElementStoerung"),
                         CQString(tr("%1: %2 leere Datenfelder ergänzt").arg(fergaenzen->gib_name()).arg(anzahl)));
        zaehle_importiert();
        // Not a refusal: the flag makes the source object be deleted below, while the loaded fault
        // stays and the record counts as imported.
        fstoerung_abgelehnt = true;
        CGasStoerung::entferne_geladene_stoerung(s);
    } else if (!fstoerung_abgelehnt) {
        // Counted only at the end tag, because an error in a damage or a supply stage may still
        // refuse the fault after its general section was accepted.
        zaehle_importiert();
        if (aktuellen_bearbeiter_eintragen()) {
            s->setze_aktuellanwender(gib_anwender());
            s->setze_aktuelldatum(jetzt());
        } else {
            // Without that setting the editor and date of the file are kept, and only missing ones
            // are filled in.
            if (s->gib_aktuellanwender().isEmpty()) s->setze_aktuellanwender(gib_anwender());
            if (s->gib_aktuelldatum().ist_ungueltig()) s->setze_aktuelldatum(jetzt());
        }
        if (ist_gas_plausibilisierung_verfuegbar()) {
            CGasPlausiErgebnisse ergebnisse;
            QString text;
            gib_gas_plausi_dienste().plausibilisiere(*s, ergebnisse, text, false);
        }
    }
    // An accepted fault lives on in the loaded list. One marked as refused has already left that
    // list, so this is the place where it is freed.
    if (fstoerung_abgelehnt) delete s;
    fstoerung = nullptr;
    // Has to be cleared with the record, or the next fault would be merged into the same loaded
    // fault instead of being imported itself.
    fergaenzen = nullptr;
    fnetz = nullptr;
    fschaden = nullptr;
    fversorgungsstufe = nullptr;
    ftextziel = 0;
    fzeile = 0;
    fspalte = 0;
}
