// The gas sector's part of the user administration window: the maintenance
// page "Gas" with the locked nets and faults, the removal of a lock, the
// lock counts and the operator table; the gas rights page and the protocol
// tab of the main tab widget.
#pragma once

#include "evaluations/cbasisverwaltung.h"

class CProtokollTab;
class CQTableView;
class QDialog;
class QMainWindow;
class QModelIndex;
class QSqlTableModel;

namespace Ui {
class Gas_Wartung;
}

class CGasVerwaltung : public CBasisVerwaltung {
    Q_OBJECT
public:
    explicit CGasVerwaltung(QMainWindow* hauptfenster);
    ~CGasVerwaltung() override;

    // Reload the lock lists, show the operator table.
    void zeige_lock_netze();
    void zeige_lock_stoerungen();
    void zeige_netzbetreibertabelle();

    // For the tests and the module.
    QDialog* gib_seite() const { return fseite; }
    Ui::Gas_Wartung* gib_form() const { return fform; }
    CQTableView* gib_betreiberansicht() const { return fbetreiberansicht; }
    CQTableView* gib_gewaehlte_locktabelle() const { return fgewaehlte_locktabelle; }

public slots:
    virtual void slotMainChanged(int index);
    virtual void slotWartungChanged(int index);
    virtual void slotSubWartungChanged(int index);
    virtual void slot_tabrowSelected(const QModelIndex& index);
    virtual void slot_deleteLock();
    virtual void slotErzeugeNBTabelle();
    void deleteRowNB();
    void insertRowNB();

private:
    QDialog* fseite = nullptr;
    Ui::Gas_Wartung* fform = nullptr;
    CQTableView* fgewaehlte_locktabelle = nullptr;
    CQTableView* fbetreiberansicht = nullptr;
    QSqlTableModel* fbetreibermodell = nullptr;
    CProtokollTab* fprotokoll = nullptr;
    QString fart;
};
