// Widgets the designer parts of the sewage forms build alike.
#pragma once

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

// A value label: left, vertically centred, not bold.
QLabel* erzeuge_aw_wertlabel(QWidget* eltern, const char* name);
// A bold label, left and vertically centred.
QLabel* erzeuge_aw_fettlabel(QWidget* eltern, const char* name);
// A report button: disabled until a record is shown, at least breite × 20,
// strong focus.
QPushButton* erzeuge_aw_berichtsknopf(QWidget* eltern, const char* name, int breite);
// A bold check box at least 20 high.
QCheckBox* erzeuge_aw_fettbox(QWidget* eltern, const char* name);
