// The district-heating evaluation "Netz" (method 0): one row per loaded
// network that passes the selection, or per group of them with the number
// cells added up.
#pragma once

#include "fernwaerme/evaluations/cfwauswertungen.h"

class CFWNetz;

class CFWAuswertNetz : public CFWAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 0;

    CFWAuswertNetz(QObject* parent, const CQString& name);
    ~CFWAuswertNetz() override;

    bool auswerten() override;
    // The rows from the loaded networks; seq: the pre-filled key row first.
    bool berechne(bool seq);
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int i) override;
    // The setting "bei Export spiegeln".
    bool gib_exportmerker() override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool gib_zeile() override;
    void zeige_maske(int zeile) override;
    CQString gib_tipp_maske() override;
    bool mit_maske() override { return true; }

    // The cells of one network's row.
    std::vector<QVariant> bilde_zellen(CFWNetz& netz, const Zeilenschluessel& schluessel, bool je_netz);
};
