#include "evaluations/cbasisawinterface.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QCoreApplication>

#include <atomic>

namespace {
std::atomic<CBasisAWInterface*> g_aktuell{nullptr};

CQString tr_(const char* text) { return QCoreApplication::translate("CBasisAWInterface", text); }
}  // namespace

CBasisAWInterface::~CBasisAWInterface() = default;

CQString CBasisAWInterface::gib_auswertungsname(int) { return CQString("?aw_name?"); }
CQString CBasisAWInterface::gib_typname(int) { return CQString("?typ_name?"); }

bool CBasisAWInterface::starte_gespeicherte_auswertung(CBasisAuswertKonf*, int, CQString, bool, const bool&,
                                                       const bool&, const int&)
{
    return false;
}

bool CBasisAWInterface::automatischer_aufbau()
{
    return einstellung_ist_ja("/Orvesta/AutomatischerAufbauAuswertungen");
}

bool CBasisAWInterface::rechnet_im_thread(int) { return true; }
bool CBasisAWInterface::erlaubt_alle_jahre(int) { return true; }
bool CBasisAWInterface::ist_kennziffer(int) { return false; }
CQString CBasisAWInterface::gib_spannungsname(int) { return CQString("?spg?"); }
CQString CBasisAWInterface::gib_klassenname(int) { return CQString("?klasse?"); }

CQString CBasisAWInterface::gib_spartenname()
{
    switch (gib_ux_modus()) {
    case 0: return tr_("zevav");
    case 1: return tr_("gas");
    case 2: return tr_("wasser");
    case 3: return tr_("fernwaerme");
    case 4: return tr_("abwasser");
    default: return CQString();
    }
}

int CBasisAWInterface::gib_code_alle_spannungen() { return 99999999; }

CBasisAWInterface* gib_aw_interface() { return g_aktuell.load(); }
void setze_aw_interface(CBasisAWInterface* interface)
{
    g_aktuell.store(interface);
    setze_auswertungsstart(interface);
}
