// Customer item of customer version 17 for medium-voltage fault locations:
// substation, line and the stations before and after the fault location
// from the customer's station table, the faulty section as text and the SAP
// order number, each written into the fault-location record at once.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CLineEdit;
class CStoerung;
class CVDNFehlerort;
class QFrame;
class QGridLayout;
class QLabel;

class CFehlerorteItem_grevtal : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_grevtal(QWidget* eltern);
    ~CFehlerorteItem_grevtal() override;

    QWidget* gib_widget() override { return this; }
    // Binds the record (not owned) and fills the boxes; writes nothing.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    // False, or a read-only fault: inputs off, the slots write nothing.
    void setze_bearbeitbar(bool abearbeitbar) override;

    CVDNFehlerort* gib_fehlerort() const { return ffehlerort; }
    int gib_nummer() const { return fnummer; }
    const CQString& gib_bnetza_nr() const { return fbnetza_nr; }
    const CQString& gib_netz_nr() const { return fnetz_nr; }

    // The form, by object name.
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fnrLabel = nullptr;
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
    bool darf_schreiben() const;
    void setze_eingaben();
    bool lade_uwBox();
    bool lade_leitungBox();
    bool lade_stationBoxen();

    CStoerung* fstoerung = nullptr;
    CVDNFehlerort* ffehlerort = nullptr;
    CQString fbnetza_nr;
    CQString fnetz_nr;
    CQString fuw_kz;
    CQString fuw;
    CQString fleitung;
    CQString fstation1;
    CQString fstation2;
    CQString ffotext;
    CQString fauftragsnummer;
    int fnummer = 0;
    bool fbearbeitbar = true;
    bool ffuellt = false;
};

// Registers the customer items of customer versions 17 and 44.
void registriere_fehlerortitems_grevtal();
