// Filters of the model lists and key fields of the model editors: the
// quantity key form reduced to what an aging model (operator, voltage
// group, codes, with/without fault, model number) or a cost model
// (operator and model number) is keyed by. Filter mode (above a list)
// reports every change with auswahl_geandert_signal(0); key-entry mode
// (in an editor) edits the key of the model being made.
#pragma once

#include "asset/cbasismengefilter.h"

class CPopupAuswahl;

class CFilterAlterungsModellWidget : public CBasismengeFilter {
    Q_OBJECT
public:
    CFilterAlterungsModellWidget(QWidget* parent, const CQString& name, const CBasisMengeObject& amodell,
                                 bool afiltermodus);
    ~CFilterAlterungsModellWidget() override;

    // Takes the model over (aaktiv false locks the inputs) and shows it.
    void setze_modell(const CBasisMengeObject& amodell, bool aaktiv);
    // Shows the key's model number, fault code and "keine Angabe".
    void aktualisiere_felder();
    // Locks what a choice caller fixed: only the model number and
    // "keine Angabe" stay usable.
    void sperre_schluessel();
    // Reports the change unless the filter is blocked.
    void filter_geaendert() override;

    const CBasisMengeKey& gib_schluessel() const { return fobjekt.fschluessel; }

public slots:
    void stoerung_geandert_slot(CPopupAuswahl* aauswahl, bool abrest = false);
    void modellnr_slot();
};

class CFilterKostenModellWidget : public CBasismengeFilter {
    Q_OBJECT
public:
    CFilterKostenModellWidget(QWidget* parent, const CQString& name, const CBasisMengeObject& amodell,
                              bool afiltermodus);
    ~CFilterKostenModellWidget() override;

    void setze_modell(const CBasisMengeObject& amodell, bool aaktiv);
    // Only the operator row and the model number stay visible.
    void aktualisiere_felder();
    void sperre_schluessel();
    void filter_geaendert() override;

    const CBasisMengeKey& gib_schluessel() const { return fobjekt.fschluessel; }

public slots:
    void modellnr_slot();
};
