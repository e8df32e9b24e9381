// A small choice dialog: two lines of explanation, one caption and one
// drop-down list. The caller fills texts and list, runs it and reads the
// current text of the list.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>

class CComboBox;
class QLabel;
class QPushButton;

class CIAuswahlJahr : public QDialog {
public:
    // The name is not used.
    CIAuswahlJahr(QWidget* eltern, const CQString& name);
    ~CIAuswahlJahr() override;

    QLabel* textLabel1 = nullptr;
    QLabel* textLabel2 = nullptr;
    QLabel* lNNjahr = nullptr;
    CComboBox* comboJahr = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;
};
