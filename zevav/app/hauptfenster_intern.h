// Settings of the main window that no other unit registers.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/ebool.h"

// "/Privat/Aktiviere_DragDrop" (default yes).
CVariableSteuer<EBool>& gib_sv_aktiviere_dragdrop();
// "/Privat/Abfrage_Orvesta_Windowclose": ask before closing (default yes).
CVariableSteuer<EBool>& gib_sv_abfrage_windowclose();
// The unsigned window setting of the key ("/Privat/Geometrie/...").
CVariableSteuer<unsigned int>& gib_fenster_einstellung(const char* schluessel);
