// Replacement of a customer table of the electricity database by the rows of
// one worksheet. The sheet is read whole before the table is touched; the
// table is then emptied and filled in one transaction, so that a failed or
// cancelled import leaves it as it was. The customer centres of column 2
// are checked against the service groups at the end.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class CCBaseLog;

namespace excel_tabellenimport {

// One sheet column from column 2 on: its column identifier, and whether it
// is written as a number.
struct SSpalte {
    unsigned int bezeichner;
    bool zahl = false;
};

struct SBeschreibung {
    KlassenId klasse = nullptr;   // of the SQL error reports
    const char* kontext = "";     // method name of the reports
    // Program-log lines with the method context (else plain lines).
    bool meldung_mit_kontext = false;
    const char* blatt = "";
    unsigned int tabelle = 0;
    unsigned int schluessel = 0;
    std::vector<SSpalte> spalten;  // sheet columns 2, 3, ...
    const char* keine_zeilen = "";
    const char* zeilen_einlesen = "";
    const char* zusammenfassung = "";
    // Progress by stored rows instead of by the next sheet row.
    bool fortschritt_nach_anzahl = false;
    // Runs after a complete import (cache resets).
    std::function<void()> danach;
};

// Row 1 is a header when its column-1 text is not a base-10 whole number.
bool ist_kopfzeile(const QString& text);

// A numeric cell: C format, the system locale, then once more with every
// "," made "."; false when none converts.
bool lies_zahl(const QString& text, double& zahl);

// What one cell writes: the column's index in SBeschreibung::spalten, and
// its value (a null QVariant writes NULL).
struct SZellwert {
    int spalte;
    QVariant wert;
};

// The values of a row (zellen[0] is column 1, which writes nothing; an
// empty cell writes nothing). Texts are trimmed and cut to laengen[i] when
// that is above 0; a text of blanks only is NULL; a numeric cell that does
// not convert writes nothing. kc gets the trimmed text of column 2 when the
// cell is not empty.
std::vector<SZellwert> deute_zeile(const SBeschreibung& beschreibung, const QStringList& zellen,
                                   const std::vector<int>& laengen, QString* kc = nullptr);

// The wait cursor from any thread: a worker's call is queued to the GUI
// thread (never waiting for it).
void setze_wartecursor_im_gui(bool an);

// The import as a job operation; log must be given.
void importiere(const SBeschreibung& beschreibung, CCBaseLog* log, const CQString& datei);

}  // namespace excel_tabellenimport
