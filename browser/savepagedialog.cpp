/*
 * Lets the user choose a save format and a target path, and adapts the path's suffix when the
 * format changes or a file is picked. The entries of the format list match the table kformate by
 * position, and the path lives in the text of the line edit. Both slots go through
 * setFilePathSuffix, which rewrites that text; they are connected by name at the end of setupUi.
 * pageFormat and filePath read the present state from the widgets.
 */
#include "browser/savepagedialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The format of each entry of the format list, in its order.
const QWebEngineDownloadItem::SavePageFormat kformate[] = {
    QWebEngineDownloadItem::SingleHtmlSaveFormat,
    QWebEngineDownloadItem::CompleteHtmlSaveFormat,
    QWebEngineDownloadItem::MimeHtmlSaveFormat,
};
constexpr int kformat_anzahl = int(sizeof kformate / sizeof kformate[0]);

int eintrag_von(QWebEngineDownloadItem::SavePageFormat format)
{
    for (int i = 0; i < kformat_anzahl; ++i)
        if (kformate[i] == format) return i;
    // setCurrentIndex takes -1 as no selection, so a format outside the table leaves the list
    // without a current entry.
    return -1;
}

QString endung_von(QWebEngineDownloadItem::SavePageFormat format)
{
    // Both HTML formats share .html, and so does the unknown format.
    return format == QWebEngineDownloadItem::MimeHtmlSaveFormat ? QStringLiteral(".mhtml") : QStringLiteral(".html");
}

}  // namespace

void Ui_SavePageDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("SavePageDialog"));
    dialog->resize(400, 121);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 0, 0);
    formatComboBox = new QComboBox(dialog);
    formatComboBox->setObjectName(QStringLiteral("formatComboBox"));
    // Three empty entries, one for each in kformate; retranslateUi sets their texts by position
    // and so must keep the table's order.
    formatComboBox->addItem(QString());
    formatComboBox->addItem(QString());
    formatComboBox->addItem(QString());
    gridLayout->addWidget(formatComboBox, 0, 1);
    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label_2, 1, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    filePathLineEdit = new QLineEdit(dialog);
    filePathLineEdit->setObjectName(QStringLiteral("filePathLineEdit"));
    horizontalLayout->addWidget(filePathLineEdit);
    chooseFilePathButton = new QToolButton(dialog);
    chooseFilePathButton->setObjectName(QStringLiteral("chooseFilePathButton"));
    horizontalLayout->addWidget(chooseFilePathButton);
    gridLayout->addLayout(horizontalLayout, 1, 1);
    verticalLayout->addLayout(gridLayout);
    verticalLayout->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    verticalLayout->addWidget(buttonBox);
    // The buddies give the & shortcuts in the label texts their target: the one in &Format moves
    // the focus to the list.
    label->setBuddy(formatComboBox);
    label_2->setBuddy(filePathLineEdit);
    QWidget::setTabOrder(formatComboBox, filePathLineEdit);
    QWidget::setTabOrder(filePathLineEdit, chooseFilePathButton);
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Connects on_chooseFilePathButton_clicked and on_formatComboBox_currentIndexChanged by the
    // object names set above; if either side is renamed alone, the slot is no longer called.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_SavePageDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("SavePageDialog", "Dialog"));
    label->setText(QCoreApplication::translate("SavePageDialog", "&Format:"));
    formatComboBox->setItemText(0, QCoreApplication::translate("SavePageDialog", "Single HTML"));
    formatComboBox->setItemText(1, QCoreApplication::translate("SavePageDialog", "Complete HTML"));
    formatComboBox->setItemText(2, QCoreApplication::translate("SavePageDialog", "MIME HTML"));
    label_2->setText(QCoreApplication::translate("SavePageDialog", "&Save to:"));
    chooseFilePathButton->setText(QCoreApplication::translate("SavePageDialog", "..."));
}

SavePageDialog::SavePageDialog(QWidget* parent, QWebEngineDownloadItem::SavePageFormat format,
                               const QString& filePath)
    : QDialog(parent), ui(new Ui_SavePageDialog)
{
    ui->setupUi(this);
    ui->formatComboBox->setCurrentIndex(eintrag_von(format));
    // Must follow the selection above: that can already run the change slot, which rewrites the
    // still empty path. Setting the path last replaces this and keeps the suffix the caller gave.
    setFilePath(filePath);
}

SavePageDialog::~SavePageDialog() = default;

QWebEngineDownloadItem::SavePageFormat SavePageDialog::pageFormat() const
{
    const int eintrag = ui->formatComboBox->currentIndex();
    if (eintrag < 0 || eintrag >= kformat_anzahl) return QWebEngineDownloadItem::UnknownSaveFormat;
    return kformate[eintrag];
}

QString SavePageDialog::filePath() const
{
    return QDir::fromNativeSeparators(ui->filePathLineEdit->text());
}

void SavePageDialog::on_chooseFilePathButton_clicked()
{
    const QFileInfo datei(filePath());
    QFileDialog auswahl(this, tr("Save Page As"), datei.absolutePath());
    auswahl.setAcceptMode(QFileDialog::AcceptSave);
    auswahl.setDefaultSuffix(endung_von(pageFormat()));
    auswahl.selectFile(datei.absoluteFilePath());
    if (auswahl.exec() != QDialog::Accepted || auswahl.selectedFiles().isEmpty()) return;
    setFilePath(auswahl.selectedFiles().constFirst());
    // The format wins over the suffix typed in the file dialog: with MIME HTML, page.html becomes
    // page.mhtml.
    setFilePathSuffix(pageFormat());
}

void SavePageDialog::on_formatComboBox_currentIndexChanged(int idx)
{
    // -1 arrives when the selection is cleared, as for an unknown format in the constructor; the
    // path is then left alone.
    if (idx < 0 || idx >= kformat_anzahl) return;
    setFilePathSuffix(kformate[idx]);
}

void SavePageDialog::setFilePath(const QString& filePath)
{
    ui->filePathLineEdit->setText(QDir::toNativeSeparators(filePath));
}

void SavePageDialog::setFilePathSuffix(QWebEngineDownloadItem::SavePageFormat format)
{
    const QFileInfo datei(filePath());
    // completeBaseName drops just the part after the last dot: /tmp/a.b.html becomes
    // /tmp/a.b.mhtml for MIME HTML. A relative path comes out absolute.
    setFilePath(datei.absolutePath() + QLatin1Char('/') + datei.completeBaseName() + endung_von(format));
}
