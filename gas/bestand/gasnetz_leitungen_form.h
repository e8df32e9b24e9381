// The designer form of the older page "Leitungen": a matrix of pipeline
// lengths, five material rows against three diameter classes of supply
// and of connection pipelines. Texts in the context "gasnetz_leitungen".
#pragma once

class QGridLayout;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QWidget;

// The class only holds pointers, and they are null at first, so no field may be touched before
// setupUi has run. It has no destructor of its own, so destroying it deletes none of the widgets
// it points to.
class Ui_gasnetz_leitungen {
public:
    QGridLayout* gridLayout = nullptr;
    QSpacerItem* spacerVertikal = nullptr;
    QSpacerItem* spacerHorizontal = nullptr;
    QLabel* fEinheit1Label = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* fHLeitungenLabel = nullptr;
    QLabel* fALeitungenLabel = nullptr;
    QLabel* VDN100Label = nullptr;
    QLabel* V_00DN200Label = nullptr;
    QLabel* VDB200Label = nullptr;
    QLabel* ADN100Label = nullptr;
    QLabel* A_00DN200Label = nullptr;
    QLabel* ADB200Label = nullptr;
    // The five row labels and the five rows of edits are not named alike: the labels include
    // Grauguss and Guss, the edits Guss and DN. Pair them by their row in the grid, not by name.
    QLabel* StahlLabel = nullptr;
    QLabel* PELabel = nullptr;
    QLabel* GraugussLabel = nullptr;
    QLabel* PVCLabel = nullptr;
    QLabel* GussLabel = nullptr;
    // The name of an edit is built from V or A, the row and a column number from 1 to 3, which
    // gives 2 x 5 x 3 = 30 edits.
    QLineEdit* fVStahl1Edit = nullptr;
    QLineEdit* fVStahl2Edit = nullptr;
    QLineEdit* fVStahl3Edit = nullptr;
    QLineEdit* fAStahl1Edit = nullptr;
    QLineEdit* fAStahl2Edit = nullptr;
    QLineEdit* fAStahl3Edit = nullptr;
    QLineEdit* fVPE1Edit = nullptr;
    QLineEdit* fVPE2Edit = nullptr;
    QLineEdit* fVPE3Edit = nullptr;
    QLineEdit* fAPE1Edit = nullptr;
    QLineEdit* fAPE2Edit = nullptr;
    QLineEdit* fAPE3Edit = nullptr;
    QLineEdit* fVGuss1Edit = nullptr;
    QLineEdit* fVGuss2Edit = nullptr;
    QLineEdit* fVGuss3Edit = nullptr;
    QLineEdit* fAGuss1Edit = nullptr;
    QLineEdit* fAGuss2Edit = nullptr;
    QLineEdit* fAGuss3Edit = nullptr;
    QLineEdit* fVPVC1Edit = nullptr;
    QLineEdit* fVPVC2Edit = nullptr;
    QLineEdit* fVPVC3Edit = nullptr;
    QLineEdit* fAPVC1Edit = nullptr;
    QLineEdit* fAPVC2Edit = nullptr;
    QLineEdit* fAPVC3Edit = nullptr;
    QLineEdit* fVDN1Edit = nullptr;
    QLineEdit* fVDN2Edit = nullptr;
    QLineEdit* fVDN3Edit = nullptr;
    QLineEdit* fADN1Edit = nullptr;
    QLineEdit* fADN2Edit = nullptr;
    QLineEdit* fADN3Edit = nullptr;

    void setupUi(QWidget* gasnetz_leitungen);
    void retranslateUi(QWidget* gasnetz_leitungen);
};
