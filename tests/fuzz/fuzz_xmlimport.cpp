// The exchange XML import handler (CXmlParser): the input is read as a
// fault file and as a network file, with one network of the seed files'
// key loaded so that faults are taken over.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzxml_datei.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/xmlparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "import.xml"));
    CSessionVars::gib_instanz().setze_modus_wert(1);
    CSchluessel schluessel;
    schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    schluessel.sternpunkt = static_cast<ESternpunkt>(2);
    schluessel.netzart = static_cast<ENetzart>(2);
    schluessel.erdschluss = static_cast<EErdschlusserfassung>(1);
    schluessel.erdseil = static_cast<EErdseil>(0);
    schluessel.evunummer = CQString("10042");
    schluessel.netz_nr = CQString("1");
    schluessel.jahr = 2020;
    CGGDatensaetze::neuesNetz(schluessel)->setze_schema(1);
    try {
        SStoerungXmlLeseauftrag auftrag;
        auftrag.datei = pfad;
        const SStoerungXmlLesung lesung = lies_stoerungen_xml(auftrag);
        (void)lesung;
        lies_netz_xml(pfad, nullptr);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    // Each input starts from an empty store.
    CXmlParser::leere_importierte_stoerungen();
    while (!gib_alle_stoerungen().empty()) delete gib_alle_stoerungen().back();
    leere_netze();
    return 0;
}
