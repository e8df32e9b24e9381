/*
 * Provides two small helpers for list views: one flattens a table selection into row numbers, the
 * other asks a yes-or-no question.
 */
#include "asset/asset_listenhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstring.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

std::vector<int> gib_gewaehlte_zeilen(const QTableWidget* tabelle)
{
    std::vector<int> zeilen;
    // Ranges covering rows 2 to 3 and row 5 give 2, 3, 5. A row touched by two ranges appears
    // twice, and an empty selection gives an empty list.
    for (const QTableWidgetSelectionRange& bereich : tabelle->selectedRanges())
        for (int z = bereich.topRow(); z <= bereich.bottomRow(); ++z) zeilen.push_back(z);
    return zeilen;
}

bool frage_ja_nein(QWidget* eltern, const QString& text, const QString& ja, const QString& nein)
{
    QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, eltern);
    QPushButton* kja = box.addButton(ja, QMessageBox::YesRole);
    QPushButton* knein = box.addButton(nein, QMessageBox::NoRole);
    box.setDefaultButton(knein);
    box.setEscapeButton(knein);
    box.exec();
    // Comparing with the yes button makes Escape and closing the window count as no.
    return box.clickedButton() == kja;
}
