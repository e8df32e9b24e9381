// The logo of forms and reports as an image.
#pragma once

#include <QString>

class QLabel;
class QPixmap;

// The logo found by gib_logo_url (relative link, first logo, not hidden),
// loaded once and kept for the whole run; later calls return it whatever
// ordner says. Null while no logo file could be loaded.
QPixmap* gib_logo_pixmap(const QString& ordner);
// The label shows the logo at its own size (unscaled, at least that big);
// without a logo the label is hidden.
void zeige_logo(QLabel* label);
