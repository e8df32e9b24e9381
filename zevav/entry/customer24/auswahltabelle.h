// The result tables of the customer-24 selection dialogs: whole rows,
// headings the user may resize, fixed row heights, a row model behind a
// sort proxy, unsorted until a heading is clicked.
#pragma once

class QObject;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

void richte_auswahltabelle_ein(QTableView* tabelle, int spalten, QObject* eltern, QStandardItemModel*& modell,
                               QSortFilterProxyModel*& proxy);
