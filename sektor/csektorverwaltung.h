// Pieces the sectors' maintenance pages share: the lock-table tabs of their
// forms, the selected row of a lock table and the context menu that removes
// a lock.
#pragma once

#include <QString>

#include <functional>

class CQTableView;
class QAbstractItemView;
class QGridLayout;
class QLabel;
class QTabWidget;
class QWidget;

// The first row of the view that touches its selection; -1 for none.
int gib_erste_gewaehlte_zeile(const QAbstractItemView* ansicht);

// The menu "Lock löschen" at the table's recorded right-click position; its
// action names the kind ("Netz", "Störung") and calls loeschen.
void zeige_sperrmenue(CQTableView* tabelle, const QString& art, const std::function<void()>& loeschen);

// A grid of spacing 6 and margins 11 on the widget, with that object name.
QGridLayout* baue_sektor_gitter(QWidget* seite, const char* name);
// A tab of the lock tables: the table above a hint label, appended to reiter
// without text.
void baue_sektor_sperrseite(QTabWidget* reiter, QWidget*& seite, const char* seitenname, QGridLayout*& gitter,
                            const char* gittername, CQTableView*& tabelle, const char* tabellenname, QLabel*& hinweis,
                            const char* hinweisname);
