// Page of a gas fault whose damaged object is a pipeline or a house
// connection: the pipeline attributes (MOP, nominal diameter, material,
// construction year as catalogue codes with optional exact values, the
// operating pressure) and the event data (cause with its text, first
// report, leak size, damaged component), each written straight into the
// fault record.
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/widgets/cwidget.h"

class CGasInfoBasis;
class CLineEdit;
class CPopupAuswahl;
class QLabel;
class QLineEdit;

class CGasHAL_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    CGasHAL_widget(QWidget* parent = nullptr, const CQString& name = CQString(), Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasHAL_widget() override;

    // ---- CGasStoerungsseite
    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    void zeige_baujahrfelder(bool zeigen) override { zeige_baujahr(zeigen); }

    void setze_erfassungswidget(CGasStoerungErfassungWidget* formular) { ferfassungswidget = formular; }
    void setze_stoerung(CGasStoerung* stoerung);
    // The construction-year row (always shown in customer version 1).
    void zeige_baujahr(bool zeigen);
    void blockiere_signale(bool ablockSignals);
    CGasStoerung* gib_stoerung() const { return fstoerung; }

    QLabel *LUeber1 = nullptr, *LUeber2 = nullptr, *LUeber3 = nullptr, *LMOP = nullptr, *LDN = nullptr,
           *Lmaterial = nullptr, *Lbaujahr = nullptr, *Ldruck = nullptr, *LEreignisursache = nullptr,
           *Lursachen2 = nullptr, *LErstmeldung = nullptr, *LLeckagegroesse = nullptr, *LBauteil = nullptr;
    CPopupAuswahl *fMOPAuswahl = nullptr, *fDNAuswahl = nullptr, *fMaterialAuswahl = nullptr,
                  *fbjahrAuswahl = nullptr, *fEreignisursacheAuswahl = nullptr, *fErstmeldungAuswahl = nullptr,
                  *fLeckagegroesseAuswahl = nullptr, *fBauteilAuswahl = nullptr;
    QLineEdit *fMOPE = nullptr, *fDNE = nullptr, *fMaterialE = nullptr, *fbjahrE = nullptr, *fdruckE = nullptr;
    CLineEdit* ftextursacheE = nullptr;

public slots:
    virtual void MOPtext_slot();
    virtual void DNtext_slot();
    virtual void Materialtext_slot();
    virtual void bjahrtext_slot();
    virtual void drucktext_slot();
    virtual void ursachetext_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    struct SAuswahl {
        CPopupAuswahl* auswahl;
        int spalte;
        CGasInfoBasis* katalog;
    };
    void baue_formular();
    void melde_eingaben_ab();

    bool fblockiert = false;
    CGasStoerung* fstoerung = nullptr;
    CGasStoerungErfassungWidget* ferfassungswidget = nullptr;
    std::vector<SAuswahl> fauswahlen;
};
