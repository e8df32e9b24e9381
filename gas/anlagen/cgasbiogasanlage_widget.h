// Detail form of a gas fault at a biogas conditioning and feed-in plant:
// the first commissioning, the MOP and the components that caused the
// fault, each written straight into the fault record.
#pragma once

#include "gas/anlagen/gas_anlagendetail.h"
#include "gas/forms/gas_seiten.h"

#include <QWidget>

class CLineEdit;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;

class CGasBiogasanlage_widget : public QWidget, public CGasAnlagendetail {
    Q_OBJECT
public:
    // name and the bool are not used.
    CGasBiogasanlage_widget(QWidget* parent = nullptr, const char* name = nullptr, bool = false,
                            Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasBiogasanlage_widget() override;

    QWidget* gib_widget() override { return this; }
    void setze_stoerung(CGasStoerung* stoerung) override;
    CGasStoerung* gib_stoerung() const { return fstoerung; }

    QGroupBox *allgemeingB = nullptr, *komponentgB = nullptr;
    QLabel *LInbetriebnahme = nullptr, *LMOP = nullptr;
    QDateEdit* fInbetriebnahmedateEdit = nullptr;
    CLineEdit* fMOPlineEdit = nullptr;
    QCheckBox *fbio_armatcB = nullptr, *fbio_kondcB = nullptr, *fbio_verdcB = nullptr, *fbio_mengemcB = nullptr,
              *fbio_beschmcB = nullptr, *fbio_dregcB = nullptr, *fbio_filtercB = nullptr, *fbio_savcB = nullptr,
              *fbio_elektrikcB = nullptr, *fbio_steuercB = nullptr, *fbio_sonstcB = nullptr;

public slots:
    virtual void inbetriebnahme_slot();
    virtual void MOPtext_slot();
    virtual void bio_armat_slot(bool wert);
    virtual void bio_kond_slot(bool wert);
    virtual void bio_verd_slot(bool wert);
    virtual void bio_mengem_slot(bool wert);
    virtual void bio_beschm_slot(bool wert);
    virtual void bio_dreg_slot(bool wert);
    virtual void bio_filter_slot(bool wert);
    virtual void bio_sav_slot(bool wert);
    virtual void bio_elektrik_slot(bool wert);
    virtual void bio_steuer_slot(bool wert);
    virtual void bio_sonst_slot(bool wert);

private:
    void baue_formular();
    void blockiere_signale(bool ablockSignals);

    bool fblockiert = false;
    CGasStoerung* fstoerung = nullptr;
    std::vector<SGasKomponente> fboxen;
};
