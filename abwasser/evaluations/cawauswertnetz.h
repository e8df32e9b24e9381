// The sewage evaluation "Netz" (method 0): one row per loaded sewage
// network that passes the selection, or per group of them with the number
// cells added up.
#pragma once

#include "abwasser/evaluations/cawauswertungen.h"

#include <functional>

class CAWNetz;

class CAWAuswertNetz : public CAWAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int kMethode = 0;

    CAWAuswertNetz(QObject* parent, const CQString& name);
    ~CAWAuswertNetz() override;

    bool berechne() override;
    // The rows from the loaded networks; seq: one starting row first.
    bool berechne_netze(bool seq);
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int i) override;
    // The filter "bei Export spiegeln".
    bool gib_exportmerker() override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool fuelle_zeile() override;
    void zeige_maske(int zeile) override;
    CQString gib_tipp_maske() override;
    bool mit_maske() override { return true; }

    // The cells of one network's row.
    std::vector<QVariant> bilde_zellen(CAWNetz& netz, const AWAuswahlsatz& schluessel, bool je_netz);

};
