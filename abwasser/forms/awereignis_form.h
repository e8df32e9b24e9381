// Form of the sewage event page: report time and who took it, the caller's
// and the fault site's address groups (each address item as line edit and
// combo box, the page shows one of them), the report's content and its
// description. No behaviour; the page connects and fills the widgets.
#pragma once

#include "sektor/sektor_ereignisformular.h"

class QGridLayout;
class QSpacerItem;
class QWidget;

class ui_AWEreignis : public SSektorEreignisformular {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_11 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QSpacerItem* spacer_kopf = nullptr;
    QSpacerItem* spacer_rechts = nullptr;
    QSpacerItem* spacer_ecke = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayout_13 = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QGridLayout* gridLayout_12 = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QGridLayout* gridLayout_9 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout_10 = nullptr;
    QSpacerItem* spacer_unten = nullptr;
};
