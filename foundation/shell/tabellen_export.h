// Export of a report table, in the order it is shown, into a workbook made
// from a template: header cells, then one worksheet row per table row from
// row 6 (row 7 copied downwards for the formats), each cell treated by its
// column. The workbook is written under a hidden name beside the chosen one
// and renamed when complete, so a failed export leaves no file behind.
#pragma once

#include <QString>

#include <functional>
#include <set>
#include <utility>
#include <vector>

class CQTableView;
class QWidget;

struct STabellenExport {
    QString blatt;
    // Title of the boxes on a file that cannot be deleted or without Excel.
    QString titel_loeschen;
    QString titel_excel;
    // Info line on success; %1 the file name.
    QString protokoll;
    // The template path; the argument is a spare path in a private folder
    // that the function may write a layout to.
    std::function<QString(const QString& ersatz)> vorlage;
    // (row, column) and text, written when the text is not empty.
    std::vector<std::pair<std::pair<int, int>, QString>> kopfzellen;
    // Columns after it are not exported.
    int letzte_spalte = 0;
    std::set<int> erstes_zeichen;
    std::set<int> ohne_umbruch;
    std::set<int> ohne_umbruch_tab;
    // Written as a number (-1: none), with as many decimals as the cell shows
    // or in the general format.
    int zahlspalte = -1;
    bool nachkommastellen_wie_gezeigt = true;
};

// A critical message box (parent, title, text).
using FTabellenMeldung = std::function<void(QWidget* eltern, const QString& titel, const QString& text)>;

// datei: the chosen file; fenster: the parent of the boxes of the first steps.
void exportiere_tabelle(QWidget* fenster, CQTableView* liste, const QString& datei, const STabellenExport& v,
                        const FTabellenMeldung& melde);

// Line feeds and carriage returns (and with mit_tab tabs) as blanks.
QString als_eine_zeile(QString text, bool mit_tab);
