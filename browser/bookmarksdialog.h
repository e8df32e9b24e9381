// The bookmarks window: the whole tree to open, rearrange and delete
// bookmarks.
#pragma once

#include <QDialog>
#include <QUrl>

class BookmarksManager;
class BookmarksModel;
class EditTreeView;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QSortFilterProxyModel;
class SearchLineEdit;

class Ui_BookmarksDialog {
public:
    QGridLayout* gridLayout = nullptr;
    SearchLineEdit* search = nullptr;
    EditTreeView* tree = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* addFolderButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class BookmarksDialog : public QDialog, public Ui_BookmarksDialog {
    Q_OBJECT
public:
    // Shows the manager's tree; without a manager the tree stays empty.
    // The dialog deletes itself when closed: show it with show().
    BookmarksDialog(QWidget* parent, BookmarksManager* manager);

signals:
    void openUrl(const QUrl& url);

private slots:
    void customContextMenuRequested(const QPoint& pos);
    // Opens the current bookmark (in place of showing the dialog).
    void open() override;
    // A folder "New Folder" in the current folder (or the current entry's
    // folder, else the bookmarks menu), ready to be renamed.
    void newFolder();

private:
    BookmarksManager* fmanager;
    BookmarksModel* fmodel = nullptr;
    // The tree seen through the search field's text.
    QSortFilterProxyModel* ffilter = nullptr;
};
