/*
 * Turns a type number into German display text with one switch per text length, passing the chosen
 * literal through a shared helper that looks up its translation on every call.
 */
#include "zevav/model/vutyptexte.h"

#include <QCoreApplication>

namespace {

CQString tr(const char* text)
{
    // The literal is itself the lookup key in context QObject: reword one and its translation is
    // no longer found, so Qt returns the literal unchanged.
    return *text ? CQString(QCoreApplication::translate("QObject", text)) : CQString("");
}

}  // namespace

CQString gib_vutyp_kuerzel(int vutyp, int spannungsebene)
{
    switch (vutyp) {
    // The level counts for type 0 only; values other than 0 and 1, negative ones too, take the
    // last branch, so level 2 gives NT.
    case 0: return tr(spannungsebene == 0 ? "LV" : spannungsebene == 1 ? "ONT" : "NT");
    case 1: return tr("LVT");
    case 2: return tr("WV");
    case 3: return tr("EZ");
    case 4: return tr("LV-Ab");
    default: return CQString("");
    }
}

CQString gib_vutyp_name(int vutyp, int spannungsebene, int erfassungsmodus)
{
    switch (vutyp) {
    case 0: return tr(spannungsebene == 0 ? "LV" : spannungsebene == 1 ? "ONS-Trafo" : "Netz-Trafo");
    case 1: return tr(erfassungsmodus == 4 ? "LV-Tr./sonst. LV" : "LV-Trafo");
    case 2: return tr("Weiterverteiler");
    case 3: return tr(erfassungsmodus == 4 ? "Einspeiser" : "Erzeugungsanlage");
    case 4: return tr("LV-Abgang");
    default: return CQString("");
    }
}

CQString gib_vutyp_langname(int vutyp, int spannungsebene, int erfassungsmodus)
{
    switch (vutyp) {
    case 0: return tr(spannungsebene == 0 ? "Letztverbraucher" : spannungsebene == 1 ? "Ortsnetz-Trafo" : "");
    case 1:
        // As in gib_vutyp_name, the mode matters for types 1 and 3 only.
        return tr(erfassungsmodus == 4 ? "Letztverbr.-Trafo/sonst. Letztverbr." : "Letztverbraucher-Trafo");
    case 2: return tr("Weiterverteiler auf gleicher Spannungsebene");
    case 3: return tr(erfassungsmodus == 4 ? "Einspeiser" : "Erzeugungsanlage");
    case 4: return tr("LV-Abgang");
    default: return CQString("");
    }
}
