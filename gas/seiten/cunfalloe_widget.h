// The page "Unfälle" of the gas fault form under the Austrian scheme: the
// contact person with e-mail, five catalogue selections, the injured and
// dead counts and the property-damage flag. Every entry goes straight into
// the record.
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

class CLineEdit;
class CPopupAuswahl;
class QCheckBox;
class QLabel;

class CUnfallOE_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    // The integer is not used; the object name is "ui_gasunfalloe".
    CUnfallOE_widget(QWidget* parent = nullptr, const CQString& name = CQString(), int = 0,
                     Qt::WindowFlags fl = Qt::WindowFlags());
    ~CUnfallOE_widget() override;

    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    void blockiere_signale(bool ablockSignals);
    CGasStoerung* gib_stoerung() const { return fstoerung; }

    QLabel *LNameGVU = nullptr, *LTelefonGVU = nullptr, *LEMailGVU = nullptr, *LUO = nullptr, *LUVA = nullptr,
           *LUTA = nullptr, *LUA = nullptr, *LUUS = nullptr, *LUAR = nullptr, *LURM = nullptr;
    CLineEdit *fNameGVULineEdit = nullptr, *fTelefonGVULineEdit = nullptr, *fEMailGVULineEdit = nullptr,
              *fUVALineEdit = nullptr, *fUTALineEdit = nullptr;
    CPopupAuswahl *fUOAuswahl = nullptr, *fUAAuswahl = nullptr, *fUUSAuswahl = nullptr, *fUARAuswahl = nullptr,
                  *fURMAuswahl = nullptr;
    QCheckBox* fsachschadencB = nullptr;

public slots:
    void setze_stoerung(CGasStoerung* astoerung);
    virtual void UVA_slot();
    virtual void UTA_slot();
    virtual void NameAnsprech_slot();
    virtual void TelefonAnsprech_slot();
    virtual void EMailAnsprech_slot();
    virtual void sachschaden_slot(bool on);
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    void baue_formular();
    void registriere_eingaben(bool an);
    void schreibe_text(CLineEdit* feld, int spalte);
    void schreibe_anzahl(CLineEdit* feld, int spalte);

    CGasStoerung* fstoerung = nullptr;
    bool ffuellen = false;
};
