// Fills the hooks of the region and site lists from the module.
#pragma once

class CUX_Zevav;

void registriere_stammdatenlisten(CUX_Zevav* modul);
