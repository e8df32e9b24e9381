/*
 * Lets the user pick a PDF path and a page layout. The Ui class creates the widgets, and the
 * dialog class connects them and holds the results: the path lives solely in the text of the line
 * edit, the layout in fpage_layout, with pageLayoutLabel as a mere display of it. Each of the two
 * tool buttons opens a further dialog whose result is taken over on acceptance, so a cancelled
 * choice leaves the old value in place. Nothing is printed or written here.
 */
#include "browser/printtopdfdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSpacerItem>
#include <QToolButton>

void Ui_PrintToPdfDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("PrintToPdfDialog"));
    dialog->resize(372, 117);
    gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Created without a parent; addLayout below hands it to gridLayout_2.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    filePathLabel = new QLabel(dialog);
    filePathLabel->setObjectName(QStringLiteral("filePathLabel"));
    gridLayout->addWidget(filePathLabel, 0, 0);
    filePathLineEdit = new QLineEdit(dialog);
    filePathLineEdit->setObjectName(QStringLiteral("filePathLineEdit"));
    gridLayout->addWidget(filePathLineEdit, 0, 2);
    chooseFilePathButton = new QToolButton(dialog);
    chooseFilePathButton->setObjectName(QStringLiteral("chooseFilePathButton"));
    gridLayout->addWidget(chooseFilePathButton, 0, 3);
    layoutLabel = new QLabel(dialog);
    layoutLabel->setObjectName(QStringLiteral("layoutLabel"));
    gridLayout->addWidget(layoutLabel, 1, 0);
    pageLayoutLabel = new QLabel(dialog);
    pageLayoutLabel->setObjectName(QStringLiteral("pageLayoutLabel"));
    gridLayout->addWidget(pageLayoutLabel, 1, 2);
    choosePageLayoutButton = new QToolButton(dialog);
    choosePageLayoutButton->setObjectName(QStringLiteral("choosePageLayoutButton"));
    gridLayout->addWidget(choosePageLayoutButton, 1, 3);
    gridLayout_2->addLayout(gridLayout, 0, 0, 1, 2);
    // The expanding spacer takes up spare height, which keeps the button row at the bottom.
    gridLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    gridLayout_2->addWidget(buttonBox, 2, 0);
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // This looks for slots named after child objects, such as on_buttonBox_accepted. The dialog's
    // slots are named otherwise, so its constructor connects them by hand; renaming them to that
    // pattern as well would run them twice.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_PrintToPdfDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PrintToPdfDialog", "Dialog"));
    filePathLabel->setText(QCoreApplication::translate("PrintToPdfDialog", "Save as:"));
    chooseFilePathButton->setText(QCoreApplication::translate("PrintToPdfDialog", "..."));
    layoutLabel->setText(QCoreApplication::translate("PrintToPdfDialog", "Page layout:"));
    // Emptied here, so updatePageLayoutLabel must run after a call of this method.
    pageLayoutLabel->setText(QString());
    choosePageLayoutButton->setText(QCoreApplication::translate("PrintToPdfDialog", "..."));
}

PrintToPdfDialog::PrintToPdfDialog(const QString& filePath, QWidget* parent)
    : QDialog(parent),
      fpage_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point,
                   QMarginsF(0, 0, 0, 0)),
      ui(new Ui_PrintToPdfDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->chooseFilePathButton, &QToolButton::clicked, this, &PrintToPdfDialog::onChooseFilePathButtonClicked);
    connect(ui->choosePageLayoutButton, &QToolButton::clicked, this,
            &PrintToPdfDialog::onChoosePageLayoutButtonClicked);
    // Both calls write to widgets, so they need setupUi to have run.
    updatePageLayoutLabel();
    setFilePath(filePath);
}

PrintToPdfDialog::~PrintToPdfDialog() = default;

void PrintToPdfDialog::onChoosePageLayoutButtonClicked()
{
    // The printer merely carries the layout into the setup dialog and back.
    QPrinter drucker(QPrinter::ScreenResolution);
    drucker.setPageLayout(fpage_layout);
    QPageSetupDialog einrichtung(&drucker, this);
    if (einrichtung.exec() != QDialog::Accepted) return;
    // Only size and orientation are taken over; the PDF keeps no margins.
    fpage_layout.setPageSize(drucker.pageLayout().pageSize(), QMarginsF(0, 0, 0, 0));
    // setPageSize leaves the orientation as it was, so it is set separately.
    fpage_layout.setOrientation(drucker.pageLayout().orientation());
    updatePageLayoutLabel();
}

void PrintToPdfDialog::onChooseFilePathButtonClicked()
{
    const QFileInfo datei(filePath());
    QFileDialog auswahl(this, tr("Save PDF as"), datei.absolutePath());
    auswahl.setAcceptMode(QFileDialog::AcceptSave);
    // Qt drops the leading dot and adds the suffix only to a name without one: report becomes
    // report.pdf, while report.txt stays.
    auswahl.setDefaultSuffix(QStringLiteral(".pdf"));
    auswahl.selectFile(datei.absoluteFilePath());
    if (auswahl.exec() != QDialog::Accepted || auswahl.selectedFiles().isEmpty()) return;
    setFilePath(auswahl.selectedFiles().constFirst());
}

QString PrintToPdfDialog::filePath() const
{
    // On Windows C:\docs\a.pdf in the field becomes C:/docs/a.pdf; on systems that use '/' the
    // text is returned as typed.
    return QDir::fromNativeSeparators(ui->filePathLineEdit->text());
}

QPageLayout PrintToPdfDialog::pageLayout() const
{
    return fpage_layout;
}

void PrintToPdfDialog::setFilePath(const QString& filePath)
{
    ui->filePathLineEdit->setText(QDir::toNativeSeparators(filePath));
}

void PrintToPdfDialog::updatePageLayoutLabel()
{
    // Gives for example "A4, Portrait". One arg call fills both places, so a percent sign in the
    // page name is not taken for a placeholder.
    ui->pageLayoutLabel->setText(
        QStringLiteral("%1, %2")
            .arg(fpage_layout.pageSize().name(),
                 fpage_layout.orientation() == QPageLayout::Portrait ? tr("Portrait") : tr("Landscape")));
}
