// What the rule groups of the additional checks share: the reporting of a
// rule and the text forms of the values filled into the messages.
#pragma once

#include "zevav/model/cstoerungen.h"

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

class CStoerung;

struct SZusatzPruefung {
    SZusatzPruefung(CStoerung& s, CQString& t) : stoerung(s), text(t) {}

    CStoerung& stoerung;
    CQString& text;
    bool ergebnis = true;

    // Appends the rule's message with %1, %2 ... filled in one pass and
    // clears the result.
    void melde(int art, const char* code, const QStringList& werte = {})
    {
        text += fuelle_platzhalter(CStoerungen::gib_regel(art, CQString(code), true, true), werte);
        ergebnis = false;
    }
};

// General format, six significant digits, no trailing zeros.
inline QString zahl_text(double wert) { return QString::number(wert, 'g', 6); }

// The utility rules of customer version 1.
void pruefe_ku_vadro(SZusatzPruefung& p);
