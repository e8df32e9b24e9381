// The logo of forms and reports as an image.
#pragma once

#include <QString>

class QPixmap;

// The logo found by gib_logo_url (relative link, first logo, not hidden),
// loaded once and kept for the whole run; later calls return it whatever
// ordner says. Null while no logo file could be loaded.
QPixmap* gib_logo_pixmap(const QString& ordner);
