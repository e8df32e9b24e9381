// The small dialog of the fault entry that shows, for one fault, a row per
// offered additional plausibility class (lamp, name, switch); switching a
// class re-runs its rules on the fault at once.
#pragma once

#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/zusatzplausi_form.h"

#include <functional>

class CStoerung;

class Ui_Auswahl_Zusatz_Plausi : public CZusatzPlausiForm {
public:
    void setupUi(QDialog* dialog);
};

class CAuswahl_Zusatz_Plausi : public CDialog {
    Q_OBJECT
public:
    CAuswahl_Zusatz_Plausi(QWidget* eltern, const CQString& name);
    ~CAuswahl_Zusatz_Plausi() override;

    // Not owned.
    void setze_stoerung(CStoerung* stoerung);
    void sperre_signale(bool an);

    Ui_Auswahl_Zusatz_Plausi& gib_form() { return fform; }

public slots:
    virtual void Slot1();
    virtual void Slot2();
    virtual void Slot3();
    virtual void OkSlot();

private:
    void initialisiere();
    void aktu_anzeige();
    void schalte_zeile(int zeile);

    Ui_Auswahl_Zusatz_Plausi fform;
    CStoerung* fstoerung = nullptr;
    QWidget* feltern;
};

// The fault entry form's refresh of its own plausibility display, called
// after every switch with the dialog's parent and 99999999 (none). The form
// registers it and ignores parents that are not its own kind; empty: no
// form to refresh.
using FPlausiAnzeige = std::function<void(QWidget* eltern, int status)>;
void setze_plausi_anzeige_haken(FPlausiAnzeige haken);
// True while a service is registered.
bool ist_plausi_anzeige_haken_gesetzt();

// The fault entry form's button: the dialog with the form as parent, at the
// mouse cursor, for the shown fault, run modally.
void zeige_zusatzplausi_auswahl(QWidget* formular, CStoerung* stoerung);
