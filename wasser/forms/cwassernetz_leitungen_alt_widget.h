// The pipe-inventory page of a network of the older scheme: 31 lengths in km
// of eight materials by diameter class, each field one column of the
// network, stored at every change.
#pragma once

#include "wasser/forms/wasser_leitungsfelder.h"

#include <memory>

class QLineEdit;
class Ui_ui_wassernetz_leitungen_alt;

class CWasserNetz_leitungen_alt_widget : public CWasserLeitungsseite {
    Q_OBJECT

public:
    // Only the parent is used; the object name is the form's.
    explicit CWasserNetz_leitungen_alt_widget(QWidget* eltern = nullptr, const char* name = nullptr,
                                              bool modal = false, Qt::WindowFlags fl = {});
    ~CWasserNetz_leitungen_alt_widget() override;

    // Binds the page to the network and fills the fields; the slots store
    // nothing while the fields are filled.
    void setze_netz(CWasserNetz* netz);

    // The designer form (include "ui_wassernetz_leitungen_alt.h").
    Ui_ui_wassernetz_leitungen_alt& gib_form() const { return *fui; }

public slots:
    void Stahl1_slot();
    void Stahl2_slot();
    void Stahl3_slot();
    void Stahl4_slot();
    void PE1_slot();
    void PE2_slot();
    void PE3_slot();
    void PE4_slot();
    void Guss1_slot();
    void Guss2_slot();
    void Guss3_slot();
    void Guss4_slot();
    void PVC1_slot();
    void PVC2_slot();
    void PVC3_slot();
    void PVC4_slot();
    void DN1_slot();
    void DN2_slot();
    void DN3_slot();
    void DN4_slot();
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

    std::unique_ptr<Ui_ui_wassernetz_leitungen_alt> fui;
};
