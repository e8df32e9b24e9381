// The water evaluation "VU-Liste" (method 2): one row per supply stage of
// the selected faults with its times, duration, LV and LV minutes.
#pragma once

#include "wasser/evaluations/cwasserauswertliste.h"

class CWasserAuswertVUliste : public CWasserAuswertListe {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 2;

    explicit CWasserAuswertVUliste(QObject* parent = nullptr, const CQString& name = CQString());

protected:
    CQStringSteuer& gib_konfigurationsvariable() override;
    std::vector<const CSektorDatensatz*> gib_datensaetze(const CWasserStoerung& stoerung) override;
    bool fuelle_eigene_zelle(int id, const CSektorDatensatz& satz, QVariant& zelle,
                             const SWasserZellenvorgaben& vorgaben) override;
};
