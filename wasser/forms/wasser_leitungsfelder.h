// What the older pipe-inventory pages of the water network form share: the
// number text of a length, the reading of a field, the one validator of a
// page and the table that binds a field to its column and slot.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Empty for 99999999; otherwise the value in C notation with up to 15
// significant digits, so that showing a stored value never rounds it.
QString gib_wasser_laengentext(double wert);
// The field's number: C notation first, then the notation of the default
// and of the system locale (what the validator lets the user type);
// 99999999 when the text is none.
double gib_wasser_laenge(const QLineEdit* feld);
// One validator (bottom 0, two decimals, parent form) on every line edit
// among the form's descendants; each field at least 50 wide and wide
// enough for a seven-digit length with two decimals under the font.
void richte_wasser_laengenfelder_ein(QWidget* form);

// A wrapping label of fixed width is at least as high as its text needs
// at that width (the column headers break "DN <= 100" under wider fonts),
// and the form never smaller than its layout needs.
void richte_wasser_kopfzeilen_ein(QWidget* form);

template <class Ui, class Form>
struct SWasserLeitungsfeld {
    QLineEdit* Ui::*feld;
    int spalte;
    void (Form::*slot)();
};
