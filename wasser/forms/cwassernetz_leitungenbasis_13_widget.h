// One tab of the W 402 (B) pipe inventory: per diameter class the length
// and the rehabilitated length of one pipe material of a water network,
// main and supply lines (codes 1-10) or feeder and transport lines (codes
// 11-20). Every edit is stored at once in the network's record of that
// category.
#pragma once

#include "wasser/forms/cwassernetz_feldraster.h"
#include "wasser/forms/wassernetz_leitungenbasis_13_form.h"

class CWasserNetz;
class CWasserNetzDVGW_13;

class CWasserNetz_leitungenbasis_13_widget : public CWasserNetz_raster2_widget, public Ui_wassernetz_leitungenbasis_13 {
    Q_OBJECT
public:
    CWasserNetz_leitungenbasis_13_widget(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                                         Qt::WindowFlags f = Qt::WindowFlags());
    ~CWasserNetz_leitungenbasis_13_widget() override;

    // Binds the grid to the network (not owned) and the material code and
    // fills it; the rows of the code's category are shown, the others hidden.
    void setze_netz(CWasserNetz& netz, int code);
    void blockiere_signale(bool blockieren);
    // Fills every field bound for the code, storing nothing.
    void zeige_werte();
    void zeige_wert(QLineEdit* feld, int id);

    CWasserNetz* gib_netz() const { return fnetz; }
    CWasserNetzDVGW_13* gib_dvgw_13() const { return fdvgw_13; }
    int gib_code() const { return fcode; }
    // The column id of grid row 1-8 and column 1-2 for the code; 0 when the
    // field is bound to nothing.
    static int gib_spalte(int code, int zeile, int spalte);
    // The bold heading of a code; empty outside 1 to 20.
    static QString gib_ueberschrift(int code);

    // Row 8; rows 1 to 7 are the base's.
public slots:
    void f81_slot();
    void f82_slot();

protected:
    void feld_geaendert(int zeile, int spalte) override { speichere(zeile, spalte); }

private:
    void speichere(int zeile, int spalte);

    bool fsignale_blockiert = false;
    CWasserNetzDVGW_13* fdvgw_13 = nullptr;
    CWasserNetz* fnetz = nullptr;
    int fcode = 0;
};
