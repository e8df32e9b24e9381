// Detail form of a gas fault at a compressor plant: the installed power,
// the power of the affected unit and the components that caused the
// fault, each written straight into the fault record.
#pragma once

#include "gas/anlagen/gas_anlagendetail.h"
#include "gas/forms/gas_seiten.h"

#include <QWidget>

class CLineEdit;
class QCheckBox;
class QIntValidator;
class QLabel;

class CGasVerdichteranlage_widget : public QWidget, public CGasAnlagendetail {
    Q_OBJECT
public:
    // name and the bool are not used.
    CGasVerdichteranlage_widget(QWidget* parent = nullptr, const char* name = nullptr, bool = false,
                                Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasVerdichteranlage_widget() override;

    QWidget* gib_widget() override { return this; }
    void setze_stoerung(CGasStoerung* stoerung) override;
    CGasStoerung* gib_stoerung() const { return fstoerung; }

    QCheckBox *fverd_rohrltgcB = nullptr, *fverd_einheitcB = nullptr, *fverd_zeinhcB = nullptr;
    QLabel *Lverd_instleist = nullptr, *Lverd_leist = nullptr;
    CLineEdit *fverd_instleistlineEdit = nullptr, *fverd_leistlineEdit = nullptr;

public slots:
    virtual void verd_instleist_slot();
    virtual void verd_leist_slot();
    virtual void verd_rohrltg_slot(bool wert);
    virtual void verd_einheit_slot(bool wert);
    virtual void verd_zeinh_slot(bool wert);

private:
    void blockiere_signale(bool ablockSignals);
    void schreibe_leistung(CLineEdit* feld, int spalte);

    bool fblockiert = false;
    CGasStoerung* fstoerung = nullptr;
    QIntValidator* fganzzahlValidator = nullptr;
    std::vector<SGasKomponente> fboxen;
};
