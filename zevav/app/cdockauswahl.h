// The electricity data dock "Datenbaum": a tab widget with the network tree
// and the fault tree read from the server, the kind of record the user works
// on and the dock's width kept in a per-user setting.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDockWidget>

class CClientKomponentenBaum;
class CQTabWidget;
class QResizeEvent;
class QTabWidget;
class QTreeWidget;

class CDockAuswahl : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int KEINE_AUSWAHL = 99999999;

    // name is not used.
    CDockAuswahl(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CDockAuswahl() override;

    // Reloads the network tree, then the fault tree, from the server.
    void aktualisiere_baeume();
    // 0 networks, 1 faults, 2 damages; stored without a check.
    void setze_auswahltyp(int typ) { fauswahltyp = typ; }
    int gib_auswahltyp() const { return fauswahltyp; }
    // Customer version 23 with "/Privat/TYVOK_SCADA_only": both tabs go.
    void pruefe_scada_modus();
    // Repaints the network tree (0) or the fault tree (1).
    void neu_zeichnen(int typ);
    // Start-up hook after the database connection; nothing to do.
    void initialisiere() {}

    CClientKomponentenBaum* gib_netzbaum() const { return fnetzbaum; }
    CClientKomponentenBaum* gib_stoerungsbaum() const { return fstoerungsbaum; }
    // No damage tree is built: always null.
    QTreeWidget* gib_schadensbaum() const { return fschadensbaum; }
    CQTabWidget* gib_tabwidget() const { return ftabwidget; }

    // Removes the tab that shows the page; another page changes nothing.
    static void entferne_tab(QTabWidget* tabs, QWidget* seite);

    // Header labels of the fault tree for a customer version.
    static QStringList stoerungsspalten(unsigned kundenversion);

public slots:
    void slotTabBarSelected(int index);
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    CQTabWidget* ftabwidget = nullptr;
    int fauswahltyp = KEINE_AUSWAHL;
    CClientKomponentenBaum* fnetzbaum = nullptr;
    CClientKomponentenBaum* fstoerungsbaum = nullptr;
    QTreeWidget* fschadensbaum = nullptr;
};

// The width setting of the dock ("/Privat/Zevav/Datenbaum/Breite_Datenbaum").
void registriere_datendock_einstellungen();

// Makes the module reach the dock through its hooks (program start).
void registriere_datendock();
