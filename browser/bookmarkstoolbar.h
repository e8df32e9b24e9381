// The bookmarks bar: the entries of the bookmarks-bar folder as buttons,
// folders as pop-up menus; links dropped on it become bookmarks.
#pragma once

#include <QPersistentModelIndex>
#include <QToolBar>
#include <QUrl>

class BookmarksModel;

class BookmarksToolBar : public QToolBar {
    Q_OBJECT
public:
    BookmarksToolBar(BookmarksModel* model, QWidget* parent = nullptr);

    // The folder shown; rebuilds the bar.
    void setRootIndex(const QModelIndex& index);
    QModelIndex rootIndex() const { return froot; }

signals:
    void openUrl(const QUrl& url);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void triggered(QAction* action);
    void activated(const QModelIndex& index);
    void build();

private:
    BookmarksModel* fmodel;
    QPersistentModelIndex froot;
};
