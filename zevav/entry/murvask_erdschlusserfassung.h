// Earth-fault tab of the fault entry form for 110 kV faults (customer
// version 2): affected conductors, earth-fault duration, how well it could
// be located and where the network groups were coupled. Every edit goes
// into the fault at once; the form saves the fault.
#pragma once

#include "zevav/entry/erfassungsseiten.h"

#include "foundation/widgets/cwidget.h"

#include <QStringList>

class CComboBox;
class CStoerung;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

class ui_MURVASK_Erdschlusserfassung {
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* fleiterLabel = nullptr;
    QGridLayout* leiterLayout = nullptr;
    QCheckBox* checkL1 = nullptr;
    QCheckBox* checkL2 = nullptr;
    QCheckBox* checkL3 = nullptr;
    QLabel* fdauerLabel = nullptr;
    QLineEdit* ferddauerEdit = nullptr;
    QLabel* fortungLabel = nullptr;
    CComboBox* cortung = nullptr;
    QLabel* fkuppelLabel = nullptr;
    CComboBox* ckuppel = nullptr;

    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);
};

class CMURVASK_Erdschlusserfassung : public CWidget, public CErfassungsseite {
    Q_OBJECT
public:
    explicit CMURVASK_Erdschlusserfassung(QWidget* eltern);
    ~CMURVASK_Erdschlusserfassung() override;

    // Shows the fault (not owned); null changes nothing.
    void zeige_stoerung(CStoerung* astoerung) override;
    QWidget* gib_widget() override { return this; }
    void setze_editierbar(bool aeditierbar) override { feditierbar = aeditierbar; }

    // Connects, colours and fills the two lists.
    void verbinde_signale();

    CStoerung* gib_stoerung() const { return fstoerung; }
    const ui_MURVASK_Erdschlusserfassung& gib_form() const { return fform; }

    // The coupling substations after "Nicht gekuppelt", alphabetical.
    static const QStringList& gib_kuppelstationen();

public slots:
    virtual void SlotKuppel();
    virtual void SlotKuppeltext();
    virtual void SlotOrtung();
    virtual void SlotOrtungtext();
    virtual void SlotL1();
    virtual void SlotL2();
    virtual void SlotL3();
    virtual void Slotdauertext();

private:
    // A fault is shown, it is not being filled and it may be written.
    bool darf_schreiben() const;

    ui_MURVASK_Erdschlusserfassung fform;
    CStoerung* fstoerung = nullptr;
    bool finitialisierung = true;
    bool feditierbar = true;
};

// Serves the earth-fault tab through the entry form's page hook.
void registriere_erdschlussseite();
