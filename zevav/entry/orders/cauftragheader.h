// Upper part of the job-order page (customer version 24): the data that
// all job orders of a fault share (cause, reason, cost assignment, process
// owner, electrical firm, AV number), each written into the fault at once,
// and the button that asks for a new job order.
#pragma once

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CPopupAuswahl;
class CStoerung;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class CAuftragheader : public CWidget {
    Q_OBJECT
public:
    CAuftragheader(QWidget* eltern, const CQString& name);
    ~CAuftragheader() override;

    // Attaches the fault (not owned) and fills every field from it.
    void setze_stoerung(CStoerung* astoerung);
    CStoerung* gib_stoerung() const { return fstoerung; }
    // Inputs disabled (true) or enabled; the result of pruefe_eingaben.
    bool setze_schreibschutz(bool aschreibschutz);
    // The job-order tab became current (true) or another one (false); with
    // false, whether the tab was active before.
    bool tab_gewaehlt(bool aaktuell);
    // Presets or takes over the process owner and shows it.
    void aktualisiere_verantwortlicher();
    // Enables firm, AV number, process-owner and new-order buttons; true
    // while the data is incomplete or the fault is read-only.
    bool pruefe_eingaben();
    // The button states again (the customer fault tab calls it after its
    // own selections changed).
    void aktualisiere_knoepfe() { pruefe_eingaben(); }
    void fuelle_grund();
    void blockiere_signale(bool ablockieren);
    // A category cause: planned, or the code 90.
    bool ist_kategorie_anlass() const;

    // The form "ui_Auftragheader".
    QGridLayout* gridLayout = nullptr;
    QLabel* fstoerklassLabel = nullptr;
    CPopupAuswahl* fanlassAuswahl = nullptr;
    QLabel* fgrundLabel = nullptr;
    CComboBox* comboBoxGrund = nullptr;
    QPushButton* pBKontierung = nullptr;
    QLabel* LKostenstelle = nullptr;
    QLabel* LAbrechnungsnr = nullptr;
    QLabel* LBeschreibung = nullptr;
    QPushButton* pBVerantwortlicher = nullptr;
    QLabel* LPVnummer = nullptr;
    QLabel* LPVlangname = nullptr;
    QLabel* LTel = nullptr;
    QLabel* Ltelefon = nullptr;
    QLabel* textLabel1 = nullptr;
    CComboBox* comboBoxfirma = nullptr;
    QLabel* fAVnrLabel = nullptr;
    QLineEdit* fAVnrEdit = nullptr;
    QPushButton* fneuerAuftragButton = nullptr;
    QFrame* line5 = nullptr;

signals:
    void neuer_auftrag_signal();

public slots:
    void neuerAuftrag();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void grund_changed_slot();
    void verantwortlicher_slot();
    void kontierung_slot();
    void AVnr_changed_slot();
    void firma_changed_slot();

private:
    void baue_form();
    void languageChange();
    // The fault may be written: attached, not read-only, not locked here.
    bool darf_schreiben() const;
    void zeige_kontierung();

    CStoerung* fstoerung = nullptr;
    bool ftab_aktiv = false;
    bool fsignale_blockiert = false;
    bool fschreibschutz = false;
};
