// The sewage module's small dialog that asks for the user identification
// and makes the name the current user.
#pragma once

#include <QDialog>

class CComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

// The form "Anwender".
struct Ui_Anwender {
    QGridLayout* gridLayout = nullptr;
    QLabel* textLabel1 = nullptr;
    QLabel* lUser = nullptr;
    CComboBox* cUser = nullptr;
    QPushButton* bNNOk = nullptr;

    void setupUi(QDialog* dialog);
};

class CAWAnwender : public QDialog {
    Q_OBJECT
public:
    // Further construction arguments have no effect.
    explicit CAWAnwender(QWidget* eltern = nullptr);
    ~CAWAnwender() override;

    Ui_Anwender& gib_form() { return fui; }

public slots:
    // 0 when the entry was taken and the dialog accepted, 1 when it is
    // missing (the dialog stays open).
    int results();
    // Does nothing.
    void bearbeiter_slot();

private:
    Ui_Anwender fui;
};
