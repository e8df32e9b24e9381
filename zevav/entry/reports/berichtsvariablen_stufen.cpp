// Variables of fault location n, of stage n and of the whole fault's
// interruptions.
#include "zevav/entry/reports/berichtsvariablen.h"

void fuege_stufenvariablen_hinzu(CVariablentabelle&)
{
}
