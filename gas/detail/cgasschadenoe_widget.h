// The damage page of the Austrian variants: the first damage location of a
// gas fault (gas escape, standby service, excavator damage, reason,
// pressure level, material or installation, the kind of damage and the
// measuring device). In customer version 24 it also edits the fault's
// cause, order reason, account assignment and regional event text, and an
// error cause takes the place of the reason.
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CGasSchaden;
class CLineEdit;
class CPopupAuswahl;
class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

class CGasSchadenOE_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    CGasSchadenOE_widget(QWidget* parent = nullptr, const CQString& name = CQString(),
                         Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasSchadenOE_widget() override;

    // ---- CGasStoerungsseite
    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }

    void setze_erfassungswidget(CGasStoerungErfassungWidget* formular) { ferfassungswidget = formular; }
    void setze_stoerung(CGasStoerung* stoerung);
    void zeige_schaden();
    void blockiere_signale(bool ablockSignals);
    void fuelle_auftragsgrund();
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    CGasSchaden* gib_schaden() const { return fschaden; }

    QCheckBox *GasaustrittcB = nullptr, *BereitschaftsdienstcB = nullptr, *BaggerschadencB = nullptr;
    QLabel *fstoerklassLabel = nullptr, *fgrundLabel_2 = nullptr, *LKostenstelle = nullptr, *LAbrechnungsnr = nullptr,
           *LBeschreibung = nullptr, *fHGEtextLabel = nullptr, *fursacheHUVANTOLabel = nullptr, *fgrundLabel = nullptr,
           *falarmklassLabel_2 = nullptr, *fminhaltklassLabel_2 = nullptr, *LMeldungstext = nullptr,
           *LMeldungstext_2 = nullptr;
    CPopupAuswahl *fanlassAuswahl = nullptr, *fursacheHUVANTOAuswahl = nullptr, *fgrundAuswahl = nullptr,
                  *fdruckstufeAuswahl = nullptr, *fwerkstoffAuswahl = nullptr;
    CComboBox* comboBoxGrund = nullptr;
    QPushButton* pBKontierung = nullptr;
    CLineEdit* lineEditHGE = nullptr;
    QTextEdit *fMeldungstext = nullptr, *fMessgeraet = nullptr;

public slots:
    void grund_changed_slot();
    void kontierung_slot();
    void HGEtext_slot();
    void Gasaustritt_slot(bool wert);
    void Bereitschaftsdienst_slot(bool wert);
    void Baggerschaden_slot(bool wert);
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void Meldungstext_slot();
    void Messgeraet_slot();

private:
    void baue_formular();
    void zeige_kontierung();
    void melde_eingaben_ab();
    // The damage location while it is still one of the fault's: a rolled
    // back fault deletes its damage locations.
    CGasSchaden* schaden() const;

    bool fblockiert = false;
    bool fhuvanto = false;
    CGasSchaden* fschaden = nullptr;
    CGasStoerung* fstoerung = nullptr;
    CGasStoerungErfassungWidget* ferfassungswidget = nullptr;
};
