// Asks for the target PDF file and the page layout before a page is
// printed to PDF.
#pragma once

#include <QDialog>
#include <QPageLayout>

#include <memory>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

// Holds pointers to the dialog's widgets and layouts. They are null until setupUi runs and belong
// to the dialog through Qt's parent relation, so this class deletes none.
class Ui_PrintToPdfDialog {
public:
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* filePathLabel = nullptr;
    QLineEdit* filePathLineEdit = nullptr;
    QToolButton* chooseFilePathButton = nullptr;
    QLabel* layoutLabel = nullptr;
    QLabel* pageLayoutLabel = nullptr;
    QToolButton* choosePageLayoutButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class PrintToPdfDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintToPdfDialog(const QString& filePath, QWidget* parent = nullptr);
    ~PrintToPdfDialog() override;

    // With '/' separators.
    QString filePath() const;
    QPageLayout pageLayout() const;

private slots:
    void onChoosePageLayoutButtonClicked();
    void onChooseFilePathButtonClicked();

private:
    void setFilePath(const QString& filePath);
    void updatePageLayoutLabel();

    // The margins stay zero: the constructor sets them so, and a newly chosen page size or
    // orientation does not bring any in.
    QPageLayout fpage_layout;
    // Frees the holder alone, not the widgets it points to.
    std::unique_ptr<Ui_PrintToPdfDialog> ui;
};
