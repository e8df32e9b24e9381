// Plugs the customer look-up tables into the hooks of the lower layers.
#pragma once

void registriere_zevav_lookups();
