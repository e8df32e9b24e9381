// Plugs the customer tables into the hooks of the fault-location list.
#pragma once

void registriere_fortliste_tabellen();
