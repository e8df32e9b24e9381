// The sewage sector's part of the user administration window: the
// maintenance page "Abwasser" with the locked networks and faults, the lock
// counts and the removal of a lock; the sewage rights page and the protocol
// tab of the main tab widget.
#pragma once

#include "evaluations/cbasisverwaltung.h"

class CProtokollTab;
class CQTableView;
class QDialog;
class QMainWindow;
class QModelIndex;

namespace Ui {
class AW_Wartung;
}

class CAWVerwaltung : public CBasisVerwaltung {
    Q_OBJECT
public:
    explicit CAWVerwaltung(QMainWindow* hauptfenster);
    ~CAWVerwaltung() override;

    // Reload the lock lists.
    void zeige_netzlocks();
    void zeige_stoerungslocks();

    // For the tests and the module.
    QDialog* gib_seite() const { return fseite; }
    Ui::AW_Wartung* gib_form() const { return fform; }
    CQTableView* gib_aktuelle_tabelle() const { return aktuelle_tabelle; }
    CProtokollTab* gib_protokoll() const { return fprotokoll; }

public slots:
    virtual void slotMainChanged(int index);
    virtual void slotWartungChanged(int index);
    virtual void slotSubWartungChanged(int index);
    virtual void slot_tabrowSelected(const QModelIndex& index);
    virtual void slot_deleteLock();

private:
    QDialog* fseite = nullptr;
    Ui::AW_Wartung* fform = nullptr;
    CProtokollTab* fprotokoll = nullptr;
    CQTableView* aktuelle_tabelle = nullptr;
    QString fart;
};
