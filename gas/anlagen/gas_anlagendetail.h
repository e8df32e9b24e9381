// What the plant detail forms of a gas fault share: check boxes bound to
// the record's yes/no columns and the signal blocking while they fill.
#pragma once

#include <QString>

#include <vector>

class CGasStoerung;
class QCheckBox;
class QGridLayout;
class QWidget;

constexpr double kGasUnset = 99999999.0;

struct SGasKomponente {
    QCheckBox* box;
    int spalte;
};

// A check box with the text in the grid's row and column.
QCheckBox* gib_gas_komponentbox(QWidget* eltern, QGridLayout* gitter, int zeile, const char* name,
                                const QString& text);
// Ticks the boxes by their columns.
void zeige_gas_komponenten(const std::vector<SGasKomponente>& boxen, const CGasStoerung& stoerung);
// The new state of a box into its column; nothing before the first fill.
void schreibe_gas_komponente(CGasStoerung* stoerung, int spalte, bool wert);
// A grid with spacing 3 and, for a widget's own grid, margins 3.
QGridLayout* gib_gas_detailgitter(QWidget* eltern, const char* name);
