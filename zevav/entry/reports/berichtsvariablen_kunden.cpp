// Customer fields of the fault and the entries of customer versions 25
// and 24.
#include "zevav/entry/reports/berichtsvariablen.h"

#include "zevav/model/cstoerung.h"

using namespace berichtswerte;

void fuege_kundenvariablen_hinzu(CVariablentabelle&)
{
}

bool gib_versionsvariable(unsigned version, const QString& name, const SVariablenkontext&, SBerichtswert& wert)
{
    if (version != 24) return false;
    wert = {};
    if (name.startsWith(QLatin1String("$if"))) wert = text(name);
    return true;
}
