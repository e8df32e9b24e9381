#include "foundation/shell/hauptfenster_dienste.h"

#include <atomic>

namespace {

std::atomic<CMainWindowInterface*>& fenster_zeiger()
{
    static std::atomic<CMainWindowInterface*> zeiger{nullptr};
    return zeiger;
}

std::atomic<bool>& nlsimport_flag()
{
    static std::atomic<bool> flag{false};
    return flag;
}

}  // namespace

CMainWindowInterface* gib_hauptfenster() { return fenster_zeiger().load(); }
void setze_hauptfenster(CMainWindowInterface* fenster) { fenster_zeiger().store(fenster); }

bool ist_nlsimport_modus() { return nlsimport_flag().load(); }
void setze_nlsimport_modus(bool an) { nlsimport_flag().store(an); }
