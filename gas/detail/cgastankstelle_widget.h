// Sub-form of the technical installations page for natural-gas filling
// stations ("6"): the commissioning date, the location of the compressor
// or storage unit and the components that caused the fault, each written
// straight into the fault record.
#pragma once

#include "gas/anlagen/gas_anlagendetail.h"

#include "foundation/widgets/cwidget.h"

#include <vector>

class CGasStoerung;
class CPopupAuswahl;
class QCheckBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;

// The form needs a record from setze_stoerung before input is stored. It stays usable for further
// records, as each call reloads the widgets.
class CGastankstelle_widget : public CWidget {
    Q_OBJECT
public:
    CGastankstelle_widget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGastankstelle_widget() override;

    // The record is borrowed and not deleted here; it must live as long as it is set.
    void setze_stoerung(CGasStoerung* stoerung);
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    // Covers the boxes through fboxen. The last call wins, however many came before.
    void blockiere_signale(bool ablockSignals);

    QGroupBox *allgemeingB = nullptr, *groupBox = nullptr, *komponentgB = nullptr;
    QLabel *LInbetriebnahme = nullptr, *LStandort = nullptr;
    QDateEdit* fInbetriebnahmedateEdit = nullptr;
    CPopupAuswahl* fBetriebsgelaendeAuswahl = nullptr;
    QCheckBox *ftank_ventcB = nullptr, *ftank_ltgcB = nullptr, *ftank_dbehcB = nullptr, *ftank_schlacB = nullptr,
              *ftank_abreiscB = nullptr, *ftank_fkuppcB = nullptr, *ftank_zkuppcB = nullptr, *ftank_undicB = nullptr,
              *ftank_ueberdcB = nullptr;

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    // Virtual like the box slots below; the connections go through member pointers, so an override
    // takes effect.
    virtual void inbetriebnahme_slot();
    virtual void tank_vent_slot(bool wert);
    virtual void tank_ltg_slot(bool wert);
    virtual void tank_dbeh_slot(bool wert);
    virtual void tank_schla_slot(bool wert);
    virtual void tank_abreis_slot(bool wert);
    virtual void tank_fkupp_slot(bool wert);
    virtual void tank_zkupp_slot(bool wert);
    virtual void tank_undi_slot(bool wert);
    virtual void tank_ueberd_slot(bool wert);

private:
    void baue_formular();

    // Tested by inbetriebnahme_slot in addition to the blocked signals.
    bool fblockiert = false;
    // Null until setze_stoerung is called with a record.
    CGasStoerung* fstoerung = nullptr;
    // Holds plain pointers to boxes that belong to the group box komponentgB.
    std::vector<SGasKomponente> fboxen;
};
