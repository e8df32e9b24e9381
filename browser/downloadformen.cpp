/*
 * Builds the widgets of two forms, the download list and a single download entry, in the pattern
 * of Qt's uic. In each, setupUi creates and names the children, stores them in the form's fields,
 * has retranslateUi set the texts and connects slots by name last. The children belong to the
 * widget passed in, so the fields are valid only as long as that widget lives.
 */
#include "browser/downloadformen.h"

#include "browser/editviews.h"
#include "browser/squeezelabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

// Meant to run once per dialog, which must not have a layout yet, because the grid installs itself
// on it.
void Ui_DownloadDialog::setupUi(QWidget* dialog)
{
    // A name already given by the caller is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("DownloadDialog"));
    dialog->resize(332, 252);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    downloadsView = new EditTableView(dialog);
    downloadsView->setObjectName(QStringLiteral("downloadsView"));
    gridLayout->addWidget(downloadsView, 0, 0, 1, 3);
    // Created without a parent; addLayout hands it to the grid and thereby to the dialog.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    cleanupButton = new QPushButton(dialog);
    cleanupButton->setObjectName(QStringLiteral("cleanupButton"));
    // Starts disabled, in keeping with the count of 0 items. Nothing here enables it, so that is
    // up to the code using the form.
    cleanupButton->setEnabled(false);
    horizontalLayout->addWidget(cleanupButton);
    horizontalLayout->addItem(new QSpacerItem(58, 24, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 1);
    itemCount = new QLabel(dialog);
    itemCount->setObjectName(QStringLiteral("itemCount"));
    gridLayout->addWidget(itemCount, 1, 1, 1, 1);
    gridLayout->addItem(new QSpacerItem(148, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2, 1, 1);
    retranslateUi(dialog);
    // Looks for slots named after a child and its signal, such as on_cleanupButton_clicked. The
    // children must therefore exist and carry their object names by now, and renaming one would
    // silently break such a connection.
    QMetaObject::connectSlotsByName(dialog);
}

// A later call, for instance after a language change, also puts the count back to "0 Items", so
// the caller has to set the current number again.
void Ui_DownloadDialog::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("DownloadDialog", "Downloads"));
    cleanupButton->setText(QCoreApplication::translate("DownloadDialog", "Clean up"));
    itemCount->setText(QCoreApplication::translate("DownloadDialog", "0 Items"));
}

// Arranges an entry from left to right: the icon, a column with name, progress and details, and a
// column with the two buttons.
void Ui_DownloadItem::setupUi(QWidget* item)
{
    if (item->objectName().isEmpty()) item->setObjectName(QStringLiteral("DownloadItem"));
    item->resize(423, 110);
    horizontalLayout = new QHBoxLayout(item);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(5, 0, 5, 0);
    fileIcon = new QLabel(item);
    fileIcon->setObjectName(QStringLiteral("fileIcon"));
    fileIcon->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    horizontalLayout->addWidget(fileIcon);
    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    fileNameLabel = new SqueezeLabel(item);
    fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    fileNameLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    verticalLayout_2->addWidget(fileNameLabel);
    progressBar = new QProgressBar(item);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setValue(0);
    verticalLayout_2->addWidget(progressBar);
    downloadInfoLabel = new SqueezeLabel(item);
    downloadInfoLabel->setObjectName(QStringLiteral("downloadInfoLabel"));
    downloadInfoLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    verticalLayout_2->addWidget(downloadInfoLabel);
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // This spacer and the one after the buttons both expand vertically, which keeps Stop and Open
    // together near the middle.
    verticalLayout->addItem(new QSpacerItem(17, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    stopButton = new QPushButton(item);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    verticalLayout->addWidget(stopButton);
    openButton = new QPushButton(item);
    openButton->setObjectName(QStringLiteral("openButton"));
    verticalLayout->addWidget(openButton);
    verticalLayout->addItem(new QSpacerItem(17, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout->addLayout(verticalLayout);
    retranslateUi(item);
    QMetaObject::connectSlotsByName(item);
}

void Ui_DownloadItem::retranslateUi(QWidget* item)
{
    item->setWindowTitle(QCoreApplication::translate("DownloadItem", "Form"));
    fileIcon->setText(QCoreApplication::translate("DownloadItem", "Ico"));
    // setProperty finds the property by its name at run time. A misspelt name would still compile,
    // but would only store a dynamic property and leave the label unchanged.
    fileNameLabel->setProperty("text", QVariant(QCoreApplication::translate("DownloadItem", "Filename")));
    stopButton->setText(QCoreApplication::translate("DownloadItem", "Stop"));
    openButton->setText(QCoreApplication::translate("DownloadItem", "Open"));
    // The details start out empty; as with the file name, a later call overwrites what the entry
    // currently shows.
    downloadInfoLabel->setProperty("text", QVariant(QString()));
}
