// Editor of one job order of a fault (customer version 24): kind, place of
// work, staff, planned times, hint and status. Every input is written into
// the job order at once; release and cancellation hand the fault to the
// database.
#pragma once

#include "foundation/widgets/cwidget.h"
#include "foundation/widgets/czeitvdn.h"

class CAuftrag;
class CDatumLineEdit2;
class CLineEdit;
class CPopupAuswahl;
class CStoerung;
class CTextEdit;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimeEdit;

class CAuftragItem : public CWidget {
    Q_OBJECT
public:
    CAuftragItem(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAuftragItem() override;

    // Shows the job order (not owned) and writes its defaults into it.
    void setze_auftrag(CAuftrag* aauftrag);
    CAuftrag* gib_auftrag() const { return fauftrag; }
    // The lock state of the fault form: true makes the item read-only.
    void setze_gesperrt(bool gesperrt);
    // Buttons and editability by the status (read-only when gesperrt).
    void zeige_status(bool gesperrt);
    void setze_editierbar(bool aeditierbar);
    // Lays the form out for the order kind.
    void zeige_auftragsart();
    int gib_auftragsart() const { return fauftragsart; }
    int gib_zeitbedarf() const { return fzeitbedarf; }

    // The form "ui_AuftragItem".
    QGridLayout* gridLayout = nullptr;
    QLabel* Lauftragsstatus = nullptr;
    QLabel* fstatus = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QPushButton* fFREIButton = nullptr;
    QPushButton* fSTORNOButton = nullptr;
    QPushButton* fHISTORYButton = nullptr;
    QFrame* abschlussline = nullptr;
    QPushButton* pBWunschmitarbeiter = nullptr;
    QLabel* LMnummer = nullptr;
    QLabel* LMlangname = nullptr;
    QLabel* Lmitarbeiterbedarf = nullptr;
    QSpinBox* fmitarbeiterbedarfspinBox = nullptr;
    QLabel* Lfehlerorttext = nullptr;
    CPopupAuswahl* fauftragsartAuswahl = nullptr;
    QGroupBox* groupBox3 = nullptr;
    QPushButton* fstatnrButton = nullptr;
    QLabel* fstatnrEdit = nullptr;
    QLabel* Lstation = nullptr;
    QLabel* fstation = nullptr;
    QLabel* Leinsatzort = nullptr;
    CPopupAuswahl* feinsatzortAuswahl = nullptr;
    QLabel* Lauftragsnr = nullptr;
    CLineEdit* fauftragsnrEdit = nullptr;
    QLabel* Lgruppennr = nullptr;
    CLineEdit* fgruppennrEdit = nullptr;
    QLabel* Labschalten = nullptr;
    QLabel* Lbeginn1 = nullptr;
    CDatumLineEdit2* fbeginn1Edit = nullptr;
    QPushButton* aktbeginn1Button = nullptr;
    QPushButton* fermittelnpushButton = nullptr;
    QLabel* Lzbedarf = nullptr;
    QTimeEdit* fzeitbedarftimeEdit = nullptr;
    QLabel* Lende1 = nullptr;
    CDatumLineEdit2* fende1Edit = nullptr;
    QLabel* Leinschalten = nullptr;
    QLabel* Lbeginn2 = nullptr;
    CDatumLineEdit2* fbeginn2Edit = nullptr;
    QPushButton* aktbeginn2Button = nullptr;
    QLabel* Lende2 = nullptr;
    CDatumLineEdit2* fende2Edit = nullptr;
    QLabel* Lbemerkung = nullptr;
    CTextEdit* ftextEdit = nullptr;
    QLabel* Lrueckmeldung = nullptr;
    QLabel* Lbeginn3 = nullptr;
    CDatumLineEdit2* fbeginn3Edit = nullptr;
    QLabel* fanzahl_kunden = nullptr;
    QLabel* Lende3 = nullptr;
    CDatumLineEdit2* fende3Edit = nullptr;
    QLabel* Lbemerkung_2 = nullptr;
    CTextEdit* ftextEdit_2 = nullptr;

signals:
    void entferne_item_signal(CAuftragItem* aitem);
    void auftrag_freigeben_signal();
    void auftrag_nichtfreigeben_signal();

public slots:
    void entferne_item();
    void freigabeSlot();
    void stornoSlot();
    void historySlot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void bearbeiterSlot();
    void stationsnrSlot();
    void auftragsnrSlot();
    void gruppenrSlot();
    void mitarbeiterbedarfSlot();
    void aktbeginn1Slot();
    void aktbeginn2Slot();
    void bemerkungSlot();
    void ignoriereEingabenSlot();
    void beginn1Slot();
    void beginn2Slot();
    void zeitbedarfSlot();
    void ermittelnSlot();

private:
    void baue_form();
    void languageChange();
    void blockiere_signale(bool ablockieren);
    // Attached, not locked, and the fault not read-only.
    bool darf_schreiben() const;
    // The end columns of block 1 and 2 (crosswise for a switching order).
    unsigned gib_ende_spalte(int block) const;
    // Writes the end of the block (when writing is allowed) and shows it.
    void speichere_ende(int block, const CZeitVDN& ende);
    // The time need as the edit shows it, pulled into its range.
    void zeige_zeitbedarf();
    void zeige_zeiten();
    void zeige_ort();
    // The text of a status code in the catalogue "Auftragsstatus".
    static QString status_text(int status);
    // Block 1 or 2 begin set to now (from the current-time buttons).
    void setze_beginn_jetzt(int block);

    CAuftrag* fauftrag = nullptr;
    CStoerung* fstoerung = nullptr;
    bool fsignale_blockiert = false;
    bool fgesperrt = false;
    int fauftragsart = 0;
    int fzeitbedarf = 3600;
};
