// Building blocks of the W 402 (A) and (B) pipe-length grids and their
// container: grids with the designer's spacing, sizes, the tab order of the
// fields and the widening to the platform font.
#pragma once

#include <QSize>
#include <QString>
#include <QSizePolicy>

#include <vector>

class QGridLayout;
class QLabel;
class QWidget;

// A grid layout with spacing 6; on a widget with margins 11, else (a
// nested grid) none set.
QGridLayout* erzeuge_wasser_leitungsgitter(QWidget* auf, const char* name);
// A labelled object of the form's kind with its object name.
QLabel* erzeuge_wasser_leitungslabel(QWidget* eltern, const char* name);
// The caption "main_label" at the top left of the outer grid: rich text,
// centred, wrapping.
QLabel* erzeuge_wasser_leitungsueberschrift(QWidget* eltern, QGridLayout* gitter);
// Size policy (stretch 0), minimum and maximum size.
void setze_wasser_leitungsgroesse(QWidget* w, QSizePolicy::Policy waagrecht, QSizePolicy::Policy senkrecht,
                                  QSize min, QSize max);
// Each widget after the one before it.
void setze_wasser_tabfolge(const std::vector<QWidget*>& folge);
// The grid's labels widened to the platform font; the caption keeps
// wrapping within the grid's width.
void passe_wasser_leitungsgrid_an(QWidget* grid, QLabel* ueberschrift);
// Every line edit of the grid wide enough for the sample text.
void passe_wasser_felder_an(QWidget* grid, const QString& muster);
