/*
 * Points the damage module's service hook at the quantity list window.
 */
#include "asset/mengen_registrierung.h"

#include "asset/clistemengeobject.h"
#include "damage/cdailyschaden.h"

void registriere_mengen_dienste() { gib_schadensmodul_dienste().zeige_mengenliste = &zeige_mengenliste; }
