// Customer version 5: the fault-location item of a fault that is not of low
// voltage. Up to three tripped breakers (installation, feeder, number of
// short-circuit trips), the auto-reclosing count, the fault impedance and
// the phases, written at once into the fault-location record.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "foundation/widgets/cwidget.h"

#include <QPair>

#include <functional>

class CVDNFehlerort;
class QCheckBox;
class QDoubleValidator;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

// The supply-interruption generator as the breaker picker: runs modally for
// the record and, when accepted, gives the chosen installation and feeder.
// Empty while the generator is not there: the picker buttons do nothing.
using FMorbrinSchalterwahl =
    std::function<bool(QWidget* eltern, CVDNFehlerort* fehlerort, QPair<CQString, CQString>& auswahl)>;
FMorbrinSchalterwahl& gib_morbrin_schalterwahl();

class CFehlerorteItem_morbrin : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_morbrin(QWidget* parent);
    ~CFehlerorteItem_morbrin() override;

    QWidget* gib_widget() override { return this; }
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    void setze_bearbeitbar(bool abearbeitbar) override;

    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QGroupBox* LSchalterBox = nullptr;
    QLabel* lanlage = nullptr;
    QLabel* labzweig = nullptr;
    QLabel* lanzahl = nullptr;
    QLabel* lschutz1 = nullptr;
    QLabel* lschutz2 = nullptr;
    QLabel* lschutz3 = nullptr;
    QLineEdit* anlage1 = nullptr;
    QLineEdit* anlage2 = nullptr;
    QLineEdit* anlage3 = nullptr;
    QLineEdit* abzweig1 = nullptr;
    QLineEdit* abzweig2 = nullptr;
    QLineEdit* abzweig3 = nullptr;
    QToolButton* fAb1Button = nullptr;
    QToolButton* fAb2Button = nullptr;
    QToolButton* fAb3Button = nullptr;
    QSpinBox* anzahl1 = nullptr;
    QSpinBox* anzahl2 = nullptr;
    QSpinBox* anzahl3 = nullptr;
    QGroupBox* SchutzBox = nullptr;
    QLabel* AnzahlAWELabel = nullptr;
    QLineEdit* AnzahlAWEEdit = nullptr;
    QLabel* fimpedanzAWELabel = nullptr;
    QLineEdit* fimpedanzEdit = nullptr;
    QGroupBox* Phasen = nullptr;
    QCheckBox* checkL1 = nullptr;
    QCheckBox* checkL2 = nullptr;
    QCheckBox* checkL3 = nullptr;
    QCheckBox* checkN = nullptr;

signals:
    void entferne_item_signal(CFehlerorteItem_morbrin* aitem);
    void wert_geandert_signal();

public slots:
    virtual void L1Slot();
    virtual void L2Slot();
    virtual void L3Slot();
    virtual void NSlot();
    virtual void AnzahlAWESlot();
    virtual void fimpedanzSlot();
    virtual void abzweig1Slot();
    virtual void abzweig2Slot();
    virtual void abzweig3Slot();
    virtual void anzahl1Slot();
    virtual void anzahl2Slot();
    virtual void anzahl3Slot();
    virtual void anlage1TextSlot();
    virtual void anlage2TextSlot();
    virtual void anlage3TextSlot();
    virtual void abzweig1TextSlot();
    virtual void abzweig2TextSlot();
    virtual void abzweig3TextSlot();

private:
    void baue_form();
    void languageChange();
    // A record is bound, the item is not filling, and the fault may be
    // changed.
    bool darf_schreiben() const;
    void schalter_waehlen(int nr);
    void schreibe_anzahl(int nr);
    void schreibe_anlage(int nr);
    void schreibe_abzweig(int nr);

    QDoubleValidator* fimpedanz_validator = nullptr;
    CVDNFehlerort* ffehlerort = nullptr;
    int fnummer = 0;
    bool fladen = false;
    bool fbearbeitbar = true;
};
