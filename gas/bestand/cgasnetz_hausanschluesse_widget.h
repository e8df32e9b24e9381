// The page "Hausanschlüsse" of the gas net form: number and length of the
// house connections by diameter, material and (from 2017) construction
// decade, with the totals of each group.
#pragma once

#include "gas/bestand/cgasbestandseite.h"
#include "gas/bestand/gasnetz_hausanschluesse_form.h"

class CGasNetz_hausanschluesse_widget : public CGasBestandSeite {
    Q_OBJECT
public:
    CGasNetz_hausanschluesse_widget(QWidget* parent = nullptr, const char* name = nullptr, int flag = 0,
                                    Qt::WindowFlags f = Qt::WindowFlags());
    ~CGasNetz_hausanschluesse_widget() override;

    // Shows the net and applies the variant of its report year (up to
    // 2016 / from 2017). The net is not owned; it must outlive the page.
    void setze_netz(CGasNetz* netz);

    Ui_gasnetz_hausanschluesse fform;

signals:
    void pruefe_signal();

private slots:
    void aDNSummeA_slot();
    void adn25_slot();
    void adn25_50_slot();
    void adn50_slot();
    void adnx_slot();
    void ldn25_slot();
    void ldn25_50_slot();
    void ldn50_slot();
    void ldnx_slot();
    void lpvc_slot();
    void lpe_sonst_slot();
    void lpe80_slot();
    void lpe100_slot();
    void lpe_x_slot();
    void lkunstst_slot();
    void lstahl_slot();
    void lggg_slot();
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
    // A bound edit, its column and its slot.
    struct SFeld {
        QLineEdit* Ui_gasnetz_hausanschluesse::*feld;
        int spalte;
        void (CGasNetz_hausanschluesse_widget::*slot)();
        bool laenge;
    };
    static const SFeld kFelder[];
    void melde_pruefung() override { emit pruefe_signal(); }
    bool ist_ab_2017() const;
    void anzahl_geaendert(int spalte, QLineEdit* feld);
    void zeige_anzahlsumme();
};
