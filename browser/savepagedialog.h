// Asks for the format and the target file when a web page is saved.
#pragma once

#include <QDialog>
#include <QWebEngineDownloadItem>

#include <memory>

class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// The widgets are children of the dialog passed to setupUi, so they go with it and this class
// deletes none.
class Ui_SavePageDialog {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    // Its entries must stand in the order of the format table in the source file, as the index is
    // the sole link between them.
    QComboBox* formatComboBox = nullptr;
    QLabel* label_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* filePathLineEdit = nullptr;
    QToolButton* chooseFilePathButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class SavePageDialog : public QDialog {
    Q_OBJECT
public:
    SavePageDialog(QWidget* parent, QWebEngineDownloadItem::SavePageFormat format, const QString& filePath);
    ~SavePageDialog() override;

    // The unknown format while no entry is selected.
    QWebEngineDownloadItem::SavePageFormat pageFormat() const;
    // With '/' separators.
    QString filePath() const;

private slots:
    // Both slots are connected through their names by connectSlotsByName; a further connect by
    // hand would run them twice.
    void on_chooseFilePathButton_clicked();
    void on_formatComboBox_currentIndexChanged(int idx);

private:
    void setFilePath(const QString& filePath);
    // Replaces an existing suffix or adds a missing one.
    void setFilePathSuffix(QWebEngineDownloadItem::SavePageFormat format);

    std::unique_ptr<Ui_SavePageDialog> ui;
};
