// The designer form of the page "Gasleitungen > 16 bar": four group boxes
// (MOP, diameter, material, construction decade) with their labels, line
// edits and sums. Texts in the context "gasnetz_ltg_gt16bar".
#pragma once

#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QWidget;

// Every pointer is null until setupUi has run. The widgets and spacers belong to Qt's parents and
// layouts, not to this class, which has no destructor of its own.
class Ui_gasnetz_ltg_gt16bar {
public:
    QGridLayout* gridLayout_5 = nullptr;

    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLineEdit* f16_25 = nullptr;
    QLineEdit* f25_35 = nullptr;
    QLineEdit* f35_45 = nullptr;
    QLineEdit* f45_55 = nullptr;
    QLineEdit* f55_65 = nullptr;
    QLineEdit* f65_75 = nullptr;
    QLineEdit* f75_85 = nullptr;
    QLineEdit* f85_95 = nullptr;
    QLineEdit* f95_100 = nullptr;
    // The open band above 100 bar, although the name has only one number; f95_100 ends at 100
    // inclusive.
    QLineEdit* f100 = nullptr;
    // Like the other three sum fields this is only a line edit; the form itself adds nothing up.
    QLineEdit* fMOPSumme = nullptr;

    QGroupBox* groupBoxDurchmesser = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    // Here the single number marks the lowest class, up to and including 100, while fDN1000L is
    // the open class above 1000.
    QLineEdit* fDN100L = nullptr;
    QLineEdit* fDN100_200L = nullptr;
    QLineEdit* fDN200_350L = nullptr;
    QLineEdit* fDN350_500L = nullptr;
    QLineEdit* fDN500_700L = nullptr;
    QLineEdit* fDN700_1000L = nullptr;
    QLineEdit* fDN1000L = nullptr;
    // The X fields take lengths whose class is unknown ("unbekannt"), here and in the material
    // group.
    QLineEdit* fDNXL = nullptr;
    QLineEdit* fDNSumme = nullptr;

    QGroupBox* groupBoxWerkstoff = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLineEdit* fkunststoffL = nullptr;
    QLineEdit* fStPEmitKKSL = nullptr;
    QLineEdit* fStPEohneKKSL = nullptr;
    QLineEdit* fStbitmitKKSL = nullptr;
    QLineEdit* fStbitohneKKSL = nullptr;
    QLineEdit* fwerkstoffXL = nullptr;
    QLineEdit* fWerkstoffSumme = nullptr;

    QGroupBox* groupBoxBaujahr = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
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
    // Stands in the grid of the page below the group boxes; the spacers inside the boxes are in
    // gruppenspacer.
    QSpacerItem* verticalSpacer = nullptr;
    // The labels in creation order and the spacers inside the groups.
    std::vector<QLabel*> labels;
    std::vector<QSpacerItem*> gruppenspacer;

    void setupUi(QWidget* gasnetz_ltg_gt16bar);
    void retranslateUi(QWidget* gasnetz_ltg_gt16bar);
};
