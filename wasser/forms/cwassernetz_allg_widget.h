// The page "Allgemein" of the water network form: nominal pressure, line
// lengths, house connections and meters, delivered water, average age,
// losses and the DVGW reporter. Every change goes straight into the network
// in memory; the operator-level fields are edited on the leading network only.
#pragma once

#include "foundation/widgets/cwidget.h"

class CLineEdit;
class CWasserNetz;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;

class CWasserNetz_allg_widget : public CWidget {
    Q_OBJECT
public:
    // The object name stays "ui_wassernetz_allg".
    CWasserNetz_allg_widget(QWidget* parent = nullptr, const CQString& name = CQString(),
                            Qt::WindowFlags fl = Qt::WindowFlags());
    ~CWasserNetz_allg_widget() override;

    // Binds the page (not owned), hides rows by year and scheme, shows values.
    void fuelle(CWasserNetz* anetz);
    // Shows the bound network's values; nothing while none is bound.
    void aktualisiere();
    // The form's write permission has just been applied to the inputs.
    void setze_schreibberechtigung(bool aschreiben);
    void sperre_signale(bool asperren);

    CWasserNetz* gib_netz() const { return fnetz; }
    bool sind_signale_gesperrt() const { return fsignale_gesperrt; }

    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fbearbeiterLabel = nullptr;
    CLineEdit* fbearbeiterEdit = nullptr;
    QLabel* fTelefonLabel = nullptr;
    CLineEdit* fTelefonEdit = nullptr;
    QLabel* fNenndruckLabel = nullptr;
    CLineEdit* fNenndruckEdit = nullptr;
    QLabel* fEinheitm4Label = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* fLZubringerLabel_2 = nullptr;
    CLineEdit* fLNetzGesamt = nullptr;
    QLabel* fLZubringerLabel_3 = nullptr;
    QLabel* fLZubringerLabel = nullptr;
    CLineEdit* fLZubringerEdit = nullptr;
    QLabel* fLNetzLabel = nullptr;
    CLineEdit* fLNetzEdit = nullptr;
    QLabel* fLhave_label = nullptr;
    CLineEdit* fLhaveEdit = nullptr;
    QLabel* fAnzahlHausanschluesseLabel = nullptr;
    QSpinBox* fAnzahlHausanschluesseEdit = nullptr;
    QLabel* fanzZaehlerLabel = nullptr;
    QSpinBox* fAnzahlZaehlerEdit = nullptr;
    QLabel* fAbgabeLVLabel = nullptr;
    CLineEdit* fAbgabeLVEdit = nullptr;
    QLabel* fEinheitm2Label = nullptr;
    QLabel* fAbgabeWVLabel = nullptr;
    CLineEdit* fAbgabeWVEdit = nullptr;
    QLabel* fEinheitm3Label = nullptr;
    QLabel* falterLabel = nullptr;
    CLineEdit* falterEdit = nullptr;
    QLabel* fEinheitJahr = nullptr;
    QLabel* fVerlusteLabel = nullptr;
    CLineEdit* fVerlusteEdit = nullptr;
    QLabel* fEinheitm3 = nullptr;

public slots:
    void Bearbeiter_slot();
    void BearbeiterTel_slot();
    void Nenndruck_slot();
    void LZubringer_slot();
    void LNetz_slot();
    void AbgabeLV_slot();
    void AbgabeWV_slot();
    void AnzahlHausanschluesse_slot();
    void AnzahlZaehler_slot();
    void Alter_slot();
    void Verluste_slot();

private:
    void baue_formular();
    void uebersetze_formular();
    bool darf_speichern() const { return fnetz && !fsignale_gesperrt; }
    void speichere_dezimal(int spalte, const CLineEdit* feld);

    bool fsignale_gesperrt = false;
    CWasserNetz* fnetz = nullptr;
};
