// The designer form shared by the pipe-inventory pages: one tab widget in a
// grid, holding the design-time page "Sonstige" that the pages remove.
// Texts in the context "ui_wassernetz_leitungen".
#pragma once

class QGridLayout;
class QTabWidget;
class QWidget;

class Ui_wassernetz_leitungen {
public:
    QGridLayout* gridLayout = nullptr;
    QTabWidget* LeitungentabWidget = nullptr;
    QWidget* TabPage = nullptr;

    void setupUi(QWidget* ui_wassernetz_leitungen);
    void retranslateUi(QWidget* ui_wassernetz_leitungen);
};
