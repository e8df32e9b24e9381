// Spin box of a table cell that reports each value change with its row and
// column, and setters of number cells in which 99999999 means "not set".
#pragma once

#include <QSpinBox>

class QLabel;

class CTabSpinBox : public QSpinBox {
    Q_OBJECT
public:
    CTabSpinBox(QWidget* eltern, int zeile, int spalte);
    ~CTabSpinBox() override;

    int gib_zeile() const { return fzeile; }
    int gib_spalte() const { return fspalte; }

signals:
    // Every change of the value (user or program) while signals are not
    // blocked.
    void wertGeaendert(int arow, int acol, int aval);

private:
    int fzeile;
    int fspalte;
};

// The number in decimal; the empty text for 99999999.
void setze_label_zahl(QLabel* label, unsigned int zahl);
// The value with the box's signals blocked; 99999999 sets 0.
void setze_spinbox_zahl(QSpinBox* spinbox, int zahl);
