// Form of the water event page: report time and who took it, the service
// time, the caller's and the fault site's addresses (each address part as
// line edit and as list), the report's content and its description. No
// behaviour; the page shows, fills and connects the widgets.
#pragma once

#include "sektor/sektor_ereignisformular.h"

class CComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QWidget;

class ui_WasserEreignis : public SSektorEreignisformular {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_12 = nullptr;
    QGridLayout* gridLayout_11 = nullptr;
    QSpacerItem* spacerZeit = nullptr;
    CComboBox* eMErfasser = nullptr;
    QSpacerItem* spacerOben = nullptr;
    QLabel* LServicezeit = nullptr;
    CComboBox* fcBServicezeit = nullptr;
    QGridLayout* gridLayout_13 = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout_14 = nullptr;
    QPushButton* fAnlagepB = nullptr;
    QLabel* LAnlage = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QSpacerItem* spacerRechts = nullptr;
    QGridLayout* gridLayout_9 = nullptr;
    QGridLayout* gridLayout_10 = nullptr;
    QSpacerItem* spacerUnten = nullptr;
};
