// The dock "Abwasser-Datenbaum": the sewage network tree and fault tree in
// a tab widget.
#pragma once

#include <QDockWidget>
#include <QString>

class CAWKomponentenbaum;
class QResizeEvent;
class QTabWidget;

// The text of "/Orvesta/Abwasser/evu_zuletzt_verwendet".
QString gib_evu_zuletzt_verwendet();

class CAWDockAuswahl : public QDockWidget {
    Q_OBJECT
public:
    // The name is not used.
    CAWDockAuswahl(QWidget* eltern, const char* name = nullptr, Qt::WindowFlags flags = {});
    ~CAWDockAuswahl() override;

    CAWKomponentenbaum* gib_netzbaum() const { return fnetzbaum; }
    CAWKomponentenbaum* gib_stoerungsbaum() const { return fstoerungsbaum; }
    QTabWidget* gib_tabwidget() const { return ftabwidget; }

    // 1 the faults tab, any other value the networks tab; the value is kept.
    void setze_tab(int a);
    int gib_tab() const { return faktueller_tab; }
    void aktualisiere_baeume();
    void vor_einlesen() {}
    void nach_einlesen() {}
    void zeichne_baum_neu(int index);

public slots:
    void slotTabBarSelected(int aindex);
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabWidget* ftabwidget = nullptr;
    CAWKomponentenbaum* fnetzbaum = nullptr;
    CAWKomponentenbaum* fstoerungsbaum = nullptr;
    int faktueller_tab = 0;
};
