/*
 * Guards pick lists against codes their catalogue does not hold. The overloads taking a catalogue
 * name look the catalogue up and pass it on, so a failed lookup ends in the same null test.
 */
#include "gas/forms/gas_katalogauswahl.h"

#include "evaluations/cpopupauswahl.h"
#include "gas/model/cgasinfobasis.h"

bool ist_gas_katalogcode(const CGasInfoBasis* katalog, const CQString& code)
{
    return katalog && !code.isEmpty() && katalog->ist_text1_vorhanden(code);
}

bool ist_gas_katalogcode(const CQString& katalogname, const CQString& code)
{
    return ist_gas_katalogcode(CGasInfoBasis::finde_katalog(katalogname), code);
}

void zeige_gas_katalogcode(CPopupAuswahl* auswahl, const CGasInfoBasis* katalog, const CQString& code)
{
    // An unknown code leaves the earlier text standing, so clear the list first if that matters.
    if (auswahl && ist_gas_katalogcode(katalog, code)) auswahl->setze_text(code);
}

void zeige_gas_katalogcode(CPopupAuswahl* auswahl, const CQString& katalogname, const CQString& code)
{
    zeige_gas_katalogcode(auswahl, CGasInfoBasis::finde_katalog(katalogname), code);
}
