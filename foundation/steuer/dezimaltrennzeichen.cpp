/*
 * Decides which character separates decimals, looking first at the calling thread's active
 * switches, then at the shared setting, then at its default. A CDezimaltrennzeichenWechsel adds an
 * entry to the thread's list when constructed and removes it when it ends. Setting the separator
 * changes the newest entry if there is one, else the shared setting. Characters are checked before
 * anything is changed.
 */
#include "foundation/steuer/dezimaltrennzeichen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/steuer/kernvariablen.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Active switches of this thread, oldest first.
std::vector<std::pair<const CDezimaltrennzeichenWechsel*, char>>& wechsel_des_threads()
{
    // Being thread_local, the list needs no lock. Entries are identified by the address of their
    // switch, which is why switches cannot be copied.
    thread_local std::vector<std::pair<const CDezimaltrennzeichenWechsel*, char>> wechsel;
    return wechsel;
}

void pruefe_zeichen(char zeichen)
{
    if (zeichen != '.' && zeichen != ',') {
        throw CFehler(E_FATALER_FEHLER, CObjekt::klassen_id(), "setze_dezimal_trennzeichen",
                      uebersetze(CString("Das Zeichen \"%1\" ist als Dezimaltrennzeichen nicht "
                                         "zulaessig. Bitte \".\" oder \",\" angeben."),
                                 CObjekt::klassen_id())
                          .arg(CString(std::string(1, zeichen)))
                          .als_std_string());
    }
}

}  // namespace

char gib_dezimal_trennzeichen()
{
    const auto& wechsel = wechsel_des_threads();
    if (!wechsel.empty()) return wechsel.back().second;
    CVariableSteuer<std::string>& variable = gib_sv_dezimaltrennzeichen();
    const std::string& wert = variable.gib_wert();
    if (!wert.empty()) return wert[0];
    const std::string& vorgabe = *variable.gib_defaultwert();
    return vorgabe.empty() ? '.' : vorgabe[0];
}

void setze_dezimal_trennzeichen(char zeichen)
{
    pruefe_zeichen(zeichen);
    // Inside a switch the change stays with this thread.
    auto& wechsel = wechsel_des_threads();
    if (!wechsel.empty()) {
        // The change lives in the entry and disappears with it when the switch ends.
        wechsel.back().second = zeichen;
        return;
    }
    gib_sv_dezimaltrennzeichen().setze_wert(std::string(1, zeichen));
}

CDezimaltrennzeichenWechsel::CDezimaltrennzeichenWechsel(char zeichen)
{
    // The check must come before the entry is added: a constructor that throws gets no destructor
    // call, so the entry would stay in the list.
    pruefe_zeichen(zeichen);
    wechsel_des_threads().emplace_back(this, zeichen);
    faktiv = true;
}

CDezimaltrennzeichenWechsel::~CDezimaltrennzeichenWechsel()
{
    beende();
}

void CDezimaltrennzeichenWechsel::beende()
{
    if (!faktiv) return;
    faktiv = false;
    auto& wechsel = wechsel_des_threads();
    // Searched by address because the ending switch need not be the newest: with "." and then ","
    // active, ending the first leaves ",".
    const auto it = std::find_if(wechsel.begin(), wechsel.end(),
                                 [this](const auto& e) { return e.first == this; });
    if (it != wechsel.end()) wechsel.erase(it);
}

bool ist_warnungen_unterdrueckt()
{
    // E_NICHT_GESETZT differs from E_NEIN, so a value that is not set also suppresses.
    return gib_sv_unterdruecke_warnungen().gib_wert() != E_NEIN;
}

bool ist_infos_unterdrueckt()
{
    return gib_sv_unterdruecke_infos().gib_wert() != E_NEIN;
}

CI18n* setze_ci18n(CI18n* tabelle)
{
    return setze_i18n(tabelle);
}
