// Form of the report and export wizard: page 1 report year, operator and
// network number, page 2 the four BNetzA network groups, page 3 the output
// file.
#pragma once

#include <QWizardPage>

#include <functional>

// Forward declarations are enough, as the form only holds pointers to these classes; code that
// uses the widgets includes their headers itself.
class CComboBox;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QWizard;

// A wizard page whose completeness the wizard decides (Next and Finish
// follow it); without a rule the page is complete.
class CMeldungWizSeite : public QWizardPage {
public:
    explicit CMeldungWizSeite(QWidget* eltern = nullptr) : QWizardPage(eltern) {}
    // Replaces the rule without telling the wizard, so call melde_aenderung afterwards if the page
    // is already showing. The rule stays stored in the page, so whatever it captures by reference
    // or pointer must live as long as it can be called.
    void setze_vollstaendigkeit(std::function<bool()> regel) { fregel = std::move(regel); }
    // The test is needed because calling an empty std::function throws.
    bool isComplete() const override { return fregel ? fregel() : true; }
    // Makes the wizard ask isComplete again.
    void melde_aenderung() { emit completeChanged(); }

private:
    std::function<bool()> fregel;
};

// A plain holder of pointers: all are null until setupUi has run, and they must not be used once
// the wizard is destroyed, since Qt then deletes the widgets. The class deletes nothing itself.
class ui_meldungwiz {
public:
    // Page ids.
    enum : int { SEITE_JAHR = 1, SEITE_BNETZA = 2, SEITE_DATEI = 3 };

    // Meant to run once per object: a second call would build new pages and overwrite the pointers
    // to the first ones.
    void setupUi(QWizard* wizard);
    void retranslateUi(QWizard* wizard);

    // Page 1, in the order in which setupUi creates it.
    CMeldungWizSeite* wizardPage1 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fberichtsjahrLabel = nullptr;
    CComboBox* fjahrCombo = nullptr;
    QSpacerItem* spacerItem = nullptr;
    QLabel* fberichtsjahrLabel1 = nullptr;
    QSpinBox* fjahrSpinn = nullptr;
    QSpacerItem* spacerItem1 = nullptr;
    QLabel* fEVULabel = nullptr;
    CComboBox* fEVUCombo = nullptr;
    QLabel* fnetznrLabel = nullptr;
    CComboBox* fnetznrCombo = nullptr;
    QLabel* textLabel1_2 = nullptr;
    QLabel* error_text = nullptr;
    QSpacerItem* spacerItem2 = nullptr;
    QLabel* AlleJahreLabel = nullptr;
    QCheckBox* AlleJahrecheckBox = nullptr;
    QLabel* AlleNBLabel = nullptr;
    QCheckBox* AlleNBcheckBox = nullptr;

    CMeldungWizSeite* wizardPage2 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* textLabel1_4 = nullptr;
    QLabel* fBNetzA_Ordner = nullptr;
    // The four groups have the same six parts. Widget names carry the group number, but the grids
    // do not follow it: _2, _3, gridLayout1 and gridLayout_2 belong to groups 1 to 4.
    QGroupBox* groupBox1 = nullptr;
    QGridLayout* _2 = nullptr;
    QRadioButton* radioButton1_1 = nullptr;
    QRadioButton* radioButton1_2 = nullptr;
    QLabel* textLabel1_3 = nullptr;
    QCheckBox* NDcheckBox1 = nullptr;
    QGroupBox* groupBox2 = nullptr;
    QGridLayout* _3 = nullptr;
    QRadioButton* radioButton2_1 = nullptr;
    QRadioButton* radioButton2_2 = nullptr;
    QLabel* textLabel2_3 = nullptr;
    QCheckBox* NDcheckBox2 = nullptr;
    QGroupBox* groupBox3 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QRadioButton* radioButton3_1 = nullptr;
    QRadioButton* radioButton3_2 = nullptr;
    QLabel* textLabel3_3 = nullptr;
    QCheckBox* NDcheckBox3 = nullptr;
    QGroupBox* groupBox4 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QRadioButton* radioButton4_1 = nullptr;
    QRadioButton* radioButton4_2 = nullptr;
    QLabel* textLabel4_3 = nullptr;
    QCheckBox* NDcheckBox4 = nullptr;

    CMeldungWizSeite* wizardPage3 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QSpacerItem* spacerItem3 = nullptr;
    QGridLayout* _4 = nullptr;
    QLabel* nameLabel = nullptr;
    QSpacerItem* spacerItem4 = nullptr;
    QLabel* LfileName = nullptr;
    QSpacerItem* spacerItem5 = nullptr;
    QPushButton* pushButton = nullptr;
    QSpacerItem* spacerItem6 = nullptr;
};
