// Base of the sectors' administration objects in the user administration
// window: registers the object under its module number, keeps the sector's
// network-rights page in the window's main tabs only while that sector is
// the current module, and refreshes the page when its tab is chosen.
#pragma once

#include "users/verwaltung/verwaltungsseite.h"

#include <QList>
#include <QObject>
#include <QPair>

class CBenutzerVerwaltung;
class QMainWindow;
class QTabWidget;
class QWidget;

class CBasisVerwaltung : public QObject, public CVerwaltungsseite {
    Q_OBJECT
public:
    explicit CBasisVerwaltung(QMainWindow* hauptfenster);
    ~CBasisVerwaltung() override;

    // The window's own rights page; null without window.
    QWidget* gib_dialog_rechteseite() const;

    // Called for the current module's object when the window closes.
    virtual void aktualisiere_stammdaten();
    // Re-reads the master lists the administration may have changed.
    virtual void lese_stammdaten_neu();
    // Rights tab in or out for the current module; called before the
    // window shows itself.
    virtual void passe_an_modul_an();
    virtual void passe_sparten_tabs_an();
    // The logged-in user's group for the rights pages.
    virtual void setze_gruppe(int gruppenid);

    // The window's calls.
    void zeige_reiter() override { passe_an_modul_an(); }
    void beim_schliessen() override { aktualisiere_stammdaten(); }
    void setze_gruppen_id(int gruppen_id) override { setze_gruppe(gruppen_id); }

public slots:
    virtual void slotBaseMainChanged(int index);

protected:
    QMainWindow* fhauptfenster = nullptr;
    int fmodul = 0;
    bool frechte_sichtbar = false;
    QList<QPair<int, int>> fspalten;
    CBenutzerVerwaltung* fdialog = nullptr;
    QWidget* frechte = nullptr;
    QTabWidget* fhaupttabs = nullptr;
    QTabWidget* fspartentabs = nullptr;
    int frechte_index = -1;
};
