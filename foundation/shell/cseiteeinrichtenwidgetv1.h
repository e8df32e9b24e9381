// Small dialog that picks a printer with the system print dialog and its
// page layout with the system page setup dialog.
#pragma once

#include <QDialog>
#include <QString>

class CPrinter;
class QDialogButtonBox;
class QLabel;
class QToolButton;

// Controls of the form "SeiteEinrichtenDialog".
struct SeiteEinrichtenDialogForm {
    QLabel* filePathLabel = nullptr;
    QLabel* printerLabel = nullptr;
    QToolButton* choosePrinterButton = nullptr;
    QLabel* layoutLabel = nullptr;
    QLabel* pageLayoutLabel = nullptr;
    QToolButton* choosePageLayoutButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class CSeiteEinrichtenWidgetV1 : public QDialog {
    Q_OBJECT
public:
    explicit CSeiteEinrichtenWidgetV1(QWidget* eltern = nullptr);
    ~CSeiteEinrichtenWidgetV1() override;

    void updatePrinterLabel();
    void updatePageLayoutLabel();
    QString printerDescription() const;

    const SeiteEinrichtenDialogForm* gib_form() const { return fform; }
    CPrinter* gib_drucker() const { return fprinter; }

private slots:
    void onChoosePrinterButtonClicked();
    void onChoosePageLayoutButtonClicked();

private:
    QWidget* fparent = nullptr;
    SeiteEinrichtenDialogForm* fform = nullptr;
    CPrinter* fprinter = nullptr;
};
