/*
 * Fills a tool bar from the rows of one model folder and rebuilds the whole bar whenever the model
 * reports a change. A click on a plain entry arrives in triggered, a choice from a folder's pop-up
 * in activated, and both end in openUrl. A dropped link goes to the bookmarks manager and not into
 * the bar; the new button appears when the model's signal calls build.
 */
#include "browser/bookmarkstoolbar.h"

#include "browser/bookmarknode.h"
#include "browser/bookmarksmanager.h"
#include "browser/bookmarksmodel.h"
#include "browser/modelmenu.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QToolButton>

BookmarksToolBar::BookmarksToolBar(BookmarksModel* model, QWidget* parent)
    : QToolBar(tr("Bookmark"), parent), fmodel(model)
{
    // Covers the plain entries. A folder button's choices arrive through its ModelMenu's own
    // signal, connected in build.
    connect(this, &QToolBar::actionTriggered, this, &BookmarksToolBar::triggered);
    setRootIndex(model->index(0, 0));
    connect(fmodel, &QAbstractItemModel::modelReset, this, &BookmarksToolBar::build);
    connect(fmodel, &QAbstractItemModel::rowsInserted, this, &BookmarksToolBar::build);
    connect(fmodel, &QAbstractItemModel::rowsRemoved, this, &BookmarksToolBar::build);
    connect(fmodel, &QAbstractItemModel::dataChanged, this, &BookmarksToolBar::build);
    setAcceptDrops(true);
}

void BookmarksToolBar::setRootIndex(const QModelIndex& index)
{
    froot = index;
    build();
}

void BookmarksToolBar::build()
{
    // Removing does not delete: the old buttons, their menus and actions go
    // later, as a pop-up of one of them may still be running.
    const QList<QAction*> alte = actions();
    // The copy in alte has to be taken before this call, which empties the bar's list. A folder's
    // action owns its button, so deleting the action takes the button along.
    clear();
    for (QAction* action : alte)
        if (action->parent() == this) action->deleteLater();

    // One action per row and nothing else, not even a separator: dropEvent uses an action's place
    // in the bar as its row number.
    for (int i = 0; i < fmodel->rowCount(froot); ++i) {
        const QModelIndex index = fmodel->index(i, 0, froot);
        if (fmodel->hasChildren(index)) {
            auto* knopf = new QToolButton(this);
            knopf->setPopupMode(QToolButton::InstantPopup);
            knopf->setArrowType(Qt::DownArrow);
            knopf->setText(index.data().toString());
            auto* menu = new ModelMenu(knopf);
            connect(menu, &ModelMenu::activated, this, &BookmarksToolBar::activated);
            menu->setSourceModel(fmodel);
            menu->setRootItem(index);
            menu->addAction(new QAction(menu));
            knopf->setMenu(menu);
            knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
            QAction* action = addWidget(knopf);
            action->setText(index.data().toString());
        } else {
            QAction* action = addAction(index.data().toString());
            action->setData(index.data(BookmarksModel::UrlRole));
        }
    }
}

void BookmarksToolBar::triggered(QAction* action)
{
    // A folder's action has no data set, so its empty variant fails the test and nothing opens.
    const QVariant wert = action->data();
    if (wert.canConvert<QUrl>()) emit openUrl(wert.toUrl());
}

void BookmarksToolBar::activated(const QModelIndex& index)
{
    emit openUrl(index.data(BookmarksModel::UrlRole).toUrl());
}

void BookmarksToolBar::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
    QToolBar::dragEnterEvent(event);
}

void BookmarksToolBar::dropEvent(QDropEvent* event)
{
    const QMimeData* daten = event->mimeData();
    if (daten->hasUrls() && daten->hasText()) {
        // The bar's actions are its rows in order: the entry under the drop
        // is found by its place, not by a title that others may share.
        QModelIndex ziel = froot;
        // With a link dropped on the second entry, platz is 1. If that entry has children, it
        // becomes the parent and zeile stays -1; if not, the parent stays froot and zeile becomes
        // 1. Beside the buttons there is no action, platz is -1, and froot with row -1 remains.
        int zeile = -1;
        const int platz = actions().indexOf(actionAt(event->pos()));
        if (platz >= 0 && platz < fmodel->rowCount(froot)) {
            const QModelIndex unter = fmodel->index(platz, 0, froot);
            if (fmodel->hasChildren(unter))
                ziel = unter;
            else
                zeile = platz;
        }
        auto* lesezeichen = new BookmarkNode(BookmarkNode::Bookmark);
        lesezeichen->url = daten->urls().constFirst().toString();
        lesezeichen->title = daten->text();
        fmodel->bookmarksManager()->insertBookmark(fmodel->nodeForIndex(ziel), lesezeichen, zeile);
        event->acceptProposedAction();
    }
    QToolBar::dropEvent(event);
}
