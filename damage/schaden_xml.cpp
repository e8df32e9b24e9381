/*
 * Writes damages as XML and reads them back. schreibe_schaden_xml produces the element for one
 * damage: network data first, then the table's columns grouped by type, then the remarks. It takes
 * its writer from CXmlSchreiber::gib_aktuellen, so both export functions create a writer before
 * calling it and let it end before they close the file. The export of many damages filters the
 * loaded list and may read a record in full before writing it. The import runs a SAX parser with
 * CXmlSeParser as handler, which also keeps the counts returned.
 */
#include "damage/schaden_xml.h"

#include "damage/cxmlseparser.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzxml_datei.h"
#include "zevav/model/stoerung_xmltext.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QCoreApplication>
#include <QFile>

// Qt marks its SAX classes as deprecated; the warning stays off down to the matching pop at the
// end, because the import uses them there.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlInputSource>
#include <QXmlSimpleReader>

namespace {

// Marks a number without a value; the double columns use the same figure as 99999999.0.
constexpr unsigned int KEIN_WERT = 99999999u;
const CQString SCHADENSDATEN("Schadensdaten");
const CQString SCHADEN("Schaden");

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CSchaeden", text)); }

// Columns whose value is a catalogue code: the "text" attribute names it.
bool ist_codespalte(unsigned int id)
{
    switch (id) {
    case e_d_s_seort:
    case e_d_s_anl_konst:
    case e_d_s_ist_stoerung:
    case e_d_s_ist_fehlerort:
    case e_d_s_anl_funktion:
    case e_d_s_anl_mastmat:
    case e_d_s_anl_kabeltyp:
    case e_d_s_sanlass:
    case e_d_s_massn:
    case e_d_s_ursache:
    case e_d_s_potential:
    case e_d_s_letztemassn:
    case e_d_s_naechstemassn:
    case e_d_s_geschaetztezeit:
    case e_d_s_so_konst:
    case e_d_s_so_funktion:
    case e_d_s_so_antrieb:
    case e_d_s_so_ort:
    case e_d_s_so_taglast:
    case e_d_s_so_kabel:
    case e_d_s_so_fliso:
    case e_d_s_so_flmast:
    case e_d_s_betrieb:
    case e_d_s_feststellbar:
    case e_d_s_ausfallmodell:
    case e_d_s_so_fahrwagen:
    case e_d_s_so_lssicherkomb:
    case e_d_s_so_einbauort:
    case e_d_s_so_verbinder:
    case e_d_s_so_flaufh: return true;
    default: return false;
    }
}

CQString codetext(const CSchaden& s, unsigned int id)
{
    // These four columns have text functions of their own in the record; the other codes go
    // through gib_codetext.
    switch (id) {
    case e_d_s_seort: return s.gib_schadenort_text();
    case e_d_s_anl_konst: return s.gib_anlagen_konstruktion_text();
    case e_d_s_ist_stoerung: return s.gib_ist_stoerung_text();
    case e_d_s_ist_fehlerort: return s.gib_ist_fehlerort_text();
    default: return s.gib_codetext(id);
    }
}

// The "text" attribute of a network code in the catalogue of that name.
void schreibe_netzcode(CXmlSchreiber& x, const char* element, const char* katalog, const std::string& code)
{
    // An empty code writes no element at all, rather than an empty one.
    if (code.empty()) return;
    const CQString c(QString::fromStdString(code));
    x.schreibe_element(CQString(element), c, xml_katalog_attribut(katalog, c));
}

void melde_info(CCBaseLog* log, const char* methode, const CQString& zeile)
{
    // With a log window the line goes there and nowhere else; without one it goes to the general
    // message log.
    if (log)
        log->neue_textzeile(zeile, 0);
    else
        protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString(methode), zeile);
}

// The loaded damages as the GUI thread sees them.
std::vector<CSchaden*> schadensliste()
{
    std::vector<CSchaden*> liste;
    // The list is copied in the GUI thread, so an export on another thread does not walk it while
    // it changes. Just the pointers are copied: the records themselves must live as long as the
    // caller uses them.
    fuehre_im_gui_thread_aus([&liste] { liste = CSchaeden::gib_liste(); });
    return liste;
}

}  // namespace

bool schreibe_schaden_xml(const CSchaden& schaden)
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    const CDBTabelle* tabelle = gib_schadens_tabelle();
    const CNetzZeiger netz = schaden.gib_netz();
    // All conditions are tested before the first element is opened, so a refused damage leaves no
    // half-written element behind.
    if (!x || !tabelle || !netz) return false;
    const CSchluessel& k = netz->gib_schluessel_wert();
    if (!k.ist_vollstaendig()) return false;
    auto name = [tabelle](unsigned int id) { return tabelle->gib_spaltenname(id); };

    x->oeffne_element(SCHADENSDATEN, SCHADEN);
    x->schreibe_element_wenn_text(CQString("Netzbetreibernummer_XN"), k.evunummer);
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"), gib_vdnmisc_text(k.evunummer, true));
    x->schreibe_element_wenn_text(CQString("Netznummer_N"), k.netz_nr);
    x->schreibe_element_wenn_text(CQString("Netzname"), netz->gib_beschreibung());
    schreibe_netzcode(*x, "Spannungsgruppe_XU", "Spannungsgruppe", k.gib_vdn_spannungsgruppe_text());
    // A virtual network has its values in its mother network.
    const CGGDatensatz* werte = netz->gib_wertedatensatz();
    // A network without a value record gets the no-value figure, which the next test treats like
    // 0: the element is left out. A value of 110.0 is written.
    const double nennspannung = werte ? werte->gib_vdn_netzwert(0) : 99999999.0;
    if (nennspannung != 0.0 && nennspannung != 99999999.0)
        x->schreibe_element_double(CQString("Nennspannung"), nennspannung);
    schreibe_netzcode(*x, "Netzart_XL", "Netzart", k.gib_netzart_text());
    schreibe_netzcode(*x, "Sternpunktbehandlung_XS", "Sternpunktbehandlung", k.gib_vdn_sternpunkt_text());
    schreibe_netzcode(*x, "ES_Erfassung_XE", "Erfassung selbsterloeschender Erdschluesse",
                      k.gib_vdn_erdschluss_text());

    x->schreibe_element_wenn_text(name(e_d_s_nr), schaden.gib_nummer());
    // -1 is a damage not stored yet.
    if (schaden.gib_id() > 0 && schaden.gib_id() != static_cast<int>(KEIN_WERT))
        x->schreibe_element(name(e_d_i_id), CQString(QString::number(schaden.gib_id())));
    // The damage date has its fixed place here, so the loop over the time columns below skips it.
    x->schreibe_element_zeit(name(e_d_v_datum), schaden.gib_schadensdatum());
    if (!ist_erfassungsschema_c()) x->schreibe_element_wenn_text(CQString("Anlagentyp"), schaden.gib_anlagentyp_text());
    for (unsigned int id : tabelle->gib_ids_zeit())
        if (id != e_d_v_datum) x->schreibe_element_zeit(name(id), schaden.gib_zeit(id));
    for (unsigned int id : tabelle->gib_ids_bool()) {
        // Both values are written, so a false column appears as a "Nein" and is not left out.
        const bool wert = schaden.gib_bool(id);
        x->schreibe_element_ja_nein(name(id), wert, xml_text_attribut(xml_uebersetzt(wert ? "Ja" : "Nein")));
    }
    for (unsigned int id : tabelle->gib_ids_double()) {
        // Both 0 and 99999999.0 count as no value here, so a measured zero does not appear in the
        // file.
        const double wert = schaden.gib_double(id);
        if (wert != 0.0 && wert != 99999999.0) x->schreibe_element_double(name(id), wert);
    }
    {
        // Unsigned columns always appear, without value as empty element.
        const bool vorher = CXmlSchreiber::leere_werte_schreiben();
        // The setting is static and shared by the writer's users; the previous value is kept and
        // put back after the loop so that the columns that follow are written as before.
        CXmlSchreiber::setze_leere_werte_schreiben(true);
        for (unsigned int id : tabelle->gib_ids_uint()) {
            // The id was already dealt with above, where it is left out for a damage not stored
            // yet.
            if (id == e_d_i_id) continue;
            const unsigned int wert = schaden.gib_uint(id);
            // Values beyond the int range are replaced before the cast: 4294967295, which is -1
            // held as unsigned, becomes 99999999, while 2147483647 passes unchanged.
            x->schreibe_element_int(name(id), wert > 0x7fffffffu ? static_cast<int>(KEIN_WERT) : static_cast<int>(wert),
                                    CXmlAttribute(), false);
        }
        CXmlSchreiber::setze_leere_werte_schreiben(vorher);
    }
    for (unsigned int id : tabelle->gib_ids_string()) {
        // The number already stands near the top of the element.
        if (id == e_d_s_nr) continue;
        const CQString wert = schaden.gib_string(id);
        if (wert.isEmpty()) continue;
        // For a code column the raw code is the element's content and its readable name goes into
        // the attribute.
        x->schreibe_element(name(id), wert,
                            ist_codespalte(id) ? xml_text_attribut(codetext(schaden, id)) : CXmlAttribute());
    }
    // One child per non-empty line.
    const QStringList zeilen = xml_zeilen(schaden.gib_bemerkungen());
    if (!zeilen.isEmpty()) x->schreibe_mehrzeilig(name(e_d_x_kommentar), CQString(zeilen.join(QLatin1Char('\n'))));
    return true;
}

bool exportiere_schaden_xml(const CSchaden& schaden, const CQString& datei, const CQString& stylesheet,
                            bool erweitert)
{
    static const char* const METHODE = "exportiere_xml";
    CDezimaltrennzeichenWechsel komma(',');
    CQIODatei f(datei);
    oeffne_netz_schreibdatei(f, METHODE);
    {
        // The inner block sets the order of the end: the writer is destroyed first, then danach,
        // and the file is closed after both. Closing it inside the block would take the file from
        // a writer still alive.
        CLeereWerteDanach danach;
        CXmlSchreiber x(f, nullptr, erweitert ? 10u : 1u, schaden.gib_uint(e_d_i_jahr), stylesheet, SCHADENSDATEN, 0,
                        static_cast<int>(gib_kundenversion()), CQString("A"));
        CXmlSchreiber::setze_leere_werte_schreiben(false);
        schreibe_schaden_xml(schaden);
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(f, METHODE);
    return true;
}

int exportiere_schaeden_xml(const CQString& datei, const unsigned& jahr, const CQString& betreibernummer,
                            bool erweitert)
{
    static const char* const METHODE = "exportiere_schaeden_xml";
    protokolliere_meldung(E_DEBUG, kurzausgabe_klasse(), CQString(METHODE),
                          CQString(tr("Exportieren in Datei %1").arg(datei)));
    CDezimaltrennzeichenWechsel komma(',');
    CQIODatei f(datei);
    oeffne_netz_schreibdatei(f, METHODE);
    int anzahl = 0;
    {
        CLeereWerteDanach danach;
        CXmlSchreiber x(f, nullptr, erweitert ? 10u : 0u, jahr, CQString(), SCHADENSDATEN, 0, 0, CQString());
        CXmlSchreiber::setze_leere_werte_schreiben(false);
        const SSchadenssatzDienste& dienste = gib_schadenssatz_dienste();
        for (CSchaden* schaden : schadensliste()) {
            if (!schaden) continue;
            const CSchluessel& k = schaden->gib_schluessel().schluessel;
            // The year 0 and an empty operator number each switch their filter off; with both
            // given, a damage must match both.
            if (jahr != 0 && jahr != k.jahr) continue;
            if (!betreibernummer.isEmpty() && betreibernummer != k.evunummer) continue;
            const CSchaden* zu_schreiben = schaden;
            // A listed damage is read in full through this thread's own
            // connection; the loaded record stays as it is. One never stored
            // (an import's) holds all it has.
            std::unique_ptr<CSchaden> voll;
            // All three conditions are needed: the record lacks its details, it has an id to read
            // them by, and the reading service is registered. Otherwise the list record is written
            // as it is.
            if (!schaden->ist_geladen() && schaden->gib_id() >= 0 && dienste.lies_details) {
                CQString fehler;
                voll = dienste.lies_details(*schaden, fehler);
                // A read error does not end the export. It is logged, the log window is opened in
                // the GUI thread, and if no record came back the damage is written from the list
                // record.
                if (!fehler.isEmpty()) {
                    protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString(METHODE), fehler);
                    fuehre_im_gui_thread_aus([] { zeige_protokollfenster(); });
                }
                if (voll) {
                    // schreibe_schaden_xml refuses a damage without a network, so a freshly read
                    // record lacking one takes over that of the list record.
                    if (!voll->gib_netz()) voll->setze_netz(schaden->gib_netz());
                    zu_schreiben = voll.get();
                }
            }
            if (schreibe_schaden_xml(*zu_schreiben)) ++anzahl;
            // Comes after the write, because zu_schreiben may point into voll. For a damage
            // written from the list voll is null.
            verwerfe_schaden(std::move(voll));
        }
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(f, METHODE);
    return anzahl;
}

std::pair<int, int> importiere_schaeden_xml(const CQString& datei, CCBaseLog* log)
{
    static const char* const METHODE = "importiere_xml";
    melde_info(log, METHODE, CQString(tr("Importiere Schäden aus %1").arg(datei)));
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              CQString(tr("Datei %1 kann nicht gelesen werden - nichts eingelesen").arg(datei)), log);
        // An unreadable file gives the same counts as a file without damages; the message is what
        // tells them apart.
        return {0, 0};
    }
    // One object serves as content and error handler, so it sees both the elements and the parse
    // errors. It is declared before the reader, which keeps plain pointers to it, and therefore
    // outlives it.
    CXmlSeParser handler;
    handler.setze_protokoll(log);
    QXmlInputSource quelle(&f);
    QXmlSimpleReader leser;
    leser.setContentHandler(&handler);
    leser.setErrorHandler(&handler);
    // False means not incremental: the whole file is parsed within this one call, so the handler's
    // state is final afterwards.
    leser.parse(&quelle, false);
    // A damage still open here was begun but not completed, for instance because the file breaks
    // off inside it. Its ownership passes to this function; the message needs its name, so it is
    // discarded after that.
    if (std::unique_ptr<CSchaden> offen = handler.uebernimm_offenen_schaden()) {
        protokolliere_meldung(
            E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString(METHODE),
            CQString(tr("Schaden %1 unvollständig eingelesen! Schaden wird entfernt.").arg(offen->gib_bezeichnung())),
            log);
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              tr("Fehlerhafte Datei mit dem Standardbrowser überprüfen."), log);
        verwerfe_schaden(std::move(offen));
    }
    // Counts what the handler had finished by the end, so damages completed before a break in the
    // file are still reported.
    return {handler.gib_anzahl_importiert(), handler.gib_anzahl_ueberlesen()};
}

QT_WARNING_POP
