// What the choice of the anonymised evaluation year takes from the
// electricity module above the evaluations; absent members refuse the
// take-over.
#pragma once

#include <functional>

struct SAuswahlAnonymAnbindung {
    // Closes the module's open forms and empties the data it holds.
    std::function<void()> leere_daten;
    // The module's data load in its initial-load mode, run modally; it reads
    // the files named by "/Privat/Dirs/EinlesenNetzbin" and
    // "/Privat/Dirs/EinlesenStoebin".
    std::function<void()> lade_daten;
};

SAuswahlAnonymAnbindung& gib_auswahl_anonym_anbindung();
