// The page "Altdaten" of the gas fault form for faults from 2011 on: the
// five free lists of the earlier scheme (fault, cause, measure, result,
// HAE in operation) and, in customer version 1, the accident coding of the
// earlier onset page. Every accepted entry goes straight into the fault.
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CGasStoerung;
class CPopupAuswahl;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;

class ui_GasAltdaten {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel *LSU = nullptr, *LVerursacher = nullptr, *LURM = nullptr, *LUNW = nullptr, *fULabel_VADRO = nullptr;
    CPopupAuswahl *fSUAuswahl = nullptr, *fURMAuswahl = nullptr, *fUNWAuswahl = nullptr, *fUAuswahl = nullptr;
    QLineEdit* lineEditVerursacher = nullptr;
    QFrame* line_VADRO = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel *LStoerung = nullptr, *LUrsache = nullptr, *LGetroffeneMassnahme = nullptr, *LErgebnis = nullptr,
           *LHAE = nullptr;
    CComboBox *fStoerungCombo = nullptr, *fUrsacheCombo = nullptr, *fMassnahmeCombo = nullptr,
              *fErgebnisCombo = nullptr, *fHAECombo = nullptr;
};

class CGasAltdaten_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    // The flag is not used.
    CGasAltdaten_widget(QWidget* parent, const CQString& name, bool flag = false,
                        Qt::WindowFlags fl = Qt::WindowFlags());
    // Withdraws the fault's input links of the detail pages (when the fault
    // is still loaded).
    ~CGasAltdaten_widget() override;

    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }

    void setze_erfassungswidget(CGasStoerungErfassungWidget* aerfassungswidget)
    {
        ferfassungswidget = aerfassungswidget;
    }
    void blockiere_signale(bool ablockSignals);
    bool ist_blockiert() const { return fblockiert; }

    ui_GasAltdaten form;

public slots:
    void setze_stoerung(CGasStoerung* astoerung);
    void Verursachertext_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void StoerungSlot();
    void UrsacheSlot();
    void MassnahmeSlot();
    void ErgebnisSlot();
    void HAESlot();

private:
    void schreibe_combo(CComboBox* box, unsigned spalte);

    bool fblockiert = false;
    CGasStoerung* fstoerung = nullptr;
    CGasStoerungErfassungWidget* ferfassungswidget = nullptr;
};
