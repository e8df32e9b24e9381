// The exchange XML operations of the gas records and collections.
#include "gas/model/cgasxml.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/cgasxmlparser.h"

#include "foundation/gui/covmisc.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

// Looks the text up in the translation context "QObject", so free functions outside any Qt class
// get translated too.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// The details of a record not read completely; the error text of reading.
template <class T>
CQString lies_details(T& datensatz)
{
    // A record not stored yet has nothing to read.
    if (datensatz.ist_komplett_eingelesen() || datensatz.gib_id() < 0) return CQString();
    // A missing gas database access is not treated as an error: the empty text is returned and the
    // caller writes the record with the values it holds.
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    return zugriff != nullptr ? zugriff->read_from_db(datensatz) : CQString();
}

}  // namespace

// The flag is unnamed because the element is the same for both values. The target is the current
// writer, so a CGasXml has to be open, as in exportiere_netz_xml.
int CGasNetz::schreibe_xml(bool) const
{
    schreibe_gas_netz_element(*this);
    return 1;
}

// Writes a file holding this one net. The Austrian customer variants take precedence over the
// flag: they get format number 5 whether or not erweitert is set, and with it the root
// "GAS_OE-Daten"; otherwise the flag picks 10 or 1.
int CGasNetz::exportiere_netz_xml(const CQString& datei, const CQString& stylesheet,
                                  bool erweitert) const
{
    const unsigned formatart =
        ist_oesterreich_variante() ? GAS_XML_OESTERREICH : gib_gas_xml_formatart(erweitert);
    // The year is cut off at 0 before the cast, since a negative one would wrap around: -1 would
    // become 4294967295 with 32-bit unsigned. The object must exist before schreibe_xml runs,
    // because its constructor opens the file up to the section.
    CGasXml xml(datei, formatart, static_cast<unsigned>(std::max(0, fschluessel.gib_jahr())),
                stylesheet, CQString("Netzdaten"), CQString("exportiere_netz_xml"));
    schreibe_xml(erweitert);
    xml.beende();
    return 1;
}

bool CGasStoerung::schreibe_xml(bool) const { return schreibe_gas_stoerung_element(*this); }

// Unlike the net export there is no Austrian case here, so the format number is 10 or 1. The
// details are not read from the database at this point; the element shows what the fault holds in
// memory.
bool CGasStoerung::exportiere_stoerung_xml(const CQString& datei, const CQString& stylesheet,
                                           bool erweitert) const
{
    CGasXml xml(datei, gib_gas_xml_formatart(erweitert),
                static_cast<unsigned>(std::max(0, fschluessel.gib_jahr())), stylesheet,
                CQString("Stoerungsdaten"), CQString("exportiere_stoerung_xml"));
    // The fax numbers belong to the operator in the key and are written before the fault element,
    // directly into the section. An empty number leaves its element out. The fault reader lists
    // both names as structure names, so they raise no warning on import.
    CXmlSchreiber& x = xml.gib_schreiber();
    const CQString& evu = fschluessel.gib_evunummer();
    x.schreibe_element_wenn_text(CQString("Fax_Energieaufsicht"),
                                 CGasNetzBetreiberData::gib_fax_energieaufsicht(evu));
    x.schreibe_element_wenn_text(CQString("Fax_DVGW"), CGasNetzBetreiberData::gib_fax_dvgw(evu));
    schreibe_xml(erweitert);
    xml.beende();
    return true;
}

// Writes the nets in sorted order into one file. The callback completes each net just before its
// element is written, so the details need not be loaded beforehand; an error text from reading is
// handed on to the shared routine, and the element is written all the same.
int CGasNetze::exportiere_xml(const CQString& datei, int jahr, bool erweitert,
                              CQLogBase* fortschritt)
{
    const std::vector<CGasNetz*> netze = gib_netze_sortiert();
    const SSektorXmlRahmen rahmen =
        gib_gas_xml_rahmen(gib_gas_xml_formatart(erweitert), static_cast<unsigned>(std::max(0, jahr)),
                           CQString(), CQString("Netzdaten"));
    return exportiere_sektor_sammlung(datei, rahmen, CQString("exportiere_xml"),
                                      static_cast<int>(netze.size()), fortschritt, [&netze](int i) {
                                          CGasNetz& netz = *netze[static_cast<size_t>(i)];
                                          const CQString fehler = lies_details(netz);
                                          netz.schreibe_xml(true);
                                          return fehler;
                                      });
}

// Same course as for the nets, but over the list of loaded faults in its own order and without a
// progress log.
int CGasStoerungen::exportiere_xml(const QString& datei, int jahr, bool erweitert)
{
    const std::vector<CGasStoerung*> stoerungen = CGasStoerung::geladene_stoerungen();
    const SSektorXmlRahmen rahmen =
        gib_gas_xml_rahmen(gib_gas_xml_formatart(erweitert), static_cast<unsigned>(std::max(0, jahr)),
                           CQString(), CQString("Stoerungsdaten"));
    return exportiere_sektor_sammlung(CQString(datei), rahmen, CQString("exportiere_xml"),
                                      static_cast<int>(stoerungen.size()), nullptr,
                                      [&stoerungen](int i) {
                                          CGasStoerung& s = *stoerungen[static_cast<size_t>(i)];
                                          const CQString fehler = lies_details(s);
                                          s.schreibe_xml(true);
                                          return fehler;
                                      });
}

namespace {

// A gas exchange file read in net mode (netze) or fault mode.
std::pair<int, int> importiere_gas_datei(const CQString& datei, CQLogBase* log, bool db_pruefung,
                                         bool netze)
{
    CGasXmlParser parser;
    // The mode has to be set before reading starts, because the parser chooses its element
    // handling and its list of known names by it.
    if (netze)
        parser.setze_netzimport();
    else
        parser.setze_stoerungsimport();
    parser.setze_db_pruefung(db_pruefung);
    SSektorXmlImport auftrag;
    auftrag.start_text = CQString((netze ? tr("Importiere Netze aus %1") : tr("Importiere Störungen aus %1")).arg(datei));
    auftrag.unvollstaendig_text = netze ? tr("Netz %1 unvollständig eingelesen! Netz wird entfernt.")
                                        : tr("Störung %1 unvollständig eingelesen! Störung wird entfernt.");
    // Names the record whose end tag has not been handled yet, for the message about an incomplete
    // record; empty when none is open.
    auftrag.offener_name = [&parser, netze] {
        if (netze) return parser.gib_aktuelles_netz() ? parser.gib_aktuelles_netz()->gib_name(3) : CQString();
        return parser.gib_aktuelle_stoerung() ? parser.gib_aktuelle_stoerung()->gib_name() : CQString();
    };
    // An open net is already a member of the net collection, so it has to leave the collection
    // before it is deleted, or the collection would keep a dangling pointer. For a fault the
    // parser clears its own pointers along with the deletion.
    auftrag.entferne_offenen = [&parser, netze] {
        if (!netze) {
            parser.verwirf_offene_stoerung();
            return;
        }
        CGasNetz* netz = parser.gib_aktuelles_netz();
        CGasNetze::entferne_netz(netz);
        delete netz;
    };
    const std::pair<int, int> zaehler = importiere_sektor_datei(datei, parser, log, auftrag);
    // Nets join the collection under a placeholder key and receive their real key while the file
    // is read, so the index is rebuilt once after the whole file.
    if (netze) CGasNetze::indiziere();
    return zaehler;
}

}  // namespace

std::pair<int, int> CGasNetze::importiere_xml(const CQString& datei, CQLogBase* log,
                                              bool db_pruefung)
{
    return importiere_gas_datei(datei, log, db_pruefung, true);
}

std::pair<int, int> CGasStoerungen::importiere_xml(const CQString& datei, CQLogBase* log,
                                                   bool db_pruefung)
{
    return importiere_gas_datei(datei, log, db_pruefung, false);
}
