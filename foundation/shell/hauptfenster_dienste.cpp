/*
 * Keeps the state behind the header's free functions in function-local statics: the window pointer
 * and the import flag as atomics, the sector starts in a plain array.
 */
#include "foundation/shell/hauptfenster_dienste.h"

#include <array>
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

namespace {

std::array<FSektorStart, 6>& sektorstarts()
{
    // Six elements let the sector number 1 to 5 serve as the index; element 0 stays empty.
    static std::array<FSektorStart, 6> starts;
    return starts;
}

}  // namespace

void setze_sektorstart(int sektor, FSektorStart start)
{
    if (sektor >= 1 && sektor <= 5) sektorstarts()[static_cast<std::size_t>(sektor)] = std::move(start);
}

const FSektorStart& gib_sektorstart(int sektor)
{
    // Static, so that the returned reference stays valid after the call.
    static const FSektorStart leer;
    if (sektor < 1 || sektor > 5) return leer;
    return sektorstarts()[static_cast<std::size_t>(sektor)];
}
