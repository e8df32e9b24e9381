// The page "Anschlussleitungen" of the water network form from 2013: stock
// and rehabilitations of service connection lines for seven materials, with
// the total of each column. The counts live in the network's 2013 DVGW part.
#pragma once

#include "wasser/forms/cwassernetz_feldraster.h"

class CLineEdit;
class CWasserNetz;
class CWasserNetzDVGW_13So;
class QGridLayout;
class QIntValidator;
class QLabel;

class CWasserNetz_anschlussleitungen_13_widget : public CWasserNetz_raster2_widget {
    Q_OBJECT
public:
    static constexpr int kZeilen = 7;

    // The name is not applied: the object name is the form's name.
    CWasserNetz_anschlussleitungen_13_widget(QWidget* parent = nullptr, const QString& name = QString(),
                                             Qt::WindowFlags fl = Qt::WindowFlags());
    ~CWasserNetz_anschlussleitungen_13_widget() override;

    // Binds the network and its 2013 part (neither owned) and shows them.
    void fuelle(CWasserNetz* anetz);
    // Returns the previous blocked state.
    bool sperre_signale(bool asperren);

    CWasserNetz* gib_netz() const { return fnetz; }
    CWasserNetzDVGW_13So* gib_dvgw() const { return fdvgw; }
    // Row 1 to 7, column 1 or 2; null outside.
    CLineEdit* gib_feld(int zeile, int spalte) const;
    // The column's identifier in the 2013 part.
    static int gib_spalte(int zeile, int spalte);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* VDB200Label_5 = nullptr;
    CLineEdit* fg1 = nullptr;
    CLineEdit* fg2 = nullptr;

protected:
    void feld_geaendert(int zeile, int spalte) override { aendere(zeile, spalte); }

private:
    void baue_formular();
    void uebersetze_formular();
    void zeige_wert(int aspalte, CLineEdit* afeld);
    void schreibe_wert(int aspalte, const CLineEdit* afeld);
    void berechne_summe(int aspalte);
    void aendere(int zeile, int spalte);

    CLineEdit* ffelder[kZeilen][2] = {};
    QLabel* fzeilenlabel[kZeilen] = {};
    QIntValidator* fvalidator = nullptr;
    bool fsignale_gesperrt = false;
    CWasserNetzDVGW_13So* fdvgw = nullptr;
    CWasserNetz* fnetz = nullptr;
};
