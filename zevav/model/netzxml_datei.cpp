/*
 * Exports networks to exchange XML files and drives the import of such a file. An export opens the
 * target, sets up a CXmlSchreiber on it, writes the reporting year and passes the chosen networks
 * to schreibe_netz_xml. That function receives no writer; it picks up the one currently alive, so
 * a writer has to exist around the calls. The writer's scope ends before the file is flushed and
 * closed, and a failed open or write leaves as an exception rather than a return value. The import
 * leaves parsing to lies_netz_xml and then removes a network that was cut short.
 */
#include "zevav/model/netzxml_datei.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netznummern.h"
#include "zevav/model/netzxml_element.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QCoreApplication>
#include <QTextStream>

#include <optional>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

const CQString NETZDATEN("Netzdaten");

[[noreturn]] void wirf_schreibfehler(const CQIODatei& datei, const char* methode)
{
    throw CQFehler(E_FATALER_FEHLER, funktion_klasse(), CQString(methode),
                   CQString(tr("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(datei.fileName())));
}

// Without a log there is nobody who could cancel, so the answer is false.
bool abgebrochen(CCBaseLog* log) { return log && log->gib_abbruch(); }

// Modes 0 and 10 take the networks outside OA and OB, every other mode
// those in OA or OB.
bool in_gruppe(unsigned modus, const CGGDatensatzBasis& netz)
{
    return (modus == 0 || modus == 10) ? !netz.ist_oe_schema() : netz.ist_oe_schema();
}

// A schema other than "A" or "B", including the empty one, lets every network through and leaves
// the choice to the other filters.
bool im_schema(const CQString& schema, const CGGDatensatzBasis& netz)
{
    if (schema == QLatin1String("A")) return netz.ist_schema_a();
    if (schema == QLatin1String("B")) return netz.ist_schema_b();
    return true;
}

// A full export calls this again between networks when the year changes, so it addresses Netzdaten
// first instead of carrying on inside the network written last.
void schreibe_berichtsjahr(CXmlSchreiber& x, uint32_t jahr)
{
    x.oeffne_element(NETZDATEN, CQString());
    x.schreibe_element(CQString("Berichtsjahr"), CQString(QString::number(jahr)));
}

}  // namespace

bool melde_ns_stoerungen()
{
    CSystemInterface* schnittstelle = gib_daten_interface();
    return schnittstelle &&
           schnittstelle->gib_steuerwert(CQString("/Orvesta/Zevav/VUV/Melde_NS_Stoerungen")).toBool();
}

// modus is both input and output: the caller continues with 10 or 11 after passing 19 with an
// empty schema. With a schema given, 19 stays as it is.
std::optional<CQString> waehle_kopfbuchstabe(const CQString& schema, unsigned& modus, uint32_t jahr,
                                             const CQString& evunummer, CCBaseLog* log,
                                             const std::function<bool(unsigned, const CGGDatensatzBasis&)>& in_gruppe)
{
    const bool voll = modus >= 10;
    CQString kopfbuchstabe = schema;
    if (kopfbuchstabe.isEmpty() && voll) {
        kopfbuchstabe = CQString("B");
        if (modus == 19) {
            modus = 10;
            // This search looks at all years and operators. One real network in OA or OB is
            // enough: an empty schema with mode 19 then gives letter "B" and mode 11.
            for (const CNetzZeiger& netz : gib_netze_nach_jahr()) {
                if (abgebrochen(log)) return std::nullopt;
                if (netz && !netz->ist_virtuell() && netz->ist_oe_schema()) {
                    modus = 11;
                    break;
                }
            }
        }
    }
    // Only the short form gets here without a letter, since the full form has already settled on
    // "B".
    if (kopfbuchstabe.isEmpty()) {
        kopfbuchstabe = CQString("A");
        for (const CNetzZeiger& netz : gib_netze_nach_jahr()) {
            if (abgebrochen(log)) return std::nullopt;
            if (netz && !netz->ist_virtuell() && netz->schluessel.jahr == jahr &&
                netz->schluessel.evunummer == evunummer && in_gruppe(modus, *netz) && netz->ist_schema_b()) {
                kopfbuchstabe = CQString("B");
                break;
            }
        }
    }
    return kopfbuchstabe;
}

// The switch is static in the writer class, so a value left at false would carry over to the next
// writer.
CLeereWerteDanach::~CLeereWerteDanach() { CXmlSchreiber::setze_leere_werte_schreiben(true); }

void oeffne_netz_schreibdatei(CQIODatei& datei, const char* methode)
{
    if (!datei.oeffne(false, true, true, false, true)) wirf_schreibfehler(datei, methode);
}

void schliesse_netz_schreibdatei(CQIODatei& datei, const char* methode)
{
    // Without a stream there is nothing to flush and no status to check.
    QTextStream* stream = datei.gib_stream();
    if (!stream) return;
    // QTextStream buffers its output, so a full disk may show only after this flush. The status is
    // read before closing and the error thrown afterwards, which leaves the file closed on the
    // error path too.
    stream->flush();
    const bool fehler = stream->status() == QTextStream::WriteFailed;
    datei.schliesse();
    if (fehler) wirf_schreibfehler(datei, methode);
}

// Returns the number of networks counted for the file. Cancelling during the search for the head
// letter returns 0 before the file is opened, so an existing file keeps its content; cancelling in
// the main loop still closes the elements and returns the count so far.
int CGGDatensaetze::exportiere_xml(const CQString& dateiname, uint32_t jahr, const CQString& evunummer,
                                   unsigned modus, const CQString& schema, CCBaseLog* log)
{
    static const char* const METHODE = "exportiere_xml";
    setze_dezimal_trennzeichen(',');
    // Keeps the mode as passed in, because the search for the head letter may rewrite modus.
    const unsigned modus_argument = modus;
    const bool voll = modus >= 10;
    const bool ns_melden = melde_ns_stoerungen();

    const std::optional<CQString> kopf = waehle_kopfbuchstabe(schema, modus, jahr, evunummer, log, in_gruppe);
    if (!kopf) return 0;
    const CQString& kopfbuchstabe = *kopf;

    CQIODatei datei(dateiname);
    oeffne_netz_schreibdatei(datei, METHODE);
    int anzahl = 0;
    {
        // Declared before the writer and therefore destroyed after it: the switch goes back on
        // only when the writer is gone.
        CLeereWerteDanach danach;
        CXmlSchreiber x(datei, nullptr, modus, jahr, CQString(), NETZDATEN, 0,
                        static_cast<int>(gib_kundenversion()), kopfbuchstabe);
        // The short form writes elements for empty values, the full form drops them.
        CXmlSchreiber::setze_leere_werte_schreiben(!voll);

        const CNetzVektor netze = gib_netze_nach_jahr();
        if (log) log->setze_gesamtschritte(static_cast<unsigned>(netze.size()));
        // Empty until the first network is written, so that one gets its year whatever the value
        // is.
        std::optional<uint32_t> letztes_jahr;
        unsigned schritt = 0;
        for (const CNetzZeiger& eintrag : netze) {
            // Skipped networks count as steps too, because the total set above is the size of the
            // whole list.
            if (log) log->setze_fortschritt(++schritt);
            if (abgebrochen(log)) break;
            // Virtual networks are settled before the filters: year, operator and schema are not
            // compared for them. Mode 0 or a missing parent network leaves them out.
            if (auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(eintrag)) {
                if (modus_argument != 0 && virtuell->gib_mutternetz()) {
                    ++anzahl;
                    schreibe_netz_xml(virtuell, voll);
                }
                continue;
            }
            auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
            if (!netz) continue;
            const CSchluessel& k = netz->schluessel;
            bool gewaehlt = im_schema(schema, *netz);
            if (gewaehlt && voll) {
                // In the full form year 0 and an empty operator number act as wildcards.
                gewaehlt = (jahr == 0 || k.jahr == jahr) && (evunummer.isEmpty() || k.evunummer == evunummer);
            } else if (gewaehlt) {
                // The short form needs an exact year, and "0000" stands for all operators. High
                // and extra-high voltage networks of schema FNN_A are left out.
                gewaehlt = k.jahr == jahr && (k.evunummer == evunummer || evunummer == QLatin1String("0000")) &&
                           in_gruppe(modus, *netz) &&
                           !(netz->fschema == E_SCHEMA_FNN_A && (netz->ist_hochspannung() || netz->ist_hoechstspannung()));
                // Low-voltage networks in OA or OB drop out before 2015 unless the setting is on
                // or the network number starts with "XUEV_NS". With the setting off, number "N1"
                // is skipped for 2014 and written for 2015.
                if (gewaehlt && netz->ist_oe_schema() && netz->ist_niederspannung() && !ns_melden && jahr < 2015 &&
                    !k.netz_nr.startsWith(QLatin1String("XUEV_NS")))
                    gewaehlt = false;
            }
            if (!gewaehlt) continue;
            ++anzahl;
            // Compares with the previous written network only, so one heading per year depends on
            // the list being grouped by year: 2012, 2012, 2013 gives two headings.
            if (!letztes_jahr || *letztes_jahr != k.jahr) {
                schreibe_berichtsjahr(x, k.jahr);
                letztes_jahr = k.jahr;
            }
            schreibe_netz_xml(netz, voll);
        }
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(datei, METHODE);
    return anzahl;
}

// Writes the short form of those networks of the year whose operator number passes ist_summen_evu.
// The year is written even if no network qualifies, and the head gets an empty letter and customer
// version 0.
int CGGDatensaetze::exportiere_xml_anonym(const CQString& dateiname, uint32_t jahr)
{
    static const char* const METHODE = "exportiere_xml_anonym";
    setze_dezimal_trennzeichen(',');
    CQIODatei datei(dateiname);
    oeffne_netz_schreibdatei(datei, METHODE);
    int anzahl = 0;
    {
        CLeereWerteDanach danach;
        CXmlSchreiber x(datei, nullptr, 0, jahr, CQString(), NETZDATEN, 0, 0, CQString());
        CXmlSchreiber::setze_leere_werte_schreiben(true);
        schreibe_berichtsjahr(x, jahr);
        for (const std::shared_ptr<CGGDatensatz>& netz : gib_netze_des_jahres(jahr)) {
            if (!ist_summen_evu(netz->schluessel.evunummer)) continue;
            ++anzahl;
            schreibe_netz_xml(netz, false);
        }
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(datei, METHODE);
    return anzahl;
}

// Returns false only for a null network, before the file is touched.
bool CGGDatensaetze::exportiere_netz_xml(const std::shared_ptr<CGGDatensatz>& netz, const CQString& dateiname,
                                         const CQString& stylesheet, bool vollformat)
{
    static const char* const METHODE = "exportiere_netz_xml";
    if (!netz) return false;
    setze_dezimal_trennzeichen(',');
    CQIODatei datei(dateiname);
    oeffne_netz_schreibdatei(datei, METHODE);
    {
        // Follows the numbering of the other exports: a network in OA or OB gives 1, others 0, and
        // the full form adds 10. An OB network in full form is mode 11.
        const unsigned modus = (netz->ist_oe_schema() ? 1u : 0u) + (vollformat ? 10u : 0u);
        CXmlSchreiber x(datei, nullptr, modus, netz->schluessel.jahr, stylesheet, NETZDATEN, 0,
                        static_cast<int>(gib_kundenversion()), CQString());
        CXmlSchreiber::setze_leere_werte_schreiben(false);
        schreibe_berichtsjahr(x, netz->schluessel.jahr);
        schreibe_netz_xml(netz, vollformat);
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(datei, METHODE);
    return true;
}

std::pair<int, int> CGGDatensaetze::importiere_xml(const CQString& dateiname, CCBaseLog* log)
{
    static const char* const METHODE = "importiere_xml";
    const CQString zeile(tr("Importiere Netze aus %1").arg(dateiname));
    if (log)
        log->neue_textzeile(zeile, 0);
    else
        protokolliere_meldung(E_INFO, funktion_klasse(), CQString(METHODE), zeile);
    const SNetzXmlEinlesung ergebnis = lies_netz_xml(dateiname, log);
    // The unfinished network already sits in the collection, so it is reported while its key is at
    // hand and then taken out.
    if (ergebnis.unvollstaendig) {
        const CSchluessel& k = ergebnis.unvollstaendig->schluessel;
        protokolliere_meldung(E_EINGABEFEHLER, funktion_klasse(), CQString(METHODE),
                              CQString(tr("Netz %1 unvollständig eingelesen! Netz wird entfernt.")
                                           .arg(gib_netztext(k, CQString(), 3, false))));
        protokolliere_meldung(E_EINGABEFEHLER, funktion_klasse(), CQString(METHODE),
                              tr("Fehlerhafte Datei mit dem Standardbrowser überprüfen."));
        entferne_netz(ergebnis.unvollstaendig);
    }
    return {ergebnis.gelesen, ergebnis.uebersprungen};
}
