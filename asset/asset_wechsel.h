// Process-wide settings switched for the time of an export and given back
// on every way out: the XML writer's switch for unset values, the number
// formatter's decimal character and the wait cursor.
#pragma once

#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QChar>

class CLeerwerteWechsel {
public:
    explicit CLeerwerteWechsel(bool an) : falt(CXmlSchreiber::leere_werte_schreiben())
    {
        CXmlSchreiber::setze_leere_werte_schreiben(an);
    }
    ~CLeerwerteWechsel() { CXmlSchreiber::setze_leere_werte_schreiben(falt); }
    CLeerwerteWechsel(const CLeerwerteWechsel&) = delete;
    CLeerwerteWechsel& operator=(const CLeerwerteWechsel&) = delete;

private:
    bool falt;
};

class CAusgabeDezimalzeichenWechsel {
public:
    explicit CAusgabeDezimalzeichenWechsel(QChar zeichen) : falt(setze_ausgabe_dezimalzeichen(zeichen)) {}
    ~CAusgabeDezimalzeichenWechsel() { setze_ausgabe_dezimalzeichen(falt); }
    CAusgabeDezimalzeichenWechsel(const CAusgabeDezimalzeichenWechsel&) = delete;
    CAusgabeDezimalzeichenWechsel& operator=(const CAusgabeDezimalzeichenWechsel&) = delete;

private:
    QChar falt;
};

class CWartecursor {
public:
    CWartecursor() { setze_wartecursor(true, false); }
    ~CWartecursor() { setze_wartecursor(false, false); }
    CWartecursor(const CWartecursor&) = delete;
    CWartecursor& operator=(const CWartecursor&) = delete;
};
