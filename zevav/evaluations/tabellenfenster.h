// Pieces shared by the result-table windows of the key-figure evaluations:
// a push button of the button row and the display in an MDI sub-window.
#pragma once

#include <QString>

class QBoxLayout;
class QMdiSubWindow;
class QPushButton;
class QWidget;

namespace tabellenfenster {

// A button of the row with object name, text and shortcut; never the
// default button.
QPushButton* neuer_knopf(QWidget* eltern, QBoxLayout* zeile, const char* name, const QString& text,
                         const QString& kurz, bool autodefault);

// Puts the window into a new sub-window of the main window's MDI area
// (icon "math_matrix", deleted on close) and shows it; merker holds the
// sub-window until it closes. Without an MDI area the window is shown on
// its own and merker stays null.
void zeige_im_mdi_bereich(QWidget* fenster, QMdiSubWindow*& merker);

// Closes the recorded sub-window once (merker cleared first).
void schliesse_mdi_fenster(QMdiSubWindow*& merker);

}  // namespace tabellenfenster
