// Line rules shared by the catalogue readers (whole file and single
// catalogue).
#pragma once

#include "zevav/model/cinfobasis.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstring.h"

namespace infobasis_intern {

// The third cell: its first five characters are the mode flags (one per
// capture mode 0..4), the rest from position five on the classification
// marks. Group and data lines, and both readers, split it alike.
void teile_modusfeld(const CQString& zelle, CQString* modusflags, CQString* kennung);

// Cell index, empty when the line has fewer cells.
CQString zelle(const CQIOZeileExcel& zeile, int index);
// Cell index when the line has it and it is not empty, else ersatz.
CQString zelle_oder(const CQIOZeileExcel& zeile, int index, const CQString& ersatz);

// text + "  (" + code + ")".
CQString mit_code(const CQString& text, const CQString& code);
// "#" + n; n is increased.
CQString naechster_gruppencode(int& n);

// A new entry of a group or data line: the long text is cell 0, short,
// HTML and additional text cells 3 to 5 (cell 0 where absent); code,
// parent, flags and marks are left to the reader.
CInfoEintrag neuer_eintrag(const CQIOZeileExcel& zeile);
// A new entry of a group line, texts as neuer_eintrag. Parent: with
// zuletzt_daten the parent of the first of eintraege (empty when there is
// none), else the current group. Code: cell 1 of a line of three or more
// cells, which the long text then carries; else "#" + n (n increased).
CInfoEintrag neue_gruppe(const CQIOZeileExcel& zeile, const CInfoEintraege& eintraege, const CQString& gruppe,
                         bool zuletzt_daten, int& n);

// The warning for a data line with fewer than three cells, under the class
// of the reading catalogue.
void melde_fehlerhafte_zeile(const char* methode, int zeilennummer, const CQString& pfad,
                             KlassenId klasse = CInfoBasis::klassen_id());

// One line of a statistics definition file as the readers see it.
struct SKatalogzeile {
    bool gruppe = false;  // began with "+" (removed)
    bool kopf = false;    // section header; name holds the section name
    CQString name;
    CQIOZeileExcel zellen;  // cells of a group or data line
    int nummer = 0;         // physical line number
};

// Opens the file for reading (UTF-8 when marked or valid, else
// Windows-1252) and sets the process-wide cell separator to ";"; a CFehler
// of the class and method when the file cannot be opened.
class CKatalogleser {
public:
    CKatalogleser(const CQString& pfad, const char* methode, KlassenId klasse = CInfoBasis::klassen_id());
    CKatalogleser(const CKatalogleser&) = delete;
    CKatalogleser& operator=(const CKatalogleser&) = delete;

    // Next line that is neither empty, blank nor comment; false at the end.
    bool naechste(SKatalogzeile& zeile);

private:
    CQIODatei fdatei;
    int fnummer = 0;
};

}  // namespace infobasis_intern
