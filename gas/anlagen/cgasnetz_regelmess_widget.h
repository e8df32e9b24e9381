// The page "Regel- und Meßanlagen" of the gas net form: the counts of
// meters, regulators and regulating and metering plants in the layout of
// the report year (before 2011, or the G 410 (A) layout with the MOP range
// of the net's pressure stage). Every entry goes straight into the net.
#pragma once

#include "gas/anlagen/gas_anlagenfelder.h"
#include "gas/forms/gas_netzseiten.h"

#include <QWidget>

class QGroupBox;
class QIntValidator;
class QLabel;
class QLineEdit;

class CGasNetz_regelmess_widget : public QWidget, public CGasNetzSeite {
    Q_OBJECT
public:
    // name and the bool are not used; the object name is "gasnetz_regelmess".
    CGasNetz_regelmess_widget(QWidget* parent = nullptr, const char* name = nullptr, bool = false,
                              Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasNetz_regelmess_widget() override;

    QWidget* gib_widget() override { return this; }
    CGasNetz* gib_netz() const { return fnetz; }

    QGroupBox *groupBox1 = nullptr, *groupBox2 = nullptr, *groupBox3 = nullptr, *groupBox4 = nullptr,
              *groupBox5 = nullptr, *groupBox_3 = nullptr, *groupBox_4 = nullptr;
    QLabel *ZaehlerLabel = nullptr, *ZDruckLabel = nullptr, *HDruckLabel = nullptr, *RegelLabel = nullptr,
           *MessLabel = nullptr, *LHD = nullptr, *LGZ = nullptr, *LD = nullptr, *LM = nullptr, *LK = nullptr;
    QLineEdit *fZaehlerEdit = nullptr, *fZDruckEdit = nullptr, *fHDruckEdit = nullptr, *fRAnlageEdit = nullptr,
              *fMAnlageEdit = nullptr, *fHD = nullptr, *fGZ = nullptr, *fD = nullptr, *fM = nullptr, *fK = nullptr;

public slots:
    void setze_netz(CGasNetz* anetz) override;
    void Zaehler_slot();
    void ZDruck_slot();
    void HDruck_slot();
    void RAnlage_slot();
    void MAnlage_slot();

private:
    // A column with its field in the earlier and in the later layout.
    struct SSpalte {
        int spalte;
        QLineEdit* alt;
        QLineEdit* neu;
    };
    void baue_formular();
    void blockiere_signale(bool ablockSignals);
    void schreibe(const SSpalte& spalte);

    bool fblockiert = false;
    CGasNetz* fnetz = nullptr;
    QIntValidator* fganzzahlValidator = nullptr;
    SSpalte fzaehler{}, fzdruck{}, fhdruck{}, fregel{}, fmess{};
};
