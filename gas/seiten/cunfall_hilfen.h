// What the accident pages of the gas fault form share: mandatory fields,
// the count and amount texts, the selection fields and the rule check.
#pragma once

#include "gas/model/gas_plausi_dienste.h"

#include "foundation/steuer/cqstring.h"

#include <QString>

class CGasInfoBasis;
class CGasStoerung;
class CLineEdit;
class CPopupAuswahl;

// Mandatory, in the colour of "/Privat/Farbe_Pflichteintrag".
void mache_unfall_pflichtfeld(CLineEdit* feld);
// Takes only whole numbers from 0 (the count columns are unsigned).
void setze_unfall_anzahlvalidator(CLineEdit* feld);
// A whole decimal number from 0; 99999999 for any other text.
int gib_unfall_anzahl(const QString& text);
// The amount (C format, then the system locale); 99999999 when the text
// converts to no number or to a negative one.
double gib_unfall_betrag(const QString& text);
// Empties the field's menu, attaches the catalogue and sets the caption.
void bereite_unfallauswahl_vor(CPopupAuswahl* feld, CGasInfoBasis* katalog, const QString& beschreibung);
// An unset count shows "0" and stores 0; else its decimal text.
void zeige_unfallanzahl(CLineEdit* feld, CGasStoerung* stoerung, int spalte);

class CFehlerBasis;
class QFrame;
class QGridLayout;
class QLabel;
class QWidget;
// A bold label without word wrap.
QLabel* gib_unfall_label(QWidget* eltern, const char* name, const QString& text);
// A grid with spacing 3 and the margins.
QGridLayout* gib_unfall_gitter(QWidget* eltern, int rand);
// The sunken horizontal line "line5" between contacts and accident.
QFrame* gib_unfall_linie(QWidget* eltern);
// The edit's text, or its count, into the column; then the rule check.
// Nothing without a record.
void schreibe_unfalltext(CGasStoerung* stoerung, const CLineEdit* feld, int spalte);
void schreibe_unfallanzahl(CGasStoerung* stoerung, const CLineEdit* feld, int spalte);
// A key the record refused: the warning box on the field, the field
// emptied, the log line of the page (klasse, zeile) and the error's own.
void melde_unfallauswahl_fehler(CPopupAuswahl* feld, const CQString& code, const char* klasse, int zeile,
                                CFehlerBasis& fehler);
// Width for four digits in the widget's font, at least 40.
int gib_unfall_zifferbreite(const QWidget* w);
