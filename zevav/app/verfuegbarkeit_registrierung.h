#pragma once

class CUX_Zevav;

// The module's DISQUAL availability command (wizard, then table) and the
// choice of the anonymised evaluation year with its data reload.
void registriere_verfuegbarkeit(CUX_Zevav* modul);
