// Form of the automatic-evaluation wizard: page 1 (year, operator, Excel
// workbook, check, job file), page 2 (evaluations of the job file and the
// chosen ones).
#pragma once

#include <QWizardPage>

#include <functional>

class CComboBox;
class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QWizard;

// A page that counts as complete while its test says so.
class CAutoAuswertSeite : public QWizardPage {
    Q_OBJECT
public:
    explicit CAutoAuswertSeite(QWidget* eltern = nullptr) : QWizardPage(eltern) {}
    bool isComplete() const override { return fvollstaendig ? fvollstaendig() : true; }
    void melde_aenderung() { emit completeChanged(); }

    std::function<bool()> fvollstaendig;
};

class ui_autoauswertwiz {
public:
    CAutoAuswertSeite* wizardPage1 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fberichtsjahrLabel = nullptr;
    CComboBox* fjahrCombo = nullptr;
    QLabel* fEVULabel = nullptr;
    CComboBox* fEVUCombo = nullptr;
    QLabel* textLabelExcelBook = nullptr;
    QLabel* textExcelBook = nullptr;
    QPushButton* pushButtonExcel = nullptr;
    QLabel* errlabel = nullptr;
    QCheckBox* checkBoxerr = nullptr;
    QPushButton* pushButtonCheck = nullptr;
    QLabel* textLabelAuswset = nullptr;
    QLabel* textAuswset = nullptr;
    QPushButton* pushButtonJob = nullptr;
    QLabel* error_text = nullptr;

    CAutoAuswertSeite* wizardPage2 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* textLabel1 = nullptr;
    QLabel* textLabel2_3 = nullptr;
    QListWidget* falleAuswListBox = nullptr;
    QPushButton* fplusButton = nullptr;
    QListWidget* fauswahlAuswListBox = nullptr;
    QPushButton* fminusButton = nullptr;
    QPushButton* falleButton = nullptr;
    QPushButton* fkeineButton = nullptr;
    QPushButton* fshowButton = nullptr;
    QPushButton* fdeleteButton = nullptr;

    void setupUi(QWizard* wizard);
    void retranslateUi(QWizard* wizard);
};
