#include "zevav/evaluations/auswertungstypen.h"

#include "evaluations/cbasisauswertungen.h"
#include "foundation/gui/covmisc.h"
#include "zevav/model/stromglobal.h"

// The list is local to the call: evaluations are built on server worker
// threads too.
QList<int> gib_auswertungstypen()
{
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool fnn = ist_auswertungsversion();
    const bool oesterreich = ist_oesterreich_variante();
    const bool region = verwendet_region();
    QList<int> typen;
    typen << 0;
    if (region) typen << 44;
    if (region || verwendet_standort()) typen << 45;
    if (!fnn && !oesterreich) typen << 36;
    typen << 2;
    if (kv == 23) typen << 19;
    if (kv == 43) typen << 47 << 48 << 49;
    typen << 7;
    if (!fnn) typen << 27;
    if (kv == 1) typen << 40 << 39 << 50 << 22 << 24 << 37;
    if (!fnn) {
        typen << 1;
        if (kv == 24) typen << 34;
        typen << 17 << 18;
        if (kv == 33) typen << 38;
        if (ist_schema_i()) typen << 43;
        typen << 15;
        if (!oesterreich || kv == 25) typen << 25 << 26 << 41 << 31;
        if (oesterreich) typen << 29 << 30 << 33;
        typen << 20 << 35;
        if (kv == 27) typen << 23;
    }
    typen << 5 << 42;
    if (!fnn) typen << 13;
    typen << 6 << 9 << 3 << 4 << 8 << 28;
    if (!fnn) typen << 21 << 10 << 32 << 14 << 16 << 11 << 12;
    return typen;
}
