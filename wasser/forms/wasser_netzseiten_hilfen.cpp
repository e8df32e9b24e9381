#include "wasser/forms/wasser_netzseiten_hilfen.h"

#include <limits>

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
    return ok && zahl >= 0 ? static_cast<unsigned int>(zahl) : kNichtGesetzt;
}

QString gib_wasser_dezimaltext(double wert) { return QString::number(wert, 'g', 6); }

unsigned int summiere_wasser_zahlen(const std::vector<unsigned int>& werte)
{
    unsigned int summe = 0;
    for (const unsigned int wert : werte)
        if (wert != 0 && wert != kNichtGesetzt)
            summe += wert;
    return summe;
}
