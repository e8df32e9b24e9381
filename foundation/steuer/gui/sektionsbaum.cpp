/*
 * Splits keys such as "/a/b/c" into sections and a last part, and builds the matching tree nodes
 * and the table layout. teile_von is the common splitter, so the path text and the tree agree on
 * what a section is.
 */
#include "foundation/steuer/gui/sektionsbaum.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>

QStringList teile_von(const QString& schluessel)
{
    return schluessel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString sektionspfad(const QString& schluessel)
{
    QStringList teile = teile_von(schluessel);
    if (teile.size() < 2) return QString();
    teile.removeLast();
    // "/a/b/c" gives "/a/b", and so does "a//b/c", because empty parts are already gone.
    return QLatin1Char('/') + teile.join(QLatin1Char('/'));
}

QString sterne(int anzahl)
{
    return QString(anzahl, QLatin1Char('*'));
}

QTreeWidgetItem* fuege_sektionen_ein(QTreeWidget* baum, const QString& schluessel)
{
    QStringList teile = teile_von(schluessel);
    if (!teile.isEmpty()) teile.removeLast();
    QTreeWidgetItem* oben = nullptr;
    for (const QString& teil : teile) {
        QTreeWidgetItem* gefunden = nullptr;
        // Only the children of the node reached so far are searched, so equal names under
        // different parents stay separate nodes.
        const int anzahl = oben ? oben->childCount() : baum->topLevelItemCount();
        for (int i = 0; i < anzahl && !gefunden; ++i) {
            QTreeWidgetItem* kind = oben ? oben->child(i) : baum->topLevelItem(i);
            if (kind->text(0) == teil) gefunden = kind;
        }
        if (!gefunden) {
            gefunden = oben ? new QTreeWidgetItem(oben) : new QTreeWidgetItem(baum);
            gefunden->setText(0, teil);
        }
        oben = gefunden;
    }
    return oben;
}

void richte_variablentabelle_ein(QTableWidget* tabelle, const QStringList& spalten)
{
    QHeaderView* kopf = tabelle->horizontalHeader();
    kopf->setDefaultSectionSize(100);
    kopf->setMinimumSectionSize(100);
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setStretchLastSection(true);
    tabelle->verticalHeader()->setVisible(false);
    // Labels reach only columns that already exist, so the column count must be set before this
    // call.
    tabelle->setHorizontalHeaderLabels(spalten);
    // Once sorting is on, setItem in the sorted column can move the row being filled.
    tabelle->setSortingEnabled(true);
    tabelle->setMouseTracking(true);
    tabelle->setAlternatingRowColors(false);
    tabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    tabelle->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
}
