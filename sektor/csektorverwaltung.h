// Pieces the sectors' maintenance pages share: the selected row of a lock
// table and the context menu that removes a lock.
#pragma once

#include <QString>

#include <functional>

class CQTableView;
class QAbstractItemView;

// The first row of the view that touches its selection; -1 for none.
int gib_erste_gewaehlte_zeile(const QAbstractItemView* ansicht);

// The menu "Lock löschen" at the table's recorded right-click position; its
// action names the kind ("Netz", "Störung") and calls loeschen.
void zeige_sperrmenue(CQTableView* tabelle, const QString& art, const std::function<void()>& loeschen);
