#include "wasser/forms/wasser_leitungsfelder.h"

#include "foundation/steuer/cqstring.h"
#include "sektor/csektordatensatz.h"

#include "foundation/widgets/textplatz.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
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

void richte_wasser_laengenfelder_ein(QWidget* form)
{
    auto* validator = new QDoubleValidator(form);
    validator->setBottom(0);
    validator->setDecimals(2);
    for (QLineEdit* feld : form->findChildren<QLineEdit*>()) {
        feld->setValidator(validator);
        const int rahmen = feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, feld);
        const QMargins rand = feld->textMargins();
        // Two pixels of the line edit's own margin on either side.
        const int breite = feld->fontMetrics().horizontalAdvance(QStringLiteral("9999999.99")) + 2 * rahmen +
                           rand.left() + rand.right() + 6;
        if (breite > feld->maximumWidth())
            feld->setFixedWidth(breite);
    }
}

void richte_wasser_kopfzeilen_ein(QWidget* form)
{
    // The designer's minimum size must not squeeze the grown texts.
    if (form->layout() != nullptr)
        form->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->wordWrap() && label->maximumWidth() == label->minimumWidth())
            label->setMinimumHeight(qMax(label->minimumHeight(), label->heightForWidth(label->maximumWidth())));
        // A caption of several lines: each line its full height.
        const int zeilen = label->text().count(QLatin1Char('\n')) + 1;
        if (!label->wordWrap() && zeilen > 1)
            label->setMinimumHeight(qMax(label->minimumHeight(), zeilen * label->fontMetrics().height()));
    }
}

void lass_wasser_texte_wachsen(QWidget* form)
{
    lass_texte_wachsen(form);
    richte_wasser_kopfzeilen_ein(form);
}

void CWasserLeitungsseite::blockiere_signale(bool an)
{
    fsignale_blockiert = an;
    blockSignals(an);
}

void CWasserLeitungsseite::speichere(const QLineEdit* feld, int spalte)
{
    if (ist_aus())
        return;
    const double wert = gib_wasser_laenge(feld);
    if (fnetz->gib_double(spalte, true) != wert)
        fnetz->setze_double(spalte, wert);
}
