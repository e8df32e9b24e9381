// Form of the water forwarding page: nine notification rows (label, name as
// line edit and, except rows 5 and 6, as list, time with take-over and
// clear button, and in rows 2, 3, 4, 7, 8 and 9 a return time), shown in
// the order 1, 2, 3, 4, 8, 9, 7, 5, 6, and three closing times, the first
// with a list of its own. No behaviour; the page shows, fills and connects
// the widgets.
#pragma once

#include "sektor/sektor_weiterleitungsformular.h"

#include <array>

class CComboBox;
class CDatumLineEdit2;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QWidget;

class ui_WasserWeiterleitung : public SSektorWeiterleitungsfelder {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    // Sub-grids and return times of rows 1 to 9 at the indices 0 to 8.
    // Rows 5 and 6 have no list and no sub-grid; rows 1, 5 and 6 have no
    // return time (null).
    std::array<QGridLayout*, 9> zeilengrid{};
    std::array<QLabel*, 9> Lum1{};
    std::array<CDatumLineEdit2*, 9> fum1{};
    std::array<QPushButton*, 9> fan1pB{};
    std::array<QPushButton*, 9> fan1C{};
    QGridLayout* gridLayout_2 = nullptr;
    CComboBox* ean10 = nullptr;
    QSpacerItem* spacer1 = nullptr;
    QSpacerItem* spacer2 = nullptr;
    QSpacerItem* spacer3 = nullptr;
    QSpacerItem* spacer4 = nullptr;
    QSpacerItem* spacer5 = nullptr;
};
