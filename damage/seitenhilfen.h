// Helpers the pages of the damage form share: the report of a key a pick
// list could not write, a number validator and room for label lines.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QIntValidator>

class CFehlerBasis;
class CPopupAuswahl;
class QLabel;

// Warning "%1 ist keine gültige Kennziffer!" over the pick list, the pick
// list emptied, "Exception in <klasse> line:<zeile>" logged and the error
// reported.
void melde_auswahlfehler(CPopupAuswahl* auswahl, const CQString& schluessel, const char* klasse, int zeile,
                         CFehlerBasis& fehler);

// Whole numbers from bottom to top; unlike QIntValidator a number above
// top is refused as typed, also with as many digits as top.
class CGanzzahlValidator : public QIntValidator {
public:
    CGanzzahlValidator(int bottom, int top, QObject* parent);
    State validate(QString& text, int& pos) const override;
};

// A label of several lines gets room for each line whole, blanks before a
// line break included.
void gib_zeilen_platz(QLabel* label);
