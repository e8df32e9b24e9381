/*
 * Turns Delete and Backspace into row removal in a table and a tree view, then moves the selection
 * to a neighbour. The views only ask the model to remove rows, and the model may refuse.
 */
#include "browser/editviews.h"

#include <QKeyEvent>

namespace {

bool ist_loeschtaste(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
}

}  // namespace

EditTableView::EditTableView(QWidget* parent) : QTableView(parent) {}

void EditTableView::keyPressEvent(QKeyEvent* event)
{
    if (ist_loeschtaste(event) && model()) {
        removeOne();
        return;
    }
    QTableView::keyPressEvent(event);
}

void EditTableView::removeOne()
{
    if (!model() || !selectionModel()) return;
    const QModelIndex aktuell = currentIndex();
    if (!aktuell.isValid()) return;
    const int zeile = aktuell.row();
    model()->removeRow(zeile, rootIndex());
    // After removing row 2 of 5, index 2 is the former row 3; after removing the last row, 4, the
    // selection falls back to 3. If the model kept the row, it is simply selected again. An empty
    // table gives an invalid index, which clears the selection.
    QModelIndex naechster = model()->index(zeile, 0, rootIndex());
    if (!naechster.isValid()) naechster = model()->index(zeile - 1, 0, rootIndex());
    selectionModel()->select(naechster, QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
    // NoUpdate moves only the current index, leaving the selection just made.
    selectionModel()->setCurrentIndex(naechster, QItemSelectionModel::NoUpdate);
}

void EditTableView::removeAll()
{
    if (!model()) return;
    model()->removeRows(0, model()->rowCount(rootIndex()), rootIndex());
}

EditTreeView::EditTreeView(QWidget* parent) : QTreeView(parent) {}

void EditTreeView::keyPressEvent(QKeyEvent* event)
{
    if (ist_loeschtaste(event) && model()) {
        removeOne();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void EditTreeView::removeOne()
{
    if (!model() || !selectionModel()) return;
    const QModelIndex aktuell = currentIndex();
    if (!aktuell.isValid()) return;
    const QModelIndex eltern = aktuell.parent();
    const int zeile = aktuell.row();
    model()->removeRow(zeile, eltern);
    QModelIndex naechster = model()->index(zeile, 0, eltern);
    if (!naechster.isValid()) naechster = model()->index(zeile - 1, 0, eltern);
    // With no sibling left, the parent is selected.
    if (!naechster.isValid()) naechster = eltern;
    selectionModel()->select(naechster, QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(naechster, QItemSelectionModel::NoUpdate);
}

void EditTreeView::removeAll()
{
    if (!model()) return;
    model()->removeRows(0, model()->rowCount(rootIndex()), rootIndex());
}
