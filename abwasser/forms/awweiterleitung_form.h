// Form of the sewage forwarding page: nine notification rows (caption, name
// as line edit and, in six rows, as list, time, take-over and clear button)
// and three closing times. No behaviour; the page connects and fills it.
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

class ui_AWWeiterleitung {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    // Notification rows 1 to 9 at the indices 0 to 8; the lists of rows
    // 5 to 7 are null.
    std::array<QLabel*, 9> textLabel{};
    std::array<CLineEdit*, 9> fan{};
    std::array<CComboBox*, 9> ean{};
    std::array<QLabel*, 9> Lum{};
    std::array<CDatumLineEdit2*, 9> fum{};
    std::array<QPushButton*, 9> fanpB{};
    std::array<QPushButton*, 9> fanC{};
    QGridLayout* gridLayout2 = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    QGridLayout* gridLayout4 = nullptr;
    QGridLayout* gridLayout5 = nullptr;
    QGridLayout* gridLayout6 = nullptr;
    QGridLayout* gridLayout7 = nullptr;
    QSpacerItem* spacer_rechts = nullptr;
    QFrame* line27 = nullptr;
    QGridLayout* gridLayout8 = nullptr;
    QLabel* Lgefahrenabwehr = nullptr;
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
    QSpacerItem* spacer_unten = nullptr;
};
