// What the quantity list window and the quantity chart share: the set-up of
// their tables, their MDI sub-window, and the report of a CSV file that
// could not be written.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

class CQMdiSubWindow;
class QTableWidget;

// Column 0 fixed, the others resizable, the last stretched; no row
// headers, no sorting, no alternating colours, whole rows selected.
void richte_mengentabelle_ein(QTableWidget* tabelle);

// A new sub-window (mode 0) holding the window, deleted on close, added to
// the main MDI area when there is one, placed and shown.
CQMdiSubWindow* zeige_mengen_mdi_fenster(QWidget* fenster, bool mit_symbol);

// The writer's error as a warning line and a critical box over eltern.
void melde_csv_fehler(QWidget* eltern, const QString& datei, const CQString& fehler);
