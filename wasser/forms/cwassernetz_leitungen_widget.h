// The "Leitungen" page of the water network form for the W 402 (A) scheme:
// one pipe-length grid per material and, while a material's inventory is
// captured by generations, one grid per generation behind it.
#pragma once

#include "wasser/forms/wassernetz_leitungen_form.h"

#include <QWidget>

#include <array>

class CWasserNetz;
class CWasserNetz_leitungenbasis_widget;

class CWasserNetz_leitungen_widget : public QWidget, public Ui_wassernetz_leitungen {
    Q_OBJECT
public:
    CWasserNetz_leitungen_widget(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                                 Qt::WindowFlags f = Qt::WindowFlags());
    ~CWasserNetz_leitungen_widget() override;

    // Shows the network (not owned). The grids are built at the first call
    // and bound to the network again at every later one.
    void setze_netz(CWasserNetz* netz);
    void aktualisiere_opt_tabs_grauguss();
    void aktualisiere_opt_tabs_duktilerguss();
    void aktualisiere_opt_tabs_stahl();
    void aktualisiere_opt_tabs_pe();
    // After the network form switched its fields: the grids of cast iron,
    // ductile iron, steel and PE set their own state.
    void setze_schreibberechtigung(bool berechtigung);
    void blockiere_signale(bool blockieren);

    CWasserNetz* gib_netz() const { return fnetz; }

public slots:
    void opt_geandert_slot(CWasserNetz_leitungenbasis_widget* awid);
    void tab_geandert_slot(int index);

private:
    // The generation tabs of one material in step with its flag: the
    // material grid, its generation grids with their first code and titles,
    // the options record (1 or 2), and whether the tabs sit at the fixed
    // indexes 1, 2, 3 or right after the material's tab.
    void aktualisiere_opt_tabs(CWasserNetz_leitungenbasis_widget* material, CWasserNetz_leitungenbasis_widget** opt,
                               std::size_t anzahl, int erster_code, const char* const* titel, int satz, bool fest);
    // The routine above for material 0 to 3 (cast iron, ductile iron, steel, PE).
    void aktualisiere_opt_tabs_von(std::size_t material);

    bool fsignale_blockiert = false;
    bool fneu_binden = false;  // set while setze_netz refreshes the generation tabs
    CWasserNetz* fnetz = nullptr;
    CWasserNetz_leitungenbasis_widget* fgrauguss = nullptr;
    std::array<CWasserNetz_leitungenbasis_widget*, 3> fgrauguss_opt{};
    CWasserNetz_leitungenbasis_widget* fduktilerguss = nullptr;
    std::array<CWasserNetz_leitungenbasis_widget*, 3> fduktilerguss_opt{};
    CWasserNetz_leitungenbasis_widget* fstahl = nullptr;
    std::array<CWasserNetz_leitungenbasis_widget*, 4> fstahl_opt{};
    CWasserNetz_leitungenbasis_widget* fpe = nullptr;
    std::array<CWasserNetz_leitungenbasis_widget*, 3> fpe_opt{};
    CWasserNetz_leitungenbasis_widget* fpvc = nullptr;
    CWasserNetz_leitungenbasis_widget* ffz = nullptr;
    CWasserNetz_leitungenbasis_widget* fgfk = nullptr;
    CWasserNetz_leitungenbasis_widget* fsb = nullptr;
};
