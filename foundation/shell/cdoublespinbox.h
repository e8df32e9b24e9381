// Floating-point spin box of the table editors: steps the digit at the text
// cursor, shows "n/a" for no value (99999999), remembers its table cell.
#pragma once

#include <QDoubleSpinBox>

class CDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget* parent = nullptr);
    // A box for the place of vorlage: same parent, frame, range, decimals
    // and step; tool tip with the range appended.
    explicit CDoubleSpinBox(QDoubleSpinBox* vorlage);

    void setze_einzelschritt(double schritt);
    void setze_kein_wert();
    bool ist_kein_wert() const { return fkein_wert; }
    // 99999999 when there is no value.
    double gib_wert() const;
    void setze_wert(double wert);
    void setze_zelle(int zeile, int spalte);
    void gib_zelle(int& zeile, int& spalte) const;
    void setze_ganzzahlschritte(bool an) { fganzzahlschritte = an; }
    bool gib_ganzzahlschritte() const { return fganzzahlschritte; }

    void stepBy(int schritte) override;

signals:
    void value_Changed(CDoubleSpinBox*);

protected slots:
    void slot_value(double aval);

private:
    double feinzelschritt = 1.0;
    bool fganzzahlschritte = false;
    bool fkein_wert = false;
    int fzeile = -1;
    int fspalte = -1;
};

Q_DECLARE_METATYPE(CDoubleSpinBox*)
