#include "zevav/entry/erfassungsseiten.h"

SErfassungsseiten& gib_erfassungsseiten()
{
    static SErfassungsseiten seiten;
    return seiten;
}

void registriere_eintrittsseite(EEintrittsseite art, FEintrittsseite erzeuge)
{
    SErfassungsseiten& hooks = gib_erfassungsseiten();
    hooks.eintrittsseiten[static_cast<std::size_t>(art)] = std::move(erzeuge);
    hooks.erzeuge_eintrittsseite = [](QWidget* eltern, EEintrittsseite a, CErfassungsform* form) -> CEintrittsseite* {
        const FEintrittsseite& f = gib_erfassungsseiten().eintrittsseiten[static_cast<std::size_t>(a)];
        return f ? f(eltern, form) : nullptr;
    };
}
