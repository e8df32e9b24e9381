// Registration of the foundation's settings. The variables that the core
// reads live beside their readers (kernvariablen.h); this unit adds the
// foundation settings that no core unit reads and builds the whole set.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"

class CQStringSteuer;

// "/Allgemein/limit_virtualmem_kb", default 2097152 (KiB); stored only.
CVariableSteuer<unsigned int>& gib_sv_limit_virtualmem_kb();
// "/Internationalisierung/Verzeichnis", default empty; stored only.
CVariableSteuer<std::string>& gib_sv_i18n_verzeichnis();
// "/Privat/surfPane": program that opens web pages ("intern", "surfpane",
// "explorer", empty or a browser command), default empty.
CQStringSteuer& gib_sv_surfpane();

// Makes sure every foundation setting, the value-type descriptors and the
// templates are registered; built on first call,
// later calls do nothing.
void registriere_foundation_einstellungen();
