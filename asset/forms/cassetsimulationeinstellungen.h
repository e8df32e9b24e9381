// The settings dialog of the asset module ("Eigenschaften"): the program's
// settings dialog with its tabs, the asset general page (current user and
// working directory) on the tab "Allgemein" and the two database pages on
// the tabs "Datenbank Mengengerüst" and "Simulations-Datenbank". Its static
// slots for the current user serve the model dialogs too.
#pragma once

#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/steuer/cqstring.h"

#include <QString>

#include <memory>

class CAsset_Simulation;
class CAssetMengeDbSetting;
class CAssetSimulationDbSetting;
class CComboBox;

namespace Ui {
class ui_einstellungen_assetsimuallgemein;
}

class CAssetSimulationEinstellungen : public CEinstellungen {
    Q_OBJECT
public:
    // The module object passes the main window, itself, "eigenschaften", 1.
    CAssetSimulationEinstellungen(QWidget* parent, CAsset_Simulation* modul, const CQString& name, int modus = 1,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAssetSimulationEinstellungen() override;

    // true: builds the general page and the database tabs (once; a later
    // call refreshes them); false: fills the base dialog's pages again.
    virtual void erzeuge_seiten(const bool& aneu);
    virtual bool darf_schliessen();
    // 0 selects "Allgemein"; other numbers change nothing.
    void zeige_seite(int nr);
    void aktualisiere_anwenderliste();

    CAssetSimulationDbSetting* gib_simulationsseite() const { return fsimulationsseite; }
    CAssetMengeDbSetting* gib_mengenseite() const { return fmengenseite; }
    Ui::ui_einstellungen_assetsimuallgemein* gib_allgemein_form() const { return fallgemein.get(); }

public slots:
    virtual void SlotExit();
    virtual void SlotCurrentChanged(int aindex);
    virtual void bearbeiter_slot();
    virtual void textbearbeiter_slot();
    virtual void arbeitsverzeichnis_slot();
    static CComboBox* gib_anwendercombo();
    static void setze_anwender(QString aw, bool bgui = true);
    static void lade_anwender_combo(bool bgruppe, CComboBox* eAnwCombo);
    static void cb_anwender_combo(CComboBox* eAnwCombo);

private:
    std::unique_ptr<Ui::ui_einstellungen_assetsimuallgemein> fallgemein;
    CAsset_Simulation* fmodul = nullptr;
    QWidget* fsimulationstab = nullptr;
    QWidget* fmengentab = nullptr;
    CAssetSimulationDbSetting* fsimulationsseite = nullptr;
    CAssetMengeDbSetting* fmengenseite = nullptr;
};
