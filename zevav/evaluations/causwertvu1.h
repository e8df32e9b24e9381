// The supply-interruption statistics (evaluation number 28): counts of
// faults and interruption stages and the mean stage duration per year,
// period, operator and voltage, optionally per key figure of the faults
// (fault location, cause, effect or fault type) or in the numbered row
// layout of the statistics tables ("SEQ").
#pragma once

#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>
#include <vector>

class CSt_base;

class CAuswertVU1 : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 28;
    static constexpr uint32_t KEIN_WERT = 99999999u;

    explicit CAuswertVU1(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertVU1() override;

    // The run; false when cancelled.
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    // A duration in seconds in a class 0..6 ("VU>1s" .. "VU>5Min"); an
    // unknown duration (99999999) is in no class; no class set lets every
    // duration pass.
    static bool passt_dauerklasse(uint32_t dauer, uint32_t klasse);
    // Force-majeure mode (0 without, 1 all, 9 only, 2..4 by code) of a
    // fault with the flag and code.
    static bool passt_hoehere_gewalt(int modus, bool hoehere_gewalt, int code);
    // Planned/stochastic mode 54, 55, 61, 67, 68, 69 of a fault.
    static bool passt_planmodus(uint32_t modus, int anlass, int unterbrechung, int fehlerart, bool mit_vu);
    // Cause code of feedback.
    static bool ist_rueckwirkungsanlass(int anlass);

    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    bool ist_summierbar(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;
    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    // Refuses (nothing read, a debug line) another case and a message whose
    // counts or column types do not fit this evaluation.
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;
    static bool ist_nachricht_gueltig(const o2_zevav::MAuswertungAntwort& antwort);

    // ---- state of a run ----
    bool fseq = false;
    int fhoehere_gewalt = 1;
    bool fohne_rueckwirkung = false;
    bool fhs_folgestoerung = false;
    bool fsuchfilter = false;
    uint32_t fdauerklasse = KEIN_WERT;
    uint32_t fplanmodus = KEIN_WERT;
    // 0 none, 1 fault location, 2 cause, 3 effect, 4 fault type.
    int fkennziffer = 0;

private:
    CQString gib_spaltenueberschrift_id(int32_t id) override;
};
