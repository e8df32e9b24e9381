#include "wasser/forms/wasser_leitungsfelder.h"

#include "foundation/steuer/cqstring.h"
#include "sektor/csektordatensatz.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>

QString gib_wasser_laengentext(double wert)
{
    if (wert == CSektorDatensatz::kNichtGesetzt)
        return QString();
    return QString::number(wert, 'g', 15);
}

double gib_wasser_laenge(const QLineEdit* feld)
{
    if (feld == nullptr)
        return CSektorDatensatz::kNichtGesetzt;
    const QString text = feld->text();
    bool ok = false;
    double wert = CQString(text).toDouble(&ok);
    if (!ok) {
        QLocale standard;
        standard.setNumberOptions(standard.numberOptions() | QLocale::RejectGroupSeparator);
        wert = standard.toDouble(text, &ok);
    }
    return ok ? wert : CSektorDatensatz::kNichtGesetzt;
}

void setze_wasser_laengenvalidator(QWidget* form)
{
    auto* validator = new QDoubleValidator(form);
    validator->setBottom(0);
    validator->setDecimals(2);
    for (QLineEdit* feld : form->findChildren<QLineEdit*>())
        feld->setValidator(validator);
}
