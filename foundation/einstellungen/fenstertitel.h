#pragma once

#include "foundation/steuer/cqstring.h"

// Title of the main window: titel as it stands, or (empty) composed from
// "/Privat/MainCaption" with module name and version in front and the
// placeholders <versionsnummer>, <anwender>, <recht>, <modul> replaced.
void setze_fenstertitel(const CQString& titel = CQString());
// "read" .. "schutz" for 0..7, else "?".
CQString gib_rechte_name(int stufe);
// Registers the caption settings (so that dialogs find them by key).
void erzeuge_fenstertitel_einstellungen();
