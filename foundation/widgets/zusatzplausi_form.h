// The form of the additional-check dialogs of the fault entries: three rows
// of lamp, label and switch in a grid; rows 2 and 3 start hidden by the
// dialogs themselves.
#pragma once

#include <QString>

class CLed;
class QCheckBox;
class QDialog;
class QGridLayout;
class QLabel;

class CZusatzPlausiForm {
public:
    // objektname is set only when the dialog has none; the texts are
    // translated in that context.
    void setupUi(QDialog* dialog, const QString& objektname);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    CLed* Led1 = nullptr;
    QLabel* L1 = nullptr;
    QCheckBox* cB1 = nullptr;
    CLed* Led2 = nullptr;
    QLabel* L2 = nullptr;
    QCheckBox* cB2 = nullptr;
    CLed* Led3 = nullptr;
    QLabel* L3 = nullptr;
    QCheckBox* cB3 = nullptr;

private:
    QByteArray fkontext;
};
