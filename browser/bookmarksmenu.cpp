/*
 * Fills a menu with the leading actions, the bookmarks bar and the contents of the menu folder,
 * and turns a chosen entry into openUrl.
 */
#include "browser/bookmarksmenu.h"

#include "browser/bookmarksmanager.h"
#include "browser/bookmarksmodel.h"

BookmarksMenu::BookmarksMenu(QWidget* parent, BookmarksManager* manager) : ModelMenu(parent), fmanager(manager)
{
    connect(this, &ModelMenu::activated, this, &BookmarksMenu::activated);
    setRowLimit(-1);
    setStatusTextRole(BookmarksModel::UrlTextRole);
    setSeparatorFlagRole(BookmarksModel::SeparatorRole);
}

void BookmarksMenu::setLeadingActions(const QList<QAction*>& actions)
{
    fleading_actions.clear();
    for (QAction* action : actions) {
        fleading_actions.append(action);
        addAction(action);
    }
}

bool BookmarksMenu::beforeFill()
{
    // An action owned by this menu went with the menu's clearing.
    int gezeigt = 0;
    for (const QPointer<QAction>& action : fleading_actions) {
        if (!action) continue;
        addAction(action);
        ++gezeigt;
    }
    // Only living actions were counted, so no separator appears when none is left.
    if (gezeigt > 0) addSeparator();
    if (!fmanager) return false;
    BookmarksModel* modell = fmanager->itemModel();
    setSourceModel(modell);
    // Asking for the index also loads the tree; loading puts the bar at row 0 and the menu folder
    // at row 1.
    setRootItem(modell->index(1, 0));
    const QModelIndex leiste = modell->index(0, 0);
    if (leiste.isValid()) fillMenu(leiste, 1, this);
    return true;
}

void BookmarksMenu::activated(const QModelIndex& index)
{
    emit openUrl(index.data(BookmarksModel::UrlRole).toUrl());
}
