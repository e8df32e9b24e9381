// Small helpers of the forms: wait cursor, signal tone, colours, replacing a
// widget in its layout, bold font, seconds text and day-first date-time
// texts. Meant for the GUI thread.
#pragma once

#include "foundation/widgets/guihilfen.h"

#include <QDateTime>
#include <QPalette>

#include <string>

class QColor;
class QString;
class QWidget;

// Wait cursor on (one override cursor however often it is switched on) or
// off (pfeil: an arrow cursor pushed on top; else the override popped).
// Nothing outside a QApplication.
void setze_wartecursor(bool an, bool pfeil);
// True while a wait cursor pushed here is on.
bool ist_wartecursor_an();

// Switch of signalton (on at start).
inline void setze_signalton(bool an) { setze_signalton_an(an); }

// art 0: background (buttons get a style sheet), 1: foreground; the colour
// is set for the role in all colour groups of a copy of the palette.
void setze_widgetfarbe(int art, QWidget* widget, const QColor& farbe);
void setze_vordergrundfarbe(QWidget* widget, const QColor& farbe);
// A default palette whose colour of the widget's background role is that
// palette's colour of rolle.
void setze_hintergrundrolle(QWidget* widget, QPalette::ColorRole rolle);
// Puts neu where alt sits in the parent's layout (same grid cell and spans,
// or replaced in a nested layout) and deletes alt later. Without parent or
// layout nothing happens.
void ersetze_widget(QWidget* alt, QWidget* neu);
void setze_fett(QWidget* widget, bool fett);

// "%#7.2f" with the decimal comma, e.g. "   1,50"; the decimal-separator
// setting is unchanged afterwards.
std::string gib_sekunden_text(double sekunden);
// "d.m.yyyy h:mm[:ss]" or "d.m.yy h:mm[:ss]" (yy 0..50: 20yy, 51..99: 19yy)
// as local time; anything else: a warning in the log and an invalid value.
QDateTime lese_datum_zeit(const QString& text);
