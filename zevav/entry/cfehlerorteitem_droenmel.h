// Customer version 3: the fault-location item of a medium- or high-voltage
// fault. It places the location in the customer's network tables
// (substation mode, intermediate-station mode or line mode, chosen once from
// the fault) and records the protection data, written at once into the
// fault-location record.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "foundation/widgets/cwidget.h"

// Forward declarations are enough here because the header only holds pointers to these classes. A
// source file that calls into one of them has to include its full header.
class CComboBox;
class CLineEdit;
class CVDNFehlerort;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

class CFehlerorteItem_droenmel : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    enum class EModus { Umspannanlage, Zwischenstation, Leitung };

    // Only the parent is known at this point. The fault location follows through setze_fehlerort,
    // and until then ffehlerort keeps its null start value.
    explicit CFehlerorteItem_droenmel(QWidget* parent);
    ~CFehlerorteItem_droenmel() override;

    // Leads from the customer-item interface back to the widget without a cast, as the object is
    // both at once.
    QWidget* gib_widget() override { return this; }
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    void setze_bearbeitbar(bool abearbeitbar) override;
    // Returns Umspannanlage from construction until another mode is stored, so this value alone
    // does not tell whether a fault has been set yet.
    EModus gib_modus() const { return fmodus; }

    // The widget pointers start as null and stay so until a widget is assigned. Code that can run
    // earlier has to test them first.
    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QLabel* ffeldnamen1Label = nullptr;
    CComboBox* ffeldname1Combo = nullptr;
    CComboBox* ffeldname12Combo = nullptr;
    QLabel* fnetzgruppeLabel = nullptr;
    CComboBox* fnetzgruppeCombo = nullptr;
    QLabel* ffeldnamen2Label = nullptr;
    CComboBox* ffeldname2Combo = nullptr;
    CComboBox* ffeldname22Combo = nullptr;
    QLabel* fstat1Label = nullptr;
    CComboBox* fstat1Combo = nullptr;  // null in intermediate-station mode
    QLabel* fstat2Label = nullptr;
    CComboBox* fstat2Combo = nullptr;
    QLabel* fstat3Label = nullptr;
    CComboBox* fstat3Combo = nullptr;
    QLabel* fSAPstat1Label = nullptr;
    QLabel* fSAPstat2Label = nullptr;
    QLabel* fSAPstat3Label = nullptr;
    QGroupBox* schutz = nullptr;
    QLabel* AnzahlAWELabel = nullptr;
    CLineEdit* AnzahlAWEEdit = nullptr;
    QLabel* AnzahlAWELabel_2 = nullptr;
    CLineEdit* AnzahlAuslEdit = nullptr;
    QLabel* fimpedanzAWELabel = nullptr;
    CLineEdit* fimpedanzEdit = nullptr;
    QGroupBox* Phasen = nullptr;
    QCheckBox* checkL1 = nullptr;
    QCheckBox* checkL2 = nullptr;
    QCheckBox* checkL3 = nullptr;
    QCheckBox* checkN = nullptr;
    QCheckBox* checkDiffSchutz = nullptr;
    QCheckBox* checkSS_Schutz = nullptr;
    QCheckBox* checkBuchholz = nullptr;
    QCheckBox* checkUeberstrTrafo = nullptr;
    QCheckBox* checkGeneralanregung = nullptr;
    // Intermediate-station mode only; in the place of fstat1Combo.
    QLineEdit* fzwStationEdit = nullptr;

signals:
    // Carries the item itself, so a receiver connected to several items can tell which one is
    // meant.
    void entferne_item_signal(CFehlerorteItem_droenmel* aitem);
    void wert_geandert_signal();

public slots:
    // The slots are virtual, so an override in a derived class is reached through the connections
    // made for this class.
    virtual void L1Slot();
    virtual void L2Slot();
    virtual void L3Slot();
    virtual void NSlot();
    virtual void DiffSlot();
    virtual void SSSlot();
    virtual void BuchholzSlot();
    virtual void UeberstrSlot();
    virtual void GereralanregungSlot();
    virtual void feldnamen1Slot();
    virtual void feldnamen2Slot();
    virtual void feldnamen12Slot();
    virtual void feldnamen22Slot();
    virtual void netzgruppeSlot();
    virtual void stat1Slot();
    virtual void stat2Slot();
    virtual void stat3Slot();
    virtual void AnzahlAWESlot();
    virtual void AnzahlAuslSlot();
    virtual void fimpedanzSlot();
    virtual void zwStationSlot();

private:
    void baue_form();
    void languageChange();
    std::vector<CComboBox*> comboboxen() const;
    // Takes a braced list of members as they stand. Since fstat1Combo is null in
    // intermediate-station mode, a list that names it can hold a null entry.
    void blockiere(std::initializer_list<CComboBox*> boxen, bool an);
    bool darf_schreiben() const;
    int spgruppe() const;
    bool ist_mittelspannung() const;
    void fuelle_umspannanlage(const CQString& a, const CQString& b, const CQString& c, const CQString& d);
    void fuelle_leitung(const CQString& a, const CQString& b, const CQString& c, const CQString& d);
    void fuelle_zwischenstation();
    void stat_slot(int nr);
    // The setter comes in as a member pointer, so one body can serve several check boxes. Its type
    // must match exactly: a setter that takes bool by value does not convert to this parameter.
    void flag_slot(QCheckBox* box, void (CVDNFehlerort::*setze)(const bool&));

    CVDNFehlerort* ffehlerort = nullptr;
    int fnummer = 0;
    EModus fmodus = EModus::Umspannanlage;
    bool fladen = false;
    bool fbearbeitbar = true;
};
