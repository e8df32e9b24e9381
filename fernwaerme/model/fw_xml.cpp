/*
 * Writes networks and faults as exchange XML, as a whole collection or as a single record. An
 * export first builds the frame with gib_fw_xml_rahmen; the record writers then fetch the current
 * CXmlSchreiber themselves, so they must run while one is active. The collection exports also read
 * missing details from the database just before a record is written, whereas the single exports
 * write what the record holds in memory.
 */
#include "fernwaerme/model/fw_xml.h"

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwdokument.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"

namespace {

CQString spaltenname(const CDBTabelle* t, unsigned spalte)
{
    return t != nullptr ? t->gib_spaltenname(spalte) : CQString("?col index?");
}

// Integers: decimal digits, an unset value as an empty element.
void schreibe_ganzzahl(CXmlSchreiber& x, const CQString& name, unsigned, int wert)
{
    x.schreibe_element(name, wert == CSektorDatensatz::kNichtGesetzt ? CQString() : CQString(QString::number(wert)));
}

// The record's own table description comes first; the one found by number serves only records
// without it. The result can still be null, which spaltenname allows for.
const CDBTabelle* tabelle_von(const CSektorDatensatz& satz, unsigned tabelle)
{
    const CDBTabelle* t = satz.gib_daten().gib_tabelle();
    return t != nullptr ? t : gib_fw_tabelle(tabelle);
}

// The details of a record not yet read; the error text of reading.
template <class T, class F>
CQString lies_details(T& satz, F lies)
{
    // A record already loaded or with a negative id, say -1, is not read. The empty text returned
    // then is the same as after a read without error, as it also is when there is no database
    // access.
    if (satz.ist_geladen() || satz.gib_id() < 0) return CQString();
    CFWDatenbankZugriff* zugriff = gib_fw_datenbank_zugriff();
    return zugriff != nullptr ? lies(*zugriff, satz) : CQString();
}

}  // namespace

// Shared by all four exports. The collection exports pass the caller's year and no stylesheet, the
// single exports the record's own year and the caller's stylesheet.
SSektorXmlRahmen gib_fw_xml_rahmen(bool tauschformat, unsigned jahr, const CQString& stylesheet,
                                   const CQString& abschnitt)
{
    SSektorXmlRahmen rahmen;
    rahmen.formatart = tauschformat ? FW_XML_ERWEITERT : FW_XML_EINFACH;
    rahmen.berichtsjahr = jahr;
    rahmen.stylesheet = stylesheet;
    rahmen.abschnitt = abschnitt;
    rahmen.sparte = FW_XML_SPARTE;
    rahmen.kundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    rahmen.nur_lf = false;
    return rahmen;
}

// The unnamed flag has no influence on the record's content; the format choice acts through the
// frame alone. The result is false only when no writer is active, and then nothing is written.
bool schreibe_fw_netz_xml(const CFWNetz& netz, bool)
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (x == nullptr) return false;
    const CDBTabelle* t = tabelle_von(netz, e_t_FWnetze);
    const CQString element("Netz");
    x->oeffne_element(CQString("Netzdaten"), element);
    x->oeffne_element(element, CQString("Allgemeine_Angaben"));

    const CFWSchluessel& schluessel = netz.gib_schluessel();
    int jahr = netz.gib_int(e_fn_i_jahr);
    // The year column goes first and the key's year fills in: with the column unset and 2021 in
    // the key, 2021 is written.
    if (jahr == CSektorDatensatz::kNichtGesetzt) jahr = static_cast<int>(schluessel.gib_jahr());
    x->schreibe_element_int_wenn_wert(spaltenname(t, e_fn_i_jahr), jahr);
    x->schreibe_element_wenn_text(CQString("Netzbetreibernummer"), schluessel.gib_evunr());
    // The name is not taken from the record but looked up by the key's operator number in the
    // directory that importiere_fw_netzbetreiber fills.
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"), CFWNetze::gib_netzbetreibername(schluessel.gib_evunr()));
    x->schreibe_element_wenn_text(CQString("Netznummer"), schluessel.gib_netz_nr());
    x->schreibe_element_wenn_text(spaltenname(t, e_fn_s_netzname), netz.gib_string(e_fn_s_netzname));

    x->oeffne_element(element, CQString("Daten"));
    SSektorXmlSpaltenregeln regeln;
    // These two columns were handled under the general data above and would otherwise appear a
    // second time.
    regeln.ausser = {e_fn_i_jahr, e_fn_s_netzname};
    regeln.schreibe_int = schreibe_ganzzahl;
    schreibe_sektor_spalten(*x, netz.gib_daten(), regeln);

    if (!netz.gib_kommentar().isEmpty())
        schreibe_sektor_zeilen(*x, element, spaltenname(t, e_fn_x_kommentar), netz.gib_kommentar());
    return true;
}

bool schreibe_fw_stoerung_xml(const CFWStoerung& stoerung, bool)
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (x == nullptr) return false;
    const CDBTabelle* t = tabelle_von(stoerung, e_t_FWstoerungen);
    const CQString element("FernwaermeStoerung");
    x->oeffne_element(CQString("Stoerungsdaten"), element);
    x->oeffne_element(element, CQString("Allgemeine_Angaben"));

    const CFWSchluessel& schluessel = stoerung.gib_schluessel();
    x->schreibe_element_wenn_text(CQString("Netzbetreibernummer"), schluessel.gib_evunr());
    x->schreibe_element_wenn_text(CQString("Netzbetreibername"), CFWNetze::gib_netzbetreibername(schluessel.gib_evunr()));
    // Unlike for networks, only the column counts here; the key's year does not step in when it is
    // unset.
    x->schreibe_element_int_wenn_wert(spaltenname(t, e_fs_i_jahr), stoerung.gib_int(e_fs_i_jahr));
    x->schreibe_element_wenn_text(CQString("Netznummer"), schluessel.gib_netz_nr());
    // The name belongs to the linked network, so its column name comes from the network table and
    // not from t. Without a linked network the element is left out.
    if (const CFWNetz* netz = stoerung.gib_netz())
        x->schreibe_element_wenn_text(spaltenname(gib_fw_tabelle(e_t_FWnetze), e_fn_s_netzname),
                                      netz->gib_string(e_fn_s_netzname));
    x->schreibe_element_wenn_text(spaltenname(t, e_fs_s_nummer), stoerung.gib_string(e_fs_s_nummer));

    x->oeffne_element(element, CQString("Daten"));
    SSektorXmlSpaltenregeln regeln;
    // Year and fault number were handled above. The operator number column is left out as well;
    // the number is written from the key as Netzbetreibernummer.
    regeln.ausser = {e_fs_i_jahr, e_fs_s_nummer, e_fs_s_evunummer};
    regeln.ja_nein = true;
    regeln.schreibe_int = schreibe_ganzzahl;
    schreibe_sektor_spalten(*x, stoerung.gib_daten(), regeln);
    // Called without a child name after the columns and again after each optional block, so that
    // what follows starts from the same level whether or not remark and message text were written.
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
    if (const CFWDokument* dokumente = stoerung.gib_dokumente()) dokumente->schreibe_xml();
    return true;
}

int exportiere_fw_netze_xml(const CQString& datei, unsigned jahr, bool tauschformat)
{
    const CFWNetze::Netzliste netze = CFWNetze::gib_netze_sortiert();
    return exportiere_sektor_sammlung(
        datei, gib_fw_xml_rahmen(tauschformat, jahr, CQString(), CQString("Netzdaten")), CQString("exportiere_xml"),
        static_cast<int>(netze.size()), nullptr, [&](int i) {
            CFWNetz& netz = *netze[static_cast<size_t>(i)];
            // Must run before the record is written, or its unread columns would be missing from
            // the output. An error text does not stop the writing: the record goes out with what
            // it holds, and the text is returned to the exporter.
            const CQString fehler =
                lies_details(netz, [](CFWDatenbankZugriff& z, CFWNetz& n) { return z.read_from_db(n); });
            schreibe_fw_netz_xml(netz, tauschformat);
            return fehler;
        });
}

int exportiere_fw_stoerungen_xml(const CQString& datei, unsigned jahr, bool tauschformat)
{
    // A copy of the list, taken so that count and indexes stay valid even if reading a fault's
    // details changes the original.
    const std::vector<CFWStoerung*> stoerungen = CFWStoerung::gib_stoerungsliste();
    return exportiere_sektor_sammlung(
        datei, gib_fw_xml_rahmen(tauschformat, jahr, CQString(), CQString("Stoerungsdaten")),
        CQString("exportiere_xml"), static_cast<int>(stoerungen.size()), nullptr, [&](int i) {
            CFWStoerung& s = *stoerungen[static_cast<size_t>(i)];
            // Uses the same read function as CFWStoerungen::lese_aus_db, so a fault loaded there
            // is not read again here.
            const CQString fehler =
                lies_details(s, [](CFWDatenbankZugriff& z, CFWStoerung& st) { return z.lese_stoerung(st); });
            schreibe_fw_stoerung_xml(s, tauschformat);
            return fehler;
        });
}

bool exportiere_fw_netz_xml(const CFWNetz& netz, const CQString& datei, const CQString& stylesheet, bool tauschformat)
{
    // Must exist before the record writer is called, and beende may follow only after it. The
    // function has no false result; failures show as exceptions.
    CSektorXmlDatei xml(datei, gib_fw_xml_rahmen(tauschformat, netz.gib_jahr(), stylesheet, CQString("Netzdaten")),
                        CQString("exportiere_netz_xml"));
    schreibe_fw_netz_xml(netz, tauschformat);
    xml.beende();
    return true;
}

bool exportiere_fw_stoerung_xml(const CFWStoerung& stoerung, const CQString& datei, const CQString& stylesheet,
                                bool tauschformat)
{
    // Same order as for a network: frame, record, beende. The fault is const and no details are
    // fetched, so the caller has to load it beforehand if all columns are wanted.
    CSektorXmlDatei xml(datei,
                        gib_fw_xml_rahmen(tauschformat, stoerung.gib_jahr(), stylesheet, CQString("Stoerungsdaten")),
                        CQString("exportiere_stoerung_xml"));
    schreibe_fw_stoerung_xml(stoerung, tauschformat);
    xml.beende();
    return true;
}
