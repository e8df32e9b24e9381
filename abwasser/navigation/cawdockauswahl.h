// The dock "Abwasser-Datenbaum": the sewage network tree and fault tree in
// a tab widget.
#pragma once

#include "abwasser/aw_formular_dienste.h"

#include <QDockWidget>
#include <QString>

class CAWKomponentenbaum;
class QResizeEvent;
class QTabWidget;

class CAWDockAuswahl : public QDockWidget, public CAWDatenDock {
    Q_OBJECT
public:
    // The name is not used.
    CAWDockAuswahl(QWidget* eltern, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~CAWDockAuswahl() override;

    CAWKomponentenbaum* gib_netzbaum() const { return fnetzbaum; }
    CAWKomponentenbaum* gib_stoerungsbaum() const { return fstoerungsbaum; }
    QTabWidget* gib_tabwidget() const { return ftabwidget; }

    // 1 the faults tab, any other value the networks tab; the value is kept.
    void setze_tab(int a) override;
    int gib_tab() const override { return faktueller_tab; }
    // Refills both trees, then shows the node of the capture year and the
    // last used operator.
    void aktualisiere_baeume() override;
    void vor_einlesen() {}
    void nach_einlesen() {}
    void zeichne_baum_neu(int index);

    // ---- CAWDatenDock ----
    QDockWidget* gib_dockwidget() override { return this; }
    void fuelle_netzbaum() override;
    void fuelle_stoerungsbaum() override;
    void leere_netzbaum() override;
    void leere_stoerungsbaum() override;
    bool ist_netzbaum_sichtbar() const override;
    void fuege_netz_ein(CAWNetz* netz, bool waehlen) override;
    void fuege_stoerung_ein(CAWStoerung* stoerung, bool waehlen) override;
    void entferne_netz(CAWNetz* netz) override;
    void entferne_stoerung(CAWStoerung* stoerung) override;
    void waehle_netz(CAWNetz* netz) override;
    void waehle_stoerung(CAWStoerung* stoerung) override;

public slots:
    void slotTabBarSelected(int aindex);
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabWidget* ftabwidget = nullptr;
    CAWKomponentenbaum* fnetzbaum = nullptr;
    CAWKomponentenbaum* fstoerungsbaum = nullptr;
    int faktueller_tab = 0;
};
