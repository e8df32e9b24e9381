/*
 * Keeps a number and a separate "no value" state in one spin box. The state is shown by parking
 * the value at the minimum, where Qt displays the special text; readers get 99999999 instead. Each
 * change of the value is passed on with the box itself as argument, so one slot can serve many
 * table cells.
 */
#include "foundation/shell/cdoublespinbox.h"

#include <QLineEdit>

#include <cmath>

namespace {
constexpr double kein_wert_zahl = 99999999.0;
}

CDoubleSpinBox::CDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    qRegisterMetaType<CDoubleSpinBox*>("CDoubleSpinBox*");
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CDoubleSpinBox::slot_value);
}

// The template must not be null; its current value is not taken over.
CDoubleSpinBox::CDoubleSpinBox(QDoubleSpinBox* vorlage) : QDoubleSpinBox(vorlage->parentWidget())
{
    qRegisterMetaType<CDoubleSpinBox*>("CDoubleSpinBox*");
    setFrame(vorlage->hasFrame());
    setMinimum(vorlage->minimum());
    setMaximum(vorlage->maximum());
    setDecimals(vorlage->decimals());
    setSingleStep(vorlage->singleStep());
    QString tipp = vorlage->toolTip();
    if (!tipp.isEmpty())
        tipp += QStringLiteral("  ");
    // Six significant digits: a maximum of 1234567 reads 1.23457e+06 in the tip.
    tipp += tr("Minimum: %1  Maximum: %2")
                .arg(QString::number(minimum(), 'g', 6), QString::number(maximum(), 'g', 6));
    setToolTip(tipp);
    setStatusTip(vorlage->statusTip());
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CDoubleSpinBox::slot_value);
}

void CDoubleSpinBox::slot_value(double aval)
{
    Q_UNUSED(aval)
    emit value_Changed(this);
}

void CDoubleSpinBox::setze_einzelschritt(double schritt)
{
    feinzelschritt = schritt;
    setSingleStep(schritt);
}

void CDoubleSpinBox::setze_kein_wert()
{
    fkein_wert = true;
    setSpecialValueText(QStringLiteral("n/a"));
    // Moving to the minimum must not look like an input, so value_Changed stays silent; the
    // earlier blocking state is put back afterwards.
    const bool vorher = blockSignals(true);
    setValue(minimum());
    blockSignals(vorher);
}

double CDoubleSpinBox::gib_wert() const { return fkein_wert ? kein_wert_zahl : value(); }

void CDoubleSpinBox::setze_wert(double wert)
{
    if (wert == kein_wert_zahl) {
        setze_kein_wert();
        return;
    }
    // A real value ends "no value".
    if (fkein_wert) {
        fkein_wert = false;
        // Otherwise a real value equal to the minimum would still read "n/a".
        setSpecialValueText(QString());
    }
    setValue(wert);
}

void CDoubleSpinBox::setze_zelle(int zeile, int spalte)
{
    fzeile = zeile;
    fspalte = spalte;
}

void CDoubleSpinBox::gib_zelle(int& zeile, int& spalte) const
{
    zeile = fzeile;
    spalte = fspalte;
}

void CDoubleSpinBox::stepBy(int schritte)
{
    const int c = lineEdit()->cursorPosition();
    if (c < 0) {
        QDoubleSpinBox::stepBy(schritte);
        return;
    }
    const QString t = lineEdit()->text();
    // The state ends before gib_wert is called below, so stepping starts from the minimum and not
    // from 99999999.
    if (fkein_wert) {
        fkein_wert = false;
        setSpecialValueText(QString());
    }
    int p = t.indexOf(QLatin1Char(','));
    if (p < 0)
        p = t.indexOf(QLatin1Char('.'));
    // Without a separator the whole text is the integer part.
    if (p < 0)
        p = t.size();
    // The step follows the cursor. In "12,34" (p = 2) cursor 4 gives 10^-1 = 0.1 and cursor 5
    // gives 0.01. Left of the separator the step is 1, unless integer steps are on: in "123" (p =
    // 3) cursor 1 then gives 10^(3-1-1) = 10.
    double schritt = 1.0;
    if (c > p)
        schritt = std::pow(10.0, -(c - p - 1));
    else if (fganzzahlschritte)
        schritt = std::pow(10.0, qMax(0, p - c - 1));
    setze_wert(gib_wert() + schritt * schritte);
}
