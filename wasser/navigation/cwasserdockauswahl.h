// The dock "Wasser-Datenbaum": the water networks tree and faults tree on
// two tabs; it remembers its width between runs.
#pragma once

#include <QDockWidget>

class CWasserKomponentenbaum;
class QResizeEvent;
class QTabWidget;

class CWasserDockAuswahl : public QDockWidget {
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
    void setze_tab(int index);
    // Rebuilds both trees, then makes the group of the entry year and the
    // last used operator current.
    void aktualisiere_baeume();
    void vor_dem_einlesen() {}
    void nach_dem_einlesen() {}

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
