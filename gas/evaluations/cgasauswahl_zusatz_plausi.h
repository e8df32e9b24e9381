// The small dialog of the gas fault entry that shows a row per additional
// check kind of one fault (lamp, name, switch); switching a kind re-runs
// its checks on the fault at once.
#pragma once

#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/zusatzplausi_form.h"

class CGasStoerung;

class Ui_GasAuswahl_Zusatz_Plausi : public CZusatzPlausiForm {
public:
    void setupUi(QDialog* dialog);
};

class CGasAuswahl_Zusatz_Plausi : public CDialog {
    Q_OBJECT
public:
    CGasAuswahl_Zusatz_Plausi(QWidget* eltern, const CQString& name);
    ~CGasAuswahl_Zusatz_Plausi() override;

    // Not owned.
    void setze_stoerung(CGasStoerung* stoerung);

    Ui_GasAuswahl_Zusatz_Plausi& gib_form() { return fform; }

public slots:
    virtual void Slot1();
    virtual void Slot2();
    virtual void Slot3();
    virtual void OkSlot();

private:
    void verbinde();
    void baue_zeilen();
    void blockiere_signale(bool an);
    void schalte_zeile(int zeile);

    Ui_GasAuswahl_Zusatz_Plausi fform;
    CGasStoerung* fstoerung = nullptr;
    QWidget* feltern;
};

// The fault form's button: the dialog with the form as parent, at the mouse
// cursor, for the form's fault, run modally; it lives until the form closes.
void zeige_gas_zusatzplausi_auswahl(QWidget* formular, CGasStoerung* stoerung);
