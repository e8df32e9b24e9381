// Helpers of the log windows' button rows.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QIcon>

class QBoxLayout;
class QWidget;

// The small "print" image of the print buttons.
QIcon gib_logsymbol_drucken();
// The save button in place of the placeholder in layout, offering the
// formats of the file type: "txt" text and PDF (default text), "html" HTML
// and PDF (default PDF), "pdf" no menu (default PDF), others no menu.
QWidget* erzeuge_log_speicherknopf(QBoxLayout* layout, QWidget* platzhalter, const CQString& endung);
