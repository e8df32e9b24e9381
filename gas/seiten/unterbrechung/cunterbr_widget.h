// The head page of the gas supply-interruption tab: the fault-level cause
// fields (cause, note, force majeure), the totals of the fault's supply
// stages and the buttons that ask the list mode for new stages or for the
// removal of all of them. The page changes no stage itself.
#pragma once

#include "foundation/widgets/cwidget.h"

class CEingabeInterface;
class CGasStoerung;
class CLineEdit;
class CPopupAuswahl;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class CUnterbr_widget : public CWidget {
    Q_OBJECT
public:
    explicit CUnterbr_widget(QWidget* eltern = nullptr, const CQString& name = CQString(),
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~CUnterbr_widget() override;

    // A null fault throws std::bad_alloc.
    void setze_stoerung(CGasStoerung* astoerung);
    // Recomputes the totals from the fault's stages; null fault: bad_alloc.
    void aktualisiere_summen();
    void setze_erfassungswidget(QWidget* aform) { fform = aform; }
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    // Withdraws the cause field's registration from the fault.
    void loese_vom_datensatz();

    QLabel *fstoerklassLabel = nullptr, *fAEtextLabel = nullptr, *fHGEtextLabel = nullptr, *textLabel1 = nullptr,
           *ftvatextLabel = nullptr, *textdLabel = nullptr, *fvudauer_anz = nullptr, *textLabel = nullptr,
           *ftvetextLabel = nullptr, *textLabel3 = nullptr, *frn4textLabel = nullptr, *textLabel4 = nullptr,
           *fro4textLabel = nullptr, *vertrSrLVLabel = nullptr, *frn3textLabel = nullptr,
           *vertrSrLVMinLabel = nullptr, *frn5textLabel = nullptr, *vertrSrNBLabel = nullptr,
           *frn6textLabel = nullptr, *vertrSrNBMinLabel = nullptr, *frn7textLabel = nullptr;
    CPopupAuswahl* fanlassAuswahl = nullptr;
    QLineEdit* lineEditAE = nullptr;
    QCheckBox* fHGcheckBox = nullptr;
    CLineEdit* lineEditHGE = nullptr;
    QFrame* line = nullptr;
    QPushButton *neuVersorgButton = nullptr, *neuVersorgKGButton = nullptr, *autoVersorgButton = nullptr,
                *AlleVULoeschenButton = nullptr;

signals:
    void neueVersorgung_signal();
    void neueVersorgungKG_signal();
    void LoescheAlleVU_signal();
    void refreshVersorgung_signal();

public slots:
    void neueVersorgung_Slot();
    void neueVersorgungKG_Slot();
    void autoVersorgung_Slot();
    void AlleVULoeschen_Slot();
    void HG_slot(bool astate);
    void AEtext_slot();
    void HGEtext_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    void baue_formular();
    void blockiere_signale(bool an);
    void setze_ae_beschriftung();
    void schreibe_hg(bool an);

    CGasStoerung* fstoerung = nullptr;
    CEingabeInterface* feingabe = nullptr;
    bool faktualisierung = false;
    bool fverbunden = false;
    QWidget* fform = nullptr;
};
