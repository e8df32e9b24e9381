// Small GUI helpers of the input widgets: the short acoustic signal and
// background colours.
#pragma once

#include <functional>

class QColor;
class QWidget;

// A short beep while the program-wide acoustic-signal switch is on (on at
// start); otherwise nothing.
void signalton();
void setze_signalton_an(bool an);
bool ist_signalton_an();
// Replaces the sound itself (default QApplication::beep; an empty function
// restores it); returns the previous one.
std::function<void()> setze_signalton_ausgabe(std::function<void()> ausgabe);

// Buttons get the style sheet "background-color: <name>"; other widgets a copy
// of their palette with the colour for their background role.
void setze_hintergrundfarbe(QWidget* widget, const QColor& farbe);
// A fresh default palette whose active Base colour is the given one.
void setze_basisfarbe(QWidget* widget, const QColor& farbe);
// A fresh default palette whose colour for the widget's background role is
// the default palette's colour of the role (the read-only look of a label).
void setze_standardhintergrund(QWidget* widget, int rolle);
