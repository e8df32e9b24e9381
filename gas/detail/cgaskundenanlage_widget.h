// The object page "Kundenanlage" of the gas fault form: kind of gas, kind
// of building, cause of the event, the affected installation part and the
// year of construction of a customer installation, each written straight
// into the fault record.
#pragma once

#include "gas/forms/gas_seiten.h"

#include "foundation/widgets/cwidget.h"

class CGasStoerungErfassungWidget;
class CLineEdit;
class CPopupAuswahl;
class QGridLayout;
class QIntValidator;
class QLabel;

class CGasKundenanlage_widget : public CWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    // The bool is not used.
    CGasKundenanlage_widget(CGasStoerung* stoerung, QWidget* parent = nullptr, const char* name = nullptr, bool = false,
                            Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasKundenanlage_widget() override;

    void setze_erfassungswidget(CGasStoerungErfassungWidget* formular) { ferfassungswidget = formular; }
    void setze_stoerung(CGasStoerung* stoerung);
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    void blockiere_signale(bool ablockSignals);

    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }

    QGridLayout *gridLayout_2 = nullptr, *gridLayout = nullptr;
    QLabel *LGasart = nullptr, *LGebaeudeart = nullptr, *LEreignis = nullptr, *LEreignisursache = nullptr,
           *LAnlageteil = nullptr, *Lbaujahr = nullptr;
    CPopupAuswahl *fGasartAuswahl = nullptr, *fGebaeudeartAuswahl = nullptr, *fEreignisAuswahl = nullptr,
                  *fEreignisursacheAuswahl = nullptr, *fAnlageteilAuswahl = nullptr;
    CLineEdit* fbjahrE = nullptr;

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void Bjahr_slot();

private:
    void baue_formular();

    bool fblockiert = false;
    CGasStoerung* fstoerung = nullptr;
    CGasStoerungErfassungWidget* ferfassungswidget = nullptr;
    QIntValidator* fjahrValidator = nullptr;
};
