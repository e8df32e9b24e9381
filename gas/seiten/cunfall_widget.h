// The page "Unfälle" of the gas fault form from report year 2011 (not
// Austrian): the contact person, the place and the consequences of an
// accident, arranged by the fault location. Every entry goes straight into
// the record; an emptied contact field takes the operator's DVGW default.
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CLineEdit;
class QCheckBox;
class QGroupBox;
class QLabel;

class CUnfall_widget : public QWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    // Name and integer are not used; the object name is "ui_gasunfall".
    CUnfall_widget(QWidget* parent = nullptr, const char* name = nullptr, int = 0,
                   Qt::WindowFlags fl = Qt::WindowFlags());
    ~CUnfall_widget() override;

    QWidget* gib_widget() override { return this; }
    // The record shown again: values only; another record: arranged anew.
    void fuelle(CGasStoerung* stoerung) override;
    void lese_werte_neu();
    void aktualisiere() { lese_werte_neu(); }
    void blockiere_signale(bool ablockSignals);
    CGasStoerung* gib_stoerung() const { return fstoerung; }

    QLabel *LName = nullptr, *LTelefon = nullptr, *LAufstellung = nullptr, *Lschaden = nullptr,
           *Lverletzte_2 = nullptr, *Ltote_2 = nullptr, *Ltote_ersticken = nullptr, *Lsachschaden = nullptr;
    CLineEdit *fNameE = nullptr, *fTelefonE = nullptr, *fAufstellungE = nullptr, *fverletzteE = nullptr,
              *ftoteE = nullptr, *ftote_erstickenE = nullptr, *fsachsachadenE = nullptr;
    QCheckBox* fschadenCB = nullptr;
    QGroupBox* groupBox = nullptr;

public slots:
    void setze_stoerung(CGasStoerung* astoerung);
    virtual void schaden_slot(bool on);
    virtual void verletzte_slot();
    virtual void tote_slot();
    virtual void tote_ersticken_slot();
    virtual void sachsachaden_slot();
    virtual void Name_slot();
    virtual void Telefon_slot();
    virtual void Aufstellung_slot();

private:
    void baue_formular();
    bool darf_schreiben() const { return fstoerung && !ffuellen; }
    void schreibe_anzahl(CLineEdit* feld, int spalte, bool pruefen);
    void schreibe_kontakt(CLineEdit* feld, int spalte, bool name);

    CGasStoerung* fstoerung = nullptr;
    bool ffuellen = false;
};
