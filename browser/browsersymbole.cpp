#include "browser/browsersymbole.h"

// A static library registers its resources by hand.
static void registriere_browsersymbole()
{
    Q_INIT_RESOURCE(browsersymbole);
}

void stelle_browsersymbole_bereit()
{
    static const bool bereit = (registriere_browsersymbole(), true);
    (void)bereit;
}

QIcon browser_standard_icon()
{
    stelle_browsersymbole_bereit();
    // Kept until the process ends; made on first use, within the application.
    static const QIcon* symbol = new QIcon(QStringLiteral(":defaulticon.png"));
    return *symbol;
}
