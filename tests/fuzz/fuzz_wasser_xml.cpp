// The water exchange XML reader (CWasserXmlParser): the input is read as a
// network file and as a fault file, with one network of the seed files
// loaded so that faults are taken over.
#include "tests/fuzz/fuzzhilfe.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserxmlparser.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_dvgwtags.h"

#include "sektor/csektorxml.h"

#include "foundation/core/cfehler.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    registriere_wasser_einstellungen();
    static orvesta::test::wassermodell::CWasserTestZugriff beschreibung;
    static CWasserDVGWTags tags = [] {
        CWasserDVGWTags t;
        t.lies_datei(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/wasser_dvgwtags.inf"));
        return t;
    }();
    setze_wasser_dvgw_tags(&tags);
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "wasser.xml"));
    try {
        CWasserNetze::neuesNetz(CWasserSchluessel(2, CQString("0815"), CQString("17"), 2021));
        for (bool netze : {true, false}) {
            CWasserXmlParser parser;
            parser.setze_modus(netze);
            CQString fehler;
            lese_sektor_xml(pfad, parser, &fehler);
            // What the document left open goes, as the imports do.
            if (CWasserNetz* offen = parser.gib_offenes_netz()) {
                CWasserNetze::entferne_netz(offen);
                delete offen;
            }
            if (CWasserStoerung* offen = parser.gib_offene_stoerung()) {
                CWasserStoerungen::melde_stoerung_ab(offen);
                delete offen;
            }
        }
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    // Each input starts from an empty store.
    CWasserStoerungen::loesche_alle_stoerungen();
    CWasserNetze::loesche_alle();
    return 0;
}

QT_WARNING_POP
