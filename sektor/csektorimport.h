// The current import description of a sector's Excel or CSV fault import:
// made by the sector's job for the configured description file and the
// chosen data file, read by the sector database's import, replaced by the
// next one. One per sector number (gas 1, water 2, district heating 3,
// sewage 4).
#pragma once

#include <QString>

#include <memory>
#include <string>

class CImportConfig;
class CQLogBase;

// Null while none is set (or for a sector number outside 1 to 4).
CImportConfig* gib_sektor_importbeschreibung(int sektor);
// Replaces (and closes) the former one; null drops it.
void setze_sektor_importbeschreibung(int sektor, std::unique_ptr<CImportConfig> beschreibung);
// Makes the description named by the text setting for the data file the
// current one; false (the current one kept) when the setting is empty.
bool lade_sektor_importbeschreibung(int sektor, const std::string& einstellung, const QString& datei,
                                    CQLogBase* log);
