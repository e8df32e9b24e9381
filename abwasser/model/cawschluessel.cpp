#include "abwasser/model/cawschluessel.h"

#include "sektor/csektordatensatz.h"

CAWSchluessel::CAWSchluessel() = default;

CAWSchluessel::CAWSchluessel(const CQString& evunr, const CQString& netz_nr, unsigned int jahr)
    : CBasisSchluessel(CSektorDatensatz::kNichtGesetzt, evunr, netz_nr, static_cast<int>(jahr))
{
}

CAWSchluessel::CAWSchluessel(const CQString& text) : CBasisSchluessel(text)
{
    fnummer = CSektorDatensatz::kNichtGesetzt;
}

CAWSchluessel::CAWSchluessel(const CBasisSchluessel& basis) : CBasisSchluessel(basis) {}

CAWSchluessel::CAWSchluessel(const CAWSchluessel& andere)
    : CBasisSchluessel(andere), fbeobachter(andere.fbeobachter)
{
}

CAWSchluessel& CAWSchluessel::operator=(const CAWSchluessel& andere)
{
    CBasisSchluessel::operator=(andere);
    fbeobachter = andere.fbeobachter;
    return *this;
}

CAWSchluessel& CAWSchluessel::operator=(const CBasisSchluessel& andere)
{
    CBasisSchluessel::operator=(andere);
    return *this;
}

CAWSchluessel::~CAWSchluessel() = default;

bool CAWSchluessel::ist_gleich(const CBasisSchluessel& andere) const
{
    return ftext == andere.gib_text() && ftext2 == andere.gib_text2() && fwert == andere.gib_wert();
}

void CAWSchluessel::melde_schreibschutz(bool schreibgeschuetzt) const
{
    if (fbeobachter)
        fbeobachter->schreibschutz_geaendert(schreibgeschuetzt);
}

CQString schluessel_text(const CBasisSchluessel& schluessel, const CQString& name, int format)
{
    return schluessel.gib_schluessel_text(name, format);
}
