// Registers the network master-data forms (network data form and its pages,
// new-network dialogs, region and site forms, copying networks into another
// report year) with the electricity module.
#pragma once

void registriere_zevav_stammdaten();
