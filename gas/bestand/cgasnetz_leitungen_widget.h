// The older page "Leitungen" of the gas net form: supply and connection
// pipeline lengths by material and diameter class; rows and headings
// follow the net's pressure stage.
#pragma once

#include "gas/bestand/cgasbestandseite.h"
#include "gas/bestand/gasnetz_leitungen_form.h"

class CGasNetz_leitungen_widget : public CGasBestandSeite {
    Q_OBJECT
public:
    CGasNetz_leitungen_widget(QWidget* parent = nullptr, const char* name = nullptr, int flag = 0,
                              Qt::WindowFlags f = Qt::WindowFlags());
    ~CGasNetz_leitungen_widget() override;

    Ui_gasnetz_leitungen fform;

public slots:
    // Shows the net; the net is not owned and must outlive the page.
    void setze_netz(CGasNetz* anetz);
    void VStahl1_slot();
    void VStahl2_slot();
    void VStahl3_slot();
    void VPE1_slot();
    void VPE2_slot();
    void VPE3_slot();
    void VGuss1_slot();
    void VGuss2_slot();
    void VGuss3_slot();
    void VPVC1_slot();
    void VPVC2_slot();
    void VPVC3_slot();
    void VDN1_slot();
    void VDN2_slot();
    void VDN3_slot();
    void AStahl1_slot();
    void AStahl2_slot();
    void AStahl3_slot();
    void APE1_slot();
    void APE2_slot();
    void APE3_slot();
    void AGuss1_slot();
    void AGuss2_slot();
    void AGuss3_slot();
    void APVC1_slot();
    void APVC2_slot();
    void APVC3_slot();
    void ADN1_slot();
    void ADN2_slot();
    void ADN3_slot();

private:
    using SFeld = SGasBestandFeld<CGasNetz_leitungen_widget, Ui_gasnetz_leitungen>;
    static const SFeld kFelder[];
    // The page reports no change to the net form.
    void melde_pruefung() override {}
    // Columns of the two steel edits that stage 5 uses for supply pipes.
    int gib_spalte_astahl1() const;
    int gib_spalte_astahl2() const;
};
