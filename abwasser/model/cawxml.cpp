/*
 * Writes sewage networks and faults as XML, either a whole collection or a single record per file.
 * An export function builds the frame and opens the file, and the element functions then write
 * into the current writer instead of taking one as a parameter. General details come first, then
 * the remaining columns, then longer texts and, for faults, the documents. Collection exports
 * complete records held in summary form before writing them; single exports write a record as it
 * is held.
 */
#include "abwasser/model/cawxml.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawdokument.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"

#include <algorithm>

namespace {

CQString spaltenname(const CDBTabelle* t, unsigned spalte)
{
    return t != nullptr ? t->gib_spaltenname(spalte) : CQString("?col index?");
}

// Integers: decimal digits, an unset value as empty element.
void schreibe_ganzzahl(CXmlSchreiber& x, const CQString& name, unsigned, int wert)
{
    x.schreibe_element(name, wert == CSektorDatensatz::kNichtGesetzt ? CQString() : CQString(QString::number(wert)));
}

// The details of a record held in summary form; the error text of reading.
template <class T, class F>
CQString lies_details(T& datensatz, F lies)
{
    // A record already read, or one with a negative id such as the -1 of a new fault, is written
    // with the values in memory. The empty text returned here means no error, and it is also the
    // result when there is no database access.
    if (datensatz.ist_daten_gelesen() || datensatz.gib_id() < 0) return CQString();
    CAWDatenbankZugriff* zugriff = gib_aw_datenbank_zugriff();
    return zugriff != nullptr ? lies(*zugriff, datensatz) : CQString();
}

// Negative years become 0; a plain cast would turn -1 into a huge unsigned year in the file head.
unsigned berichtsjahr(int jahr) { return static_cast<unsigned>(std::max(0, jahr)); }

}  // namespace

unsigned gib_aw_xml_formatart(bool erweitert)
{
    return erweitert ? AW_XML_ERWEITERT : AW_XML_EINFACH;
}

SSektorXmlRahmen gib_aw_xml_rahmen(bool erweitert, unsigned jahr, const CQString& stylesheet,
                                   const CQString& abschnitt)
{
    SSektorXmlRahmen rahmen;
    rahmen.formatart = gib_aw_xml_formatart(erweitert);
    rahmen.berichtsjahr = jahr;
    rahmen.stylesheet = stylesheet;
    rahmen.abschnitt = abschnitt;
    rahmen.sparte = AW_XML_SPARTE;
    rahmen.kundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    return rahmen;
}

// The flag is unnamed because it does not change the element: plain and exchange format differ
// here only in the frame built by gib_aw_xml_rahmen.
bool schreibe_aw_netz_element(const CAWNetz& netz, bool)
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (x == nullptr) return false;
    const CDBTabelle* t = netz.gib_daten().gib_tabelle();
    // A record whose value store has no table still gets its column names from the general table
    // definition.
    if (t == nullptr) t = gib_aw_tabelle(e_t_AWnetze);
    const CQString element("Netz");
    x->oeffne_element(CQString("Netzdaten"), element);
    x->oeffne_element(element, CQString("Allgemeine_Angaben"));

    const CAWSchluessel& schluessel = netz.gib_schluessel();
    int jahr = netz.gib_int(e_an_i_jahr);
    // The year column can be unset while the key has a year. With an unset column and a key for
    // 2023, 2023 is written.
    if (jahr == CSektorDatensatz::kNichtGesetzt) jahr = static_cast<int>(schluessel.gib_jahr());
    x->schreibe_element_int_wenn_wert(spaltenname(t, e_an_i_jahr), jahr);
    x->schreibe_element_wenn_text(CQString("Netzbetreibernummer"), schluessel.gib_evunr());
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"), gib_netzbetreibername(schluessel.gib_evunr()));
    x->schreibe_element_wenn_text(CQString("Netznummer"), schluessel.gib_netz_nr());
    x->schreibe_element_wenn_text(spaltenname(t, e_an_s_netzname), CQString(netz.gib_string(e_an_s_netzname)));

    x->oeffne_element(element, CQString("Daten"));
    SSektorXmlSpaltenregeln regeln;
    // These two columns already stand under Allgemeine_Angaben and would otherwise appear a second
    // time under Daten.
    regeln.ausser = {e_an_i_jahr, e_an_s_netzname};
    regeln.schreibe_int = schreibe_ganzzahl;
    schreibe_sektor_spalten(*x, netz.gib_daten(), regeln);

    if (!netz.gib_kommentar().isEmpty())
        schreibe_sektor_zeilen(*x, element, spaltenname(t, e_an_x_kommentar), netz.gib_kommentar());
    return true;
}

bool schreibe_aw_stoerung_element(const CAWStoerung& stoerung, bool)
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (x == nullptr) return false;
    const CDBTabelle* t = stoerung.gib_daten().gib_tabelle();
    if (t == nullptr) t = gib_aw_tabelle(e_t_AWstoerungen);
    const CQString element("AbwasserStoerung");
    x->oeffne_element(CQString("Stoerungsdaten"), element);
    x->oeffne_element(element, CQString("Allgemeine_Angaben"));

    const CAWSchluessel& schluessel = stoerung.gib_schluessel();
    x->schreibe_element_wenn_text(CQString("Netzbetreibernummer"), schluessel.gib_evunr());
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"), gib_netzbetreibername(schluessel.gib_evunr()));
    x->schreibe_element_int_wenn_wert(spaltenname(t, e_as_i_jahr), stoerung.gib_int(e_as_i_jahr));
    x->schreibe_element_wenn_text(CQString("Netznummer"), schluessel.gib_netz_nr());
    // The name comes from the linked network, so its column name is taken from the network table
    // and not from t. Without a link the name is left out, while the network number still comes
    // from the key.
    if (const CAWNetz* netz = stoerung.gib_netz())
        x->schreibe_element_wenn_text(spaltenname(gib_aw_tabelle(e_t_AWnetze), e_an_s_netzname),
                                      CQString(netz->gib_string(e_an_s_netzname)));
    x->schreibe_element_wenn_text(spaltenname(t, e_as_s_nummer), stoerung.gib_string(e_as_s_nummer));

    x->oeffne_element(element, CQString("Daten"));
    SSektorXmlSpaltenregeln regeln;
    // The operator number is left out as well, since it was written above from the key under its
    // own element name.
    regeln.ausser = {e_as_i_jahr, e_as_s_nummer, e_as_s_evunummer};
    regeln.ja_nein = true;
    regeln.schreibe_int = schreibe_ganzzahl;
    schreibe_sektor_spalten(*x, stoerung.gib_daten(), regeln);
    // Goes back to the level of the fault element, so that the texts that follow do not end up
    // inside Daten. The same step is repeated after each text for whatever comes next.
    x->oeffne_element(element, CQString());

    const CQString bemerkung = stoerung.gib_bemerkung();
    if (!bemerkung.isEmpty()) {
        x->schreibe_mehrzeilig(CQString("Bemerkung"), bemerkung);
        x->oeffne_element(element, CQString());
    }
    const CQString meldetext = stoerung.gib_meldetext();
    if (!meldetext.isEmpty()) {
        schreibe_sektor_zeilen(*x, element, CQString("Meldetext"), meldetext);
        x->oeffne_element(element, CQString());
    }
    stoerung.gib_dokumente().schreibe_dokumente_xml(*x);
    return true;
}

int exportiere_aw_netze_xml(const CQString& datei, int jahr, int, bool erweitert)
{
    // A copy of the list, so the count and the indexes used below stay matched even if reading
    // details changes the collection. The networks themselves are not copied and must live until
    // the export ends.
    const CAWNetze::Netzliste netze = CAWNetze::gib_netzliste();
    const SSektorXmlRahmen rahmen = gib_aw_xml_rahmen(erweitert, berichtsjahr(jahr), CQString(), CQString("Netzdaten"));
    return exportiere_sektor_sammlung(datei, rahmen, CQString("exportiere_xml"), static_cast<int>(netze.size()),
                                      nullptr, [&](int i) {
                                          CAWNetz& netz = *netze[static_cast<size_t>(i)];
                                          // Must run before the element is written, or a summary
                                          // record would go out without its details. A read error
                                          // does not stop the export: the record is written with
                                          // what it holds, and the text is handed back for the
                                          // report at the end.
                                          const CQString fehler = lies_details(
                                              netz, [](CAWDatenbankZugriff& z, CAWNetz& n) { return z.read_from_db(n); });
                                          schreibe_aw_netz_element(netz, erweitert);
                                          return fehler;
                                      });
}

int exportiere_aw_stoerungen_xml(const CQString& datei, int jahr, int, bool erweitert)
{
    // Copied on purpose, as gib_stoerungsliste returns a reference to the live list, and an append
    // during the export could move its entries.
    const std::vector<CAWStoerung*> stoerungen = CAWStoerung::gib_stoerungsliste();
    const SSektorXmlRahmen rahmen =
        gib_aw_xml_rahmen(erweitert, berichtsjahr(jahr), CQString(), CQString("Stoerungsdaten"));
    return exportiere_sektor_sammlung(
        datei, rahmen, CQString("exportiere_xml"), static_cast<int>(stoerungen.size()), nullptr, [&](int i) {
            CAWStoerung& s = *stoerungen[static_cast<size_t>(i)];
            const CQString fehler =
                lies_details(s, [](CAWDatenbankZugriff& z, CAWStoerung& st) { return z.lies_stoerungsdaten(st); });
            schreibe_aw_stoerung_element(s, erweitert);
            return fehler;
        });
}

bool exportiere_aw_netz_xml(const CAWNetz& netz, const CQString& datei, const CQString& stylesheet, bool erweitert)
{
    // Has to exist before the element is written, because schreibe_aw_netz_element looks up the
    // current writer and writes nothing without one.
    CSektorXmlDatei xml(datei, gib_aw_xml_rahmen(erweitert, netz.gib_jahr(), stylesheet, CQString("Netzdaten")),
                        CQString("exportiere_netz_xml"));
    // No details are read here, so the caller must pass a network that is already complete.
    schreibe_aw_netz_element(netz, erweitert);
    xml.beende();
    return true;
}

bool exportiere_aw_stoerung_xml(const CAWStoerung& stoerung, const CQString& datei, const CQString& stylesheet,
                                bool erweitert)
{
    // The year in the file head comes from the fault's key, whereas the element takes it from the
    // column e_as_i_jahr; setze_jahr keeps the two equal.
    CSektorXmlDatei xml(datei, gib_aw_xml_rahmen(erweitert, stoerung.gib_jahr(), stylesheet, CQString("Stoerungsdaten")),
                        CQString("exportiere_stoerung_xml"));
    schreibe_aw_stoerung_element(stoerung, erweitert);
    // Finishes the file after its last element; nothing may be written to it afterwards.
    xml.beende();
    return true;
}
