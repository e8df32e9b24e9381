// What the kind builders of the evaluation window share: error reports,
// opening a stored result, the simulation ids of a scenario, read-only table
// cells, the year range of the line charts and the texts of a quantity
// object.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QString>
#include <QVariant>

class CBasisMengeObject;
class DrilldownChart;
class CSimuErgebnis;
class QTableWidgetItem;

// Class record of the evaluation window in its messages (defined with
// the window).
KlassenId assauswertungen_klasse();

namespace asset_auswertung {

// Error (type 2) through the central message call under the window's
// class record and the function's name.
void melde_fehler(const char* methode, const CQString& text);

// Binds ergebnis to (szenario, simulation) and positions it on the stored
// result. The store not reachable: error under methode, false; no result
// stored: false without a message.
bool oeffne_ergebnis(CSimuErgebnis& ergebnis, int szenario, int simulation, const char* methode);

// A cell holding wert as display data, not editable.
QTableWidgetItem* neues_feld(const QVariant& wert);
// "%1" with the number: general format, 6 significant digits.
QString zahl_text(double wert);

// End (exclusive) of the years of the line charts: start + years, one more
// when the scenario simulates one year or less.
int gib_kurvenende(int startjahr, int dauer);

// The key and catalogue state of quelle in ziel, its texts prepared.
void kopiere_menge(CBasisMengeObject& ziel, const CBasisMengeObject& quelle);
// A drill-down chart of the mode with the common look: light theme, no
// animation, legend shown, title not taken from a series.
DrilldownChart* neuer_drilldown(int modus);

// Display text of the quantity object, with its operator in front or not.
CQString gib_anzeigetext(CBasisMengeObject& menge, bool mit_name);
// "km" (its own unit) for equipment counted in length, else "Stück".
CQString gib_einheit(const CBasisMengeObject& menge);

}  // namespace asset_auswertung
