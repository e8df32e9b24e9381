// Pieces the evaluations of the sectors built on the sector template share:
// the text of a result cell, the search column of a setting, the totals
// row, the merge of a row into a result row and the text of a network check.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QVariant>

#include <functional>
#include <vector>

class CBasisAuswertungen;

// The text of a cell of the result window's table (of zellentext when set);
// empty without a window.
CQString gib_sektor_zellentext(CBasisAuswertungen& auswertung,
                               const std::function<CQString(int zeile, int spalte)>& zellentext, int zeile,
                               int spalte);
// The first offered column whose display name in the evaluation's search
// table (line breaks as blanks) is text; 99999999 when none.
int finde_sektor_suchspalte(CBasisAuswertungen& auswertung, const CQString& text);
// Totals flag, and both totals flags of the result window's table.
void setze_sektor_summenzeile(CBasisAuswertungen& auswertung, bool b);
// Adds neu into ziel cell by cell: doubles as doubles, integers as
// integers; every other cell keeps ziel's value.
void addiere_sektor_zellen(std::vector<QVariant>& ziel, const std::vector<QVariant>& neu);
// The row walk of an evaluation a over one of its result maps: the first
// row (act_row 1), false without rows or with fewer than mindestens counted
// rows; the next row (act_row counted on), false past num_of_rows or at the
// map's end.
template <class Auswertung, class Zeilen>
bool gehe_zur_ersten_zeile(Auswertung& a, Zeilen& zeilen, typename Zeilen::iterator& zeile, int mindestens)
{
    if (a.num_of_rows < mindestens || zeilen.empty()) return false;
    a.act_row = 1;
    zeile = zeilen.begin();
    return true;
}

template <class Auswertung, class Zeilen>
bool gehe_zur_naechsten_zeile(Auswertung& a, Zeilen& zeilen, typename Zeilen::iterator& zeile)
{
    if (a.num_of_rows < 0) return false;
    ++a.act_row;
    if (a.act_row > a.num_of_rows) return false;
    return zeile != zeilen.end() && ++zeile != zeilen.end();
}

// How far the year variation's choice wert reaches: 1 to 4 when it is the
// one-line heading (ueberschrift(kennung)) of the key column 1, 5, 4 or 6,
// 0 otherwise.
template <class Ueberschrift>
int gib_sektor_jahresstufe(const CQString& wert, Ueberschrift ueberschrift)
{
    const int kennungen[] = {1, 5, 4, 6};
    for (int k = 0; k < 4; ++k)
        if (wert == ueberschrift(kennungen[k])) return k + 1;
    return 0;
}

// A network check's messages: a trailing "\n\n" (the four characters) cut
// off, every other one a line break.
QString gib_sektor_pruefungstext(QString text);

// The switch of a sector's evaluation window to method methode (the
// dispatcher rahmen holds the control): nothing for -1 or the method shown;
// gib_methode gives the method's evaluation (made on first use) or null for
// a number that is none, which warns "'name' ist keine gültige
// Auswertungs-Methode!" and changes nothing. After the first switch the
// shown evaluation hands its selection on (uebertrage: from, to); then the
// stored configuration is applied and the run started (mode 1).
void wechsle_sektor_auswertung(CBasisAuswertungen& rahmen, int methode,
                               const std::function<CBasisAuswertungen*(int methode)>& gib_methode,
                               const std::function<void(CBasisAuswertungen& von, CBasisAuswertungen& nach)>& uebertrage,
                               const QString& methodenname);
