// Form of the concession wizard: page 1 (filing, time range, years,
// operator), page 2 (offered and chosen municipalities), page 3 (force
// majeure and pseudo loads).
#pragma once

// Holds plain pointers to the widgets of the three pages, together with the two methods that
// create and label them. The pointers are null until setupUi has run, so nothing may be used
// before it. Qt deletes the widgets through their parents, not the form, and a copy of the form
// would point to the same widgets.
class CAutoAuswertSeite;
class CComboBox;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWizard;

class CVADRO_KonzessionWizBase {
public:
    CAutoAuswertSeite* wizardPage1 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* AutoAblageLabel = nullptr;
    QCheckBox* fAutoAblagecheckBox = nullptr;
    QLabel* ZeitbereichLabel = nullptr;
    QCheckBox* fZeitbereichcheckBox = nullptr;
    QLabel* fberichtsjahrLabel = nullptr;
    CComboBox* fvonjahrCombo = nullptr;
    QLabel* fberichtsjahrLabel2 = nullptr;
    CComboBox* fbisjahrCombo = nullptr;
    QLabel* fEVULabel = nullptr;
    CComboBox* fEVUCombo = nullptr;

    CAutoAuswertSeite* wizardPage2 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QListWidget* falleGemeindeListBox = nullptr;
    QPushButton* fplusButton = nullptr;
    QPushButton* fminusButton = nullptr;
    QPushButton* falleButton = nullptr;
    QListWidget* fauswahlGemeindeListBox = nullptr;

    CAutoAuswertSeite* wizardPage3 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGroupBox* groupBoxKatasthophe = nullptr;
    QLabel* fKatasthopheLabel = nullptr;
    QCheckBox* fkatastropheBox = nullptr;
    QGroupBox* groupBoxPseudolast = nullptr;
    QLabel* fPseudolastLabel = nullptr;
    QCheckBox* fPseudolastBox = nullptr;

    // Calls retranslateUi itself, so a caller needs that method only to renew the texts later.
    void setupUi(QWizard* wizard);
    void retranslateUi(QWizard* wizard);
};
