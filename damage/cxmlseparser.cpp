/*
 * Reads damages from an XML file, driven by the callbacks of the SAX reader, and enters the
 * acceptable ones in the loaded-damage list. A damage element opens an empty damage; the text
 * gathered between tags is filed into it under the current element name, as part of its key or
 * into the column that the table description gives for this name. The end tag closes the damage,
 * which is tested and then handed to the list or discarded. Entering and destroying damages is
 * done in the GUI thread.
 */
#include "damage/cxmlseparser.h"

#include "damage/schaden_sammlung.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/schadensorte.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/xmlparser_werte.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>

// Qt marks its SAX classes as deprecated; this keeps their use from raising warnings down to the
// matching pop.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Means "no value" for a number and "not found" for a table or column id.
constexpr unsigned int KEIN_WERT = 99999999u;
constexpr unsigned int TABELLE_SCHAEDEN = 0;

// Data-type codes of the table description.
enum : unsigned int {
    TYP_BOOL = 1,
    TYP_DOUBLE = 4,
    TYP_ENUM = 5,
    TYP_INT = 8,
    TYP_STRING = 18,
    TYP_DATUMZEIT = 21,
};

// The source text is the lookup key, so placeholders such as %1 are filled only after the
// translation.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("CXmlSeParser", text)); }

// Elements of the file that are no column of the description.
bool ist_bekanntes_element(const QString& name)
{
    // Compared exactly and therefore spelled in lower case. The empty name is listed so that a
    // missing element name raises no warning.
    static const char* const namen[] = {"",
                                        "vdn-daten",
                                        "version",
                                        "schadensdaten",
                                        "datum",
                                        "uhrzeit",
                                        "schaden",
                                        "item",
                                        "netzbetreibernummer_xn",
                                        "netzbetreibername",
                                        "netznummer_n",
                                        "netzname",
                                        "spannungsgruppe_xu",
                                        "nennspannung",
                                        "netzart_xl",
                                        "sternpunktbehandlung_xs",
                                        "es_erfassung_xe",
                                        "konfiguration",
                                        "anlagentyp"};
    for (const char* n : namen)
        if (name == QLatin1String(n)) return true;
    return false;
}

// Column of an element name: (table, column id). The damage table is
// searched first, then the others in description order. Names compare
// without regard to case: the writer writes the column names as the
// description spells them, the reader sees them in lower case.
std::pair<unsigned int, unsigned int> suche_spalte_in_beschreibung(const QString& name)
{
    // The description comes through a service pointer that may be unset; without it every name
    // counts as not found.
    const SSchadenssatzDienste& dienste = gib_schadenssatz_dienste();
    const CDBDatenstruktur* struktur = dienste.datenstruktur ? dienste.datenstruktur() : nullptr;
    if (!struktur || name.isEmpty()) return {KEIN_WERT, KEIN_WERT};
    auto in_tabelle = [&name](const CDBTabelle* t) {
        if (!t) return KEIN_WERT;
        for (unsigned int id : t->gib_enumeratoren()) {
            CQString spaltenname;
            unsigned int typ = 0;
            int groesse = 0;
            if (t->gib_spaltenangaben(id, spaltenname, typ, groesse) &&
                QString::compare(spaltenname, name, Qt::CaseInsensitive) == 0)
                return id;
        }
        return KEIN_WERT;
    };
    const unsigned int id = in_tabelle(struktur->finde_tabelle(TABELLE_SCHAEDEN));
    if (id != KEIN_WERT) return {TABELLE_SCHAEDEN, id};
    for (unsigned int tabelle : struktur->gib_tabellen()) {
        if (tabelle == TABELLE_SCHAEDEN) continue;
        const unsigned int andere = in_tabelle(struktur->finde_tabelle(tabelle));
        if (andere != KEIN_WERT) return {tabelle, andere};
    }
    return {KEIN_WERT, KEIN_WERT};
}

}  // namespace

// Remembers misses as well as hits, so a lookup made before the description is available stays a
// miss for this parser. Beyond 4096 names the search still works but is repeated each time.
std::pair<unsigned int, unsigned int> CXmlSeParser::suche_spalte(const QString& name)
{
    const auto gemerkt = fspalten.constFind(name);
    if (gemerkt != fspalten.constEnd()) return gemerkt.value();
    const std::pair<unsigned int, unsigned int> spalte = suche_spalte_in_beschreibung(name);
    // A document uses few names many times.
    if (fspalten.size() < 4096) fspalten.insert(name, spalte);
    return spalte;
}

CXmlSeParser::CXmlSeParser() = default;

// A damage whose end tag never came is still held here and goes the same way as a rejected one.
CXmlSeParser::~CXmlSeParser() { verwerfe_schaden(std::move(fschaden)); }

// Takes ownership, so the caller's pointer is null afterwards; null is allowed. The lambda refers
// to the local pointer and therefore relies on the call returning only after it has run.
void verwerfe_schaden(std::unique_ptr<CSchaden> schaden)
{
    // The destructor leaves the loaded-damage list, which the GUI thread
    // owns.
    if (schaden) fuehre_im_gui_thread_aus([&schaden] { schaden.reset(); });
}

// Passes the unfinished damage to the caller. The parser then holds none, and text is ignored
// until the next damage element.
std::unique_ptr<CSchaden> CXmlSeParser::uebernimm_offenen_schaden() { return std::move(fschaden); }

// Puts the parser back to its start so that it can read another document: counters, open damage,
// pending text and abort message. The remembered columns are kept.
bool CXmlSeParser::startDocument()
{
    CXmlBasisHandler::startDocument();
    felement = CQString();
    fimportiert = 0;
    fueberlesen = 0;
    fbemerkungsmodus = 0;
    verwerfe_schaden(std::move(fschaden));
    ftext.clear();
    ftext_offen = false;
    fabbruch.clear();
    return true;
}

bool CXmlSeParser::startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                                const QXmlAttributes& atts)
{
    // Text of the enclosing element ends where a child begins.
    if (!schliesse_text()) return false;
    // The element name used below is not set here; the code relies on the base class having done
    // so. Pending text must be filed before this call, as it belongs to the previous name.
    const bool weiter = CXmlBasisHandler::startElement(namespaceURI, localName, qName, atts);
    fattribute = atts;
    try {
        if (felement == QLatin1String("schaden")) {
            // Normally null here; a damage still open when the next one begins is dropped without
            // being counted.
            verwerfe_schaden(std::move(fschaden));
            fschaden = std::make_unique<CSchaden>(CSchadenSchluessel());
            fschaden->setze_id(-1);
            CZeitVDN jetzt;
            jetzt.setze_jetzt();
            fschaden->setze_erstellzeit(jetzt);
            // Creation and change start out with the same time and the same user, whatever the
            // file says about them.
            fschaden->setze_aenderungszeit(jetzt);
            const CQString anwender = gib_anwender();
            fschaden->setze_ersteller(anwender);
            fschaden->setze_aktuellanwender(anwender);
            fschaden->setze_geladen(false);
            fschaden->setze_gesperrt(false);
            fbemerkungsmodus = 0;
        } else {
            const std::pair<unsigned int, unsigned int> spalte = suche_spalte(felement);
            // An unknown element only leaves a warning; reading continues and its text is later
            // ignored.
            if (spalte.second == KEIN_WERT && !ist_bekanntes_element(felement))
                protokolliere_meldung(E_WARNUNG, kurzausgabe_klasse(), CQString("startElement"),
                                      CQString(tr("Falscher Tag :%1").arg(felement)), flog);
            // The items of the remarks follow their element.
            if (fschaden && spalte.first == TABELLE_SCHAEDEN && spalte.second == e_d_x_kommentar)
                fbemerkungsmodus = 1;
        }
    } catch (CFehlerBasis& fehler) {
        // Reported only: an error here does not stop the reading, unlike one in schliesse_text.
        fehler.melde(true);
    }
    return weiter;
}

bool CXmlSeParser::characters(const QString& text)
{
    if (!fschaden || felement.isEmpty()) return true;
    // The reader may deliver one text in several pieces, for example "Kab" and "el", so they are
    // joined and filed only at the next tag.
    ftext += text;
    ftext_offen = true;
    return true;
}

bool CXmlSeParser::endElement(const QString& namespaceURI, const QString& localName, const QString& qName)
{
    // Comes first because the text is filed under the element name, which is cleared below.
    if (!schliesse_text()) return false;
    CXmlBasisHandler::endElement(namespaceURI, localName, qName);
    // Without this, the line breaks between this end tag and the next start tag would be filed as
    // text of the closed element.
    felement = CQString();
    // Without namespace processing the local name can be empty; the qualified name then serves
    // instead.
    const QString& name = localName.isEmpty() ? qName : localName;
    if (fschaden && name.compare(QLatin1String("Schaden"), Qt::CaseInsensitive) == 0) beende_schaden();
    return true;
}

// Files the gathered text once, at the next start or end tag. False makes the reader stop. The
// buffer is emptied before the text is processed, so a failure leaves nothing behind for the next
// element.
bool CXmlSeParser::schliesse_text()
{
    if (!ftext_offen) return true;
    const CQString text(ftext);
    ftext.clear();
    ftext_offen = false;
    if (!fschaden || felement.isEmpty()) return true;
    try {
        verarbeite_text(text);
    } catch (CFehlerBasis& fehler) {
        // An unknown voltage-group code ends the reading of the file.
        fehler.melde(true);
        // Names the field and the position in the file; errorString prefers this text over the
        // message of the base class.
        fabbruch = tr("Datenfeld: %1 (Zeile %2, Spalte %3)")
                       .arg(felement)
                       .arg(gib_zeilennummer())
                       .arg(gib_spaltennummer());
        return false;
    }
    return true;
}

// The reader asks for this text after a callback has returned false.
QString CXmlSeParser::errorString() const
{
    return fabbruch.isEmpty() ? CXmlBasisHandler::errorString() : fabbruch;
}

// Expects an open damage and an element name, both tested by schliesse_text. The key is a copy, so
// every change to it has to be written back with setze_schluessel.
void CXmlSeParser::verarbeite_text(const CQString& text)
{
    CSchaden& s = *fschaden;
    CSchadenSchluessel schluessel = s.gib_schluessel();
    if (felement == QLatin1String("netzbetreibernummer_xn")) {
        schluessel.schluessel.evunummer = text;
        s.setze_schluessel(schluessel);
        return;
    }
    if (felement == QLatin1String("netznummer_n")) {
        schluessel.schluessel.netz_nr = text;
        s.setze_schluessel(schluessel);
        return;
    }
    if (felement == QLatin1String("spannungsgruppe_xu")) {
        schluessel.schluessel.spgruppe = gib_vdn_spannungsgruppe(text.toStdString());
        s.setze_schluessel(schluessel);
        return;
    }
    if (felement == QLatin1String("item")) {
        // Items count only once the remarks element has been seen in this damage. Items "A" and
        // "B" become two lines, "A" above "B".
        if (fbemerkungsmodus != 1) return;
        const CQString bisher = s.gib_bemerkungen();
        s.setze_bemerkungen(bisher.isEmpty() ? text : CQString(bisher + QLatin1Char('\n') + text));
        return;
    }
    const std::pair<unsigned int, unsigned int> spalte = suche_spalte(felement);
    // Drops columns of other tables as well as names not found, such as the white space directly
    // inside the damage element.
    if (spalte.first != TABELLE_SCHAEDEN) return;
    const unsigned int id = spalte.second;
    xmlparser_werte::CElementwert wert(*this, text, [this](const CQString& zeile) {
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString("characters"), zeile, flog);
    });
    // A text that does not read as a number gives 0; an empty one no value.
    auto ganz = [&wert, &text]() -> unsigned int {
        // The converter gives the same result for empty and unreadable text, so the text itself
        // decides: "12" gives 12, "abc" gives 0 and blanks give 99999999.
        const int v = wert.ganz();
        if (v == xmlparser_werte::NICHT_GESETZT) return text.trimmed().isEmpty() ? KEIN_WERT : 0u;
        return static_cast<unsigned int>(v);
    };
    switch (id) {
    case 0:
    case e_d_x_kommentar:
    // The lock mark and the network id belong to the database layer; the
    // creator, editor and their times are the importing user's and the
    // clock's, kept with their members.
    case e_d_b_lock:
    case e_d_i_ggid:
    case e_d_s_ersteller:
    case e_d_v_erstelldatum:
    case e_d_s_aktuellanwender:
    case e_d_v_aktuelldatum: return;
    case e_d_e_pstatus: {
        const unsigned int status = ganz();
        // An empty status element leaves the status of the new damage as it is.
        if (status != KEIN_WERT) s.setze_pruefstatus(static_cast<int>(status));
        return;
    }
    case e_d_s_nr:
        // The number is held twice, in the key and in the column, and both must stay equal.
        schluessel.nummer = text;
        s.setze_schluessel(schluessel);
        s.setze_string(e_d_s_nr, text);
        return;
    case e_d_i_jahr: {
        const unsigned int jahr = ganz();
        // The key uses 0 for a missing year, the column the unset value: "2019" gives 2019 in
        // both, an empty text 0 and 99999999.
        schluessel.schluessel.jahr = jahr == KEIN_WERT ? 0u : jahr;
        s.setze_schluessel(schluessel);
        s.setze_uint(e_d_i_jahr, jahr);
        return;
    }
    case e_d_v_datum: {
        const CZeitVDN datum = wert.zeit();
        s.setze_datum(datum);
        s.setze_zeit(e_d_v_datum, datum);
        return;
    }
    case e_d_s_seort:
        // The station number is derived from the location text according to the capture scheme;
        // the column keeps the text as read.
        s.setze_anlagennummer(gib_anlagennummer(text, ist_erfassungsschema_c()));
        s.setze_string(e_d_s_seort, text);
        return;
    default: break;
    }
    const CDBTabelle* tabelle = gib_schadens_tabelle();
    if (!tabelle) return;
    // Columns without special treatment are stored by the data type in the description. Without a
    // table, or with a type not listed, the value is dropped.
    switch (tabelle->gib_datentyp(id)) {
    // Only the exact text "Ja" means true; "ja" or "1" give false.
    case TYP_BOOL: s.setze_bool(id, text == QLatin1String("Ja")); break;
    case TYP_DOUBLE: {
        const double d = wert.zahl();
        // Same rule as for whole numbers: unreadable text gives 0.0, empty text stays unset.
        s.setze_double(id, d == xmlparser_werte::NICHT_GESETZT_D && !text.trimmed().isEmpty() ? 0.0 : d);
        break;
    }
    case TYP_ENUM: s.setze_int(id, static_cast<int>(ganz())); break;
    case TYP_INT: s.setze_uint(id, ganz()); break;
    case TYP_STRING: s.setze_string(id, text); break;
    case TYP_DATUMZEIT: s.setze_zeit(id, wert.zeit()); break;
    default: break;
    }
}

void CXmlSeParser::beende_schaden()
{
    static const char* const METHODE = "endElement";
    // Takes the damage out of the parser first, so that it is no longer open whatever the tests
    // decide.
    std::unique_ptr<CSchaden> schaden = std::move(fschaden);
    fbemerkungsmodus = 0;
    // Key and description are copied now because the pointer is null once the list has taken the
    // damage, while the log line below still needs the description.
    const CSchadenSchluessel schluessel = schaden->gib_schluessel();
    const CQString bezeichnung = schaden->gib_bezeichnung();
    CQString ablehnung;
    // The loaded damages and the network records belong to the GUI thread:
    // the test and the entry run there.
    fuehre_im_gui_thread_aus([&] {
        // The tests build on each other: the network is looked up with a complete key, and the
        // number is tested only for an existing network. The first failure sets the reason and
        // ends the entry.
        if (!schluessel.ist_vollstaendig()) {
            ablehnung = tr("Nicht importiert (Unvollständiger Schlüssel): Netz %1").arg(bezeichnung);
            return;
        }
        const CNetzZeiger netz = gib_netzdaten_zu_schluessel(schluessel.schluessel);
        if (!netz) {
            ablehnung = tr("Nicht importiert (Netz nicht vorhanden): Netz %1").arg(bezeichnung);
            return;
        }
        if (!ist_schadennr_frei(schluessel.nummer, &schluessel)) {
            ablehnung = tr("Nicht importiert (Schaden bereits vorhanden vorhanden): Netz %1").arg(bezeichnung);
            return;
        }
        // The network is attached before the damage enters the list, so that it is never listed
        // without one.
        schaden->setze_netz(netz);
        // From here on the list holds the damage; release keeps the local pointer from deleting
        // it.
        CSchaeden::fuege_schaden_hinzu(schaden.release());
    });
    // Deletes a rejected damage; after a successful entry the pointer is null and nothing happens.
    verwerfe_schaden(std::move(schaden));
    // An empty reason means the damage was entered. A rejection is counted and logged, and the
    // file is read on.
    if (!ablehnung.isEmpty()) {
        ++fueberlesen;
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString(METHODE), ablehnung, flog);
        return;
    }
    ++fimportiert;
    const CQString zeile(tr("importiert: Schaden %1").arg(bezeichnung));
    // With a log the success goes there as a plain line, otherwise it is reported as an
    // information message.
    if (flog)
        flog->neue_textzeile(zeile, 0);
    else
        protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString("lese_netzdaten"), zeile);
}

QT_WARNING_POP
