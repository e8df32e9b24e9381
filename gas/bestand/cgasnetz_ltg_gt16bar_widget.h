// The page "Gasleitungen > 16 bar" of the gas net form: pipeline lengths
// by pressure class (MOP), diameter, material and construction decade,
// with their totals.
#pragma once

#include "gas/bestand/cgasbestandseite.h"
#include "gas/bestand/gasnetz_ltg_gt16bar_form.h"

class CGasNetz_ltg_gt16bar_widget : public CGasBestandSeite {
    Q_OBJECT
public:
    CGasNetz_ltg_gt16bar_widget(QWidget* parent = nullptr, const char* name = nullptr, int flag = 0,
                                Qt::WindowFlags f = Qt::WindowFlags());
    ~CGasNetz_ltg_gt16bar_widget() override;

    // Shows the net; the net is not owned and must outlive the page.
    void setze_netz(CGasNetz* netz);

    Ui_gasnetz_ltg_gt16bar fform;

signals:
    void pruefe_signal();

private slots:
    void l16_25_slot();
    void l25_35_slot();
    void l35_45_slot();
    void l45_55_slot();
    void l55_65_slot();
    void l65_75_slot();
    void l75_85_slot();
    void l85_95_slot();
    void l95_100_slot();
    void l100_slot();
    void ldn100_slot();
    void ldn100_200_slot();
    void ldn200_350_slot();
    void ldn350_500_slot();
    void ldn500_700_slot();
    void ldn700_1000_slot();
    void ldn1000_slot();
    void ldnx_slot();
    void lkunstst_slot();
    void lst_pe_m_slot();
    void lst_pe_o_slot();
    void lst_bit_m_slot();
    void lst_bit_o_slot();
    void lwerkstoffx_slot();
    void l1920_slot();
    void l1920_1929_slot();
    void l1930_1939_slot();
    void l1940_1949_slot();
    void l1950_1959_slot();
    void l1960_1969_slot();
    void l1970_1979_slot();
    void l1980_1989_slot();
    void l1990_1999_slot();
    void l2000_2009_slot();
    void l2010_2019_slot();
    void l2020_2029_slot();
    void lbaujahrX_slot();

private:
    using SFeld = SGasBestandFeld<CGasNetz_ltg_gt16bar_widget, Ui_gasnetz_ltg_gt16bar>;
    static const SFeld kFelder[];
    void melde_pruefung() override { emit pruefe_signal(); }
};
