// The fault file of the PSAcommand control system: one block of field lines
// between a "<row>" and a "</row>" line per fault (part). The whole file is
// read before anything is imported; a file whose structure is broken is
// refused as a whole with a message naming file and line.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <vector>

namespace psa {

// One field line: name in lower case; the value is readable when an end
// tag follows it and it is not empty.
struct SFeld {
    int zeile = 0;
    QString name;
    QString wert;
    bool lesbar = false;
};

struct SBlock {
    int zeile = 0;  // of its "<row>" line
    std::vector<SFeld> felder;
};

struct SDatei {
    std::vector<SBlock> bloecke;
    // Empty when the file was read; else why it was refused (nothing kept).
    QString fehler;
    bool geoeffnet = false;
};

// Limits of what a file can make the reader do.
constexpr int HOECHSTE_ZEILENLAENGE = 65536;
constexpr int HOECHSTE_BLOECKE = 200000;
constexpr int HOECHSTE_FELDER_JE_BLOCK = 10000;

// The field line split at each ">": the name between the first two double
// quotes of the first cell, the second cell up to the first "</". False for
// a line of fewer than two cells.
bool zerlege_feldzeile(const QString& zeile, SFeld& feld);

// Reads the file (UTF-8 when it is, else Windows-1252; "!" starts a
// comment). geoeffnet false when it cannot be opened.
SDatei lies_psa_datei(const CQString& pfad);

// The fields the import knows (a known field outside a block is an error).
bool ist_bekanntes_feld(const QString& name);

}  // namespace psa
