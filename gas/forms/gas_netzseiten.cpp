/*
 * Keeps the factories for form pages and the record reports that other subsystems register at
 * start-up. Registering again replaces the earlier entry, and a slot nobody filled yields an empty
 * function, which callers must test before calling.
 */
#include "gas/forms/gas_netzseiten.h"

#include <QWidget>

#include <array>

namespace {

template <class T, size_t N>
std::array<T, N>& ablage()
{
    // Created on first use, so registration works even during static initialisation. Each pair of
    // type and size has its own table.
    static std::array<T, N> fabriken;
    return fabriken;
}

constexpr size_t kNetzseiten = static_cast<size_t>(EGasNetzSeite::anzahl);
constexpr size_t kOdorierungseiten = static_cast<size_t>(EOdorierungSeite::anzahl);

// One value per type: the two reports stay apart only because their function types differ.
template <class T>
T& einzeln()
{
    static T wert;
    return wert;
}

}  // namespace

void registriere_gas_netzseite(EGasNetzSeite art, FGasNetzSeite fabrik)
{
    if (art < EGasNetzSeite::anzahl)
        ablage<FGasNetzSeite, kNetzseiten>()[static_cast<size_t>(art)] = std::move(fabrik);
}

void registriere_odorierungseite(EOdorierungSeite art, FOdorierungSeite fabrik)
{
    if (art < EOdorierungSeite::anzahl)
        ablage<FOdorierungSeite, kOdorierungseiten>()[static_cast<size_t>(art)] = std::move(fabrik);
}

const FGasNetzSeite& gib_gas_netzseite(EGasNetzSeite art)
{
    // Static because a reference is returned; it answers for values outside the enum's range.
    static const FGasNetzSeite leer;
    return art < EGasNetzSeite::anzahl ? ablage<FGasNetzSeite, kNetzseiten>()[static_cast<size_t>(art)] : leer;
}

const FOdorierungSeite& gib_odorierungseite(EOdorierungSeite art)
{
    static const FOdorierungSeite leer;
    return art < EOdorierungSeite::anzahl ? ablage<FOdorierungSeite, kOdorierungseiten>()[static_cast<size_t>(art)]
                                          : leer;
}

void registriere_gas_netzbericht(FGasNetzBericht bericht) { einzeln<FGasNetzBericht>() = std::move(bericht); }
void registriere_odorierungbericht(FOdorierungBericht bericht) { einzeln<FOdorierungBericht>() = std::move(bericht); }
const FGasNetzBericht& gib_gas_netzbericht() { return einzeln<FGasNetzBericht>(); }
const FOdorierungBericht& gib_odorierungbericht() { return einzeln<FOdorierungBericht>(); }

bool verbinde_pruefe_signal(QWidget* seite, QObject* formular, const char* slot)
{
    // Checked beforehand because connecting a missing signal makes Qt print a warning. slot must
    // come from the SLOT macro.
    if (!seite || seite->metaObject()->indexOfSignal("pruefe_signal()") < 0)
        return false;
    return QObject::connect(seite, SIGNAL(pruefe_signal()), formular, slot);
}
