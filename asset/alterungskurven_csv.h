// The curve files of the ageing model editor: the import file read into
// points (age ; lower bound ; rate ; upper bound, "," taken as decimal
// point, comment lines "!" before the header).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;

struct CKurvenZeile {
    uint32_t alter = 0;
    double lim_unten = 0.0;
    double rate = 0.0;
    double lim_oben = 0.0;
};

struct CKurvenImport {
    std::vector<CKurvenZeile> zeilen;
    // Reading stopped at an error; the lines before it are kept.
    bool fehler = false;
    CQString fehlertext;
};

// Upper bound of the points one file may bring in.
constexpr int kMaxKurvenpunkte = 100000;

// Reads the whole text (the header dropped, lines of fewer than four
// fields skipped).
CKurvenImport lese_alterungskurve(QIODevice& geraet);
CKurvenImport lese_alterungskurve(const QString& text);
