// A menu whose entries are the items of an item model: folders become
// submenus filled on their first opening, long texts are elided.
#pragma once

#include <QList>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractItemModel;

class ModelMenu : public QMenu {
    Q_OBJECT
public:
    explicit ModelMenu(QWidget* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model);
    QAbstractItemModel* sourceModel() const;

    // Top-level row budget; -1 lists all rows.
    void setRowLimit(int limit);
    int rowLimit() const;

    // The top level gets a separator after this many rows; -1: none.
    void setSeparatorAfter(int rows);
    int separatorAfter() const;

    void setRootItem(const QModelIndex& index);
    QModelIndex rootItem() const;

    // The role whose text the signal hovered carries.
    void setStatusTextRole(int role);
    int statusTextRole() const;

    // The role whose boolean value marks an item as separator; 0: none is.
    void setSeparatorFlagRole(int role);
    int separatorFlagRole() const;

signals:
    void activated(const QModelIndex& index);
    void hovered(const QString& text);

protected:
    // Derived menus add their own entries in front; true asks for a
    // separator between them and the model's entries.
    virtual bool beforeFill();
    virtual void afterFill();

    // Without menu a lazily filled submenu for the folder parent is added to
    // parent_menu; with one, its rows (up to budget, -1 all) are added.
    void fillMenu(const QModelIndex& parent, int budget, QMenu* parent_menu, QMenu* menu = nullptr);
    QAction* actionForIndex(const QModelIndex& index);
    QAction* elidedAction(const QIcon& icon, const QString& text, QObject* parent);

private slots:
    void aboutToShow();
    void triggered(QAction* action);
    void hovered(QAction* action);

private:
    void entferne_untermenues();

    int frow_limit = 7;
    int fseparator_after = -1;
    int felide_width = -1;
    int fstatus_text_role = 0;
    int fseparator_flag_role = 0;
    QAbstractItemModel* fmodel = nullptr;
    QPersistentModelIndex froot;
    // Submenus of the current top level; dropped when it is rebuilt.
    QList<QPointer<QMenu>> funtermenues;
};
