// Plugs the customer imports and GIS interfaces into the hooks of the lower layers.
#pragma once

void registriere_zevav_imports();
