/*
 * Keeps one window maker per kind in a map and points the module's hook at a lookup in it.
 */
#include "zevav/entry/kundenfenster.h"

#include "zevav/app/zevav_anbindung.h"

#include <map>

namespace {

std::map<int, FKundenfenster>& kundenfenster()
{
    // Created on first use, so registration works even during static initialisation.
    static std::map<int, FKundenfenster> fenster;
    return fenster;
}

}  // namespace

void registriere_kundenfenster(int art, FKundenfenster erzeuge)
{
    kundenfenster()[art] = std::move(erzeuge);
    // The lookup runs at each call, so kinds registered later are found too.
    gib_zevav_anbindung().erzeuge_kurzmeldungsform = [](QWidget* eltern, const CQString& name, int a,
                                                        CStoerung* stoerung, const QVariant& daten) -> QWidget* {
        const auto it = kundenfenster().find(a);
        return it != kundenfenster().end() && it->second ? it->second(eltern, name, stoerung, daten) : nullptr;
    };
}
