// The dock "Gas-Datenbaum": the three gas data trees (nets, faults,
// odorisation records) in a tab widget.
#pragma once

#include "gas/gas_formular_dienste.h"

#include "foundation/steuer/cqstring.h"

#include <QDockWidget>

class CGasKomponentenbaum;
class QResizeEvent;
class QTabWidget;

// The text of "/Orvesta/Gas/evu_zuletzt_verwendet".
CQString gib_gas_evu_zuletzt_verwendet();

class CGasDockAuswahl : public QDockWidget, public CGasDatenDock {
    Q_OBJECT
public:
    CGasDockAuswahl(QWidget* eltern, Qt::WindowFlags flags = {});
    ~CGasDockAuswahl() override;

    // Tab of kind 0 nets, 1 faults, 2 odorisation.
    void zeige_art(int art);
    void aktualisiere_baeume();
    CGasKomponentenbaum* gib_netzbaum() const { return fnetzbaum; }
    CGasKomponentenbaum* gib_stoerungsbaum() const { return fstoerungsbaum; }
    // Null in Austrian variants.
    CGasKomponentenbaum* gib_odorierungsbaum() const { return fodorierungsbaum; }
    // The tree of the kind; null when absent.
    CGasKomponentenbaum* gib_baum(int art) const;
    int gib_aktuelle_art() const { return faktuelle_art; }
    QTabWidget* gib_register() const { return fregister; }
    void vor_dem_einlesen() {}
    void nach_dem_einlesen() {}

    // ---- CGasDatenDock ----
    QDockWidget* gib_dockwidget() override { return this; }
    void setze_baumtab(int tab) override { zeige_art(tab); }
    int gib_baumtab() const override { return faktuelle_art; }
    void fuelle_baeume() override { aktualisiere_baeume(); }
    void waehle_netz(CGasNetz* netz) override;
    void waehle_stoerung(CGasStoerung* stoerung) override;
    void waehle_odorierung(COdorierung* odorierung) override;
    void fuege_stoerung_ein(CGasStoerung* stoerung) override;
    void entferne_netz(CGasNetz* netz) override;
    void entferne_stoerung(CGasStoerung* stoerung) override;
    void entferne_odorierung(COdorierung* odorierung) override;
    void leere_baeume(bool mit_odorierung) override;
    void baue_stoerungsbaum_neu() override;
    CGasStoerung* naechste_stoerung(CGasStoerung* aktuell) override;
    CGasStoerung* vorige_stoerung(CGasStoerung* aktuell) override;

public slots:
    void slotTabBarSelected(int aindex);
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabWidget* fregister = nullptr;
    int faktuelle_art = 99999999;
    CGasKomponentenbaum* fnetzbaum = nullptr;
    CGasKomponentenbaum* fstoerungsbaum = nullptr;
    CGasKomponentenbaum* fodorierungsbaum = nullptr;
};
