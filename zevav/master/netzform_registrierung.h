// Registers the network data form with the electricity module.
#pragma once

void registriere_netzform();
