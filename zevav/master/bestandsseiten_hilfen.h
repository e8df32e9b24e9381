// Shared pieces of the inventory, transformer and final-consumer pages of
// the network data form.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace bestandsseiten {

constexpr int NICHT_GESETZT = 99999999;
constexpr int MAX_ANZAHL = 99999;

// 0 for "not set", otherwise the value.
inline int spinbox_wert(int wert) { return wert == NICHT_GESETZT ? 0 : wert; }
// The empty text for "not set", otherwise the plain decimal digits.
inline QString ganzzahl_text(int wert) { return wert == NICHT_GESETZT ? QString() : QString::number(wert); }

// The framed, centred previous-year label, at least 60 x 20.
void richte_vorjahresfeld_ein(QLabel* label);
// The standard palette's button colour; disabled while the desktop's
// visual-style theme is active.
void setze_vorjahresaussehen(QWidget* label);
// Sets the text; a text of several lines gets the full height of each line.
void setze_mehrzeilig(QLabel* label, const QString& text);
// A copy of the label's font in bold.
void mache_fett(QWidget* widget);

}  // namespace bestandsseiten
