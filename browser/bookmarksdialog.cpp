/*
 * Builds a window over the manager's bookmark tree and turns clicks into edits and openUrl
 * signals. The tree view shows the model through a filter proxy fed by the search field, so
 * indexes from the view belong to the proxy: they have to be mapped to the source before fmodel
 * can use them, and mapped back before the view can. New folders go through the manager, which
 * makes them undoable. Without a manager both fmodel and ffilter stay null, and the slots have to
 * cope with that.
 */
#include "browser/bookmarksdialog.h"

#include "browser/bookmarknode.h"
#include "browser/bookmarksmanager.h"
#include "browser/bookmarksmodel.h"
#include "browser/editviews.h"
#include "browser/searchlineedit.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>

void Ui_BookmarksDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("BookmarksDialog"));
    dialog->resize(758, 450);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->addItem(new QSpacerItem(252, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    search = new SearchLineEdit(dialog);
    search->setObjectName(QStringLiteral("search"));
    gridLayout->addWidget(search, 0, 1);
    tree = new EditTreeView(dialog);
    tree->setObjectName(QStringLiteral("tree"));
    gridLayout->addWidget(tree, 1, 0, 1, 2);
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    removeButton = new QPushButton(dialog);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    hboxLayout->addWidget(removeButton);
    addFolderButton = new QPushButton(dialog);
    addFolderButton->setObjectName(QStringLiteral("addFolderButton"));
    hboxLayout->addWidget(addFolderButton);
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok);
    hboxLayout->addWidget(buttonBox);
    gridLayout->addLayout(hboxLayout, 2, 0, 1, 2);
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    // Pairs slots with child widgets by object name, which is why the names are set before this
    // call.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_BookmarksDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("BookmarksDialog", "Bookmarks"));
    removeButton->setText(QCoreApplication::translate("BookmarksDialog", "&Remove"));
    addFolderButton->setText(QCoreApplication::translate("BookmarksDialog", "Add Folder"));
}

BookmarksDialog::BookmarksDialog(QWidget* parent, BookmarksManager* manager) : QDialog(parent), fmanager(manager)
{
    setupUi(this);
    tree->setUniformRowHeights(true);
    // Whole rows, because after a move the view only removes selected ranges that span every
    // column.
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(QAbstractItemView::ContiguousSelection);
    tree->setTextElideMode(Qt::ElideMiddle);
    if (fmanager) {
        fmodel = fmanager->itemModel();
        ffilter = new QSortFilterProxyModel(this);
        ffilter->setSourceModel(fmodel);
        ffilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
        // Minus one searches every column, so a word from the title or from the address finds the
        // entry.
        ffilter->setFilterKeyColumn(-1);
        // Keeps the folders above a match visible; otherwise a hit inside a folder whose own title
        // does not match would stay hidden.
        ffilter->setRecursiveFilteringEnabled(true);
        tree->setModel(ffilter);
        connect(search, &SearchLineEdit::textChanged, ffilter, &QSortFilterProxyModel::setFilterFixedString);
        connect(addFolderButton, &QPushButton::clicked, this, &BookmarksDialog::newFolder);
    }
    tree->setDragDropMode(QAbstractItemView::InternalMove);
    tree->setAlternatingRowColors(true);
    // Has to follow setModel(), since the header has no section 0 before. With an m 10 pixels wide
    // the title column gets 400 pixels.
    tree->header()->resizeSection(0, QFontMetrics(font()).horizontalAdvance(QLatin1Char('m')) * 40);
    tree->header()->setStretchLastSection(true);
    connect(removeButton, &QPushButton::clicked, tree, &EditTreeView::removeOne);
    connect(tree, &QAbstractItemView::activated, this, &BookmarksDialog::open);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, &BookmarksDialog::customContextMenuRequested);
    // Because of this the dialog has to live on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
}

void BookmarksDialog::customContextMenuRequested(const QPoint& pos)
{
    QMenu menu;
    QModelIndex index = tree->indexAt(pos);
    index = index.sibling(index.row(), 0);
    // Whether it is a folder the model says, not the filter: an empty folder
    // has no rows to show.
    const QModelIndex quelle = ffilter ? ffilter->mapToSource(index) : index;
    // The validity test comes first: on empty space quelle has no model to ask.
    if (index.isValid() && !quelle.model()->hasChildren(quelle)) {
        menu.addAction(tr("Open"), this, &BookmarksDialog::open);
        menu.addSeparator();
    }
    menu.addAction(tr("Delete"), tree, &EditTreeView::removeOne);
    menu.exec(QCursor::pos());
}

void BookmarksDialog::newFolder()
{
    if (!fmanager || !ffilter) return;
    // With no current row the index stays invalid and nodeForIndex() answers with the root node,
    // hence the validity tests below.
    QModelIndex aktuell = ffilter->mapToSource(tree->currentIndex());
    aktuell = aktuell.sibling(aktuell.row(), 0);
    BookmarkNode* ordner = fmodel->nodeForIndex(aktuell);
    if (aktuell.isValid() && ordner && ordner->type() != BookmarkNode::Folder)
        ordner = fmodel->nodeForIndex(aktuell.parent());
    if (!aktuell.isValid() || !ordner || ordner->type() != BookmarkNode::Folder) ordner = fmanager->menuFolder();
    auto* neu = new BookmarkNode(BookmarkNode::Folder);
    neu->title = tr("New Folder");
    // From here on the node belongs to the tree and the undo command.
    fmanager->insertBookmark(ordner, neu);
    // Invalid when the search text hides the new folder; it exists all the same, only without
    // being opened for renaming.
    const QModelIndex gezeigt = ffilter->mapFromSource(fmodel->indexForNode(neu));
    if (!gezeigt.isValid()) return;
    tree->setExpanded(gezeigt.parent(), true);
    tree->setCurrentIndex(gezeigt);
    tree->edit(gezeigt);
}

void BookmarksDialog::open()
{
    const QModelIndex index = tree->currentIndex();
    // Stops without a current row and on the top-level folders, whose parent index is invalid.
    if (!index.parent().isValid()) return;
    emit openUrl(index.sibling(index.row(), 1).data(BookmarksModel::UrlRole).toUrl());
}
