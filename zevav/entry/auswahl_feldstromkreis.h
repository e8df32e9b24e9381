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

    QGroupBox* groupBox = nullptr;
    QRadioButton* rFeld = nullptr;
    QRadioButton* rStromkreis = nullptr;
    QPushButton* bNNOk = nullptr;
};

class CAuswahl_FeldStromkreis : public CDialog {
public:
    CAuswahl_FeldStromkreis(QWidget* eltern, const CQString& name);
    ~CAuswahl_FeldStromkreis() override;

    // True when "Feld" was chosen with "Übernehmen"; false otherwise.
    bool gib_feld_gewaehlt() const { return ffeld; }

    ui_Auswahl_FeldStromkreis form;

private:
    bool ffeld = false;
};
