// Process-wide options kept in step with their settings.
#pragma once

// Stores the switch in "/Orvesta/Auto_VUEnde" and in the process-wide copy
// that the supply-interruption forms read.
void setze_auto_vu_ende(bool an);
// The process-wide copy; initially the setting's value (default yes).
bool ist_auto_vu_ende();
// Copies the setting into the process-wide copy (the setting unchanged).
void lade_auto_vu_ende();
// Registers the setting (before the settings store is read).
void erzeuge_auto_vu_ende_einstellung();
// Sets only the process-wide copy (the setting unchanged).
void setze_auto_vu_ende_schalter(bool an);
