/*
 * Lets the user name a bookmark and pick its folder from a tree shown inside a combo box. The
 * constructor builds the widgets, puts a filtering proxy over the manager's item model and gives
 * that one proxy to both the tree view and the combo box. On OK, accept maps the chosen proxy
 * index back to the source model and hands a new node to the manager.
 */
#include "browser/addbookmarkdialog.h"

#include "browser/bookmarknode.h"
#include "browser/bookmarksmanager.h"
#include "browser/bookmarksmodel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTreeView>
#include <QVBoxLayout>

AddBookmarkProxyModel::AddBookmarkProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

int AddBookmarkProxyModel::columnCount(const QModelIndex& parent) const
{
    // Caps the count instead of fixing it at 1: three source columns give 1, none gives 0.
    return qMin(1, QSortFilterProxyModel::columnCount(parent));
}

bool AddBookmarkProxyModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    const QModelIndex index = sourceModel()->index(source_row, 0, source_parent);
    // A row stays when the source model says it has children. Rows below a rejected row are hidden
    // too, since the filter is not recursive by default.
    return sourceModel()->hasChildren(index);
}

void Ui_AddBookmarkDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("AddBookmarkDialog"));
    dialog->resize(240, 168);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    verticalLayout->addWidget(label);
    name = new QLineEdit(dialog);
    name->setObjectName(QStringLiteral("name"));
    verticalLayout->addWidget(name);
    location = new QComboBox(dialog);
    location->setObjectName(QStringLiteral("location"));
    verticalLayout->addWidget(location);
    verticalLayout->addItem(new QSpacerItem(20, 2, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    buttonBox->setCenterButtons(false);
    verticalLayout->addWidget(buttonBox);
    // The texts must be set before the height is measured, because the wrapped hint decides how
    // tall the layout gets.
    retranslateUi(dialog);
    // The size is a minimum: the wrapped hint keeps all its lines.
    const int hoehe = verticalLayout->totalHeightForWidth(dialog->width());
    if (hoehe > dialog->height()) dialog->resize(dialog->width(), hoehe);
    // accept is virtual, so OK reaches the override in AddBookmarkDialog.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_AddBookmarkDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("AddBookmarkDialog", "Add Bookmark"));
    label->setText(
        QCoreApplication::translate("AddBookmarkDialog", "Type a name for the bookmark, and choose where to keep it."));
}

AddBookmarkDialog::AddBookmarkDialog(const QString& url, const QString& title, QWidget* parent,
                                     BookmarksManager* manager)
    : QDialog(parent), furl(url), fmanager(manager), fproxy_model(new AddBookmarkProxyModel(this))
{
    setWindowFlags(Qt::Sheet);
    setupUi(this);
    auto* ansicht = new QTreeView(this);
    if (fmanager) fproxy_model->setSourceModel(fmanager->itemModel());
    ansicht->setModel(fproxy_model);
    // The folders are opened here, once the model is set; the user cannot collapse them because
    // setItemsExpandable is turned off below.
    ansicht->expandAll();
    ansicht->header()->setStretchLastSection(true);
    ansicht->header()->hide();
    ansicht->setItemsExpandable(false);
    ansicht->setRootIsDecorated(false);
    ansicht->setIndentation(10);
    location->setModel(fproxy_model);
    ansicht->show();
    location->setView(ansicht);
    if (fmanager) {
        const QModelIndex menu = fproxy_model->mapFromSource(fmanager->itemModel()->indexForNode(fmanager->menuFolder()));
        ansicht->setCurrentIndex(menu);
        // The combo box counts rows under its root index, so only the row is passed. A folder the
        // proxy hides maps to an invalid index, whose row -1 selects nothing.
        location->setCurrentIndex(menu.row());
    }
    name->setText(title);
}

void AddBookmarkDialog::accept()
{
    if (fmanager) {
        BookmarksModel* modell = fmanager->itemModel();
        // The view's index is used because it also identifies nested folders, which a combo box
        // row alone cannot. An invalid one falls back to the model's first top-level row.
        QModelIndex ordner = fproxy_model->mapToSource(location->view()->currentIndex());
        if (!ordner.isValid()) ordner = modell->index(0, 0);
        auto* lesezeichen = new BookmarkNode(BookmarkNode::Bookmark);
        lesezeichen->url = furl;
        lesezeichen->title = name->text();
        fmanager->insertBookmark(modell->nodeForIndex(ordner), lesezeichen);
    }
    QDialog::accept();
}
