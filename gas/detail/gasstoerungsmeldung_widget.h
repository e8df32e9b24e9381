// The report page of a gas fault: onset time, kind of report, the event and
// fault location (from report year 2011) or the five free fault lists
// (before), the leak data and, for gas-odour reports, the odorisation
// sub-network. Every accepted input is written into the record at once;
// the event and the fault location also drive the fault form (DVGW mark,
// conversion of a report into a fault, the object tab).
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CPopupAuswahl;
class QGridLayout;
class QLabel;
class QPushButton;

class GasStoerungsmeldung_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    GasStoerungsmeldung_widget(QWidget* parent = nullptr, const CQString& name = CQString(),
                               Qt::WindowFlags fl = Qt::WindowFlags());
    ~GasStoerungsmeldung_widget() override;

    // ---- CGasStoerungsseite
    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    void setze_meldungsart_zurueck() override { ruecksetze_auf_meldung(); }
    void aktualisiere_teilnetz() override { fuelle_teilnetzbereich(); }
    void zeige_meldungsart() override;

    void setze_erfassungswidget(CGasStoerungErfassungWidget* formular) { ferfassungswidget = formular; }
    void setze_stoerung(CGasStoerung* stoerung);
    // Shows or hides and refills the sub-network area of the record.
    void fuelle_teilnetzbereich();
    // Resets the event classification: not DVGW relevant, event and fault
    // location "99".
    void ruecksetze_auf_meldung();
    void blockiere_signale(bool ablockSignals);
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    // The entry that says the sub-network is missing (not selectable).
    static bool ist_hinweiseintrag(const CComboBox* box, int index);

    QGridLayout *gridLayout_2 = nullptr, *gridLayout = nullptr;
    CComboBox *fMassnahmeCombo = nullptr, *fTeilnetzbereichCombo = nullptr, *fUndichtigkeitCombo = nullptr,
              *fUrsacheCombo = nullptr, *fStoerungCombo = nullptr, *fMeldungsartCombo = nullptr,
              *fSpuermethodeCombo = nullptr, *fHAECombo = nullptr, *fErgebnisCombo = nullptr;
    CLineEdit* fSpuerwertEdit = nullptr;
    QLabel *LSpuerwert = nullptr, *textLabel1 = nullptr, *LTeilnetzbereich = nullptr, *LGetroffeneMassnahme = nullptr,
           *LSpuermethode = nullptr, *LUndichtigkeit = nullptr, *Lstoerungsort = nullptr, *LUrsache = nullptr,
           *LEreignis = nullptr, *LStoerung = nullptr, *LMeldungsart = nullptr, *fstoereintrittLabel2 = nullptr,
           *label = nullptr, *LHAE = nullptr, *LErgebnis = nullptr;
    CPopupAuswahl *fstoerungsortAuswahl = nullptr, *fEreignisAuswahl = nullptr;
    QPushButton* fTA2pB = nullptr;
    CDatumLineEdit2* ftimeEdit2 = nullptr;

public slots:
    void datetime_changed_slot(bool aisvalid);
    void MeldungsartSlot();
    void UndichtigkeitSlot();
    void SpuermethodeSlot();
    void SpuerwertSlot();
    void uebernahmeTASlot();
    void TeilnetzbereichSlot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void StoerungSlot();
    void UrsacheSlot();
    void MassnahmeSlot();
    void ErgebnisSlot();
    void HAESlot();

private:
    void baue_formular();
    void verbinde_combo(CComboBox* box, void (GasStoerungsmeldung_widget::*slot)());
    void schreibe_combo(CComboBox* box, int spalte);
    void fuelle_liste(CComboBox* box, int art, int spalte);
    void klassifiziere(const CQString& ereignis, const CQString& ort);
    void pruefe_ort();

    bool fblockiert = false;
    CGasStoerung* fstoerung = nullptr;
    CGasStoerungErfassungWidget* ferfassungswidget = nullptr;
};
