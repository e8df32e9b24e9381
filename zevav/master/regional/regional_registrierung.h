// Plugs the regional master lists into the electricity administration.
#pragma once

void registriere_zevav_regional();
