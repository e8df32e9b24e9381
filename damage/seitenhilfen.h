// Helpers the pages of the damage form share: the scope in which input
// interfaces pass their rules on to their fields, and the report of a key
// a pick list could not write.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QIntValidator>

class CFehlerBasis;
class CPopupAuswahl;
class QLabel;

// Field updates run while it lives; the previous state comes back after.
class CFeldaktualisierung {
public:
    CFeldaktualisierung();
    ~CFeldaktualisierung();
    CFeldaktualisierung(const CFeldaktualisierung&) = delete;
    CFeldaktualisierung& operator=(const CFeldaktualisierung&) = delete;

private:
    bool falt;
};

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
