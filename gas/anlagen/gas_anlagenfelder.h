// What the regulating and metering plants pages share: group boxes with a
// label and a count field per row.
#pragma once

#include "gas/forms/gas_formularkopf.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QValidator;
class QWidget;

// A group box with a grid (spacing 6, margins 11) of label/field rows.
QGroupBox* gib_gas_feldgruppe(QWidget* eltern, const char* name, const char* gittername, const QString& titel);
// Label in column 0, a field 50 pixels wide in column 1 of the group's grid,
// a spacer in column 2 of the first row.
QLineEdit* fuege_gas_feldzeile(QGroupBox* gruppe, int zeile, const char* labelname, const QString& labeltext,
                               const char* feldname, QValidator* validator, QLabel** label = nullptr);
