// What the quantity list window and the quantity chart share: the set-up of
// their tables, their MDI sub-window, and the report of a CSV file that
// could not be written.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

class CQMdiSubWindow;
class CTableWidget;
class QAbstractButton;
class QGridLayout;
class QLabel;
class QTableWidget;

// Column 0 fixed, the others resizable, the last stretched; no row
// headers, no sorting, no alternating colours, whole rows selected.
void richte_mengentabelle_ein(QTableWidget* tabelle);

// A new sub-window (mode 0) holding the window, deleted on close, added to
// the main MDI area when there is one, placed and shown.
CQMdiSubWindow* zeige_mengen_mdi_fenster(QWidget* fenster, bool mit_symbol);

// The window's own table in the grid cell (row 0, two columns) of the
// form's placeholder, with its size policy and maximum size; the
// placeholder is deleted and set to null.
CTableWidget* ersetze_platzhaltertabelle(QWidget* fenster, QTableWidget*& platzhalter, QGridLayout* gitter);

// The zoom buttons show the plus and minus images instead of texts; the
// hover label starts empty.
void richte_zoomleiste_ein(QAbstractButton* plus, QAbstractButton* minus, QLabel* info);

// Minimum width of the chart view (not below 0) at its current height.
void setze_mindestbreite(QWidget* ansicht, int breite);

// The writer's error as a warning line and a critical box over eltern.
void melde_csv_fehler(QWidget* eltern, const QString& datei, const CQString& fehler);
