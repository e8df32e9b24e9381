// What the installation pages share: the text a stored count or length
// shows, the value a typed text stores, a table of fields bound to columns
// of a record, and the group boxes with a label and a field per row.
#pragma once

#include <QString>

#include <vector>

class CSektorDatensatz;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QValidator;
class QWidget;

constexpr int kGasNichtGesetzt = 99999999;

// Empty for the unset value, else the decimal digits.
QString gib_gas_anzahltext(int wert);
// The count of a typed text: unset for an empty text, a text that is no
// whole number and a negative number (the columns are unsigned).
int lies_gas_anzahl(const QString& text);

// A line edit bound to a column: a count (unsigned) or a length (double).
struct SGasFeld {
    QLineEdit* feld;
    int spalte;
    bool laenge = false;
};

// Shows the column's value in the field (read raw, unset as empty text).
void zeige_gas_feld(const SGasFeld& feld, const CSektorDatensatz& datensatz);
// Stores the field's text in its column.
void schreibe_gas_feld(const SGasFeld& feld, CSektorDatensatz& datensatz);

// A group box with a grid (spacing 6, margins 11) of label/field rows.
QGroupBox* gib_gas_feldgruppe(QWidget* eltern, const char* name, const char* gittername, const QString& titel);
// Label in column 0, a fixed-width field in column 1 of the group's grid,
// a spacer in column 2 of the first row.
QLineEdit* fuege_gas_feldzeile(QGroupBox* gruppe, int zeile, const char* labelname, const QString& labeltext,
                               const char* feldname, QValidator* validator, QLabel** label = nullptr);
