// Fills the module's daily-report command with the report window.
#pragma once

class CUX_Zevav;

void registriere_tagesbericht(CUX_Zevav* modul);
