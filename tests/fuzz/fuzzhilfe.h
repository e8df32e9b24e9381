// Shared set-up of the fuzz targets.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

namespace orvesta_fuzz {

// Once per process: a Qt core application, the C number locale, a private
// working folder, silent Qt messages and the foundation settings. On every
// call: no entries in fehler.txt.
void bereite_vor();

// Writes the bytes to the file name in the private working folder (replaced
// on every call) and returns its absolute path.
QString schreibe_eingabe(const uint8_t* daten, size_t groesse, const char* name);

}  // namespace orvesta_fuzz
