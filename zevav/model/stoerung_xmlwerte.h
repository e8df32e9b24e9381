// Value writers shared by the sections of the fault element: the number
// forms the writer lacks, the translated yes/no text, the scope of the
// write-all switch, and the per-location customer block.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <cstdint>

class CStoerung;
class CVDNFehlerort;
struct SStoerungXml;

// Integer always written; 99999999 gives an empty element.
void schreibe_zahl_immer(CXmlSchreiber& w, const CQString& name, int32_t wert,
                         const CXmlAttribute& attribute = CXmlAttribute());
// Number with the configured decimals where 0 is a value: 99999999 is left
// out, or written empty while the write-all switch is on.
void schreibe_kommazahl(CXmlSchreiber& w, const CQString& name, double wert,
                        const CXmlAttribute& attribute = CXmlAttribute());
// "Ja" / "Nein", translated.
CQString gib_xml_ja_nein_text(bool wert);
// A flag element "Ja"/"Nein" with the translated word as attribute "text".
void schreibe_ja_nein_mit_text(CXmlSchreiber& w, const CQString& name, bool wert);

// Switches the writer's write-all switch for its lifetime and restores the
// state it found.
class CAlleWerteSchreiben {
public:
    explicit CAlleWerteSchreiben(bool an) : fvorher(CXmlSchreiber::leere_werte_schreiben())
    {
        CXmlSchreiber::setze_leere_werte_schreiben(an);
    }
    ~CAlleWerteSchreiben() { CXmlSchreiber::setze_leere_werte_schreiben(fvorher); }
    CAlleWerteSchreiben(const CAlleWerteSchreiben&) = delete;
    CAlleWerteSchreiben& operator=(const CAlleWerteSchreiben&) = delete;

private:
    const bool fvorher;
};

// Element names of the eight Austrian customer groups (0 urban to 7
// others); the minute values append "_minuten".
const char* gib_kundengruppe_element(int gruppe);
// The fault's network record is of voltage group 6 or 7; without one the
// fault's own group decides.
bool ist_netz_hoechstspannung(const CStoerung& stoerung);

// "Schaeden_EI" of a location: fschaden, "-" when unset, with the text of
// the damage flag; left out for a planned first cause without location
// code.
void schreibe_schaeden_ei(SStoerungXml& x, const CVDNFehlerort& fehlerort);

// The customer block at the end of one "Fehlerort" element (own format
// only; the element is the innermost open one).
void schreibe_stoerung_kunden_fehlerort(SStoerungXml& x, const CVDNFehlerort& fehlerort);
