// Shared pieces of the customer fault-location items: their boxes tinted as
// fields outside the FNN format, the number label and line, the write test.
#pragma once

#include <QStringList>

class CComboBox;
class CLineEdit;
class CVDNFehlerort;
class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

namespace fehlerortitem {

// Not editable, between the two widths, in the colour of fields outside the
// FNN format.
CComboBox* auswahl(QWidget* item, const char* name, int min_breite, int max_breite);
// The plain vertical line "line1".
QFrame* senkrechte_linie(QWidget* item);
// "fnrLabel", empty, at least 16 pixels wide.
QLabel* nummernfeld(QWidget* item);
// The outer grid of an item: a 16-pixel gap, "fnrLabel" (over nummer_zeilen
// rows) and "line1" over all rows; the fields' grid is placed by
// schliesse_rahmen.
QGridLayout* rahmen(QWidget* item, const char* name, int zeilen, int nummer_zeilen, QLabel*& nummer,
                    QFrame*& linie);
// The fields' grid in column 3, a stretching gap to its right.
void schliesse_rahmen(QGridLayout* aussen, QGridLayout* felder, int zeilen);
// A free-text field in the colour of fields outside the FNN format.
CLineEdit* freitext(QWidget* item, const char* name);
// Clears the box and adds the texts without item data.
void fuelle(CComboBox* box, const QStringList& texte);
// The record's fault is not open for editing.
bool ist_schreibgeschuetzt(const CVDNFehlerort* fehlerort);

}  // namespace fehlerortitem
