// Small modal dialog: choose one report year. The caller fills comboJahr,
// sets or hides the labels and reads the current text after exec().
#pragma once

#include <QDialog>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

class CAuswahlJahr : public QDialog {
    Q_OBJECT
public:
    // name and modal have no effect; the dialog is run with exec().
    CAuswahlJahr(QWidget* eltern = nullptr, const char* name = nullptr, bool modal = true,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAuswahlJahr() override;

    // The form, by object name.
    QGridLayout* gridLayout = nullptr;
    QLabel* textLabel1 = nullptr;
    QLabel* textLabel2 = nullptr;
    QLabel* lNNjahr = nullptr;
    QComboBox* comboJahr = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;
};
