// Customer item of customer version 17 for medium-voltage fault locations:
// substation, line and the stations before and after the fault location
// from the customer's station table, the faulty section as text and the SAP
// order number, each written into the fault-location record at once.
#pragma once

#include "zevav/entry/grevtal_hilfen.h"

class CComboBox;
class CLineEdit;
class QFrame;
class QGridLayout;
class QLabel;

class CFehlerorteItem_grevtal : public CGrevtalItem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_grevtal(QWidget* eltern);
    ~CFehlerorteItem_grevtal() override;

    // Binds the record (not owned) and fills the boxes; writes nothing.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;

    // The form, by object name.
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QFrame* line1 = nullptr;
    QLabel* fuwLabel = nullptr;
    CComboBox* cuwBox = nullptr;
    QLabel* fabgangLabel = nullptr;
    CComboBox* cleitungBox = nullptr;
    QLabel* LStation1 = nullptr;
    CComboBox* cstation1Box = nullptr;
    QLabel* LStation2 = nullptr;
    CComboBox* cstation2Box = nullptr;
    QLabel* LFort = nullptr;
    CLineEdit* ffoEdit = nullptr;
    QLabel* Lauftragsnummer = nullptr;
    CLineEdit* fauftragsnummerEdit = nullptr;

public slots:
    void cuwSlot(int aindex);
    void cleitungSlot(int aindex);
    void cstation1Slot(int aindex);
    void cstation2Slot(int aindex);
    void foTextSlot();
    void auftragsnummerTextSlot();

private:
    void baue_form();
    void languageChange();
    void setze_eingaben(bool an) override;
    bool lade_uwBox();
    bool lade_leitungBox();
    bool lade_stationBoxen();

    CQString fuw_kz;
    CQString fuw;
    CQString fleitung;
    CQString fstation1;
    CQString fstation2;
    CQString ffotext;
    CQString fauftragsnummer;
};

// Registers the customer items of customer versions 17 and 44.
void registriere_fehlerortitems_grevtal();
