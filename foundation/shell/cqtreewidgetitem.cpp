/*
 * Builds tree items below a parent item, directly in a tree or without a parent, and compares two
 * of them in the column the tree is sorted by.
 */
#include "foundation/shell/cqtreewidgetitem.h"

#include <QTreeWidget>

CQTreeWidgetItem::CQTreeWidgetItem(QTreeWidgetItem* eltern, const CQString& text, int typ)
    : QTreeWidgetItem(eltern, typ)
{
    setText(0, text);
}

CQTreeWidgetItem::CQTreeWidgetItem(QTreeWidgetItem* eltern, int typ) : QTreeWidgetItem(eltern, typ) {}

CQTreeWidgetItem::CQTreeWidgetItem(QTreeWidget* baum, const CQString& text, int typ)
    : QTreeWidgetItem(baum, typ)
{
    setText(0, text);
}

CQTreeWidgetItem::CQTreeWidgetItem(QTreeWidget* baum, int typ) : QTreeWidgetItem(baum, typ) {}

CQTreeWidgetItem::CQTreeWidgetItem(const QString& text, int typ)
    : QTreeWidgetItem(QStringList(text), typ)
{
}

bool CQTreeWidgetItem::operator<(const QTreeWidgetItem& anderes) const
{
    // An item that is in no tree has no sort column and is compared by column 0.
    const int spalte = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
    if (spalte != 0)
        return text(spalte) < anderes.text(spalte);
    bool ok1 = false;
    bool ok2 = false;
    const int a = text(0).toInt(&ok1, 10);
    // Numbers count only if both texts convert: "9" comes before "10", but "9" and "10a" compare
    // as text, which puts "10a" first.
    if (ok1) {
        const int b = anderes.text(0).toInt(&ok2, 10);
        if (ok2)
            return a < b;
    }
    return text(0) < anderes.text(0);
}
