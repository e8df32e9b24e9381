// Sub-form of the technical installations page for natural-gas storage
// facilities ("8"): the kind of storage and ten whole-number figures of the
// facility, each written straight into the fault record.
#pragma once

#include "foundation/widgets/cwidget.h"

#include <vector>

class CGasStoerung;
class CLineEdit;
class CPopupAuswahl;
class QGridLayout;
class QIntValidator;
class QLabel;

// Construct the form first, then give it a record with setze_stoerung; until then edits are not
// stored anywhere.
class CGasSpeicher_widget : public CWidget {
    Q_OBJECT
public:
    CGasSpeicher_widget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasSpeicher_widget() override;

    // The record is borrowed: the form neither copies nor deletes it, so it has to stay alive as
    // long as it is set here.
    void setze_stoerung(CGasStoerung* stoerung);
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    // Does not nest; the last call decides.
    void blockiere_signale(bool ablockSignals);

    QGridLayout *gridLayout_4 = nullptr, *gridLayout = nullptr, *gridLayout_3 = nullptr, *gridLayout_2 = nullptr;
    QLabel *LSpeichertyp = nullptr, *Lspei_vol = nullptr, *Lspei_apbohr = nullptr, *Lspei_bpbohr = nullptr,
           *Lspei_kissen = nullptr, *Lspei_einsp = nullptr, *Lspei_aussp = nullptr, *Lspei_einmv = nullptr,
           *Lspei_ausmv = nullptr, *Lspei_mdruck = nullptr, *Lspei_tiefe = nullptr;
    CPopupAuswahl* fSpeichertypAuswahl = nullptr;
    CLineEdit *fspei_vollineEdit = nullptr, *fspei_apbohrlineEdit = nullptr, *fspei_bpbohrlineEdit = nullptr,
              *fspei_kissenlineEdit = nullptr, *fspei_einsplineEdit = nullptr, *fspei_aussplineEdit = nullptr,
              *fspei_einmvlineEdit = nullptr, *fspei_ausmvlineEdit = nullptr, *fspei_mdrucklineEdit = nullptr,
              *fspei_tiefelineEdit = nullptr;

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    // The number slots are virtual and connected by member pointer, so an override in a derived
    // class is the one that gets called.
    virtual void spei_vol_slot();
    virtual void spei_apbohr_slot();
    virtual void spei_bpbohr_slot();
    virtual void spei_kissen_slot();
    virtual void spei_einsp_slot();
    virtual void spei_aussp_slot();
    virtual void spei_einmv_slot();
    virtual void spei_ausmv_slot();
    virtual void spei_mdruck_slot();
    virtual void spei_tiefe_slot();

private:
    // A number field together with the record column it is loaded from.
    struct SZahl {
        CLineEdit* feld;
        int spalte;
    };
    void baue_formular();
    void schreibe_zahl(CLineEdit* feld, int spalte);

    // Second guard beside blockSignals, for number slots that are called directly.
    bool fblockiert = false;
    // Null until a record is set.
    CGasStoerung* fstoerung = nullptr;
    // Child of the form, so Qt deletes it along with the form.
    QIntValidator* fganzzahlValidator = nullptr;
    // In the order of the rows, which the constructor's slot table relies on.
    std::vector<SZahl> fzahlen;
};
