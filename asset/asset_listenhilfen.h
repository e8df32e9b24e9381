// What the asset lists share: the rows of a table's selection and the
// question that confirms a deletion.
#pragma once

#include <QString>

#include <vector>

class QTableWidget;
class QWidget;

// The selected rows, range after range and top to bottom within a range.
std::vector<int> gib_gewaehlte_zeilen(const QTableWidget* tabelle);

// A question titled with the program name; the second button is default
// and escape button. True only for the first.
bool frage_ja_nein(QWidget* eltern, const QString& text, const QString& ja, const QString& nein);
