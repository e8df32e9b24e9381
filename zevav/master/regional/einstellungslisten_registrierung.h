// Gives the evaluations' settings pick lists the regional master lists.
#pragma once

void registriere_einstellungslisten();
