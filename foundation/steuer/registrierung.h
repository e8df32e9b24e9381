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
// Bounds of the readers of outside files, each program its own value:
// "/Allgemein/limit_xml_tiefe", default 256 nested elements;
CVariableSteuer<unsigned int>& gib_sv_limit_xml_tiefe();
// "/Allgemein/limit_excel_entpackt_kb", default 262144 (KiB unpacked from
// one workbook);
CVariableSteuer<unsigned int>& gib_sv_limit_excel_entpackt_kb();
// "/Allgemein/limit_excel_zellen", default 2000000 cells of one workbook.
CVariableSteuer<unsigned int>& gib_sv_limit_excel_zellen();
// "/Privat/surfPane": program that opens web pages ("intern", "surfpane",
// "explorer", empty or a browser command), default empty.
CQStringSteuer& gib_sv_surfpane();

// Makes sure every foundation setting, the value-type descriptors and the
// templates are registered; built on first call,
// later calls do nothing.
void registriere_foundation_einstellungen();
