/*
 * Prepares a result table for display and passes its new row model and sort proxy back through the
 * two references; both belong to the given parent object.
 */
#include "zevav/entry/customer24/auswahltabelle.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

void richte_auswahltabelle_ein(QTableView* tabelle, int spalten, QObject* eltern, QStandardItemModel*& modell,
                               QSortFilterProxyModel*& proxy)
{
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->horizontalHeader()->setStretchLastSection(false);
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    modell = new QStandardItemModel(0, spalten, eltern);
    proxy = new QSortFilterProxyModel(eltern);
    proxy->setSourceModel(modell);
    proxy->setDynamicSortFilter(false);
    tabelle->setModel(proxy);
    // Rows keep the order read until a heading is clicked.
    tabelle->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the header's current indicator, so the indicator must
    // already stand at -1 here.
    tabelle->setSortingEnabled(true);
}
