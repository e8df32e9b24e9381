// Derived values of a fault that the class-0 and message rules read.
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"

// Classifies two stored codes of a fault: whether the message content is one of 1, 2, 3, 8 or 9,
// and which cause digit belongs to the cause code.
bool CGasStoerung::ist_meldeinhalt_12389() const
{
    bool zahl = false;
    const int wert = gib_string(e_gs_s_meld_inhalt).toInt(&zahl);
    if (!zahl) return !ist_oesterreich_variante();
    return wert == 1 || wert == 2 || wert == 3 || wert == 8 || wert == 9;
}

CQString CGasStoerung::gib_ursache_aus_anlass() const
{
    const CQString anlass = gib_string(e_gs_s_a);
    if (anlass.isEmpty()) return CQString();
    if (anlass.startsWith(QLatin1Char('2'))) return CQString("1");
    if (anlass.startsWith(QLatin1Char('G'))) return CQString("9");
    // Compared in full, so "03" gives "3" while "01" falls through to "2".
    if (anlass == QLatin1String("03")) return CQString("3");
    return CQString("2");
}
