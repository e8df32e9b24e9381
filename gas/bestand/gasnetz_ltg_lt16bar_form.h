// The designer form of the page "Gasleitungen <= 16 bar": three group
// boxes (diameter, material, construction decade) with their labels, line
// edits and sums. Texts in the context "gasnetz_ltg_lt16bar".
#pragma once

#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QWidget;

// Every pointer is null until setupUi has run. The class has no destructor of its own, so the
// widgets live and die with their Qt parents, the spacers with their layouts.
class Ui_gasnetz_ltg_lt16bar {
public:
    QGridLayout* gridLayout_4 = nullptr;

    QGroupBox* groupBoxDurchmesser = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* LDN = nullptr;
    // Heading of the column with the outer diameters of plastic pipes; the labels with a k in
    // their name stand in that column.
    QLabel* LDNk = nullptr;
    QLabel* Llaenge = nullptr;
    QLabel* LDN100 = nullptr;
    QLabel* LDN100k = nullptr;
    QLineEdit* fDN100L = nullptr;
    QLabel* LDN100_200 = nullptr;
    QLabel* LDN100_200k = nullptr;
    QLineEdit* fDN100_200L = nullptr;
    QLabel* LDN200_350 = nullptr;
    QLabel* LDN200_350k = nullptr;
    QLineEdit* fDN200_350L = nullptr;
    // The names of the labels from here on do not follow their texts: LDN200_351 reads >350 - 500,
    // LDN200_352 reads >500 - 700 and LDN200_353 reads >700 - 1000. The names of the edits do
    // match the classes.
    QLabel* LDN200_351 = nullptr;
    QLabel* LDN200_350k_2 = nullptr;
    QLineEdit* fDN350_500L = nullptr;
    QLabel* LDN200_352 = nullptr;
    QLineEdit* fDN500_700L = nullptr;
    QLabel* LDN200_353 = nullptr;
    QLineEdit* fDN700_1000L = nullptr;
    QLabel* LX_2 = nullptr;
    QLineEdit* fDNXL = nullptr;
    // Belongs to the diameter group; the spacer below the group boxes is verticalSpacer_2.
    QSpacerItem* verticalSpacer = nullptr;
    QLabel* LDNSumme = nullptr;
    // A plain line edit like the other two sums; the form itself adds nothing up.
    QLineEdit* fDNSumme = nullptr;

    QGroupBox* groupBoxWerkstoff = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLineEdit* fPVCL = nullptr;
    QLineEdit* fPEsonstL = nullptr;
    QLineEdit* fPE80L = nullptr;
    QLineEdit* fPE100L = nullptr;
    QLineEdit* fPEXL = nullptr;
    QLineEdit* fkunststoffL = nullptr;
    QLineEdit* fStPEmitKKSL = nullptr;
    QLineEdit* fStPEohneKKSL = nullptr;
    QLineEdit* fStbitmitKKSL = nullptr;
    QLineEdit* fStbitohneKKSL = nullptr;
    QLineEdit* fGGGL = nullptr;
    QLineEdit* fGGbehandeltL = nullptr;
    QLineEdit* fGGunbehandeltL = nullptr;
    // Takes the length of pipelines whose material is unknown ("unbekannt").
    QLineEdit* fwerkstoffXL = nullptr;
    QLineEdit* fWerkstoffSumme = nullptr;

    QGroupBox* groupBoxBaujahr = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    // The edits of this group are not named in the form's own tables; their rows come from the
    // shared baujahr_elemente.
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
    QLineEdit* fBaujahrSumme = nullptr;

    QSpacerItem* horizontalSpacer = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;
    // The labels of the material and decade groups in creation order and
    // the spacers inside those groups.
    std::vector<QLabel*> labels;
    std::vector<QSpacerItem*> gruppenspacer;

    void setupUi(QWidget* gasnetz_ltg_lt16bar);
    void retranslateUi(QWidget* gasnetz_ltg_lt16bar);
};
