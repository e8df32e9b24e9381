// The SAP CSV fault file of customer version 3 converted into the exchange
// XML: whatever the rows hold, the document written is well-formed and holds
// exactly the faults counted, and the decimal separator is restored.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/master/imports/droenmel_sap.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cschluessel.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/dezimaltrennzeichen.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cstdlib>

namespace {

// Low-voltage networks N1 and N2 of operator 1064 in 2023 and 2024, in
// memory.
void lege_netze_an()
{
    static const bool fertig = [] {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        for (uint32_t jahr : {2023u, 2024u})
            for (const char* nr : {"N1", "N2"}) {
                CSchluessel k;
                k.jahr = jahr;
                k.evunummer = CQString("1064");
                k.netz_nr = CQString(nr);
                k.spgruppe = static_cast<ESpannungsgruppe>(0);
                k.netzart = static_cast<ENetzart>(2);
                try {
                    CGGDatensaetze::neuesNetz(k);
                } catch (const CFehlerBasis&) {
                }
            }
        return true;
    }();
    (void)fertig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    lege_netze_an();
    const CQString csv(orvesta_fuzz::schreibe_eingabe(daten, groesse, "sap.csv"));
    const CQString xml = gib_sap_xml_pfad(csv);
    const char trenner = gib_dezimal_trennzeichen();
    int anzahl = -1;
    try {
        anzahl = exportiere_csv_sf(csv, xml);
    } catch (const CFehlerBasis&) {
        std::abort();
    }
    if (gib_dezimal_trennzeichen() != trenner) std::abort();
    QFile datei(xml);
    if (!datei.open(QIODevice::ReadOnly)) std::abort();
    QXmlStreamReader leser(&datei);
    int stoerungen = 0;
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == QLatin1String("Stoerung")) ++stoerungen;
    }
    if (leser.hasError() || stoerungen != anzahl) std::abort();
    return 0;
}
