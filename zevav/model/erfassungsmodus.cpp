/*
 * Reads and writes one application setting, registering the settings before each access, and lets
 * a guard object write back the value it found at construction once it goes out of scope.
 */
#include "zevav/model/erfassungsmodus.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"

namespace {

const char* const schluessel_erfassungsmodus = "/Orvesta/Erfassungsmodus";

}  // namespace

unsigned gib_erfassungsmodus()
{
    registriere_anwendung_einstellungen();
    return gib_uint_einstellung(schluessel_erfassungsmodus);
}

void setze_erfassungsmodus(unsigned modus)
{
    registriere_anwendung_einstellungen();
    setze_einstellung_wert(schluessel_erfassungsmodus, modus);
}

unsigned gib_variantenmodus_a(unsigned m0)
{
    // Mode 4 therefore yields 0 here and 1 in gib_variantenmodus_b.
    return (m0 == 2 || m0 == 3) ? 2u : 0u;
}

unsigned gib_variantenmodus_b(unsigned m0)
{
    return (m0 == 2 || m0 == 3) ? 3u : 1u;
}

CErfassungsmodusSicherung::CErfassungsmodusSicherung() : falt(gib_erfassungsmodus()) {}

CErfassungsmodusSicherung::~CErfassungsmodusSicherung()
{
    setze_erfassungsmodus(falt);
}
