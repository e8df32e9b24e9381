// Asks whether a chosen entry is taken as field or as circuit.
#pragma once

#include "foundation/widgets/cdialog.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class ui_Auswahl_FeldStromkreis {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGroupBox* Auswahl = nullptr;
    QRadioButton* rFeld = nullptr;
    QRadioButton* rStromkreis = nullptr;
    QPushButton* bNNOk = nullptr;
};

class CAuswahl_FeldStromkreis : public CDialog {
    Q_OBJECT
public:
    CAuswahl_FeldStromkreis(QWidget* eltern, const CQString& name);
    ~CAuswahl_FeldStromkreis() override;

    // False when "Stromkreis" was checked at "Übernehmen". A dialog closed
    // without "Übernehmen" answers "Feld": the caller keeps the whole text.
    bool ist_feld() const { return ffeld; }

    ui_Auswahl_FeldStromkreis form;

public slots:
    virtual void OkSlot();

private:
    bool ffeld = true;
};
