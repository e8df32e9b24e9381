// The page "Unfälle" of the gas fault form for report years before 2011
// (not Austrian): contact persons and the accident by its short codes. Every
// entry goes straight into the record; the onset pages drop or take over
// the accident data through leere_unfalldaten and uebernimm_unfalldaten.
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

class CDoubleValidator;
class CGasInfoBasis;
class CLineEdit;
class CPopupAuswahl;
class QLabel;

class CUnfall_alt_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    // The integer is not used; the object name is "ui_gasunfall_alt".
    CUnfall_alt_widget(QWidget* parent = nullptr, const CQString& name = CQString(), int = 0,
                       Qt::WindowFlags fl = Qt::WindowFlags());
    ~CUnfall_alt_widget() override;

    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    void leere_unfalldaten() override;
    void uebernimm_unfalldaten() override;
    void blockiere_signale(bool ablockSignals);
    void sperre_rohrangaben();
    void gib_rohrangaben_frei();
    CGasStoerung* gib_stoerung() const { return fstoerung; }

    QLabel *LNameChef = nullptr, *LNameGVU = nullptr, *LTelefonGVU = nullptr, *LFaxGVU = nullptr, *LUO = nullptr,
           *LUVA = nullptr, *LUTA = nullptr, *LUGS = nullptr, *LUA = nullptr, *LUAV = nullptr, *LUUS = nullptr,
           *LUAR = nullptr, *LURM = nullptr, *LUNW = nullptr, *LUBJ = nullptr;
    CLineEdit *fNameChefLineEdit = nullptr, *fNameGVULineEdit = nullptr, *fTelefonGVULineEdit = nullptr,
              *fFaxGVULineEdit = nullptr, *fUVALineEdit = nullptr, *fUTALineEdit = nullptr, *fUGSLineEdit = nullptr,
              *fUBJLineEdit = nullptr;
    CPopupAuswahl *fUOAuswahl = nullptr, *fUAAuswahl = nullptr, *fUAVAuswahl = nullptr, *fUUSAuswahl = nullptr,
                  *fUARAuswahl = nullptr, *fURMAuswahl = nullptr, *fUNWAuswahl = nullptr;

public slots:
    void setze_stoerung(CGasStoerung* astoerung);
    virtual void UVA_slot();
    virtual void UTA_slot();
    virtual void UGS_slot();
    virtual void UBJ_slot();
    virtual void NameChef_slot();
    virtual void NameAnsprech_slot();
    virtual void TelefonAnsprech_slot();
    virtual void FaxAnsprech_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    void baue_formular();
    void registriere_eingaben(bool an);
    void schreibe_text(CLineEdit* feld, int spalte);
    void schreibe_anzahl(CLineEdit* feld, int spalte);

    CGasStoerung* fstoerung = nullptr;
    bool ffuellen = false;
    CDoubleValidator* fjahrValidator = nullptr;
    CDoubleValidator* fbetragValidator = nullptr;
};
