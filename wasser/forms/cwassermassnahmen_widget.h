// The page "Erste Feststellungen/Maßnahmen" of the water fault form
// (customer version 40): the findings, the repair texts, order and firm,
// the repair and outsourcing dates and the estimated cost. Every change
// goes straight into the fault; the form saves it.
#pragma once

#include "wasser/forms/wassermassnahmen_form.h"

#include <QWidget>

class CDatumLineEdit2;
class CWasserStoerung;
class QLineEdit;

class CWasserMassnahmen_widget : public QWidget {
    Q_OBJECT
public:
    // The name and the flag are not used.
    CWasserMassnahmen_widget(QWidget* parent = nullptr, const char* name = nullptr, bool fl = false);
    ~CWasserMassnahmen_widget() override;

    void setze_stoerung(CWasserStoerung* astoerung);
    CWasserStoerung* gib_stoerung() const { return fstoerung; }
    // The fault form that owns the page; the page keeps it only.
    void setze_erfassungswidget(QWidget* aform) { fstoerungsform = aform; }
    void blockiere_signale(bool ablockSignals);
    bool ist_blockiert() const { return fblockiert; }

    ui_WasserMassnahmen form;

public slots:
    void Feststellungen_slot();
    void Stoerungsbeseitigung_slot();
    void StoerungsbeseitigungZusatz_slot();
    void Center_Leitung_slot();
    void Auftragsnr_slot();
    void Firma_slot();
    void BestellscheinFirma_slot();
    void Kosten_slot();
    void TerminBeseitigung_slot(bool);
    void TerminFremdvergabe_slot(bool);
    void ATerminBeseitigung_slot();
    void ATerminFremdvergabe_slot();
    void CTerminBeseitigung_slot();
    void CTerminFremdvergabe_slot();

private:
    bool ist_aktiv() const { return fstoerung && !fblockiert; }
    void schreibe(QLineEdit* feld, int spalte);
    void uebernehme_jetzt(CDatumLineEdit2* feld, int spalte);
    void leere(CDatumLineEdit2* feld, int spalte);

    bool fblockiert = false;
    CWasserStoerung* fstoerung = nullptr;
    QWidget* fstoerungsform = nullptr;
};
