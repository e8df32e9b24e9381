// Pieces shared by the fault-location items of customer versions 17 and 44.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CComboBox;
class CStoerung;
class QLineEdit;
class QWidget;

namespace grevtal {

// The customer tables' keys of the fault: the BNetzA operator number of
// its real network (the mother of a virtual one) and the number of its own
// network; empty without a network.
void lies_netzschluessel(const CStoerung& stoerung, CQString& bnetza_nr, CQString& netz_nr);

// Clears the box, adds the texts and makes current the entry equal to the
// stored text (exact); true when there is one. Otherwise the first entry
// stays current and keeps its text.
bool fuelle_box(CComboBox* box, const QStringList& texte, const CQString& gespeichert);

// "/Privat/Farbe_nichtVDN" as the box's base colour.
void faerbe_box(CComboBox* box);
// The same colour as the edit's colour for accepted input.
void faerbe_edit(QLineEdit* edit);

// False when the record's fault is read-only.
bool fehler_offen(const CStoerung* stoerung);

}  // namespace grevtal
