// Tree item whose first column sorts numerically when both texts are whole
// numbers; other columns sort by text.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QTreeWidgetItem>

class CQTreeWidgetItem : public QTreeWidgetItem {
public:
    CQTreeWidgetItem(QTreeWidgetItem* eltern, const CQString& text, int typ = Type);
    CQTreeWidgetItem(QTreeWidgetItem* eltern, int typ = Type);
    CQTreeWidgetItem(QTreeWidget* baum, const CQString& text, int typ = Type);
    CQTreeWidgetItem(QTreeWidget* baum, int typ = Type);
    CQTreeWidgetItem(const QString& text, int typ = Type);

    bool operator<(const QTreeWidgetItem& anderes) const override;

    // Free for the code that creates the items; -1 at construction.
    int fwert1 = -1;
    int fwert2 = -1;
};
