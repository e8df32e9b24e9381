// The one-time set-up of the electricity module after its creation: working
// directory, window title, text selection, report year, the electricity
// database and the customers' further databases.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CUX_Zevav;

// Applies the customer-variant defaults of the electricity settings.
void setze_zevav_variantenvorgaben(CUX_Zevav* modul);

// The steps of connecting the electricity database. Each entry starts out
// empty and then means the database layer's own; tests put their own in.
struct SZevavVerbindungsDienste {
    std::function<bool()> oeffne;
    // A read of the database; false shows the connection's error.
    std::function<bool()> teste_lesen;
    // The table version of the database is the program's.
    std::function<bool()> pruefe_version;
    // Checks (and may update) the tables; true when they are in order.
    std::function<bool()> pruefe_tabellen;
    std::function<void()> schliesse;
    // Customer versions 10 and 8 (and every other): the MAXIMO database
    // (true when connected) and the VU-station database (1 connected,
    // 0 not configured, -1 failed).
    std::function<bool()> verbinde_maximo;
    std::function<int()> verbinde_vu_stationen;
};

SZevavVerbindungsDienste& gib_zevav_verbindungsdienste();

// The customers' further databases beside the electricity database (MAXIMO,
// the customer lists, VU stations, NSL); each failure is reported, none
// ends the set-up.
void verbinde_kundendatenbanken();

// "/Privat/Baumtab" as the data tree's tab mode: 0 and 2 as they are,
// every other value 1.
int gib_baumtab_modus(unsigned baumtab);
