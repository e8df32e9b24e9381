// Form of the water forwarding page: nine notification rows (label, name as
// line edit and, except rows 5 and 6, as list, time with take-over and
// clear button, and in rows 2, 3, 4, 7, 8 and 9 a return time), shown in
// the order 1, 2, 3, 4, 8, 9, 7, 5, 6, and three closing times, the first
// with a list of its own. No behaviour; the page shows, fills and connects
// the widgets.
#pragma once

#include <array>

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QWidget;

class ui_WasserWeiterleitung {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    // Rows 1 to 9 at the indices 0 to 8. Rows 5 and 6 have no list and no
    // sub-grid; rows 1, 5 and 6 have no return time (null).
    std::array<QLabel*, 9> textLabel{};
    std::array<CLineEdit*, 9> fan{};
    std::array<CComboBox*, 9> ean{};
    std::array<QGridLayout*, 9> zeilengrid{};
    std::array<QLabel*, 9> Lum{};
    std::array<CDatumLineEdit2*, 9> fum{};
    std::array<QPushButton*, 9> fanpB{};
    std::array<QPushButton*, 9> fanC{};
    std::array<QLabel*, 9> Lum1{};
    std::array<CDatumLineEdit2*, 9> fum1{};
    std::array<QPushButton*, 9> fan1pB{};
    std::array<QPushButton*, 9> fan1C{};
    QFrame* line27 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* Lgefahrenabwehr = nullptr;
    CComboBox* ean10 = nullptr;
    CDatumLineEdit2* fgefahrenabwehr = nullptr;
    QPushButton* fgefahrenabwehrpB = nullptr;
    QPushButton* fgefahrenabwehrC = nullptr;
    QLabel* Labgeschlossen = nullptr;
    CDatumLineEdit2* fabgeschlossen = nullptr;
    QPushButton* fabgeschlossenpB = nullptr;
    QPushButton* fabgeschlossenC = nullptr;
    QLabel* Larbeit_erledigt = nullptr;
    CDatumLineEdit2* farbeit_erledigt = nullptr;
    QPushButton* farbeit_erledigtpB = nullptr;
    QPushButton* farbeit_erledigtC = nullptr;
    QSpacerItem* spacer1 = nullptr;
    QSpacerItem* spacer2 = nullptr;
    QSpacerItem* spacer3 = nullptr;
    QSpacerItem* spacer4 = nullptr;
    QSpacerItem* spacer5 = nullptr;
};
