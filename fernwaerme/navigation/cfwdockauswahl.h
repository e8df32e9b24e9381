// The dock "Fernwärme-Datenbaum": the district-heating network tree and
// fault tree on two tabs.
#pragma once

#include "fernwaerme/fw_formular_dienste.h"

#include <QDockWidget>
#include <QString>

class CFWKomponentenbaum;
class QResizeEvent;
class QTabWidget;

class CFWDockAuswahl : public QDockWidget, public CFWDatenDock {
    Q_OBJECT
public:
    // The name is not used.
    CFWDockAuswahl(QWidget* eltern, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~CFWDockAuswahl() override;

    CFWKomponentenbaum* gib_netzbaum() const { return fNetzbaum; }
    CFWKomponentenbaum* gib_stoerungsbaum() const { return fStoerungsbaum; }
    QTabWidget* gib_tabs() const { return fTabs; }
    int gib_art() const { return fArt; }

    // 1 the faults tab, any other value the networks tab; the value is kept.
    void waehle_tab(int art);
    // Rebuilds both trees, then makes the group of the entry year and the
    // last used operator current.
    void lade_neu();
    void vor_dem_einlesen() {}
    void nach_dem_einlesen() {}

    // ---- CFWDatenDock ----
    QDockWidget* gib_dockwidget() override { return this; }
    void setze_tab(int tab) override { waehle_tab(tab); }
    int gib_tab() const override { return fArt; }
    void aktualisiere_baeume() override { lade_neu(); }
    void fuelle_netzbaum() override;
    void fuelle_stoerungsbaum() override;
    void leere_netzbaum() override;
    void leere_stoerungsbaum() override;
    bool ist_netzbaum_sichtbar() const override;
    void fuege_netz_ein(CFWNetz* netz, bool waehlen) override;
    void fuege_stoerung_ein(CFWStoerung* stoerung, bool waehlen) override;
    void entferne_netz(CFWNetz* netz) override;
    void entferne_stoerung(CFWStoerung* stoerung) override;
    void waehle_netz(CFWNetz* netz) override;
    void waehle_stoerung(CFWStoerung* stoerung) override;

public slots:
    void slotTabBarSelected(int aindex);
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabWidget* fTabs = nullptr;
    CFWKomponentenbaum* fNetzbaum = nullptr;
    CFWKomponentenbaum* fStoerungsbaum = nullptr;
    int fArt = 0;
};

// "/Orvesta/Fernwaerme/evu_zuletzt_verwendet" (empty when never set).
QString gib_fw_evu_zuletzt_verwendet();
