// Reader of the semicolon-separated files of the regional lists: a header
// line (fixed column names, or column names in any order) and data lines
// split into attributes. The whole file is read before anything is stored;
// every fault is collected as a message that names the file and the line.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <vector>

class CQIODatei;

namespace regionalliste {

// How an attribute is taken: text, whole number, decimal number, or not at
// all (columns of other data kinds).
enum class EArt { text, ganzzahl, gleitkomma, ohne };

struct SSpalte {
    CQString name;            // database column name, as the header must carry it
    unsigned enumerator = 0;  // column enumerator of the table description
    EArt art = EArt::ohne;
};

struct SLayout {
    // Positions fixed: attribute k is spalten[k]; otherwise the header names
    // columns of spalten in any order.
    bool fest = false;
    std::vector<SSpalte> spalten;
    // Every line (header included) needs at least this many attributes.
    int mindestens = 0;
    CQString kopf_fehler;   // second line of a header fault
    CQString daten_fehler;  // second line of a data-line fault
};

// A logged line of the reader: type 2 error, 4 warning.
struct SMeldung {
    int typ = 2;
    CQString text;
};

// One data line: the raw attribute of each mapped column in file order
// (spalte indexes SLayout::spalten; a column named twice appears twice, the
// later position last).
struct SDatensatz {
    int zeile = 0;
    std::vector<std::pair<int, CQString>> werte;
};

struct SErgebnis {
    bool fehlerhaft = false;
    // Line of the first fault (0: none known).
    int fehlerzeile = 0;
    std::vector<SMeldung> meldungen;
    std::vector<SDatensatz> saetze;
};

// Longest line and most data lines a file may hold.
inline constexpr int MAX_ZEILENLAENGE = 65536;
inline constexpr int MAX_DATENZEILEN = 1000000;

// Reads the open file (pfad only names it in the messages).
SErgebnis lies(CQIODatei& datei, const CQString& pfad, const SLayout& layout);

// Attribute values: 99999999 when the text does not convert.
unsigned int als_ganzzahl(const CQString& text);
// "." first, then the system locale; non-finite values do not convert.
double als_gleitkomma(const CQString& text);

}  // namespace regionalliste
