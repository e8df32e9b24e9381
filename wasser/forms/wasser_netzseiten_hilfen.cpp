/*
 * Converts between stored counts and field texts and sets up the labels, fields and grids of a
 * page. An unset count is stored as kNichtGesetzt and shown as an empty text, and reading an empty
 * text gives kNichtGesetzt back, so the two directions fit together. The size functions measure
 * the present text and font, so both must be set before they are called.
 */
#include "wasser/forms/wasser_netzseiten_hilfen.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr unsigned int kNichtGesetzt = 99999999;
}

QString gib_wasser_zahltext(unsigned int wert)
{
    return wert == kNichtGesetzt ? QString() : QString::number(wert);
}

unsigned int lies_wasser_zahl(const QString& text)
{
    bool ok = false;
    const int zahl = text.toInt(&ok, 10);
    // Empty text, letters, "-3" or a number beyond the int range all end as unset.
    return ok && zahl >= 0 ? static_cast<unsigned int>(zahl) : kNichtGesetzt;
}

// All the digits a stored decimal holds: a seven-digit length shows whole.
QString gib_wasser_dezimaltext(double wert) { return QString::number(wert, 'g', 15); }

unsigned int summiere_wasser_zahlen(const std::vector<unsigned int>& werte)
{
    // {5, 0, 99999999, 7} gives 12; a list with nothing set gives 0, not the unset mark.
    unsigned int summe = 0;
    for (const unsigned int wert : werte)
        if (wert != 0 && wert != kNichtGesetzt)
            summe += wert;
    return summe;
}

void setze_wasser_umbruchlabel(QLabel* label, int breite)
{
    // Wrapping is switched on first because the height below is that of the wrapped text.
    label->setWordWrap(true);
    label->setMinimumWidth(breite);
    label->setMinimumHeight(label->heightForWidth(breite));
}

void halte_wasser_labels_ganz(QWidget* seite)
{
    for (QLabel* label : seite->findChildren<QLabel*>())
        if (!label->wordWrap())
            label->setMinimumSize((label->sizeHint() + QSize(2, 2)).expandedTo(label->minimumSize()));
}

void setze_wasser_feldbreite(QLineEdit* feld, int breite)
{
    const int ziffern = feld->fontMetrics().horizontalAdvance(QStringLiteral("99999999")) + 12;
    feld->setFixedWidth(std::max(breite, ziffern));
}

void baue_wasser_seitengitter(QWidget* seite, const char* name, QGridLayout*& aussen, QGridLayout*& innen)
{
    seite->setObjectName(QLatin1String(name));
    aussen = new QGridLayout(seite);
    aussen->setObjectName(QStringLiteral("gridLayout_2"));
    aussen->setContentsMargins(11, 11, 11, 11);
    aussen->setSpacing(6);
    innen = new QGridLayout();
    innen->setObjectName(QStringLiteral("gridLayout"));
    innen->setSpacing(6);
}
