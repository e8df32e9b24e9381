// The fault import operations' run of the exchange XML reader.
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/xml_direktleser.h"
#include "zevav/model/xmlparser.h"

#include "zevav/model/cstoerung.h"

#include "foundation/gui/ccbaselog.h"

#include <QFile>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <memory>

// Reads faults from an XML file, or from a source the caller brings, and returns the counts with
// the fault the parser still holds at the end. One CXmlParser takes the job's settings first; then
// the direct reader or Qt's SAX reader feeds it, and the counters are copied out. Log, import flag
// and counters are static members of CXmlParser, so all runs share them. The macro silences the
// warnings about Qt's deprecated SAX classes.
QT_WARNING_DISABLE_DEPRECATED

CStoerung* CXmlParser::uebernimm_stoerung()
{
    // Ownership passes to the caller: the member is cleared, so a second call returns null.
    CStoerung* s = fstoerung;
    fstoerung = nullptr;
    return s;
}

SStoerungXmlLesung lies_stoerungen_xml(const SStoerungXmlLeseauftrag& auftrag)
{
    SStoerungXmlLesung lesung;
    // Declared before the source built on it, so the file outlives that source; with the caller's
    // own source it stays unopened here.
    QFile datei(auftrag.datei);
    std::unique_ptr<QXmlInputSource> eigene;
    QXmlInputSource* quelle = auftrag.quelle;
    if (quelle == nullptr) {
        if (!datei.open(QIODevice::ReadOnly)) return lesung;
        eigene = std::make_unique<QXmlInputSource>(&datei);
        quelle = eigene.get();
    }

    CXmlParser parser;
    CXmlParser::setze_import_protokoll(auftrag.log);
    if (auftrag.option1) {
        parser.setze_fortschritt(auftrag.dialog);
        parser.setze_zaehler_start(auftrag.versatz);
        parser.setze_protokollfenster(false);
    }
    parser.setze_netzdaten(false);
    CXmlParser::setze_import_flag(false);
    parser.bereite_vor(quelle, auftrag.datei);
    // A file the direct reader takes goes through it; a cancel from the
    // progress display empties the input source, which only Qt's reader
    // sees. The handler reads no attribute but "desc".
    const bool direkt = eigene && !(auftrag.option1 && auftrag.dialog != nullptr) &&
                        lies_xml_datei_direkt(auftrag.datei, parser, &parser, "desc");
    if (!direkt) {
        QXmlSimpleReader leser;
        leser.setContentHandler(&parser);
        leser.setErrorHandler(&parser);
        leser.parse(quelle);
    }
    // Has to run before the counters below are copied.
    CXmlParser::reiche_stapel_weiter(true);
    CXmlParser::setze_import_protokoll(nullptr);

    lesung.zaehler.gelesen = CXmlParser::fanz_importiert;
    lesung.zaehler.uebersprungen = CXmlParser::fanz_ueberlesen;
    lesung.zaehler.zusammengefuehrt = CXmlParser::fanz_ueberschrieben;
    lesung.zaehler.neu_nummeriert = CXmlParser::fanz_umbenannt;
    lesung.zaehler.pruefung_ok = CXmlParser::fanz_pruefung_ok;
    lesung.zaehler.pruefung_fehler = CXmlParser::fanz_pruefung_fehler;
    // besitz owns the fault; unvollstaendig is a plain pointer to the same object and is valid no
    // longer than besitz holds it.
    lesung.besitz.reset(parser.uebernimm_stoerung());
    lesung.unvollstaendig = lesung.besitz.get();
    return lesung;
}
