// Dialog for one line of text, optionally with search options. The caller
// sets the texts, shows or hides the widgets, adds check boxes to the
// option group's layout and reads the result after exec().
#pragma once

#include "foundation/steuer/gui/cdialog.h"

class CLineEdit;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

class CEingabeString : public CDialog {
    Q_OBJECT
public:
    // The modal flag has no effect; the dialog is run with exec().
    CEingabeString(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~CEingabeString() override;

    // The form, by object name.
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* textLabel1 = nullptr;
    QLabel* textLabel2 = nullptr;
    QLabel* EingabeLabel = nullptr;
    CLineEdit* lineEdit = nullptr;
    // Hidden after construction.
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QCheckBox* checkBox = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;
};
