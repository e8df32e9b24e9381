// The switching-centre and protection tab of customer version 1: who
// recorded the fault, the affected customer centre with its area service
// and informed staff member, the earth-fault area, the failure in MW and
// fifteen protection flags. Every edit goes into the fault at once; the
// entry form saves it.
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/schaltstelle_form.h"

#include "foundation/widgets/cwidget.h"

#include <QStringList>

#include <utility>

class CStoerung;

class CTabVADRO_OBREKT : public CWidget, public CErfassungsseite {
    Q_OBJECT
public:
    explicit CTabVADRO_OBREKT(QWidget* eltern);

    void setze_stoerung(CStoerung* astoerung);
    // Write permission of the form: the user may edit the fault.
    void setze_schreibmodus(bool aschreibbar);

    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung); }
    void setze_editierbar(bool aeditierbar) override { setze_schreibmodus(aeditierbar); }

    // Group id and customer-centre name of an item of ceinsatz.
    std::pair<int, CQString> zerlege_kc_eintrag(const CQString& atext) const;
    const QStringList& gib_egebiet_werte() const { return fegebiet_werte; }

    ui_VADRO_OBREKT form;

signals:
    void egebiet_geaendert_signal();

public slots:
    void SlotEgebiet();
    void SlotService();
    void SlotL1();
    void SlotL2();
    void SlotL3();
    void SlotM();
    void SlotAus();
    void SlotT1();
    void SlotZwang();
    void SlotUeber();
    void SlotUebergriff();
    void SlotMitarbeiter();
    void SlotGebietsservice();
    void SlotFOmess();
    void SlotAusfall();
    void SlotUSAusl();
    void SlotErflProbesch();
    void SlotKUTastung();
    void SlotDiffSchutz();
    void SlotBuchholz();
    void SlotSSSchutz();
    void SlotUeberstrTrafo();

private:
    void initialisiere();
    void blockiere_signale(bool ablockieren);
    void fuelle_gebietsservice();
    void fuelle_mitarbeiter();
    void fuelle_egebiete();
    // True when a slot may write into the fault.
    bool darf_schreiben() const { return fstoerung && fschreibbar; }
    void pruefe();

    bool fsignale_blockiert = false;
    bool fschreibbar = true;
    CStoerung* fstoerung = nullptr;
    QStringList fegebiet_werte;
};

// Serves the additional tab of customer version 1 through the entry form's
// page hook.
void registriere_schaltstellenseite();
