// The page "Anschlussleitungen" of the water network form for 2011 and 2012:
// for nine materials the number of connection lines (network row) and the
// lines taken out of service, renewed, newly laid and the laying methods
// (DVGW part), with the total of each column.
#pragma once

#include "wasser/forms/cwassernetz_feldraster.h"

class CWasserNetz;
class CWasserNetzDVGW;
class QGridLayout;
class QIntValidator;
class QLabel;
class QLineEdit;

class CWasserNetz_anschlussleitungen_widget : public CWasserNetz_raster6_widget {
    Q_OBJECT
public:
    static constexpr int kZeilen = 9;
    static constexpr int kSpalten = 6;

    // Name and flag are not applied: the object name is the form's name.
    CWasserNetz_anschlussleitungen_widget(QWidget* parent = nullptr, const QString& name = QString(),
                                          bool aflag = false);
    ~CWasserNetz_anschlussleitungen_widget() override;

    // Binds the DVGW part and its network (neither owned) and shows them.
    void fuelle(CWasserNetzDVGW* advgw);
    // Returns the previous blocked state.
    bool sperre_signale(bool asperren);

    CWasserNetz* gib_netz() const { return fnetz; }
    CWasserNetzDVGW* gib_dvgw() const { return fdvgw; }
    // Row 1 to 9, column 1 to 6; null outside.
    QLineEdit* gib_feld(int zeile, int spalte) const;
    // Column 1 to 6; null outside.
    QLineEdit* gib_summenfeld(int spalte) const;
    // The identifier: column 1 of the network row, columns 2 to 6 of the
    // DVGW part.
    static int gib_spalte(int zeile, int spalte);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;

    // Rows 5 to 9; rows 1 to 4 are the base's.
public slots:
    void f51_slot();
    void f52_slot();
    void f53_slot();
    void f54_slot();
    void f55_slot();
    void f56_slot();
    void f61_slot();
    void f62_slot();
    void f63_slot();
    void f64_slot();
    void f65_slot();
    void f66_slot();
    void f71_slot();
    void f72_slot();
    void f73_slot();
    void f74_slot();
    void f75_slot();
    void f76_slot();
    void f81_slot();
    void f82_slot();
    void f83_slot();
    void f84_slot();
    void f85_slot();
    void f86_slot();
    void f91_slot();
    void f92_slot();
    void f93_slot();
    void f94_slot();
    void f95_slot();
    void f96_slot();

protected:
    void feld_geaendert(int zeile, int spalte) override { aendere(zeile, spalte); }

private:
    void baue_formular();
    void uebersetze_formular();
    void zeige_netzwert(int aspalte, QLineEdit* afeld);
    void zeige_dvgw_wert(int aspalte, QLineEdit* afeld);
    void schreibe_netzwert(int aspalte, const QLineEdit* afeld);
    void schreibe_dvgw_wert(int aspalte, const QLineEdit* afeld);
    void berechne_summe(int aspalte);
    unsigned int summiere_dvgw_spalte(const int (&aspalten)[kZeilen]) const;
    void zeige_summe(unsigned int asumme, QLineEdit* afeld);
    void aendere(int zeile, int spalte);

    QLineEdit* ffelder[kZeilen][kSpalten] = {};
    QLineEdit* fsummen[kSpalten] = {};
    QLabel* fzeilenlabel[kZeilen] = {};
    QLabel* fkopflabel[8] = {};
    QLabel* fgesamtLabel = nullptr;
    QIntValidator* fvalidator = nullptr;
    bool fsignale_gesperrt = false;
    CWasserNetzDVGW* fdvgw = nullptr;
    CWasserNetz* fnetz = nullptr;
};
