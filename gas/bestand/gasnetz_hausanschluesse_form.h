// The designer form of the page "Hausanschlüsse": three group boxes side
// by side (diameter, material, construction decade) with their labels,
// line edits and sums. Texts in the context "gasnetz_hausanschluesse".
#pragma once

#include <vector>

// The class holds these types as pointers only, so declarations are enough here. Code that works
// with the members includes the Qt headers itself.
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QWidget;

// The pointers are null until setupUi has run. From then on the widgets belong to their Qt parents
// and the spacers to their layouts; this class deletes none of them, so the pointers must not be
// used after the form widget is gone.
class Ui_gasnetz_hausanschluesse {
public:
    QGridLayout* gridLayout_5 = nullptr;
    // Inner grid with the three boxes side by side, placed in cell 0, 0 of gridLayout_5.
    QGridLayout* gridLayout_3 = nullptr;

    QGroupBox* groupBoxDurchmesser = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLineEdit* fDNXL = nullptr;
    // Built like a sum field but made writable afterwards, unlike fDNSummeL, which stays
    // read-only.
    QLineEdit* fDNSummeA = nullptr;
    QLineEdit* fDNXA = nullptr;
    QLineEdit* fDNSummeL = nullptr;
    QLineEdit* fDN50A = nullptr;
    QLabel* LDNX = nullptr;
    QLabel* LDNSumme = nullptr;
    QLabel* LDN63k = nullptr;
    QLabel* LDN50 = nullptr;
    QLineEdit* fDN25_50L = nullptr;
    QLineEdit* fDN25_50A = nullptr;
    QLabel* LDN32_63k = nullptr;
    QLabel* LDN25_50 = nullptr;
    QLineEdit* fDN25L = nullptr;
    QLineEdit* fDN25A = nullptr;
    QLabel* LDN32k = nullptr;
    QLabel* LDN25 = nullptr;
    QLabel* Llaenge = nullptr;
    QLabel* Lanzahl = nullptr;
    QLabel* LDNk = nullptr;
    QLabel* LDN = nullptr;
    QLabel* LDNXk = nullptr;
    QLineEdit* fDN50L = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QLabel* Lanzahl_2017 = nullptr;

    QGroupBox* groupBoxWerkstoff = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* Llaenge_2 = nullptr;
    QLabel* LPVC = nullptr;
    QLineEdit* fPVCL = nullptr;
    QLabel* LPEsonst = nullptr;
    QLineEdit* fPEsonstL = nullptr;
    QLabel* LPE80 = nullptr;
    QLineEdit* fPE80L = nullptr;
    QLabel* LPE100 = nullptr;
    QLineEdit* fPE100L = nullptr;
    QLabel* LPEX = nullptr;
    QLineEdit* fPEXL = nullptr;
    QLabel* Lkunststoff = nullptr;
    QLineEdit* fkunststoffL = nullptr;
    QLabel* LStahl = nullptr;
    QLineEdit* fStahlL = nullptr;
    QLabel* LGGG = nullptr;
    QLineEdit* fGGGL = nullptr;
    QLabel* LwerkstoffX = nullptr;
    QLineEdit* fwerkstoffXL = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;
    QLabel* LWerkstoffSumme = nullptr;
    QLineEdit* fWerkstoffSumme = nullptr;

    QGroupBox* groupBoxBaujahr = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    // The shared decade table addresses these 13 edits and fBaujahrSumme by exactly these names,
    // so a renamed member no longer compiles there.
    QLineEdit* f1920L = nullptr;
    QLineEdit* f1920_1929L = nullptr;
    QLineEdit* f1930_1939L = nullptr;
    QLineEdit* f1940_1949L = nullptr;
    QLineEdit* f1950_1959L = nullptr;
    QLineEdit* f1960_1969L = nullptr;
    QLineEdit* f1970_1979L = nullptr;
    QLineEdit* f1980_1989L = nullptr;
    QLineEdit* f1990_1999L = nullptr;
    QLineEdit* f2000_2009L = nullptr;
    QLineEdit* f2010_2019L = nullptr;
    QLineEdit* f2020_2029L = nullptr;
    QLineEdit* fbaujahrXL = nullptr;
    QSpacerItem* verticalSpacer_3 = nullptr;
    QLineEdit* fBaujahrSumme = nullptr;

    // The labels of the decade group in creation order.
    std::vector<QLabel*> labels;

    // Creates the widgets, sets their texts and connects the slots; to be called before any member
    // is used.
    void setupUi(QWidget* gasnetz_hausanschluesse);
    // Needs the members and labels filled by setupUi, as it goes through them without a null
    // check.
    void retranslateUi(QWidget* gasnetz_hausanschluesse);
};
