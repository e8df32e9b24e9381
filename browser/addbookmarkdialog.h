// Asks for a new bookmark's name and the folder to keep it in.
#pragma once

#include <QDialog>
#include <QSortFilterProxyModel>

#include <memory>

class BookmarksManager;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The bookmark folders only, one column: the folder picker's list.
class AddBookmarkProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit AddBookmarkProxyModel(QObject* parent = nullptr);
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
};

class Ui_AddBookmarkDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* name = nullptr;
    QComboBox* location = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class AddBookmarkDialog : public QDialog, public Ui_AddBookmarkDialog {
    Q_OBJECT
public:
    // The bookmark goes into the manager's tree; without a manager the
    // dialog offers no folder and adds nothing.
    AddBookmarkDialog(const QString& url, const QString& title, QWidget* parent, BookmarksManager* manager);

private slots:
    void accept() override;

private:
    QString furl;
    BookmarksManager* fmanager;
    AddBookmarkProxyModel* fproxy_model;
};
