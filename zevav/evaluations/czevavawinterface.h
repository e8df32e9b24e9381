// The electricity answers of the evaluation framework.
#pragma once

#include "evaluations/cbasisawinterface.h"

class CZevavAWInterface : public CBasisAWInterface {
public:
    ~CZevavAWInterface() override;

    // Label / key of the catalogue's evaluation type ("?aw?" / "?atyp?").
    CQString gib_auswertungsname(int typ) override;
    CQString gib_typname(int typ) override;
    // Through CAutoAuswert::fuehre_auswertung_aus.
    bool starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                        bool mit_fenster, const bool& mit_einstellungen, const bool& berechnen,
                                        const int& modus) override;
    bool starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                           const bool& erstes, const bool& zweites, const int& modus) override;
    // Every type but 13 is computed on the worker.
    bool rechnet_im_thread(int typ) override;
    // Not for 22 and 27.
    bool erlaubt_alle_jahre(int typ) override;
    CQString gib_spannungsname(int code) override;
    // 20, whose text is "Alle".
    int gib_code_alle_spannungen() override;
};

// Makes the one electricity interface on first use and makes it current.
void aktiviere_zevav_auswertung();
CZevavAWInterface* gib_zevav_aw_interface();
