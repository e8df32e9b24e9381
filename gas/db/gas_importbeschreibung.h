// The gas import description of the current Excel or CSV fault import: made
// by the gas module for the configured description and the chosen data
// file, read by the import, closed at its end.
#pragma once

#include <QString>

#include <memory>

class CImportConfig;
class CQLogBase;

// Null while none is set.
CImportConfig* gib_gas_importbeschreibung();
// Replaces (and closes) the former one; null drops it.
void setze_gas_importbeschreibung(std::unique_ptr<CImportConfig> beschreibung);

// Makes the description named by "/Orvesta/KonfigGasimport" for the data
// file the current one; false (the current one kept) when none is set.
bool lade_gas_importbeschreibung(const QString& datei, CQLogBase* log);
