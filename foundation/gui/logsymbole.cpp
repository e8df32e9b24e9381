/*
 * Supplies the print icon and the save button of the log windows.
 */
#include "foundation/gui/logsymbole.h"

#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/pixmaps.h"

#include <QBoxLayout>
#include <QPixmap>

QIcon gib_logsymbol_drucken()
{
    QPixmap* bild = lade_pixmap(CQString(STANDARD_BILDORDNER), CQString("print"), 0, 0, true);
    // An image that was not found gives an empty icon.
    return bild ? QIcon(*bild) : QIcon();
}

QWidget* erzeuge_log_speicherknopf(QBoxLayout* layout, QWidget* platzhalter, const CQString& endung)
{
    const bool txt = endung == QLatin1String("txt");
    const bool html = endung == QLatin1String("html");
    const bool pdf = endung == QLatin1String("pdf");
    // "txt" passes true, false, true, 1; "html" false, true, true, 3; "pdf" three times false and
    // 3.
    const int standard = (html || pdf) ? 3 : 1;
    auto* knopf = new CSpeichernButton(layout, platzhalter, txt, html, txt || html, standard);
    return knopf;
}
