// The dock "Wasser-Datenbaum": the water networks tree and faults tree on
// two tabs; it remembers its width between runs.
#pragma once

#include "wasser/wasser_formular_dienste.h"

#include <QDockWidget>

class CWasserKomponentenbaum;
class QResizeEvent;
class QTabWidget;

class CWasserDockAuswahl : public QDockWidget, public CWasserDatenDock {
    Q_OBJECT
public:
    // The name is not used.
    CWasserDockAuswahl(QWidget* eltern, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~CWasserDockAuswahl() override;

    CWasserKomponentenbaum* gib_netzbaum() const { return fnetzbaum; }
    CWasserKomponentenbaum* gib_stoerungsbaum() const { return fstoerungsbaum; }
    QTabWidget* gib_tabs() const { return ftabs; }
    int gib_aktiver_tab() const { return faktiver_tab; }

    // 1 the faults tab, any other value the networks tab; the value is kept.
    void setze_tab(int index) override;
    // Rebuilds both trees, then makes the group of the entry year and the
    // last used operator current.
    void aktualisiere_baeume() override;
    void vor_dem_einlesen() {}
    void nach_dem_einlesen() {}

    // ---- CWasserDatenDock ----
    QDockWidget* gib_dockwidget() override;
    int gib_tab() const override;
    void fuelle_netzbaum() override;
    void fuelle_stoerungsbaum() override;
    void leere_netzbaum() override;
    void leere_stoerungsbaum() override;
    bool ist_netzbaum_sichtbar() const override;
    void fuege_netz_ein(CWasserNetz* netz) override;
    void fuege_stoerung_ein(CWasserStoerung* stoerung) override;
    void entferne_netz(CWasserNetz* netz) override;
    void entferne_stoerung(CWasserStoerung* stoerung) override;
    void zeige_netz(CWasserNetz* netz) override;
    void zeige_stoerung(CWasserStoerung* stoerung) override;

public slots:
    void slotTabBarSelected(int aindex);

protected slots:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabWidget* ftabs = nullptr;
    CWasserKomponentenbaum* fnetzbaum = nullptr;
    CWasserKomponentenbaum* fstoerungsbaum = nullptr;
    int faktiver_tab = 99999999;
};
