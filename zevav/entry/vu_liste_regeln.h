// The stage list without widgets: its columns per fault, the cell of each
// stage, the texts of times and durations, and the comparison its sort
// proxy orders the rows by.
#pragma once

#include "zevav/entry/erfassungsseiten.h"

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class CStoerung;
class CVersorgungsstufen;
class CZeitVDN;

enum class EVuAusrichtung { Keine, Rechts, Mitte, Links };

struct SVuSpalte {
    QString kopf;
    // -1: the header's default width; -2: fitted to the contents.
    int breite = -1;
    QString tooltip;
    EVuAusrichtung ausrichtung = EVuAusrichtung::Keine;
    // The cell of a stage with its running number; invalid: empty cell.
    std::function<QVariant(const CVersorgungsstufen& stufe, int laufnummer)> zelle;
};

// The columns of the fault's list from column 1 on (column 0 has no text
// and no cell); mit_trafodaten matters for customer version 2 only.
std::vector<SVuSpalte> gib_vu_spalten(const CStoerung& stoerung, int mit_trafodaten);
// Index in the column list of "Beginn" (its model column is one more).
int gib_vu_beginn_index(const std::vector<SVuSpalte>& spalten);

// Date and time of a stage time by "/Orvesta/Zeitformat"; empty when unset.
QString gib_vu_zeittext(const CZeitVDN& zeit);
// Duration from begin to end; empty unless both are set and the end is
// not before the begin. The seconds are those of the local clock, so a
// span across a change of daylight-saving time counts its real length.
QString gib_vu_dauertext(const CZeitVDN& beginn, const CZeitVDN& ende);

// A duration text h:mm (mit_sekunden: h:mm:ss) read into its parts; false
// when it is no such text.
bool lies_vu_dauer(const QString& text, bool mit_sekunden, int& stunden, int& minuten, int& sekunden);
// The sort proxy's comparison: the kind of the left value decides;
// durations compare as durations, other texts locale-aware.
bool vu_zelle_kleiner(const QVariant& links, const QVariant& rechts, bool mit_sekunden);
// Stable order (indexes) of a column's cells by vu_zelle_kleiner, ascending
// or descending as the proxy sorts.
std::vector<int> gib_vu_sortierfolge(const std::vector<QVariant>& zellen, bool absteigend, bool mit_sekunden);

// The list mode the stage list expects on its container: low voltage
// (NS), Austrian scheme (OE, capture modes 2/3), medium (MS), high (HS).
EUnterbrechungsmodus gib_vu_erwarteter_modus(const CStoerung& stoerung);
