// Pieces shared by the general-data pages, the header and the panel of the
// network data form: number texts with "not set", the read-only look of the
// previous-year labels, catalogue fields and the labels and spin boxes of
// the pages' grids.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QPalette>

#include <functional>

class CPopupAuswahl;
class QLabel;
class QSpinBox;
class QWidget;

namespace netzseiten {

constexpr int NICHT_GESETZT = 99999999;

// 0 for 99999999, otherwise the value.
int spinbox_wert(int wert);
// The decimal text of a count; empty for 99999999.
CQString ganzzahl_text(int wert);
// The number with that many decimals; empty for 99999999.
CQString dezimal_text(double wert, unsigned stellen);

// The text with a decimal point for a comma: the program's line edit shows
// numbers with a comma, which the C conversion would read as 0.
CQString punkt_text(const QString& text);

// The standard palette's colour of the role as the widget's background.
void setze_standardhintergrund(QWidget* widget, QPalette::ColorRole rolle);

// Shows the code only when the field's catalogue holds it as an entry;
// true when it did.
bool setze_kennziffer(CPopupAuswahl* feld, const CQString& code);
// The catalogue check: while the field's text is no catalogue entry its
// line edit has the mandatory-entry colour, otherwise white.
void pruefe_katalogeintrag(CPopupAuswahl* feld);
bool ist_katalogeintrag(const CPopupAuswahl* feld);
// Renews that colour (after the code was set by the program).
void faerbe_nach_katalog(CPopupAuswahl* feld);

// Bold caption without text wrap.
QLabel* fette_beschriftung(QWidget* seite, const char* name);
// Framed, centred previous-year label.
QLabel* vorjahresfeld(QWidget* seite, const char* name);
// Count input from 0 to the maximum, step 1.
QSpinBox* zahlfeld(QWidget* seite, const char* name, int maximum);

// The electricity module's rebuild of its fault-entry views for the last
// used network; empty: nothing to rebuild.
std::function<void()>& erfassungsvorlage_aktualisierung();

}  // namespace netzseiten
