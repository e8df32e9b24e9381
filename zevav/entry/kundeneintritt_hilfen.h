// Shared pieces of the customer occurrence pages: the log line for a missing
// fault, the write test of the slots, bold labels, number texts and the
// colour of fields outside the FNN format.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QColor>

class CComboBox;
class CDatumLineEdit2;
class QCheckBox;
class CStoerung;
class QLabel;
class QLineEdit;
class QWidget;

namespace kundeneintritt {

// FATAL: "<klasse>:: astoerung == NULL \t\tline:<zeile>".
void melde_ohne_stoerung(const char* klasse, int zeile);
// A fault is shown, the page is not filling and the fault is open for
// editing.
bool darf_schreiben(const CStoerung* stoerung, bool ladend);
// A label named name, optionally bold, that does not wrap.
QLabel* beschriftung(QWidget* seite, const char* name, bool fett);
// A pick list that is not editable, a line edit and a date field of at
// least that width.
CComboBox* auswahl(QWidget* seite, const char* name, int breite = 160);
QLineEdit* eingabe(QWidget* seite, const char* name, int breite = 160);
CDatumLineEdit2* datumsfeld(QWidget* seite, const char* name, int breite = 140);
// A check box named name.
QCheckBox* kontrollkasten(QWidget* seite, const char* name);
// The number as "%1" with 'g' and six significant digits; empty for the
// not-set value 99999999.
QString zahl_text(double wert);
// "/Privat/Farbe_nichtVDN".
QColor farbe_nicht_vdn();


}  // namespace kundeneintritt
