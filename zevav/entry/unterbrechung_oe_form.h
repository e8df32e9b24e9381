// Form of the Austrian-scheme supply-interruption row: the value line, the
// split of the affected network users, the affected operators and the
// station line.
#pragma once

#include <array>

// Keeps the widgets, layouts and labels of one supply-interruption row as public pointers, so the
// row's code reaches each one directly. The pointers start as null and may be used only once they
// have been filled. The two array methods group the split panel: one gives the edits by class
// index, the other gives every widget of the panel, to be handled together. Only pointers are
// stored, which is why forward declarations are enough here.
class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CZeitLineEdit;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// There is no destructor, so this class deletes none of its widgets, and a copy of it points to
// the same ones.
class CUnterbrOEItemForm {
public:
    void setupUi(QWidget* zeile);
    void retranslateUi(QWidget* zeile);

    QGridLayout* gridLayout_2 = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QFrame* line4 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QCheckBox* fmsmstrafoCheck = nullptr;
    CLineEdit* fstatlineEdit = nullptr;
    CLineEdit* funtrEnergieLineEdit = nullptr;
    QLabel* schaltauftragLabel = nullptr;
    QLabel* fnrtextLabel = nullptr;
    CComboBox* fschaltauftragcomboBox = nullptr;
    CLineEdit* funtrSrMWLineEdit = nullptr;
    QCheckBox* funtrNKEingCheck = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    CZeitLineEdit* fvudauer_anz = nullptr;
    CDatumLineEdit2* fendeDatumEdit2 = nullptr;
    QCheckBox* fvdnrelCheck = nullptr;
    CLineEdit* funtrStatlineEdit = nullptr;
    CLineEdit* funtrNKlineEdit = nullptr;
    QGridLayout* betnb_layout = nullptr;
    QLabel* fNBNrLabel = nullptr;
    CLineEdit* fNetzbetreiber = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    CLineEdit* fstkennungEdit = nullptr;
    QPushButton* fstkennungButton = nullptr;
    QLabel* fsttextLabel = nullptr;
    CLineEdit* fsttextEdit = nullptr;
    QGridLayout* komponentenLayout = nullptr;
    // The frt_ members from here on are the split panel: eleven labels, one line and eight edits
    // make the 20 of aufteilung_widgets(). Adding a widget means changing that array size too.
    QLabel* frt_mainLabel = nullptr;
    QFrame* frt_line = nullptr;
    QLabel* frt_regLabel = nullptr;
    QLabel* frt_kompLabel = nullptr;
    QLabel* frt_r_sLabel = nullptr;
    QLabel* frt_r_iLabel = nullptr;
    QLabel* frt_r_lLabel = nullptr;
    QLabel* frt_k_eLabel = nullptr;
    QLabel* frt_k_hLabel = nullptr;
    QLabel* frt_k_gLabel = nullptr;
    QLabel* frt_k_lLabel = nullptr;
    QLabel* frt_k_sLabel = nullptr;
    // Same order as the class index in setze_aufteilungswert: r_s is 0, k_e is 3, k_s is 7.
    CLineEdit* frt_r_slineEdit = nullptr;
    CLineEdit* frt_r_ilineEdit = nullptr;
    CLineEdit* frt_r_llineEdit = nullptr;
    CLineEdit* frt_k_elineEdit = nullptr;
    CLineEdit* frt_k_hlineEdit = nullptr;
    CLineEdit* frt_k_glineEdit = nullptr;
    CLineEdit* frt_k_llineEdit = nullptr;
    CLineEdit* frt_k_slineEdit = nullptr;

    // The eight split edits in the order of the codes r_s .. k_s.
    std::array<CLineEdit*, 8> aufteilung_edits() const;
    // The 20 widgets of the split panel.
    std::array<QWidget*, 20> aufteilung_widgets() const;
};
