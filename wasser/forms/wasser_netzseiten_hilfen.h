// What the count and value pages of the water network form share: the text
// of a stored value and the value of a typed text, 99999999 meaning unset.
#pragma once

#include <QString>

#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// Empty for 99999999, else the plain decimal number.
QString gib_wasser_zahltext(unsigned int wert);
// The base-10 number from 0 to 2147483647; 99999999 for any other text.
unsigned int lies_wasser_zahl(const QString& text);
// Six significant digits, a point as separator (12.5, 1.23457e+06).
QString gib_wasser_dezimaltext(double wert);
// The total of the values that are neither 0 nor 99999999.
unsigned int summiere_wasser_zahlen(const std::vector<unsigned int>& werte);
// A wrapping label at least breite wide and as high as its text needs there.
void setze_wasser_umbruchlabel(QLabel* label, int breite);
// Every label of the page that does not wrap keeps room for its whole text
// (rich text included).
void halte_wasser_labels_ganz(QWidget* seite);
// A count field of the given width, wider when eight digits need more.
void setze_wasser_feldbreite(QLineEdit* feld, int breite);
// The page's object name, its grid "gridLayout_2" (margins 11, spacing 6)
// and the inner grid "gridLayout" (spacing 6), not yet placed.
void baue_wasser_seitengitter(QWidget* seite, const char* name, QGridLayout*& aussen, QGridLayout*& innen);
