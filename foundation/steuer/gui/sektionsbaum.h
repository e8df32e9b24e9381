// Keys of control variables as section paths, shared by the control-data
// viewer and editor.
#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Parts of a key without empty ones.
QStringList teile_von(const QString& schluessel);

// "/" + sections joined with "/"; "" for a key of one part.
QString sektionspfad(const QString& schluessel);

// A row of stars standing for a hidden text.
QString sterne(int anzahl);

// Makes sure the tree holds a node for every section of the key (all parts
// but the last), reusing existing nodes by their text; returns the deepest
// one, nullptr for a key of one part.
QTreeWidgetItem* fuege_sektionen_ein(QTreeWidget* baum, const QString& schluessel);

// Header and view settings of the variable table of viewer and editor.
void richte_variablentabelle_ein(QTableWidget* tabelle, const QStringList& spalten);
