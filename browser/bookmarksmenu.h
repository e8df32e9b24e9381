// The browser's bookmarks menu: leading actions, the bookmarks bar as a
// submenu and the entries of the bookmarks-menu folder.
#pragma once

#include "browser/modelmenu.h"

#include <QList>
#include <QPointer>
#include <QUrl>

class BookmarksManager;

class BookmarksMenu : public ModelMenu {
    Q_OBJECT
public:
    // The menu lists the manager's tree; without a manager only the
    // leading actions.
    BookmarksMenu(QWidget* parent, BookmarksManager* manager);

    // Kept and shown first on every opening.
    void setLeadingActions(const QList<QAction*>& actions);

signals:
    void openUrl(const QUrl& url);

protected:
    bool beforeFill() override;

private slots:
    void activated(const QModelIndex& index);

private:
    BookmarksManager* fmanager;
    QList<QPointer<QAction>> fleading_actions;
};
