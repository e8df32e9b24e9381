// The extended pipe-inventory page of a network of the older scheme: grey
// and ductile cast iron, steel and PE by generation and diameter class with
// one total per material and class (the sum of its generations, in blue,
// while that is not 0), the other materials by class alone.
#pragma once

#include "wasser/forms/wasser_leitungsfelder.h"

#include <memory>

class QLineEdit;
class Ui_ui_wassernetz_leitungen_erw_alt;
struct SWasserLeitungssumme;

class CWasserNetz_leitungen_erw_alt_widget : public CWasserLeitungsseite {
    Q_OBJECT

public:
    // Only the parent is used; the object name is the form's.
    explicit CWasserNetz_leitungen_erw_alt_widget(QWidget* eltern = nullptr, const char* name = nullptr,
                                                  bool modal = false, Qt::WindowFlags fl = {});
    ~CWasserNetz_leitungen_erw_alt_widget() override;

    // Binds the page to the network, fills all fields with the slots
    // suspended and then runs the 16 totals over the refilled fields.
    void setze_netz(CWasserNetz* netz);

    // The designer form (include "ui_wassernetz_leitungen_erw_alt.h").
    Ui_ui_wassernetz_leitungen_erw_alt& gib_form() const { return *fui; }

public slots:
    void Stahl1_slot();
    void Stahl2_slot();
    void Stahl3_slot();
    void Stahl4_slot();
    void Stahl11_slot();
    void Stahl12_slot();
    void Stahl13_slot();
    void Stahl14_slot();
    void Stahl21_slot();
    void Stahl22_slot();
    void Stahl23_slot();
    void Stahl24_slot();
    void Stahl31_slot();
    void Stahl32_slot();
    void Stahl33_slot();
    void Stahl34_slot();
    void Stahl41_slot();
    void Stahl42_slot();
    void Stahl43_slot();
    void Stahl44_slot();
    void PE1_slot();
    void PE2_slot();
    void PE3_slot();
    void PE4_slot();
    void PE11_slot();
    void PE12_slot();
    void PE13_slot();
    void PE14_slot();
    void PE21_slot();
    void PE22_slot();
    void PE23_slot();
    void PE24_slot();
    void Guss1_slot();
    void Guss2_slot();
    void Guss3_slot();
    void Guss4_slot();
    void Guss11_slot();
    void Guss12_slot();
    void Guss13_slot();
    void Guss14_slot();
    void Guss21_slot();
    void Guss22_slot();
    void Guss23_slot();
    void Guss24_slot();
    void Guss31_slot();
    void Guss32_slot();
    void Guss33_slot();
    void Guss34_slot();
    void PVC1_slot();
    void PVC2_slot();
    void PVC3_slot();
    void PVC4_slot();
    void DN1_slot();
    void DN2_slot();
    void DN3_slot();
    void DN4_slot();
    void DN11_slot();
    void DN12_slot();
    void DN13_slot();
    void DN14_slot();
    void DN21_slot();
    void DN22_slot();
    void DN23_slot();
    void DN24_slot();
    void DN31_slot();
    void DN32_slot();
    void DN33_slot();
    void DN34_slot();
    void Fz1_slot();
    void Fz2_slot();
    void Fz3_slot();
    void Fz4_slot();
    void GFK1_slot();
    void GFK2_slot();
    void GFK3_slot();
    void GFK4_slot();
    void Sb1_slot();
    void Sb2_slot();
    void Sb3_slot();

private:
    void speichere_generation(const QLineEdit* feld, int spalte, const SWasserLeitungssumme& summe);
    void berechne_summe(const SWasserLeitungssumme& summe);

    std::unique_ptr<Ui_ui_wassernetz_leitungen_erw_alt> fui;
};
