// One tab of the W 402 (A) pipe inventory: the length and stock changes of
// one pipe material (codes 1-8) or of one generation of cast iron, ductile
// iron, steel or PE (codes 11-43) of a water network. Every edit is stored
// at once; a generation's edit also recomputes the material's total.
#pragma once

#include "wasser/forms/cwassernetz_feldraster.h"
#include "wasser/forms/wassernetz_leitungenbasis_form.h"

class CWasserNetz;
class CWasserNetzDVGW;

class CWasserNetz_leitungenbasis_widget : public CWasserNetz_raster6_widget, public Ui_wassernetz_leitungenbasis {
    Q_OBJECT
public:
    CWasserNetz_leitungenbasis_widget(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                                      Qt::WindowFlags f = Qt::WindowFlags());
    ~CWasserNetz_leitungenbasis_widget() override;

    // Binds the grid to the network (not owned) and the kind code, and fills it.
    void setze_netz(CWasserNetz* netz, int werkstoff);
    // The detailed-capture flag of the grid's material, read from the first
    // network of the report group; false for codes other than 1-4.
    bool ist_detailliert();
    // The check box and the enabled state of the fields.
    void aktualisiere_freigabe();
    // Fills all fields from the records, storing nothing.
    void zeige_werte();
    void zeige_double(QLineEdit* feld, int id);
    void zeige_uint(QLineEdit* feld, int id);
    void setze_schreibberechtigung(bool berechtigung);
    void blockiere_signale(bool blockieren);

    CWasserNetz* gib_netz() const { return fnetz; }
    int gib_werkstoff() const { return fwerkstoff; }

signals:
    void opt_geandert_signal(CWasserNetz_leitungenbasis_widget* awid);

public slots:
    void opt_check_slot(int zustand);

protected:
    void feld_geaendert(int zeile, int spalte) override { speichere(zeile, spalte); }

private:
    // Stores the field of diameter-class row 1-4 and column 1-6.
    void speichere(int zeile, int spalte);
    // The network whose flags hold the detailed-capture choice.
    CWasserNetz* gib_flaggennetz();

    bool fsignale_blockiert = false;
    CWasserNetzDVGW* fdvgw = nullptr;
    CWasserNetz* fnetz = nullptr;
    int fwerkstoff = 0;
};
