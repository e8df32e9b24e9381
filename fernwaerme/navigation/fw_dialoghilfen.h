// What the district-heating navigation dialogs build alike: bold captions,
// the warning box with one button, the editor box and the editor check.
#pragma once

#include <QString>

class CComboBox;
class QLabel;
class QWidget;

namespace fw_dialog {

QLabel* fett(QWidget* eltern, const QString& text, const char* name);
// The form's minimum size, grown to what the widget's text needs.
void mindestens(QWidget* widget, int breite, int hoehe);
// Warning box under eltern with the one button "&Ok" of the context.
void warnung(QWidget* eltern, const char* kontext, const QString& titel, const QString& text);
// Fills the editor box; editable only without the user administration.
void fuelle_bearbeiter(CComboBox* box);
// Without the user administration the trimmed editor name is required
// ("Anwender/Bearbeiter") and becomes the current editor; false when it is
// missing.
bool pruefe_bearbeiter(QWidget* eltern, const char* kontext, CComboBox* box);

}  // namespace fw_dialog
